// A picture dialog that fades in from a snapshot of itself, runs live, and
// fades out again from a fresh snapshot once asked to close; its controls can
// be used only while it is live. Escape, once it is in, closes it and tells
// the board that opened it that the options closed (the menu and the map
// treat the credits' Escape the same way).
#pragma once

#include <string>

#include "game/meta/picture_dialog.h"

namespace zorvik {

class CBaseBoard;

class CFadingDialog : public CPictureDialog {
 public:
  static constexpr float kFade = 0.6f;

  CFadingDialog(CGameServices& services, const std::string& picture, int id, CBaseBoard& board);

  void KeyDown(int key) override;

  float GetFadeTime() const { return mFadeTime; }
  bool IsClosing() const { return mClosing; }

 protected:
  // One tick of the fades: true while one runs, and the tick does nothing
  // else; at the end of the closing fade the dialog closes.
  bool AdvanceFade();
  // Shows the controls exactly while the dialog is live.
  void ShowControlsWhileLive();
  // While fading: the controls hidden and the snapshot drawn; true then.
  bool DrawFading(vantor::Graphics* g);
  void StartClosing();
  bool IsLive() const { return mFadeTime >= kFade; }
  virtual void RenderSnapshot() = 0;
  // Just before the dialog closes at the end of its closing fade.
  virtual void OnFadedOut() {}

  CBaseBoard& mBoard;
  float mFadeTime = 0.0f;
  bool mClosing = false;
};

}  // namespace zorvik
