/*
 * Tests the hall of fame board. It slides its table in from above together with the menu button
 * and leaves once for the main menu. It shows a first-visit help dialog only for a player who came
 * from the menu with no flags. It highlights a fresh entry in the ten best and lights its letters
 * one by one. The global gLastScreenKind tells the board where the player came from. FinishGame
 * records the current profile's total as its level 1 score and enters it. Each Tick advances the
 * global screen fade and then the board.
 */
#include "game/meta/hall_of_fame_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/effects/screen_fade.h"
#include "game/play/game_board.h"
#include "game/play/tutorial_dialog.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

// Played once, when a new entry's letters appear.
constexpr const char* kScoreSound = "sounds/interface/049_hall_of_fame_score";

class HallOfFameBoardTest : public ::testing::Test {
 protected:
  HallOfFameBoardTest() : mManager(nullptr) {
    mServices.AddImage("images/mainmenu/hall_of_fame_menuparts/button_in_main_menu", 120, 40);
    mServices.GetProfileStore().CreateProfile(L"player");
    // The global is reset because tests set it to "game".
    gLastScreenKind = "menu";
  }
  ~HallOfFameBoardTest() override {
    // Unregisters the board before it is destroyed; mBoard is destroyed before mManager.
    if (mBoard != nullptr) mManager.RemoveChildWidget(mBoard.get());
  }

  CHallOfFameBoard& Open() {
    // Removes the old board from the manager before the reset frees it.
    if (mBoard != nullptr) mManager.RemoveChildWidget(mBoard.get());
    mBoard = std::make_unique<CHallOfFameBoard>("data/hall_of_fame.xml", mServices);
    mManager.AddChildWidget(mBoard.get());
    return *mBoard;
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      // The screen fade is a singleton, so it is advanced here along with the board.
      CScreenFade::Get().Update();
      mBoard->Update();
    }
  }
  void TickUntilIn() {
    // Gives up after 400 ticks, so a board that never settles fails the check that follows instead
    // of hanging.
    for (int i = 0; i < 400 && mBoard->GetSlideY() < 0.0f; ++i) Tick();
  }
  // A finished game of the current profile, with this total score.
  void FinishGame(int score) {
    CProfileStore& profiles = mServices.GetProfileStore();
    profiles.SetLevelScore(1, score);
    profiles.AddToHallOfFame();
  }
  int CountSoundFiles(const std::string& path) const {
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CHallOfFameBoard> mBoard;
};

TEST_F(HallOfFameBoardTest, TableSlidesInFromAboveWithTheMenuButton) {
  Open();
  EXPECT_EQ(mBoard->GetSlideY(), CHallOfFameBoard::kSlideOut);
  // While the table is out, the button sits 600 pixels above its resting y of 520.
  EXPECT_EQ(mBoard->GetMenuButton()->mY, 520 - 600);
  TickUntilIn();
  EXPECT_EQ(mBoard->GetSlideY(), 0.0f);
  // The 120-pixel button is centred: 400 - 60 = 340.
  EXPECT_EQ(mBoard->GetMenuButton()->mX, 400 - 60);
  EXPECT_EQ(mBoard->GetMenuButton()->mY, 520);
  EXPECT_EQ(CountSoundFiles("sounds/interface/013_game_field_show"), 1);
}

TEST_F(HallOfFameBoardTest, MenuButtonWorksOnceAndLeadsBackToTheMenu) {
  Open();
  TickUntilIn();
  mBoard->OnButtonClicked(CHallOfFameBoard::kMenuButton);
  // The second click falls during the leave and is dropped, so each sound plays once.
  mBoard->OnButtonClicked(CHallOfFameBoard::kMenuButton);
  EXPECT_TRUE(mBoard->IsLeaving());
  EXPECT_EQ(CountSoundFiles("sounds/interface/011_stone_button_click"), 1);
  EXPECT_EQ(CountSoundFiles("sounds/interface/014_game_field_hide"), 1);
  // After 50 ticks the table is still sliding out.
  Tick(50);
  EXPECT_LT(mBoard->GetSlideY(), 0.0f);
  // A click during the slide-out plays no sound.
  mBoard->OnButtonClicked(CHallOfFameBoard::kMenuButton);
  EXPECT_EQ(CountSoundFiles("sounds/interface/011_stone_button_click"), 1);
  for (int i = 0; i < 1000 && mServices.mScreens.empty(); ++i) Tick();
  EXPECT_EQ(mServices.mScreens, std::vector<std::string>{"data/mainmenu.xml"});
  Tick(20);
  // The switch to the menu is asked for only once.
  EXPECT_EQ(mServices.mScreens.size(), 1u);
}

