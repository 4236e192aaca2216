/*
 * Tests the display layer built on SDL's software renderer, so the presented surface and the back
 * buffer can be read pixel by pixel. The tests cover scaling the back buffer into the output, the
 * fitting rules for scaled presentation, result names, a software cursor composed only at present
 * time, and the native textures that images get when drawn. They also cover purgeable file-backed
 * pixels, alpha-less drawing, self-drawing of the back buffer and render-target layers. Most tests
 * use a helper display that owns its window surface and renderer. Colours are read as 0xAARRGGBB
 * words, and some checks mask off the alpha byte.
 */
#include "engine/graphics/dd_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/display_image_file.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/native_texture.h"
#include "tests/support/image_files.h"
#include "tests/support/image_helpers.h"
#include "tests/support/sdl_software_display.h"
#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

uint32_t SurfacePixel(SDL_Surface* surface, int x, int y) {
  // The pitch is in bytes, so it is divided by 4 to step rows of 32-bit pixels.
  return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

// The back buffer works on SDL's software renderer, so tests can read pixels.
TEST(DDInterface, PresentsTheBackBufferScaledIntoTheOutput) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  // This renderer draws into the surface, so whatever Present shows can be read back from it.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    // The block scope destroys the display before the renderer and surface it uses are freed
    // below.
    DDInterface display;
    // A 40 x 30 back buffer on an 80 x 60 output is scaled by exactly two and fills the whole
    // output.
    ASSERT_EQ(display.Init(renderer, 40, 30, true), DDInterface::Result::Ok);
    EXPECT_EQ(display.GetPresentationRect(), Rect(0, 0, 80, 60));
    EXPECT_EQ(display.GetRefreshRate(), 60);  // not reported by a surface
    EXPECT_FALSE(display.Is3DAccelerated());

    Graphics g(display.GetScreenImage());
    EXPECT_FALSE(g.Is3D());
    g.SetColor(Color(255, 0, 0));
    // The square covers back-buffer pixels 10 to 14. Scaled by two, it covers output pixels 20 to
    // 29.
    g.FillRect(10, 10, 5, 5);
    ASSERT_TRUE(display.Present());
    display.Cleanup();
  }
  // Scaled by two: the red square covers (20, 20) to (29, 29) of the output.
  EXPECT_EQ(SurfacePixel(surface, 25, 25) & 0xFFFFFF, 0xFF0000u);
  // Output pixel (5, 5) lies outside the scaled square and stays black.
  EXPECT_EQ(SurfacePixel(surface, 5, 5) & 0xFFFFFF, 0x000000u);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The 800 x 600 picture in windows and screens of every shape: the aspect
// kept and centred, sharp only at whole multiples.
TEST(FitPresentation, KeepsTheAspectAndIsSharpOnlyAtWholeMultiples) {
  // Each case gives the output size, the scale mode, the rectangle the picture should fill and
  // whether the scale is a whole multiple.
  const struct {
    int outW, outH;
    ScaleMode mode;
    Rect rect;
    bool sharp;
  } cases[] = {
      {800, 600, ScaleMode::Fill, Rect(0, 0, 800, 600), true},
      {1600, 1200, ScaleMode::Fill, Rect(0, 0, 1600, 1200), true},
      {1920, 1080, ScaleMode::Fill, Rect(240, 0, 1440, 1080), false},      // 16:9, smooth
      {1920, 1200, ScaleMode::Fill, Rect(160, 0, 1600, 1200), true},       // 16:10, exactly twice
      {1920, 1080, ScaleMode::WholeMultiples, Rect(560, 240, 800, 600), true},
      {2560, 1440, ScaleMode::WholeMultiples, Rect(480, 120, 1600, 1200), true},
      {640, 480, ScaleMode::WholeMultiples, Rect(0, 0, 640, 480), false},  // smaller than the picture
      {1000, 600, ScaleMode::Fill, Rect(100, 0, 800, 600), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH << " mode " << int(c.mode));
    const Presentation fit = FitPresentation(800, 600, c.outW, c.outH, c.mode);
    EXPECT_EQ(fit.mRect, c.rect);
    EXPECT_EQ(fit.mSharp, c.sharp);
  }
  // An output of zero size gives back the picture's own size instead of an empty rectangle.
  EXPECT_EQ(FitPresentation(800, 600, 0, 0, ScaleMode::Fill).mRect, Rect(0, 0, 800, 600));
}

