/*
 * These tests drive CGameBoard through GameBoardFixture, and CGameBoardTestAccess lets them set
 * states, lives and scores, place balls and run one collection pass directly. They check the drop
 * points, brick lines, slots and baskets each board size builds; how sinking balls are judged into
 * collections, lost lives and score; the state/dialog round trips and option commands; and how
 * wins, defeats and survival games reach the profile store, the result records and the next
 * screen. Positions are given as offsets from the field origin (X0, Y0). The timing expectations
 * count each Update as 0.01 s of unscaled time.
 */
#include "game/play/game_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/data/profile_store.h"
#include "game/meta/result_dialog.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "tests/support/game_board_fixture.h"

namespace zorvik {
namespace {

using zorvik_test::GameBoardFixture;
using zorvik_test::LevelXml;
using Access = CGameBoardTestAccess;

// Field origin in board coordinates; every expected position below is written as an offset from
// it.
constexpr float X0 = 120.0f;
constexpr float Y0 = -40.0f;

// std::map iterates alphabetically, so Goal({{"red",5},{"green",3}}) yields "<NeedBalls><ball
// color=\"green\" count=\"3\"/><ball color=\"red\" count=\"5\"/></NeedBalls>". An empty map yields
// "<NeedBalls></NeedBalls>".
std::string Goal(const std::map<std::string, int>& counts) {
  std::string xml = "<NeedBalls>";
  for (const auto& [colour, count] : counts) {
    xml += "<ball color=\"" + colour + "\" count=\"" + std::to_string(count) + "\"/>";
  }
  return xml + "</NeedBalls>";
}

class GameBoardTest : public ::testing::Test, public GameBoardFixture {
 protected:
  // Builds level_<number>.xml at the given size, with balls due every 3.0 s and a goal of 5 red
  // and 3 green.
  CGameBoard& BuildSize(const std::string& size, int number = 4) {
    return Build("level_" + std::to_string(number) + ".xml",
                 LevelXml("board_size=\"" + size + "\" time_between_balls=\"3.0\"",
                          Goal({{"red", 5}, {"green", 3}})));
  }

  // Ticks the open result dialog until it is drawn live, presses the
  // button (twice for one that first completes the counting), and ticks on
  // until the dialog has closed.
  void Press(int dialogId, int button, int presses = 1) {
    // A dialog that is not a CResultDialog makes the ASSERT return from Press before any ticking.
    auto* dialog = dynamic_cast<CResultDialog*>(mServices.GetDialog(dialogId));
    ASSERT_NE(dialog, nullptr);
    // Both waits are capped at 200 dialog updates, so a dialog that never goes live or never
    // closes fails instead of hanging.
    for (int i = 0; i < 200 && !dialog->IsLive(); ++i) mServices.UpdateDialogs();
    ASSERT_TRUE(dialog->IsLive());
    for (int i = 0; i < presses; ++i) dialog->OnButtonClicked(button);
    for (int i = 0; i < 200 && mServices.IsDialogOpen(dialogId); ++i) mServices.UpdateDialogs();
    EXPECT_FALSE(mServices.IsDialogOpen(dialogId));
  }
};

struct FieldCase {
  const char* mSize;
  int mLevel;
  std::vector<float> mDropX;  // from x0
  size_t mBricks;
  // First brick of line 0 and of line 1, from the origin.
  float mLine0X, mLine0Y, mLine1X, mLine1Y;
  size_t mSlots;
};

TEST_F(GameBoardTest, BuildsEachFieldSizeWhereItsTablesSay) {
  // The same "big" size gives 41 bricks on level 4 but 32 on level 35, so the brick count depends
  // on the level as well as the size.
  const FieldCase cases[] = {
      {"big", 4, {120, 200, 280, 360, 440}, 41, 120, 120, 160, 160, 8},
      {"medium", 4, {160, 240, 320, 400}, 32, 160, 120, 200, 160, 8},
      {"small", 4, {160, 240, 320, 400}, 25, 160, 160, 200, 200, 6},
      {"big", 35, {120, 200, 280, 360, 440}, 32, 120, 120, 160, 160, 8},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.mSize) + " level " + std::to_string(c.mLevel));
    CGameBoard& board = BuildSize(c.mSize, c.mLevel);
    ASSERT_EQ(board.GetDropPoints().size(), c.mDropX.size());
    for (size_t i = 0; i < c.mDropX.size(); ++i) {
      EXPECT_FLOAT_EQ(board.GetDropPoints()[i].mX, X0 + c.mDropX[i]);
      // Every drop point sits at Y0 + 40, which is board y 0.
      EXPECT_FLOAT_EQ(board.GetDropPoints()[i].mY, Y0 + 40);
    }
    EXPECT_EQ(board.GetSlots().size(), c.mSlots);

