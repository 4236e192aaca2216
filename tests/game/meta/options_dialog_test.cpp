/*
 * Tests of COptionsDialog in three variants: over the main menu, over a game board and over the
 * map, each opened and driven through fake game services. AddOptionsPictures registers every part
 * image at a fixed size, and the expected bounds follow from those sizes centred in an 800×600
 * board. OptionsDialogTest makes a CMenuBoard the current board and advances only the dialogs.
 * GameOptionsTest builds a real game board through GameBoardFixture and ticks the fade, the
 * dialogs and the board together. Most tests first spend kFadeTicks letting the dialog fade in,
 * because its buttons stay hidden and Escape does nothing until then.
 */
#include "game/meta/options_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/checkbox.h"
#include "engine/ui/dialog_button.h"
#include "engine/ui/slider.h"
#include "engine/widgets/widget_manager.h"
#include "game/effects/screen_fade.h"
#include "game/meta/map_board.h"
#include "game/meta/menu_board.h"
#include "tests/support/game_board_fixture.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;
using zorvik_test::GameBoardFixture;
using zorvik_test::LevelXml;

constexpr const char* kParts = "images/mainmenu/options_menuparts/";
// Ticks the tests allow for one dialog fade to finish; 30 ticks prove too few for Escape to count.
constexpr int kFadeTicks = 61;

// Panel heights decide the centring: 400 gives y 100 for the menu, 500 gives y 50 in a game, and
// 450 gives y 75 on the map, all at x 200.
void AddOptionsPictures(FakeGameServices& services) {
  const std::string parts = kParts;
  services.AddImage(parts + "options_menu", 400, 400);
  services.AddImage(parts + "options_game_menu", 400, 500);
  services.AddImage(parts + "options_map_menu", 400, 450);
  for (const char* name : {"button_ok", "button_back", "button_inmenu", "button_restart", "button_inmap",
                           "button_stop"}) {
    services.AddImage(parts + name, 120, 30);
  }
  // Sliders are expected 150 wide, as this image is, and 24 tall, as the tick images are.
  services.AddImage(parts + "slider", 150, 10);
  services.AddImage(parts + "sound_tick", 20, 24);
  services.AddImage(parts + "music_tick", 20, 24);
  services.AddImage(parts + "checkbox_off", 30, 30);
  services.AddImage(parts + "checkbox_on", 30, 30);
}

// The dialog over a board of the menu (neither flag), opened as the board would.
class OptionsDialogTest : public ::testing::Test {
 protected:
  // The menu board is never added to the manager; it only has to be the current board so the
  // dialog opens in its menu variant.
  OptionsDialogTest() : mManager(nullptr) {
    AddOptionsPictures(mServices);
    mServices.GetProfileStore().CreateProfile(L"player");
    mMenu = std::make_unique<CMenuBoard>("data/mainmenu.xml", mServices);
    mMenu->SetBounds(0, 0, 800, 600);
    mServices.mCurrentBoard = mMenu.get();
  }

  COptionsDialog& Open() {
    mServices.OpenOptionsDialog();
    return *Dialog();
  }
  COptionsDialog* Dialog() { return dynamic_cast<COptionsDialog*>(mServices.GetDialog(DIALOG_OPTIONS)); }
  void Tick(int ticks = 1) {
    // Only dialogs are advanced, so the menu board's command changes only through what the dialog
    // tells it.
    for (int i = 0; i < ticks; ++i) mServices.UpdateDialogs();
  }
  // Counts Knock sound ids, which the effects slider plays.
  int Knocks() const { return int(std::count(mServices.mSounds.begin(), mServices.mSounds.end(), CSound::Knock)); }

  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CMenuBoard> mMenu;
};

