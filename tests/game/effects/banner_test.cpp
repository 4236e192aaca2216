/*
 * Drives CBanner tick by tick. Once started, it launches the pictures of its row one after another
 * towards their places and lets them settle and flash. It then sends them all away together with
 * particle trails and can fade as a whole. The fixture fixes the random seed, gives a
 * three-picture start row and a one-picture win row at y 150, and registers only two of the three
 * images with the fake services.
 */
#include "game/effects/banner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/graphics/graphics.h"
#include "engine/util/random.h"
#include "game/effects/particle_manager.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::MakeFilledImage;
using zorvik_test::PixelAt;

// A start row of widths 100, 50 and 150 (the middle picture missing) and a
// one-picture win row, on a bare board.
class BannerTest : public ::testing::Test {
 protected:
  BannerTest() {
    // A fixed seed makes the random choices (such as each picture's leaving direction) the same on
    // every run.
    vantor::SeedRandom(7);
    // "b/gone" is never registered, so its picture gets no image but still takes its 50-pixel
    // slot.
    mRows.mStartRow = {{"b/one", 100}, {"b/gone", 50}, {"b/three", 150}};
    mRows.mWinRow = {{"b/one", 100}};
    mRows.mPosY = 150;
    mServices.AddImage("b/one", 20, 10, 0xFFFF0000u);
    mServices.AddImage("b/three", 20, 10, 0xFF0000FFu);
  }
  // Ticks until the count of pictures in flight grows; returns the ticks taken.
  int TicksToNextLaunch(CBanner& banner) {
    size_t before = banner.GetPictures().size();
    for (int tick = 1; tick <= 1000; ++tick) {
      banner.Update();
      if (banner.GetPictures().size() > before) return tick;
    }
    return -1;
  }

  CBannerRows mRows;
  zorvik_test::FakeGameServices mServices;
  CParticleManager mParticles{100.0f};
};

TEST_F(BannerTest, PicturesFlyInOneAfterAnotherTowardsTheirPlacesInTheRow) {
  CBanner banner(CBannerKind::Start, mRows, mServices, mParticles);
  for (int i = 0; i < 50; ++i) banner.Update();
  EXPECT_TRUE(banner.GetPictures().empty());  // idle until started

  banner.Start();
  EXPECT_TRUE(banner.IsStarted());
  // Launches come about 20 ticks apart.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(TicksToNextLaunch(banner), 20, 1);
  for (int i = 0; i < 100; ++i) banner.Update();
  ASSERT_EQ(banner.GetPictures().size(), 3u);

  // The 300-wide row is centred on x 400: 400 - 150 = 250, then 250 + 100 = 350, then 350 + 50 =
  // 400.
  const float targets[] = {250, 350, 400};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CBannerPicture& picture = banner.GetPictures()[i];
    EXPECT_EQ(picture.mTargetX, targets[i]);
    EXPECT_EQ(picture.mTargetY, 150.0f);
  }
  EXPECT_EQ(banner.GetPictures()[1].mImage, nullptr);
}

