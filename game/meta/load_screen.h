// The screen shown while the pictures load: three logos fade in and out over
// it, then the loading bar fills as pictures are preloaded; once loading has
// finished the bar flashes, a continue button grows in, and its click fades
// to the main menu.
#pragma once

#include <memory>
#include <string>

#include "game/play/base_board.h"

namespace vantor {
class ButtonWidget;
class Image;
class WidgetManager;
}  // namespace vantor

namespace zorvik {

class CMeshAnimation;

class CLoadScreen final : public CBaseBoard {
 public:
  static constexpr int kButtonFrames = 30;
  static constexpr int kContinueButton = 1;
  static constexpr int kLogoCount = 3;
  enum class Flash { Waiting, Rising, Falling, Done };

  CLoadScreen(std::string fileName, CGameServices& services);
  ~CLoadScreen() override;

  // Called by the application when its loading thread has finished.
  void OnLoadingFinished() { mLoadingFinished = true; }

  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  void OnButtonEnter(int id) override;
  void OnButtonClicked(int id) override;

  // Read by the tests.
  float GetDarkness() const { return mDarkness; }
  int GetLogo() const { return mLogo; }  // kLogoCount once all were shown
  Flash GetFlash() const { return mFlash; }
  float GetFlashAlpha() const { return mFlashAlpha; }
  float GetButtonFrame() const { return mButtonFrame; }
  vantor::ButtonWidget* GetContinueButton() const { return mButton.get(); }
  // The width of the bar's filled part in pixels.
  int GetProgressWidth() const;

 private:
  // What the screen shows, in the units it is drawn in; a frame is drawn
  // when it changed or when the title moved by half a pixel. Under a logo
  // that covers the screen, or in full darkness, only the logo and the
  // darkness count.
  struct CLook {
    int mDarkness = 0, mLogo = 0, mProgress = 0, mFlashAlpha = 0, mButtonFrame = 0, mTextAlpha = 0;
    bool mButtonShown = false;
    bool mCovered = false;
    bool operator==(const CLook&) const = default;
  };
  CLook Look() const;
  bool IsCovered() const;
  void UpdateLogos();
  void UpdateAfterLogos();
  void UpdateFlash();
  vantor::Image* Picture(const std::string& name) const;

  std::unique_ptr<CMeshAnimation> mTitle;
  std::unique_ptr<vantor::ButtonWidget> mButton;
  float mDarkness = 255.0f;
  float mDirection = -1.0f;
  float mHold = 0.0f;
  int mLogo = 0;
  bool mLoadingFinished = false;
  Flash mFlash = Flash::Waiting;
  float mFlashAlpha = 0.0f;
  float mButtonFrame = -1.0f;
  float mTextAlpha = 1.0f;
  bool mContinueClicked = false;
  bool mSwitched = false;
  CLook mShownLook;
  bool mShownOnce = false;
};

}  // namespace zorvik
