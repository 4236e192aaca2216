// Spells on the board: slots handing them on, the button row, and what each
// spell does when fired.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// Every ball position and click below is an offset from X0 and Y0, so the expected places, such as
// the baskets, agree across tests.
constexpr float X0 = 120.0f;
constexpr float Y0 = -40.0f;
// Button ids run on from kButton0: kButton0 + i is the button whose spell-bar index is i, as the
// IsShown and GetSpell checks below rely on.
constexpr int kButton0 = kFirstSpellButtonId;

class SpellsTest : public ::testing::Test, public GameBoardFixture {
 protected:
  SpellsTest() {
    // The floating texts checked with HasText come from these numbered entries, so each expected
    // string must match them exactly; entry 41 is a format whose %i gets the group size, as in "3
    // at once!".
    mServices.mTexts.LoadFromText(
        L"41 %i at once!\n49 Mighty blow!\n78 From below!\n80 No free spell button!\n81 Cast a spell first.\n"
        L"82 Missed!\n");
  }

  // A big field with the named spells in its first slots; children add to it.
  CGameBoard& BuildLevel(const std::string& attributes, const std::string& slots, const std::string& more = "") {
    // Slots go inside BonusSlots and `more` is appended after NeedBalls, so callers can add whole
    // sections such as LockedBricks.
    CGameBoard& board = Build("level_4.xml", LevelXml("board_size=\"big\" time_between_balls=\"30.0\" " + attributes,
                                                      "<BonusSlots>" + slots +
                                                          "</BonusSlots><NeedBalls><ball color=\"red\" "
                                                          "count=\"20\"/></NeedBalls>" + more));
    // Every test starts from the play state, since spells fire only there.
    RunToPlay();
    return board;
  }

  bool HasText(const std::wstring& text) {
    // Only texts still on the board when this is called are found, so each check must follow
    // closely on the action that shows the text.
    const auto& texts = Board().GetFloatingTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const CFloatingText& t) { return t.GetText() == text; });
  }

  CBall& Coin(const CBonusSlot& slot) {
    // The coin is a "bonus" ball 40 units right of the slot's centre, the same place the table
    // test uses for its balls.
    return Access::AddBall(Board(), "bonus", slot.GetCentreX() + 40.0f, slot.GetCentreY());
  }
};

// Only a coin takes the spell and dies, and only when the slot holds one; any ball scores 50 on
// its first touch, except that a red ball scores 0 on a boss level.
TEST_F(SpellsTest, SlotsGiveSpellsOnlyToCoinsAndScoreEveryFirstTouch) {
  struct Case {
    const char* mName;
    const char* mKind;
    const char* mSlot;
    bool mBoss;
    bool mDies;
    bool mLaunches;
    int mPoints;
  };
  // mLaunches also fixes the expected bonuses collected, 1 or 0, because only a launched spell
  // counts as collected.
  const Case cases[] = {
      {"coin on an empty slot", "bonus", "empty", false, true, false, 50},
      {"coin on a spell", "bonus", "slowmo", false, true, true, 50},
      {"red ball on a spell", "red", "slowmo", false, false, false, 50},
      {"red ball on a boss level", "red", "slowmo", true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mName);
    // Each case builds a fresh board, so the score, sounds and spell bar start clean; only the
    // boss case adds the boss_level attribute.
    CGameBoard& board = BuildLevel(c.mBoss ? "boss_level=\"1\"" : "", std::string("<slot name=\"") + c.mSlot + "\"/>");
    const CBonusSlot& slot = *board.GetSlots()[0];
    const int score = board.GetScore();
    // Sounds are cleared after building so that exactly one HitMetal belongs to this strike.
    mServices.mSounds.clear();
    CBall& ball = Access::AddBall(board, c.mKind, slot.GetCentreX() + 40.0f, slot.GetCentreY());
    Access::StrikeSlot(board, ball, slot);
    EXPECT_EQ(ball.IsDying(), c.mDies);
    EXPECT_EQ(board.GetSpellBar().AnyFlying(), c.mLaunches);
    EXPECT_EQ(board.GetBonusesCollected(), c.mLaunches ? 1 : 0);
    EXPECT_EQ(board.GetScore() - score, c.mPoints);
    EXPECT_EQ(slot.GetFlashTime(), 0.0f);
    EXPECT_EQ(CountSounds(CSound::HitMetal), 1);
    // The same ball and slot count once.
    Access::StrikeSlot(board, ball, slot);
    // The score delta is unchanged after the second strike, so the same ball on the same slot
    // scores nothing more.
    EXPECT_EQ(board.GetScore() - score, c.mPoints);
    // For the first case the slot still reports the name "empty".
    EXPECT_EQ(slot.GetSpell(), c.mSlot) << "the slot keeps its spell";
  }
}

