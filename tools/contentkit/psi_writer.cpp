/*
 * Serialises a ParticleDefinition into the .psi byte layout: a zero-filled block of psi::kInfoSize
 * bytes written at psi's fixed offsets, then tagged records appended one after another. Every
 * integer and float is four little-endian bytes; floats are stored as their bit pattern through
 * bit_cast.
 */
#include "tools/contentkit/psi_writer.h"

#include <bit>

namespace zorvik_tools {
namespace {

// Overwrites bytes that already exist, so offset + 4 must lie within out. The low byte comes
// first: 0x01020304 is written as 04 03 02 01.
void PutInt(std::vector<uint8_t>& out, size_t offset, int32_t value) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) out[offset + i] = uint8_t(bits >> (8 * i));
}

void AppendInt(std::vector<uint8_t>& out, int32_t value) {
  out.resize(out.size() + 4);
  PutInt(out, out.size() - 4, value);
}

void AppendPoints(std::vector<uint8_t>& out, uint8_t tag, const std::vector<zorvik::ParticlePoint>& points) {
  // An empty list writes nothing at all, neither the tag nor a zero count.
  if (points.empty()) return;
  out.push_back(tag);
  AppendInt(out, int32_t(points.size()));
  for (const zorvik::ParticlePoint& point : points) {
    AppendInt(out, point.mX);
    AppendInt(out, point.mY);
  }
}

}  // namespace

std::vector<uint8_t> EncodePsi(const zorvik::ParticleDefinition& definition) {
  namespace psi = zorvik::psi;
  std::vector<uint8_t> out(psi::kInfoSize, 0);
  const zorvik::ParticleInfo& info = definition.mInfo;
  PutInt(out, psi::kEmission, info.mEmission);
  out[psi::kRelative] = info.mRelative ? 1 : 0;
  psi::ForEachFloatField(
      info, [&](size_t offset, float field) { PutInt(out, offset, std::bit_cast<int32_t>(field)); });

  // The additive record is always written, even when the flag is false.
  out.push_back(psi::kTagAdditive);
  out.push_back(definition.mAdditive ? 1 : 0);
  if (definition.mHasLocation) {
    out.push_back(psi::kTagLocation);
    AppendInt(out, std::bit_cast<int32_t>(definition.mLocationX));
    AppendInt(out, std::bit_cast<int32_t>(definition.mLocationY));
  }
  AppendPoints(out, psi::kTagClipPolygon, definition.mClipPolygon);
  AppendPoints(out, psi::kTagPath, definition.mPath);
  // The timing record is written when either value is non-zero. When both are zero nothing is
  // written.
  if (definition.mPathTiming != 0 || definition.mPathMode != 0) {
    out.push_back(psi::kTagPathTiming);
    AppendInt(out, definition.mPathTiming);
    AppendInt(out, definition.mPathMode);
  }
  return out;
}

}  // namespace zorvik_tools
