// What mixing costs on the audio thread: 32 effects and 2 music streams
// playing, reported as the fraction of real time the mixer needs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/sound/mixer.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/streaming_music_interface.h"

namespace {

// The test song stands in for the game's music.
std::string SongPath() {
  return (std::filesystem::path(ZORVIK_SOURCE_DIR) / "tests/data/sound/song.ogg").string();
}

// Builds a 16-bit PCM WAV in memory; the RIFF size field is left zero. Samples are seed >> 20,
// values 0 to 4095, written as little-endian 16-bit words.
std::vector<uint8_t> NoiseWav(int channels, int rate, int frames) {
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(1, 2);
  put(static_cast<uint32_t>(channels), 2);
  put(static_cast<uint32_t>(rate), 4);
  // Byte rate and block align follow from two bytes per sample: stereo at 44100 gives 176400 and
  // 4.
  put(static_cast<uint32_t>(rate * channels * 2), 4);
  put(static_cast<uint32_t>(channels * 2), 2);
  put(16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(static_cast<uint32_t>(frames * channels * 2), 4);
  uint32_t seed = 1;
  for (int i = 0; i < frames * channels; ++i) {
    seed = seed * 1664525u + 1013904223u;
    put(seed >> 20, 2);
  }
  return out;
}

void BM_Mix32EffectsAnd2Songs(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "zorvik_mixer_bench";
  fs::create_directories(dir);
  const fs::path mono = dir / "mono.wav";
  const fs::path stereo = dir / "stereo.wav";
  // Frames equal rate, so each file holds one second of noise: mono at 22050 Hz and stereo at
  // 44100 Hz.
  for (auto [path, channels, rate] : {std::tuple{mono, 1, 22050}, std::tuple{stereo, 2, 44100}}) {
    const std::vector<uint8_t> bytes = NoiseWav(channels, rate, rate);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  auto mixer = std::make_shared<vantor::Mixer>(44100);
  vantor::SoundManager sounds(mixer);
  sounds.LoadSound(0, (dir / "mono").string());
  sounds.LoadSound(1, (dir / "stereo").string());
  // Voices alternate between the two sounds; pan runs from -1000 to 1000 in steps of 500 and pitch
  // from -3 to 3.
  for (int i = 0; i < vantor::SoundManager::MAX_CHANNELS; ++i) {
    vantor::SoundInstance* instance = sounds.GetSoundInstance(i % 2);
    instance->SetPan((i % 5 - 2) * 500);
    instance->AdjustPitch(i % 7 - 3);  // every voice resamples
    instance->SetVolume(0.5);
    instance->Play(true, false);
  }
  vantor::StreamingMusicInterface music(mixer);
  music.SetVolume(0.8);
  // The same song file is loaded twice, as songs 1 and 2, each at half volume.
  for (int song = 1; song <= 2; ++song) {
    music.LoadMusic(song, SongPath());
    music.SetSongVolume(song, 0.5);
    music.PlayMusic(song, 0, false);
  }

  // One SDL callback's worth per iteration; decoding ahead is the main
  // thread's work and is measured separately below.
  constexpr int FRAMES = 1024;
  // Interleaved stereo, two samples per frame.
  std::vector<int16_t> out(FRAMES * 2);
  int64_t mixed = 0;
  for (auto _ : state) {
    // Update is kept outside the timing so only Mix is measured.
    state.PauseTiming();
    music.Update();
    state.ResumeTiming();
    mixer->Mix(out.data(), FRAMES);
    benchmark::DoNotOptimize(out.data());
    mixed += FRAMES;
  }
  state.SetItemsProcessed(mixed);
  // The value is seconds of audio mixed; as an inverted rate it becomes elapsed time over audio
  // time. Mixing 1024 frames (about 23.2 ms) in 232 µs gives 0.01.
  state.counters["realtime_fraction"] =
      benchmark::Counter(static_cast<double>(mixed) / 44100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  fs::remove_all(dir);
}
BENCHMARK(BM_Mix32EffectsAnd2Songs)->Unit(benchmark::kMicrosecond);

// The main thread's share: decoding 10 ms of two songs per tick.
void BM_DecodeAhead2Songs(benchmark::State& state) {
  auto mixer = std::make_shared<vantor::Mixer>(44100);
  vantor::StreamingMusicInterface music(mixer);
  for (int song = 1; song <= 2; ++song) {
    music.LoadMusic(song, SongPath());
    music.PlayMusic(song, 0, false);
  }
  // 441 frames at 44100 Hz is 10 ms of stereo.
  std::vector<int16_t> out(441 * 2);
  int64_t ticks = 0;
  for (auto _ : state) {
    // Here Mix and Update are both timed, so the fraction includes the mixing as well as the
    // decoding.
    mixer->Mix(out.data(), 441);  // frees 10 ms of ring space
    music.Update();
    ++ticks;
  }
  // Each tick stands for 0.01 s of audio, so the inverted rate is time spent over audio time.
  state.counters["realtime_fraction"] =
      benchmark::Counter(static_cast<double>(ticks) * 0.01, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeAhead2Songs)->Unit(benchmark::kMicrosecond);

}  // namespace
