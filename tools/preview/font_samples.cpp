/*
 * Renders every .txt font descriptor in a folder into one sample PNG. Each font is first loaded as
 * an ImageFont with its line spacing measured, so that the canvas height is known before any
 * drawing. Each font is then drawn twice, once on a wood strip and once on a paper strip, with two
 * sample lines on each. A load error collected through mShowError is thrown when drawing reaches
 * that font's row. The function returns the number of fonts.
 */
#include "tools/preview/font_samples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "tools/contentkit/png_encoder.h"
#include "tools/preview/pixel_image.h"

namespace zorvik_tools {

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 900;
constexpr int kMargin = 12;
const vantor::Color kWood(92, 58, 30);
const vantor::Color kPaper(243, 230, 196);

// Only regular .txt files directly inside the folder are taken, not those in subfolders, and they
// are sorted so the sheet order is stable. directory_iterator throws when the folder cannot be
// read.
std::vector<fs::path> Descriptors(const std::string& folder) {
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

int WriteFontSamples(const std::string& folder, const std::string& outPath) {
  struct Row {
    std::wstring name;
    std::unique_ptr<vantor::ImageFont> font;
    std::string error;
  };
  std::vector<Row> rows;
  int height = kMargin;
  for (const fs::path& path : Descriptors(folder)) {
    Row row;
    row.name = path.filename().wstring();
    vantor::FontResources resources;
    resources.mLoadImage = PixelImage::Load;
    // Errors reported while the font is being built are stored in the row rather than shown.
    resources.mShowError = [&row](const std::string& message) { row.error = message; };
    row.font = std::make_unique<vantor::ImageFont>(resources, path.string());
    // This must match the drawing loop below: two strips of spacing * 2 + kMargin each, followed
    // by a kMargin gap. With spacing 20, that gives 2 * 52 + 12 = 116.
    height += 2 * (row.font->GetLineSpacing() * 2 + kMargin) + kMargin;
    rows.push_back(std::move(row));
  }

  vantor::RawImage raw;
  raw.mWidth = kWidth;
  // With no fonts the canvas is still 2 * kMargin pixels tall.
  raw.mHeight = std::max(height, 2 * kMargin);
  raw.mBits.assign(size_t(raw.mWidth) * size_t(raw.mHeight), 0xFF808080);
  PixelImage canvas(std::move(raw));
  vantor::Graphics g(&canvas);
  const vantor::Rect clip(0, 0, canvas.mWidth, canvas.mHeight);

  int y = kMargin;
  for (Row& row : rows) {
    // Loading runs for every font before this point, but the first font that reported an error
    // stops the whole sheet.
    if (!row.error.empty()) throw std::runtime_error(row.error);
    const int spacing = row.font->GetLineSpacing();
    for (const vantor::Color& background : {kWood, kPaper}) {
      const int stripHeight = spacing * 2 + kMargin;
      canvas.FillRect(vantor::Rect(0, y, kWidth, stripHeight), background, vantor::DRAWMODE_NORMAL);
      // The first baseline sits half a margin below the top of the strip plus the font's ascent,
      // and the second line is one line spacing lower.
      const int baseline = y + kMargin / 2 + row.font->GetAscent();
      row.font->DrawString(&g, kMargin, baseline, row.name + L": Zorvik 0123456789 Съешь же ещё",
                           vantor::Color::White, clip);
      row.font->DrawString(&g, kMargin, baseline + spacing, L"Level 12 — «Пчёлы» 1:05 №3 «Fog & Ice!»",
                           vantor::Color::White, clip);
      y += stripHeight;
    }
    y += kMargin;
  }

  const std::vector<uint8_t> png = EncodePng(canvas.Raw());
  std::ofstream out(outPath, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // The stream state is checked only after the write, which covers both a failed open and a failed
  // write.
  if (!out) throw std::runtime_error("cannot write " + outPath);
  return int(rows.size());
}

}  // namespace zorvik_tools
