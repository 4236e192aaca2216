/*
 * Opens system fonts by family name and size, then checks their metrics and widths. It also checks
 * their rendering on a MemoryImage, with and without mDrawShadow and mSimulateBold.
 */
#include "engine/font/sys_font.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"

namespace vantor {
namespace {

TEST(SysFont, MetricsFollowThePixelHeightAndWidthsGrowWithTheText) {
  SysFont font("Arial Unicode MS", 10);
  ASSERT_TRUE(font.IsOpen());
  EXPECT_EQ(font.mPixelHeight, 13);  // 10 x 96 / 72
  // The leading 72 sets the pixels per inch, so 26 points are 26 pixels.
  SysFont large(72, "DejaVu Sans", 26);
  EXPECT_EQ(large.mPixelHeight, 26);
  for (SysFont* f : {&font, &large}) {
    EXPECT_GT(f->GetAscent(), 0);
    EXPECT_GT(f->GetHeight(), f->GetAscent());
    EXPECT_GE(f->GetHeight(), f->mPixelHeight);
    EXPECT_LE(f->GetHeight(), f->mPixelHeight * 3 / 2);
  }
  EXPECT_EQ(font.StringWidth(L""), 0);
  int one = font.StringWidth(L"W");
  EXPECT_GT(one, 0);
  EXPECT_EQ(font.CharWidth(L'W'), one);
  EXPECT_GT(font.StringWidth(L"WW"), one);
  EXPECT_GT(font.StringWidth(L"Zorvik \u00e9\u4e2d"), font.StringWidth(L"Zorvik"));  // non-ASCII measures too
  auto copy = font.Duplicate();
  EXPECT_EQ(copy->StringWidth(L"WW"), font.StringWidth(L"WW"));
}

// Returns the bounding box of the pixels whose colour is close to want.
Rect InkBox(MemoryImage& image, uint32_t want) {
  int left = image.mWidth, top = image.mHeight, right = -1, bottom = -1;
  const uint32_t* bits = image.GetBits();
  for (int y = 0; y < image.mHeight; ++y) {
    for (int x = 0; x < image.mWidth; ++x) {
      uint32_t p = bits[y * image.mWidth + x];
      // A pixel counts as ink only when it has exactly the wanted colour and alpha of at least
      // 128. Edge pixels blended toward other colours are left out.
      if ((p & 0xFFFFFF) != want || (p >> 24) < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // When no pixel matches, right stays at -1 and the result is an empty Rect.
  return right < 0 ? Rect() : Rect(left, top, right - left + 1, bottom - top + 1);
}

TEST(SysFont, DrawsInTheColourAboveTheBaselineWithShadowAndDoubleStrike) {
  SysFont font("DejaVu Sans", 20);
  ASSERT_TRUE(font.IsOpen());
  MemoryImage canvas;
  canvas.Create(200, 60);
  Graphics g(&canvas);
  g.SetFont(&font);
  g.SetColor(Color(255, 0, 0));
  g.DrawString(L"HH", 10, 40);
  Rect red = InkBox(canvas, 0xFF0000);
  ASSERT_FALSE(red.IsEmpty());
  EXPECT_GE(red.mX, 10);
  EXPECT_LE(red.mX + red.mWidth, 10 + font.StringWidth(L"HH") + 1);
  // The box's bottom edge is exclusive, so the last inked row is 39, just above the baseline at
  // 40.
  EXPECT_EQ(red.mY + red.mHeight, 40);  // "H" stands on the baseline
  EXPECT_GE(red.mY, 40 - font.GetAscent());
  EXPECT_EQ(g.GetColor(), Color(255, 0, 0));

  MemoryImage shadowed;
  shadowed.Create(200, 60);
  Graphics g2(&shadowed);
  g2.SetFont(&font);
  g2.SetColor(Color(0, 0, 255));
  font.mDrawShadow = true;
  font.mSimulateBold = true;
  g2.DrawString(L"HH", 10, 40);
  Rect blue = InkBox(shadowed, 0x0000FF);
  EXPECT_EQ(blue.mY, red.mY);
  EXPECT_EQ(blue.mWidth, red.mWidth + 1);  // struck twice, one pixel apart
  // The shadow shows below the text, one pixel lower.
  const uint32_t* bits = shadowed.GetBits();
  // Row 40 lies one below the ink. A column inside the first H there must hold the opaque black
  // shadow.
  uint32_t below = bits[40 * 200 + red.mX + 1];
  EXPECT_EQ(below & 0xFFFFFF, 0u);
  EXPECT_GT(below >> 24, 128u);
}

}  // namespace
}  // namespace vantor
