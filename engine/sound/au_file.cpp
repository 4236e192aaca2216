/*
 * Parses an in-memory Sun/NeXT audio file into DecodedSound. The big-endian header gives the data
 * offset, size, encoding, rate and channels. Mu-law bytes are expanded to 16-bit little-endian
 * samples, and signed 8-bit linear bytes are shifted to the unsigned form that DecodedSound uses.
 */
#include "engine/sound/au_file.h"

#include <cstring>

namespace vantor {
namespace {

constexpr uint32_t AU_UNKNOWN_SIZE = 0xffffffff;
constexpr uint32_t AU_MULAW_8 = 1;
constexpr uint32_t AU_LINEAR_8 = 2;

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// G.711 mu-law expansion.
int16_t MuLawToLinear(uint8_t code) {
  code = static_cast<uint8_t>(~code);
  int magnitude = (((code & 0x0f) << 3) + 0x84) << ((code & 0x70) >> 4);
  // Code 0xFF inverts to 0, giving magnitude 132 and output 0. Code 0x00 inverts to 0xFF, giving
  // magnitude 252 << 7 = 32256 and, with the sign bit set, output -32124.
  return static_cast<int16_t>((code & 0x80) ? 0x84 - magnitude : magnitude - 0x84);
}

}  // namespace

std::optional<DecodedSound> ParseAu(const std::vector<uint8_t>& file) {
  if (file.size() < 24 || std::memcmp(file.data(), ".snd", 4) != 0) return std::nullopt;
  const uint32_t offset = BigEndian32(&file[4]);
  uint32_t size = BigEndian32(&file[8]);
  const uint32_t encoding = BigEndian32(&file[12]);
  const uint32_t rate = BigEndian32(&file[16]);
  const uint32_t channels = BigEndian32(&file[20]);
  if (offset < 24 || offset > file.size()) return std::nullopt;
  const size_t available = file.size() - offset;
  // The all-ones size marks an unknown length, which is read as everything after the offset.
  if (size == AU_UNKNOWN_SIZE) size = static_cast<uint32_t>(available);
  if (size > available || channels == 0 || channels > 2 || rate > 100000) return std::nullopt;

  DecodedSound sound;
  sound.channels = static_cast<int>(channels);
  sound.rate = static_cast<int>(rate);
  const uint8_t* in = file.data() + offset;
  // A trailing partial frame is dropped: 7 bytes in stereo keep 6.
  const size_t samples = size - size % channels;
  if (encoding == AU_MULAW_8) {
    sound.bits = 16;
    sound.bytes.resize(samples * 2);
    for (size_t i = 0; i < samples; ++i) {
      const auto v = static_cast<uint16_t>(MuLawToLinear(in[i]));
      sound.bytes[i * 2] = static_cast<uint8_t>(v & 0xff);
      sound.bytes[i * 2 + 1] = static_cast<uint8_t>(v >> 8);
    }
  } else if (encoding == AU_LINEAR_8) {
    sound.bits = 8;
    sound.bytes.resize(samples);
    // XOR with 0x80 turns signed into unsigned: 0x00 becomes 128, the silent midpoint.
    for (size_t i = 0; i < samples; ++i) sound.bytes[i] = in[i] ^ 0x80;
  } else {
    return std::nullopt;
  }
  if (sound.bytes.empty() || !IsPlayableFormat(sound.channels, sound.rate, sound.bits)) return std::nullopt;
  return sound;
}

}  // namespace vantor
