/*
 * Reads a particle definition from bytes: first a fixed-size block read by offsets, then a stream
 * of records, each a tag byte followed by a payload that depends on the tag. ByteReader checks the
 * bytes left before each read and reports a short read as an empty optional. ReadRecord turns a
 * short or bad payload into an error message, and ReadParticleDefinition stops at the first error
 * but keeps everything read before it.
 */
#include "game/effects/particle_definition.h"

#include <bit>
#include <optional>

namespace zorvik {
namespace {

// Bounds-checked little-endian reading from a byte span.
class ByteReader final {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

  // This assumes mPos never passes the end; Skip is only called with a length already checked
  // against Remaining.
  size_t Remaining() const { return mBytes.size() - mPos; }
  bool AtEnd() const { return mPos >= mBytes.size(); }

  std::optional<uint8_t> Byte() {
    if (Remaining() < 1) return std::nullopt;
    return mBytes[mPos++];
  }
  std::optional<int32_t> Int() {
    if (Remaining() < 4) return std::nullopt;
    // Assembling the value byte by byte makes it little-endian on any host, and bit_cast keeps the
    // bits as a signed value: bytes FF FF FF FF give -1.
    const uint32_t value = uint32_t(mBytes[mPos]) | uint32_t(mBytes[mPos + 1]) << 8 |
                           uint32_t(mBytes[mPos + 2]) << 16 | uint32_t(mBytes[mPos + 3]) << 24;
    mPos += 4;
    return std::bit_cast<int32_t>(value);
  }
  std::optional<float> Float() {
    const std::optional<int32_t> bits = Int();
    if (!bits) return std::nullopt;
    return std::bit_cast<float>(*bits);
  }
  void Skip(size_t count) { mPos += count; }

 private:
  std::span<const uint8_t> mBytes;
  size_t mPos = 0;
};

int32_t IntAt(std::span<const uint8_t> block, size_t offset) {
  // The span is exactly 4 bytes, so the dereference needs offset + 4 to lie inside the block.
  return *ByteReader(block.subspan(offset, 4)).Int();
}

void ReadInfo(std::span<const uint8_t> block, ParticleInfo& info) {
  info.mEmission = IntAt(block, psi::kEmission);
  // Any nonzero byte means relative; each float field is read as the raw bits at its offset.
  info.mRelative = block[psi::kRelative] != 0;
  psi::ForEachFloatField(
      info, [&](size_t offset, float& field) { field = std::bit_cast<float>(IntAt(block, offset)); });
}

// A tag 3 or 4 record: int32 n, then n pairs of int32.
bool ReadPoints(ByteReader& in, std::vector<ParticlePoint>& points, std::string& error) {
  const std::optional<int32_t> count = in.Int();
  if (!count) {
    error = "point record without its count";
    return false;
  }
  // Each point takes 8 bytes, so the count is checked before any point is read: 20 bytes left
  // allow at most 2 points, and the reads in the loop then always have their bytes.
  if (*count < 0 || size_t(*count) > in.Remaining() / 8) {
    error = "point record claims " + std::to_string(*count) + " points, " + std::to_string(in.Remaining()) +
            " bytes left";
    return false;
  }
  // Points are appended, so several records of the same tag add up.
  for (int32_t i = 0; i < *count; ++i) {
    const int32_t x = *in.Int();
    const int32_t y = *in.Int();
    points.push_back({x, y});
  }
  return true;
}

bool ReadRecord(uint8_t tag, ByteReader& in, ParticleDefinition& definition, std::string& error) {
  switch (tag) {
    case psi::kTagAdditive: {
      const std::optional<uint8_t> flag = in.Byte();
      // A break leads to the shared "cut short" error after the switch.
      if (!flag) break;
      definition.mAdditive = *flag != 0;
      return true;
    }
    case psi::kTagLocation: {
      const std::optional<float> x = in.Float();
      const std::optional<float> y = in.Float();
      if (!x || !y) break;
      definition.mHasLocation = true;
      definition.mLocationX = *x;
      definition.mLocationY = *y;
      return true;
    }
    case psi::kTagName: {
      const std::optional<int32_t> length = in.Int();
      if (!length) break;
      // Checking the length before Skip keeps the position inside the bytes.
      if (*length < 0 || size_t(*length) > in.Remaining()) {
        error = "name record claims " + std::to_string(*length) + " bytes, " +
                std::to_string(in.Remaining()) + " left";
        return false;
      }
      in.Skip(size_t(*length));
      return true;
    }
    case psi::kTagClipPolygon:
      return ReadPoints(in, definition.mClipPolygon, error);
    case psi::kTagPath:
      return ReadPoints(in, definition.mPath, error);
    case psi::kTagPathTiming: {
      const std::optional<int32_t> timing = in.Int();
      const std::optional<int32_t> mode = in.Int();
      if (!timing || !mode) break;
      definition.mPathTiming = *timing;
      definition.mPathMode = *mode;
      return true;
    }
    default:
      // An unknown tag uses up only its tag byte, and the next byte is read as a new tag.
      return true;  // unknown tags carry no payload
  }
  error = "record with tag " + std::to_string(tag) + " is cut short";
  return false;
}

}  // namespace

ParticleDefinitionResult ReadParticleDefinition(std::span<const uint8_t> bytes) {
  ParticleDefinitionResult result;
  // When the block is too short, mHeaderRead stays false and nothing is read.
  if (bytes.size() < psi::kInfoSize) {
    result.mError = "definition block needs " + std::to_string(psi::kInfoSize) + " bytes, the file has " +
                    std::to_string(bytes.size());
    return result;
  }
  ReadInfo(bytes.first(psi::kInfoSize), result.mDefinition.mInfo);
  result.mHeaderRead = true;

  ByteReader in(bytes.subspan(psi::kInfoSize));
  while (!in.AtEnd()) {
    // The byte is present because AtEnd was just false.
    const uint8_t tag = *in.Byte();
    // The first bad record ends the loop with mError set; records read before it stay in the
    // definition.
    if (!ReadRecord(tag, in, result.mDefinition, result.mError)) break;
  }
  return result;
}

}  // namespace zorvik
