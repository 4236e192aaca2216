/*
 * Turns a vantor::RawImage of straight ARGB words into PNG bytes with libpng, and reads a cairo
 * ARGB32 surface back into such an image. EncodePng hands libpng a callback that appends to a
 * vector in memory instead of a file, then writes one repacked RGBA row at a time.
 * FromCairoSurface undoes cairo's premultiplied alpha, so its result is the straight-colour image
 * that EncodePng expects.
 */
#include "tools/contentkit/png_encoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace zorvik_tools {

namespace {

// The write callback for libpng: png_get_io_ptr returns the vector given to png_set_write_fn in
// EncodePng, and each chunk of compressed bytes is appended in the order libpng emits it.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<uint8_t> EncodePng(const vantor::RawImage& image) {
  // mBits must hold exactly one word per pixel, so a 4 by 3 picture needs 12. The check runs
  // before libpng allocates anything, so a bad picture leaks nothing.
  if (!vantor::IsAcceptableImageSize(image.mWidth, image.mHeight) ||
      image.mBits.size() != size_t(image.mWidth) * size_t(image.mHeight)) {
    throw std::runtime_error("PNG: bad picture size");
  }
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // The info struct is only made when the write struct exists, so one null test on info covers
  // both failed allocations.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("PNG: out of memory");
  }
  // One row buffer of four bytes per pixel is reused for every row (width 100 gives 400 bytes). It
  // is made before setjmp, as the comment below requires.
  std::vector<uint8_t> row(size_t(image.mWidth) * 4);
  // libpng reports errors by jumping back here; no C++ object is created
  // between this point and the jump, so nothing is skipped over.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG: cannot encode");
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  // The level is fixed because the default could differ between libpng builds and change the
  // bytes.
  png_set_compression_level(png, 6);
  // Eight bits per channel, RGBA, no interlacing, so rows go out top to bottom in a single pass.
  png_set_IHDR(png, info, png_uint_32(image.mWidth), png_uint_32(image.mHeight), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.mHeight; ++y) {
    const uint32_t* source = &image.mBits[size_t(y) * size_t(image.mWidth)];
    for (int x = 0; x < image.mWidth; ++x) {
      const uint32_t argb = source[x];
      // Reorders the ARGB word into R, G, B, A bytes: 0x80FF0000 becomes FF 00 00 80.
      row[size_t(x) * 4 + 0] = uint8_t(argb >> 16);
      row[size_t(x) * 4 + 1] = uint8_t(argb >> 8);
      row[size_t(x) * 4 + 2] = uint8_t(argb);
      row[size_t(x) * 4 + 3] = uint8_t(argb >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

vantor::RawImage FromCairoSurface(cairo_surface_t* surface) {
  // Pending cairo drawing must reach the surface memory before it is read directly.
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    throw std::runtime_error("cairo surface is not ARGB32");
  vantor::RawImage image;
  image.mWidth = cairo_image_surface_get_width(surface);
  image.mHeight = cairo_image_surface_get_height(surface);
  image.mBits.resize(size_t(image.mWidth) * size_t(image.mHeight));
  // A row can be longer than width times 4 bytes, so each row is found by stride and not by width.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < image.mHeight; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < image.mWidth; ++x) {
      const uint32_t p = source[x];
      const uint32_t a = p >> 24;
      // A fully transparent pixel becomes the word 0, which also keeps the division below away
      // from a zero alpha.
      if (a == 0) {
        image.mBits[size_t(y) * size_t(image.mWidth) + size_t(x)] = 0;
        continue;
      }
      // Rounds c * 255 / a to the nearest value and clamps it to 255. With a = 128 and c = 64:
      // (16320 + 64) / 128 = 128.
      auto unpremultiply = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      image.mBits[size_t(y) * size_t(image.mWidth) + size_t(x)] =
          (a << 24) | (unpremultiply((p >> 16) & 0xFF) << 16) | (unpremultiply((p >> 8) & 0xFF) << 8) |
          unpremultiply(p & 0xFF);
    }
  }
  return image;
}

}  // namespace zorvik_tools
