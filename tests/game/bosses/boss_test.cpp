// The shared boss mechanics and the walking boss: hit span, walking and
// turning, the slow-down, voices, the health bar, and freezing with its
// cracks and the ice that breaks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/graphics.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_factory.h"
#include "tests/game/bosses/fake_boss_host.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::FakeBossHost;
using zorvik_test::PixelAt;

// Walking frames for bosses 2 and 0, the freeze animation and four 90 by 100 crack pictures, so
// every test boss finds its images.
class BossTest : public ::testing::Test {
 protected:
  BossTest() {
    mHost.AddWalkingFrames(2, 10);
    mHost.AddWalkingFrames(0, 10);
    mHost.AddFrames("images/effects/freeze/freeze_%.4i", CBoss::kFreezeFrames);
    for (int i = 0; i < 4; ++i) {
      mHost.mServices.AddImage("images/effects/freeze_damage/freeze_damage_0" + std::to_string(i), 90, 100);
    }
    // The crack stage is static and shared by all bosses, so it is reset here; a stage left by an
    // earlier test would change when the crack sound plays.
    CBoss::sLastCrackStage = 0;
  }

  // Every boss starts with five health, so five hits kill it.
  std::unique_ptr<CBoss> Make(int number = 2) {
    auto boss = std::make_unique<CBoss>(number, 1.0f, mHost);
    boss->SetHealth(5.0f);
    return boss;
  }
  // A full update; Update(false) is the held kind used in the voice test.
  static void Run(CBoss& boss, int ticks) {
    for (int i = 0; i < ticks; ++i) boss.Update(true);
  }
  // A fresh Graphics on the same canvas for each draw.
  void Draw(CBoss& boss) {
    vantor::Graphics g(&mCanvas);
    boss.Draw(&g);
  }

  FakeBossHost mHost;
  vantor::MemoryImage mCanvas;
};

// With x at 300.4 the span is 295 through 385, both ends included, so the fraction is dropped at
// each end.
TEST_F(BossTest, TheHitSpanRunsFromFiveLeftToEightyFiveRightOfTheBoss) {
  auto boss = Make();
  boss->SetPosX(300.4f);
  EXPECT_FALSE(boss->IsInHitRange(294));
  EXPECT_TRUE(boss->IsInHitRange(295));
  EXPECT_TRUE(boss->IsInHitRange(385));
  EXPECT_FALSE(boss->IsInHitRange(386));
}

// The boss starts at x 400 and walks 0.28 a tick, so the corner at 390 is reached inside the first
// 40 ticks.
TEST_F(BossTest, ItWalksLeftToItsCornerTurnsAndWalksBack) {
  auto boss = Make();
  boss->SetLeftCorner(390);
  EXPECT_EQ(boss->GetState(), CBoss::Left);
  Run(*boss, 10);
  EXPECT_NEAR(boss->GetPos().mX, 400.0f - 2.8f, 1e-3f);
  Run(*boss, 30);
  EXPECT_EQ(boss->GetState(), CBoss::TurnAtLeft);
  // The walk stops exactly on the corner rather than past it.
  EXPECT_EQ(boss->GetPos().mX, 390.0f);
  // A tick is a hundredth of a second: ten frames at 25 a second take 0.4 seconds, 40 ticks.
  Run(*boss, 40);  // ten frames at 25 a second
  EXPECT_EQ(boss->GetState(), CBoss::Right);
  EXPECT_GT(boss->GetPos().mX, 390.0f);
}

// Each hit costs one health and flinches the boss for under 40 ticks while it still has health
// left.
TEST_F(BossTest, AHitFlinchesTheWayItFacesAndTheLastOneKillsIt) {
  auto boss = Make();
  boss->Hit();
  EXPECT_EQ(boss->GetState(), CBoss::HitFacingLeft);
  EXPECT_EQ(boss->GetHealth(), 4.0f);
  Run(*boss, 40);
  EXPECT_EQ(boss->GetState(), CBoss::Left);
  for (int i = 0; i < 4; ++i) boss->Hit();
  EXPECT_TRUE(boss->IsDead());
  EXPECT_EQ(boss->GetState(), CBoss::DyingLeft);
  // A hit on a dead boss leaves health at zero, never below.
  boss->Hit();
  EXPECT_EQ(boss->GetHealth(), 0.0f);
  Run(*boss, 100);
  EXPECT_EQ(boss->GetState(), CBoss::DyingLeft);
  // After 100 ticks the death time is one second and the tenth frame, number 9, stays.
  EXPECT_EQ(boss->GetFrame(), 9.0f) << "the last frame is held";
  EXPECT_NEAR(boss->GetDeathTime(), 1.0f, 1e-3f);
}

