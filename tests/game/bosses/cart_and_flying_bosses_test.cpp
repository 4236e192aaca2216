// The hive cart's bees, hits and bursting hive, and the flying boss's
// healing, flashes, shade and flight off the screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/bosses/slonomuh_boss.h"
#include "game/bosses/uley_boss.h"
#include "tests/game/bosses/fake_boss_host.h"

namespace zorvik {
namespace {

using zorvik_test::FakeBossHost;

// Full updates by default; pass false for the held updates used while a dialog holds the fight.
template <typename Boss>
void Tick(Boss& boss, int ticks, bool full = true) {
  for (int i = 0; i < ticks; ++i) boss.Update(full);
}

// Runs full updates until the state is reached or the limit is spent, and says whether it was
// reached so the test can stop there.
template <typename Boss>
bool RunTo(Boss& boss, int state, int limit = 10000) {
  for (int i = 0; i < limit && boss.GetState() != state; ++i) boss.Update(true);
  return boss.GetState() == state;
}

class UleyBossTest : public ::testing::Test {
 protected:
  // Boss 1's walking frames and the hive's stand, hit and end frames; three health and a left
  // corner at 0.
  UleyBossTest() {
    mHost.AddWalkingFrames(1, 10);
    mHost.AddFrames("images/boses/boss_01/hive_stand/hive_stand_%.4i", 10);
    mHost.AddFrames("images/boses/boss_01/hive_hit/hive_hit_%.4i", 10);
    mHost.AddFrames("images/boses/boss_01/hive_end/hive_end_%.4i", 10);
    mBoss = std::make_unique<CUleyBoss>(1.0f, 5.0f, mHost);
    mBoss->SetHealth(3.0f);
    mBoss->SetLeftCorner(0);
  }

  FakeBossHost mHost;
  std::unique_ptr<CUleyBoss> mBoss;
};

TEST_F(UleyBossTest, ABeeRisesFromTheHiveEveryIntervalUntilTheHiveIsDestroyed) {
  mBoss->SetPosX(300.0f);
  // No bee in the first 499 ticks; the first rises at five seconds.
  Tick(*mBoss, 499);
  EXPECT_EQ(mHost.Count("bee"), 0);
  const CMotionPoint at = mBoss->GetPos();
  Tick(*mBoss, 2);
  ASSERT_EQ(mHost.Count("bee"), 1);
  // The bee starts 90 right and 10 below the boss; the 0.6 allows for the walk between the sample
  // and the bee.
  EXPECT_NEAR(mHost.Last("bee")->mX, at.mX + 90.0f, 0.6f);
  EXPECT_EQ(mHost.Last("bee")->mY, at.mY + 10.0f);
  Tick(*mBoss, 500);
  EXPECT_EQ(mHost.Count("bee"), 2);
  for (int i = 0; i < 3; ++i) mBoss->Hit();
  // Three hits destroy the hive, and 2000 more ticks bring no new bee.
  Tick(*mBoss, 2000);
  EXPECT_EQ(mHost.Count("bee"), 2);
}

TEST_F(UleyBossTest, HittingTheHiveAgainRestartsItsHitSequence) {
  mBoss->Hit();
  EXPECT_EQ(mBoss->GetState(), CUleyBoss::HitFacingLeft);
  Tick(*mBoss, 20);
  // The hive's ten hit frames run over 40 ticks, a quarter frame a tick, so 20 ticks reach frame
  // 5.
  EXPECT_NEAR(mBoss->GetHiveHitFrame(), 5.0f, 1e-3f);
  const float x = mBoss->GetPos().mX;
  mBoss->Hit();
  EXPECT_EQ(mBoss->GetHiveHitFrame(), 0.0f);
  Tick(*mBoss, 1);
  // Unlike the walking boss's flinch, the walk goes on while the hive is hit.
  EXPECT_LT(mBoss->GetPos().mX, x) << "the man pushes on while the hive is hit";
}

TEST_F(UleyBossTest, TheDeathCountsFromTheEighthBurst) {
  for (int i = 0; i < 3; ++i) mBoss->Hit();
  ASSERT_TRUE(mBoss->IsDead());
  EXPECT_EQ(mBoss->GetState(), CUleyBoss::DyingLeft);
  Tick(*mBoss, 40);  // the hive's hit sequence plays out
  // For the first 40 ticks the hive's hit sequence plays out: no bursts, and no death time yet.
  EXPECT_EQ(mBoss->GetBlastCount(), 0);
  EXPECT_EQ(mBoss->GetDeathTime(), 0.0f);
  int ticks = 0;
  while (mBoss->GetBlastCount() < CUleyBoss::kBlasts && ticks < 1000) {
    mBoss->Update(true);
    ++ticks;
  }
  // The eight bursts come about 0.17 seconds apart, roughly 136 ticks.
  EXPECT_NEAR(float(ticks) * 0.01f, 8.0f * 0.17f, 0.05f);
  EXPECT_EQ(mHost.Count("effect explosion_small"), CUleyBoss::kBlasts);
  Tick(*mBoss, 200);
  // Death time measured after the eighth burst reaches two seconds in 200 ticks, and no extra
  // bursts follow.
  EXPECT_NEAR(mBoss->GetDeathTime(), 2.0f, 0.02f);
  EXPECT_EQ(mHost.Count("effect explosion_small"), CUleyBoss::kBlasts);
  EXPECT_EQ(mBoss->GetState(), CUleyBoss::DeadLeft);
}

class SlonomuhBossTest : public ::testing::Test {
 protected:
  // Boss 7's walking and flying frames and the 25-frame healing effect; ten health and a left
  // corner at 0.
  SlonomuhBossTest() {
    mHost.AddWalkingFrames(7, 10);
    mHost.AddBossFrames(7, "fly_left/boss_0%i_flyleft_%.4i", 10);
    mHost.AddBossFrames(7, "fly_right/boss_0%i_flyright_%.4i", 10);
    mHost.AddFrames("images/effects/health_effect/health_effect_%.4i", 25);
    mBoss = std::make_unique<CSlonomuhBoss>(7, 1.0f, mHost);
    mBoss->SetHealth(10.0f);
    mBoss->SetLeftCorner(0);
  }