    const auto& bricks = board.GetBricks();
    ASSERT_EQ(bricks.size(), c.mBricks);
    // Even lines first: the first brick is line 0, column 0.
    EXPECT_EQ(bricks.front()->GetLine(), 0);
    EXPECT_FLOAT_EQ(bricks.front()->GetX(), X0 + c.mLine0X);
    EXPECT_FLOAT_EQ(bricks.front()->GetY(), Y0 + c.mLine0Y);
    // Because even lines come first, the first line-1 brick in list order is expected to be column
    // 0 of that line.
    const auto odd = std::find_if(bricks.begin(), bricks.end(), [](const auto& b) { return b->GetLine() == 1; });
    ASSERT_NE(odd, bricks.end());
    EXPECT_EQ((*odd)->GetColumn(), 0);
    EXPECT_FLOAT_EQ((*odd)->GetX(), X0 + c.mLine1X);
    EXPECT_FLOAT_EQ((*odd)->GetY(), Y0 + c.mLine1Y);
    // Every brick's mId is expected to equal its line number.
    for (const auto& brick : bricks) EXPECT_EQ(brick->mId, brick->GetLine());
  }
}

TEST_F(GameBoardTest, BasketRowsAndCapacitiesFollowTheGoal) {
  CGameBoard& big = BuildSize("big");
  // The big row lists all four colours in a fixed order whatever the goal. Needed colours take
  // their goal count as capacity, and unneeded blue keeps 10.
  EXPECT_EQ(big.GetBasketColours(), (std::vector<std::string>{"red", "yellow", "green", "blue"}));
  EXPECT_EQ(big.GetBasket("red")->GetCapacity(), 5);
  EXPECT_EQ(big.GetBasket("green")->GetCapacity(), 3);
  EXPECT_EQ(big.GetBasket("blue")->GetCapacity(), 10);  // not needed: left as made

  // The medium row holds the needed colours alphabetically, from x0 + 160.
  CGameBoard& medium = BuildSize("medium");
  // The medium row holds only needed colours, alphabetically, 80 px apart. BasketX gives 0 for a
  // colour not in the row.
  EXPECT_EQ(medium.GetBasketColours(), (std::vector<std::string>{"green", "red"}));
  EXPECT_FLOAT_EQ(medium.BasketX("green"), X0 + 160);
  EXPECT_FLOAT_EQ(medium.BasketX("red"), X0 + 240);
  EXPECT_FLOAT_EQ(medium.BasketX("blue"), 0.0f);
  // Green spans up to X0 + 239 and red starts at X0 + 240. Red's target at X0 + 280 is 40 px into
  // its 80-px span.
  EXPECT_EQ(medium.BasketColourAt(X0 + 239), "green");
  EXPECT_EQ(medium.BasketColourAt(X0 + 159), "");
  EXPECT_FLOAT_EQ(medium.BasketTarget("red").mX, X0 + 280);

  // The tutorial's baskets hold nothing and show full from the start.
  CGameBoard& tutorial = Build("level_1.xml", LevelXml("", Goal({{"red", 3}})));
  for (const char* colour : {"red", "green", "blue", "yellow"}) {
    // Capacity 0 with fill 1.0 means every tutorial basket shows full from the start.
    EXPECT_EQ(tutorial.GetBasket(colour)->GetCapacity(), 0);
    EXPECT_FLOAT_EQ(tutorial.GetBasket(colour)->GetFill(), 1.0f);
  }
}

