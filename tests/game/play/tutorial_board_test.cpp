// The board's dialogs and the first level's tutorial, played on the game's
// own level and dialog files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/spell_bar.h"
#include "game/play/tutorial_dialog.h"
#include "tests/support/game_board_fixture.h"

namespace zorvik {
namespace {

using zorvik_test::GameBoardFixture;
using Access = CGameBoardTestAccess;

class TutorialBoardTest : public ::testing::Test, public GameBoardFixture {
 protected:
  // The dialogs are read as they open, from the game's folder.
  CGameBoard& BuildShipped(const std::string& level) {
    CGameBoard& board = GameBoardFixture::BuildShipped(level);
    const char* runtime = std::getenv("ZORVIK_RUNTIME_DIR");
    std::filesystem::current_path(runtime != nullptr ? runtime : ".");
    return board;
  }

  // Ticks, clicking an open dialog twice a second once it shows, as a
  // player reading it would.
  void PlayReading(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      const CBaseDialog* dialog = Board().GetDialog();
      if (Board().GetState() == CBoardState::Dialog && dialog != nullptr && dialog->mFrameAlpha >= 255.0f &&
          i % 50 == 0) {
        const CMotionPoint at = Board().GetDialogClickPoint();
        Board().MouseDown(int(at.mX), int(at.mY), 1);
      }
      Board().Update();
    }
  }

  // The first level, its opening dialog read, in play.
  CGameBoard& PlayTutorial() {
    CGameBoard& board = BuildShipped("data/levels/level_1.xml");
    for (int i = 0; i < 100 && board.GetState() != CBoardState::Play; ++i) PlayReading(100);
    EXPECT_EQ(board.GetState(), CBoardState::Play);
    return board;
  }