  FakeBossHost mHost;
  std::unique_ptr<CSlonomuhBoss> mBoss;
};

TEST_F(SlonomuhBossTest, HealthBallsHealAtMostOnePointAtATime) {
  mBoss->Hit();
  for (int i = 0; i < 3; ++i) mBoss->OnHealthBall();  // all at once
  // From 9 health, three balls at once heal only back to 10, one point.
  Tick(*mBoss, 200);
  EXPECT_NEAR(mBoss->GetHealth(), 10.0f, 1e-3f);
  for (int i = 0; i < 3; ++i) mBoss->Hit();
  mBoss->OnHealthBall();
  Tick(*mBoss, 30);
  mBoss->OnHealthBall();
  Tick(*mBoss, 30);
  mBoss->OnHealthBall();
  Tick(*mBoss, 300);
  // Healing runs a point a second; each new ball cuts the one before after 30 ticks, 0.3 points,
  // and the last heals a whole point: 7 + 0.3 + 0.3 + 1.
  EXPECT_NEAR(mBoss->GetHealth(), 7.0f + 0.3f + 0.3f + 1.0f, 1e-3f);
  // Each of the six balls came while health was short of the start, and each sounded once.
  EXPECT_EQ(mHost.CountSoundFiles("sounds/healing"), 6);
}

TEST_F(SlonomuhBossTest, AHealedPointIsWholeSoTheLastBombStillBeatsIt) {
  for (int i = 0; i < 5; ++i) mBoss->Hit();
  for (int ball = 0; ball < 3; ++ball) {
    mBoss->OnHealthBall();
    Tick(*mBoss, 150);
  }
  // Three full heals from 5 give exactly 8, with no fraction left over.
  EXPECT_EQ(mBoss->GetHealth(), 8.0f);
  for (int i = 0; i < 8; ++i) mBoss->Hit();
  EXPECT_EQ(mBoss->GetHealth(), 0.0f);
}

TEST_F(SlonomuhBossTest, TheFlashAndTheEffectRestartOnlyOnceTheEffectHasPlayed) {
  mBoss->Hit();
  mBoss->OnHealthBall();
  EXPECT_TRUE(mBoss->IsHealing());
  Tick(*mBoss, 50);
  // Half a second after the ball the flash is at its peak.
  EXPECT_NEAR(mBoss->GetFlash(), 1.0f, 0.02f);
  mBoss->OnHealthBall();  // the effect still plays: no new flash
  Tick(*mBoss, 50);
  EXPECT_NEAR(mBoss->GetFlash(), 0.0f, 0.03f);
  // The effect's 25 frames at 25 a second take 100 ticks, so at 110 it is over.
  Tick(*mBoss, 10);  // 25 frames at 25 a second: the effect has ended
  EXPECT_FALSE(mBoss->IsHealing());
  mBoss->OnHealthBall();
  EXPECT_TRUE(mBoss->IsHealing());
  Tick(*mBoss, 20);
  EXPECT_GT(mBoss->GetFlash(), 0.3f);
}

TEST_F(SlonomuhBossTest, HealingNeverPassesTheStartNorRevivesIt) {
  mBoss->OnHealthBall();
  Tick(*mBoss, 200);
  EXPECT_EQ(mBoss->GetHealth(), 10.0f);
  // At full health a ball neither heals nor sounds.
  EXPECT_EQ(mHost.CountSoundFiles("sounds/healing"), 0) << "nothing to heal: no sound";
  for (int i = 0; i < 10; ++i) mBoss->Hit();
  mBoss->OnHealthBall();
  // At zero health a ball still starts the healing and its sound, but raises no health.
  EXPECT_TRUE(mBoss->IsHealing());
  EXPECT_EQ(mHost.CountSoundFiles("sounds/healing"), 1);
  Tick(*mBoss, 200);
  EXPECT_EQ(mBoss->GetHealth(), 0.0f);
}

TEST_F(SlonomuhBossTest, HeldByADialogItAnimatesAndFlashesInPlace) {
  mBoss->OnHealthBall();
  Tick(*mBoss, 40);
  const float x = mBoss->GetPos().mX;
  const float frame = mBoss->GetFrame();
  // Held updates keep the boss in place while its frames and flash go on.
  Tick(*mBoss, 20, false);
  EXPECT_EQ(mBoss->GetPos().mX, x);
  EXPECT_NE(mBoss->GetFrame(), frame);
  EXPECT_GT(mBoss->GetFlash(), 0.5f);
}

TEST_F(SlonomuhBossTest, BeatenItFliesOffAboveTheShadeAndOnlyThenIsDead) {
  mBoss->SetHealth(1.0f);
  mBoss->Hit();
  // The killing hit leaves the boss struck, not dead, with its death voice already sounded.
  EXPECT_EQ(mBoss->GetState(), CSlonomuhBoss::StruckLeft);
  EXPECT_EQ(mHost.CountSoundFiles("sounds/boss_voices/boss_07_death"), 1);
  EXPECT_FALSE(mBoss->IsDead());
  EXPECT_FALSE(mBoss->BlocksBallRelease());
  ASSERT_TRUE(RunTo(*mBoss, CSlonomuhBoss::BeatenLeft, 100));
  EXPECT_TRUE(mBoss->IsWon());
  ASSERT_TRUE(RunTo(*mBoss, CSlonomuhBoss::AwayLeft, 100));
  // Only once it flies away does the boss hold back the release of balls.
  EXPECT_TRUE(mBoss->BlocksBallRelease());
  Tick(*mBoss, 10);
  EXPECT_TRUE(mBoss->IsAboveShade());
  EXPECT_EQ(mBoss->GetShade(), CSlonomuhBoss::kShadeMost);
  // Away it flies even while a dialog holds the fight.
  const float x = mBoss->GetPos().mX;
  Tick(*mBoss, 10, false);
  // Flying away moves half a pixel a tick, held updates included.
  EXPECT_NEAR(mBoss->GetPos().mX, x - 5.0f, 1e-3f);
  for (int i = 0; i < 3000 && !mBoss->IsDead(); ++i) mBoss->Update(false);
  EXPECT_TRUE(mBoss->IsDead());
  // The boss counts as dead only once it is past x −100, and the death voice does not sound again.
  EXPECT_LT(mBoss->GetPos().mX, -100.0f);
  EXPECT_EQ(mHost.CountSoundFiles("sounds/boss_voices/boss_07_death"), 1);
  Tick(*mBoss, 60);
  // Once dead, the boss is no longer drawn above the shade.
  EXPECT_FALSE(mBoss->IsAboveShade());
}

}  // namespace
}  // namespace zorvik
