// Hazards on the board: ice balls freezing the bricks around them or paying
// when shattered, fog balls sending wisps that shuffle the slots' spells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/data/level_desc.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/fly_bee.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/spell_bar.h"
#include "game/play/time_history.h"
#include "tests/support/game_board_fixture.h"

namespace zorvik {
namespace {

using zorvik_test::GameBoardFixture;
using zorvik_test::LevelXml;
using Access = CGameBoardTestAccess;

// Eight different spells, one per slot of the big field, so any spell that moves shows up in
// SlotSpells.
const std::vector<std::string> kEightSpells = {"slowmo", "hammer", "key", "collect", "change_basket",
                                               "time_reversal", "magnet", "lightning"};

class HazardsTest : public ::testing::Test, public GameBoardFixture {
 protected:
  // Resets the shared carried level values so they don't leak from this test into the next.
  ~HazardsTest() override { CarriedLevelValues() = CCarriedLevelValues(); }

  // A big field (eight slots) holding the given spells, with the first line
  // of bricks where an explosion can reach them.
  CGameBoard& BuildLevel(const std::string& attributes, const std::vector<std::string>& spells = {}) {
    std::string slots;
    for (const std::string& spell : spells) slots += "<slot name=\"" + spell + "\"/>";
    // Balls are due only every 30 s, so timed drops don't disturb the short runs. The goal is 20
    // red, and RunToPlay has passed the intro before the board is returned.
    CGameBoard& board = Build("level_4.xml", LevelXml("board_size=\"big\" time_between_balls=\"30.0\" " + attributes,
                                                      "<BonusSlots>" + slots +
                                                          "</BonusSlots><NeedBalls><ball color=\"red\" "
                                                          "count=\"20\"/></NeedBalls>"));
    RunToPlay();
    return board;
  }

  std::vector<std::string> SlotSpells() {
    std::vector<std::string> spells;
    for (const auto& slot : Board().GetSlots()) spells.push_back(slot->GetSpell());
    return spells;
  }