  void ReadOpenDialog() {
    for (int i = 0; i < 100 && Board().GetState() == CBoardState::Dialog; ++i) PlayReading(100);
    ASSERT_NE(Board().GetState(), CBoardState::Dialog);
  }
};

TEST_F(TutorialBoardTest, TheFirstTwoLevelsOpenTheirDialogTwoSecondsIntoTheIntro) {
  const struct {
    const char* level;
    const char* stage;
  } cases[] = {{"data/levels/level_1.xml", "start_help_started"}, {"data/levels/level_2.xml", "step_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    CGameBoard& board = BuildShipped(c.level);
    RunTicks(195);
    EXPECT_EQ(board.GetDialog(), nullptr);
    RunTicks(10);
    ASSERT_NE(board.GetDialog(), nullptr);
    EXPECT_EQ(board.GetState(), CBoardState::Dialog);
    EXPECT_EQ(board.GetReturnState(), CBoardState::Intro);
    EXPECT_EQ(board.GetTutorialStage(), c.stage);
    EXPECT_FALSE(dynamic_cast<const CDialog*>(board.GetDialog())->GetPages().empty());
  }
  // A later level has no tutorial.
  CGameBoard& later = BuildShipped("data/levels/level_3.xml");
  RunTicks(300);
  EXPECT_TRUE(later.GetTutorialStage().empty());
}

// After the first touch everything slows to a halt and the help points at
// one brick: clicks beside it are ignored, a click on it turns it and the
// game goes on.
TEST_F(TutorialBoardTest, TheBrickHelpListensOnlyToItsBrick) {
  CGameBoard& board = PlayTutorial();
  Access::SetTutorialStage(board, "was_cotact_with_brick");
  ASSERT_TRUE(RunUntil([&board] { return board.GetState() == CBoardState::Dialog; }, 100));
  EXPECT_EQ(board.GetTimeScale(), 0.0f);
  EXPECT_EQ(board.GetTutorialStage(), "was_brick_help");
  const auto* help = dynamic_cast<const CSmallDialog*>(board.GetDialog());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->GetTextNumber(), CSmallDialog::kBrickHelpText);
  EXPECT_EQ(help->mX, 260.0f);
  EXPECT_EQ(help->mY, 185.0f);
  EXPECT_TRUE(help->HasArrow());
  const CBrick* brick = board.GetBrickField().FindBrickNear(CSmallDialog::kBrickX, CSmallDialog::kBrickY, 10.0f);
  ASSERT_NE(brick, nullptr);
  const float lean = brick->GetTargetAngle();

  RunTicks(120);  // fully shown
  board.MouseDown(int(CSmallDialog::kBrickX) + 24, int(CSmallDialog::kBrickY), 1);
  board.MouseDown(int(CSmallDialog::kBrickX) + 400, int(CSmallDialog::kBrickY), 1);
  EXPECT_FALSE(help->IsClosing());
  EXPECT_EQ(brick->GetTargetAngle(), lean);

  board.MouseDown(int(CSmallDialog::kBrickX) + 16, int(CSmallDialog::kBrickY) + 15, 1);
  EXPECT_TRUE(help->IsClosing());
  EXPECT_EQ(brick->GetTargetAngle(), -lean);
  ASSERT_TRUE(RunUntil([&board] { return board.GetState() == CBoardState::Play; }, 500));
  EXPECT_EQ(board.GetDialog(), nullptr);
  RunTicks(200);
  EXPECT_GT(board.GetTimeScale(), 0.0f);
}

TEST_F(TutorialBoardTest, ASpellButtonWaitsForABallAndTheFirstLossExplainsOnce) {
  CGameBoard& board = PlayTutorial();
  Access::SetTutorialStage(board, "need_use_bonus");
  Access::ClearBalls(board);
  Access::GiveSpell(board, "collect_red", 0);
  RunTicks(100);
  board.OnButtonClicked(kFirstSpellButtonId);
  EXPECT_TRUE(board.GetSpellBar().IsShown(0));
  EXPECT_EQ(board.GetTutorialStage(), "need_use_bonus");

  // Two balls lost: the explanation comes with the first only.
  CBall& first = Access::AddBall(board, "red", 400.0f, 300.0f);
  board.OnBallLost(first, false);
  ASSERT_NE(board.GetDialog(), nullptr);
  ReadOpenDialog();
  CBall& second = Access::AddBall(board, "red", 420.0f, 300.0f);
  board.OnBallLost(second, false);
  EXPECT_EQ(board.GetDialog(), nullptr);
  EXPECT_EQ(board.GetState(), CBoardState::Play);

  board.OnButtonClicked(kFirstSpellButtonId);
  EXPECT_FALSE(board.GetSpellBar().IsShown(0));
  EXPECT_EQ(board.GetTutorialStage(), "player_use_bonus");
}

// Reaching the goal does not end the first level: it lights the slots, gives
// them spells one pair at a time and explains them.
TEST_F(TutorialBoardTest, TheGoalOfTheFirstLevelLeadsOnToTheSlots) {
  CGameBoard& board = PlayTutorial();
  Access::SetTutorialStage(board, "was_brick_help");
  for (int i = 0; i < 40 && !board.IsGoalReached(); ++i) {
    const char* colours[] = {"red", "green", "blue"};
    board.OnBallCollected(Access::AddBall(board, colours[i % 3], 400.0f, 300.0f), false, 1.0f);
  }
  ASSERT_TRUE(board.IsGoalReached());
  EXPECT_EQ(board.GetTutorialStage(), "need_enable_bonus_slots");
  EXPECT_FALSE(board.IsLevelDone());
  Access::ClearBalls(board);
  RunTicks(101);
  const auto& slots = board.GetSlots();
  ASSERT_GE(slots.size(), 6u);
  EXPECT_EQ(slots[0]->GetSpell(), "collect_red");
  EXPECT_EQ(slots[3]->GetSpell(), "collect_red");
  EXPECT_NE(slots[1]->GetSpell(), "collect_red");
  RunTicks(160);
  EXPECT_EQ(slots[5]->GetSpell(), "collect_red");
  EXPECT_EQ(board.GetTutorialStage(), "bnus_slots_help_started");
  EXPECT_EQ(board.GetState(), CBoardState::Dialog);
}

// A level's start tip opens as play starts, placed with the level's arrow.
TEST_F(TutorialBoardTest, TheStartTipOpensWhenPlayStarts) {
  // The arrow's frames run up to the first picture missing.
  for (const char* frame : {"0001", "0002", "0003"}) {
    mServices.AddImage(std::string("images/mainmenu/arrows/arrow_7/arrow_7_") + frame, 8, 8);
  }
  CGameBoard& board = BuildShipped("data/levels/level_7.xml");
  ASSERT_TRUE(board.GetLevel().mStartTip.has_value());
  const int text = board.GetLevel().mStartTip->mTextNumber;
  ASSERT_TRUE(RunUntil([&board] { return dynamic_cast<const CSmallDialog*>(board.GetDialog()) != nullptr; }, 3000));
  const auto* tip = dynamic_cast<const CSmallDialog*>(board.GetDialog());
  EXPECT_EQ(tip->GetTextNumber(), text);
  EXPECT_EQ(tip->mX, 260.0f);
  EXPECT_EQ(tip->mY, 185.0f);
  EXPECT_EQ(tip->GetArrowFrameCount(), 3);
  EXPECT_EQ(board.GetReturnState(), CBoardState::Play);
  // Any click closes it once it is fully shown.
  RunTicks(120);
  board.MouseDown(700, 500, 1);
  EXPECT_TRUE(tip->IsClosing());
  ASSERT_TRUE(RunUntil([&board] { return board.GetState() == CBoardState::Play; }, 300));
}

}  // namespace
}  // namespace zorvik
