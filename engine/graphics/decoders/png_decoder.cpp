// PNG through libpng's simplified reader, which catches libpng's internal
// error jumps itself and reports failure by return value: no jump ever
// crosses a C++ frame.
#include <png.h>

#include <bit>

#include "engine/graphics/image_loader.h"

namespace vantor {

// BGRA bytes in memory are 0xAARRGGBB words on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

std::optional<RawImage> DecodePng(std::span<const uint8_t> data) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return std::nullopt;
  if (!IsAcceptableImageSize(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_BGRA;

  RawImage raw;
  raw.mWidth = static_cast<int>(image.width);
  raw.mHeight = static_cast<int>(image.height);
  raw.mBits.resize(static_cast<size_t>(image.width) * image.height);
  // The reader frees its state whether it succeeds or fails.
  if (!png_image_finish_read(&image, nullptr, raw.mBits.data(), 0, nullptr)) return std::nullopt;
  return raw;
}

}  // namespace vantor
