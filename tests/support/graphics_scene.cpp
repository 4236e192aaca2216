/*
 * Builds three small images in code, draws one fixed scene with them through nearly every Graphics
 * operation, and renders that scene twice: through an SDL software display and onto a plain
 * MemoryImage, so tests can compare the two pixel buffers. DrawScene only reads the images from
 * MakeSceneImages and leaves draw mode, tint, clip and scale as it found them by resetting or
 * popping each change. SceneResampledAreas lists the rectangles where the two results may differ.
 */
#include "tests/support/graphics_scene.h"

#include <cmath>
#include <vector>

#include "engine/graphics/transform.h"
#include "tests/support/sdl_software_display.h"

namespace zorvik_test {

using namespace vantor;

SceneImages MakeSceneImages() {
  SceneImages images;
  std::vector<uint32_t> bits(32 * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Distance of the pixel centre from the image centre: for x = 28, y = 16 it is 12.5, giving
      // alpha int(3.5 / 4 * 255) = 223; at 12 or nearer alpha is 255, at 16 or beyond 0.
      double d = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0);
      int alpha = d < 12 ? 255 : d < 16 ? int((16 - d) / 4 * 255) : 0;
      // Red falls and green rises across the image (x = 31 gives red 69, y = 31 gives green 217);
      // each pixel packs as ARGB with alpha in the top byte.
      uint32_t r = uint32_t(255 - x * 6), g = uint32_t(y * 7), b = 160;
      bits[size_t(y * 32 + x)] = (uint32_t(alpha) << 24) | (r << 16) | (g << 8) | b;
    }
  }
  images.mBall = std::make_unique<MemoryImage>();
  images.mBall->SetBits(bits.data(), 32, 32);

  bits.assign(16 * 16, 0);
  // Cells are 4 x 4 and alternate by the parity of x / 4 + y / 4, so the top-left cell takes
  // 0xFF2040C0.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bits[size_t(y * 16 + x)] = ((x / 4 + y / 4) % 2) ? 0xFFFFFFFFu : 0xFF2040C0u;
  bits[0] = bits[1] = bits[16] = 0xFFFF0000u;  // red corner shows orientation
  images.mChecker = std::make_unique<MemoryImage>();
  images.mChecker->SetBits(bits.data(), 16, 16);

  bits.assign(30 * 30, 0);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // A 3-pixel border, 10-pixel corner squares and a translucent middle (alpha 0xC0) give the
      // nine-grid three distinct zones along each axis.
      bool border = x < 3 || y < 3 || x >= 27 || y >= 27;
      bool corner = (x < 10 || x >= 20) && (y < 10 || y >= 20);
      bits[size_t(y * 30 + x)] = border ? 0xFFE0C040u : corner ? 0xFF806020u : 0xC0304060u;
    }
  }
  images.mFrame = std::make_unique<MemoryImage>();
  images.mFrame->SetBits(bits.data(), 30, 30);
  return images;
}

// Each rectangle encloses one resampling draw in DrawScene: the two rotations, the shear matrix,
// the spin transform, the textured triangles (20..90 by 170..230) and the filtered stretch at 280,
// 60.
std::vector<Rect> SceneResampledAreas() {
  return {Rect(10, 110, 40, 40), Rect(40, 80, 60, 60),  Rect(100, 115, 40, 30),
          Rect(135, 95, 70, 70), Rect(15, 165, 80, 70), Rect(278, 58, 36, 52)};
}