TEST_F(GameBoardTest, OnlyLevelFifteenLiftsItsBalls) {
  // 800 is the lift line on every other level, and the same value FakePlayHost defaults to.
  EXPECT_FLOAT_EQ(BuildSize("big", 15).GetLiftLine(), 440.0f);
  EXPECT_FLOAT_EQ(BuildSize("big", 14).GetLiftLine(), 800.0f);
}

TEST_F(GameBoardTest, FirstDropHalfASecondAfterTheBannerThenEveryIntervalOfScaledTime) {
  CGameBoard& board = BuildSize("big");
  RunToPlay();
  ASSERT_EQ(board.GetDropsReleased(), 0);
  // The banner has just finished: the release timer now runs from 2.5 s.
  int ticks = 0;
  // The interval is 3.0 s and the timer runs from 2.5 s, so the first drop comes 0.5 s = 50 ticks
  // later, plus the tick that releases it: 51. A full interval gives 300 + 1 = 301.
  ASSERT_TRUE(RunUntil([&] { return ++ticks, board.GetDropsReleased() == 1; }, 1000));
  EXPECT_NEAR(ticks, 51, 1);
  ticks = 0;
  ASSERT_TRUE(RunUntil([&] { return ++ticks, board.GetDropsReleased() == 2; }, 1000));
  EXPECT_NEAR(ticks, 301, 1);

  // Slow motion: the scale sinks to 0.5 by 0.01 a tick, and 3 s of scaled
  // time take as long as that scale allows.
  board.SetSlowMotionTimer(0.0f);
  // Mirrors the board's slow motion. Over the first 50 ticks the scale falls from 0.99 to 0.5,
  // adding about 0.3725 s. The remaining 2.6275 s at 0.005 s a tick takes 526 ticks, so expected
  // comes to about 576.
  float scale = 1.0f, timer = 0.0f;
  int expected = 0;
  while (timer <= 3.0f) {
    scale = std::max(0.5f, scale - 0.01f);
    timer += scale * 0.01f;
    ++expected;
  }
  ticks = 0;
  ASSERT_TRUE(RunUntil([&] { return ++ticks, board.GetDropsReleased() == 3; }, 2000));
  EXPECT_NEAR(ticks, expected + 1, 2);
  // Over 500 ticks shows that slow motion really stretched the 300-tick interval.
  EXPECT_GT(ticks, 500);
}

TEST_F(GameBoardTest, EveryStateReturnsAfterItsDialog) {
  CGameBoard& board = BuildSize("big");
  for (CBoardState state : {CBoardState::Intro, CBoardState::Play, CBoardState::KeyAim, CBoardState::HammerAim,
                            CBoardState::ChangeBasket, CBoardState::SpecialSpell}) {
    SCOPED_TRACE(int(state));
    // The third argument is the state to return to. It is Play here, so the later EXPECT proves
    // ShowDialog stored the state it interrupted.
    Access::SetState(board, state, CBoardState::Play);
    // Even a dialog file that does not exist puts the board in Dialog, and it returns on the next
    // Update.
    board.ShowDialog("data/dialogs/missing.xml");
    EXPECT_EQ(board.GetState(), CBoardState::Dialog);
    EXPECT_EQ(board.GetReturnState(), state);
    board.Update();
    EXPECT_EQ(board.GetState(), state);
  }

  // The options dialog: the board waits while it is up, then goes back.
  for (CBoardState state : {CBoardState::Play, CBoardState::Intro, CBoardState::HammerAim}) {
    SCOPED_TRACE(int(state));
    Access::SetState(board, CBoardState::Options, state);
    // Options alone does not advance. Only OnOptionsClosed moves the board on, and OptionsClosed
    // then waits until kOptionsDialogId is no longer open.
    board.Update();
    EXPECT_EQ(board.GetState(), CBoardState::Options);
    mServices.mOpenDialogs[kOptionsDialogId] = true;
    board.OnOptionsClosed();
    board.Update();
    EXPECT_EQ(board.GetState(), CBoardState::OptionsClosed);
    mServices.mOpenDialogs.clear();
    board.Update();
    EXPECT_EQ(board.GetState(), state);
  }
}

