// Decoded pixels as the image decoders hand them over: 32-bit ARGB values
// (0xAARRGGBB), row-major, rows back to back, no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace vantor {

struct RawImage {
  int mWidth = 0;
  int mHeight = 0;
  std::vector<uint32_t> mBits;  // mWidth x mHeight values
};

// The largest picture a decoder accepts. A header declaring more is refused
// before anything is allocated, so a hostile file cannot ask for gigabytes.
constexpr int64_t MAX_IMAGE_SIDE = 32768;
constexpr int64_t MAX_IMAGE_PIXELS = 100'000'000;

constexpr bool IsAcceptableImageSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
         width * height <= MAX_IMAGE_PIXELS;
}

}  // namespace vantor
