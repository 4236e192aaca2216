/*
 * Tests MemoryImage's derived data: the trans and alpha flags from committing bits, alpha runs and
 * the visible area rebuilt after BitsChanged, and palettising to at most 256 colours. Also covers
 * Image's cel grid and AnimInfo's mapping from time to cel, including ping-pong order and
 * per-frame delays. Each test sets pixels or fields directly and reads back what the image
 * computes from them.
 */
#include "engine/graphics/memory_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/support/image_helpers.h"

namespace vantor {
namespace {

TEST(MemoryImage, CommitScansAlphaUnlessTheModeWasForced) {
  struct Case {
    std::vector<uint32_t> pixels;
    // As the cases show, mHasTrans follows any alpha of 0 and mHasAlpha any alpha between 1 and
    // 254.
    bool hasTrans, hasAlpha;
  } cases[] = {
      {{0xFF102030, 0xFFFFFFFF}, false, false},
      {{0xFF102030, 0x00000000}, true, false},
      {{0xFF102030, 0x80FFFFFF}, false, true},
      {{0x00102030, 0x01FFFFFF, 0xFE000000}, true, true},
  };
  for (const Case& c : cases) {
    MemoryImage image;
    image.SetBits(c.pixels.data(), int(c.pixels.size()), 1, true);
    EXPECT_EQ(image.mHasTrans, c.hasTrans);
    EXPECT_EQ(image.mHasAlpha, c.hasAlpha);
  }
  MemoryImage forced;
  // Forcing the mode beforehand keeps the commit from scanning: all-opaque pixels still report
  // alpha.
  forced.SetImageMode(false, true);
  std::vector<uint32_t> opaque(4, 0xFFFFFFFF);
  forced.SetBits(opaque.data(), 2, 2, true);
  EXPECT_FALSE(forced.mHasTrans);
  EXPECT_TRUE(forced.mHasAlpha);
}

TEST(MemoryImage, BitsChangedCountsAndDropsStalePaletteAndRuns) {
  auto image = zorvik_test::MakeFilledImage(4, 4, 0xFF00FF00);
  int before = image->mBitsChangedCount;
  // Each row of the filled 4 by 4 image is one run of 4; after pixel 1 is cleared, row 0 reads 1,
  // then at index 2 reads 2, the opaque pixels either side.
  ASSERT_EQ(image->GetAlphaRuns()[0], 4);
  image->GetBits()[1] = 0x00000000;
  image->BitsChanged();
  EXPECT_EQ(image->mBitsChangedCount, before + 1);
  EXPECT_EQ(image->GetAlphaRuns()[0], 1);  // rebuilt from the new pixels
  EXPECT_EQ(image->GetAlphaRuns()[2], 2);
}

TEST(MemoryImage, VisibleAreaBoundsThePixelsWithAlphaAndFollowsChanges) {
  constexpr uint32_t c = 0x00FFFFFF, s = 0x01000000, o = 0xFF102030;  // clear, barely shown, opaque
  // clang-format off
  const std::vector<uint32_t> pixels = {
      c, c, c, c, c,
      c, c, s, c, c,
      c, c, c, c, c,
      c, o, c, s, c,
  };
  // clang-format on
  MemoryImage image;
  image.SetBits(pixels.data(), 5, 4, true);
  const MemoryImage::VisibleArea* area = image.GetVisibleArea();
  ASSERT_NE(area, nullptr);
  // Alpha 0x01 counts as visible: pixels at 2,1, 1,3 and 3,3 span columns 1 to 3 and rows 1 to 3.
  EXPECT_EQ(area->mBounds, Rect(1, 1, 3, 3));
  // Per row, the first visible column and one past the last, with 0,0 for a row with none.
  const std::vector<std::pair<int, int>> rows = {{0, 0}, {2, 3}, {0, 0}, {1, 4}};
  EXPECT_EQ(area->mRows, rows);

  image.GetBits()[0] = o;
  image.BitsChanged();
  // Making 0,0 opaque stretches the bounds to 0,0 through 3,3.
  EXPECT_EQ(image.GetVisibleArea()->mBounds, Rect(0, 0, 4, 4));
  std::fill(image.GetBits(), image.GetBits() + 20, c);
  image.BitsChanged();
  EXPECT_TRUE(image.GetVisibleArea()->mBounds.IsEmpty());
}

TEST(MemoryImage, PalettisesUpTo256ColoursAndRebuildsTheSameBits) {
  std::vector<uint32_t> pixels(300);
  // 300 pixels, but i % 256 gives exactly 256 distinct colours.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i % 256);
  MemoryImage image;
  image.SetBits(pixels.data(), 30, 10, true);
  ASSERT_TRUE(image.Palletize());
  // Palettising drops the 32-bit pixels; the table holds one entry per colour.
  EXPECT_TRUE(image.mBits.empty());
  EXPECT_EQ(image.mColorTable.size(), 256u);
  image.PurgeBits();
  // After the purge, GetBits rebuilds the pixels from the palette to the same values.
  EXPECT_EQ(std::vector<uint32_t>(image.GetBits(), image.GetBits() + 300), pixels);

  pixels[299] = 0xFFABCDEF;  // the 257th colour
  MemoryImage tooMany;
  tooMany.SetBits(pixels.data(), 30, 10, true);
  EXPECT_FALSE(tooMany.Palletize());
  // A failed palettise keeps the 32-bit pixels.
  EXPECT_FALSE(tooMany.mBits.empty());
}

TEST(Image, CelGridNumbersRowByRowAndOutsideCelsAreEmpty) {
  Image strip;
  strip.mWidth = 40;
  strip.mHeight = 20;
  strip.mNumCols = 4;
  strip.mNumRows = 2;
  // Four columns by two rows of 10 by 10 cels.
  EXPECT_EQ(strip.GetCelCount(), 8);
  EXPECT_EQ(strip.GetCelRect(0), Rect(0, 0, 10, 10));
  // Cel 5 is row 1, column 1, numbering across each row first.
  EXPECT_EQ(strip.GetCelRect(5), Rect(10, 10, 10, 10));
  EXPECT_EQ(strip.GetCelRect(3, 1), Rect(30, 10, 10, 10));
  EXPECT_TRUE(strip.GetCelRect(8).IsEmpty());
  EXPECT_TRUE(strip.GetCelRect(-1, 0).IsEmpty());
}

TEST(AnimInfo, PingPongMapsForwardThenBackAndSumsItsDelays) {
  Image strip;
  strip.mWidth = 40;
  strip.mHeight = 10;
  strip.mNumCols = 4;
  strip.CreateAnimInfo(AnimType::PingPong, 10);
  const AnimInfo& anim = *strip.mAnimInfo;
  // Ping-pong over four cels runs forward then back without repeating the ends, six frames of 10
  // each.
  EXPECT_EQ(anim.mFrameMap, (std::vector<int>{0, 1, 2, 3, 2, 1}));
  EXPECT_EQ(anim.mTotalAnimTime, 60);
  // time -> cel, wrapping after the last frame
  const int expected[][2] = {{0, 0}, {9, 0}, {10, 1}, {35, 3}, {45, 2}, {55, 1}, {60, 0}, {75, 1}};
  for (auto [time, cel] : expected) EXPECT_EQ(strip.GetAnimCel(time), cel) << "time " << time;

  AnimInfo delays;
  delays.mAnimType = AnimType::Once;
  delays.mFrameDelay = 5;
  delays.SetPerFrameDelay(0, 20);
  delays.SetPerFrameDelay(1, 0);  // non-positive: the default delay
  delays.Compute(3);
  EXPECT_EQ(delays.mTotalAnimTime, 20 + 5 + 5);
  EXPECT_EQ(delays.GetCel(19), 0);
  // Frame 0 lasts 20, so time 24 is in frame 1.
  EXPECT_EQ(delays.GetCel(24), 1);
  EXPECT_EQ(delays.GetCel(1000), 2);  // a single run holds its last cel
}

}  // namespace
}  // namespace vantor