TEST_F(SpellsTest, TwoCoinsFillTheTwoLowestButtonsInOrderThenAFullRowSaysSo) {
  CGameBoard& board = BuildLevel("", "<slot name=\"slowmo\"/><slot name=\"hammer\"/>");
  // Button 0 is taken by the key, so the lowest free buttons are 1 and 2.
  Access::GiveSpell(board, "key", 0);
  const CBonusSlot& first = *board.GetSlots()[0];
  const CBonusSlot& second = *board.GetSlots()[1];
  Access::StrikeSlot(board, Coin(first), first);
  board.Update();
  Access::StrikeSlot(board, Coin(second), second);
  ASSERT_EQ(board.GetSpellBar().GetFlying().size(), 2u);
  // The second coin goes to button 2 while the first spell is still flying, so a button that a
  // flight is aimed at counts as taken.
  EXPECT_EQ(board.GetSpellBar().GetFlying()[0].mTarget, 1);
  EXPECT_EQ(board.GetSpellBar().GetFlying()[1].mTarget, 2);
  EXPECT_EQ(CountSoundFiles("sounds/interface/028_spell_fly"), 2);
  ASSERT_TRUE(RunUntil([&] { return !board.GetSpellBar().AnyFlying(); }, 300));
  EXPECT_EQ(board.GetSpellBar().GetSpell(1), "slowmo");
  EXPECT_EQ(board.GetSpellBar().GetSpell(2), "hammer");
  EXPECT_TRUE(board.GetSpellBar().IsShown(2));
  EXPECT_EQ(CountSoundFiles("sounds/interface/029_spell_get"), 2);

  // Three more fill the row; the next coin launches nothing and says why.
  for (int i = 3; i < 6; ++i) Access::GiveSpell(board, "slowmo", i);
  // With buttons 0 to 5 all holding a spell, FindFree reports -1.
  EXPECT_EQ(board.GetSpellBar().FindFree(), -1);
  Access::StrikeSlot(board, Coin(first), first);
  EXPECT_FALSE(board.GetSpellBar().AnyFlying());
  EXPECT_TRUE(HasText(L"No free spell button!"));
  EXPECT_TRUE(HasText(L"Cast a spell first."));
  // The refused coin is not counted: the total stays at the two spells that flew.
  EXPECT_EQ(board.GetBonusesCollected(), 2);
}

TEST_F(SpellsTest, ACoinFromBelowEarnsARemark) {
  CGameBoard& board = BuildLevel("", "<slot name=\"slowmo\"/>");
  const CBonusSlot& slot = *board.GetSlots()[0];
  // The last argument decides the remark: +5 draws no remark, -5 draws "From below!" and its sound
  // exactly once.
  Access::StrikeSlot(board, Coin(slot), slot, 5.0f);
  EXPECT_FALSE(HasText(L"From below!"));
  Access::StrikeSlot(board, Coin(slot), slot, -5.0f);
  EXPECT_TRUE(HasText(L"From below!"));
  EXPECT_EQ(CountSoundFiles("sounds/interface/043_uhuuu_02"), 1);
}

