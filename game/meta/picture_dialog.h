// The make shared by the options, profile, credits and spell-book dialogs: a
// picture that cannot be dragged, whose buttons, sliders and other controls
// stand beside it in the widget manager (not as its children, so they take
// the mouse on their own) for as long as it is on screen, and which it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/dialog.h"

namespace vantor {
class DialogButton;
class Font;
class Image;
class MemoryImage;
}  // namespace vantor

namespace zorvik {

class CGameServices;

inline constexpr float kPictureDialogTick = 0.01f;
inline constexpr float kPictureDialogFade = 0.6f;

// The opacity of a fading snapshot: rising over the fade, falling while
// closing, within 0..255.
int FadeAlpha(float fadeTime, bool closing);
// Whether a time counted up in float ticks has reached the limit (sixty
// ticks of 0.01 fall a hair short of 0.6).
bool TimeReached(float time, float limit);
// The snapshot drawn tinted white with the opacity.
void DrawSnapshot(vantor::Graphics* g, vantor::MemoryImage* snapshot, int alpha);
// A line centred on x with its baseline at y, in white.
void DrawCentredLine(vantor::Graphics* g, vantor::Font* font, const std::wstring& text, int centreX, int y);

class CPictureDialog : public vantor::Dialog {
 public:
  CPictureDialog(CGameServices& services, const std::string& picture, int id);
  ~CPictureDialog() override;

  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void OnOrderChanged() override;
  // Held in place: a press on the picture does nothing.
  using vantor::Dialog::MouseDown;
  void MouseDown(int x, int y, int signedClicks) override;
  bool HitTestPoint(int x, int y) override;

  // Sized to its picture with its top-left corner here.
  void PlaceAt(int x, int y);
  int PictureWidth() const;
  int PictureHeight() const;
  CGameServices& GetServices() const { return mServices; }

 protected:
  // A button drawn from the picture and its "_over" and "_down" pictures
  // (and "_disabled" when asked), sized to the first, the hand cursor off.
  vantor::DialogButton* AddButton(int id, const std::string& picture, bool withDisabled = false);
  template <typename Control>
  Control* AddControl(std::unique_ptr<Control> control) {
    Control* raw = control.get();
    mControls.push_back(std::move(control));
    return raw;
  }
  // A new snapshot picture of the background's size with the background on it.
  vantor::MemoryImage* NewSnapshot();
  // Draws a control into a snapshot at its offset from the dialog.
  void DrawControlInto(vantor::Graphics* g, vantor::Widget& control);
  void SetControlsVisible(bool visible);
  // Whether the application has the focus; the dialogs stand still without it.
  static bool IsActive();

  CGameServices& mServices;
  vantor::Image* mPicture;
  std::unique_ptr<vantor::MemoryImage> mSnapshot;
  std::vector<std::unique_ptr<vantor::Widget>> mControls;
};

}  // namespace zorvik
