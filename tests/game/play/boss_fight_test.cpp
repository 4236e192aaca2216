// The board's side of a boss fight, with a boss double: which balls burst at
// the boss's line on each field, what a bomb or a health ball does there, and
// how the fight ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/data/profile_store.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/boss_interface.h"
#include "game/play/fly_bee.h"
#include "game/play/game_board.h"
#include "tests/support/game_board_fixture.h"

namespace zorvik {
namespace {

using zorvik_test::GameBoardFixture;
using zorvik_test::LevelXml;
using Access = CGameBoardTestAccess;

// Stands at x 300 with the walking boss's hit span, and counts what the board does to it.
class FakeBoss final : public CBossInterface {
 public:
  // Every update is counted; those with full false are counted again as held. While dead, the
  // death time grows by 0.01 per update, so the win test's 2.0 means about 200 updates after
  // death.
  void Update(bool full) override {
    ++mUpdates;
    if (!full) ++mHeldUpdates;
    if (IsDead()) mDeathTime += 0.01f;
  }
  void Draw(vantor::Graphics*) override {}
  void DrawHealthBar(vantor::Graphics*, float, float) override {}
  void OnHealthBall() override { ++mHealthBalls; }
  bool IsShielded() const override { return mShielded; }
  void WatchBall(CBall&) override { ++mWatched; }
  bool IsAboveShade() const override { return false; }
  void Hit() override {
    ++mHits;
    mHealth = std::max(0.0f, mHealth - 1.0f);
  }
  void SetHealth(float health) override { mHealth = health; }
  // A boss with no health but mLeaving set is not yet dead. This is how the tests model a beaten
  // boss still flying off the screen.
  bool IsDead() const override { return mHealth <= 0.0f && !mLeaving; }
  float GetDeathTime() const override { return mDeathTime; }
  float GetHealth() const override { return mHealth; }
  void Freeze() override { ++mFreezes; }
  void Reset() override {}
  void SetPosY(int) override {}
  void SetMoveSpeedMult(float) override {}
  void SetLeftCorner(int) override {}
  void SetRightCorner(int) override {}
  void SetTimeBetweenSpells(float) override {}
  bool BlocksBallRelease() const override { return false; }
  // The hit span runs from 295 to 385 inclusive. A bomb at x 385.9 truncates to 385 and hits; one
  // at 386 misses.
  bool IsInHitRange(int x) const override { return x >= 300 - 5 && x <= 300 + 85; }
  int GetBossNumber() const override { return mNumber; }
  void SlowDown() override { ++mSlowDowns; }
  CMotionPoint GetPos() const override { return {mX, 441.0f}; }
  bool IsWon() const override { return mWon; }
  void Win() override { mWon = true; }
  // A saved moment holds only the health, and restoring it reads back element 0.
  void SaveMoment(std::vector<double>& moment) const override { moment = {double(mHealth)}; }
  void RestoreMoment(const std::vector<double>& moment) override { mHealth = float(moment.at(0)); }

  // mNumber starts at 2, but the boss factory overwrites it with the level's boss number.
  int mNumber = 2;
  float mX = 300.0f;
  float mHealth = 5.0f;
  float mDeathTime = 0.0f;
  bool mShielded = false;
  bool mLeaving = false;  // beaten but not yet gone, as the flying boss while it flies off
  bool mWon = false;
  int mUpdates = 0, mHeldUpdates = 0, mHits = 0, mHealthBalls = 0, mWatched = 0, mFreezes = 0, mSlowDowns = 0;
};

class BossFightTest : public ::testing::Test, public GameBoardFixture {
 protected:
  BossFightTest() {
    // Text ids 90 to 94 all read "Ouch", so a hit can be checked against that one text whichever
    // of these ids the board uses. Id 97 is the text expected for a bomb that lands on a dead
    // boss.
    mServices.mTexts.LoadFromText(L"90 Ouch\n91 Ouch\n92 Ouch\n93 Ouch\n94 Ouch\n97 Dead already\n");
    // The factory keeps a raw pointer to each boss it makes while the board receives the
    // unique_ptr. Each build therefore replaces mBoss, which points into the most recently built
    // board.
    mBossFactory = [this](const CBossSetup& setup, CBossHost&) {
      auto boss = std::make_unique<FakeBoss>();
      boss->mNumber = setup.mNumber;
      mBoss = boss.get();
      return boss;
    };
  }

  CGameBoard& BuildBossLevel(const std::string& size, int bossNumber = 2, const std::string& more = "") {
    // Every boss level gets health 5, 3 balls, and 300 between balls; `more` appends extra
    // attributes. RunToPlay brings the board into play before any test acts.
    CGameBoard& board = Build("level_5.xml", LevelXml("board_size=\"" + size + "\" boss_level=\"1\" boss_number=\"" +
                                                          std::to_string(bossNumber) +
                                                          "\" boss_hp=\"5\" balls_in_boss_level=\"3\" "
                                                          "time_between_balls=\"300.0\" " + more,
                                                      ""));
    RunToPlay();
    return board;
  }

