// The make shared by the result dialogs, the map's statistics dialogs and the
// awards overview: a picture with image buttons that waits for its show delay,
// fades in from a snapshot of its whole look, runs live, and fades out again
// from a fresh snapshot when a closing button is pressed. Buttons are hidden,
// and so cannot be pressed, whenever the dialog is not drawn live, so no
// dialog can be closed twice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/dialog.h"
#include "engine/util/rect.h"

namespace vantor {
class DialogButton;
class Font;
class MemoryImage;
}  // namespace vantor

namespace zorvik {

class CGameServices;

inline constexpr float kDialogTick = 0.01f;
inline constexpr float kDialogFadeSeconds = 0.6f;

// The six 80 x 80 places that award pictures take on a dialog, in order.
inline constexpr int kMedalSlotCount = 6;
inline constexpr int kMedalSlotSize = 80;
vantor::Point MedalSlot(int index);
// A 0..1 count that fills in one second: one tick's worth more, landing on 1
// exactly (a hundred float steps fall a hair short of it).
float AdvanceCount(float progress);
// "images/hud/awards/" + name, for the names that have one; empty otherwise.
std::string AwardPicture(const std::string& name);

class CResultDialog : public vantor::Dialog {
 public:
  struct Timing {
    float mShowDelay = 0.6f;   // nothing happens before it
    float mDrawFrom = 0.8f;    // nothing is drawn before it
    bool mFades = true;        // without fades the dialog is live from mDrawFrom on
    std::string mShowSound = "sounds/interface/012_paper_show";  // at the show delay; empty for none
    std::string mClickSound = "sounds/interface/009_paper_button_click";
    std::string mOverSound = "sounds/interface/008_paper_button_over";
  };

  CResultDialog(CGameServices& services, const std::string& picture, int id, const Timing& timing);
  ~CResultDialog() override;

  void Update() override;
  void Draw(vantor::Graphics* g) override;
  using vantor::Widget::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;

  // Sized to its picture and centred on an area of this size.
  void PlaceCentred(int areaWidth, int areaHeight);
  float GetShowTime() const { return mShowTime; }
  float GetFadeTime() const { return mFadeTime; }
  bool IsClosing() const { return mClosing; }
  // Whether the dialog is drawn live (and its buttons can be pressed).
  bool IsLive() const;
  vantor::DialogButton* GetButton(int id) const;
  // Run once the dialog has closed (after its closing animation).
  void SetFollowUp(std::function<void()> followUp) { mFollowUp = std::move(followUp); }

 protected:
  // A button of three pictures (path, "_over", "_down"), sized to the first.
  vantor::DialogButton* AddButton(int id, const std::string& picture);
  // Centred across the dialog with its top this far above the dialog's bottom.
  void PlaceButtonFromBottom(int id, int fromBottom);
  virtual void PlaceButtons() = 0;
  virtual void DrawContent(vantor::Graphics* g) = 0;
  // Each active tick before the appearing gate, and after it once live.
  virtual void UpdateAlways() {}
  virtual void UpdateLive() {}
  virtual void OnButton(int id) = 0;
  virtual void OnShown() {}

  // The closing button's behaviour: click sound, the fade-out from a fresh
  // snapshot with the buttons hidden (or, without fades, closing at once).
  void StartClosing();
  void RenderSnapshot();
  void SetButtonsVisible(bool visible);
  // A line of text in the dialogs font, centred on x, its baseline at y.
  void DrawCentred(vantor::Graphics* g, const std::wstring& text, int centreX, int y) const;
  vantor::Font* DialogsFont() const;
  // The awards that have pictures, each in the next medal slot, at most six.
  void DrawAwards(vantor::Graphics* g, const std::vector<std::string>& names) const;
  bool IsAppActive() const;

  CGameServices& mServices;
  vantor::Image* mPicture;
  Timing mTiming;
  float mShowTime = 0.0f;
  float mFadeTime = 0.0f;
  bool mClosing = false;
  bool mShown = false;
  std::unique_ptr<vantor::MemoryImage> mSnapshot;
  std::vector<std::unique_ptr<vantor::DialogButton>> mButtons;
  std::function<void()> mFollowUp;

 private:
  void AdvanceTimers();
  void FinishClosing();
};

}  // namespace zorvik