TEST_F(OptionsDialogTest, MenuVariantIsCentredAndItsControlsStandWhereTheyBelong) {
  // Settings set before Open must show up in the controls' starting values.
  mServices.mSfxVolume = 0.25;
  mServices.mMusicVolume = 0.75;
  mServices.mWindowed = false;
  COptionsDialog& dialog = Open();
  EXPECT_FALSE(dialog.IsInGame());
  EXPECT_FALSE(dialog.IsOnMap());
  // Centred: (800 - 400) / 2 = 200 and (600 - 400) / 2 = 100; the close button sits at 200 + (400
  // - 120) / 2 = 340.
  EXPECT_EQ(dialog.GetBounds(), vantor::Rect(200, 100, 400, 400));
  EXPECT_EQ(dialog.GetButton(COptionsDialog::BUTTON_CLOSE)->GetBounds(), vantor::Rect(340, 390, 120, 30));
  // The menu variant has no menu button.
  EXPECT_EQ(dialog.GetButton(COptionsDialog::BUTTON_MENU), nullptr);
  EXPECT_EQ(dialog.GetSlider(COptionsDialog::SLIDER_MUSIC)->GetBounds(), vantor::Rect(327, 182, 150, 24));
  EXPECT_EQ(dialog.GetSlider(COptionsDialog::SLIDER_SFX)->GetBounds(), vantor::Rect(327, 221, 150, 24));
  EXPECT_EQ(dialog.GetCheckbox(COptionsDialog::CHECK_WINDOWED)->GetBounds(), vantor::Rect(422, 263, 30, 30));
  EXPECT_EQ(dialog.GetCheckbox(COptionsDialog::CHECK_CURSORS)->GetBounds(), vantor::Rect(422, 300, 30, 30));
  EXPECT_EQ(dialog.GetCheckbox(COptionsDialog::CHECK_COLOUR_SYMBOLS)->GetBounds(),
            vantor::Rect(422, 337, 30, 30));
  EXPECT_DOUBLE_EQ(dialog.GetSlider(COptionsDialog::SLIDER_SFX)->mValue, 0.25);
  EXPECT_DOUBLE_EQ(dialog.GetSlider(COptionsDialog::SLIDER_MUSIC)->mValue, 0.75);
  EXPECT_FALSE(dialog.GetCheckbox(COptionsDialog::CHECK_WINDOWED)->mChecked);
  // Custom cursors start on, as the fake leaves them, so the box begins checked.
  EXPECT_TRUE(dialog.GetCheckbox(COptionsDialog::CHECK_CURSORS)->mChecked);
  // Nothing can be pressed until the dialog has faded in.
  EXPECT_FALSE(dialog.GetButton(COptionsDialog::BUTTON_CLOSE)->mVisible);
  Tick(kFadeTicks);
  EXPECT_TRUE(dialog.GetButton(COptionsDialog::BUTTON_CLOSE)->mVisible);
}

TEST_F(OptionsDialogTest, TheEffectSliderSoundsAtMostOnceASecond) {
  COptionsDialog& dialog = Open();
  Tick(kFadeTicks);
  // A change after a quiet second sounds on the next tick.
  Tick(120);
  // The volume changes at once, but the knock waits for the next tick.
  dialog.OnSliderValue(COptionsDialog::SLIDER_SFX, 0.4);
  EXPECT_DOUBLE_EQ(mServices.mSfxVolume, 0.4);
  EXPECT_EQ(Knocks(), 0);
  Tick();
  EXPECT_EQ(Knocks(), 1);
  // Dragging on for 2.5 seconds sounds twice more, not on every movement.
  for (int i = 0; i < 250; ++i) {
    dialog.OnSliderValue(COptionsDialog::SLIDER_SFX, 0.4 + 0.001 * i);
    Tick();
  }
  // At 100 ticks a second, knocks come at the first tick, then 100 and 200 ticks later inside the
  // 250-tick drag, for three in all.
  EXPECT_EQ(Knocks(), 3);
  // The last movement still sounds once its second is up; the music slider
  // sets the music volume and sounds nothing.
  Tick(100);
  // The final movement, at tick 250, sounds 100 ticks after the previous knock, which falls inside
  // these extra 100 ticks.
  EXPECT_EQ(Knocks(), 4);
  dialog.OnSliderValue(COptionsDialog::SLIDER_MUSIC, 0.1);
  Tick(200);
  EXPECT_DOUBLE_EQ(mServices.mMusicVolume, 0.1);
  EXPECT_EQ(Knocks(), 4);
}