TEST_F(SpellsTest, CollectSendsEveryBallOfTheColourATenthOfASecondApart) {
  CGameBoard& board = BuildLevel("", "");
  Access::GiveSpell(board, "collect_red", 0);
  Access::GiveSpell(board, "collect_green", 1);
  CBall* reds[3];
  // The three reds sit 60 apart at X0+150, X0+210 and X0+270; the blue one at X0+330 shows that
  // other colours are left alone.
  for (int i = 0; i < 3; ++i) reds[i] = &Access::AddBall(board, "red", X0 + 150 + 60 * float(i), Y0 + 100);
  CBall& blue = Access::AddBall(board, "blue", X0 + 330, Y0 + 100);
  mServices.mSounds.clear();
  board.OnButtonClicked(kButton0);
  EXPECT_EQ(CountSounds(CSound::BallBang), 1);
  EXPECT_EQ(CountSoundFiles("sounds/interface/030_spell_use"), 1);
  EXPECT_FALSE(board.GetSpellBar().IsShown(0));
  EXPECT_EQ(board.GetSpellsUsed(), 1);
  for (CBall* red : reds) {
    EXPECT_EQ(red->GetFlyTarget(), "red");
    // Each red carries the group size, 3, as a float.
    EXPECT_EQ(red->GetGroupCount(), 3.0f);
  }
  EXPECT_FALSE(blue.IsFlying());
  EXPECT_TRUE(reds[0]->GetLabel().empty());
  // Only the last ball of the group carries the label and its sound; here %i is filled with 3.
  EXPECT_EQ(reds[2]->GetLabel(), L"3 at once!");
  EXPECT_EQ(reds[2]->GetLabelSound(), "sounds/interface/040_wow_01");
  // 0.1 s apart: after 0.15 s the first two have set off, the last has not.
  const float startY = reds[2]->GetY();
  RunTicks(15);
  EXPECT_EQ(reds[2]->GetY(), startY);
  // 25 ticks in all takes the clock past 0.2 s, when the third ball leaves.
  RunTicks(10);
  EXPECT_NE(reds[2]->GetY(), startY);

  // With no green ball on the field nothing sounds.
  mServices.mSounds.clear();
  board.OnButtonClicked(kButton0 + 1);
  // The green spell still fires from button 1, but with no green ball on the field no bang sounds.
  EXPECT_EQ(CountSounds(CSound::BallBang), 0);
}

TEST_F(SpellsTest, SlowMotionLastsTenSecondsAndFiringItAgainStartsOver) {
  CGameBoard& board = BuildLevel("", "");
  Access::GiveSpell(board, "slowmo", 0);
  Access::GiveSpell(board, "slowmo", 1);
  board.OnButtonClicked(kButton0);
  RunTicks(100);
  EXPECT_FLOAT_EQ(board.GetTimeScale(), 0.5f);
  // 100 + 700 ticks is 8 s into the first slowdown, so the second firing comes before the first
  // would have run out.
  RunTicks(700);
  board.OnButtonClicked(kButton0 + 1);
  // The second firing sets the timer back to zero instead of adding time.
  EXPECT_EQ(board.GetSlowMotionTimer(), 0.0f);
  RunTicks(999);
  EXPECT_FLOAT_EQ(board.GetTimeScale(), 0.5f) << "ten seconds from the second firing";
  RunTicks(2);
  // After 1001 ticks the timer has passed 10 s, and within 60 more ticks the time scale is back to
  // 1.
  EXPECT_GE(board.GetSlowMotionTimer(), 10.0f);
  RunTicks(60);
  EXPECT_FLOAT_EQ(board.GetTimeScale(), 1.0f);
}

TEST_F(SpellsTest, TheHammerFallsWhereClickedAndSaysHowItWent) {
  CGameBoard& board = BuildLevel("", "");
  for (int i = 0; i < 3; ++i) Access::GiveSpell(board, "hammer", i);

  // Nothing under it.
  board.OnButtonClicked(kButton0);
  // The hammer does not strike at once: the board waits in HammerAim with the hammer cursor until
  // a click.
  EXPECT_EQ(board.GetState(), CBoardState::HammerAim);
  EXPECT_EQ(mServices.mCursor, CGameCursor::HammerSpell);
  // Its hint panel shows a second later, with the paper sound.
  const int papers = CountSoundFiles("sounds/interface/012_paper_show");
  RunTicks(100);
  EXPECT_EQ(board.GetSpellHints().Get(CSpellHint::Hammer), 0.0f);
  EXPECT_EQ(CountSoundFiles("sounds/interface/012_paper_show"), papers);
  board.Update();
  // The paper sound comes on the 101st tick, not the 100th.
  EXPECT_EQ(CountSoundFiles("sounds/interface/012_paper_show"), papers + 1);
  EXPECT_EQ(board.GetState(), CBoardState::HammerAim) << "the field waits for the blow";
  board.MouseDown(int(X0 + 280), int(Y0 + 100), 1);
  // The click returns the board to Play at once; the blow lands some ticks later, when
  // HammerSpellDown sounds.
  EXPECT_EQ(board.GetState(), CBoardState::Play);
  ASSERT_TRUE(RunUntil([&] { return CountSounds(CSound::HammerSpellDown) == 1; }, 100));
  EXPECT_TRUE(HasText(L"Missed!"));

  // Two ice balls within reach.
  Access::AddBall(board, "ice", X0 + 200, Y0 + 300);
  // The two ice balls sit 80 units either side of the click at X0+280, both within the hammer's
  // reach.
  Access::AddBall(board, "ice", X0 + 360, Y0 + 300);
  board.OnButtonClicked(kButton0 + 1);
  board.MouseDown(int(X0 + 280), int(Y0 + 300), 1);
  ASSERT_TRUE(RunUntil([&] { return CountSounds(CSound::HammerSpellDown) == 2; }, 100));
  EXPECT_TRUE(HasText(L"Mighty blow!"));
  EXPECT_EQ(CountSoundFiles("sounds/interface/041_wow_02"), 1);
}

