// Tinted, additive and plain copies that the back buffer blends itself on
// SDL's software renderer, and copies narrowed to their pictures' visible
// parts, come out the same to the bit as when that renderer draws them as
// asked, wherever they land, however they are clipped and whatever the
// renderer draws between them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "tests/support/sdl_software_display.h"

namespace vantor {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// With a margin, a clear border of a few pixels round ragged rows, as
// particles and effect frames have; solid pictures are wholly opaque.
std::unique_ptr<MemoryImage> RandomImage(std::mt19937& random, int width, int height, bool opaque,
                                         bool margin = false) {
  std::vector<uint32_t> bits(size_t(width) * size_t(height));
  const bool solid = !opaque && !margin && random() % 5 == 0;
  const int top = margin ? int(random() % 4) : 0, bottom = margin ? int(random() % 4) : 0;
  for (int y = 0; y < height; ++y) {
    const int left = margin ? int(random() % 6) : 0, right = margin ? int(random() % 6) : 0;
    for (int x = 0; x < width; ++x) {
      uint32_t& p = bits[size_t(y) * size_t(width) + size_t(x)];
      p = random();
      // Clear and solid pixels as well as every shade between.
      if (random() % 4 == 0) p &= 0x00FFFFFFu;
      if (opaque || solid || random() % 4 == 0) p |= 0xFF000000u;
      if (y < top || y >= height - bottom || x < left || x >= width - right) p &= 0x00FFFFFFu;
    }
  }
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(bits.data(), width, height, true);
  return image;
}

std::vector<uint32_t> ReadScreen(DDImage* screen) {
  screen->FinishDrawing();
  const uint32_t* bits = screen->GetBits();
  return std::vector<uint32_t>(bits, bits + size_t(kWidth) * size_t(kHeight));
}

// A scene of many copies: tinted, translucent, additive and plain, of
// pictures with clear margins, solid ones, fractional and negative corners, partly off the image and
// clipped, with fills and the renderer's turned, stretched and mirrored
// copies between them, all from one seed.
void DrawScene(DDImage* screen, uint32_t seed) {
  std::mt19937 random(seed);
  auto background = RandomImage(random, kWidth, kHeight, false);
  std::vector<std::unique_ptr<MemoryImage>> sprites;
  for (int i = 0; i < 8; ++i)
    sprites.push_back(RandomImage(random, 1 + int(random() % 37), 1 + int(random() % 29), false, i % 2 == 1));
  Graphics g(screen);
  g.DrawImage(background.get(), 0, 0);
  for (int i = 0; i < 400; ++i) {
    Graphics step(g);
    MemoryImage* sprite = sprites[random() % sprites.size()].get();
    step.SetDrawMode(random() % 3 == 0 ? DRAWMODE_ADDITIVE : DRAWMODE_NORMAL);
    if (random() % 5 != 0) {
      step.SetColorizeImages(true);
      const int white = random() % 4 == 0;
      step.SetColor(Color(white ? 255 : int(random() % 256), white ? 255 : int(random() % 256),
                          white ? 255 : int(random() % 256), random() % 3 == 0 ? 255 : int(random() % 256)));
    }
    if (random() % 4 == 0)
      step.SetClipRect(int(random() % kWidth) - 20, int(random() % kHeight) - 20, 60, 50);
    const float x = float(int(random() % (kWidth + 60)) - 40) + float(random() % 8) / 8.0f;
    const float y = float(int(random() % (kHeight + 60)) - 40) + float(random() % 8) / 8.0f;
    switch (random() % 16) {
      case 0:
        step.SetColor(Color(int(random() % 256), 40, 200, int(random() % 256)));
        step.FillRect(int(x), int(y), 30, 20);
        break;
      case 1:
        step.DrawImage(sprite, int(x), int(y), Rect(0, 0, (sprite->mWidth + 1) / 2, sprite->mHeight));
        break;
      // The renderer's own turned, stretched and mirrored copies, which
      // reach past the picture's rectangle or beyond its size.
      case 2:
        step.DrawImageRotatedF(sprite, x, y, double(random() % 628) / 100.0);
        break;
      case 3:
        step.DrawImage(sprite, int(x), int(y), sprite->mWidth * 2 + 3, sprite->mHeight + 5);
        break;
      case 4:
        step.DrawImageMirror(sprite, int(x), int(y));
        break;
      case 5:
        // Far larger than the screen: two triangles.
        step.DrawImage(sprite, int(x) - 200, int(y) - 150, 420, 330);
        break;
      default:
        step.DrawImageF(sprite, x, y);
        break;
    }
  }
}

TEST(DisplayBlend, CopiesBlendedByTheBackBufferMatchTheRenderer) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    zorvik_test::SoftwareDisplay own(kWidth, kHeight), renderer(kWidth, kHeight);
    ASSERT_TRUE(own.IsReady() && renderer.IsReady());
    ASSERT_TRUE(own.GetDisplay().BlendsHere({200, 120, 60, 170, true}));
    ASSERT_TRUE(own.GetDisplay().BlendsHere({255, 255, 255, 255, false}));
    renderer.GetScreen()->SetOwnBlending(false);
    DrawScene(own.GetScreen(), seed);
    DrawScene(renderer.GetScreen(), seed);
    const std::vector<uint32_t> a = ReadScreen(own.GetScreen()), b = ReadScreen(renderer.GetScreen());
    int differing = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      if (differing++ < 5)
        ADD_FAILURE() << "seed " << seed << " pixel " << i % kWidth << "," << i / kWidth << std::hex << ": "
                      << a[i] << " vs " << b[i];
    }
    EXPECT_EQ(differing, 0) << "seed " << seed;
  }
}

// What waits in the back buffer's own copy reaches the presented output.
TEST(DisplayBlend, PresentShowsWhatWasBlendedHere) {
  zorvik_test::SoftwareDisplay display(kWidth, kHeight);
  ASSERT_TRUE(display.IsReady());
  std::vector<uint32_t> red(16 * 16, 0xFFFF0000u);
  MemoryImage sprite;
  sprite.SetBits(red.data(), 16, 16, true);
  Graphics g(display.GetScreen());
  g.SetDrawMode(DRAWMODE_ADDITIVE);
  g.DrawImage(&sprite, 10, 10);
  ASSERT_TRUE(display.GetDisplay().Present());
  SDL_Surface* out = display.GetSurface();
  const auto* row = static_cast<const uint32_t*>(out->pixels) + size_t(12) * size_t(out->pitch / 4);
  EXPECT_EQ(row[12] & 0x00FFFFFFu, 0x00FF0000u);
  EXPECT_EQ(row[40] & 0x00FFFFFFu, 0u);
}

}  // namespace
}  // namespace vantor
