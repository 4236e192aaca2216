/*
 * Builds the options dialog from one picture, two sliders, three checkboxes and up to four
 * buttons, chosen by whether it opens over a game board, over the map or over the menu. The
 * constructor makes every control hidden and unplaced. SetBounds then places each control relative
 * to the dialog and redraws the snapshot that the fades show, so the controls must exist before
 * SetBounds runs. Update drives the fade and, once AdvanceFade returns false, plays the delayed
 * effect-volume test and resyncs the windowed box. Slider and checkbox changes go straight to the
 * game services, button presses go to the board that opened the dialog, and the settings are saved
 * when the fade-out ends.
 */
#include "game/meta/options_dialog.h"

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/checkbox.h"
#include "engine/ui/dialog_button.h"
#include "engine/ui/slider.h"
#include "engine/widgets/widget_manager.h"
#include "game/meta/map_board.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr const char* kParts = "images/mainmenu/options_menuparts/";
constexpr const char* kOverSound = "sounds/interface/010_stone_button_over";
constexpr const char* kClickSound = "sounds/interface/011_stone_button_click";
constexpr int kTitleText = 46;

// Joins a part name to the options parts folder, so Part("slider") names the slider image in that
// folder.
std::string Part(const char* name) {
  return std::string(kParts) + name;
}

// The game picture wins over the map picture; MakeOptionsDialog sets onMap only when the board is
// not a game board, so both flags are never true together from there.
const char* BackgroundPicture(bool inGame, bool onMap) {
  if (inGame) return "images/mainmenu/options_menuparts/options_game_menu";
  if (onMap) return "images/mainmenu/options_menuparts/options_map_menu";
  return "images/mainmenu/options_menuparts/options_menu";
}

// Only the width comes from the image; the caller chooses the height. A missing image leaves the
// widget's bounds as they were.
void SizeTo(vantor::Widget* widget, const vantor::Image* image, int height) {
  if (image != nullptr) widget->SetBounds(widget->mX, widget->mY, image->GetWidth(), height);
}
}  // namespace

COptionsDialog::COptionsDialog(CGameServices& services, CBaseBoard& board, bool inGame, bool onMap)
    : CFadingDialog(services, BackgroundPicture(inGame, onMap), DIALOG_OPTIONS, board),
      mInGame(inGame),
      mOnMap(onMap) {
  // Over a game or the map the close button is a back button; over the menu it is an OK button.
  // Its position is set later in SetBounds.
  mCloseButton = AddButton(BUTTON_CLOSE, Part(inGame || onMap ? "button_back" : "button_ok"));

  vantor::Image* track = services.GetImage(Part("slider"));
  // All sliders share the one track image. Each takes the height of its own thumb, or 0 when the
  // thumb image is missing, and starts at the volume the services report now.
  const auto makeSlider = [&](int id, const char* thumbName, double value) {
    vantor::Image* thumb = services.GetImage(Part(thumbName));
    auto slider = std::make_unique<vantor::Slider>(track, thumb, id, this);
    SizeTo(slider.get(), track, thumb != nullptr ? thumb->GetHeight() : 0);
    slider->SetValue(value);
    slider->ShowHandCursor(false);
    return AddControl(std::move(slider));
  };
  mSfxSlider = makeSlider(SLIDER_SFX, "sound_tick", services.GetSfxVolume());
  mMusicSlider = makeSlider(SLIDER_MUSIC, "music_tick", services.GetMusicVolume());

  vantor::Image* off = services.GetImage(Part("checkbox_off"));
  vantor::Image* on = services.GetImage(Part("checkbox_on"));
  // The off and on images are shared by all three boxes, and each box is as tall as the off image.
  const auto makeBox = [&](int id, bool checked) {
    auto box = std::make_unique<vantor::Checkbox>(off, on, id, this);
    SizeTo(box.get(), off, off != nullptr ? off->GetHeight() : 0);
    box->SetChecked(checked, false);
    box->ShowHandCursor(false);
    return AddControl(std::move(box));
  };
  mWindowedBox = makeBox(CHECK_WINDOWED, services.IsWindowed());
  mCursorBox = makeBox(CHECK_CURSORS, services.AreCustomCursorsEnabled());
  mColourSymbolsBox = makeBox(CHECK_COLOUR_SYMBOLS, services.AreColourSymbolsShown());

  // Over a game board all three exit buttons exist; over the map only the menu button; over the
  // menu none. GetButton, SetBounds and RenderSnapshot therefore all allow these pointers to be
  // null.
  if (inGame) {
    mMapButton = AddButton(BUTTON_MAP, Part("button_inmap"));
    mMenuButton = AddButton(BUTTON_MENU, Part("button_inmenu"));
    mRestartButton = AddButton(BUTTON_RESTART, Part("button_restart"));
  } else if (onMap) {
    mMenuButton = AddButton(BUTTON_MENU, Part("button_inmenu"));
  }
  // Nothing can be pressed until the dialog has faded in.
  SetControlsVisible(false);
}

