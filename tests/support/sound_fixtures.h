// Small sound files built in memory, a scratch working folder, and a way to
// pull mixed output from a mixer, for the sound tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vantor {
class Mixer;
}

namespace vantor::test {

struct RiffChunk {
  std::string id;  // four characters
  std::vector<uint8_t> body;
};

std::vector<uint8_t> FmtBody(int formatTag, int channels, int rate, int bits);
std::vector<uint8_t> Pcm16Body(const std::vector<int16_t>& samples);
// "RIFF", size, "WAVE" and the chunks as given (no pad bytes).
std::vector<uint8_t> WavBytes(const std::vector<RiffChunk>& chunks);
// A 16-bit PCM WAV holding `frames` frames of the constant `value`.
std::vector<uint8_t> ConstantWav(int channels, int rate, int frames, int16_t value);

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A fresh empty folder that is the working folder while the object lives,
// so relative sound names resolve inside it.
class ScratchWorkDir final {
 public:
  ScratchWorkDir();
  ~ScratchWorkDir();
  ScratchWorkDir(const ScratchWorkDir&) = delete;
  ScratchWorkDir& operator=(const ScratchWorkDir&) = delete;
  std::filesystem::path Path() const { return mDir.Path(""); }

 private:
  std::filesystem::path mPrevious;
  zorvik_test::TempDir mDir;
};

// `frames` stereo frames from the mixer, interleaved.
std::vector<int16_t> MixFrames(Mixer& mixer, int frames);

std::filesystem::path TestDataFile(const std::string& relative);

}  // namespace vantor::test
