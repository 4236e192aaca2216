/*
 * Tests of CMenuBoard, the main menu board, driven through a fake services object that records
 * music, sounds, sound files, screen switches and open dialogs. The fixture registers button
 * images of known size, creates one profile and resets the survival size. Open builds the board,
 * attaches it to a widget manager and sizes it to 800×600. Tick advances the shared screen fade
 * and then the board, one step per tick. Tests use TickUntil to wait for the button column to
 * slide home or the survival board to arrive before clicking, and check that clicks made during
 * those animations are ignored.
 */
#include "game/meta/menu_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/ui/button_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/effects/screen_fade.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

// Height of every column button image; the layout test expects the buttons stacked at exactly this
// pitch, so button 3 sits at 161 + 2 × 50 = 261.
constexpr int kButtonHeight = 50;

class MenuBoardTest : public ::testing::Test {
 protected:
  MenuBoardTest() : mManager(nullptr) {
    for (const char* name : {"button_adventure", "button_survival", "button_hallfame", "button_options",
                             "button_credits", "button_quit"}) {
      mServices.AddImage(std::string("images/mainmenu/main_menuparts/") + name, 200, kButtonHeight);
    }
    mServices.AddImage("images/mainmenu/survival_menuparts/button_start", 100, 40);
    mServices.AddImage("images/mainmenu/survival_menuparts/button_back", 100, 40);
    // A profile named player is created up front; the difficulty and survival-unlock tests read it
    // back as the current profile.
    mServices.GetProfileStore().CreateProfile(L"player");
    // The survival size lives on CMenuBoard itself and outlives each fixture, so it is put back to
    // the small size here before every test.
    CMenuBoard::SetSurvivalSize(1);
  }
  ~MenuBoardTest() override {
    // The destructor body runs before mMenu is destroyed, so the board leaves the manager while it
    // still exists; the null check covers a test that already reset mMenu itself.
    if (mMenu != nullptr) mManager.RemoveChildWidget(mMenu.get());
  }

  // Marks the levels below `level` won.
  void WonUpTo(int level) {
    CProfileStore& profiles = mServices.GetProfileStore();
    // Levels run from 1 up to level - 1, so WonUpTo(11) marks levels 1 through 10 as won and
    // advanced.
    for (int won = 1; won < level; ++won) {
      profiles.AddMedal(std::to_string(won), "level_complete_flag");
      profiles.AdvanceLevel(won);
    }
  }
  CMenuBoard& Open() {
    // Each call replaces mMenu, so a test that opens twice must first detach and reset the old
    // board, or the manager would keep a pointer to a freed widget.
    mMenu = std::make_unique<CMenuBoard>("data/levels/mainmenu.xml", mServices);
    mManager.AddChildWidget(mMenu.get());
    mMenu->SetBounds(0, 0, 800, 600);
    return *mMenu;
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      // The fade is a singleton that nothing else in these tests advances, so it is stepped here
      // alongside the board.
      CScreenFade::Get().Update();
      mMenu->Update();
    }
  }
  // Ticks until the condition holds; false when it never does.
  template <typename Condition>
  bool TickUntil(Condition done, int limit = 2000) {
    // The condition is checked before every tick, so a condition that already holds costs no tick;
    // after limit ticks the final done() decides, turning a hang into a failed assertion.
    for (int i = 0; i < limit && !done(); ++i) Tick();
    return done();
  }
  bool ColumnHome() const {
    for (int i = 0; i < CMenuBoard::kColumnButtons; ++i) {
      // Home means an offset of exactly zero, so the board must land every column button on 0
      // rather than near it.
      if (mMenu->GetColumnOffset(i) != 0.0f) return false;
    }
    return true;
  }
  // Calls the board's handler directly, bypassing hit testing, so only the board's own guards
  // decide whether a click counts.
  void Click(int id) { mMenu->OnButtonClicked(id); }
  int CountSoundFiles(const std::string& path) const {
    // Counts plays by file path, which are recorded apart from the CSound ids kept in mSounds.
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CMenuBoard> mMenu;
};

