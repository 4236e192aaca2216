// Lays the rendered glyphs of one font out on one picture: each glyph's fill
// cell and, for fonts with an outline or shadow, a second cell of the same
// size holding that underlay.
#pragma once

#include <string>
#include <vector>

#include "engine/util/raw_image.h"
#include "tools/fontgen/face_renderer.h"
#include "tools/fontgen/font_style.h"

namespace zorvik_tools {

struct CellRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct PlacedGlyph {
  char32_t character = 0;
  int advance = 0;
  bool blank = false;  // no pixels (the space): a width but no cells
  CellRect fill;
  CellRect underlay;  // same size as fill; unused without an underlay
  int offsetX = 0;    // from the pen to the cell's left edge
  int offsetY = 0;    // the descriptor's character offset: cell top = baseline - (ascent - offsetY)
};

struct GlyphSheet {
  vantor::RawImage image;
  std::vector<PlacedGlyph> glyphs;  // in the order of FontCharacters()
  FaceMetrics metrics;
  bool hasUnderlay = false;
};

GlyphSheet BuildGlyphSheet(const FontStyle& style, const FaceRenderer& face);

}  // namespace zorvik_tools