TEST_F(GameBoardTest, TheOptionsDialogsCommandsLeadWhereTheySay) {
  struct Case {
    const char* mCommand;
    const char* mScreen;  // none: back to the state
  };
  // restart_game reloads the board's own file, level_4.xml. An empty command changes no screen and
  // returns to the stored state.
  const Case cases[] = {{"to_main_menu", "data/mainmenu.xml"},
                        {"restart_game", "data/levels/level_4.xml"},
                        {"to_map", "data/map.xml"},
                        {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mCommand);
    CGameBoard& board = BuildSize("big");
    // Building may already switch screens, so the list is cleared to count only this Update's
    // change.
    mServices.mScreens.clear();
    Access::SetState(board, CBoardState::OptionsClosed, CBoardState::Play);
    Access::SetCommand(board, c.mCommand);
    board.Update();
    if (c.mScreen == nullptr) {
      EXPECT_TRUE(mServices.mScreens.empty());
      EXPECT_EQ(board.GetState(), CBoardState::Play);
    } else {
      EXPECT_EQ(mServices.mScreens, std::vector<std::string>{c.mScreen});
    }
  }
  // Leaving a survival game ends it with its results.
  CGameBoard& survival = Build("survival_medium.xml", LevelXml("survive=\"1\" board_size=\"medium\"", ""));
  // RequestLeaveLevel from the options state ends a survival game as Lost instead of only leaving
  // it.
  Access::SetState(survival, CBoardState::Options, CBoardState::Play);
  survival.RequestLeaveLevel();
  survival.Update();
  EXPECT_EQ(survival.GetOutcome(), CLevelOutcome::Lost);
}

// A ball sunk below the collection line, judged by one collection pass.
struct JudgeCase {
  const char* mName;
  const char* mSize;
  const char* mKind;
  float mX;  // from x0
  bool mCollected;
  bool mKilled;    // explodes where it is
  int mLives;      // after the loss has been taken
  int mScore;
};

// A colour ball in the wrong basket is removed and costs a life. A colour ball beside the row
// explodes where it is and costs a life. A coin beside the row explodes at no cost. Every case
// starts at 3 lives, colour balls and keys score 100 and coins 300.
TEST_F(GameBoardTest, BallsAreJudgedByWhereTheySink) {
  const JudgeCase cases[] = {
      {"red in red", "big", "red", 160, true, false, 3, 100},
      {"red in blue", "big", "red", 400, false, false, 2, 0},
      {"red beside the row", "big", "red", 100, false, true, 2, 0},
      {"coin over a basket", "big", "bonus", 330, true, false, 3, 300},
      {"coin beside the row", "big", "bonus", 470, false, true, 3, 0},
      // The medium row starts at x0 + 160, but keys count from x0 + 120.
      {"key left of the medium row", "medium", "key", 130, true, false, 3, 100},
      {"green in the medium row", "medium", "green", 200, true, false, 3, 100},
      {"red over the medium row's empty third slot", "medium", "red", 360, false, true, 2, 0},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.mName);
    CGameBoard& board = BuildSize(c.mSize);
    CBall& ball = Access::AddBall(board, c.mKind, X0 + c.mX, Y0 + 501);
    Access::RunCollectionPass(board);
    EXPECT_EQ(board.GetCollected(c.mKind), c.mCollected ? 1 : 0);
    EXPECT_EQ(board.GetScore(), c.mScore);
    // With && the reference is read only while the board still lists a ball; it is the only ball
    // here, so this cannot touch one the pass removed.
    const bool stillThere = !board.GetBalls().empty();
    EXPECT_EQ(stillThere && ball.IsDying(), c.mKilled);
    board.Update();  // the loss is taken on the next tick
    EXPECT_EQ(board.GetLives(), c.mLives);
  }
}

