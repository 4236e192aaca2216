/*
 * Draws a grid of thumbnails as one PNG. WriteContactSheet works out the surface size from the
 * thumbnail count and the layout, paints the background and the bold title, and then places the
 * thumbnails row by row. For each thumbnail, DrawThumbnail paints a checkerboard, fits the picture
 * centred in the cell, and writes two label lines under the cell, with the name trimmed from the
 * front by FitLabel. Failure to create the surface or to write the PNG throws std::runtime_error.
 */
#include "tools/preview/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "tools/contentkit/cairo_handles.h"
#include "tools/contentkit/paint.h"

namespace zorvik_tools {

namespace {

constexpr int kMargin = 8;
constexpr int kTitleHeight = 24;
constexpr int kLabelHeight = 28;  // two lines: the name and the size
constexpr double kLabelSize = 10;

// The clip keeps the last partial squares inside the cell. For example, w = 20 draws three
// columns, and the third is cut to 4 pixels.
void DrawChecker(cairo_t* cr, double x, double y, double w, double h) {
  constexpr double kSquare = 8;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * kSquare < h; ++j) {
    for (int i = 0; i * kSquare < w; ++i) {
      const double shade = (i + j) % 2 == 0 ? 0.80 : 0.62;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x + i * kSquare, y + j * kSquare, kSquare, kSquare);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Long names lose their beginning, which is the folder part.
std::string FitLabel(cairo_t* cr, std::string text, double width) {
  // A name that fits is returned unchanged. Otherwise the leading bytes are dropped one at a time
  // and "..." is put in front. Continuation bytes of the form 10xxxxxx are skipped as well, so the
  // label never starts in the middle of a UTF-8 character. When even a single character with the
  // dots does not fit, the remaining text is returned without the dots.
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  if (extents.x_advance <= width) return text;
  while (text.size() > 1) {
    text.erase(0, 1);
    while (!text.empty() && (uint8_t(text[0]) & 0xC0) == 0x80) text.erase(0, 1);
    const std::string candidate = "..." + text;
    cairo_text_extents(cr, candidate.c_str(), &extents);
    if (extents.x_advance <= width) return candidate;
  }
  return text;
}

void DrawThumbnail(cairo_t* cr, const Thumbnail& thumb, double x, double y, int cell) {
  DrawChecker(cr, x, y, cell, cell);
  std::string size = "did not load";
  if (thumb.image != nullptr) {
    const vantor::RawImage& image = *thumb.image;
    size = std::to_string(image.mWidth) + " x " + std::to_string(image.mHeight);
    // Small pictures are shown up to twice their size; large ones shrink to fit.
    const double scale = std::min({2.0, double(cell) / image.mWidth, double(cell) / image.mHeight});
    const SurfacePtr surface = paint::SurfaceFromImage(image);
    cairo_save(cr);
    // With cell 128 and a 32 x 16 image, scale = min(2, 4, 8) = 2, giving 64 x 32 drawn at offset
    // (32, 48). A 256 x 128 image gets scale 0.5.
    cairo_translate(cr, x + (cell - image.mWidth * scale) / 2, y + (cell - image.mHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // A smoothing filter is used because the picture is drawn at a scale other than 1.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // The name is drawn in dark red when the image did not load, and near black otherwise.
  cairo_set_source_rgb(cr, thumb.image ? 0.1 : 0.7, 0.1, 0.1);
  // Both baselines, 11 and 23 pixels below the cell, fall within kLabelHeight.
  cairo_move_to(cr, x, y + cell + 11);
  cairo_show_text(cr, FitLabel(cr, thumb.label, cell).c_str());
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  cairo_move_to(cr, x, y + cell + 23);
  cairo_show_text(cr, size.c_str());
}

}  // namespace

void WriteContactSheet(const std::string& title, const std::vector<Thumbnail>& thumbnails,
                       const SheetLayout& layout, const std::string& outPath) {
  // Both columns and rows are kept at 1 or more. With 17 thumbnails and the default layout, rows =
  // 3, width = 8 + 8 * 136 = 1096, and height = 32 + 3 * 164 = 524.
  const int columns = std::max(1, layout.columns);
  const int rows = std::max(1, int((thumbnails.size() + size_t(columns) - 1) / size_t(columns)));
  const int pitchX = layout.cell + kMargin, pitchY = layout.cell + kLabelHeight + kMargin;
  const int width = kMargin + columns * pitchX;
  const int height = kTitleHeight + kMargin + rows * pitchY;

  // An oversized surface comes back in an error state, which is why the status is checked here.
  const SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("sheet too large: use a subfolder or a smaller --cell");
  const ContextPtr cr(cairo_create(surface.get()));
  cairo_set_source_rgb(cr.get(), 0.97, 0.96, 0.93);
  cairo_paint(cr.get());
  cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr.get(), 14);
  cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);
  cairo_move_to(cr.get(), kMargin, 18);
  cairo_show_text(cr.get(), title.c_str());

  cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr.get(), kLabelSize);
  for (size_t i = 0; i < thumbnails.size(); ++i) {
    // Thumbnails fill the grid left to right, and a new row starts after every columns items.
    const int column = int(i % size_t(columns)), row = int(i / size_t(columns));
    DrawThumbnail(cr.get(), thumbnails[i], kMargin + column * pitchX, kTitleHeight + kMargin + row * pitchY,
                  layout.cell);
  }
  // This write is the only place where the file is created, so a throw before it leaves no partial
  // PNG behind.
  if (cairo_surface_write_to_png(surface.get(), outPath.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + outPath);
}

}  // namespace zorvik_tools