TEST_F(OptionsDialogTest, TheWindowedBoxAsksAtOnceAndThenFollowsTheRealMode) {
  COptionsDialog& dialog = Open();
  Tick(kFadeTicks);
  vantor::Checkbox& box = *dialog.GetCheckbox(COptionsDialog::CHECK_WINDOWED);
  // The fake starts windowed, so the box begins checked.
  ASSERT_TRUE(box.mChecked);
  box.MouseDown(5, 5, 1, 1);
  // The click asks for fullscreen at once, and the fake applies it, while the box itself catches
  // up on the next tick.
  EXPECT_EQ(mServices.mScreenModeRequests, std::vector<bool>{false});
  EXPECT_FALSE(mServices.mWindowed);
  Tick();
  EXPECT_FALSE(box.mChecked);
  // A change the display refuses: the box returns to the mode in force.
  mServices.mRefuseScreenMode = true;
  box.MouseDown(5, 5, 1, 1);
  // The refused request for windowed mode is still recorded; the box shows the click until the
  // next tick restores it to the mode still in force.
  EXPECT_EQ(mServices.mScreenModeRequests, (std::vector<bool>{false, true}));
  EXPECT_TRUE(box.mChecked);
  Tick();
  EXPECT_FALSE(box.mChecked);
  // A mode changed elsewhere (Alt+Enter) shows too.
  mServices.mWindowed = true;
  Tick();
  EXPECT_TRUE(box.mChecked);
  // The cursor box switches custom cursors.
  dialog.GetCheckbox(COptionsDialog::CHECK_CURSORS)->MouseDown(5, 5, 1, 1);
  EXPECT_FALSE(mServices.mCustomCursors);
  // The colour-symbol box starts as the setting stands and switches it.
  vantor::Checkbox& symbols = *dialog.GetCheckbox(COptionsDialog::CHECK_COLOUR_SYMBOLS);
  EXPECT_FALSE(symbols.mChecked);
  symbols.MouseDown(5, 5, 1, 1);
  EXPECT_TRUE(mServices.mColourSymbols);
  symbols.MouseDown(5, 5, 1, 1);
  EXPECT_FALSE(mServices.mColourSymbols);
}

