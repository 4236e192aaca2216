/*
 * Converts decoded PCM into 16-bit mixer samples, and checks which formats sound buffers accept.
 */
#include "engine/sound/decoded_sound.h"

namespace vantor {

SampleBuffer ToSampleBuffer(const DecodedSound& sound) {
  SampleBuffer buffer;
  buffer.channels = sound.channels;
  buffer.rate = sound.rate;
  buffer.sourceBits = sound.bits;
  // Only whole frames are converted: a stray trailing byte of a 16-bit sound is ignored.
  const size_t frames = sound.bytes.size() / static_cast<size_t>(sound.BlockAlign());
  buffer.samples.resize(frames * static_cast<size_t>(sound.channels));
  const uint8_t* in = sound.bytes.data();
  for (size_t i = 0; i < buffer.samples.size(); ++i) {
    if (sound.bits == 8) {
      // 8-bit samples are unsigned around 128: 255 becomes 32512 and 0 becomes -32768.
      buffer.samples[i] = static_cast<int16_t>((in[i] - 128) * 256);
    } else {
      buffer.samples[i] = static_cast<int16_t>(in[i * 2] | (in[i * 2 + 1] << 8));
    }
  }
  return buffer;
}

bool IsPlayableFormat(int channels, int rate, int bits) {
  return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 100 && rate <= 100000;
}

}  // namespace vantor
