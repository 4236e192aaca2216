/*
 * Builds WAV bytes from RIFF chunks, writes bytes to disk, and pulls interleaved stereo frames
 * from a mixer. FmtBody and Pcm16Body make chunk bodies that WavBytes wraps, and ConstantWav
 * chains them. A ScratchWorkDir swaps the working folder while it lives.
 */
#include "tests/support/sound_fixtures.h"

#include <fstream>

#include "engine/sound/mixer.h"

namespace vantor::test {
namespace {

// Keeps only the low 16 bits, low byte first; Put32 relies on this when it splits a value into
// halves.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> FmtBody(int formatTag, int channels, int rate, int bits) {
  std::vector<uint8_t> body;
  // For 2 channels at 16 bits, blockAlign is 4, so the byte rate at 44100 Hz is 176400.
  const int blockAlign = channels * bits / 8;
  Put16(body, static_cast<uint32_t>(formatTag));
  Put16(body, static_cast<uint32_t>(channels));
  Put32(body, static_cast<uint32_t>(rate));
  Put32(body, static_cast<uint32_t>(rate * blockAlign));
  Put16(body, static_cast<uint32_t>(blockAlign));
  Put16(body, static_cast<uint32_t>(bits));
  return body;
}

std::vector<uint8_t> Pcm16Body(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> body;
  // Going through uint16_t keeps the two's-complement bits: -1 is written as FF FF.
  for (int16_t s : samples) Put16(body, static_cast<uint16_t>(s));
  return body;
}

std::vector<uint8_t> WavBytes(const std::vector<RiffChunk>& chunks) {
  // The RIFF size field stays zero; nothing fills it in afterwards.
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const RiffChunk& chunk : chunks) {
    out.insert(out.end(), chunk.id.begin(), chunk.id.end());
    Put32(out, static_cast<uint32_t>(chunk.body.size()));
    out.insert(out.end(), chunk.body.begin(), chunk.body.end());
  }
  return out;
}

std::vector<uint8_t> ConstantWav(int channels, int rate, int frames, int16_t value) {
  const std::vector<int16_t> samples(static_cast<size_t>(frames * channels), value);
  return WavBytes({{"fmt ", FmtBody(1, channels, rate, 16)}, {"data", Pcm16Body(samples)}});
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // A bare file name has no parent, so no folders are created.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// mPrevious is declared before mDir, so the old folder is saved before the TempDir exists. The
// destructor body restores it before mDir is destroyed and its folder removed.
ScratchWorkDir::ScratchWorkDir() : mPrevious(std::filesystem::current_path()) {
  std::filesystem::current_path(mDir.Path(""));
}

ScratchWorkDir::~ScratchWorkDir() {
  std::filesystem::current_path(mPrevious);
}

std::vector<int16_t> MixFrames(Mixer& mixer, int frames) {
  // The buffer holds two samples per frame for the interleaved stereo output.
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

std::filesystem::path TestDataFile(const std::string& relative) {
  return std::filesystem::path(ZORVIK_TEST_DATA_DIR) / relative;
}

}  // namespace vantor::test