TEST_F(GameBoardTest, AWrongBasketSoundsWrongAndSplashesThatBasket) {
  CGameBoard& board = BuildSize("big");
  Access::AddBall(board, "red", X0 + 400, Y0 + 501);
  Access::RunCollectionPass(board);
  // The wrong-basket splash goes to the basket the ball fell into (blue), not to the ball's own
  // colour.
  EXPECT_EQ(CountSounds(CSound::CollectWrong), 1);
  EXPECT_TRUE(board.GetBasket("blue")->IsCollecting());
  EXPECT_FALSE(board.GetBasket("red")->IsCollecting());
  EXPECT_TRUE(board.GetBalls().empty());
  EXPECT_EQ(board.GetLostBalls(), 1);
}

TEST_F(GameBoardTest, TwoColourBallsThatTouchBothExplodeWithoutCostingALife) {
  CGameBoard& board = BuildSize("big");
  RunToPlay();
  // Two red balls meeting in the open space above the field.
  Access::AddBall(board, "red", X0 + 160, Y0 + 50);
  Access::AddBall(board, "red", X0 + 160, Y0 + 70);
  board.Update();
  EXPECT_TRUE(board.GetBalls().empty());
  EXPECT_EQ(board.GetLives(), 3);
  EXPECT_EQ(CountSoundFiles("sounds/interface/037_ball_death"), 1);
  ASSERT_FALSE(board.GetFloatingTexts().empty());
  EXPECT_EQ(board.GetFloatingTexts().back().GetText(), kDeathText);
  // The goal still needs them: red comes again.
  bool red = false;
  // Nothing was collected, so red is still needed. 50 tries bound the search in case the colour
  // choice varies.
  for (int i = 0; i < 50 && !red; ++i) red = board.ChooseDropColour() == "red";
  EXPECT_TRUE(red);
}

TEST_F(GameBoardTest, AColourBallOnAPadlockDiesWithoutCostingALife) {
  CGameBoard& board = Build("level_4.xml", LevelXml("board_size=\"big\"",
                                                    Goal({{"green", 3}}) +
                                                        "<LockedBricks><brick x=\"0\" y=\"0\"/></LockedBricks>"));
  RunToPlay();
  // The reference stays valid only while the board keeps this brick, which these checks rely on.
  const CBrick& lock = *board.GetBricks().front();
  ASSERT_TRUE(lock.IsLocked());
  Access::AddBall(board, "green", lock.GetX(), lock.GetY() - 40);
  ASSERT_TRUE(RunUntil([&] { return board.GetBalls().empty(); }, 300));
  // Two extra ticks let any loss that is taken on a later tick land before lives are read.
  RunTicks(2);
  EXPECT_EQ(board.GetLives(), 3);
  EXPECT_EQ(board.GetLostBalls(), 1);
  EXPECT_TRUE(lock.IsLocked());

  // A key ball opens it, and dies too.
  Access::AddBall(board, "key", lock.GetX(), lock.GetY() - 40);
  ASSERT_TRUE(RunUntil([&] { return board.GetBalls().empty(); }, 300));
  EXPECT_FALSE(lock.IsLocked());
}