TEST_F(BossTest, TheSlowDownSinksToFortyPercentAndRecoversAfterTenSeconds) {
  auto boss = Make();
  boss->SlowDown();
  Run(*boss, 200);
  EXPECT_NEAR(boss->GetSlowFactor(), 0.4f, 1e-3f);
  Run(*boss, 800);
  EXPECT_NEAR(boss->GetSlowFactor(), 0.4f, 1e-2f);
  Run(*boss, 200);
  EXPECT_NEAR(boss->GetSlowFactor(), 1.0f, 1e-3f);
}

TEST_F(BossTest, VoicesSoundAtTheFirstFullUpdateAndAtTheDeath) {
  auto boss = Make();
  // A held update sounds no start voice; the voice waits for the first full update.
  boss->Update(false);
  EXPECT_EQ(mHost.CountSoundFiles("sounds/boss_voices/boss_02_start"), 0);
  Run(*boss, 3);
  EXPECT_EQ(mHost.CountSoundFiles("sounds/boss_voices/boss_02_start"), 1);
  boss->SetHealth(0.0f);
  Run(*boss, 3);
  EXPECT_EQ(mHost.CountSoundFiles("sounds/boss_voices/boss_02_death"), 1);
}

TEST_F(BossTest, OnlyBossNumberZeroCarriesItsGlow) {
  auto plain = Make(2);
  plain->Update(true);
  EXPECT_EQ(mHost.Count("particles boss_particles/boss_00"), 0);
  // The plain boss still sends the frozen particles at its first update, only not the glow.
  EXPECT_EQ(mHost.Count("particles boss_particles/boss_frozen"), 1);
  auto glowing = Make(0);
  glowing->Update(true);
  EXPECT_EQ(mHost.Count("particles boss_particles/boss_00"), 1);
}

TEST_F(BossTest, AFrozenBossStandsStillAndItsIceBreaksAfterFifteenSeconds) {
  auto boss = Make();
  Run(*boss, 5);
  boss->Freeze();
  const CMotionPoint at = boss->GetPos();
  const float frame = boss->GetFrame();
  // Fifty-one ticks in, the ice sound has played once.
  Run(*boss, 51);
  EXPECT_EQ(mHost.CountSounds(CSound::Ice), 1);
  // At 14.56 seconds the boss is still frozen, with neither position nor frame moved since the
  // freeze.
  Run(*boss, 1400);
  EXPECT_TRUE(boss->IsFrozen());
  EXPECT_EQ(boss->GetPos().mX, at.mX);
  EXPECT_EQ(boss->GetFrame(), frame);
  // By 15.16 seconds the ice has broken: one freeze effect 40 to the right of the boss, and one
  // breaking sound.
  Run(*boss, 60);
  EXPECT_FALSE(boss->IsFrozen());
  ASSERT_EQ(mHost.Count("effect freeze"), 1);
  EXPECT_EQ(mHost.Last("effect freeze")->mX, at.mX + 40.0f);
  EXPECT_EQ(mHost.CountSounds(CSound::IceBreaking), 1);
  // The mark stays on the ground once the break has played.
  mHost.mEffects.UpdateEffects();
  boss->Update(true);
  ASSERT_EQ(boss->GetIceMarks().size(), 1u);
  EXPECT_EQ(boss->GetIceMarks()[0].mX, at.mX);
}

TEST_F(BossTest, FreezingAgainStartsTheFifteenSecondsOver) {
  auto boss = Make();
  boss->Freeze();
  Run(*boss, 1000);
  boss->Freeze();
  // The second freeze at ten seconds restarts the count, so another ten seconds leaves the boss
  // frozen with ten seconds on it, not twenty.
  Run(*boss, 1000);
  EXPECT_TRUE(boss->IsFrozen());
  EXPECT_NEAR(boss->GetFreezeTime(), 10.0f, 1e-2f);
}

TEST_F(BossTest, HitsCrackTheIceOnlyAfterItsFirstMoments) {
  auto boss = Make();
  boss->SetHealth(10.0f);
  boss->Freeze();
  // Half a second in, a hit costs health but neither cracks the ice nor flinches the boss.
  Run(*boss, 50);
  boss->Hit();
  EXPECT_EQ(boss->GetHealth(), 9.0f);
  EXPECT_NEAR(boss->GetFreezeTime(), 0.5f, 1e-3f) << "too early to crack";
  EXPECT_EQ(boss->GetState(), CBoss::Left) << "no flinch inside the ice";
  Run(*boss, 70);
  for (int stage = 1; stage <= 4; ++stage) {
    boss->Hit();
    // From 1.2 seconds each hit sets the freeze time a quarter of (15 − 1.1) further past
    // kCrackStart; the fourth hit puts it at kCrackStart + 13.9.
    EXPECT_NEAR(boss->GetFreezeTime(), CBoss::kCrackStart + float(stage) * (15.0f - 1.1f) * 0.25f, 1e-3f);
  }
  EXPECT_TRUE(boss->IsFrozen());
  boss->Update(true);
  EXPECT_FALSE(boss->IsFrozen()) << "four cracks break the ice at the next update";
}

