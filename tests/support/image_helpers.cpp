/*
 * Builds MemoryImage objects for graphics tests. Each one fills a local row-major ARGB vector,
 * then hands it to SetBits with the trailing true flag.
 */
#include "tests/support/image_helpers.h"

#include <vector>

namespace zorvik_test {

using namespace vantor;

std::unique_ptr<MemoryImage> MakeFilledImage(int width, int height, uint32_t argb) {
  auto image = std::make_unique<MemoryImage>();
  // Casting to size_t before multiplying keeps the pixel count in size_t arithmetic.
  std::vector<uint32_t> bits(size_t(width) * size_t(height), argb);
  image->SetBits(bits.data(), width, height, true);
  return image;
}

std::unique_ptr<MemoryImage> MakeCoordinateImage(int width, int height) {
  auto image = std::make_unique<MemoryImage>();
  std::vector<uint32_t> bits(size_t(width) * size_t(height));
  // Each coordinate fills one byte, so x=2, y=3 gives 0xFF020300; coordinates above 255 run into
  // the next channel up.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bits[size_t(y * width + x)] = 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8;
  image->SetBits(bits.data(), width, height, true);
  return image;
}

}  // namespace zorvik_test
