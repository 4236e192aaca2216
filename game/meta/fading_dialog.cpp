/*
 * Gives picture dialogs a shared fade clock. AdvanceFade runs it up to 0.6 s while DrawFading
 * shows the snapshot. StartClosing restarts the clock from a fresh snapshot, so the end of that
 * fade closes the dialog.
 */
#include "game/meta/fading_dialog.h"

#include "engine/platform/virtual_keys.h"
#include "game/play/base_board.h"
#include "game/services/game_services.h"

namespace zorvik {

CFadingDialog::CFadingDialog(CGameServices& services, const std::string& picture, int id, CBaseBoard& board)
    : CPictureDialog(services, picture, id), mBoard(board) {}

bool CFadingDialog::AdvanceFade() {
  if (mFadeTime > kFade) return false;
  mFadeTime += kPictureDialogTick;
  if (mFadeTime > kFade && mClosing) {
    OnFadedOut();
    mServices.CloseDialog(mId);
  }
  return true;
}

void CFadingDialog::ShowControlsWhileLive() {
  SetControlsVisible(IsLive() && !mClosing);
}

bool CFadingDialog::DrawFading(vantor::Graphics* g) {
  if (IsLive()) {
    SetControlsVisible(true);
    return false;
  }
  SetControlsVisible(false);
  DrawSnapshot(g, mSnapshot.get(), FadeAlpha(mFadeTime, mClosing));
  return true;
}

void CFadingDialog::StartClosing() {
  mFadeTime = 0.0f;
  mClosing = true;
  // The snapshot is retaken so the fade-out shows the dialog as it is now.
  RenderSnapshot();
  SetControlsVisible(false);
}

void CFadingDialog::KeyDown(int key) {
  // Escape is ignored until the fade-in has ended, and once closing has begun.
  if (key != vantor::VK_ESCAPE || mClosing || mFadeTime <= kFade) return;
  mBoard.OnOptionsClosed();
  StartClosing();
}

}  // namespace zorvik
