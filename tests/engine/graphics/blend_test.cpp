// The blending arithmetic on exact pixels, through image drawing and fills, on
// the software renderer and (onto opaque pixels) through the display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/graphics/graphics.h"
#include "tests/support/image_helpers.h"
#include "tests/support/sdl_software_display.h"

namespace vantor {
namespace {

struct BlendCase {
  const char* name;
  uint32_t dst, src;
  bool tint;
  Color color;  // the tint, when on
  int mode;
  uint32_t expected;
};

// Expected values follow the 8-bit arithmetic: weight w = a + a / 128 out of 256,
// c = (src * w + dst * (256 - w)) >> 8; onto translucent pixels alpha =
// a + a_dst * (255 - a) / 255 and the weight a * 256 / alpha; additive
// c = min(255, dst + (src * w >> 8)) keeping the destination alpha.
const BlendCase kCases[] = {
    {"normal onto opaque", 0xFF0000C8, 0x80C86400, false, Color::White, DRAWMODE_NORMAL, 0xFF643263},
    {"normal onto translucent", 0x800000C8, 0x80C86400, false, Color::White, DRAWMODE_NORMAL, 0xC0854242},
    {"normal onto transparent", 0x00000000, 0x80C86400, false, Color::White, DRAWMODE_NORMAL, 0x80C86400},
    {"opaque source replaces", 0x80123456, 0xFFC86400, false, Color::White, DRAWMODE_NORMAL, 0xFFC86400},
    {"tinted normal", 0xFF0000C8, 0xFFC86400, true, Color(255, 128, 0, 128), DRAWMODE_NORMAL, 0xFF641963},
    {"additive onto opaque", 0xFF646464, 0x80C86400, false, Color::White, DRAWMODE_ADDITIVE, 0xFFC89664},
    {"additive saturates", 0xFFC8C8C8, 0xFFC8C8C8, false, Color::White, DRAWMODE_ADDITIVE, 0xFFFFFFFF},
    {"additive keeps translucent alpha", 0x320A141E, 0xFF646464, false, Color::White, DRAWMODE_ADDITIVE,
     0x326E7882},
    {"tinted additive", 0xFF646464, 0xFFC86400, true, Color(255, 128, 0, 128), DRAWMODE_ADDITIVE, 0xFFC87D64},
};

void DrawOnePixel(Image* dest, MemoryImage* src, const BlendCase& c) {
  Graphics g(dest);
  g.SetDrawMode(c.mode);
  g.SetTintImages(c.tint);
  g.SetColor(c.color);
  g.DrawImage(src, 0, 0);
}

TEST(Blending, SoftwareArithmeticOnExactPixels) {
  for (const BlendCase& c : kCases) {
    auto dest = zorvik_test::MakeFilledImage(1, 1, c.dst);
    auto src = zorvik_test::MakeFilledImage(1, 1, c.src);
    DrawOnePixel(dest.get(), src.get(), c);
    EXPECT_EQ(zorvik_test::PixelAt(*dest, 0, 0), c.expected)
        << c.name << std::hex << " got " << zorvik_test::PixelAt(*dest, 0, 0);
  }
}

TEST(Blending, FillUsesTheSameArithmetic) {
  auto dest = zorvik_test::MakeFilledImage(2, 1, 0xFF0000C8);
  Graphics g(dest.get());
  g.SetColor(Color(200, 100, 0, 128));
  g.FillRect(0, 0, 1, 1);
  g.SetColor(Color(255, 0, 0, 0));  // fully transparent: nothing
  g.FillRect(1, 0, 1, 1);
  EXPECT_EQ(zorvik_test::PixelAt(*dest, 0, 0), 0xFF643263u);
  EXPECT_EQ(zorvik_test::PixelAt(*dest, 1, 0), 0xFF0000C8u);
}

// The display renderer rounds on its own: within 3 per channel. Onto translucent
// pixels it does not weight by the destination's alpha, which the back buffer
// (always opaque where anything shows) never needs.
TEST(Blending, DisplayMatchesOntoOpaquePixels) {
  zorvik_test::SoftwareDisplay display(1, 1);
  ASSERT_TRUE(display.IsReady());
  for (const BlendCase& c : kCases) {
    if ((c.dst >> 24) != 0xFF) continue;
    DDImage* screen = display.GetScreen();
    screen->GetBits()[0] = c.dst;
    screen->BitsChanged();
    auto src = zorvik_test::MakeFilledImage(1, 1, c.src);
    DrawOnePixel(screen, src.get(), c);
    uint32_t got = screen->GetBits()[0];
    for (int shift = 0; shift < 32; shift += 8)
      EXPECT_LE(std::abs(int((got >> shift) & 0xFF) - int((c.expected >> shift) & 0xFF)), 3)
          << c.name << std::hex << " got " << got;
  }
}

}  // namespace
}  // namespace vantor
