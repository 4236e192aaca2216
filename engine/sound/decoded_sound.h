// PCM data in the layout a WAV "data" chunk holds: 8-bit unsigned or 16-bit
// signed little-endian samples, channels interleaved.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sound/sample_buffer.h"

namespace vantor {

struct DecodedSound {
  int channels = 1;
  int rate = 22050;
  int bits = 16;
  std::vector<uint8_t> bytes;

  int BlockAlign() const { return channels * bits / 8; }
};

// The mixer plays 16-bit samples only; 8-bit sounds are widened.
SampleBuffer ToSampleBuffer(const DecodedSound& sound);

// Formats a sound buffer can hold: 8 or 16 bits, mono or stereo, a sane rate.
bool IsPlayableFormat(int channels, int rate, int bits);

}  // namespace vantor
