// Anti-aliased glyph coverage from a scalable font file through FreeType.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zorvik_tools {

struct GlyphCoverage {
  int width = 0, height = 0;  // of the coverage bitmap; 0 for blank characters
  int left = 0;               // from the pen position to the bitmap's left edge
  int top = 0;                // from the baseline up to the bitmap's top row
  int advance = 0;            // whole pixels
  std::vector<uint8_t> coverage;
};

struct FaceMetrics {
  int ascent = 0;      // pixels above the baseline
  int descent = 0;     // pixels below it
  int lineHeight = 0;  // baseline to baseline
};

class FaceRenderer final {
 public:
  // `bytes` is the font file's contents; `file` names it in errors. Throws
  // std::runtime_error when the bytes are not a font FreeType can read.
  FaceRenderer(const std::string& file, std::string bytes, int pixelSize);
  ~FaceRenderer();
  FaceRenderer(const FaceRenderer&) = delete;
  FaceRenderer& operator=(const FaceRenderer&) = delete;

  FaceMetrics Metrics() const;
  // Throws when the font has no glyph for the character.
  GlyphCoverage Render(char32_t character) const;
  // The kerning between two characters in whole pixels (0 when the font has none).
  int Kerning(char32_t left, char32_t right) const;

 private:
  std::string mFile;
  std::string mBytes;  // FreeType reads the face from here while it lives
  FT_Library mLibrary = nullptr;
  FT_Face mFace = nullptr;
};

}  // namespace zorvik_tools
