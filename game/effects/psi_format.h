// The ".psi" particle-system definition file: the one place its byte layout is
// written down. The game reads it (particle_definition.h) and the content tool
// writes it (tools/contentkit/psi_writer.h); both follow this header.
//
// All numbers are little-endian. Bytes 0..127 are the definition block, every
// field 4 bytes wide, in the order of ParticleInfo below:
//
//   off  field                        off  field
//     0  sprite slot (written 0)        64  size start
//     4  emission (int32, per second)   68  size end
//     8  lifetime (s, -1 = endless)     72  size variation
//    12  particle life min (s)          76  spin start
//    16  particle life max (s)          80  spin end
//    20  direction (rad, 0 = up)        84  spin variation
//    24  spread (rad)                   88  start colour r, g, b, a (4 floats)
//    28  relative flag byte + 3 unused 104  end colour r, g, b, a (4 floats)
//    32  speed min, 36 max (px/step)   120  colour variation
//    40  gravity min, 44 max           124  alpha variation
//    48  radial accel min, 52 max
//    56  tangential accel min, 60 max
//
// From byte 128 to the end come extension records, a one-byte tag and its payload:
//   0  1 byte: additive-blend flag (non-zero = additive)
//   1  2 floats x, y: initial location
//   2  int32 n, then n bytes: a name (skipped by the game)
//   3  int32 n, then n pairs of int32 x, y: clip polygon points
//   4  int32 n, then n pairs of int32 x, y: path points (kept, unused)
//   5  int32 path timing, int32 path mode (0 once, 1 loop, 2 back and forth)
// Any other tag has no payload.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvik {

struct ParticleInfo {
  int32_t mEmission = 0;
  float mLifetime = -1.0f;
  float mParticleLifeMin = 0.0f;
  float mParticleLifeMax = 0.0f;
  float mDirection = 0.0f;
  float mSpread = 0.0f;
  bool mRelative = false;
  float mSpeedMin = 0.0f;
  float mSpeedMax = 0.0f;
  float mGravityMin = 0.0f;
  float mGravityMax = 0.0f;
  float mRadialAccelMin = 0.0f;
  float mRadialAccelMax = 0.0f;
  float mTangentialAccelMin = 0.0f;
  float mTangentialAccelMax = 0.0f;
  float mSizeStart = 1.0f;
  float mSizeEnd = 1.0f;
  float mSizeVariation = 0.0f;
  float mSpinStart = 0.0f;
  float mSpinEnd = 0.0f;
  float mSpinVariation = 0.0f;
  std::array<float, 4> mColorStart{1.0f, 1.0f, 1.0f, 1.0f};  // red, green, blue, alpha in 0..1
  std::array<float, 4> mColorEnd{1.0f, 1.0f, 1.0f, 0.0f};
  float mColorVariation = 0.0f;
  float mAlphaVariation = 0.0f;
};

namespace psi {

inline constexpr size_t kInfoSize = 128;

// Byte offsets of the definition block.
inline constexpr size_t kSprite = 0;
inline constexpr size_t kEmission = 4;
inline constexpr size_t kLifetime = 8;
inline constexpr size_t kParticleLifeMin = 12;
inline constexpr size_t kParticleLifeMax = 16;
inline constexpr size_t kDirection = 20;
inline constexpr size_t kSpread = 24;
inline constexpr size_t kRelative = 28;
inline constexpr size_t kSpeedMin = 32;
inline constexpr size_t kSpeedMax = 36;
inline constexpr size_t kGravityMin = 40;
inline constexpr size_t kGravityMax = 44;
inline constexpr size_t kRadialAccelMin = 48;
inline constexpr size_t kRadialAccelMax = 52;
inline constexpr size_t kTangentialAccelMin = 56;
inline constexpr size_t kTangentialAccelMax = 60;
inline constexpr size_t kSizeStart = 64;
inline constexpr size_t kSizeEnd = 68;
inline constexpr size_t kSizeVariation = 72;
inline constexpr size_t kSpinStart = 76;
inline constexpr size_t kSpinEnd = 80;
inline constexpr size_t kSpinVariation = 84;
inline constexpr size_t kColorStart = 88;  // four floats
inline constexpr size_t kColorEnd = 104;   // four floats
inline constexpr size_t kColorVariation = 120;
inline constexpr size_t kAlphaVariation = 124;

// Tags of the extension records.
enum Tag : uint8_t {
  kTagAdditive = 0,
  kTagLocation = 1,
  kTagName = 2,
  kTagClipPolygon = 3,
  kTagPath = 4,
  kTagPathTiming = 5,
};

// Every float field of the definition block with its offset, in file order,
// so reader and writer walk the same list.
template <typename Info, typename Visit>
void ForEachFloatField(Info& info, Visit&& visit) {
  visit(kLifetime, info.mLifetime);
  visit(kParticleLifeMin, info.mParticleLifeMin);
  visit(kParticleLifeMax, info.mParticleLifeMax);
  visit(kDirection, info.mDirection);
  visit(kSpread, info.mSpread);
  visit(kSpeedMin, info.mSpeedMin);
  visit(kSpeedMax, info.mSpeedMax);
  visit(kGravityMin, info.mGravityMin);
  visit(kGravityMax, info.mGravityMax);
  visit(kRadialAccelMin, info.mRadialAccelMin);
  visit(kRadialAccelMax, info.mRadialAccelMax);
  visit(kTangentialAccelMin, info.mTangentialAccelMin);
  visit(kTangentialAccelMax, info.mTangentialAccelMax);
  visit(kSizeStart, info.mSizeStart);
  visit(kSizeEnd, info.mSizeEnd);
  visit(kSizeVariation, info.mSizeVariation);
  visit(kSpinStart, info.mSpinStart);
  visit(kSpinEnd, info.mSpinEnd);
  visit(kSpinVariation, info.mSpinVariation);
  for (size_t i = 0; i < 4; ++i) visit(kColorStart + 4 * i, info.mColorStart[i]);
  for (size_t i = 0; i < 4; ++i) visit(kColorEnd + 4 * i, info.mColorEnd[i]);
  visit(kColorVariation, info.mColorVariation);
  visit(kAlphaVariation, info.mAlphaVariation);
}

}  // namespace psi
}  // namespace zorvik
