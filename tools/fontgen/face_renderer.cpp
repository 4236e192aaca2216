/*
 * Wraps one FreeType library and one face opened from font bytes kept in memory, sized once in the
 * constructor; Metrics, Render and Kerning then only read that face. FreeType reports lengths in
 * 26.6 fixed point, so each method divides by 64 and rounds to whole pixels. Render throws when
 * the face lacks the character, and Kerning falls back to 0.
 */
#include "tools/fontgen/face_renderer.h"

#include <cmath>
#include <stdexcept>

namespace zorvik_tools {

FaceRenderer::FaceRenderer(const std::string& file, std::string bytes, int pixelSize)
    : mFile(file), mBytes(std::move(bytes)) {
  if (FT_Init_FreeType(&mLibrary) != 0) throw std::runtime_error("cannot start FreeType");
  // The face reads straight from mBytes, which is why the bytes are moved into a member before the
  // face is opened and must stay put while it lives.
  if (FT_New_Memory_Face(mLibrary, reinterpret_cast<const FT_Byte*>(mBytes.data()), FT_Long(mBytes.size()), 0,
                         &mFace) != 0) {
    // A throwing constructor never runs the destructor, so whatever is already open is released
    // here by hand.
    FT_Done_FreeType(mLibrary);
    throw std::runtime_error("cannot open font " + file);
  }
  // A width of 0 tells FreeType to match the height, so pixelSize sets the nominal em size.
  if (FT_Set_Pixel_Sizes(mFace, 0, FT_UInt(pixelSize)) != 0) {
    FT_Done_Face(mFace);
    FT_Done_FreeType(mLibrary);
    throw std::runtime_error("cannot size font " + file);
  }
}

FaceRenderer::~FaceRenderer() {
  FT_Done_Face(mFace);
  FT_Done_FreeType(mLibrary);
}

FaceMetrics FaceRenderer::Metrics() const {
  const FT_Size_Metrics& metrics = mFace->size->metrics;
  FaceMetrics result;
  // The descender is negative in FreeType, so it is negated; for example, 1088/64 gives an ascent
  // of 17.
  result.ascent = int(std::lround(double(metrics.ascender) / 64.0));
  result.descent = int(std::lround(double(-metrics.descender) / 64.0));
  result.lineHeight = int(std::lround(double(metrics.height) / 64.0));
  return result;
}

GlyphCoverage FaceRenderer::Render(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(mFace, FT_ULong(character));
  // Glyph index 0 is the face's missing-glyph box, so it is rejected rather than drawn.
  if (index == 0) {
    throw std::runtime_error(mFile + " has no glyph for U+" + std::to_string(uint32_t(character)));
  }
  // Light hinting keeps the outlines' shapes and only snaps them vertically,
  // which keeps small text crisp without the spindly look of full hinting.
  if (FT_Load_Glyph(mFace, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    throw std::runtime_error(mFile + ": cannot render U+" + std::to_string(uint32_t(character)));
  const FT_GlyphSlot slot = mFace->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  // A blank glyph such as the space may have no rows, and then its mode does not matter.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0)
    throw std::runtime_error(mFile + ": unexpected bitmap mode");

  GlyphCoverage glyph;
  glyph.width = int(bitmap.width);
  glyph.height = int(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // For example, an advance.x of 640 is 10 pixels.
  glyph.advance = int(std::lround(double(slot->advance.x) / 64.0));
  glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
  for (int y = 0; y < glyph.height; ++y) {
    // The pitch may be wider than the width, so each row starts a pitch apart while the copy packs
    // the rows tight.
    const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x)
      glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = row[x];
  }
  return glyph;
}

int FaceRenderer::Kerning(char32_t left, char32_t right) const {
  // A face without kerning data gives 0 for every pair.
  if (!FT_HAS_KERNING(mFace)) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(mFace, FT_Get_Char_Index(mFace, FT_ULong(left)),
                     FT_Get_Char_Index(mFace, FT_ULong(right)), FT_KERNING_DEFAULT, &delta) != 0) {
    return 0;
  }
  // FT_KERNING_DEFAULT gives the scaled, grid-fitted distance, still in 26.6.
  return int(std::lround(double(delta.x) / 64.0));
}

}  // namespace zorvik_tools
