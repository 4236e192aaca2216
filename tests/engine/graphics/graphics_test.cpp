/*
 * Exercises Graphics drawing onto in-memory images and a software display, judging each call by
 * which pixels differ from a known background. FindTouched reduces an image to the box and count
 * of changed pixels, which several tests compare with hand-worked rectangles; the nine-grid test
 * checks every pixel against a coordinate image instead. The Transform tests check when a
 * transform turns complex and that its simple forms land where its matrix puts them. The last test
 * feeds extreme integers, NaN and infinity to every drawing call.
 */
#include "engine/graphics/graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/graphics/transform.h"
#include "tests/support/image_helpers.h"
#include "tests/support/sdl_software_display.h"

namespace vantor {
namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The box around every pixel that is not the background, and how many there are.
struct Touched {
  Rect box;
  int count = 0;
};
// With no pixel off the background, the result is a default Touched: count 0 and a default Rect,
// never the INT_MAX sentinels.
Touched FindTouched(MemoryImage& image, uint32_t background) {
  int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1, count = 0;
  for (int y = 0; y < image.mHeight; ++y)
    for (int x = 0; x < image.mWidth; ++x)
      if (zorvik_test::PixelAt(image, x, y) != background) {
        minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x),
        maxY = std::max(maxY, y);
        ++count;
      }
  if (count == 0) return {};
  return {Rect(minX, minY, maxX - minX + 1, maxY - minY + 1), count};
}

// In one call when it fits the clip, as four fills when it does not: same pixels.
TEST(Graphics, DrawRectCoversWidthPlusOneByHeightPlusOne) {
  // A clip that holds the whole outline, one exactly 11 by 6, and one a column short of it.
  for (Rect clip : {Rect(0, 0, 20, 20), Rect(0, 0, 11, 6), Rect(0, 0, 10, 20)}) {
    auto image = zorvik_test::MakeFilledImage(20, 20, kBlack);
    Graphics g(image.get());
    g.SetClipRect(clip);
    g.SetColor(Color::White);
    g.Translate(2, 3);
    // The translation cancels the negative corner, so the outline starts at 0,0 and covers 11 by
    // 6.
    g.DrawRect(-2, -3, 10, 5);
    Touched touched = FindTouched(*image, kBlack);
    Rect expected = Rect(0, 0, 11, 6).Intersection(clip);
    EXPECT_EQ(touched.box, expected) << "clip width " << clip.mWidth;
    // The 11 by 6 outline has 2 * 11 + 2 * 4 = 30 pixels; with clip width 10 the right column is
    // cut, leaving two rows of 10 plus the left column's 4 inner pixels, 24.
    EXPECT_EQ(touched.count, clip.mWidth >= 11 ? 30 : 2 * 10 + 4) << "clip width " << clip.mWidth;
  }
}

TEST(Graphics, NineGridKeepsCornersAndRepeatsEdgesAndCentre) {
  auto source = zorvik_test::MakeCoordinateImage(30, 30);
  auto dest = zorvik_test::MakeFilledImage(100, 40, kBlack);
  Graphics g(dest.get());
  g.DrawImageNineGrid(source.get(), Rect(0, 0, 100, 40));
  // Destination coordinate -> source coordinate along one axis.
  auto sourceOf = [](int d, int size) {
    // Ten-pixel borders of the 30-pixel source are kept, the ten-pixel middle repeats: for size
    // 100, d = 95 gives 95 - 70 = 25 and d = 57 gives 10 + 47 % 10 = 17.
    return d < 10 ? d : d >= size - 10 ? d - (size - 30) : 10 + (d - 10) % 10;
  };
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) {
      // The expected colour follows the coordinate image's layout as this formula reads it:
      // opaque, x in the red byte and y in the green.
      uint32_t expected = 0xFF000000u | uint32_t(sourceOf(x, 100)) << 16 | uint32_t(sourceOf(y, 40)) << 8;
      ASSERT_EQ(zorvik_test::PixelAt(*dest, x, y), expected) << x << "," << y;
    }
}

