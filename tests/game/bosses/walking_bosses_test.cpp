// The walking bosses with powers: the skeleton's shield, the snowman's and
// the churban's spells, and the fish that speeds up with every hit.
#include <gtest/gtest.h>

#include <memory>

#include "game/bosses/churban_boss.h"
#include "game/bosses/fish_boss.h"
#include "game/bosses/skelet_boss.h"
#include "game/bosses/snowman_boss.h"
#include "tests/game/bosses/fake_boss_host.h"

namespace zorvik {
namespace {

using zorvik_test::FakeBossHost;

// Each tick is one Update(true). The timings below assume 0.01 s per tick and a quarter frame per
// tick, so a 10-frame sequence takes 40 ticks and one second takes 100.
template <typename Boss>
void Tick(Boss& boss, int ticks) {
  for (int i = 0; i < ticks; ++i) boss.Update(true);
}

// Runs until the boss is in the state; false when it never gets there.
template <typename Boss>
bool RunTo(Boss& boss, int state, int limit = 10000) {
  // The state is checked before each update, so a boss already in the state returns true at once
  // without moving. The loop at 170 relies on this for RaisingLeft, which 167 has already reached.
  for (int i = 0; i < limit && boss.GetState() != state; ++i) boss.Update(true);
  return boss.GetState() == state;
}

// Boss 5 gets the eight shared sequences plus eight shield sequences, each 10 frames. The shield
// time is set to lie between 8 and 14 seconds, and the boss has 10 health with its left corner at
// 0.
class SkeletBossTest : public ::testing::Test {
 protected:
  SkeletBossTest() {
    mHost.AddWalkingFrames(5, 10);
    for (const char* name : {"shield_down_left/boss_05_shielddownleft_%.4i",
                             "shield_down_right/boss_05_shielddownright_%.4i",
                             "shield_up_left/boss_05_shieldupleft_%.4i", "shield_up_right/boss_05_shieldupright_%.4i",
                             "shield_walk_left/boss_05_shieldwalkleft_%.4i",
                             "shield_walk_right/boss_05_shieldwalkright_%.4i",
                             "shield_turn_left/boss_05_shieldturnleft_%.4i",
                             "shield_turn_right/boss_05_shieldturnright_%.4i"}) {
      mHost.AddFrames(std::string("images/boses/boss_05/") + name, 10);
    }
    mHost.mServices.mSettings.mSkeletonShieldTimeMin = 8.0f;
    mHost.mServices.mSettings.mSkeletonShieldTimeMax = 14.0f;
    mBoss = std::make_unique<CSkeletBoss>(1.0f, mHost);
    mBoss->SetHealth(10.0f);
    mBoss->SetLeftCorner(0);
  }

  FakeBossHost mHost;
  std::unique_ptr<CSkeletBoss> mBoss;
};

// The first hit only starts the flinch, and the shield goes up after it ends. Health falls from 10
// to 8 because the hit made during the flinch still counts.
TEST_F(SkeletBossTest, AHitRaisesTheShieldForItsTimeAndNoBombHurtsItMeanwhile) {
  mBoss->Hit();
  EXPECT_EQ(mBoss->GetState(), CSkeletBoss::HitFacingLeft);
  EXPECT_FALSE(mBoss->IsShielded());
  mBoss->Hit();  // a second bomb during the flinch still counts
  EXPECT_EQ(mBoss->GetHealth(), 8.0f);
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::RaisingLeft));
  EXPECT_GE(mBoss->GetShieldTime(), 8.0f);
  EXPECT_LT(mBoss->GetShieldTime(), 14.0f);
  // In each shielded state the boss is shielded, and a hit neither takes health nor changes its
  // state.
  for (int state : {CSkeletBoss::RaisingLeft, CSkeletBoss::ShieldLeft, CSkeletBoss::LoweringLeft}) {
    ASSERT_TRUE(RunTo(*mBoss, state));
    EXPECT_TRUE(mBoss->IsShielded()) << state;
    mBoss->Hit();
    EXPECT_EQ(mBoss->GetHealth(), 8.0f) << state;
    EXPECT_EQ(mBoss->GetState(), state);
  }
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::Left));
  EXPECT_FALSE(mBoss->IsShielded());
}