TEST_F(GameBoardTest, LivesGoImmediatelyThenTheLastLifeSequenceEndsTheLevel) {
  CGameBoard& board = BuildSize("big");
  RunToPlay();
  for (int lost = 1; lost <= 3; ++lost) {
    Access::AddBall(board, "red", X0 + 400, Y0 + 501);  // into the blue basket
    Access::RunCollectionPass(board);
    board.Update();
    EXPECT_EQ(board.GetLives(), 3 - lost);
  }
  // Three balls still falling when the fourth is lost vanish 0.3 s apart.
  for (int i = 0; i < 3; ++i) Access::AddBall(board, "green", X0 + 200 + 80 * float(i), Y0 + 60);
  Access::AddBall(board, "red", X0 + 400, Y0 + 501);
  Access::RunCollectionPass(board);
  ASSERT_EQ(board.GetBalls().size(), 3u);
  std::vector<int> vanished;
  // The tick numbers at which the ball count drops give the spacing between vanishings: 30 ticks,
  // or 0.3 s, apart.
  for (int tick = 1; tick <= 200 && !board.GetBalls().empty(); ++tick) {
    const size_t before = board.GetBalls().size();
    board.Update();
    if (board.GetBalls().size() < before) vanished.push_back(tick);
  }
  ASSERT_EQ(vanished.size(), 3u);
  EXPECT_NEAR(vanished[1] - vanished[0], 30, 1);
  EXPECT_NEAR(vanished[2] - vanished[1], 30, 1);
  EXPECT_EQ(CountSoundFiles("sounds/interface/044_ball_vanish"), 3);
  EXPECT_EQ(board.GetLives(), 0);
  // Lives reach 0 without an outcome. Only the later sequence decides the defeat and takes lives
  // to -1.
  EXPECT_EQ(board.GetOutcome(), CLevelOutcome::None);
  // After a second's wait the loss animation runs to its middle: defeat.
  ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() != CLevelOutcome::None; }, 400));
  EXPECT_EQ(board.GetOutcome(), CLevelOutcome::Lost);
  EXPECT_EQ(board.GetLives(), -1);
}

TEST_F(GameBoardTest, EveryThirdCoinBringsALifeHalfWayThroughItsAnimation) {
  CGameBoard& board = BuildSize("big");
  RunToPlay();
  for (int coin = 1; coin <= 3; ++coin) {
    Access::AddBall(board, "bonus", X0 + 160, Y0 + 501);
    Access::RunCollectionPass(board);
  }
  // All three coins are collected in separate passes with no Update between them, yet the life
  // sound plays only once.
  EXPECT_EQ(board.GetCoinsCollected(), 3);
  EXPECT_EQ(CountSoundFiles("sounds/interface/034_inc_life"), 1);
  int ticks = 0;
  ASSERT_TRUE(RunUntil([&] { return ++ticks, board.GetLives() == 4; }, 500));
  // The fourth life arrives about 121 ticks (1.2 s) after the third coin, not at the moment it is
  // collected.
  EXPECT_NEAR(ticks, 121, 1);
}

TEST_F(GameBoardTest, SurvivalScoresButNeverReachesItsGoal) {
  CGameBoard& board = Build("survival_big.xml", LevelXml("survive=\"1\" board_size=\"big\"",
                                                         "<step_01 points=\"100000\" time_between_balls=\"3\"/>"));
  // A survival level with no NeedBalls still reports all four colours as needed.
  EXPECT_EQ(board.GetNeeded().size(), 4u);
  for (int i = 0; i < 50; ++i) {
    Access::AddBall(board, "red", X0 + 160, Y0 + 501);
    Access::RunCollectionPass(board);
  }
  // 50 red balls at 100 points each make 5000, but survival records no collections, so the goal is
  // never reached.
  EXPECT_EQ(board.GetScore(), 5000);
  EXPECT_TRUE(board.GetCollected().empty());
  EXPECT_FALSE(board.IsGoalReached());
  EXPECT_FALSE(board.IsLevelDone());
}

TEST_F(GameBoardTest, TheTutorialForgivesLostBalls) {
  CGameBoard& board = Build("level_1.xml", LevelXml("", Goal({{"red", 3}})));
  Access::AddBall(board, "red", X0 + 400, Y0 + 501);
  Access::RunCollectionPass(board);
  board.Update();
  // The tutorial keeps all 3 lives and counts no lost ball, even for a wrong basket.
  EXPECT_EQ(board.GetLives(), 3);
  EXPECT_EQ(board.GetLostBalls(), 0);
}

