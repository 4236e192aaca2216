// The painting helpers every picture generator builds on: their contracts
// about the caller's path and the pixel conversions the pictures pass through.
#include "tools/contentkit/paint.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <string>

#include "tools/contentkit/paint_gradient.h"

namespace zorvik_tools::paint {
namespace {

// Texture fills keep the path, so the caller can outline the same shape
// after them; a helper that lost it would leave every outline empty.
TEST(PaintTest, FillsThatPromiseToKeepThePathKeepIt) {
  const struct {
    std::string name;
    std::function<void(cairo_t*)> fill;
  } fills[] = {
      {"FillWood", [](cairo_t* cr) { FillWood(cr); }},
      {"FillMetal", [](cairo_t* cr) { FillMetal(cr, kBrass); }},
      {"LightFromTopLeft", [](cairo_t* cr) { LightFromTopLeft(cr); }},
      {"Outline", [](cairo_t* cr) { Outline(cr, kWood); }},
      {"Gradient",
       [](cairo_t* cr) {
         Gradient::Linear(0, 0, 40, 0, {{0, kWood}, {1, kIce}}).FillPreserve(cr);
       }},
  };
  for (const auto& f : fills) {
    Canvas canvas(40, 30);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 5, 6, 20, 10);
    f.fill(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, 5) << f.name;
    EXPECT_DOUBLE_EQ(y1, 6) << f.name;
    EXPECT_DOUBLE_EQ(x2, 25) << f.name;
    EXPECT_DOUBLE_EQ(y2, 16) << f.name;
    // And paint only inside it (outlines straddle the edge by half their width).
    const vantor::RawImage image = canvas.ToImage();
    EXPECT_EQ(image.mBits[size_t(28) * 40 + 38] >> 24, 0u) << f.name;
  }
}

// A gradient runs through its stops in order, alphas included, and stays the
// source after its fill as cairo_set_source would: painting code goes on to
// stroke or fill with it.
TEST(PaintTest, AGradientRunsThroughItsStopsAndStaysTheSource) {
  Canvas canvas(4, 20);
  cairo_t* cr = canvas.Cr();
  cairo_rectangle(cr, 0, 0, 4, 10);
  Gradient::Linear(0, 0, 0, 20, {{0, Hex(0xFF0000)}, {1, Hex(0x0000FF), 0.5}}).Fill(cr);
  cairo_rectangle(cr, 0, 10, 4, 10);
  cairo_fill(cr);
  const vantor::RawImage image = canvas.ToImage();
  const uint32_t top = image.mBits[0], bottom = image.mBits[size_t(19) * 4];
  EXPECT_GT(top >> 24, 0xF0u);
  EXPECT_GT((top >> 16) & 0xFF, 0xF0u) << "red at the first stop";
  EXPECT_NEAR(double(bottom >> 24), 0x80, 8) << "half transparent at the last";
  EXPECT_GT(bottom & 0xFF, 0xE0u) << "and blue";
  EXPECT_LT((bottom >> 16) & 0xFF, 0x20u);
}

// Pictures go from cairo (premultiplied) to straight ARGB and back when a
// generator or test draws built pictures; colours must survive the trip.
TEST(PaintTest, SurfaceFromImageIsTheWayBackFromToImage) {
  vantor::RawImage image;
  image.mWidth = 3;
  image.mHeight = 1;
  image.mBits = {0xFF3A8FD8, 0x80E0302A, 0x00000000};
  const SurfacePtr surface = SurfaceFromImage(image);
  Canvas canvas(3, 1);
  cairo_set_source_surface(canvas.Cr(), surface.get(), 0, 0);
  cairo_paint(canvas.Cr());
  const vantor::RawImage back = canvas.ToImage();
  EXPECT_EQ(back.mBits[0], 0xFF3A8FD8u);
  // Half transparent: within one step of rounding per channel.
  EXPECT_EQ(back.mBits[1] >> 24, 0x80u);
  EXPECT_NEAR(double((back.mBits[1] >> 16) & 0xFF), 0xE0, 1);
  EXPECT_NEAR(double((back.mBits[1] >> 8) & 0xFF), 0x30, 1);
  EXPECT_NEAR(double(back.mBits[1] & 0xFF), 0x2A, 1);
  EXPECT_EQ(back.mBits[2], 0u);
}

// Shadows are blurred masks: the blur must spread ink without adding any,
// and never wrap it round to the far side of the picture.
TEST(PaintTest, BlurSpreadsInkWithoutWrappingRound) {
  const SurfacePtr owned(cairo_image_surface_create(CAIRO_FORMAT_A8, 32, 32));
  cairo_surface_t* mask = owned.get();
  {
    const ContextPtr cr(cairo_create(mask));
    cairo_rectangle(cr.get(), 0, 10, 6, 6);
    cairo_fill(cr.get());
  }
  auto total = [mask] {
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    long sum = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) sum += data[y * stride + x];
    return sum;
  };
  const long before = total();
  Blur(mask, 3);
  const long after = total();
  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  EXPECT_GT(data[13 * stride + 8], 0) << "the ink spreads";
  EXPECT_LT(data[13 * stride + 2], 255) << "and softens";
  EXPECT_EQ(data[13 * stride + 31], 0) << "nothing wraps to the right edge";
  EXPECT_EQ(data[31 * stride + 3], 0) << "nor far below";
  EXPECT_LE(after, before);
  EXPECT_GT(after, before / 2) << "ink off the picture's edge is lost, the rest stays";
}

}  // namespace
}  // namespace zorvik_tools::paint