COptionsDialog::~COptionsDialog() = default;

// Returns null for any button this variant of the dialog did not create.
vantor::DialogButton* COptionsDialog::GetButton(int id) const {
  switch (id) {
    case BUTTON_CLOSE:
      return mCloseButton;
    case BUTTON_MENU:
      return mMenuButton;
    case BUTTON_RESTART:
      return mRestartButton;
    case BUTTON_MAP:
      return mMapButton;
    default:
      return nullptr;
  }
}

vantor::Checkbox* COptionsDialog::GetCheckbox(int id) const {
  switch (id) {
    case CHECK_WINDOWED:
      return mWindowedBox;
    case CHECK_CURSORS:
      return mCursorBox;
    case CHECK_COLOUR_SYMBOLS:
      return mColourSymbolsBox;
    default:
      return nullptr;
  }
}

// Only the game variant has the map button, so on other boards this does nothing. The button keeps
// the BUTTON_MAP id, so a click still calls RequestLeaveLevel; only its three images change. The
// snapshot is redrawn so the fades show the stop picture.
void COptionsDialog::ShowStopButton() {
  if (mMapButton == nullptr) return;
  mMapButton->mButtonImage = mServices.GetImage(Part("button_stop"));
  mMapButton->mOverImage = mServices.GetImage(Part("button_stop_over"));
  mMapButton->mDownImage = mServices.GetImage(Part("button_stop_down"));
  RenderSnapshot();
}

// Centres the button horizontally on the dialog. For example, with mX 200, mWidth 400 and a button
// 100 wide, x is 350. Null buttons are skipped.
void COptionsDialog::PlaceButtonCentred(vantor::Widget* button, int y) {
  if (button != nullptr) button->SetBounds(mX + mWidth / 2 - button->mWidth / 2, y, button->mWidth, button->mHeight);
}

void COptionsDialog::SetBounds(int x, int y, int width, int height) {
  CPictureDialog::SetBounds(x, y, width, height);
  // The close button's distance from the bottom edge depends on the variant: 67 in a game, 80 on
  // the map, 110 on the menu.
  PlaceButtonCentred(mCloseButton, y + height - (mInGame ? 67 : mOnMap ? 80 : 110));
  // Every variant always creates the sliders and checkboxes, so they are moved without null
  // checks. Their offsets match fixed places in the picture.
  mMusicSlider->MoveTo(x + 127, y + 82);
  mSfxSlider->MoveTo(x + 127, y + 121);
  mWindowedBox->MoveTo(x + 222, y + 163);
  mCursorBox->MoveTo(x + 222, y + 200);
  mColourSymbolsBox->MoveTo(x + 222, y + 237);
  // In a game the menu button stands 107 above the bottom; on the map it stands 120 above. On the
  // menu it is null and is skipped.
  PlaceButtonCentred(mMenuButton, y + height - (mInGame ? 107 : 120));
  PlaceButtonCentred(mRestartButton, y + height - 147);
  PlaceButtonCentred(mMapButton, y + height - 187);
  // Redrawn last, so the snapshot shows the controls at their new positions.
  RenderSnapshot();
}

// The look the fades show: the picture, the title of the game variant and
// every control as it stands now.
void COptionsDialog::RenderSnapshot() {
  // NewSnapshot replaces the previous snapshot and has already drawn the picture into the new one.
  vantor::Graphics g(NewSnapshot());
  if (mInGame) {
    DrawCentredLine(&g, mServices.GetFont(CGameFont::Simple), mServices.GetText(kTitleText), PictureWidth() / 2, 65);
  }
  // Includes the buttons the variant did not make; they are null here and are skipped below.
  for (vantor::Widget* control :
       {static_cast<vantor::Widget*>(mCloseButton), static_cast<vantor::Widget*>(mSfxSlider),
        static_cast<vantor::Widget*>(mMusicSlider), static_cast<vantor::Widget*>(mWindowedBox),
        static_cast<vantor::Widget*>(mCursorBox), static_cast<vantor::Widget*>(mColourSymbolsBox),
        static_cast<vantor::Widget*>(mMapButton), static_cast<vantor::Widget*>(mMenuButton),
        static_cast<vantor::Widget*>(mRestartButton)}) {
    if (control != nullptr) DrawControlInto(&g, *control);
  }
}