TEST(DDInterface, ResultNamesAreTheOnesTheFailureMessageShows) {
  const std::pair<DDInterface::Result, const char*> cases[] = {
      {DDInterface::Result::Ok, "RESULT_OK"},
      {DDInterface::Result::SurfaceFail, "RESULT_SURFACE_FAIL"},
      {DDInterface::Result::DisplayChangeFail, "RESULT_DISPCHANGE_FAIL"},
      {DDInterface::Result::InvalidColorDepth, "RESULT_INVALID_COLORDEPTH"},
      {static_cast<DDInterface::Result>(7), "RESULT_UNKNOWN"},
  };
  // Value 7 matches no enumerator, so it falls back to the unknown name.
  for (const auto& [result, name] : cases) EXPECT_STREQ(DDInterface::ResultName(result), name);
}

TEST(DDInterface, SoftwareCursorIsDrawnOnTopButNeverIntoTheBackBuffer) {
  zorvik_test::SoftwareDisplay display(20, 20);
  ASSERT_TRUE(display.IsReady());
  auto cursor = zorvik_test::MakeFilledImage(2, 2, 0xFF00FF00);
  DDInterface& dd = display.GetDisplay();
  // Setting the same image and hot spot again returns false, so the return value tells whether
  // anything changed.
  EXPECT_TRUE(dd.SetCursorImage(cursor.get(), 1, 1));
  EXPECT_FALSE(dd.SetCursorImage(cursor.get(), 1, 1));
  // The hot spot (1, 1) is subtracted from the position, so the 2 x 2 cursor covers (5, 5) to (6,
  // 6).
  dd.SetCursorPos(6, 6);
  ASSERT_TRUE(dd.Present());
  EXPECT_EQ(SurfacePixel(display.GetSurface(), 5, 5) & 0xFFFFFF, 0x00FF00u);  // hot spot at (1, 1)
  // The cursor is laid only over the presented output; the back buffer keeps black at the same
  // place.
  EXPECT_EQ(display.GetScreen()->GetBits()[5 * 20 + 5] & 0xFFFFFF, 0u);

  // Moving it between frames presents again without a new frame being drawn.
  EXPECT_FALSE(dd.PresentCursorMove());
  dd.SetCursorPos(15, 15);
  EXPECT_TRUE(dd.PresentCursorMove());
  EXPECT_EQ(SurfacePixel(display.GetSurface(), 5, 5) & 0xFFFFFF, 0u);
  EXPECT_EQ(SurfacePixel(display.GetSurface(), 14, 14) & 0xFFFFFF, 0x00FF00u);
  // The cursor image is cleared before the local image it points to is destroyed.
  dd.SetCursorImage(nullptr);
}

TEST(DDInterface, DisplayCopyFollowsTheBitsAndCanBeRemoved) {
  zorvik_test::SoftwareDisplay display(4, 4);
  ASSERT_TRUE(display.IsReady());
  auto image = zorvik_test::MakeFilledImage(1, 1, 0xFFFF0000);
  Graphics g(display.GetScreen());
  g.DrawImage(image.get(), 0, 0);
  // Drawing through the display gives the image a native texture.
  ASSERT_NE(image->GetNativeTexture(), nullptr);
  image->GetBits()[0] = 0xFF0000FF;
  // BitsChanged marks the texture as out of date, so the next draw shows the new blue pixel and
  // not the cached red.
  image->BitsChanged();
  g.DrawImage(image.get(), 1, 0);
  display.GetDisplay().RemoveImageData(image.get());
  EXPECT_EQ(image->GetNativeTexture(), nullptr);
  // Once RemoveImageData has released the texture, the next draw builds a new one from the current
  // bits.
  g.DrawImage(image.get(), 2, 0);  // made again on demand
  const uint32_t* bits = display.GetScreen()->GetBits();
  EXPECT_EQ(bits[0], 0xFFFF0000u);
  EXPECT_EQ(bits[1], 0xFF0000FFu);
  EXPECT_EQ(bits[2], 0xFF0000FFu);
}