TEST_F(MenuBoardTest, ColumnSlidesInAndButtonsStandWhereTheyBelong) {
  Open();
  EXPECT_EQ(mServices.mMusic, "music/menu_theme.ogg");
  // Right after Open the first column button is still at least 400 pixels out.
  EXPECT_GE(mMenu->GetColumnOffset(0), 400.0f);
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  EXPECT_GE(CountSoundFiles("sounds/interface/004_wood_button_roll_in"), 1);
  // The (id - 1) spacing below requires the column ids to be consecutive, with BUTTON_ADVENTURE
  // equal to 1.
  for (int id = CMenuBoard::BUTTON_ADVENTURE; id <= CMenuBoard::BUTTON_QUIT; ++id) {
    const vantor::ButtonWidget* button = mMenu->GetButton(id);
    EXPECT_EQ(button->mX, 528) << id;
    EXPECT_EQ(button->mY, 161 + (id - 1) * kButtonHeight) << id;
    EXPECT_EQ(button->mHeight, kButtonHeight) << id;
  }
  EXPECT_EQ(mMenu->GetButton(CMenuBoard::BUTTON_PROFILE)->mX, 20);
  EXPECT_EQ(mMenu->GetButton(CMenuBoard::BUTTON_PROFILE)->mY, 212);
  EXPECT_EQ(mMenu->GetButton(CMenuBoard::BUTTON_DIFFICULTY_UP)->mX, 260);
  EXPECT_EQ(mMenu->GetButton(CMenuBoard::BUTTON_DIFFICULTY_DOWN)->mX, 38);
  // The survival page waits off to the right.
  EXPECT_GE(mMenu->GetButton(CMenuBoard::BUTTON_START)->mX, 518 + 400);
}

TEST_F(MenuBoardTest, ColumnButtonsLeadToTheirScreensOnceTheFadeIsOver) {
  struct Case {
    int mButton;
    const char* mScreen;
  };
  // Each case opens a fresh board and waits for the fade to go idle too, since a click is only
  // checked once the opening fade is over.
  for (const Case& c : {Case{CMenuBoard::BUTTON_ADVENTURE, "data/map.xml"},
                        Case{CMenuBoard::BUTTON_HALL_OF_FAME, "data/hall_of_fame.xml"}}) {
    mServices.mScreens.clear();
    Open();
    ASSERT_TRUE(TickUntil([&] { return ColumnHome() && CScreenFade::Get().IsIdle(); }));
    Click(c.mButton);
    // The click sounds and starts a fade-out at once; the screen switch itself comes only when the
    // fade finishes.
    EXPECT_EQ(mServices.mSounds.back(), CSound::WoodButtonClick);
    EXPECT_EQ(CScreenFade::Get().GetMode(), CScreenFade::Mode::FadingOut);
    ASSERT_TRUE(TickUntil([&] { return !mServices.mScreens.empty(); }));
    EXPECT_EQ(mServices.mScreens, std::vector<std::string>{c.mScreen});
    Tick(5);
    // Five more ticks after the switch confirm the board asks for the screen only once.
    EXPECT_EQ(mServices.mScreens.size(), 1u) << "switches once";
    // Detached before reset so the next Open starts with an empty manager.
    mManager.RemoveChildWidget(mMenu.get());
    mMenu.reset();
  }
}

TEST_F(MenuBoardTest, ClicksWhileTheColumnLeavesForOptionsDoNothingAndTheColumnComesBack) {
  Open();
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  Click(CMenuBoard::BUTTON_OPTIONS);
  Tick(10);
  // While the column leaves, the pending action is held as this command string.
  EXPECT_EQ(mMenu->GetCommand(), "start_options");
  // The quit button leaves first; the adventure button last.
  EXPECT_GT(mMenu->GetColumnOffset(5), 0.0f);
  EXPECT_EQ(mMenu->GetColumnOffset(0), 0.0f);
  // The roll-out sound plays once for the whole column, not once per button.
  EXPECT_EQ(CountSoundFiles("sounds/interface/005_wood_button_roll_out"), 1);
  // Clicks made while the column is leaving must neither replace the pending command nor play any
  // sound.
  const size_t sounds = mServices.mSounds.size();
  Click(CMenuBoard::BUTTON_HALL_OF_FAME);
  Click(CMenuBoard::BUTTON_ADVENTURE);
  EXPECT_EQ(mMenu->GetCommand(), "start_options");
  EXPECT_EQ(mServices.mSounds.size(), sounds);
  // With no options dialog to show, the column returns rather than stay away.
  ASSERT_TRUE(TickUntil([&] { return mMenu->GetColumnOffset(0) >= 400.0f; }));
  // Once the column is back, the pending command is cleared.
  ASSERT_TRUE(TickUntil([&] { return mMenu->GetCommand().empty(); }));
  EXPECT_TRUE(ColumnHome());
}

