/*
 * Checks the motion helpers: MoveTowards steps a value toward a target without passing it, and
 * MoveTowardsPoint moves a point straight toward a target and returns true once it is there. It
 * also checks two drawing helpers pixel by pixel, using a coordinate image in which each pixel
 * encodes its own x and y, so any sampling error shows as a wrong colour.
 */
#include "game/effects/motion_helpers.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::PixelAt;

TEST(MotionHelpersTest, MoveTowardsStepsAndStopsOnTheTarget) {
  struct Case {
    float mValue, mTarget, mStep, mExpected;
  };
  // The cases step up (0 to 3), step down (10 to 7), stop on the target instead of passing it (9
  // to 10), stay on it (10 to 10) and land on it exactly (0 to 3 with a step of 3).
  const Case cases[] = {{0, 10, 3, 3}, {10, 0, 3, 7}, {9, 10, 3, 10}, {10, 10, 3, 10}, {0, 3, 3, 3}};
  for (const Case& c : cases) EXPECT_EQ(MoveTowards(c.mValue, c.mTarget, c.mStep), c.mExpected) << c.mValue;
}

TEST(MotionHelpersTest, MoveTowardsPointGoesStraightAndArrivesExactly) {
  CMotionPoint point{0, 0};
  // From (0, 0) to (30, 40) is 50 units, so a step of 5 goes a tenth of the way, to (3, 4), and
  // returns false because the point has not arrived.
  EXPECT_FALSE(MoveTowardsPoint(point, 30, 40, 5));
  EXPECT_FLOAT_EQ(point.mX, 3);
  EXPECT_FLOAT_EQ(point.mY, 4);
  // The distance left is exactly 45, so the point must land on (30, 40) with no rounding error; a
  // further step of 0 reports that it is already there.
  EXPECT_TRUE(MoveTowardsPoint(point, 30, 40, 45));
  EXPECT_EQ(point.mX, 30);
  EXPECT_EQ(point.mY, 40);
  EXPECT_TRUE(MoveTowardsPoint(point, 30, 40, 0));  // already there
}

// Pixel (x, y) of the coordinate image holds red = x, green = y.
uint32_t Coordinate(int x, int y) {
  // Packs opaque alpha, red = x and green = y, with blue left at 0.
  return 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8;
}

TEST(MotionHelpersTest, DrawQuadTexStretchesTheSourceRectangle) {
  auto image = zorvik_test::MakeCoordinateImage(8, 8);
  auto target = zorvik_test::MakeFilledImage(40, 40, 0xFF000000u);
  vantor::Graphics g(target.get());
  // The 4 x 2 source rectangle at (2, 4) is drawn over 16 x 8 pixels at (10, 10). Pixel (24, 17)
  // maps to source (2 + 14/4, 4 + 7/4), which truncates to (5, 5). Pixels (9, 11), (27, 11) and
  // (11, 19) lie outside the target area and stay black.
  DrawQuadTex(&g, image.get(), 2, 4, 4, 2, 10, 10, 16, 8);  // 4 times as wide and high
  EXPECT_EQ(PixelAt(*target, 11, 11), Coordinate(2, 4));
  EXPECT_EQ(PixelAt(*target, 24, 17), Coordinate(5, 5));
  EXPECT_EQ(PixelAt(*target, 9, 11), 0xFF000000u);
  EXPECT_EQ(PixelAt(*target, 27, 11), 0xFF000000u);
  EXPECT_EQ(PixelAt(*target, 11, 19), 0xFF000000u);
}

TEST(MotionHelpersTest, DrawImageWrappedScrollsTheContentRound) {
  auto image = zorvik_test::MakeCoordinateImage(8, 8);
  struct Case {
    float mFx, mFy;
  };
  for (Case c : {Case{0, 0}, Case{0.25f, 0.5f}, Case{0.75f, 0.125f}, Case{1, 1}}) {
    SCOPED_TRACE(c.mFx);
    auto target = zorvik_test::MakeFilledImage(20, 20, 0xFF000000u);
    vantor::Graphics g(target.get());
    DrawImageWrapped(&g, image.get(), 5, 6, c.mFx, c.mFy);
    // The scroll in pixels is the fraction times 8, so 0.25 gives 2 and 0.5 gives 4. A fraction of
    // 1 gives 8, which modulo 8 is the same picture as a fraction of 0.
    int shiftX = int(c.mFx * 8), shiftY = int(c.mFy * 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(PixelAt(*target, 5 + x, 6 + y), Coordinate((x + shiftX) % 8, (y + shiftY) % 8))
            << x << "," << y;
      }
    }
    // Only the 8 x 8 area from (5, 6) is drawn, so (13, 6) and (5, 14), one pixel past each edge,
    // stay black.
    EXPECT_EQ(PixelAt(*target, 13, 6), 0xFF000000u);
    EXPECT_EQ(PixelAt(*target, 5, 14), 0xFF000000u);
  }
}

}  // namespace
}  // namespace zorvik