  // Whether a bomb at (x, y) bursts in one pass of the boss line.
  bool Bursts(CGameBoard& board, float x, float y, const std::string& kind = "bomb") {
    // Leaves exactly one ball on the field and runs a single boss-line pass over it. An empty ball
    // list afterwards means that ball burst.
    Access::ClearBalls(board);
    Access::AddBall(board, kind, x, y);
    Access::BossLevelBalls(board);
    return board.GetBalls().empty();
  }

  FakeBoss* mBoss = nullptr;
};

TEST_F(BossFightTest, TheLevelMakesItsBossWithTheLevelsHealth) {
  CGameBoard& board = BuildBossLevel("big", 6);
  ASSERT_NE(mBoss, nullptr);
  EXPECT_EQ(board.GetBoss(), mBoss);
  EXPECT_EQ(mBoss->GetBossNumber(), 6);
  EXPECT_EQ(mBoss->GetHealth(), 5.0f);
  EXPECT_GT(mBoss->mUpdates, 0);
}

TEST_F(BossFightTest, BallsBurstBelowTheBossLineOfTheirField) {
  struct Case {
    const char* mSize;
    int mBoss;
    bool mShielded;
    float mLine;
  };
  // Each row gives the last y at which a ball at x 600 survives. Big and medium fields use 478,
  // small uses 438, a shield moves the line to 448, and boss 7 uses 398. Half a pixel lower, the
  // ball must burst.
  const Case cases[] = {
      {"big", 2, false, 478.0f},  {"medium", 2, false, 478.0f}, {"small", 2, false, 438.0f},
      {"small", 2, true, 448.0f}, {"big", 2, true, 448.0f},     {"big", 7, false, 398.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mSize) + " boss " + std::to_string(c.mBoss) + (c.mShielded ? " shielded" : ""));
    CGameBoard& board = BuildBossLevel(c.mSize, c.mBoss);
    // The shield is set after the build and before the pass, so the line has to be read at pass
    // time.
    mBoss->mShielded = c.mShielded;
    EXPECT_FALSE(Bursts(board, 600.0f, c.mLine));
    EXPECT_TRUE(Bursts(board, 600.0f, c.mLine + 0.5f));
  }
}

TEST_F(BossFightTest, ABombInTheHitSpanHurtsTheBossWithTextAndSound) {
  CGameBoard& board = BuildBossLevel("big");
  // The bomb sound count is taken as a baseline so only the sound from this burst is measured.
  const int bombs = CountSounds(CSound::Bomb);
  ASSERT_TRUE(Bursts(board, 385.9f, 480.0f));  // truncated to 385: the span's last pixel
  EXPECT_EQ(mBoss->mHits, 1);
  EXPECT_EQ(CountSounds(CSound::Bomb), bombs + 1);
  ASSERT_EQ(board.GetFloatingTexts().size(), 1u);
  EXPECT_EQ(board.GetFloatingTexts()[0].GetText(), L"Ouch");
  // The most recent frame effect on the board must be the small explosion.
  EXPECT_EQ(Access::GetFrameEffectName(board, Access::GetFrameEffectCount(board) - 1), "explosion_small");

  ASSERT_TRUE(Bursts(board, 386.0f, 480.0f));  // one pixel out: a miss
  EXPECT_EQ(mBoss->mHits, 1);
  EXPECT_EQ(CountSoundFiles("sounds/bomb_miss"), 1);
}

TEST_F(BossFightTest, ShieldedBossesTakeTheBlowWithoutText) {
  CGameBoard& board = BuildBossLevel("big");
  mBoss->mShielded = true;
  ASSERT_TRUE(Bursts(board, 340.0f, 460.0f));
  EXPECT_EQ(mBoss->mHits, 1);  // the boss decides that a shield takes no damage
  EXPECT_TRUE(board.GetFloatingTexts().empty());
  // Even though the boss counts the hit, the board plays the miss sound for a shielded boss.
  EXPECT_EQ(CountSoundFiles("sounds/bomb_miss"), 1);
}

TEST_F(BossFightTest, ABombOnADeadBossSaysSoAndStillBangs) {
  CGameBoard& board = BuildBossLevel("big");
  // With health 0 and mLeaving false, IsDead is true before the bomb lands.
  mBoss->mHealth = 0.0f;
  const int bombs = CountSounds(CSound::Bomb);
  ASSERT_TRUE(Bursts(board, 340.0f, 480.0f));
  ASSERT_EQ(board.GetFloatingTexts().size(), 1u);
  EXPECT_EQ(board.GetFloatingTexts()[0].GetText(), L"Dead already");
  EXPECT_EQ(CountSounds(CSound::Bomb), bombs + 1);
}

TEST_F(BossFightTest, HealthBallsGoToTheBossOnlyInsideItsSpan) {
  CGameBoard& board = BuildBossLevel("big", 7);
  // Boss 7's line is 398, so a health ball at y 400 bursts. At x 340 it lies inside the 295 to 385
  // span.
  ASSERT_TRUE(Bursts(board, 340.0f, 400.0f, "health"));
  EXPECT_EQ(mBoss->mHealthBalls, 1);
  EXPECT_EQ(mBoss->mHits, 0);
  EXPECT_EQ(CountSoundFiles("sounds/bomb_health"), 1);
  EXPECT_EQ(Access::GetFrameEffectName(board, Access::GetFrameEffectCount(board) - 1), "explosion_health");
  // x 100 is outside the span, so the boss gets no health ball and the miss sound plays.
  ASSERT_TRUE(Bursts(board, 100.0f, 400.0f, "health"));
  EXPECT_EQ(mBoss->mHealthBalls, 1);
  EXPECT_EQ(CountSoundFiles("sounds/bomb_miss"), 1);
}

TEST_F(BossFightTest, AFishHitSoundsLikeAFish) {
  CGameBoard& board = BuildBossLevel("big", 3);
  // Boss 3 hit inside its span plays the fish bomb sound.
  ASSERT_TRUE(Bursts(board, 340.0f, 480.0f));
  EXPECT_EQ(CountSoundFiles("sounds/bomb_fish"), 1);
}

TEST_F(BossFightTest, ADeadBossWinsTheLevelAfterItsDeathDelay) {
  CProfileStore& profiles = mServices.GetProfileStore();
  profiles.CreateProfile(L"tester");
  profiles.SetCurrentName(L"tester");
  // Giving the profile a nonzero time-to-boss lets the test check that winning resets it to 0.
  profiles.SetTimeToBoss(40);
  CGameBoard& board = BuildBossLevel("big");
  mBoss->mHealth = 0.0f;
  // The death time near 2.0 shows the win banner waits for about 200 boss updates after death.
  ASSERT_TRUE(RunUntil([&] { return board.IsWinBannerRunning(); }, 400));
  EXPECT_TRUE(mBoss->IsWon());
  EXPECT_NEAR(mBoss->GetDeathTime(), 2.0f, 0.02f);
  ASSERT_NE(profiles.GetCurrentProfile(), nullptr);
  EXPECT_EQ(profiles.GetCurrentProfile()->mTimeToBoss, 0);
  ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() == CLevelOutcome::Won; }, 3000));
  EXPECT_TRUE(mServices.IsDialogOpen(DIALOG_BOSS_VICTORY));
  ASSERT_EQ(mServices.mResults.size(), 1u);
  EXPECT_EQ(mServices.mResults[0].mKind, CResultKind::BossVictory);
  // The result carries the boss number set at build, the default 2.
  EXPECT_EQ(mServices.mResults[0].mBossNumber, 2) << "the picture of the boss beaten";
}