TEST_F(MenuBoardTest, ColumnWaitsForAnOpenDialogToClose) {
  Open();
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  // The fake reports the credits dialog open, so after OnCreditsClosed the board holds its
  // close_credits command until the dialog is gone.
  mServices.mOpenDialogs[DIALOG_CREDITS] = true;
  mMenu->OnCreditsClosed();
  Tick(60);
  EXPECT_EQ(mMenu->GetCommand(), "close_credits");
  // Within 60 ticks the shade reaches 110.
  EXPECT_NEAR(mMenu->GetShade(), 110.0f, 0.01f) << "the menu darkens under the credits";
  mServices.mOpenDialogs.clear();
  // One tick after the dialog goes away, the board drops the command.
  Tick();
  EXPECT_TRUE(mMenu->GetCommand().empty());
}

TEST_F(MenuBoardTest, SurvivalSizesWrapAndALockedSizeCannotStart) {
  WonUpTo(11);  // small open, medium and big locked
  Open();
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  Click(CMenuBoard::BUTTON_SURVIVAL);
  // A board offset of exactly 0 means the survival board is fully in; the column meanwhile stays
  // exactly 400 pixels out.
  ASSERT_TRUE(TickUntil([&] { return mMenu->GetBoardOffset() == 0.0f; }));
  EXPECT_EQ(mMenu->GetButton(CMenuBoard::BUTTON_START)->mX, 518);
  EXPECT_EQ(mMenu->GetColumnOffset(0), 400.0f);
  EXPECT_EQ(CountSoundFiles("sounds/interface/013_game_field_show"), 1);
  EXPECT_TRUE(mMenu->IsSizeUnlocked(1));
  EXPECT_FALSE(mMenu->IsSizeUnlocked(2));

  // With only levels 1 to 10 won, size 2 is locked, so one step forward leaves the start button
  // disabled.
  Click(CMenuBoard::BUTTON_NEXT);
  Tick();
  EXPECT_EQ(CMenuBoard::GetSurvivalSize(), 2);
  EXPECT_TRUE(mMenu->GetButton(CMenuBoard::BUTTON_START)->mDisabled);
  // Starting a locked size chooses no level file.
  Click(CMenuBoard::BUTTON_START);
  EXPECT_TRUE(mMenu->GetNextFile().empty());
  EXPECT_EQ(mMenu->GetCommand(), "to_survive");
  // Sizes wrap over 1 to 3: from 2, two steps forward reach 1, and one step back from 1 reaches 3.
  Click(CMenuBoard::BUTTON_NEXT);
  Click(CMenuBoard::BUTTON_NEXT);
  EXPECT_EQ(CMenuBoard::GetSurvivalSize(), 1) << "next from big goes to small";
  Click(CMenuBoard::BUTTON_PREV);
  EXPECT_EQ(CMenuBoard::GetSurvivalSize(), 3) << "previous from small goes to big";
}

TEST_F(MenuBoardTest, BackLeavesTheSurvivalPageAndTheColumnReturns) {
  Open();
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  Click(CMenuBoard::BUTTON_SURVIVAL);
  ASSERT_TRUE(TickUntil([&] { return mMenu->GetBoardOffset() == 0.0f; }));
  Click(CMenuBoard::BUTTON_BACK);
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  // After Back, the board goes all the way to kBoardOut, the panel becomes fully transparent and
  // the desk part is at least 400 out, while no screen is switched.
  EXPECT_EQ(mMenu->GetBoardOffset(), CMenuBoard::kBoardOut);
  EXPECT_EQ(mMenu->GetPanelAlpha(), 0.0f);
  EXPECT_EQ(CountSoundFiles("sounds/interface/014_game_field_hide"), 1);
  EXPECT_GE(mMenu->GetSurvivalOffset(CMenuBoard::PART_DESK), 400.0f);
  EXPECT_TRUE(mServices.mScreens.empty());
}