  // Counts bricks already frozen plus those with a pending freeze; a freeze delay below 0 means
  // none is pending.
  int FrozenOrFreezing() {
    const auto& bricks = Board().GetBricks();
    return int(std::count_if(bricks.begin(), bricks.end(),
                             [](const auto& b) { return b->IsFrozen() || b->GetFreezeDelay() >= 0.0f; }));
  }
};

TEST_F(HazardsTest, AnIceBallFreezesTheBricksNearItUnlessTheHammerShatteredIt) {
  struct Case {
    const char* mName;
    bool mHammered;
    bool mBoss;
    int mPoints;
  };
  const Case cases[] = {
      {"fuse ran out", false, false, 0},
      {"hammered", true, false, 100},
      {"hammered on a boss level", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mName);
    CGameBoard& board = BuildLevel(c.mBoss ? "boss_level=\"1\"" : "");
    const CBrick& brick = *board.GetBricks().front();
    // The ice ball is placed 20 px above the first brick, within the blast's reach of the first
    // line.
    CBall& ball = Access::AddBall(board, "ice", brick.GetX(), brick.GetY() - 20.0f);
    if (c.mHammered) {
      // Hammering the ball at its own position marks it as shattered before Kill.
      ASSERT_TRUE(ball.HammerTest(ball.GetX(), ball.GetY()));
    }
    ball.Kill();
    // The score is read after Kill but before the explosion, and the sounds are cleared, so both
    // checks measure only the blast.
    const int score = board.GetScore();
    mServices.mSounds.clear();
    Access::ExplodeDyingBalls(board);
    EXPECT_EQ(CountSounds(CSound::IceBomb), 1);
    EXPECT_EQ(board.GetScore() - score, c.mPoints);
    // A hammered ball pays 100, or 0 on a boss level, and freezes nothing. One whose fuse ran out
    // pays nothing and freezes the bricks near it.
    EXPECT_EQ(FrozenOrFreezing() > 0, !c.mHammered);
    RunTicks(70);
    EXPECT_EQ(CountSounds(CSound::Ice) > 0, !c.mHammered) << "the ice sound follows a freezing blast";
  }
}

TEST_F(HazardsTest, EightWispsGiveEverySlotTheSpellOfAnother) {
  CGameBoard& board = BuildLevel("", kEightSpells);
  ASSERT_EQ(SlotSpells(), kEightSpells);
  CBall& fog = Access::AddBall(board, "fog", 400.0f, 300.0f);
  fog.Kill();
  mServices.mSounds.clear();
  Access::ExplodeDyingBalls(board);
  EXPECT_EQ(CountSounds(CSound::FogBomb), 1);
  // One wisp per slot, eight in all.
  ASSERT_EQ(board.GetWisps().size(), 8u);
  EXPECT_EQ(SlotSpells(), kEightSpells) << "the slots change only as the wisps arrive";

  ASSERT_TRUE(RunUntil([&] { return board.GetWisps().empty(); }, 5000));
  std::vector<std::string> after = SlotSpells();
  // Each slot ends with a spell it did not start with. Sorting both lists then shows the same
  // spells were only moved between slots, one show sound per slot.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], kEightSpells[i]) << "slot " << i;
  std::sort(after.begin(), after.end());
  std::vector<std::string> before = kEightSpells;
  std::sort(before.begin(), before.end());
  EXPECT_EQ(after, before) << "the spells are only moved about";
  EXPECT_EQ(CountSoundFiles("sounds/interface/031_spell_show"), 8);
}

TEST_F(HazardsTest, WispsDriftAtTheSettingsSpeedAndNeverShareASlot) {
  CGameBoard& board = BuildLevel("fog_change_spells_count=\"20\"", kEightSpells);
  board.FogExplosion(400.0f, 300.0f);
  // The level asks for 20, but launches beyond the eighth slot are dropped. Sorting then
  // std::unique shows no slot is targeted twice.
  ASSERT_EQ(board.GetWisps().size(), 8u) << "the launches past the eighth slot give up";
  std::vector<int> slots;
  for (const CFogWisp& wisp : board.GetWisps()) slots.push_back(wisp.mSlot);
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(std::unique(slots.begin(), slots.end()), slots.end());

  // Copied by value, because the front wisp itself moves on during the ticks.
  const CFogWisp first = board.GetWisps().front();
  RunTicks(10);
  const CFogWisp& moved = board.GetWisps().front();
  const float travelled = std::hypot(moved.mPosition.mX - first.mPosition.mX, moved.mPosition.mY - first.mPosition.mY);
  // In 10 ticks the wisp covers 10 times mFogChangeSpellFlySpeed, so the speed is per tick.
  EXPECT_NEAR(travelled, 10 * board.GetSettings().mFogChangeSpellFlySpeed, 1e-3f);
}

TEST_F(HazardsTest, WithNoSpellsToSpareAFewWispsStillFly) {
  // Fewer than seven wisps look for spells not yet taken; with every slot
  // holding the same spell they settle for repeats rather than stay home.
  CGameBoard& board = BuildLevel("fog_change_spells_count=\"3\"", std::vector<std::string>(8, "slowmo"));
  // All eight slots hold "slowmo", so no spell is free, yet three wisps still launch.
  board.FogExplosion(400.0f, 300.0f);
  EXPECT_EQ(board.GetWisps().size(), 3u);
}

TEST_F(HazardsTest, TimeReversalTakesBackTheWisps) {
  CGameBoard& board = BuildLevel("", kEightSpells);
  Access::ClearBalls(board);
  // revert_time goes in slot 0, the slot kFirstSpellButtonId triggers below.
  Access::GiveSpell(board, "revert_time", 0);
  board.FogExplosion(400.0f, 300.0f);
  std::vector<uint64_t> hashes;
  std::vector<CMotionPoint> firstWisp;
  for (int tick = 0; tick < 400; ++tick) {
    board.Update();
    hashes.push_back(board.HashField());
    // Reading front() on every tick requires the wisps to stay in flight for all 400 ticks.
    firstWisp.push_back(board.GetWisps().front().mPosition);
  }
  // The reversal is expected to land on the state recorded CTimeHistory::kCapacity ticks before
  // the last one.
  const int target = 400 - CTimeHistory::kCapacity;
  board.OnButtonClicked(kFirstSpellButtonId);
  ASSERT_TRUE(RunUntil([&] { return board.GetState() != CBoardState::TimeReversal; }, 1000));
  EXPECT_EQ(board.HashField(), hashes[size_t(target)]);
  ASSERT_EQ(board.GetWisps().size(), 8u);
  // Exact float equality: the wisp's position is expected to be restored exactly, not recomputed.
  EXPECT_EQ(board.GetWisps().front().mPosition.mX, firstWisp[size_t(target)].mX);
  EXPECT_EQ(board.GetWisps().front().mPosition.mY, firstWisp[size_t(target)].mY);
}

class BeesTest : public HazardsTest {
 protected:
  CGameBoard& BuildBeeLevel(const std::string& attributes = "") {
    CGameBoard& board = BuildLevel(attributes);
    // With the board's balls cleared, only the balls a test adds can be hunted.
    Access::ClearBalls(board);
    return board;
  }

