// Writes a font descriptor for a glyph sheet in the engine's descriptor
// language: a "Main" layer with the fill, and for outlined fonts an
// "Underlay" layer made from it that differs only in its cells and in being
// drawn first, so every outline lies under every letter of the line.
#pragma once

#include <string>
#include <vector>

#include "tools/fontgen/glyph_sheet.h"

namespace zorvik_tools {

struct KerningPair {
  char32_t left = 0, right = 0;
  int offset = 0;  // pixels, -128..127
};

// `sheetFile` is the sheet's path relative to the descriptor's folder.
std::u32string WriteDescriptor(const FontStyle& style, const GlyphSheet& sheet, const std::string& sheetFile,
                               const std::vector<KerningPair>& kerning);

}  // namespace zorvik_tools