TEST_F(GameBoardTest, AWonLevelReachesTheProfileThroughItsStatisticsAndThenTheMap) {
  CProfileStore& profiles = mServices.GetProfileStore();
  profiles.CreateProfile(L"player");
  profiles.GetCurrentProfile()->mLevel = 4;
  CGameBoard& board = Build("level_4.xml", LevelXml("board_size=\"big\"", Goal({{"red", 2}})));
  RunToPlay();
  for (int i = 0; i < 2; ++i) {
    Access::AddBall(board, "red", X0 + 160, Y0 + 501);
    Access::RunCollectionPass(board);
  }
  EXPECT_TRUE(board.IsLevelDone());
  // The win melody starts as soon as the level is done, before the Won outcome appears.
  EXPECT_EQ(mServices.mMusic, "sounds/interface/win_melody.ogg");
  ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() != CLevelOutcome::None; }, 3000));
  EXPECT_EQ(board.GetOutcome(), CLevelOutcome::Won);
  // The statistics are written as the dialog opens, not when it closes.
  ASSERT_TRUE(mServices.IsDialogOpen(DIALOG_LEVEL_STATISTICS));
  EXPECT_EQ(mServices.mResults.back().mKind, CResultKind::LevelStatistics);
  // The profile advances from level 4 to 5 and records 200 points (two reds at 100) while the
  // dialog is still open.
  EXPECT_EQ(profiles.GetCurrentProfile()->mLevel, 5);
  EXPECT_EQ(profiles.GetLevelScore(4), 200);
  EXPECT_TRUE(profiles.HasMedal(4, "level_complete_flag"));
  EXPECT_TRUE(profiles.HasMedal(4, "award_level_gold"));
  EXPECT_EQ(CountSounds(CSound::Win), 1);

  // The board waits under the dialog; once it has closed the board slides
  // out and fades, then hands the map the level it won.
  RunTicks(300);
  EXPECT_TRUE(mServices.mScreens.empty());
  // Button 1 is pressed twice: the first press completes the counting, the second closes the
  // dialog.
  Press(DIALOG_LEVEL_STATISTICS, 1, 2);
  ASSERT_TRUE(RunUntil([&] { return !mServices.mScreens.empty(); }, 2000));
  EXPECT_EQ(mServices.mScreens.back(), "data/map.xml");
  EXPECT_EQ(mServices.mHandover.mLevelNumber, 4);
  EXPECT_TRUE(mServices.mHandover.mFirstCompletion);
}

TEST_F(GameBoardTest, TheWinIsJudgedByLivesIceAndLocks) {
  CProfileStore& profiles = mServices.GetProfileStore();
  profiles.CreateProfile(L"player");
  std::string locks = "<LockedBricks>";
  for (int x = 0; x < 4; ++x) locks += "<brick x=\"" + std::to_string(x) + "\" y=\"0\"/>";
  locks += "</LockedBricks>";
  CGameBoard& board = Build("level_4.xml", LevelXml("board_size=\"big\"", Goal({{"red", 2}}) + locks));
  RunToPlay();
  ASSERT_EQ(board.GetBrickField().GetLockedBricks().size(), 4u);
  board.GetBrickField().GetLockedBricks().front()->Unlock();
  // 15 hammer ice breaks earn the ice gold award.
  for (int i = 0; i < 15; ++i) board.OnHammerIceBroken(X0 + 200, Y0 + 200);
  // Two lives left give the level silver award, where the previous test with all lives gave gold.
  Access::SetLives(board, 2);
  for (int i = 0; i < 2; ++i) {
    Access::AddBall(board, "red", X0 + 160, Y0 + 501);
    Access::RunCollectionPass(board);
  }
  ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() != CLevelOutcome::None; }, 3000));
  ASSERT_FALSE(mServices.mResults.empty());
  EXPECT_EQ(mServices.mResults.back().mLives, 2);
  // Three of four still locked is more than half: bronze.
  EXPECT_EQ(mServices.mResults.back().mAwards,
            (std::vector<std::string>{"award_ice_lord_gold", "award_unlocker_bronze"}));
  EXPECT_EQ(profiles.GetMedals(4), (std::set<std::string>{"award_ice_lord_gold", "award_level_silver",
                                                          "award_unlocker_bronze", "level_complete_flag"}));
}