// Once its time runs out, the shield stays up while the walk finishes its round. That round is 10
// frames at 4 ticks each, so lowering must start within 41 ticks.
TEST_F(SkeletBossTest, AnExpiredShieldWalksOnUntilItsSequenceEnds) {
  mBoss->Hit();
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::ShieldLeft));
  const float shield = mBoss->GetShieldTime();
  // At 100 ticks a second, shield * 100 + 1 ticks is just past the drawn shield time.
  Tick(*mBoss, int(shield * 100.0f) + 1);
  EXPECT_LE(mBoss->GetShieldTime(), 0.0f);
  // Still shielded: the lowering waits for the walk to wrap (40 ticks a round).
  EXPECT_EQ(mBoss->GetState(), CSkeletBoss::ShieldLeft);
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::LoweringLeft, 41));
}

// A left corner of 395 puts the turn point near the start, so the shielded walk reaches it within
// 100 ticks. The 10-frame turn then ends within 41 ticks, and the boss is still shielded while it
// walks right.
TEST_F(SkeletBossTest, AShieldedWalkTurnsAtItsCornerWhateverTheShieldTime) {
  mBoss->SetLeftCorner(395);
  mBoss->Hit();
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::ShieldLeft));
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::ShieldTurnAtLeft, 100));
  ASSERT_TRUE(RunTo(*mBoss, CSkeletBoss::ShieldRight, 41));
  EXPECT_TRUE(mBoss->IsShielded());
}

// With 1 health left, the hit goes straight to the dying state instead of the flinch.
TEST_F(SkeletBossTest, TheLastHitFellsItFacingItsWay) {
  mBoss->SetHealth(1.0f);
  mBoss->Hit();
  EXPECT_EQ(mBoss->GetState(), CSkeletBoss::DyingLeft);
  EXPECT_TRUE(mBoss->IsDead());
}

// Bosses 4 and 6 get the shared sequences and both spell sequences. Boss 6 gets 40 spell frames
// and boss 4 gets 120.
class CastingBossTest : public ::testing::Test {
 protected:
  CastingBossTest() {
    for (int number : {4, 6}) {
      mHost.AddWalkingFrames(number, 10);
      mHost.AddBossFrames(number, "spell_left/boss_0%i_spellleft_%.4i", number == 6 ? 40 : 120);
      mHost.AddBossFrames(number, "spell_right/boss_0%i_spellright_%.4i", number == 6 ? 40 : 120);
    }
  }

  // Every test here builds its snowman this way: 5 health, left corner 0, and one second between
  // spells, so the first cast comes after about 100 ticks.
  std::unique_ptr<CSnowManBoss> Snowman() {
    auto boss = std::make_unique<CSnowManBoss>(1.0f, mHost);
    boss->SetHealth(5.0f);
    boss->SetLeftCorner(0);
    boss->SetTimeBetweenSpells(1.0f);
    return boss;
  }

  FakeBossHost mHost;
};

// The countdown reads 1.0 when the cast starts, so it has been reset for the next spell.
// Ninety-seven ticks at a quarter frame each reach frame 24.25, just past the shake. The ice falls
// only when the boss returns to walking, and the time since the spell is about zero at that point.
TEST_F(CastingBossTest, TheSnowmanShakesTheFieldAtFrame24AndDropsIceAtTheEnd) {
  auto boss = Snowman();
  ASSERT_TRUE(RunTo(*boss, CCastingBoss::CastingLeft, 101));
  EXPECT_NEAR(boss->GetSpellCountdown(), 1.0f, 1e-6f);
  Tick(*boss, 97);  // frame 24.25
  EXPECT_EQ(mHost.Count("shake"), 1);
  ASSERT_TRUE(RunTo(*boss, CCastingBoss::Left));
  EXPECT_EQ(mHost.Count("ice balls"), 1);
  EXPECT_NEAR(boss->GetSinceSpell(), 0.0f, 0.011f);
}

