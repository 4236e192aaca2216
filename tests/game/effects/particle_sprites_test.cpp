/*
 * Checks CParticleSprites, which returns a stretched or turned copy of a texture and gives back
 * the same pointer when the same copy is asked for again. Turned copies are square, with
 * transparent corners, and angles are rounded to fixed steps. Requests that push the cache past
 * its limit on sprite count or on total pixels start it afresh.
 */
#include "game/effects/particle_sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "engine/graphics/memory_image.h"

namespace zorvik {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// 8 x 4: the left half red, the right half blue, all opaque.
vantor::MemoryImage TwoColours() {
  vantor::MemoryImage texture;
  texture.Create(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) texture.GetBits()[y * 8 + x] = x < 4 ? 0xFFFF0000u : 0xFF0000FFu;
  texture.BitsChanged();
  return texture;
}

uint32_t Pixel(vantor::Image* image, int x, int y) {
  auto* memory = dynamic_cast<vantor::MemoryImage*>(image);
  // Reads a pixel from the image's bits, row-major with a stride of mWidth; the image must be a
  // MemoryImage.
  return memory->GetBits()[size_t(y) * size_t(memory->mWidth) + size_t(x)];
}

TEST(ParticleSpritesTest, AStretchedSpriteHasTheSizeAskedForAndTheTexturesColours) {
  vantor::MemoryImage texture = TwoColours();
  CParticleSprites sprites;
  vantor::Image* sprite = sprites.Stretched(&texture, 16, 8);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->mWidth, 16);
  EXPECT_EQ(sprite->mHeight, 8);
  EXPECT_EQ(Pixel(sprite, 3, 4), 0xFFFF0000u);
  EXPECT_EQ(Pixel(sprite, 12, 4), 0xFF0000FFu);
  // The same texture and size give back the same pointer instead of a new picture.
  EXPECT_EQ(sprites.Stretched(&texture, 16, 8), sprite) << "made once";
  // A side of 0, or one larger than kMaxSide, gives null.
  EXPECT_EQ(sprites.Stretched(&texture, 0, 8), nullptr);
  EXPECT_EQ(sprites.Stretched(&texture, CParticleSprites::kMaxSide + 1, 8), nullptr) << "drawn as it is";
}

TEST(ParticleSpritesTest, ATurnedSpriteTurnsAboutItsCentreInThirtySecondSteps) {
  vantor::MemoryImage texture = TwoColours();
  CParticleSprites sprites;
  vantor::Image* upright = sprites.Turned(&texture, 8, 0.0f);
  ASSERT_NE(upright, nullptr);
  EXPECT_EQ(upright->mWidth, upright->mHeight);
  // c is the centre: two pixels left of it lie in the red half and two right of it in the blue
  // half, while the top of the centre column is transparent.
  const int c = upright->mWidth / 2;
  EXPECT_EQ(Pixel(upright, c - 2, c), 0xFFFF0000u);
  EXPECT_EQ(Pixel(upright, c + 2, c), 0xFF0000FFu);
  EXPECT_EQ(Pixel(upright, c, 0), 0u) << "transparent round it";

  // A half turn puts the red half on the right.
  vantor::Image* half = sprites.Turned(&texture, 8, kPi);
  EXPECT_EQ(Pixel(half, c - 2, c), 0xFF0000FFu);
  EXPECT_EQ(Pixel(half, c + 2, c), 0xFFFF0000u);

  // Whole turns and turns within half a step share a picture.
  EXPECT_EQ(sprites.Turned(&texture, 8, 2.0f * kPi), upright);
  EXPECT_EQ(sprites.Turned(&texture, 8, -2.0f * kPi + 0.05f), upright);
  EXPECT_NE(sprites.Turned(&texture, 8, 2.0f * kPi / 32.0f), upright);
  // Twice the width, twice the picture.
  EXPECT_GT(sprites.Turned(&texture, 16, 0.0f)->mWidth, upright->mWidth * 3 / 2);
}

TEST(ParticleSpritesTest, TheCacheStartsAfreshPastItsLimit) {
  vantor::MemoryImage texture = TwoColours();
  CParticleSprites sprites;
  for (size_t i = 0; i < CParticleSprites::kMaxSprites; ++i) {
    // Widths 1 to 200 and heights from i / 200 give every request a distinct size, so exactly
    // kMaxSprites sprites are made.
    ASSERT_NE(sprites.Stretched(&texture, int(i % 200) + 1, int(i / 200) + 1), nullptr);
  }
  EXPECT_EQ(sprites.GetCount(), CParticleSprites::kMaxSprites);
  // One more new sprite empties the cache and keeps only itself.
  sprites.Stretched(&texture, 250, 250);
  EXPECT_EQ(sprites.GetCount(), 1u);

  // Big pictures reach the pixel limit long before the count.
  CParticleSprites big;
  // fit is how many 256 x 256 pictures kMaxPixels holds. Widths 192 to 255, with the angle
  // changing every 64 requests, make each request distinct. If the cache never started afresh, the
  // count would reach 2 * fit.
  const size_t fit = CParticleSprites::kMaxPixels / (256 * 256);
  size_t most = 0;
  for (size_t i = 0; i < 2 * fit; ++i) {
    const float turn = 2.0f * kPi * float(i / 64) / float(CParticleSprites::kTurnSteps);
    ASSERT_NE(big.Turned(&texture, 192 + int(i % 64), turn), nullptr);
    most = std::max(most, big.GetCount());
  }
  EXPECT_LT(most, 2 * fit) << "started afresh on the way";
}

}  // namespace
}  // namespace zorvik
