// The campaign as a player meets it, on the real application headless: the
// map opens a level, the automatic player wins it, the statistics dialog is
// clicked through, and the map shows the win, which the saved profile holds.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/dialog_button.h"
#include "engine/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/data/game_settings.h"
#include "game/data/profile_store.h"
#include "game/effects/screen_fade.h"
#include "game/meta/map_board.h"
#include "game/meta/win_dialog.h"
#include "game/play/game_board.h"
#include "tests/support/temp_dir.h"
#include "tools/sim/sim_player.h"
#include "tools/sim/sim_session.h"

namespace zorvik_sim {
namespace {

using zorvik_test::TempDir;

class CampaignTest : public ::testing::Test {
 protected:
  template <typename Predicate>
  bool TickUntil(Predicate done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) mSession.Tick();
    return done();
  }
  // A move onto the place, a tick for the hover to notice, a press and a release.
  void Click(int x, int y) {
    vantor::WidgetManager& widgets = *mSession.GetApp().GetWidgetManager();
    widgets.HandleMouseMove(x, y);
    mSession.Tick();
    widgets.HandleMouseDown(x, y, 1);
    widgets.HandleMouseUp(x, y, 1);
  }
  void ClickButton(const vantor::Widget& dialog, const vantor::Widget& button) {
    Click(dialog.mX + button.mX + button.mWidth / 2, dialog.mY + button.mY + button.mHeight / 2);
  }
  zorvik::CMapBoard* Map() { return dynamic_cast<zorvik::CMapBoard*>(mSession.GetApp().GetCurrentScreen()); }

  CSimSession mSession;
};

TEST_F(CampaignTest, FromTheMapIntoLevelTwoWonByTheAutomaticPlayerAndBackWithTheResultSaved) {
  TempDir user;
  CSimSetup setup;
  setup.mLevel = "data/levels/level_2.xml";  // the profile has come as far as level 2
  setup.mSeed = 3;
  setup.mGameFolder = std::getenv("ZORVIK_RUNTIME_DIR") != nullptr ? std::getenv("ZORVIK_RUNTIME_DIR")
                                                                    : DefaultGameFolder().string();
  setup.mUserFolder = user.Path("home");
  std::string error;
  ASSERT_TRUE(mSession.Start(setup, error)) << error;
  zorvik::CGameApp& app = mSession.GetApp();

  app.SwitchScreen("data/map.xml", true);
  mSession.Tick();
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Map()->GetLastLevel(), 1);
  ASSERT_TRUE(TickUntil([] { return zorvik::CScreenFade::Get().IsIdle(); }, 500));

  const zorvik::CMapSetting* point = nullptr;
  for (const zorvik::CMapSetting& entry : app.GetSettings().mMapSettings) {
    if (entry.mLevelNumber == 2 && point == nullptr) point = &entry;
  }
  ASSERT_NE(point, nullptr);
  Click(int(point->mX), int(point->mY));
  EXPECT_EQ(Map()->GetHoverLevel(), 2);
  ASSERT_TRUE(TickUntil([&] { return mSession.GetBoard() != nullptr; }, 500));
  zorvik::CGameBoard* board = mSession.GetBoard();
  EXPECT_EQ(board->GetLevelNumber(), 2);
  board->GetParticleManager().SetMotion(false);

  std::unique_ptr<CSimPlayer> player = MakeSimPlayer("auto", setup.mSeed);
  std::vector<CSimInput> inputs;
  for (int tick = 1; tick <= 60000 && !app.IsDialogOpen(zorvik::DIALOG_LEVEL_STATISTICS); ++tick) {
    inputs.clear();
    player->Think(*board, tick, inputs);
    ReadDialogs(*board, tick, inputs);
    for (const CSimInput& input : inputs) mSession.Apply(input);
    mSession.Tick();
    ASSERT_EQ(mSession.GetBoard(), board) << "left the level at tick " << tick;
  }
  ASSERT_EQ(board->GetOutcome(), zorvik::CLevelOutcome::Won);
  const int score = board->GetScore();
  const int lives = board->GetLives();

  auto* dialog = dynamic_cast<zorvik::CWinDialog*>(app.FindDialog(zorvik::DIALOG_LEVEL_STATISTICS));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(TickUntil([&] { return dialog->IsLive(); }, 200));
  // The first click on OK completes the counting, the second closes.
  ClickButton(*dialog, *dialog->GetButton(1));
  EXPECT_FLOAT_EQ(dialog->GetScoreProgress(), 1.0f);
  EXPECT_FALSE(dialog->IsClosing());
  ClickButton(*dialog, *dialog->GetButton(1));
  EXPECT_TRUE(dialog->IsClosing());

  // The board slides out, and the map plays the scene of the first win.
  ASSERT_TRUE(TickUntil([&] { return Map() != nullptr; }, 2000));
  zorvik::CMapBoard& map = *Map();
  EXPECT_NE(map.GetAnimState(), 0);
  EXPECT_EQ(map.GetLastLevel(), 2);
  ASSERT_TRUE(TickUntil([&] { return map.GetAnimState() == 0; }, 2000));
  EXPECT_EQ(map.GetTotalScore(), score);
  const char* medal = lives >= 3 ? "point_gold" : lives == 2 ? "point_silver" : "point_bronze";
  EXPECT_EQ(map.GetPointImage(2), medal);
  EXPECT_EQ(map.PointPicture(*point), medal);

  zorvik::CProfileStore saved(user.Path("home/data/Zorvik"));
  saved.LoadProfiles();
  ASSERT_NE(saved.GetCurrentProfile(), nullptr);
  EXPECT_EQ(saved.GetCurrentProfile()->mLevel, 3);
  EXPECT_EQ(saved.GetLevelScore(2), score);
  EXPECT_TRUE(saved.HasMedal(2, "level_complete_flag"));
  EXPECT_TRUE(saved.HasMedal(2, std::string("award_level_") + (medal + 6)));
}

}  // namespace
}  // namespace zorvik_sim
