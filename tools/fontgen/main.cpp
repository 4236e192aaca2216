// zorvik-fontgen --pak DIR --loose DIR --list FILE FONT_DIR DOC_DIR
//
// Renders every font of GameFontStyles() from the free font files below
// FONT_DIR (the system's font folder) into "fonts/": a glyph sheet picture
// and a descriptor beside it. Descriptors are UTF-16 with a byte-order mark,
// since their character lists hold Cyrillic letters. The Debian copyright
// file of each font package used (from DOC_DIR) goes to "fonts/licences/".
#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/text_encoding.h"
#include "tools/fontgen/descriptor_writer.h"
#include "tools/fontgen/face_renderer.h"
#include "tools/fontgen/glyph_sheet.h"

namespace {

namespace fs = std::filesystem;
using namespace zorvik_tools;

std::vector<KerningPair> KerningOf(const FaceRenderer& face, const GlyphSheet& sheet) {
  std::vector<char32_t> letters;
  for (const PlacedGlyph& glyph : sheet.glyphs) {
    if (!glyph.blank && glyph.character != U'"' && glyph.character != U'\'')
      letters.push_back(glyph.character);
  }
  std::vector<KerningPair> pairs;
  for (char32_t left : letters) {
    for (char32_t right : letters) {
      const int offset = std::clamp(face.Kerning(left, right), -128, 127);
      if (offset != 0) pairs.push_back({left, right, offset});
    }
  }
  return pairs;
}

void GenerateFonts(ContentOutput& out) {
  if (out.Arguments().size() != 2) throw std::runtime_error("expected FONT_DIR DOC_DIR");
  const fs::path fontDir = out.Arguments()[0];
  const fs::path docDir = out.Arguments()[1];

  std::set<std::string> packages;
  for (const FontStyle& style : GameFontStyles()) {
    const fs::path fontFile = fontDir / style.face.file;
    const FaceRenderer face(fontFile.string(), out.ReadSource(fontFile), style.pixelSize);
    const GlyphSheet sheet = BuildGlyphSheet(style, face);
    const fs::path descriptor(style.descriptor);
    const std::string sheetFile = descriptor.stem().string() + ".png";
    out.WritePng(Destination::Loose, (descriptor.parent_path() / sheetFile).generic_string(), sheet.image);
    out.Write(Destination::Loose, style.descriptor,
              EncodeUtf16LeWithBom(WriteDescriptor(style, sheet, sheetFile, KerningOf(face, sheet))));
    packages.insert(style.face.package);
  }
  for (const std::string& package : packages) {
    out.WriteText(Destination::Loose, "fonts/licences/" + package + ".txt",
                  out.ReadSource(docDir / package / "copyright"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, GenerateFonts);
}
