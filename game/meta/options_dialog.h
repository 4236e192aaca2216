// The options dialog: effect and music volume, windowed mode, custom cursors
// and the colour symbols of colour-blind play; in a game the ways out of the
// level (menu, restart, map or, in a survival game, stop); on the map the way
// back to the menu. It fades in and out from a snapshot of itself and stores
// the settings as it closes.
#pragma once

#include <memory>

#include "engine/ui/control_listeners.h"
#include "game/meta/fading_dialog.h"

namespace vantor {
class Checkbox;
class Slider;
}  // namespace vantor

namespace zorvik {

class CBaseBoard;

class COptionsDialog final : public CFadingDialog, public vantor::SliderListener, public vantor::CheckboxListener {
 public:
  enum ButtonId { BUTTON_CLOSE = 1, BUTTON_MENU = 2, BUTTON_RESTART = 3, BUTTON_MAP = 4 };
  enum SliderId { SLIDER_SFX = 1, SLIDER_MUSIC = 2 };
  enum CheckboxId { CHECK_WINDOWED = 1, CHECK_CURSORS = 2, CHECK_COLOUR_SYMBOLS = 3 };

  // The board is the one that opened the dialog and hears when it closes.
  COptionsDialog(CGameServices& services, CBaseBoard& board, bool inGame, bool onMap);
  ~COptionsDialog() override;

  // In a survival game the map button ends the game and says so.
  void ShowStopButton();

  using vantor::Dialog::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;
  void OnSliderValue(int id, double value) override;
  void OnCheckboxToggled(int id, bool checked) override;

  bool IsInGame() const { return mInGame; }
  bool IsOnMap() const { return mOnMap; }
  vantor::DialogButton* GetButton(int id) const;
  vantor::Slider* GetSlider(int id) const { return id == SLIDER_SFX ? mSfxSlider : mMusicSlider; }
  vantor::Checkbox* GetCheckbox(int id) const;

 private:
  void RenderSnapshot() override;
  // Closing stores the settings, whatever closed the dialog.
  void OnFadedOut() override;
  void PlaceButtonCentred(vantor::Widget* button, int y);

  bool mInGame;
  bool mOnMap;
  bool mSfxTestPending = false;
  float mSfxTestTimer = 0.0f;
  vantor::DialogButton* mCloseButton = nullptr;
  vantor::DialogButton* mMenuButton = nullptr;
  vantor::DialogButton* mRestartButton = nullptr;
  vantor::DialogButton* mMapButton = nullptr;
  vantor::Slider* mSfxSlider = nullptr;
  vantor::Slider* mMusicSlider = nullptr;
  vantor::Checkbox* mWindowedBox = nullptr;
  vantor::Checkbox* mCursorBox = nullptr;
  vantor::Checkbox* mColourSymbolsBox = nullptr;
};

// The options dialog the board calls for, placed where it belongs: the game
// variant over a game board, the map variant over the map, else the menu's,
// centred on the board.
std::unique_ptr<COptionsDialog> MakeOptionsDialog(CGameServices& services, CBaseBoard& board);

}  // namespace zorvik