TEST_F(BossTest, KillingAFrozenBossBreaksTheIceFirstThenItDies) {
  auto boss = Make();
  boss->SetHealth(1.0f);
  boss->Freeze();
  Run(*boss, 10);
  // The killing hit starts the dying state while the ice still holds.
  boss->Hit();
  EXPECT_EQ(boss->GetState(), CBoss::DyingLeft);
  EXPECT_TRUE(boss->IsFrozen());
  // This update breaks the ice; the death animation moves only from the update after.
  boss->Update(true);
  EXPECT_FALSE(boss->IsFrozen());
  EXPECT_EQ(boss->GetFrame(), 0.0f) << "the dying starts only now";
  boss->Update(true);
  EXPECT_GT(boss->GetFrame(), 0.0f);
}

TEST_F(BossTest, TheCrackSoundsOnlyWhenItsStageRises) {
  mCanvas.Create(800, 600);
  auto boss = Make();
  boss->SetHealth(10.0f);
  boss->Freeze();
  Run(*boss, 120);
  // A draw before any crack plays no crack sound.
  Draw(*boss);
  EXPECT_EQ(mHost.CountSounds(CSound::IceHitFirst), 0);
  boss->Hit();
  Draw(*boss);
  // Two draws at the same stage give one sound: it plays when the stage rises, not on every draw.
  Draw(*boss);
  EXPECT_EQ(mHost.CountSounds(CSound::IceHitFirst), 1);
  boss->Hit();
  Draw(*boss);
  EXPECT_EQ(mHost.CountSounds(CSound::IceHitFirst), 2);
  // A new freeze starts from the uncracked ice, quietly.
  boss->Freeze();
  Run(*boss, 120);
  Draw(*boss);
  EXPECT_EQ(CBoss::sLastCrackStage, 0);
  EXPECT_EQ(mHost.CountSounds(CSound::IceHitFirst), 2);
}

TEST_F(BossTest, TheHealthBarShowsTheShareOfHealthLeft) {
  mCanvas.Create(800, 600);
  // The bar picture is 170 wide and solid red, so each pixel shows whether that share is drawn.
  mHost.mServices.AddImage("images/mainmenu/gui/boss_health", 170, 16, 0xFFFF0000u);
  auto boss = Make();
  boss->SetHealth(4.0f);
  // Samples the row halfway down the bar, offset by the 40 passed to DrawHealthBar.
  auto barPixel = [&](int x) { return PixelAt(mCanvas, 262 + 40 + x, 566 + 1 + 8); };
  {
    vantor::Graphics g(&mCanvas);
    boss->DrawHealthBar(&g, 40.0f, 1.0f);
  }
  EXPECT_EQ(barPixel(0), 0xFFFF0000u);
  EXPECT_EQ(barPixel(169), 0xFFFF0000u);
  // The canvas is cleared between draws so only the newest bar shows.
  std::fill_n(mCanvas.GetBits(), 800 * 600, 0u);
  boss->Hit();
  boss->Hit();
  {
    vantor::Graphics g(&mCanvas);
    boss->DrawHealthBar(&g, 40.0f, 1.0f);
  }
  // Two of four health left draws 170 × 2 / 4 = 85 pixels, columns 0 to 84.
  EXPECT_EQ(barPixel(84), 0xFFFF0000u);
  EXPECT_EQ(barPixel(85), 0u);
  std::fill_n(mCanvas.GetBits(), 800 * 600, 0u);
  boss->Hit();
  boss->Hit();
  {
    vantor::Graphics g(&mCanvas);
    boss->DrawHealthBar(&g, 40.0f, 1.0f);
  }
  EXPECT_EQ(barPixel(0), 0u);
}

TEST_F(BossTest, TimeReversalPutsTheBossBackAsItWas) {
  auto boss = Make();
  boss->Freeze();
  // Sixteen seconds: the freeze broke at fifteen.
  Run(*boss, 1600);  // the ice broke and left its mark
  mHost.mEffects.UpdateEffects();
  Run(*boss, 30);
  std::vector<double> moment;
  boss->SaveMoment(moment);
  boss->Hit();
  Run(*boss, 300);
  boss->RestoreMoment(moment);
  std::vector<double> again;
  boss->SaveMoment(again);
  // Saving after the restore gives the same numbers, ice mark and all, so restoring undid the hit
  // and the 300 ticks.
  EXPECT_EQ(again, moment);
}

TEST_F(BossTest, NumbersWithoutAClassOfTheirOwnGetTheWalkingBoss) {
  for (int number : {0, 2, 8}) {
    CBossSetup setup;
    setup.mNumber = number;
    auto boss = CreateBoss(setup, mHost);
    // Numbers 0, 2 and 8 all come back as the walking boss.
    EXPECT_NE(dynamic_cast<CBoss*>(boss.get()), nullptr) << number;
  }
}

}  // namespace
}  // namespace zorvik