TEST_F(OptionsDialogTest, EscapeClosesOnlyOnceTheDialogIsInAndOnlyOnce) {
  COptionsDialog& dialog = Open();
  mMenu->OnButtonClicked(CMenuBoard::BUTTON_OPTIONS);  // the menu waits for the dialog
  Tick(30);
  // After only 30 ticks of fading in, Escape is ignored and the board keeps its start_options
  // command.
  dialog.KeyDown(27);
  EXPECT_FALSE(dialog.IsClosing());
  EXPECT_EQ(mMenu->GetCommand(), "start_options");
  Tick(kFadeTicks - 30);
  // With the fade-in complete, Escape starts closing and tells the board close_options.
  dialog.KeyDown(27);
  EXPECT_TRUE(dialog.IsClosing());
  EXPECT_EQ(mMenu->GetCommand(), "close_options");
  mMenu->OnButtonClicked(CMenuBoard::BUTTON_OPTIONS);  // ignored while the column waits
  Tick(10);
  // A second Escape during the fade-out must not restart it, so the fade time stays unchanged.
  const float fade = dialog.GetFadeTime();
  dialog.KeyDown(27);
  EXPECT_FLOAT_EQ(dialog.GetFadeTime(), fade);
  // Closing saves the settings and takes the dialog away, with no sound for Escape.
  EXPECT_TRUE(mServices.mSoundFiles.empty());
  // Settings are saved only when the faded-out dialog is removed, and then exactly once.
  EXPECT_EQ(mServices.mSettingsSaves, 0);
  Tick(kFadeTicks);
  EXPECT_EQ(mServices.mSettingsSaves, 1);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(OptionsDialogTest, TheCloseButtonTellsTheBoardAndFadesOut) {
  COptionsDialog& dialog = Open();
  dialog.OnButtonClicked(COptionsDialog::BUTTON_CLOSE);  // before the fade: the button is hidden
  Tick(kFadeTicks);
  // After the fade-in the close button works: it tells the board, hides itself and plays the stone
  // click sound file.
  dialog.OnButtonClicked(COptionsDialog::BUTTON_CLOSE);
  EXPECT_EQ(mMenu->GetCommand(), "close_options");
  EXPECT_TRUE(dialog.IsClosing());
  EXPECT_FALSE(dialog.GetButton(COptionsDialog::BUTTON_CLOSE)->mVisible);
  EXPECT_EQ(mServices.mSoundFiles.back(), "sounds/interface/011_stone_button_click");
  Tick(kFadeTicks);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(mServices.mSettingsSaves, 1);
}

// The game variant over a real game board: the ways out of the level.
class GameOptionsTest : public ::testing::Test {
 protected:
  GameOptionsTest() { AddOptionsPictures(mGame.mServices); }

  // Builds either a medium survival level or story level 4 on a big board, makes it the current
  // board and runs it into play, so Escape reaches a board that is playing.
  CGameBoard& Build(bool survival) {
    CGameBoard& board = survival ? mGame.Build("survival_medium.xml",
                                               LevelXml("survive=\"1\" board_size=\"medium\"", ""))
                                 : mGame.Build("level_4.xml", LevelXml("board_size=\"big\"", ""));
    board.SetBounds(0, 0, 800, 600);
    mGame.mServices.mCurrentBoard = &board;
    mGame.RunToPlay();
    return board;
  }
  COptionsDialog* Dialog() {
    return dynamic_cast<COptionsDialog*>(mGame.mServices.GetDialog(DIALOG_OPTIONS));
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      CScreenFade::Get().Update();
      mGame.mServices.UpdateDialogs();
      // Fade, dialogs and board all advance, because closing a game dialog involves all three.
      mGame.Board().Update();
    }
  }

  GameBoardFixture mGame;
};

TEST_F(GameOptionsTest, EscapeOpensTheGameVariantOnceAndHoldsTheGame) {
  CGameBoard& board = Build(false);
  board.KeyDown(27);
  COptionsDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsInGame());
  EXPECT_EQ(board.GetState(), CBoardState::Options);
  // The game panel is 500 tall, so it sits at y 50.
  EXPECT_EQ(dialog->GetBounds(), vantor::Rect(200, 50, 400, 500));
  // Buttons stand 40 pixels apart, counted up from the panel's bottom edge at 550: close 67 above
  // it, then menu, restart and map.
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_CLOSE)->mY, 50 + 500 - 67);
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_MENU)->mY, 50 + 500 - 107);
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_RESTART)->mY, 50 + 500 - 147);
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_MAP)->mY, 50 + 500 - 187);
  // A second Escape while the dialog is open sends no second request.
  board.KeyDown(27);
  EXPECT_EQ(mGame.mServices.mOptionsRequests, 1);
  // Closed by its own Escape, the game goes back to play once the dialog is gone.
  Tick(kFadeTicks);
  // Closing by the dialog's own Escape puts the board in OptionsClosed, which it keeps while the
  // dialog fades.
  Dialog()->KeyDown(27);
  EXPECT_EQ(board.GetState(), CBoardState::OptionsClosed);
  board.KeyDown(27);  // not again while it fades out
  EXPECT_EQ(mGame.mServices.mOptionsRequests, 1);
  // The extra tick lets the board see that the dialog is gone and return to Play.
  Tick(kFadeTicks + 1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(board.GetState(), CBoardState::Play);
}

