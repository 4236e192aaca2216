// The software renderer and the display renderer draw the same scene to the
// same pixels, within a tolerance for the renderers' own rounding and sampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/graphics_scene.h"

namespace vantor {
namespace {

// Largest difference of the colour channels.
int ChannelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 24; shift += 8)
    worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return worst;
}

// Tolerance: outside the resampled areas every pixel within 3 per channel (the
// renderers round blending differently). Where the scene rotates, shears or
// draws triangles the renderers follow their own sampling and edge rules and
// may take the neighbouring source pixel (the test images change by at most 7
// per pixel inside a cell), so there 90% of the pixels must be within 8; the
// rest differ along cell and outline boundaries (SDL 2.26: 92% within 8).
TEST(Renderers, SceneDrawsAlikeInSoftwareAndThroughTheDisplay) {
  constexpr int kRoundingTolerance = 3;
  constexpr int kResampledTolerance = 8;
  constexpr double kResampledShareWithinTolerance = 0.90;
  const int w = zorvik_test::kSceneWidth, h = zorvik_test::kSceneHeight;
  zorvik_test::SceneRenders renders = zorvik_test::RenderSceneBothWays();
  ASSERT_FALSE(renders.mDisplay.empty());
  const uint32_t* a = renders.mSoftware.data();
  const uint32_t* b = renders.mDisplay.data();
  std::vector<Rect> resampled = zorvik_test::SceneResampledAreas();
  int resampledCount = 0, resampledWithin = 0, plainOutside = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int distance = ChannelDistance(a[y * w + x], b[y * w + x]);
      bool isResampled =
          std::any_of(resampled.begin(), resampled.end(), [&](const Rect& r) { return r.Contains(x, y); });
      if (isResampled) {
        ++resampledCount;
        resampledWithin += distance <= kResampledTolerance ? 1 : 0;
      } else if (distance > kRoundingTolerance) {
        if (plainOutside++ < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << std::hex << ": " << a[y * w + x] << " vs "
                        << b[y * w + x];
      }
    }
  }
  EXPECT_EQ(plainOutside, 0);
  EXPECT_GE(resampledWithin, resampledCount * kResampledShareWithinTolerance)
      << resampledWithin << " of " << resampledCount;
}

}  // namespace
}  // namespace vantor