TEST_F(BossFightTest, TheFightIsLostOnceTheBombsAreSpentAndTheFieldIsEmpty) {
  CGameBoard& board = BuildBossLevel("big");
  // With no bomb drops left and the field emptied, the board must reach an outcome, and it must be
  // a loss.
  Access::SetBombDrops(board, 0);
  Access::ClearBalls(board);
  ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() != CLevelOutcome::None; }, 2000));
  EXPECT_EQ(board.GetOutcome(), CLevelOutcome::Lost);
  EXPECT_TRUE(mServices.IsDialogOpen(DIALOG_BOSS_DEFEAT));
  EXPECT_EQ(mServices.mMusic, "sounds/interface/defeat_melody.ogg");
}

// The flying boss counts as dead only once it has left the screen: struck down by
// the last bomb, it is flying off when the field empties, and that is no defeat.
TEST_F(BossFightTest, ABeatenBossOnItsWayOutIsNoDefeatWhenTheBombsAreSpent) {
  CGameBoard& board = BuildBossLevel("big", 7);
  Access::SetBombDrops(board, 0);
  Access::ClearBalls(board);
  mBoss->mHealth = 0.0f;
  // Setting mLeaving keeps IsDead false, so 300 ticks with no bombs and no balls must still give
  // no outcome. Clearing it lets the board see a dead boss and call the fight won instead of lost.
  mBoss->mLeaving = true;
  RunTicks(300);
  EXPECT_EQ(board.GetOutcome(), CLevelOutcome::None);
  EXPECT_FALSE(mServices.IsDialogOpen(DIALOG_BOSS_DEFEAT));
  mBoss->mLeaving = false;
  ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() != CLevelOutcome::None; }, 3000));
  EXPECT_EQ(board.GetOutcome(), CLevelOutcome::Won);
}

