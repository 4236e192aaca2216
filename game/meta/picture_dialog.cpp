/*
 * A base for dialogs drawn from one picture, whose controls are separate child widgets owned in
 * mControls. The controls are added to the widget manager on attach and removed on detach or on
 * destruction while attached, and OnOrderChanged keeps them in front of the dialog in the order
 * they were made. NewSnapshot starts an image holding the picture, and DrawControlInto paints a
 * control into it at its offset from the dialog; this is how subclasses build the picture their
 * fades show. The free helpers compute fade alpha, compare accumulated times with slack, draw a
 * snapshot at an alpha and draw a centred text line.
 */
#include "game/meta/picture_dialog.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/dialog_button.h"
#include "engine/widgets/widget_manager.h"
#include "game/meta/screen_shade.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kTimeSlack = 0.0001f;
}

// Alpha rises linearly with the fade time and is inverted when closing. For example, at half of
// kPictureDialogFade it is 127, or 128 when closing; times beyond the fade are clamped to 0 to
// 255.
int FadeAlpha(float fadeTime, bool closing) {
  const int alpha = int(fadeTime * 255.0f / kPictureDialogFade);
  return std::clamp(closing ? 255 - alpha : alpha, 0, 255);
}

bool TimeReached(float time, float limit) {
  // The slack lets a time built up from ticks count as reaching a limit that rounding leaves it
  // just short of.
  return time + kTimeSlack >= limit;
}

void DrawSnapshot(vantor::Graphics* g, vantor::MemoryImage* snapshot, int alpha) {
  if (snapshot == nullptr || alpha <= 0) return;
  // Colourising with white at the given alpha fades the snapshot without tinting it. It is
  // switched off afterwards so later images draw plain.
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, std::clamp(alpha, 0, 255)));
  g->DrawImage(snapshot, 0, 0);
  g->SetColorizeImages(false);
}

void DrawCentredLine(vantor::Graphics* g, vantor::Font* font, const std::wstring& text, int centreX, int y) {
  // With no font nothing is drawn. The text's left edge is set back by half its width.
  if (font == nullptr) return;
  g->SetFont(font);
  g->SetColor(vantor::Color::White);
  g->DrawString(text, centreX - font->StringWidth(text) / 2, y);
}

// The picture becomes the base dialog's component image, and mPicture reads it back from
// mComponentImage.
CPictureDialog::CPictureDialog(CGameServices& services, const std::string& picture, int id)
    : vantor::Dialog(services.GetImage(picture), nullptr, id, true, L"", L"", L"", -1),
      mServices(services),
      mPicture(mComponentImage) {}

CPictureDialog::~CPictureDialog() {
  // Only a dialog still attached to a manager has children to remove.
  if (mWidgetManager != nullptr) {
    for (auto& control : mControls) mWidgetManager->RemoveChildWidget(control.get());
  }
}

void CPictureDialog::OnAttached(vantor::WidgetManager* manager) {
  vantor::Dialog::OnAttached(manager);
  for (auto& control : mControls) manager->AddChildWidget(control.get());
  // Runs after the controls are added, so they can be ordered in front of the dialog.
  OnOrderChanged();
}

void CPictureDialog::OnDetached(vantor::WidgetManager* manager) {
  for (auto& control : mControls) manager->RemoveChildWidget(control.get());
  vantor::Dialog::OnDetached(manager);
}

// The controls stand in front of the dialog, in the order they were made, so
// that a modal dialog still lets them have the mouse.
void CPictureDialog::OnOrderChanged() {
  vantor::Dialog::OnOrderChanged();
  if (mParent == nullptr) return;
  vantor::Widget* previous = this;
  for (auto& control : mControls) {
    // Each control goes in front of the one before it: the first in front of the dialog, the
    // second in front of the first, and so on.
    mParent->PlaceInFront(control.get(), previous);
    previous = control.get();
  }
}

// Swallows clicks on the dialog's own picture.
void CPictureDialog::MouseDown(int /*x*/, int /*y*/, int /*signedClicks*/) {}

bool CPictureDialog::HitTestPoint(int /*x*/, int /*y*/) {
  // Claims every point, so a click anywhere lands on the dialog rather than on widgets behind it.
  return true;
}

// Without a picture the size is 0, and PlaceAt then gives the dialog empty bounds.
int CPictureDialog::PictureWidth() const {
  return mPicture != nullptr ? mPicture->GetWidth() : 0;
}

int CPictureDialog::PictureHeight() const {
  return mPicture != nullptr ? mPicture->GetHeight() : 0;
}

void CPictureDialog::PlaceAt(int x, int y) {
  SetBounds(x, y, PictureWidth(), PictureHeight());
}

// The over, down and optional disabled images are found by suffixing the picture name. The button
// starts at the origin with the picture's size, and the subclass places it later.
vantor::DialogButton* CPictureDialog::AddButton(int id, const std::string& picture, bool withDisabled) {
  auto button = std::make_unique<vantor::DialogButton>(nullptr, id, this);
  button->mButtonImage = mServices.GetImage(picture);
  button->mOverImage = mServices.GetImage(picture + "_over");
  button->mDownImage = mServices.GetImage(picture + "_down");
  if (withDisabled) button->mDisabledImage = mServices.GetImage(picture + "_disabled");
  if (button->mButtonImage != nullptr) {
    button->SetBounds(0, 0, button->mButtonImage->GetWidth(), button->mButtonImage->GetHeight());
  }
  button->ShowHandCursor(false);
  return AddControl(std::move(button));
}

vantor::MemoryImage* CPictureDialog::NewSnapshot() {
  mSnapshot = std::make_unique<vantor::MemoryImage>();
  // At least 1 by 1, so a missing picture still yields an image that can be drawn into.
  mSnapshot->Create(std::max(1, PictureWidth()), std::max(1, PictureHeight()));
  if (mPicture != nullptr) {
    vantor::Graphics g(mSnapshot.get());
    g.DrawImage(mPicture, 0, 0);
  }
  return mSnapshot.get();
}

void CPictureDialog::DrawControlInto(vantor::Graphics* g, vantor::Widget& control) {
  // Shifts the drawing to the control's offset from the dialog, draws the control, then shifts
  // back, leaving the translation as it was.
  g->Translate(control.mX - mX, control.mY - mY);
  control.Draw(g);
  g->Translate(mX - control.mX, mY - control.mY);
}

void CPictureDialog::SetControlsVisible(bool visible) {
  for (auto& control : mControls) {
    // Only controls whose visibility differs are touched.
    if (control->mVisible != visible) control->SetVisible(visible);
  }
}

bool CPictureDialog::IsActive() {
  return IsScreenActive();
}

}  // namespace zorvik
