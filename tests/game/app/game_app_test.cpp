#include "game/app/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/clock.h"
#include "engine/platform/headless_window.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/user_folders.h"
#include "engine/ui/dialog.h"
#include "game/meta/load_screen.h"
#include "game/meta/map_board.h"
#include "game/meta/menu_board.h"
#include "game/meta/outcome_dialogs.h"
#include "game/meta/story_board.h"

namespace zorvik {
namespace {

// The game application on the headless window with a profile folder and a
// settings key of each test's own (tests run in parallel processes), emptied
// before the test.
class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name =
        std::string("ZorvikAppTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    mApp.SetPlatform(std::make_unique<vantor::HeadlessWindow>(), std::make_unique<vantor::ManualClock>());
    mApp.mProductName = name;
    mApp.mRegistryKey = name;
    mApp.mIsWindowed = true;
    mApp.mOnlyOneInstance = false;
    mApp.mAutoStartLoadingThread = false;
    mApp.mNoSoundNeeded = true;
    mApp.mChangeDirTo.clear();
    mApp.ParseCommandLine("zorvik");
    std::error_code ignored;
    std::filesystem::remove_all(vantor::GetDataHome() / name, ignored);
    mApp.Init();
  }

  CBaseBoard* SwitchTo(const std::string& fileName, bool storyCheck) {
    mApp.SwitchScreen(fileName, storyCheck);
    return mApp.GetCurrentScreen();
  }

  CGameApp mApp;
};

// The loading screen stays until its continue button is clicked.
TEST_F(GameAppTest, StartsOnTheLoadingScreenWhichStaysWhenLoaded) {
  EXPECT_NE(dynamic_cast<CLoadScreen*>(mApp.GetCurrentScreen()), nullptr);
  mApp.LoadingThreadBody();
  EXPECT_EQ(mApp.mCompletedLoadingThreadTasks, mApp.mNumLoadingThreadTasks);
  mApp.OnLoadingComplete();
  EXPECT_NE(dynamic_cast<CLoadScreen*>(mApp.GetCurrentScreen()), nullptr);
  mApp.SwitchScreen("data/mainmenu.xml");
  EXPECT_NE(dynamic_cast<CMenuBoard*>(mApp.GetCurrentScreen()), nullptr);
  mApp.ProcessSafeDeleteList();
}

TEST_F(GameAppTest, ANewPlayerSeesTheOpeningStoryOnTheWayToTheMap) {
  EXPECT_NE(dynamic_cast<CStoryBoard*>(SwitchTo("data/map.xml", true)), nullptr);
  EXPECT_EQ(mApp.GetCurrentScreen()->GetFileName(), "data/start_story.xml");
  EXPECT_NE(dynamic_cast<CMapBoard*>(SwitchTo("data/map.xml", false)), nullptr);

  mApp.GetProfileStore().CreateProfile(L"p");
  EXPECT_NE(dynamic_cast<CStoryBoard*>(SwitchTo("data/map.xml", true)), nullptr);
  mApp.GetProfileStore().AdvanceLevel(1);
  EXPECT_NE(dynamic_cast<CMapBoard*>(SwitchTo("data/map.xml", true)), nullptr);
  mApp.ProcessSafeDeleteList();
}

TEST_F(GameAppTest, MissingPicturesAreNoneAndCursorsFollowTheSetting) {
  EXPECT_EQ(mApp.GetImage("images/nothing_here"), nullptr);
  EXPECT_EQ(mApp.GetGreyImage("images/nothing_here"), nullptr);
  mApp.SetCursor(4);
  EXPECT_EQ(mApp.mCursorNum, 4);
  mApp.mCustomCursorsEnabled = false;
  mApp.SetCursor(4);
  EXPECT_EQ(mApp.mCursorNum, 0);
}

// The colour-blind option lives in the settings store as "ColorBlind", read
// as the application starts and written with the other settings; a value of
// the wrong type leaves the option as it was.
TEST_F(GameAppTest, ColourSymbolsAreKeptInTheSettingsAsColorBlind) {
  vantor::SettingsStore store(vantor::GetSettingsFile(mApp.mRegistryKey));
  store.DeleteValue("ColorBlind");
  mApp.ShowColourSymbols(false);
  mApp.LoadSettings();
  EXPECT_FALSE(mApp.AreColourSymbolsShown());

  mApp.ShowColourSymbols(true);
  mApp.SaveSettings();
  int32_t stored = -1;
  ASSERT_TRUE(store.ReadInteger("ColorBlind", stored));
  EXPECT_EQ(stored, 1);
  mApp.ShowColourSymbols(false);
  mApp.LoadSettings();
  EXPECT_TRUE(mApp.AreColourSymbolsShown());

  store.WriteString("ColorBlind", "0");
  mApp.LoadSettings();
  EXPECT_TRUE(mApp.AreColourSymbolsShown());
  store.WriteInteger("ColorBlind", 0);
  mApp.LoadSettings();
  EXPECT_FALSE(mApp.AreColourSymbolsShown());
  mApp.SaveSettings();
  ASSERT_TRUE(store.ReadInteger("ColorBlind", stored));
  EXPECT_EQ(stored, 0);
}

// The application goes while a result dialog still counts: the dialog stops
// its loop on the way out, which must happen while the application is whole.
TEST_F(GameAppTest, ADialogStillCountingAtExitStopsItsSoundWhileTheApplicationStands) {
  struct Listener : CResultListener {
    void OnResultDialogClosed(CResultFollowUp) override {}
  };
  static Listener listener;
  CGameResult result;
  result.mKind = CResultKind::SurvivalResults;
  result.mScore = 10;
  result.mSeconds = 20;
  result.mSizeName = "small";
  mApp.ShowResultDialog(result, listener);
  vantor::Dialog* dialog = mApp.FindDialog(DIALOG_SURVIVAL_RESULTS);
  ASSERT_NE(dialog, nullptr);
  mApp.mActive = true;
  for (int i = 0; i < 150; ++i) dialog->Update();
  auto* stats = dynamic_cast<CSurviveStatsDialog*>(dialog);
  ASSERT_NE(stats, nullptr);
  EXPECT_GT(stats->GetScoreProgress(), 0.0f);
  EXPECT_LT(stats->GetScoreProgress(), 1.0f);
}

}  // namespace
}  // namespace zorvik
