/*
 * Builds the text of a font descriptor for a glyph sheet as a u32string, so non-ASCII characters
 * go in unchanged. WriteDescriptor walks the glyphs once in sheet order. Characters and widths get
 * an entry for every glyph; the Glyphs list, cells and offsets get one only for glyphs that are
 * not blank. The i-th width therefore matches the i-th character, and the i-th cell matches the
 * i-th drawn glyph. A kerning line is written only when pairs are given, and an Underlay layer
 * only when the sheet has one.
 */
#include "tools/fontgen/descriptor_writer.h"

#include <algorithm>

namespace zorvik_tools {

namespace {

constexpr size_t kLineWidth = 100;

std::u32string Ascii(const std::string& text) {
  // Each byte of the string becomes one character.
  return {text.begin(), text.end()};
}

std::u32string Number(int value) {
  return Ascii(std::to_string(value));
}

// Every character is quoted; the double quote goes in single quotes.
std::u32string Quoted(const std::u32string& text) {
  // A text holding a double quote is wrapped in single quotes, so `"` is written as '"'.
  const char32_t quote = text.find(U'"') == std::u32string::npos ? U'"' : U'\'';
  return quote + text + quote;
}

// "(a b c ...)" broken into lines that continue with an indent, so no line of
// a list starts with anything the reader could take for a comment.
std::u32string List(const std::vector<std::u32string>& items) {
  std::u32string out = U"(";
  size_t column = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      // An item that would pass kLineWidth starts a new indented line. At column 95, a 6-character
      // item gives 95 + 6 + 1 = 102, so it wraps to column 2. An item wider than a line still gets
      // a line of its own.
      if (column + items[i].size() + 1 > kLineWidth) {
        out += U"\n  ";
        column = 2;
      } else {
        out += U' ';
        ++column;
      }
    }
    out += items[i];
    column += items[i].size();
  }
  return out + U")";
}

std::u32string Rect(const CellRect& r) {
  return U"(" + Number(r.x) + U" " + Number(r.y) + U" " + Number(r.width) + U" " + Number(r.height) + U")";
}

}  // namespace

std::u32string WriteDescriptor(const FontStyle& style, const GlyphSheet& sheet, const std::string& sheetFile,
                               const std::vector<KerningPair>& kerning) {
  std::vector<std::u32string> all, drawn, widths, fillRects, underlayRects, offsets;
  int defaultHeight = 0;
  for (const PlacedGlyph& glyph : sheet.glyphs) {
    all.push_back(Quoted(std::u32string(1, glyph.character)));
    widths.push_back(Number(glyph.advance));
    // A blank glyph still gets a character and a width but no cell, so the Chars list can be
    // longer than the Glyphs list.
    if (glyph.blank) continue;
    drawn.push_back(all.back());
    fillRects.push_back(Rect(glyph.fill));
    underlayRects.push_back(Rect(glyph.underlay));
    offsets.push_back(U"(" + Number(glyph.offsetX) + U" " + Number(glyph.offsetY) + U")");
    // The lowest reach of any drawn fill below the cell origin: a fill 20 high at offsetY 3 counts
    // as 23.
    defaultHeight = std::max(defaultHeight, glyph.fill.height + glyph.offsetY);
  }

  std::u32string out;
  out += U"# " + Ascii(style.descriptor) + U": " + Ascii(style.purpose) + U".\n";
  out += U"# Made by zorvik-fontgen from " + Ascii(style.face.file) + U" at " + Number(style.pixelSize) +
         U" px (package " + Ascii(style.face.package) + U"); rebuilt with the game, edits are lost.\n\n";
  out += U"Define Chars " + List(all) + U";\n\n";
  out += U"Define Glyphs " + List(drawn) + U";\n\n";
  out += U"CreateLayer Main;\n";
  out += U"LayerSetImage Main \"" + Ascii(sheetFile) + U"\";\n";
  out += U"LayerSetAscent Main " + Number(sheet.metrics.ascent) + U";\n";
  // The line spacing the face itself asks for, whatever padding the cells carry.
  out += U"LayerSetLineSpacingOffset Main " + Number(sheet.metrics.lineHeight - defaultHeight) + U";\n";
  out += U"LayerSetCharWidths Main Chars " + List(widths) + U";\n";
  out += U"LayerSetImageMap Main Glyphs " + List(fillRects) + U";\n";
  out += U"LayerSetCharOffsets Main Glyphs " + List(offsets) + U";\n";
  if (!kerning.empty()) {
    std::vector<std::u32string> pairs, values;
    for (const KerningPair& pair : kerning) {
      // Each pair is quoted as a two-character string. Pairs and offsets go out as two parallel
      // lists in the same order.
      pairs.push_back(Quoted(std::u32string{pair.left, pair.right}));
      values.push_back(Number(pair.offset));
    }
    out += U"LayerSetKerningPairs Main " + List(pairs) + U" " + List(values) + U";\n";
  }
  if (sheet.hasUnderlay) {
    // The underlay starts as a copy of Main and replaces only its image map. Base order -1 puts it
    // before Main.
    out += U"\nCreateLayerFrom Underlay Main;\n";
    out += U"LayerSetImageMap Underlay Glyphs " + List(underlayRects) + U";\n";
    out += U"LayerSetBaseOrder Underlay -1;\n";
  }
  return out;
}

}  // namespace zorvik_tools