TEST_F(GameOptionsTest, TheMapButtonLeadsToTheMapOrEndsASurvivalGame) {
  {
    SCOPED_TRACE("story level");
    CGameBoard& board = Build(false);
    // The corner menu button opens the same dialog as Escape.
    board.OnButtonClicked(CCornerButtons::kMenuId);
    Tick(kFadeTicks);
    // On a story level the map button shows the button_inmap image.
    EXPECT_EQ(Dialog()->GetButton(COptionsDialog::BUTTON_MAP)->mButtonImage,
              mGame.mServices.GetImage(std::string(kParts) + "button_inmap"));
    Dialog()->OnButtonClicked(COptionsDialog::BUTTON_MAP);
    // The 70 ticks after the dialog's fade leave time for the screen fade before the switch.
    Tick(kFadeTicks + 70);
    EXPECT_EQ(mGame.mServices.mScreens, std::vector<std::string>{"data/map.xml"});
  }
  {
    SCOPED_TRACE("survival");
    mGame.mServices.mScreens.clear();
    CGameBoard& board = Build(true);
    board.KeyDown(27);
    // In survival the same button shows button_stop, and pressing it ends the game as lost with no
    // screen switch.
    EXPECT_EQ(Dialog()->GetButton(COptionsDialog::BUTTON_MAP)->mButtonImage,
              mGame.mServices.GetImage(std::string(kParts) + "button_stop"));
    Tick(kFadeTicks);
    Dialog()->OnButtonClicked(COptionsDialog::BUTTON_MAP);
    Tick(kFadeTicks + 1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(board.GetOutcome(), CLevelOutcome::Lost);
    EXPECT_TRUE(mGame.mServices.mScreens.empty());
  }
}

TEST_F(GameOptionsTest, MenuAndRestartButtonsLeaveOnceTheDialogIsGone) {
  // The menu button goes to the main menu; restart reloads the same level file.
  const std::pair<int, const char*> cases[] = {{COptionsDialog::BUTTON_MENU, "data/mainmenu.xml"},
                                               {COptionsDialog::BUTTON_RESTART, "data/levels/level_4.xml"}};
  for (const auto& [button, screen] : cases) {
    SCOPED_TRACE(screen);
    mGame.mServices.mScreens.clear();
    CGameBoard& board = Build(false);
    board.KeyDown(27);
    Tick(kFadeTicks);
    Dialog()->OnButtonClicked(button);
    Tick(kFadeTicks + 70);
    EXPECT_EQ(mGame.mServices.mScreens, std::vector<std::string>{screen});
  }
}

// The map variant is built by hand: a CMapBoard is added to a manager and made the current board,
// and Escape on the map opens the dialog.
TEST(MapOptionsTest, TheMapVariantLeadsBackToTheMenu) {
  FakeGameServices services;
  AddOptionsPictures(services);
  services.GetProfileStore().CreateProfile(L"player");
  vantor::WidgetManager manager(nullptr);
  CMapBoard map("data/map.xml", services);
  manager.AddChildWidget(&map);
  map.SetBounds(0, 0, 800, 600);
  services.mCurrentBoard = &map;
  map.KeyDown(27);
  auto* dialog = dynamic_cast<COptionsDialog*>(services.GetDialog(DIALOG_OPTIONS));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOnMap());
  // The map panel is 450 tall, so it sits at y 75; close stands 80 above its bottom and menu 40
  // above close, with no restart button.
  EXPECT_EQ(dialog->GetBounds(), vantor::Rect(200, 75, 400, 450));
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_CLOSE)->mY, 75 + 450 - 80);
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_MENU)->mY, 75 + 450 - 120);
  EXPECT_EQ(dialog->GetButton(COptionsDialog::BUTTON_RESTART), nullptr);
  for (int i = 0; i < kFadeTicks; ++i) services.UpdateDialogs();
  // The menu button hands the map the to_map command; the switch to the main menu follows once the
  // fade completes.
  dialog->OnButtonClicked(COptionsDialog::BUTTON_MENU);
  EXPECT_EQ(map.GetCommand(), "to_map");
  for (int i = 0; i < 80; ++i) {
    CScreenFade::Get().Update();
    services.UpdateDialogs();
    map.Update();
  }
  ASSERT_FALSE(services.mScreens.empty());
  EXPECT_EQ(services.mScreens.front(), "data/mainmenu.xml");
  // The map is a local, so it is detached before it goes out of scope, ahead of the manager
  // declared before it.
  manager.RemoveChildWidget(&map);
}

}  // namespace
}  // namespace zorvik
