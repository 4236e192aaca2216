// gfx-scene OUTPUT.png: the graphics test scene drawn by the software renderer
// (left) and by the display renderer on SDL's software renderer (right),
// magnified twice, as one PNG.
#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "tests/support/graphics_scene.h"

namespace {

// Converts each pixel to three 8-bit RGB bytes and drops the top alpha byte. It returns false when
// the file cannot be opened, when the libpng structs cannot be made, or when libpng reports an
// error, and it closes the file on each of these paths.
bool WritePng(const char* path, const std::vector<uint32_t>& argb, int width, int height) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, so the branch below serves both as the
  // failure path for a missing info struct and as the error handler for every later libpng call.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(size_t(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are row-major: red comes from bits 16 to 23, green from bits 8 to 15 and blue from
      // bits 0 to 7, so 0xFF808080 becomes 128, 128, 128.
      uint32_t p = argb[size_t(y) * size_t(width) + size_t(x)];
      row[size_t(x) * 3] = png_byte(p >> 16);
      row[size_t(x) * 3 + 1] = png_byte(p >> 8);
      row[size_t(x) * 3 + 2] = png_byte(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose flushes the buffered data, so a write that fails only at this point still gives false.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* output = argc > 1 ? argv[1] : "gfx-scene.png";
  const int w = zorvik_test::kSceneWidth, h = zorvik_test::kSceneHeight;
  zorvik_test::SceneRenders renders = zorvik_test::RenderSceneBothWays();
  // An empty display render is taken to mean that SDL's software renderer could not be created,
  // and SDL_GetError supplies the reason.
  if (renders.mDisplay.empty()) {
    std::fprintf(stderr, "gfx-scene: no software renderer: %s\n", SDL_GetError());
    return 1;
  }

  // Side by side, each pixel as 2 x 2, with a grey gap.
  const int scale = 2, gap = 8, outW = (2 * w) * scale + gap, outH = h * scale;
  // The whole canvas starts grey, and that grey is what remains visible in the 8-pixel gap. With w
  // = 100 and h = 50, outW = 2 * 100 * 2 + 8 = 408 and outH = 100.
  std::vector<uint32_t> out(size_t(outW) * size_t(outH), 0xFF808080u);
  const uint32_t* sources[2] = {renders.mSoftware.data(), renders.mDisplay.data()};
  // Each output pixel maps back to its source by integer division by scale. The right side is
  // shifted by w * scale + gap, so on side 1, x = 5 lands at column 2w + 13 and reads source
  // column 2.
  for (int side = 0; side < 2; ++side)
    for (int y = 0; y < outH; ++y)
      for (int x = 0; x < w * scale; ++x)
        out[size_t(y) * size_t(outW) + size_t(side * (w * scale + gap) + x)] =
            sources[side][size_t(y / scale) * size_t(w) + size_t(x / scale)];
  if (!WritePng(output, out, outW, outH)) {
    std::fprintf(stderr, "gfx-scene: cannot write %s\n", output);
    return 1;
  }
  std::printf("gfx-scene: wrote %s\n", output);
  return 0;
}