// Eighty ticks reach frame 20, before the shake at 24. One hundred twenty ticks reach frame 30,
// after it. In both cases the hit ends the cast before its last frame, so no ice falls.
TEST_F(CastingBossTest, AHitBreaksTheSnowmansSpellOff) {
  struct Case {
    int mTicks;  // into the casting: frame = ticks / 4
    int mShakes;
  };
  for (const Case c : {Case{80, 0}, Case{120, 1}}) {
    mHost.mCalls.clear();
    auto boss = Snowman();
    ASSERT_TRUE(RunTo(*boss, CCastingBoss::CastingLeft, 101));
    Tick(*boss, c.mTicks);
    boss->Hit();
    EXPECT_EQ(boss->GetState(), CCastingBoss::HitFacingLeft);
    Tick(*boss, 100);
    EXPECT_EQ(mHost.Count("shake"), c.mShakes) << c.mTicks;
    EXPECT_EQ(mHost.Count("ice balls"), 0) << c.mTicks;
  }
}

// When it dies mid-cast, the snowman leaves an ice_wave effect 40 pixels right of its position.
// The churban, with half a second between spells, casts within 51 ticks and also dies facing left.
TEST_F(CastingBossTest, KilledWhileCastingLeftTheyDieFacingLeft) {
  auto snowman = Snowman();
  snowman->SetHealth(1.0f);
  ASSERT_TRUE(RunTo(*snowman, CCastingBoss::CastingLeft, 101));
  snowman->Hit();
  EXPECT_EQ(snowman->GetState(), CCastingBoss::DyingLeft);
  ASSERT_NE(mHost.Last("effect ice_wave"), nullptr);
  EXPECT_EQ(mHost.Last("effect ice_wave")->mX, snowman->GetPos().mX + 40.0f);

  CChurbanBoss churban(1.0f, mHost);
  churban.SetHealth(1.0f);
  churban.SetTimeBetweenSpells(0.5f);
  ASSERT_TRUE(RunTo(churban, CCastingBoss::CastingLeft, 51));
  churban.Hit();
  EXPECT_EQ(churban.GetState(), CCastingBoss::DyingLeft);
}

// One hundred ticks take one second off three, which leaves 2.0. The 30 flinch ticks after the hit
// leave it unchanged.
TEST_F(CastingBossTest, TheSpellCountdownRunsOnlyWhileWalking) {
  auto boss = Snowman();
  boss->SetTimeBetweenSpells(3.0f);
  Tick(*boss, 100);
  boss->Hit();
  Tick(*boss, 30);  // flinching
  EXPECT_NEAR(boss->GetSpellCountdown(), 2.0f, 1e-3f);
}

// The fog goes out before frame 106.75, from the x the churban held when it began casting. Once it
// walks again it stays invisible for 499 ticks. It is part-way visible after 100 more and fully
// visible after another 102.
TEST_F(CastingBossTest, TheChurbanSendsTheKeyFogThenVanishesForFiveSeconds) {
  CChurbanBoss boss(1.0f, mHost);
  boss.SetLeftCorner(0);
  boss.SetTimeBetweenSpells(0.5f);
  EXPECT_EQ(boss.GetAlpha(), 255) << "visible at the start";
  ASSERT_TRUE(RunTo(boss, CCastingBoss::CastingLeft, 51));
  // A long wait stops a second cast from resetting the alpha during the checks below.
  boss.SetTimeBetweenSpells(100.0f);  // no second spell while it is watched
  const CMotionPoint at = boss.GetPos();
  Tick(boss, 427);  // frame 106.75
  ASSERT_EQ(mHost.Count("key fog"), 1);
  EXPECT_EQ(mHost.Last("key fog")->mX, at.mX);
  ASSERT_TRUE(RunTo(boss, CCastingBoss::Left));
  EXPECT_EQ(boss.GetAlpha(), 0);
  Tick(boss, 499);
  EXPECT_EQ(boss.GetAlpha(), 0);
  Tick(boss, 100);
  EXPECT_GT(boss.GetAlpha(), 0);
  EXPECT_LT(boss.GetAlpha(), 255);
  Tick(boss, 102);
  EXPECT_EQ(boss.GetAlpha(), 255);
}

