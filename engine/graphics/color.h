// An RGBA colour with int channels 0..255.
#pragma once

#include <cstdint>

namespace vantor {

class Color final {
 public:
  int mRed = 0;
  int mGreen = 0;
  int mBlue = 0;
  int mAlpha = 255;

  static const Color Black;
  static const Color White;

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue) : mRed(red), mGreen(green), mBlue(blue) {}
  constexpr Color(int red, int green, int blue, int alpha)
      : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha) {}

  // From 0xAARRGGBB. A zero alpha byte means opaque: a transparent colour can
  // only be made from four components.
  constexpr explicit Color(uint32_t packed)
      : mRed(int((packed >> 16) & 0xFF)),
        mGreen(int((packed >> 8) & 0xFF)),
        mBlue(int(packed & 0xFF)),
        mAlpha((packed >> 24) == 0 ? 255 : int(packed >> 24)) {}

  constexpr uint32_t ToInt() const {
    return (uint32_t(mAlpha & 0xFF) << 24) | (uint32_t(mRed & 0xFF) << 16) | (uint32_t(mGreen & 0xFF) << 8) |
           uint32_t(mBlue & 0xFF);
  }

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::White{255, 255, 255, 255};

}  // namespace vantor
