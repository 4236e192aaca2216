// Image-font costs per call: parsing a descriptor, measuring a line and laying
// out a line of glyphs (order buckets and the Graphics calls, onto an image
// that draws nothing, so only the font's own work is timed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"

namespace {

using namespace vantor;

// 95 printable characters, 12 x 16 each, in a fill layer and an outline layer beneath it.
std::string WriteDescriptor() {
  std::string chars;
  std::string widths;
  for (int c = 32; c < 127; ++c) {
    chars += c == '\''   ? "\"'\" "
             : c == '"'  ? "'\"' "
             : c == '\\' ? "'\\\\' "
                         : "'" + std::string(1, char(c)) + "' ";
    widths += "12 ";
  }
  std::string text =
      "SetDefaultPointSize 16; CreateLayer Main; LayerSetImage Main glyphs.png; LayerSetAscent Main 13;\n"
      "CreateHorzSpanRectList Boxes (0 0 0 16) (" +
      widths +
      ");\n"
      "LayerSetImageMap Main (" +
      chars + ") Boxes; LayerSetCharWidths Main (" + chars + ") (" + widths +
      ");\nCreateLayerFrom Outline Main; LayerSetBaseOrder Outline -1; LayerSetOffset Outline (-1 -1);";
  std::filesystem::path path = std::filesystem::temp_directory_path() / "zorvik_font_bench.txt";
  std::ofstream(path) << text;
  return path.string();
}

FontResources Resources() {
  FontResources resources;
  resources.mLoadImage = [](const std::string&) {
    auto image = std::make_unique<Image>();
    image->mWidth = 95 * 12;
    image->mHeight = 16;
    return image;
  };
  return resources;
}

const std::wstring kLine =
    L"The quick brown fox jumps over the lazy dog, 0123456789 times; \"quoted\" (and more)!";

void BM_ParseDescriptor(benchmark::State& state) {
  std::string path = WriteDescriptor();
  for (auto _ : state) {
    ImageFont font(Resources(), path);
    benchmark::DoNotOptimize(font.IsInitialized());
  }
}
BENCHMARK(BM_ParseDescriptor);

void BM_StringWidth(benchmark::State& state) {
  ImageFont font(Resources(), WriteDescriptor());
  for (auto _ : state) benchmark::DoNotOptimize(font.StringWidth(kLine));
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kLine.size()));
}
BENCHMARK(BM_StringWidth);

void BM_DrawString(benchmark::State& state) {
  ImageFont font(Resources(), WriteDescriptor());
  Image screen;
  screen.mWidth = 1200;
  screen.mHeight = 100;
  Graphics g(&screen);
  g.SetFont(&font);
  for (auto _ : state) g.DrawString(kLine, 0, 50);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kLine.size()));
}
BENCHMARK(BM_DrawString);

}  // namespace