TEST(Graphics, SourceRectOutsideTheImageOrEmptySizesDrawNothing) {
  auto source = zorvik_test::MakeFilledImage(8, 8, kWhite);
  auto dest = zorvik_test::MakeFilledImage(32, 32, kBlack);
  Graphics g(dest.get());
  // Each source rectangle reaches past the 8 by 8 image by a pixel or starts before it, and the
  // sizes below are zero or negative, so none may draw.
  g.DrawImage(source.get(), 0, 0, Rect(4, 4, 5, 4));
  g.DrawImage(source.get(), 0, 0, Rect(-1, 0, 4, 4));
  g.DrawImage(source.get(), Rect(0, 0, 16, 16), Rect(0, 0, 9, 8));
  g.DrawImageRotated(source.get(), 10, 10, 0.3, Rect(0, 0, 8, 9));
  g.DrawImage(source.get(), 0, 0, 0, 10);
  g.DrawImage(source.get(), 0, 0, -5, 10);
  g.FillRect(0, 0, -3, 10);
  EXPECT_EQ(FindTouched(*dest, kBlack).count, 0);
}

TEST(Graphics, LinesAreClippedAlongTheLineOntoTheClipEdges) {
  auto dest = zorvik_test::MakeFilledImage(40, 40, kBlack);
  Graphics g(dest.get());
  g.SetColor(Color::White);
  // Both end points are drawn, so 0 to 10 gives 11 pixels.
  g.DrawLine(0, 0, 10, 0);
  EXPECT_EQ(FindTouched(*dest, kBlack).box, Rect(0, 0, 11, 1));

  dest = zorvik_test::MakeFilledImage(40, 40, kBlack);
  Graphics clipped(dest.get());
  clipped.SetColor(Color::White);
  clipped.SetClipRect(10, 10, 20, 20);
  clipped.DrawLine(-1000, -1000, 1000, 1000);  // the diagonal, from corner to corner of the clip
  Touched touched = FindTouched(*dest, kBlack);
  EXPECT_EQ(touched.box, Rect(10, 10, 20, 20));
  // One pixel per row from 10,10 to 29,29.
  EXPECT_EQ(touched.count, 20);
  clipped.DrawLine(0, 35, 39, 35);  // wholly outside
  clipped.DrawLineAA(0, 35, 39, 36);
  // The clip spans rows 10 to 29, so lines on rows 35 and 36 add nothing.
  EXPECT_EQ(FindTouched(*dest, kBlack).count, 20);
}

TEST(Graphics, ScaledContextStretchesImagesAboutTheOrigin) {
  auto source = zorvik_test::MakeFilledImage(5, 3, kWhite);
  auto dest = zorvik_test::MakeFilledImage(60, 60, kBlack);
  Graphics g(dest.get());
  g.SetNearestStretch(true);
  g.SetScale(1.5f, 2.0f, 10.0f, 10.0f);
  // The translation adds to the drawing position before scaling, which is why the sums below start
  // from 16 + 4 = 20.
  g.Translate(4, 0);
  g.DrawImage(source.get(), 16, 20);
  // left = floor((20 - 10) * 1.5) + 10 = 25, top = floor((20 - 10) * 2) + 10 = 30,
  // width = ceil(5 * 1.5) = 8, height = 6
  EXPECT_EQ(FindTouched(*dest, kBlack).box, Rect(25, 30, 8, 6));
}

TEST(Transform, BecomesComplexOnlyWithBothRotationAndScale) {
  Transform rotateOnly;
  rotateOnly.RotateDeg(90.0f);
  rotateOnly.Translate(5.0f, 0.0f);
  EXPECT_FALSE(rotateOnly.mComplex);
  EXPECT_FLOAT_EQ(rotateOnly.mRot, 3.14159265f / 2.0f);
  EXPECT_FLOAT_EQ(rotateOnly.mTransX2, 5.0f);

  Transform both;
  both.Scale(2.0f, 2.0f);
  both.RotateRad(3.14159265f / 2.0f);
  EXPECT_TRUE(both.mComplex);
  // Scaled first, then rotated counter-clockwise on screen: (1, 0) goes to (0, -2).
  Vector2 p = both.GetMatrix() * Vector2{1.0f, 0.0f};
  EXPECT_NEAR(p.mX, 0.0f, 1e-5f);
  EXPECT_NEAR(p.mY, -2.0f, 1e-5f);
}