TEST_F(BossFightTest, ABombCarriedOffTheTopByARisingBeeIsGoneWithIt) {
  CGameBoard& board = BuildBossLevel("big");
  Access::ClearBalls(board);
  // The bomb is detached from the board's hold on it before a bee is forced into the carrying
  // state. The bee's moment is saved, edited and restored so it carries this bomb's serial.
  CBall& bomb = Access::AddBall(board, "bomb", 300.0f, 139.0f);
  bomb.Detach();
  const uint32_t serial = bomb.GetSerial();
  board.SpawnRisingBee(300.0f, 100.0f);
  CFlyBee::Moment carrying;
  board.GetBees().back()->SaveMoment(carrying);
  carrying.mState = CFlyBee::Carrying;
  carrying.mBall = serial;
  board.GetBees().back()->RestoreMoment(carrying);
  ASSERT_TRUE(RunUntil([&] { return board.GetBees().empty(); }, 5000));
  // Two extra ticks after the bee leaves let the board drop the ball before the check that no ball
  // keeps that serial.
  RunTicks(2);
  for (const auto& ball : board.GetBalls()) EXPECT_NE(ball->GetSerial(), serial);
}

TEST_F(BossFightTest, TheBossSpellsReachTheBoss) {
  CGameBoard& board = BuildBossLevel("big");
  // Spells go into slots 0 and 1, which match the buttons kFirstSpellButtonId and
  // kFirstSpellButtonId + 1 clicked below.
  Access::GiveSpell(board, "freeze", 0);
  Access::GiveSpell(board, "slowmoboss", 1);
  RunTicks(200);
  board.OnSpellButtonClicked(kFirstSpellButtonId);
  board.OnSpellButtonClicked(kFirstSpellButtonId + 1);
  EXPECT_EQ(mBoss->mFreezes, 1);
  EXPECT_EQ(mBoss->mSlowDowns, 1);
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

class KeyFogTest : public ::testing::Test, public zorvik_test::GameBoardFixture {
 protected:
  CGameBoard& BuildWithSlots(const std::string& slots) {
    // Builds a big boss-4 level with no boss health or ball count given, holding only the bonus
    // slots passed in.
    CGameBoard& board = Build("level_30.xml", zorvik_test::LevelXml("board_size=\"big\" boss_level=\"1\" boss_number=\"4\" "
                                                                    "time_between_balls=\"300.0\"",
                                                                    "<BonusSlots>" + slots + "</BonusSlots>"));
    RunToPlay();
    return board;
  }
  std::vector<std::string> Spells() {
    std::vector<std::string> spells;
    // Lists each slot's spell in slot order, so an emptied slot shows as an empty string at its
    // index.
    for (const auto& slot : Board().GetSlots()) spells.push_back(slot->GetSpell());
    return spells;
  }
};

TEST_F(KeyFogTest, TheFogEmptiesTheKeysSlotAndTheKeyTurnsUpElsewhereLater) {
  CGameBoard& board = BuildWithSlots("<slot name=\"hammer\"/><slot name=\"slowmo\"/><slot name=\"key\"/>");
  board.MoveKeySpell(400.0f, 440.0f);
  // The fog travels as wisps, and the slots are read only after every wisp is gone.
  ASSERT_TRUE(RunUntil([&] { return board.GetWisps().empty(); }, 5000));
  std::vector<std::string> spells = Spells();
  // The key's own slot, index 2, is emptied, and no slot holds the key yet.
  EXPECT_EQ(spells[2], "");
  EXPECT_EQ(std::count(spells.begin(), spells.end(), "key"), 0);
  RunTicks(160);
  spells = Spells();
  EXPECT_EQ(spells[2], "");
  // 160 ticks later the key is back in exactly one slot, and that slot is not its old one.
  EXPECT_EQ(std::count(spells.begin(), spells.end(), "key"), 1);
}

TEST_F(KeyFogTest, WithoutAKeyTheFogEmptiesTheFirstSlot) {
  CGameBoard& board = BuildWithSlots("<slot name=\"hammer\"/><slot name=\"slowmo\"/>");
  board.MoveKeySpell(400.0f, 440.0f);
  ASSERT_TRUE(RunUntil([&] { return board.GetWisps().empty(); }, 5000));
  // Without a key the first slot is emptied and the second keeps its spell.
  EXPECT_EQ(Spells()[0], "");
  EXPECT_EQ(Spells()[1], "slowmo");
}

}  // namespace
}  // namespace zorvik