// Thirty health keeps the fish alive through twenty hits, which raise its rage to 1.5. The test
// then expects ten ticks of walking to move it 1.5 × 2.8 = 4.2 pixels left, which makes the base
// speed 2.8 pixels per ten ticks.
TEST(FishBossTest, TwentyHitsMakeItHalfAgainAsFast) {
  FakeBossHost host;
  host.AddWalkingFrames(3, 10);
  CFishBoss fish(1.0f, host);
  fish.SetHealth(30.0f);
  fish.SetLeftCorner(0);
  for (int i = 0; i < 20; ++i) fish.Hit();
  EXPECT_NEAR(fish.GetRage(), 1.5f, 1e-5f);
  ASSERT_TRUE(RunTo(fish, CFishBoss::Left));
  const float before = fish.GetPos().mX;
  Tick(fish, 10);
  EXPECT_NEAR(before - fish.GetPos().mX, 1.5f * 2.8f, 1e-3f);
}

// After dying, the fish settles into DeadLeft within 100 ticks. It then stays there and keeps its
// frame below 5, the length of the stand_left sequence, so that sequence loops.
TEST(FishBossTest, BeatenItFloatsAndLoopsItsFrames) {
  FakeBossHost host;
  host.AddWalkingFrames(3, 10);
  host.AddFrames("images/boses/boss_03/stand_left/boss_03_standleft_%.4i", 5);
  CFishBoss fish(1.0f, host);
  fish.SetHealth(1.0f);
  fish.Hit();
  EXPECT_EQ(fish.GetState(), CFishBoss::DyingLeft);
  ASSERT_TRUE(RunTo(fish, CFishBoss::DeadLeft, 100));
  Tick(fish, 20);
  EXPECT_EQ(fish.GetState(), CFishBoss::DeadLeft);
  EXPECT_LT(fish.GetFrame(), 5.0f);
}

// The spans are offsets from the x position, and both ends are inclusive. At x 300 the skeleton is
// hit from 305 to 380, and the others from 295 to 385. One pixel past either end misses.
TEST(BossHitSpanTest, EachBossIsHitOverItsOwnSpan) {
  FakeBossHost host;
  struct Case {
    const char* mName;
    std::unique_ptr<CBaseBoss> mBoss;
    int mLeft, mRight;
  };
  Case cases[] = {{"skeleton", std::make_unique<CSkeletBoss>(1.0f, host), 5, 80},
                  {"snowman", std::make_unique<CSnowManBoss>(1.0f, host), -5, 85},
                  {"fish", std::make_unique<CFishBoss>(1.0f, host), -5, 85}};
  for (Case& c : cases) {
    c.mBoss->SetPosX(300.0f);
    EXPECT_FALSE(c.mBoss->IsInHitRange(300 + c.mLeft - 1)) << c.mName;
    EXPECT_TRUE(c.mBoss->IsInHitRange(300 + c.mLeft)) << c.mName;
    EXPECT_TRUE(c.mBoss->IsInHitRange(300 + c.mRight)) << c.mName;
    EXPECT_FALSE(c.mBoss->IsInHitRange(300 + c.mRight + 1)) << c.mName;
  }
}

}  // namespace
}  // namespace zorvik
