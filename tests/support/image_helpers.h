// Small images for graphics tests.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/memory_image.h"

namespace zorvik_test {

// width x height pixels of one ARGB value, committed.
std::unique_ptr<vantor::MemoryImage> MakeFilledImage(int width, int height, uint32_t argb);

// Each pixel holds its own coordinates: red = x, green = y, opaque.
std::unique_ptr<vantor::MemoryImage> MakeCoordinateImage(int width, int height);

inline uint32_t PixelAt(vantor::MemoryImage& image, int x, int y) {
  return image.GetBits()[y * image.mWidth + x];
}

}  // namespace zorvik_test
