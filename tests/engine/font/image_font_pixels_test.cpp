/*
 * Draws text with an ImageFont whose glyph picture is generated in memory, then reads the canvas
 * pixels back. It checks where each glyph lands, that it takes the drawing colour, and that
 * SetScale resizes glyphs, advances and ascent together.
 */
#include <gtest/gtest.h>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "support/font_fixture.h"

namespace vantor {
namespace {

// Two solid white glyphs in a generated picture: "A" 4 x 8 and "B" 6 x 8,
// advances 5 and 7, so a one-pixel gap separates them on the screen.
std::unique_ptr<ImageFont> BoxFont() {
  FontResources resources;
  // The loader ignores the path and returns a 10 x 8 picture filled white, so each glyph is a
  // solid box that shows fully in the tint.
  resources.mLoadImage = [](const std::string&) -> std::unique_ptr<Image> {
    auto glyphs = std::make_unique<MemoryImage>();
    glyphs->Create(10, 8);
    Graphics g(glyphs.get());
    g.SetColor(Color::White);
    g.FillRect(0, 0, 10, 8);
    return glyphs;
  };
  auto font = std::make_unique<ImageFont>(
      resources,
      testing::WriteScratchFile("boxes.txt",
                                "SetDefaultPointSize 8; CreateLayer Main; LayerSetImage Main boxes.png;"
                                "LayerSetAscent Main 8; LayerSetImageMap Main (A B) ((0 0 4 8) (4 0 6 8));"
                                "LayerSetCharWidths Main (A B) (5 7);"));
  EXPECT_TRUE(font->IsInitialized());
  return font;
}

// Which columns of row y carry the colour.
std::string Row(MemoryImage& image, int y, uint32_t rgb) {
  std::string row;
  const uint32_t* bits = image.GetBits();
  for (int x = 0; x < image.mWidth; ++x)
    row.push_back((bits[y * image.mWidth + x] & 0xFFFFFF) == rgb ? '#' : '.');
  return row;
}

TEST(ImageFontPixels, GlyphsLandOnTheirPlacesTintedAndRescaled) {
  auto font = BoxFont();
  MemoryImage canvas;
  canvas.Create(40, 24);
  Graphics g(&canvas);
  g.SetFont(font.get());
  g.SetColor(Color(255, 0, 0));
  g.DrawString(L"AB", 10, 20);
  // Baseline 20 less ascent 8 puts the ink in rows 12 to 19. A fills columns 10 to 13, column 14
  // is the gap left by advance 5, and B fills 15 to 20.
  EXPECT_EQ(Row(canvas, 12, 0xFF0000), "..........####.######...................");
  EXPECT_EQ(Row(canvas, 19, 0xFF0000), "..........####.######...................");
  EXPECT_EQ(Row(canvas, 11, 0xFF0000), "........................................");
  EXPECT_EQ(Row(canvas, 20, 0xFF0000), "........................................");

  // Twice the size: glyphs 8 and 12 wide, advances 10 and 14, ascent 16.
  font->SetScale(2.0);
  MemoryImage large;
  large.Create(40, 24);
  Graphics g2(&large);
  g2.SetFont(font.get());
  g2.SetColor(Color(0, 255, 0));
  g2.DrawString(L"AB", 2, 20);
  // Ascent 16 gives rows 4 to 19. A covers columns 2 to 9, its advance of 10 leaves columns 10 and
  // 11 empty, and B covers 12 to 23.
  EXPECT_EQ(Row(large, 4, 0x00FF00), "..########..############................");
  EXPECT_EQ(Row(large, 19, 0x00FF00), "..########..############................");
  EXPECT_EQ(Row(large, 3, 0x00FF00), "........................................");
  EXPECT_EQ(font->StringWidth(L"AB"), 24);
  EXPECT_EQ(font->GetAscent(), 16);
}

}  // namespace
}  // namespace vantor
