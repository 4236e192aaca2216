// Hazards on the board: ice balls freezing the bricks around them or paying
// when shattered, fog balls sending wisps that shuffle the slots' spells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/data/level_desc.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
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

const std::vector<std::string> kEightSpells = {"slowmo", "hammer", "key", "collect", "change_basket",
                                               "time_reversal", "magnet", "lightning"};

class HazardsTest : public ::testing::Test, public GameBoardFixture {
 protected:
  ~HazardsTest() override { CarriedLevelValues() = CCarriedLevelValues(); }

  // A big field (eight slots) holding the given spells, with the first line
  // of bricks where an explosion can reach them.
  CGameBoard& BuildLevel(const std::string& attributes, const std::vector<std::string>& spells = {}) {
    std::string slots;
    for (const std::string& spell : spells) slots += "<slot name=\"" + spell + "\"/>";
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
    CBall& ball = Access::AddBall(board, "ice", brick.GetX(), brick.GetY() - 20.0f);
    if (c.mHammered) {
      ASSERT_TRUE(ball.HammerTest(ball.GetX(), ball.GetY()));
    }
    ball.Kill();
    const int score = board.GetScore();
    mServices.mSounds.clear();
    Access::ExplodeDyingBalls(board);
    EXPECT_EQ(CountSounds(CSound::IceBomb), 1);
    EXPECT_EQ(board.GetScore() - score, c.mPoints);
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
  ASSERT_EQ(board.GetWisps().size(), 8u);
  EXPECT_EQ(SlotSpells(), kEightSpells) << "the slots change only as the wisps arrive";

  ASSERT_TRUE(RunUntil([&] { return board.GetWisps().empty(); }, 5000));
  std::vector<std::string> after = SlotSpells();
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
  ASSERT_EQ(board.GetWisps().size(), 8u) << "the launches past the eighth slot give up";
  std::vector<int> slots;
  for (const CFogWisp& wisp : board.GetWisps()) slots.push_back(wisp.mSlot);
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(std::unique(slots.begin(), slots.end()), slots.end());

  const CFogWisp first = board.GetWisps().front();
  RunTicks(10);
  const CFogWisp& moved = board.GetWisps().front();
  const float travelled = std::hypot(moved.mPosition.mX - first.mPosition.mX, moved.mPosition.mY - first.mPosition.mY);
  EXPECT_NEAR(travelled, 10 * board.GetSettings().mFogChangeSpellFlySpeed, 1e-3f);
}

TEST_F(HazardsTest, WithNoSpellsToSpareAFewWispsStillFly) {
  // Fewer than seven wisps look for spells not yet taken; with every slot
  // holding the same spell they settle for repeats rather than stay home.
  CGameBoard& board = BuildLevel("fog_change_spells_count=\"3\"", std::vector<std::string>(8, "slowmo"));
  board.FogExplosion(400.0f, 300.0f);
  EXPECT_EQ(board.GetWisps().size(), 3u);
}

TEST_F(HazardsTest, TimeReversalTakesBackTheWisps) {
  CGameBoard& board = BuildLevel("", kEightSpells);
  Access::ClearBalls(board);
  Access::GiveSpell(board, "revert_time", 0);
  board.FogExplosion(400.0f, 300.0f);
  std::vector<uint64_t> hashes;
  std::vector<CMotionPoint> firstWisp;
  for (int tick = 0; tick < 400; ++tick) {
    board.Update();
    hashes.push_back(board.HashField());
    firstWisp.push_back(board.GetWisps().front().mPosition);
  }
  const int target = 400 - CTimeHistory::kCapacity;
  board.OnButtonClicked(kFirstSpellButtonId);
  ASSERT_TRUE(RunUntil([&] { return board.GetState() != CBoardState::TimeReversal; }, 1000));
  EXPECT_EQ(board.HashField(), hashes[size_t(target)]);
  ASSERT_EQ(board.GetWisps().size(), 8u);
  EXPECT_EQ(board.GetWisps().front().mPosition.mX, firstWisp[size_t(target)].mX);
  EXPECT_EQ(board.GetWisps().front().mPosition.mY, firstWisp[size_t(target)].mY);
}

}  // namespace
}  // namespace zorvik