void COptionsDialog::Update() {
  CFadingDialog::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsActive()) return;
  // The dialog is marked dirty on every active tick, whether or not anything changed.
  MarkDirty();
  if (!AdvanceFade()) {
    // A changed effect volume sounds at most once a second.
    mSfxTestTimer += kPictureDialogTick;
    if (mSfxTestPending && mSfxTestTimer > 1.0f) {
      mServices.PlaySound(CSound::Knock);
      mSfxTestTimer = 0.0f;
      mSfxTestPending = false;
    }
    // The box shows the mode in force, which a refused change leaves as it was.
    const bool windowed = mServices.IsWindowed();
    if (mWindowedBox->mChecked != windowed) mWindowedBox->SetChecked(windowed, false);
  }
  // Called after the fade step, so the controls follow the fade state reached on this tick.
  ShowControlsWhileLive();
}

void COptionsDialog::OnFadedOut() {
  mServices.SaveSettings();
}

void COptionsDialog::Draw(vantor::Graphics* g) {
  // While DrawFading handles the frame, the snapshot stands in for the live dialog. Afterwards the
  // controls draw themselves as child widgets, so only the picture and the title are drawn here.
  if (DrawFading(g)) return;
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
  if (mInGame) {
    DrawCentredLine(g, mServices.GetFont(CGameFont::Simple), mServices.GetText(kTitleText), mWidth / 2, 65);
  }
}

void COptionsDialog::OnButtonClicked(int id) {
  // Ignores presses after closing has begun, so one close never runs twice.
  if (mClosing) return;
  auto* game = dynamic_cast<CGameBoard*>(&mBoard);
  switch (id) {
    case BUTTON_CLOSE:
      mBoard.OnOptionsClosed();
      break;
    case BUTTON_MENU:
      // Each board is asked only when both the variant flag and the cast agree.
      if (mInGame && game != nullptr) {
        game->RequestMainMenu();
      } else if (auto* map = dynamic_cast<CMapBoard*>(&mBoard); mOnMap && map != nullptr) {
        map->ReturnToMainMenu();
      }
      break;
    case BUTTON_RESTART:
      if (game != nullptr) game->RequestRestart();
      break;
    case BUTTON_MAP:
      if (game != nullptr) game->RequestLeaveLevel();
      break;
    // Unknown ids return before closing. Every known id closes the dialog and clicks, even when
    // the board cast found nothing to call.
    default:
      return;
  }
  StartClosing();
  mServices.PlaySoundFile(kClickSound);
}

void COptionsDialog::OnButtonEnter(int id) {
  // Plays the hover sound only once the fade time has passed kFade, and only for ids 1 to 4, the
  // four buttons.
  if (mFadeTime > kFade && id >= BUTTON_CLOSE && id <= BUTTON_MAP) mServices.PlaySoundFile(kOverSound);
}

void COptionsDialog::OnSliderValue(int id, double value) {
  if (id == SLIDER_MUSIC) {
    mServices.SetMusicVolume(value);
  } else if (id == SLIDER_SFX) {
    // The music volume changes audibly at once. An effect change only flags a test knock, which
    // Update plays later.
    mSfxTestPending = true;
    mServices.SetSfxVolume(value);
  }
}

void COptionsDialog::OnCheckboxToggled(int id, bool checked) {
  if (id == CHECK_WINDOWED) {
    // A refused change is undone on screen by the resync in Update, not here.
    mServices.SetScreenMode(checked);
    // The mode change may have swallowed the release; nothing stays held.
    if (mWidgetManager != nullptr) mWidgetManager->mCaptureWidget = nullptr;
  } else if (id == CHECK_CURSORS) {
    mServices.EnableCustomCursors(checked);
  } else if (id == CHECK_COLOUR_SYMBOLS) {
    mServices.ShowColourSymbols(checked);
  }
}

std::unique_ptr<COptionsDialog> MakeOptionsDialog(CGameServices& services, CBaseBoard& board) {
  auto* game = dynamic_cast<CGameBoard*>(&board);
  // inGame comes from the game-board cast; onMap holds only when that cast fails and the map cast
  // succeeds.
  const bool onMap = game == nullptr && dynamic_cast<CMapBoard*>(&board) != nullptr;
  auto dialog = std::make_unique<COptionsDialog>(services, board, game != nullptr, onMap);
  const int width = dialog->PictureWidth();
  const int height = dialog->PictureHeight();
  if (game != nullptr) {
    // Game and map variants are centred on x 400. For example, a picture 500 wide is placed at x
    // 150. The game variant is centred vertically on the board's height, the map variant on 600.
    dialog->PlaceAt(400 - width / 2, board.mHeight / 2 - height / 2);
    if (game->IsSurvival()) dialog->ShowStopButton();
  } else if (onMap) {
    dialog->PlaceAt(400 - width / 2, 600 / 2 - height / 2);
  } else {
    // The menu variant is centred on the board's own size.
    dialog->PlaceAt(board.mWidth / 2 - width / 2, board.mHeight / 2 - height / 2);
  }
  return dialog;
}

}  // namespace zorvik