TEST_F(HallOfFameBoardTest, FirstVisitHelpIsOnlyForAPlayerFromTheMenuWithoutFlags) {
  // A player coming from the menu gets no music.
  EXPECT_TRUE(Open().WillShowIntroDialog());
  EXPECT_TRUE(mServices.mMusic.empty());
  // Any flag under "-1" suppresses the help, not only the help's own flag.
  mServices.GetProfileStore().AddMedal("-1", "some_other_flag");
  EXPECT_FALSE(Open().WillShowIntroDialog());
  mServices.GetProfileStore().ClearMedals("-1");
  gLastScreenKind = "game";
  // Coming from a game suppresses the help and starts the win melody.
  EXPECT_FALSE(Open().WillShowIntroDialog());
  EXPECT_EQ(mServices.mMusic, "sounds/interface/win_melody.ogg");
}

TEST_F(HallOfFameBoardTest, FirstVisitHelpOpensOnceTheTableIsInAndOnlyOnce) {
  Open();
  Tick(10);
  EXPECT_EQ(mBoard->GetIntroDialog(), nullptr) << "not while the table slides in";
  TickUntilIn();
  Tick();
  ASSERT_NE(mBoard->GetIntroDialog(), nullptr);
  // Opening the help stores its flag under "-1", which keeps later visits from showing it.
  EXPECT_EQ(mServices.GetProfileStore().GetMedals(-1), std::set<std::string>{"dialog_on_hall_of_fame"});
  // Clicks reach the dialog: each page is completed, then turned.
  for (int i = 0; i < 2000 && mBoard->GetIntroDialog() != nullptr; ++i) {
    Tick();
    // Clicks every 50 ticks complete and turn the pages; the loop stops at 2000 ticks.
    if (i % 50 == 0) mBoard->MouseDown(400, 300, 1);
  }
  EXPECT_EQ(mBoard->GetIntroDialog(), nullptr);
  Open();
  TickUntilIn();
  Tick(5);
  EXPECT_EQ(mBoard->GetIntroDialog(), nullptr) << "later visits show no help";
}

TEST_F(HallOfFameBoardTest, NewEntryIsHighlightedAndItsLettersLightUpOneByOne) {
  CProfileStore& profiles = mServices.GetProfileStore();
  // "other" holds 900 and the player 500, so the player's entry is row 1 counted from 0.
  profiles.CreateProfile(L"other");
  FinishGame(900);
  profiles.SetCurrentName(L"player");
  FinishGame(500);
  gLastScreenKind = "game";
  Open();
  Tick();
  EXPECT_EQ(mBoard->GetHighlightRow(), 1);
  EXPECT_TRUE(mBoard->GetGlyphs().empty()) << "the letters wait for the table";
  TickUntilIn();
  Tick();
  // "2. player", "500" and the three award counts.
  const std::vector<CHallOfFameBoard::CGlyph>& glyphs = mBoard->GetGlyphs();
  // "2. player" is 9 glyphs, "500" is 3 and the award counts are 3, for 15 in all.
  ASSERT_EQ(glyphs.size(), 9u + 3u + 3u);
  EXPECT_EQ(glyphs[0].mText, L"2");
  EXPECT_EQ(glyphs[0].mX, 108.0f);
  EXPECT_EQ(glyphs[0].mY, 184.0f);
  // Glyph 12 is the first award count.
  EXPECT_EQ(glyphs[12].mX, 545.0f);
  EXPECT_EQ(CountSoundFiles(kScoreSound), 1);
  Tick(12);
  // A tenth of a second apart: after 0.12 s the first glows, the second waits.
  EXPECT_GT(mBoard->GetGlyphs()[1].mValue, 0.0f);
  EXPECT_LE(mBoard->GetGlyphs()[2].mValue, 0.0f);
  Tick(100);
  EXPECT_EQ(CountSoundFiles(kScoreSound), 1) << "the animation runs once";

  Open();
  Tick(300);
  // A reopened board has no fresh entry.
  EXPECT_EQ(mBoard->GetHighlightRow(), -1) << "a later visit points at nothing";
  EXPECT_TRUE(mBoard->GetGlyphs().empty());
}

TEST_F(HallOfFameBoardTest, AnEntryOutsideTheTenBestIsNotHighlighted) {
  CProfileStore& profiles = mServices.GetProfileStore();
  // Ten profiles at 1000 to 1009 fill the table, leaving the player's 5 in eleventh place.
  for (int i = 0; i < 10; ++i) {
    profiles.CreateProfile(L"p" + std::to_wstring(i));
    FinishGame(1000 + i);
  }
  profiles.SetCurrentName(L"player");
  FinishGame(5);
  gLastScreenKind = "game";
  Open();
  TickUntilIn();
  Tick(10);
  EXPECT_EQ(mBoard->GetHighlightRow(), -1);
  EXPECT_TRUE(mBoard->GetGlyphs().empty());
  // Without a highlighted row no letters animate and no score sound plays.
  EXPECT_EQ(CountSoundFiles(kScoreSound), 0);
}

}  // namespace
}  // namespace zorvik