TEST_F(GameBoardTest, ADefeatLeavesTheProfileAndOffersTheMapOrARestart) {
  for (int button : {2, 1}) {
    SCOPED_TRACE(button);
    mServices.mScreens.clear();
    CProfileStore& profiles = mServices.GetProfileStore();
    // The profile store outlives each loop pass, so the profile is created only once.
    if (!profiles.ProfileExists(L"player")) profiles.CreateProfile(L"player");
    profiles.GetCurrentProfile()->mLevel = 4;
    CGameBoard& board = BuildSize("big");
    RunToPlay();
    // With 0 lives, a single wrong-basket ball brings the defeat.
    Access::SetLives(board, 0);
    Access::AddBall(board, "red", X0 + 400, Y0 + 501);
    Access::RunCollectionPass(board);
    ASSERT_TRUE(RunUntil([&] { return board.GetOutcome() != CLevelOutcome::None; }, 500));
    EXPECT_EQ(board.GetOutcome(), CLevelOutcome::Lost);
    EXPECT_EQ(mServices.mMusic, "sounds/interface/defeat_melody.ogg");
    ASSERT_TRUE(mServices.IsDialogOpen(DIALOG_DEFEAT));
    Press(DIALOG_DEFEAT, button);
    ASSERT_TRUE(RunUntil([&] { return !mServices.mScreens.empty(); }, 500));
    // Button 2 goes to the map with level 0 handed over. Button 1 restarts the same level file.
    if (button == 2) {
      EXPECT_EQ(mServices.mScreens.back(), "data/map.xml");
      EXPECT_EQ(mServices.mHandover.mLevelNumber, 0);
    } else {
      EXPECT_EQ(mServices.mScreens.back(), board.GetFileName());
    }
    EXPECT_EQ(profiles.GetCurrentProfile()->mLevel, 4);
    // A defeat leaves the profile's level at 4 and writes no entry for level 4.
    EXPECT_FALSE(profiles.HasLevelEntry(4));
  }
}

TEST_F(GameBoardTest, ASurvivalGameEndsInTheBestResultsAndTheMenu) {
  CProfileStore& profiles = mServices.GetProfileStore();
  profiles.CreateProfile(L"player");
  CGameBoard& board = Build("survival_small.xml", LevelXml("survive=\"1\" board_size=\"small\"",
                                                           "<step_01 points=\"100000\"/>"));
  RunToPlay();
  Access::SetScore(board, 1234);
  Access::SetLives(board, 0);
  Access::AddBall(board, "red", X0 + 120, Y0 + 461);
  Access::RunCollectionPass(board);
  ASSERT_TRUE(RunUntil([&] { return mServices.IsDialogOpen(DIALOG_SURVIVAL_RESULTS); }, 3000));
  EXPECT_EQ(mServices.mResults.back().mSizeName, "small");
  // The results record whole seconds: the play time truncated by int().
  EXPECT_EQ(mServices.mResults.back().mSeconds, int(board.GetPlayTime()));
  EXPECT_EQ(profiles.GetSurvivalTable("small")->front().mScore, 1234);
  // Pressed twice, as for the statistics dialog: once to complete the counting and once to close
  // it.
  Press(DIALOG_SURVIVAL_RESULTS, 1, 2);
  ASSERT_TRUE(RunUntil([&] { return !mServices.mScreens.empty(); }, 3000));
  EXPECT_EQ(mServices.mScreens.back(), "data/mainmenu.xml");
  EXPECT_EQ(mServices.mHandover.mScore, 1234);
  EXPECT_EQ(mServices.mHandover.mProfileName, L"player");
}

}  // namespace
}  // namespace zorvik