TEST_F(MenuBoardTest, StartingAnOpenSizeFadesOutToItsLevel) {
  // Marks levels 1 to 20 as won; with WonUpTo(11) the medium size stayed locked, but here it is
  // open.
  WonUpTo(21);
  CMenuBoard::SetSurvivalSize(2);
  Open();
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  Click(CMenuBoard::BUTTON_SURVIVAL);
  ASSERT_TRUE(TickUntil([&] { return mMenu->GetBoardOffset() == 0.0f; }));
  Click(CMenuBoard::BUTTON_START);
  // The next file is chosen on the click, but the screen is asked for only after the fade.
  EXPECT_EQ(mMenu->GetNextFile(), "data/levels/survival_medium.xml");
  ASSERT_TRUE(TickUntil([&] { return !mServices.mScreens.empty(); }));
  EXPECT_EQ(mServices.mScreens, std::vector<std::string>{"data/levels/survival_medium.xml"});
  EXPECT_GT(mMenu->GetColumnOffset(0), 0.0f) << "the column stays away";
}

TEST_F(MenuBoardTest, AJustAchievedSurvivalResultIsHighlightedOnceTheBoardArrives) {
  CProfileStore& profiles = mServices.GetProfileStore();
  // Three small-board results are stored; the handover below matches the 700 score with 80.4 s
  // against the stored 80. The expected row 1 fits a table ranked by score from 900 down, counted
  // from zero.
  profiles.AddSurvivalResult("small", 900, 100);
  profiles.AddSurvivalResult("small", 500, 75);
  profiles.AddSurvivalResult("small", 700, 80);
  CScreenHandover handover;
  handover.mProfileName = L"player";
  handover.mScore = 700;
  handover.mPlayTime = 80.4f;
  mServices.mHandover = handover;
  Open();
  // Open takes the handover and clears it, so reopening the menu would not highlight the result
  // again.
  EXPECT_TRUE(mServices.mHandover.mProfileName.empty()) << "taken once";
  ASSERT_TRUE(TickUntil([&] { return ColumnHome(); }));
  Click(CMenuBoard::BUTTON_SURVIVAL);
  ASSERT_TRUE(TickUntil([&] { return mMenu->GetBoardOffset() == 0.0f; }));
  EXPECT_EQ(mMenu->GetHighlightRow(), 1);
  EXPECT_EQ(CountSoundFiles("sounds/interface/049_hall_of_fame_score"), 1);
  Click(CMenuBoard::BUTTON_NEXT);
  EXPECT_EQ(mMenu->GetHighlightRow(), -1) << "another size forgets the highlight";
}

TEST_F(MenuBoardTest, DifficultyButtonsChangeTheProfile) {
  Open();
  const int before = mServices.GetProfileStore().GetCurrentProfile()->mDifficulty;
  Click(CMenuBoard::BUTTON_DIFFICULTY_DOWN);
  // std::max(0, ...) covers a profile already at the lowest difficulty, where down leaves the
  // value at 0.
  EXPECT_EQ(mServices.GetProfileStore().GetCurrentProfile()->mDifficulty, std::max(0, before - 1));
  Click(CMenuBoard::BUTTON_DIFFICULTY_UP);
  EXPECT_EQ(mServices.GetProfileStore().GetCurrentProfile()->mDifficulty, before);
}

TEST_F(MenuBoardTest, WithoutProfilesTheProfileManagerMakesWayForTheCreateDialog) {
  // With no profiles left and the profile manager reported open, a single tick must close that
  // manager.
  mServices.GetProfileStore().DeleteProfile(L"player");
  mServices.mOpenDialogs[DIALOG_PROFILE_MANAGER] = true;
  Open();
  Tick();
  EXPECT_FALSE(mServices.IsDialogOpen(DIALOG_PROFILE_MANAGER));
}

// A frame is drawn only when the menu looks different: once the column is
// home and the fade is over, a menu whose plants and clouds have not moved
// visibly asks for none; a key that changes what it shows asks for one.
TEST_F(MenuBoardTest, DrawsAFrameOnlyWhenItLooksDifferent) {
  Open();
  ASSERT_TRUE(TickUntil([&] { return ColumnHome() && CScreenFade::Get().IsIdle(); }));
  // A Graphics over no device lets Draw run once; clearing mDirty afterwards gives a clean
  // baseline for the ticks that follow.
  vantor::Graphics nowhere(nullptr);
  mMenu->Draw(&nowhere);
  mMenu->mDirty = false;
  Tick(20);
  EXPECT_FALSE(mMenu->mDirty);
  mMenu->KeyDown(112);  // F1
  Tick();
  EXPECT_TRUE(mMenu->mDirty);
}

}  // namespace
}  // namespace zorvik