  // One bee of the board's, put where the test wants it, flying right.
  CFlyBee& PlaceBee(float x, float y) {
    // SpawnBees may add more than one bee; the test takes the last one and places it itself.
    Board().SpawnBees();
    CFlyBee& bee = *Board().GetBees().back();
    bee.Place(x, y, 1000.0f, y, 1.0f);
    return bee;
  }
};

TEST_F(BeesTest, ASpawnBringsTheLevelsCountAtItsProbabilityElseOne) {
  for (const auto& [probability, expected] : {std::pair{"100", 3u}, std::pair{"0", 1u}}) {
    SCOPED_TRACE(probability);
    CGameBoard& board = BuildBeeLevel(std::string("fly_bee_spawn_time=\"0.5\" fly_bee_count_one_time=\"3\" "
                                                  "fly_bee_count_one_time_prob=\"") + probability + "\"");
    // A spawn time of 0.5 s is about 50 ticks, well inside the 200-tick limit.
    ASSERT_TRUE(RunUntil([&] { return !board.GetBees().empty(); }, 200));
    EXPECT_EQ(board.GetBees().size(), expected);
    for (const auto& bee : board.GetBees()) {
      EXPECT_GE(bee->GetSpeed(), 1.0f);
      EXPECT_LE(bee->GetSpeed(), 1.3f);
      // Bees start off the field: right-flying ones at x -100 or less, left-flying ones at x 900
      // or more.
      EXPECT_TRUE(bee->GetDirection() == 1 ? bee->GetX() <= -100.0f : bee->GetX() >= 900.0f);
    }
  }
}

TEST_F(BeesTest, ABeeHuntsTheFirstEligibleBallInListOrderNotTheNearest) {
  CGameBoard& board = BuildBeeLevel();
  CFlyBee& bee = PlaceBee(400.0f, 300.0f);
  // A ball is held 39 px below a bee. The red ball is 250 px past that gap (out of reach) and the
  // green one 150 px; the blue one is nearer but added later, so the green one is chosen.
  Access::AddBall(board, "ice", 400.0f, 340.0f);            // not a colour ball
  Access::AddBall(board, "red", 400.0f, 300.0f + 39.0f + 250.0f);  // out of reach
  const CBall& first = Access::AddBall(board, "green", 400.0f, 300.0f + 39.0f + 150.0f);
  Access::AddBall(board, "blue", 430.0f, 339.0f);          // nearer, but later
  ASSERT_FALSE(bee.Update());
  EXPECT_EQ(bee.GetBallSerial(), first.GetSerial());
  EXPECT_FLOAT_EQ(bee.GetX(), 400.0f);
  // The bee heads straight down at its ball; x is unchanged.
  EXPECT_FLOAT_EQ(bee.GetY(), 300.65f) << "0.65 pixels a tick at speed 1";
}

TEST_F(BeesTest, ABeeThatCarriedABallOffNeverHuntsAgain) {
  CGameBoard& board = BuildBeeLevel();
  CFlyBee& bee = PlaceBee(700.0f, 300.0f);
  // The ball is exactly 39 px below the bee, so the first Update catches it.
  CBall& ball = Access::AddBall(board, "red", 700.0f, 339.0f);
  mServices.mSoundFiles.clear();
  bee.Update();
  ASSERT_EQ(bee.GetState(), CFlyBee::Carrying);
  EXPECT_TRUE(ball.IsRemoved());
  EXPECT_EQ(CountSoundFiles("sounds/fly_bees/03_fly_bees_catch_say"), 1);

  const int lost = board.GetLostBalls();
  for (int i = 0; i < 200 && bee.GetState() == CFlyBee::Carrying; ++i) {
    bee.Update();
    if (bee.GetState() == CFlyBee::Carrying) {
      // While carrying, the ball is kept 39 px under the bee.
      EXPECT_FLOAT_EQ(ball.GetY(), bee.GetY() + 39.0f);
    }
  }
  // Leaving past x 780 counts the ball as lost and sets it dying.
  EXPECT_GT(bee.GetX(), 780.0f);
  EXPECT_EQ(board.GetLostBalls(), lost + 1);
  EXPECT_TRUE(ball.IsDying());
  EXPECT_FALSE(bee.CanHunt());

  Access::ExplodeDyingBalls(board);
  CBall& next = Access::AddBall(board, "red", bee.GetX(), bee.GetY() + 50.0f);
  bee.Update();
  // A serial of 0 means the bee has no target, even with a red ball 50 px below it.
  EXPECT_EQ(bee.GetBallSerial(), 0u);
  EXPECT_FALSE(next.IsRemoved());
}

TEST_F(BeesTest, AClickedCarrierSendsItsBallHomeOrDestroysItsBombAndFlees) {
  struct Case {
    const char* mKind;
    bool mBoss;
    int mPoints;
  };
  // A struck bee carrying a colour ball pays 50 points and sends the ball to its own basket. A
  // struck bomb carrier pays nothing on a boss level and sets the bomb dying.
  for (const Case& c : {Case{"red", false, 50}, Case{"bomb", true, 0}}) {
    SCOPED_TRACE(c.mKind);
    CGameBoard& board = BuildBeeLevel(c.mBoss ? "boss_level=\"1\"" : "");
    CFlyBee& bee = PlaceBee(400.0f, 300.0f);
    CBall& ball = Access::AddBall(board, c.mKind, 400.0f, 339.0f);
    bee.Update();
    ASSERT_EQ(bee.GetState(), CFlyBee::Carrying);
    const int score = board.GetScore();
    mServices.mSoundFiles.clear();
    board.MouseDown(400, 300, 1);
    EXPECT_TRUE(bee.IsStruck());
    EXPECT_EQ(board.GetBeesHit(), 1);
    EXPECT_EQ(board.GetScore() - score, c.mPoints);
    EXPECT_EQ(CountSoundFiles("sounds/fly_bees/02_fly_bees_click"), 1);
    if (std::string(c.mKind) == "bomb") {
      EXPECT_TRUE(ball.IsDying());
    } else {
      EXPECT_EQ(ball.GetFlyTarget(), "red");
    }
    // A struck bee can no longer be found under the mouse.
    EXPECT_EQ(board.FindBeeUnderMouse(), nullptr) << "a fleeing bee takes no more clicks";

    const float x = bee.GetX(), y = bee.GetY();
    bee.Update();
    // The fleeing bee moves 2 px a tick, upward.
    EXPECT_NEAR(std::hypot(bee.GetX() - x, bee.GetY() - y), 2.0f, 1e-3f);
    EXPECT_LT(bee.GetY(), y);
  }
}

TEST_F(BeesTest, BeesKeepTheirFullSpeedInSlowMotion) {
  CGameBoard& board = BuildBeeLevel();
  // Placed above the field, so no ball is within reach and the bee just flies.
  CFlyBee& bee = PlaceBee(100.0f, -50.0f);  // above the field: no ball in reach
  board.SetSlowMotionTimer(0.0f);
  RunTicks(100);
  ASSERT_LT(board.GetTimeScale(), 1.0f);
  // The bee covers 100 × 0.65 px in 100 ticks, its full speed, although the board's time scale has
  // dropped below 1.
  EXPECT_NEAR(bee.GetX(), 100.0f + 100 * 0.65f, 1e-2f);
}

TEST_F(BeesTest, TimeReversalPutsTheBeesBack) {
  CGameBoard& board = BuildBeeLevel();
  Access::GiveSpell(board, "revert_time", 0);
  PlaceBee(100.0f, -50.0f);
  std::vector<uint64_t> hashes;
  for (int tick = 0; tick < 400; ++tick) {
    // The second bee is placed before tick 200's Update, so hashes from index 200 on include it.
    if (tick == 200) PlaceBee(300.0f, -60.0f);
    board.Update();
    hashes.push_back(board.HashField());
  }
  board.OnButtonClicked(kFirstSpellButtonId);
  ASSERT_TRUE(RunUntil([&] { return board.GetState() != CBoardState::TimeReversal; }, 1000));
  EXPECT_EQ(board.HashField(), hashes[size_t(400 - CTimeHistory::kCapacity)]);
  // Only one bee after the reversal means the restored state predates tick 200, which requires
  // kCapacity to exceed 200.
  EXPECT_EQ(board.GetBees().size(), 1u);
}

}  // namespace
}  // namespace zorvik
