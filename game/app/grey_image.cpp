#include "game/app/grey_image.h"

namespace zorvik {

void MakeGrey(uint32_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = pixels[i];
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Whole-number weights, so white stays 255 instead of losing a step to
    // floating-point rounding.
    const uint32_t grey = (30 * r + 59 * g + 11 * b) / 100;
    pixels[i] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
  }
}

}  // namespace zorvik