TEST_F(SpellsTest, SixFrozenBricksUnderTheHammerAreAMightyBlow) {
  CGameBoard& board = BuildLevel("", "");
  // With no balls left, only frozen bricks can make the blow mighty.
  Access::ClearBalls(board);
  for (float x : {X0 + 200, X0 + 360}) Access::FreezeFrom(board, x, Y0 + 240);
  const auto frozen = [&] {
    return std::count_if(board.GetBricks().begin(), board.GetBricks().end(),
                         [](const auto& brick) { return brick->IsFrozen(); });
  };
  // Freezing spreads over ticks, so the test waits up to 300 ticks for at least six frozen bricks.
  ASSERT_TRUE(RunUntil([&] { return frozen() >= 6; }, 300));
  // HammerStrike is called directly at the midpoint of the two freeze points, skipping the button
  // and the aim state.
  board.HammerStrike(X0 + 280, Y0 + 240);
  EXPECT_TRUE(HasText(L"Mighty blow!"));
}

TEST_F(SpellsTest, AChangeBasketDragAcrossThreePlacesSwapsThreeTimes) {
  CGameBoard& board = BuildLevel("", "");
  Access::GiveSpell(board, "change_basket", 0);
  board.OnButtonClicked(kButton0);
  EXPECT_EQ(board.GetState(), CBoardState::ChangeBasket);
  ASSERT_EQ(board.GetBasketColours(), (std::vector<std::string>{"red", "yellow", "green", "blue"}));
  // Outside the row nothing is picked.
  board.MouseDown(int(X0 + 160), int(Y0 + 470), 1);
  EXPECT_TRUE(board.GetPickedBasket().empty());
  board.MouseDown(int(X0 + 160), int(Y0 + 520), 1);
  EXPECT_EQ(board.GetPickedBasket(), "red");
  EXPECT_EQ(mServices.mCursor, CGameCursor::Pickup);
  EXPECT_EQ(CountSounds(CSound::BasketUp), 1);
  board.MouseMove(int(X0 + 400), int(Y0 + 520));
  board.Update();
  // Red starts first at X0+120 and the mouse moves 240 to X0+400; it passes the three baskets that
  // sit 80 apart, one swap and one BasketChange sound each, and ends last.
  EXPECT_EQ(board.GetBasketColours(), (std::vector<std::string>{"yellow", "green", "blue", "red"}));
  EXPECT_EQ(CountSounds(CSound::BasketChange), 3);
  EXPECT_FLOAT_EQ(board.GetPickedBasketX(), X0 + 120 + 240) << "the basket stays under the mouse";
  board.MouseDown(int(X0 + 400), int(Y0 + 520), 1);
  EXPECT_TRUE(board.GetPickedBasket().empty());
  EXPECT_EQ(board.GetState(), CBoardState::Play);
  EXPECT_EQ(CountSounds(CSound::BasketDown), 1);
  // After the drop red rests in the fourth place, X0+120 + 3 * 80 = X0+360.
  EXPECT_FLOAT_EQ(board.BasketX("red"), X0 + 360);
}