// A purgeable picture from a file leaves its pixels to its texture once it has
// one, and decodes them again for whoever reads them later.
TEST(DDInterface, APurgeablePictureFromAFileKeepsItsPixelsOnlyInItsTexture) {
  zorvik_test::SoftwareDisplay display(6, 1);
  ASSERT_TRUE(display.IsReady());
  zorvik_test::TempDir dir;
  zorvik_test::TestPixels pixels = zorvik_test::SolidPixels(2, 1, 0xFFFF0000);
  pixels.bits[1] = 0xFF00FF00;
  const std::string path = dir.Write("images/pair.png", zorvik_test::EncodePng(pixels));
  // The last argument is passed as true; the tests below use the result as a file-backed image
  // whose path is kept.
  std::unique_ptr<DDImage> image = LoadDisplayImage(&display.GetDisplay(), path, true);
  ASSERT_NE(image, nullptr);
  image->SetPurgeBits(true);
  Graphics g(display.GetScreen());
  // Once the texture exists the purgeable image frees its pixel buffer, and later draws use only
  // the texture.
  g.DrawImage(image.get(), 0, 0);
  EXPECT_TRUE(image->AreBitsDropped());
  EXPECT_TRUE(image->mBits.empty());
  const NativeTexture* texture = image->GetNativeTexture();
  g.DrawImage(image.get(), 2, 0);  // from the texture alone

  // Copying the image needs its pixels, which come back by decoding the file again.
  MemoryImage copy(*image);
  ASSERT_NE(image->GetBits(), nullptr);
  EXPECT_EQ(image->GetBits()[1], 0xFF00FF00u);
  EXPECT_FALSE(image->AreBitsDropped());
  EXPECT_EQ(copy.GetBits()[0], 0xFFFF0000u) << "a copy decodes the file too";
  g.DrawImage(image.get(), 4, 0);
  // Decoding brings back the same pixels as before, so the existing texture stays valid.
  EXPECT_EQ(image->GetNativeTexture(), texture) << "the same pixels need no new texture";
  EXPECT_FALSE(image->AreBitsDropped()) << "read once, the pixels stay";
  const uint32_t* screen = display.GetScreen()->GetBits();
  // All three draws, from bits, from the texture alone and after decoding, show the same red-green
  // pair.
  for (int x : {0, 2, 4}) {
    EXPECT_EQ(screen[x], 0xFFFF0000u) << x;
    EXPECT_EQ(screen[x + 1], 0xFF00FF00u) << x;
  }

  // Pixels that no file gives back stay beside the texture.
  const std::pair<const char*, std::function<void(DDImage&)>> keeps[] = {
      {"not purgeable", [](DDImage& i) { i.SetPurgeBits(false); }},
      {"changed after loading", [](DDImage& i) { i.GetBits()[0] = 0xFF0000FF, i.BitsChanged(); }},
      {"not from a file", [](DDImage& i) { i.mFilePath.clear(); }},
  };
  // Each image here is freshly loaded, changed in one way and drawn. It must then hold both a
  // texture and its pixel buffer.
  for (const auto& [what, change] : keeps) {
    std::unique_ptr<DDImage> kept = LoadDisplayImage(&display.GetDisplay(), path, true);
    kept->SetPurgeBits(true);
    change(*kept);
    g.DrawImage(kept.get(), 0, 0);
    EXPECT_NE(kept->GetNativeTexture(), nullptr) << what;
    EXPECT_FALSE(kept->AreBitsDropped()) << what;
    EXPECT_FALSE(kept->mBits.empty()) << what;
  }
}

TEST(DDInterface, WithoutAlphaPixelsAreEitherShownOrHidden) {
  zorvik_test::SoftwareDisplay display(2, 1);
  ASSERT_TRUE(display.IsReady());
  MemoryImage image;
  const uint32_t pixels[2] = {0x90FFFFFF, 0x70FFFFFF};
  // One pixel has alpha 0x90 and the other 0x70, on either side of the half-way point.
  image.SetBits(pixels, 2, 1, true);
  // With alpha disabled a pixel is drawn either fully or not at all. The first comes out opaque
  // white and the second leaves the black background.
  display.GetDisplay().SetAlphaDisabled(true);
  Graphics g(display.GetScreen());
  g.DrawImage(&image, 0, 0);
  const uint32_t* bits = display.GetScreen()->GetBits();
  EXPECT_EQ(bits[0], 0xFFFFFFFFu);
  EXPECT_EQ(bits[1], 0xFF000000u);
}

