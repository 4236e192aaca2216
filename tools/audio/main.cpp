// zorvik-audio --pak DIR --loose DIR --list FILE --depfile FILE
// zorvik-audio --list
//
// The content build runs the first form: every sound effect is synthesized
// into the pak tree (as <name>.ogg, packed into main.pak) and every music
// track into the loose tree (streamed from disk by the game). The second form
// prints what the first would write, one "<kind> <path>" a line with kind
// "effect", "loop" or "music", and writes nothing.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "tools/audio/effects.h"
#include "tools/audio/music.h"
#include "tools/audio/ogg_writer.h"
#include "tools/contentkit/content_output.h"

namespace {

using namespace zorvik_tools::audio;
using zorvik_tools::ContentOutput;
using zorvik_tools::Destination;

constexpr float EFFECT_QUALITY = 0.5f;
constexpr float MUSIC_QUALITY = 0.4f;

void ListAll() {
  for (const Effect& effect : AllEffects())
    std::printf("%s %s.ogg\n", effect.loop ? "loop" : "effect", effect.path.c_str());
  for (const Track& track : AllTracks()) std::printf("music %s\n", track.path.c_str());
}

void MakeAll(ContentOutput& out) {
  const auto started = std::chrono::steady_clock::now();
  for (const Effect& effect : AllEffects())
    out.Write(Destination::Pak, effect.path + ".ogg",
              EncodeOggVorbis({RenderEffect(effect)}, EFFECT_QUALITY));
  for (const Track& track : AllTracks()) {
    const Stereo song = RenderTrack(track);
    out.Write(Destination::Loose, track.path, EncodeOggVorbis({song.left, song.right}, MUSIC_QUALITY));
    std::printf("zorvik-audio: %-36s %5.1f s  %s\n", track.path.c_str(),
                static_cast<double>(song.left.size()) / SAMPLE_RATE, track.purpose.c_str());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("zorvik-audio: made the sounds and the music in %.1f s\n", seconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    ListAll();
    return 0;
  }
  return zorvik_tools::RunGenerator(argc, argv, MakeAll);
}