// Each simple form ends in the cheap operation at the position the rules give,
// which the complex form (a matrix about the centre) must agree with.
TEST(Transform, SimpleFormsDrawWhereTheMatrixWould) {
  // An 8 by 6 coordinate image gives every pixel its own colour, so a wrong placement changes the
  // centre pixel.
  auto source = zorvik_test::MakeCoordinateImage(8, 6);
  struct Case {
    const char* name;
    Transform transform;
  };
  Transform identity, moved, turned, mirrored, grown;
  moved.Translate(3.0f, -2.0f);
  turned.RotateDeg(90.0f);
  mirrored.Scale(-1.0f, 1.0f);
  grown.Scale(2.0f, 3.0f);
  const Case cases[] = {
      {"identity", identity}, {"moved", moved}, {"turned", turned}, {"mirrored", mirrored}, {"grown", grown}};
  for (const Case& c : cases) {
    auto simple = zorvik_test::MakeFilledImage(40, 40, kBlack);
    auto viaMatrix = zorvik_test::MakeFilledImage(40, 40, kBlack);
    Graphics gs(simple.get()), gm(viaMatrix.get());
    // Only the simple path is set to nearest stretching; comparing the touched box and the centre
    // pixel does not depend on how stretched pixels are filtered.
    gs.SetNearestStretch(true);
    gs.DrawImageTransform(source.get(), c.transform, 20.0f, 20.0f);
    gm.DrawImageMatrix(source.get(), c.transform.GetMatrix(), 20.0f, 20.0f);
    EXPECT_EQ(FindTouched(*simple, kBlack).box, FindTouched(*viaMatrix, kBlack).box) << c.name;
    EXPECT_EQ(zorvik_test::PixelAt(*simple, 20, 20), zorvik_test::PixelAt(*viaMatrix, 20, 20)) << c.name;
  }
}

// Whatever the numbers, no drawing call reaches outside an image (the sanitizer
// build checks every access); the software and display destinations alike.
TEST(Graphics, ExtremeCoordinatesStayInsideTheImage) {
  const int ints[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 7, 100000, INT_MAX - 1, INT_MAX};
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const float floats[] = {-1e30f, -70000.5f, -0.5f, 3.25f, 1e30f, nan, inf};
  auto source = zorvik_test::MakeFilledImage(9, 7, 0x80FF8040);
  auto memory = zorvik_test::MakeFilledImage(16, 12, kBlack);
  zorvik_test::SoftwareDisplay display(16, 12);
  ASSERT_TRUE(display.IsReady());
  Image* destinations[] = {memory.get(), display.GetScreen()};
  for (Image* destination : destinations) {
    Graphics g(destination);
    g.SetColor(Color(10, 200, 30, 120));
    g.SetTintImages(true);
    for (int a : ints)
      for (int b : ints) {
        // Swapping the arguments puts each extreme value in both a position and a size.
        g.FillRect(a, b, b, a);
        g.DrawRect(a, b, 5, 5);
        g.DrawRect(3, 3, a, b);
        g.ClearRect(a, 2, b, 4);
        g.DrawLine(a, b, b, a);
        g.DrawLineAA(a, 0, 0, b);
        g.DrawImage(source.get(), a, b);
        g.DrawImage(source.get(), a, b, Rect(a, b, 3, 3));
        g.DrawImage(source.get(), Rect(a, b, b, a), Rect(0, 0, 9, 7));
        g.DrawImageMirror(source.get(), a, b);
        g.DrawImageMirror(source.get(), Rect(b, a, 40, 40), Rect(1, 1, 5, 5), true);
        g.DrawImageCel(source.get(), 0, 0, a);
        g.DrawImageNineGrid(source.get(), Rect(a, b, b, a));
        g.DrawImageRotated(source.get(), a, b, 0.7, b, a);
      }
    for (float f : floats)
      for (float h : floats) {
        g.DrawImageF(source.get(), f, h);
        g.DrawImageRotatedF(source.get(), f, h, double(h), f, 2.0f);
        Matrix3 m;
        m.m[0][0] = f;
        m.m[1][1] = h;
        g.DrawImageMatrix(source.get(), m, f, h);
        Transform t;
        t.Scale(f, h);
        g.DrawImageTransform(source.get(), t, f, h);
        g.DrawImageTransformF(source.get(), t, h, f);
        // Texture coordinates of plus and minus 1e9 reach far outside the 9 by 7 source.
        TriVertex a{f, h, 0, 0}, b{h, f, 1e9f, -1e9f}, c{5, 5, h, f};
        g.DrawTriangleTex(source.get(), a, b, c);
        g.PushState();
        g.SetScale(f, h, h, f);
        g.DrawImage(source.get(), 3, 3);
        g.PopState();
      }
  }
  // Passing means only that every call above returned.
  SUCCEED();
}

}  // namespace
}  // namespace vantor
