// Decoding an 800 x 600 PNG (the size of a full-screen background) from
// memory, with and without an alpha channel.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/image_loader.h"

namespace {

// A picture that compresses like real artwork: smooth gradients with some
// noise, rather than a flat colour that deflate squeezes to nothing.
std::string MakePng(int width, int height, bool withAlpha) {
  std::vector<uint32_t> bits;
  bits.reserve(static_cast<size_t>(width) * height);
  uint32_t seed = 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Linear congruential step; the top four bits give noise 0 to 15 added to every channel.
      seed = seed * 1664525u + 1013904223u;
      const uint32_t noise = (seed >> 28) & 0x0F;
      // Each channel is a gradient plus noise masked to a byte; at x = 400 of 800, red starts from
      // 400 * 255 / 800 = 127.
      const uint32_t r = (x * 255 / width + noise) & 0xFF;
      const uint32_t g = (y * 255 / height + noise) & 0xFF;
      const uint32_t b = ((x + y) / 6 + noise) & 0xFF;
      const uint32_t a = withAlpha ? ((x * 3 + y) & 0xFF) : 0xFF;
      bits.push_back((a << 24) | (r << 16) | (g << 8) | b);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  // Without the alpha flag the format is three bytes per pixel, so the loop below repacks each
  // pixel as blue, green, red, lowest byte first, to match.
  image.format = withAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGRA & ~PNG_FORMAT_FLAG_ALPHA;
  std::vector<uint8_t> rgb;
  const void* source = bits.data();
  if (!withAlpha) {
    for (uint32_t pixel : bits) {
      rgb.push_back(static_cast<uint8_t>(pixel));
      rgb.push_back(static_cast<uint8_t>(pixel >> 8));
      rgb.push_back(static_cast<uint8_t>(pixel >> 16));
    }
    source = rgb.data();
  }
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only reports the needed size; the second writes into a buffer
  // of that size, and the resize trims to the size actually written.
  png_image_write_to_memory(&image, nullptr, &size, 0, source, 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, nullptr);
  out.resize(size);
  return out;
}

void DecodePng800x600(benchmark::State& state) {
  // A nonzero argument asks for the alpha version.
  const std::string png = MakePng(800, 600, state.range(0) != 0);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
  for (auto _ : state) {
    std::optional<vantor::RawImage> image = vantor::DecodePng(bytes);
    if (!image) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(image);
  }
  // Counts decoded pixels, so the reported rate is pixels per second.
  state.SetItemsProcessed(state.iterations() * 800 * 600);
  state.counters["file_bytes"] = static_cast<double>(png.size());
}
// Runs with alpha first, then without.
BENCHMARK(DecodePng800x600)->ArgName("alpha")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
