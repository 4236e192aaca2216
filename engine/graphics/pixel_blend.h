// The blending arithmetic of the software renderer on 0xAARRGGBB pixels.
// Weights are 8-bit fixed point out of 256.
//   normal:   onto an opaque pixel  c = src * a + dst * (1 - a), alpha stays 255;
//             onto a translucent one alpha = a + a_dst * (1 - a) and the colour
//             moves from dst towards src by a / alpha.
//   additive: c = min(255, dst + src * a); the destination alpha is unchanged.
// With a tint the source channels are multiplied by the tint's channels / 255
// and a by the tint's alpha / 255.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/graphics/color.h"

namespace vantor::blend {

constexpr uint32_t Alpha(uint32_t p) {
  return p >> 24;
}
constexpr uint32_t Red(uint32_t p) {
  return (p >> 16) & 0xFF;
}
constexpr uint32_t Green(uint32_t p) {
  return (p >> 8) & 0xFF;
}
constexpr uint32_t Blue(uint32_t p) {
  return p & 0xFF;
}
constexpr uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// a * b / 255, rounded, for a and b in 0..255.
constexpr uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// 0..255 to a weight 0..256.
constexpr uint32_t Weight(uint32_t a) {
  return a + (a >> 7);
}

constexpr uint32_t Lerp(uint32_t dst, uint32_t src, uint32_t weight) {
  return (src * weight + dst * (256 - weight)) >> 8;
}

// Source-over of a straight-alpha colour with alpha a onto dst.
constexpr uint32_t Over(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return dst;
  uint32_t dstA = Alpha(dst);
  if (a == 255) return Pack(255, r, g, b);
  if (dstA == 255) {
    uint32_t w = Weight(a);
    return Pack(255, Lerp(Red(dst), r, w), Lerp(Green(dst), g, w), Lerp(Blue(dst), b, w));
  }
  uint32_t outA = a + Mul255(dstA, 255 - a);
  uint32_t w = (a * 256 + outA / 2) / outA;
  return Pack(outA, Lerp(Red(dst), r, w), Lerp(Green(dst), g, w), Lerp(Blue(dst), b, w));
}

constexpr uint32_t Add(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return dst;
  uint32_t w = Weight(a);
  return Pack(Alpha(dst), std::min<uint32_t>(255, Red(dst) + ((r * w) >> 8)),
              std::min<uint32_t>(255, Green(dst) + ((g * w) >> 8)),
              std::min<uint32_t>(255, Blue(dst) + ((b * w) >> 8)));
}

// Applies a source pixel (already tinted) in the draw mode.
inline uint32_t Apply(uint32_t dst, uint32_t src, int drawMode) {
  if (drawMode == 1) return Add(dst, Red(src), Green(src), Blue(src), Alpha(src));
  return Over(dst, Red(src), Green(src), Blue(src), Alpha(src));
}

// A tint as four 0..255 factors; white leaves pixels unchanged.
struct Tint final {
  uint32_t r = 255, g = 255, b = 255, a = 255;

  Tint() = default;
  explicit Tint(const Color& c)
      : r(uint32_t(std::clamp(c.mRed, 0, 255))),
        g(uint32_t(std::clamp(c.mGreen, 0, 255))),
        b(uint32_t(std::clamp(c.mBlue, 0, 255))),
        a(uint32_t(std::clamp(c.mAlpha, 0, 255))) {}

  bool IsWhite() const { return (r & g & b & a) == 255; }
  uint32_t Apply(uint32_t p) const {
    return Pack(Mul255(Alpha(p), a), Mul255(Red(p), r), Mul255(Green(p), g), Mul255(Blue(p), b));
  }
  Tint operator*(const Tint& other) const {
    Tint t;
    t.r = Mul255(r, other.r);
    t.g = Mul255(g, other.g);
    t.b = Mul255(b, other.b);
    t.a = Mul255(a, other.a);
    return t;
  }
};

}  // namespace vantor::blend