// A context on the back buffer can draw the back buffer itself (a snapshot).
TEST(DDInterface, BackBufferDrawnOntoItselfReadsASnapshot) {
  zorvik_test::SoftwareDisplay display(4, 1);
  ASSERT_TRUE(display.IsReady());
  Graphics g(display.GetScreen());
  g.SetColor(Color(0, 0, 255));
  g.FillRect(0, 0, 2, 1);
  // The source region is the blue left half that was just filled, so all four pixels end up blue.
  g.DrawImage(display.GetScreen(), 2, 0, Rect(0, 0, 2, 1));
  const uint32_t* bits = display.GetScreen()->GetBits();
  for (int x = 0; x < 4; ++x) EXPECT_EQ(bits[x], 0xFF0000FFu) << x;
}

// A picture composed on a layer and drawn as one is to the pixel what the
// renderer draws piece by piece, at fractional places too; a layer whose
// texture the display let go draws nothing and says so.
TEST(DDInterface, ALayerShowsWhatItsPiecesWouldAndEndsWithTheDisplaysTextures) {
  constexpr int kW = 40, kH = 30;
  MemoryImage background, piece;
  std::vector<uint32_t> bits(kW * kH);
  // An odd multiplier spreads the index over the colour bits, making a varied opaque background.
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  background.SetBits(bits.data(), kW, kH, true);
  // These values vary both alpha and colour. Only the first 17 * 13 entries go into the piece.
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = uint32_t(i * 40503u) << 24 | uint32_t(i * 977u);
  piece.SetBits(bits.data(), 17, 13, true);
  auto draw = [&](Graphics& g) {
    g.DrawImage(&background, 0, 0);
    // The fractional positions, including a negative one, exercise sub-pixel placement and
    // clipping at the edge.
    g.DrawImageF(&piece, 5.7f, -2.3f);
    g.DrawImageF(&piece, 20.2f, 9.9f, Rect(3, 2, 10, 8));
  };
  zorvik_test::SoftwareDisplay direct(kW, kH), layered(kW, kH);
  ASSERT_TRUE(direct.IsReady() && layered.IsReady());
  Graphics onDirect(direct.GetScreen());
  draw(onDirect);
  // The layer belongs to the second display, so the layered drawing never shares textures with the
  // direct one.
  std::unique_ptr<DDImage> layer = layered.GetDisplay().CreateLayer(kW, kH);
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->IsRenderTarget());
  Graphics onLayer(layer.get());
  draw(onLayer);
  Graphics onScreen(layered.GetScreen());
  onScreen.DrawImage(layer.get(), 0, 0);
  const uint32_t* want = direct.GetScreen()->GetBits();
  const uint32_t* got = layered.GetScreen()->GetBits();
  // The comparison is exact, so compositing through the layer must not change any pixel.
  EXPECT_TRUE(std::equal(want, want + kW * kH, got));

  // Cleanup releases the display's textures, and the layer stops being a render target.
  layered.GetDisplay().Cleanup();
  EXPECT_FALSE(layer->IsRenderTarget());
  EXPECT_EQ(layer->GetTargetTexture(), nullptr);
}

TEST(Color, PackedZeroAlphaIsOpaqueAndFourComponentsMayBeTransparent) {
  // A packed value whose alpha byte is zero is read as opaque. A zero alpha given as a fourth
  // component stays transparent.
  EXPECT_EQ(Color(0x00FF0000u), Color(255, 0, 0, 255));
  EXPECT_EQ(Color(0x80FF0000u).mAlpha, 0x80);
  EXPECT_EQ(Color(255, 0, 0, 0).mAlpha, 0);
  // A default colour is opaque black.
  EXPECT_EQ(Color(), Color(0, 0, 0, 255));
}

TEST(Graphics, PushPopRestoresStateAndCopyStartsWithEmptyStack) {
  Image image;
  image.mWidth = 100;
  image.mHeight = 50;
  Graphics g(&image);
  // The pushed state holds the untranslated origin and the full clip of 100 x 50.
  g.PushState();
  g.Translate(10, 5);
  g.ClipRect(0, 0, 200, 10);
  // The clip is translated by (10, 5) and then cut to the image: 100 - 10 = 90 wide and 10 high.
  EXPECT_EQ(g.mClipRect, Rect(10, 5, 90, 10));
  // The copy takes the current translation but none of the saved states.
  Graphics copy(g);
  copy.PopState();  // empty stack: nothing happens
  EXPECT_EQ(copy.mTransX, 10.0f);
  g.PopState();
  EXPECT_EQ(g.mTransX, 0.0f);
  EXPECT_EQ(g.mClipRect, Rect(0, 0, 100, 50));
}

}  // namespace
}  // namespace vantor