TEST_F(BannerTest, PicturesSettleFlashAndAllLeaveTogetherWithTrailsThatDieWithTheBanner) {
  // Held by unique_ptr so the banner can be destroyed mid-test and its trails checked afterwards.
  auto banner = std::make_unique<CBanner>(CBannerKind::Start, mRows, mServices, mParticles);
  banner->Start();
  for (int i = 0; i < 3; ++i) TicksToNextLaunch(*banner);

  bool flashed[3] = {};
  int ticks = 0;
  // The cap of 1000 ticks keeps a banner that never leaves from hanging the test.
  while (!banner->GetPictures()[0].mLeaving && ticks < 1000) {
    banner->Update();
    ++ticks;
    // Each flash must reach exactly 1.0 on some tick; the flag remembers that it did.
    for (int i = 0; i < 3; ++i) flashed[i] |= banner->GetPictures()[i].mFlash == 1.0f;
  }
  // About 450 ticks pass after the last launch before the pictures leave.
  EXPECT_NEAR(ticks, 450, 2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CBannerPicture& picture = banner->GetPictures()[i];
    EXPECT_TRUE(picture.mLeaving);
    EXPECT_TRUE(picture.mSettled);
    EXPECT_TRUE(flashed[i]);
    EXPECT_EQ(picture.mFlash, 0.0f);
    EXPECT_EQ(picture.mAlpha, 255.0f);
    // The leaving target is either 850 or -150, chosen per picture.
    EXPECT_TRUE(picture.mTargetY == 850.0f || picture.mTargetY == -150.0f);
    EXPECT_TRUE(mParticles.IsAlive(picture.mTrail));
  }
  // Exactly one trail per picture is alive.
  EXPECT_EQ(mParticles.GetCount(), 3);

  // Off they go and fade, the trails following.
  for (int i = 0; i < 300; ++i) banner->Update();
  for (const CBannerPicture& picture : banner->GetPictures()) {
    EXPECT_EQ(picture.mAlpha, 0.0f);
    EXPECT_GT(std::fabs(picture.mY - 150.0f), 100.0f);
    // Each trail follows its picture's x position.
    EXPECT_EQ(picture.mTrail->GetX(), picture.mX);
  }
  banner.reset();
  // Destroying the banner removes its trails from the shared manager.
  EXPECT_EQ(mParticles.GetCount(), 0);
}

TEST_F(BannerTest, FadesOutOnlyOnceStarted) {
  CBanner banner(CBannerKind::Win, mRows, mServices, mParticles);
  // FadeOut before Start has no effect, so the factor is still 1 after the first update.
  banner.FadeOut();
  banner.Start();
  banner.Update();
  EXPECT_EQ(banner.GetAlphaFactor(), 1.0f);
  banner.FadeOut();
  // The fade takes about 20 ticks: positive after 19, zero after 21.
  for (int i = 0; i < 19; ++i) banner.Update();
  EXPECT_GT(banner.GetAlphaFactor(), 0.0f);
  banner.Update();
  banner.Update();
  EXPECT_EQ(banner.GetAlphaFactor(), 0.0f);
}

TEST_F(BannerTest, DrawsEachPictureAtItsPlaceWithItsAlpha) {
  CBannerRows rows;
  rows.mWinRow = {{"b/one", 20}};
  rows.mPosY = 20;
  // A 20-wide picture centred on 400 starts at 400 - 10 = 390.
  CBanner banner(CBannerKind::Win, rows, mServices, mParticles);  // start x = 390
  banner.Start();
  TicksToNextLaunch(banner);
  const CBannerPicture& picture = banner.GetPictures()[0];
  // Until it has settled and its flash is over, well before it leaves.
  for (int i = 0; i < 400 && !(picture.mFlashStarted && !picture.mFlashRising && !picture.mFlashFalling); ++i)
    banner.Update();
  ASSERT_TRUE(picture.mSettled);
  ASSERT_EQ(picture.mFlash, 0.0f);
  ASSERT_FALSE(picture.mLeaving);

  auto target = MakeFilledImage(420, 40, 0xFF000000u);
  vantor::Graphics g(target.get());
  banner.Draw(&g);
  EXPECT_EQ(PixelAt(*target, 400, 25), 0xFFFF0000u);  // the middle of the 20 x 10 picture at (390, 20)
  // Row 10 lies above the picture, so the black background shows there.
  EXPECT_EQ(PixelAt(*target, 400, 10), 0xFF000000u);
  // Drawing leaves image colorizing switched off on the graphics object.
  EXPECT_FALSE(g.GetColorizeImages());

  banner.FadeOut();
  for (int i = 0; i < 10; ++i) banner.Update();  // alpha factor 0.5
  target = MakeFilledImage(420, 40, 0xFF000000u);
  vantor::Graphics half(target.get());
  banner.Draw(&half);
  // At factor 0.5 over black, the red channel drops to about 255 / 2.
  EXPECT_NEAR(int(PixelAt(*target, 400, 25) >> 16 & 0xFF), 127, 3);
}

}  // namespace
}  // namespace zorvik