void DrawScene(Graphics& g, const SceneImages& images) {
  MemoryImage* ball = images.mBall.get();
  MemoryImage* checker = images.mChecker.get();

  // Background, translucent and additive fills, outline, clear.
  g.SetColor(Color(40, 50, 70));
  // Covers the whole destination, so nothing of its earlier contents shows.
  g.FillRect(0, 0, kSceneWidth, kSceneHeight);
  g.SetColor(Color(255, 200, 0, 128));
  g.FillRect(10, 10, 60, 30);
  // Draw mode stays set on g until switched back, as it is two calls later; tinting and nearest
  // stretch below follow the same pattern.
  g.SetDrawMode(DRAWMODE_ADDITIVE);
  g.SetColor(Color(0, 100, 200, 160));
  g.FillRect(40, 25, 60, 30);
  g.SetDrawMode(DRAWMODE_NORMAL);
  g.SetColor(Color(255, 255, 255));
  g.DrawRect(110, 10, 40, 30);
  g.ClearRect(120, 20, 10, 10);

  // Lines, plain and anti-aliased, one of them leaving the clip.
  g.SetColor(Color(0, 255, 0));
  g.DrawLine(160, 10, 230, 45);
  g.SetColor(Color(255, 128, 255, 200));
  g.DrawLineAA(160, 45, 230, 12);
  g.PushState();
  // The line runs from 220, 0 to 330, 60, past both ends of the 70 x 40 clip, and PopState drops
  // the clip again.
  g.ClipRect(240, 10, 70, 40);
  g.DrawLine(220, 0, 330, 60);
  g.PopState();

  // Images: whole, cut out, tinted, additive, sub-pixel, cel.
  g.DrawImage(ball, 10, 60);
  // The source rectangle is the middle 16 x 16 quarter of the 32 x 32 ball.
  g.DrawImage(ball, 50, 60, Rect(8, 8, 16, 16));
  g.SetTintImages(true);
  g.SetColor(Color(80, 255, 80, 180));
  g.DrawImage(ball, 70, 60);
  g.SetDrawMode(DRAWMODE_ADDITIVE);
  g.SetColor(Color(255, 255, 255, 200));
  g.DrawImage(ball, 95, 65);
  g.SetDrawMode(DRAWMODE_NORMAL);
  g.SetTintImages(false);
  g.DrawImageF(ball, 130.0f, 60.0f);

  // Stretching, nearest and filtered, and mirroring.
  g.SetNearestStretch(true);
  g.DrawImage(checker, 170, 60, 48, 32);
  g.DrawImageMirror(checker, 225, 60);
  g.DrawImageMirror(checker, Rect(245, 60, 32, 32), checker->GetRect(), true);
  g.SetNearestStretch(false);
  // Nearest stretch was just switched off, so this stretch is filtered, which is why its area is
  // listed in SceneResampledAreas.
  g.DrawImage(ball, 280, 60, 32, 48);

  // Rotation, matrices, transforms, triangles.
  g.DrawImageRotated(checker, 20, 120, 0.5);
  g.DrawImageRotated(ball, 50, 110, 1.0, 0, 0);
  Matrix3 shear;
  // Only entry m[0][1] is changed from the default-constructed matrix.
  shear.m[0][1] = 0.5f;
  g.DrawImageMatrix(checker, shear, 120.0f, 130.0f);
  Transform spin;
  spin.RotateDeg(30.0f);
  spin.Scale(1.5f, 1.0f);
  g.DrawImageTransform(ball, spin, 170.0f, 130.0f);
  Transform flip;
  flip.Scale(-1.0f, 1.0f);
  g.DrawImageTransform(checker, flip, 215.0f, 130.0f);
  Transform grow;
  grow.Scale(2.0f, 2.0f);
  g.DrawImageTransform(checker, grow, 260.0f, 130.0f);
  TriVertex a{20, 170, 0, 0, 0xFFFFFFFF}, b{90, 170, 1, 0, 0xFFFF8080}, c{20, 230, 0, 1, 0x80FFFFFF};
  TriVertex d{90, 230, 1, 1, 0xFF8080FF};
  // Two triangles sharing the edge b-c make one 70 x 60 quad, with texture coordinates spanning
  // 0..1 and a different vertex colour at each corner.
  const TriVertex quad[2][3] = {{a, b, c}, {b, d, c}};
  g.DrawTrianglesTex(checker, quad, 2);

  // Nine-grid and a scaled context.
  g.DrawImageNineGrid(images.mFrame.get(), Rect(110, 170, 100, 60));
  g.PushState();
  // Scale and nearest stretch are pushed together, so PopState undoes both before the cel draw.
  g.SetScale(2.0f, 2.0f, 220.0f, 170.0f);
  g.SetNearestStretch(true);
  g.DrawImage(checker, 220, 170);
  g.PopState();
  g.DrawImageCel(ball, 270, 180, 0);

  // Scan-line fills straight on the destination, plain and with a coverage ramp.
  Span spans[8];
  // Each span shifts its first two values up by one and its third down by two per step: spans[0]
  // is {214, 222, 40}, spans[7] is {221, 229, 26}.
  for (int i = 0; i < 8; ++i) spans[i] = Span{214 + i, 222 + i, 40 - 2 * i};
  // Goes straight to the destination image, so none of the Graphics state above applies.
  g.mDestImage->FillScanLines(spans, 4, Color(255, 80, 80, 200), DRAWMODE_NORMAL);
  std::vector<uint8_t> ramp(40 * 4);
  // Four rows of 40 coverage bytes, each row rising by 6 per column from 0 to 234.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint8_t((i % 40) * 6);
  g.mDestImage->FillScanLinesWithCoverage(spans + 4, 4, Color(80, 255, 80), DRAWMODE_ADDITIVE, ramp.data(),
                                          222, 218, 40, 4);
}

SceneRenders RenderSceneBothWays() {
  SceneImages images = MakeSceneImages();
  SceneRenders renders;
  SoftwareDisplay display(kSceneWidth, kSceneHeight);
  // Without a display both vectors stay empty, which callers can test for.
  if (!display.IsReady()) return renders;
  Graphics displayGraphics(display.GetScreen());
  DrawScene(displayGraphics, images);
  const uint32_t* displayBits = display.GetScreen()->GetBits();
  // Copies 320 * 240 = 76800 pixels before the software render starts.
  renders.mDisplay.assign(displayBits, displayBits + kSceneWidth * kSceneHeight);

  MemoryImage software;
  software.Create(kSceneWidth, kSceneHeight);
  Graphics softwareGraphics(&software);
  DrawScene(softwareGraphics, images);
  renders.mSoftware = software.mBits;
  return renders;
}

}  // namespace zorvik_test