TEST_F(SpellsTest, AfterTheLastPadlockKeysFadeAndTheSpecialSpellFlies) {
  CGameBoard& board =
      BuildLevel("", "<slot name=\"key\"/>", "<LockedBricks><brick x=\"2\" y=\"2\"/></LockedBricks>");
  Access::ClearBalls(board);
  const CBrick* lock = nullptr;
  for (const auto& brick : board.GetBricks()) {
    if (brick->IsLocked()) lock = brick.get();
  }
  ASSERT_NE(lock, nullptr);
  Access::GiveSpell(board, "key", 0);
  Access::GiveSpell(board, "key", 1);
  board.OnButtonClicked(kButton0);
  EXPECT_EQ(board.GetState(), CBoardState::KeyAim);
  // A right click gives up; the key is spent all the same.
  board.MouseDown(0, 0, -1);
  EXPECT_EQ(board.GetState(), CBoardState::Play);
  Access::GiveSpell(board, "key", 0);
  board.OnButtonClicked(kButton0);
  // A click 30 units from the padlock misses; one 10 units away opens it.
  board.MouseDown(int(lock->GetX() + 30), int(lock->GetY()), 1);
  EXPECT_TRUE(lock->IsLocked()) << "too far from the padlock";
  board.MouseDown(int(lock->GetX() + 10), int(lock->GetY()), 1);
  EXPECT_FALSE(lock->IsLocked());
  // Only the key that opened a padlock is counted; the one given up is not.
  EXPECT_EQ(board.GetKeysUsed(), 1);
  EXPECT_EQ(board.GetState(), CBoardState::Play);

  // Opening the last padlock turns slot 0 into collect_all and halts the field in SpecialSpell.
  ASSERT_TRUE(RunUntil([&] { return board.GetState() == CBoardState::SpecialSpell; }, 200));
  EXPECT_EQ(board.GetSlots()[0]->GetSpell(), "collect_all");
  EXPECT_TRUE(board.GetSpellBar().IsShown(1)) << "keys wait while the field stands still";
  ASSERT_TRUE(RunUntil([&] { return board.GetState() == CBoardState::Play; }, 2000));
  ASSERT_TRUE(board.GetSpellBar().AnyFlying());
  EXPECT_EQ(board.GetSpellBar().GetFlying()[0].mSpell, "collect_all");
  // The special spell goes to button 0, which the spent keys left free.
  EXPECT_EQ(board.GetSpellBar().GetFlying()[0].mTarget, 0);
  // Once the field runs at full speed again the key fades over a second.
  ASSERT_TRUE(RunUntil([&] { return board.GetTimeScale() == 1.0f; }, 200));
  EXPECT_TRUE(board.GetSpellBar().IsShown(1));
  RunTicks(101);
  EXPECT_FALSE(board.GetSpellBar().IsShown(1));
  // No slot change may still be pending once the key has faded.
  EXPECT_FALSE(board.IsSlotChangePending());
  ASSERT_TRUE(RunUntil([&] { return !board.GetSpellBar().AnyFlying(); }, 300));
  EXPECT_EQ(board.GetSpellBar().GetSpell(0), "collect_all");
}

TEST_F(SpellsTest, SpellsFireOnlyInPlayAndKeysOneToSixPressTheButtons) {
  CGameBoard& board = BuildLevel("", "");
  Access::GiveSpell(board, "slowmo", 2);
  // Keys '1' to '6' press buttons 0 to 5; '1' here presses an empty button and fires nothing.
  board.KeyDown('1');
  EXPECT_EQ(board.GetSpellsUsed(), 0) << "an empty button";
  // In KeyAim the press is ignored even though button 2 holds a spell.
  Access::SetState(board, CBoardState::KeyAim, CBoardState::Play);
  board.KeyDown('3');
  EXPECT_EQ(board.GetSpellsUsed(), 0);
  Access::SetState(board, CBoardState::Play, CBoardState::Play);
  board.KeyDown('3');
  EXPECT_EQ(board.GetSpellsUsed(), 1);
  // The timer starting at zero shows that '3' fired the slowmo in button 2.
  EXPECT_EQ(board.GetSlowMotionTimer(), 0.0f);
}

