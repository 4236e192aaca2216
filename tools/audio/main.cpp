// zorvik-audio [--effects <folder>] [--music <folder>] [--only <text>] [--list]
//
// Synthesizes every sound effect into the effects folder (as <name>.ogg, to
// be packed) and every music track into the music folder (streamed from
// disk by the game). --only limits the run to paths containing the text;
// --list prints what it would write, one "<kind> <path>" a line with kind
// "effect", "loop" or "music", and writes nothing.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/audio/effects.h"
#include "tools/audio/music.h"
#include "tools/audio/ogg_writer.h"

namespace {

using namespace zorvik_tools::audio;

constexpr float EFFECT_QUALITY = 0.5f;
constexpr float MUSIC_QUALITY = 0.4f;

int Usage() {
  std::fprintf(stderr,
               "usage: zorvik-audio [--effects <folder>] [--music <folder>] [--only <text>] [--list]\n");
  return 2;
}

bool Write(const std::filesystem::path& file, const std::vector<Mono>& channels, float quality) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!WriteOggVorbis(file.string(), channels, quality, error)) {
    std::fprintf(stderr, "zorvik-audio: %s\n", error.c_str());
    return false;
  }
  return true;
}

double SecondsOf(size_t frames) {
  return static_cast<double>(frames) / SAMPLE_RATE;
}

}  // namespace

int main(int argc, char** argv) {
  std::string effectsDir, musicDir, only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--list") {
      list = true;
    } else if (i + 1 < argc && arg == "--effects") {
      effectsDir = argv[++i];
    } else if (i + 1 < argc && arg == "--music") {
      musicDir = argv[++i];
    } else if (i + 1 < argc && arg == "--only") {
      only = argv[++i];
    } else {
      return Usage();
    }
  }
  if (!list && effectsDir.empty() && musicDir.empty()) return Usage();

  const auto started = std::chrono::steady_clock::now();
  auto wanted = [&](const std::string& path) { return path.find(only) != std::string::npos; };
  int written = 0;

  if (list || !effectsDir.empty()) {
    for (const Effect& effect : AllEffects()) {
      if (!wanted(effect.path)) continue;
      if (list) {
        std::printf("%s %s.ogg\n", effect.loop ? "loop" : "effect", effect.path.c_str());
        continue;
      }
      const Mono samples = RenderEffect(effect);
      if (!Write(std::filesystem::path(effectsDir) / (effect.path + ".ogg"), {samples}, EFFECT_QUALITY))
        return 1;
      ++written;
    }
  }
  if (list || !musicDir.empty()) {
    for (const Track& track : AllTracks()) {
      if (!wanted(track.path)) continue;
      if (list) {
        std::printf("music %s\n", track.path.c_str());
        continue;
      }
      const Stereo song = RenderTrack(track);
      if (!Write(std::filesystem::path(musicDir) / track.path, {song.left, song.right}, MUSIC_QUALITY))
        return 1;
      std::printf("%-38s %6.1f s  %s\n", track.path.c_str(), SecondsOf(song.left.size()),
                  track.purpose.c_str());
      ++written;
    }
  }
  if (!list) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("zorvik-audio: wrote %d files in %.1f s\n", written, seconds);
  }
  return 0;
}
