#include "engine/graphics/dd_interface.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"

namespace vantor {
namespace {

// The back buffer works on SDL's software renderer, so tests can read pixels.
TEST(DDInterface, BackBufferOnSoftwareRendererTakesDrawingAndPresents) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    DDInterface display;
    ASSERT_EQ(display.Init(renderer, 40, 30, true), DDInterface::RESULT_OK);
    EXPECT_EQ(display.GetPresentationRect(), Rect(0, 0, 80, 60));

    Graphics g(display.GetScreenImage());
    g.SetColor(Color(255, 0, 0));
    g.FillRect(10, 10, 5, 5);
    ASSERT_TRUE(display.Present());
  }
  // Scaled by two: the red square covers (20, 20) to (29, 29) of the output.
  auto pixel = [&](int x, int y) {
    return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  };
  EXPECT_EQ(pixel(25, 25) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(pixel(5, 5) & 0xFFFFFF, 0x000000u);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(Color, PackedZeroAlphaIsOpaqueAndFourComponentsMayBeTransparent) {
  EXPECT_EQ(Color(0x00FF0000u), Color(255, 0, 0, 255));
  EXPECT_EQ(Color(255, 0, 0, 0).mAlpha, 0);
}

TEST(Graphics, PushPopRestoresStateAndCopyStartsWithEmptyStack) {
  Image image;
  image.mWidth = 100;
  image.mHeight = 50;
  Graphics g(&image);
  g.PushState();
  g.Translate(10, 5);
  g.ClipRect(0, 0, 200, 10);
  EXPECT_EQ(g.mClipRect, Rect(10, 5, 90, 10));
  Graphics copy(g);
  copy.PopState();  // empty stack: nothing happens
  EXPECT_EQ(copy.mTransX, 10.0f);
  g.PopState();
  EXPECT_EQ(g.mTransX, 0.0f);
  EXPECT_EQ(g.mClipRect, Rect(0, 0, 100, 50));
}

}  // namespace
}  // namespace vantor