TEST_F(SpellsTest, RevertTimeTakesTheFieldBackExactlyAndPlayGoesOn) {
  // With a ball due every 0.7 s the field keeps changing, so each stored hash differs and the
  // rewind target can be checked exactly.
  CGameBoard& board = Build("level_4.xml", LevelXml("board_size=\"big\" time_between_balls=\"0.7\"",
                                                    "<NeedBalls><ball color=\"red\" count=\"20\"/></NeedBalls>"));
  RunToPlay();
  RunTicks(200);
  Access::GiveSpell(board, "revert_time", 0);
  std::vector<uint64_t> hashes;
  std::vector<int> scores;
  for (int tick = 0; tick < 400; ++tick) {
    // A red ball sinks into its basket half way through.
    if (tick == 200) Access::AddBall(board, "red", board.BasketX("red") + 40.0f, Y0 + 500.0f);
    board.Update();
    hashes.push_back(board.HashField());
    scores.push_back(board.GetScore());
  }
  ASSERT_EQ(board.GetCollected("red"), 1);
  ASSERT_EQ(board.GetRewindableTicks(), CTimeHistory::kCapacity - 1);
  // hashes[k] is the field after k + 1 updates; going kCapacity - 1 moments back from hashes[399]
  // gives index 399 - (kCapacity - 1) = 400 - kCapacity.
  const int target = 400 - CTimeHistory::kCapacity;

  board.OnButtonClicked(kButton0);
  EXPECT_EQ(board.GetState(), CBoardState::TimeReversal);
  EXPECT_EQ(CountSounds(CSound::TimeReverse), 1);
  int shown = 0;
  // The cap of 1000 updates keeps the loop finite if the reversal never ends.
  while (board.GetState() == CBoardState::TimeReversal && shown < 1000) {
    board.Update();
    ++shown;
  }
  EXPECT_EQ(shown, 100) << "three moments a tick";
  EXPECT_EQ(board.HashField(), hashes[size_t(target)]);
  EXPECT_EQ(board.GetScore(), scores[size_t(target)]);
  EXPECT_EQ(board.GetCollected("red"), 0) << "the collected ball is back";
  // The rewind uses up the whole history.
  EXPECT_EQ(board.GetRewindableTicks(), 0);
  EXPECT_NE(board.GetBalls().size(), 0u);

  // Play goes on from there.
  const int released = board.GetDropsReleased();
  RunTicks(300);
  EXPECT_EQ(board.GetState(), CBoardState::Play);
  EXPECT_GT(board.GetDropsReleased(), released);
  // After 300 more ticks the history is full again, at kCapacity - 1.
  EXPECT_EQ(board.GetRewindableTicks(), CTimeHistory::kCapacity - 1);
}

TEST_F(SpellsTest, RevertTimeLocksAgainAPadlockAKeyBallOpenedMeanwhile) {
  CGameBoard& board = BuildLevel("", "", "<LockedBricks><brick x=\"2\" y=\"2\"/></LockedBricks>");
  Access::ClearBalls(board);
  const CBrick* lock = nullptr;
  for (const auto& brick : board.GetBricks()) {
    if (brick->IsLocked()) lock = brick.get();
  }
  ASSERT_NE(lock, nullptr);
  // Waiting kCapacity - 100 ticks first means the key ball's arrival, which the rewind must undo,
  // still lies within the stored history.
  RunTicks(CTimeHistory::kCapacity - 100);
  Access::AddBall(board, "key", lock->GetX(), lock->GetY() - 40);
  ASSERT_TRUE(RunUntil([&] { return !lock->IsLocked(); }, 90));
  ASSERT_EQ(lock->GetLockBody(), nullptr);
  ASSERT_EQ(board.GetState(), CBoardState::Play);
  Access::GiveSpell(board, "revert_time", 0);
  board.OnButtonClicked(kButton0);
  ASSERT_TRUE(RunUntil([&] { return board.GetState() == CBoardState::Play; }, 150));
  EXPECT_TRUE(lock->IsLocked());
  // Relocking also brings back the padlock's body, which was gone after the key opened it.
  EXPECT_NE(lock->GetLockBody(), nullptr);
  ASSERT_EQ(board.GetBalls().size(), 0u) << "the key ball had not come yet";
  // The padlock stops balls again: a key ball opens it a second time.
  Access::AddBall(board, "key", lock->GetX(), lock->GetY() - 40);
  // A second key ball opens the restored padlock within 90 ticks, as the first one did.
  EXPECT_TRUE(RunUntil([&] { return !lock->IsLocked(); }, 90));
}

}  // namespace
}  // namespace zorvik
