// Decoded sound data as the mixer plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

struct SampleBuffer {
  int channels = 1;     // 1 or 2, interleaved
  int rate = 22050;     // frames per second
  int sourceBits = 16;  // 8 or 16: the width the sound was stored with
  std::vector<int16_t> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

}  // namespace vantor
