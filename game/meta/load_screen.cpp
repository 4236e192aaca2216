/*
 * Runs the loading screen as a chain of phases driven by Update. The logos fade through black one
 * after another, then the darkness lifts off the loading bar. Once OnLoadingFinished has been
 * called, the bar flashes, the continue button's grow-in frames play, the button appears, and its
 * click fades to black and switches to the main menu. Update moves this state on and compares a
 * CLook of it with the one recorded by the last Draw, asking for a frame only on a change. Draw
 * paints the menu parts, and DrawOnTop at priority 0 paints the logo and the darkness over
 * everything, the button included.
 */
#include "game/meta/load_screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/button_widget.h"
#include "game/effects/mesh_animation.h"
#include "game/meta/screen_shade.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// Folder that Picture puts in front of every loading-screen part name.
constexpr const char* kParts = "images/mainmenu/loading_screen/";
// Indexed by mLogo, so it must hold kLogoCount names.
constexpr const char* kLogos[CLoadScreen::kLogoCount] = {"images/logo/logo_1", "images/logo/logo_2",
                                                         "images/logo/logo_3"};
constexpr float kTick = 0.01f;
// At 1.5 per tick a full fade between 255 and 0 takes 170 ticks.
constexpr float kFadeStep = 1.5f;         // darkness per tick
constexpr float kLeaveStep = 2.5f;        // darkness per tick after the click
// Counted up in kTick steps, so the hold lasts about 150 ticks.
constexpr float kLogoHoldSeconds = 1.5f;  // a logo in full view
constexpr float kFlashStep = 7.0f;
constexpr float kButtonFramesPerTick = 0.3f;  // 30 frames a second
constexpr float kTitleX = 400.0f, kTitleY = 170.0f;
constexpr int kBarTop = 473;
constexpr int kButtonX = 192, kButtonY = 476;

// Whether the picture hides everything beneath it when drawn at (0, 0).
bool CoversScreen(const vantor::Image* picture, int width, int height) {
  // Only a memory image reports its pixels; any other image type, or a missing one, counts as not
  // covering.
  const auto* pixels = dynamic_cast<const vantor::MemoryImage*>(picture);
  return pixels != nullptr && pixels->GetWidth() >= width && pixels->GetHeight() >= height && !pixels->mHasTrans &&
         !pixels->mHasAlpha;
}

}  // namespace

CLoadScreen::CLoadScreen(std::string fileName, CGameServices& services)
    : CBaseBoard(std::move(fileName), services),
      mTitle(std::make_unique<CMeshAnimation>(std::string(kParts) + "game_name.anm")) {
  mTitle->SetPosition(kTitleX, kTitleY);
}

CLoadScreen::~CLoadScreen() {
  // The button is a child only while attached, so it is removed only when a widget manager is
  // present.
  if (mWidgetManager != nullptr && mButton != nullptr) RemoveChildWidget(mButton.get());
}

void CLoadScreen::OnAttached(vantor::WidgetManager* manager) {
  CBaseBoard::OnAttached(manager);
  // Attaching again reuses the button made the first time.
  if (mButton != nullptr) return;
  mButton = std::make_unique<vantor::ButtonWidget>(kContinueButton, this);
  mButton->mButtonImage = Picture("loading_bar_button");
  mButton->mOverImage = Picture("loading_bar_button_over");
  mButton->mDownImage = Picture("loading_bar_button_down");
  const vantor::Image* image = mButton->mButtonImage;
  // Sized from the normal image; a missing image gives a zero-sized button.
  mButton->SetBounds(kButtonX, kButtonY, image != nullptr ? image->GetWidth() : 0,
                     image != nullptr ? image->GetHeight() : 0);
  // Stays hidden until its grow-in frames have played in UpdateAfterLogos.
  mButton->SetVisible(false);
  AddChildWidget(mButton.get());
}

void CLoadScreen::OnDetached(vantor::WidgetManager* manager) {
  if (mButton != nullptr) RemoveChildWidget(mButton.get());
  CBaseBoard::OnDetached(manager);
}

vantor::Image* CLoadScreen::Picture(const std::string& name) const {
  return mServices.GetImage(kParts + name);
}

void CLoadScreen::Update() {
  CBaseBoard::Update();
  // Once the switch has been requested, nothing more is updated or redrawn.
  if (!IsScreenActive() || mSwitched) return;
  mTitle->Update();
  if (mLogo < kLogoCount) {
    UpdateLogos();
  } else {
    UpdateAfterLogos();
  }
  // UpdateAfterLogos may push darkness below 0 or above 255; clamping it here keeps UpdateFlash's
  // zero test and the drawn alpha in range.
  mDarkness = std::clamp(mDarkness, 0.0f, 255.0f);
  UpdateFlash();
  if (mSwitched) return;
  // A frame is asked for if nothing was drawn yet, if the look changed, or if the title moved by
  // half a pixel while visible.
  if (!mShownOnce || !(Look() == mShownLook) || (!IsCovered() && mTitle->LooksDifferent(0.5f))) MarkDirty();
}

// While the logos come and go the screen beneath them is hidden, and the
// loading runs on the processor the frames would take: only the logo and the
// darkness over it are drawn, and only their changes ask for a frame.
bool CLoadScreen::IsCovered() const {
  if (int(mDarkness) >= 255) return true;
  return mLogo < kLogoCount && CoversScreen(mServices.GetImage(kLogos[mLogo]), mWidth, mHeight);
}

// Each logo comes out of black, stays a moment and goes back into it.
void CLoadScreen::UpdateLogos() {
  // Starting at 255 with direction -1, darkness reaches 0 after 170 ticks and holds for about 1.5
  // seconds. Direction then turns +1 and darkness climbs back to 255 in 170 ticks, after which the
  // next logo is taken and direction turns -1 again. After the third logo, mLogo equals kLogoCount
  // and Update hands over to UpdateAfterLogos.
  mDarkness = std::clamp(mDarkness + mDirection * kFadeStep, 0.0f, 255.0f);
  if (mDarkness <= 0.0f && mDirection < 0.0f) {
    mHold += kTick;
    if (mHold > kLogoHoldSeconds) {
      mDirection = 1.0f;
      mHold = 0.0f;
    }
  } else if (mDarkness >= 255.0f && mDirection > 0.0f) {
    ++mLogo;
    mDirection = -1.0f;
  }
}

void CLoadScreen::UpdateAfterLogos() {
  // Until loading has finished, the darkness only lifts off the bar.
  if (!mLoadingFinished) {
    mDarkness -= kFadeStep;
    return;
  }
  // The flash is started once here; UpdateFlash moves it on only at darkness 0.
  if (mFlash == Flash::Waiting) mFlash = Flash::Rising;
  if (mFlash != Flash::Done) {
    mDarkness -= kFadeStep;
    return;
  }
  // -1 means the grow-in has not begun, and the first tick here shows frame 0.
  if (mButtonFrame < 0.0f) {
    mButtonFrame = 0.0f;
  } else {
    mButtonFrame += kButtonFramesPerTick;
  }
  // At 0.3 frames per tick the 30 frames take about 100 ticks. The button and the menu music start
  // once the counter passes kButtonFrames, and only once, since the button then stays visible.
  if (mButtonFrame > float(kButtonFrames) && mButton != nullptr && !mButton->mVisible) {
    mButton->SetVisible(true);
    mServices.PlayMusic("music/menu_theme.ogg");
  }
  // The loading text vanishes once the flash has finished.
  mTextAlpha = 0.0f;
  if (!mContinueClicked) {
    mDarkness -= kFadeStep;
    return;
  }
  // Rising at 2.5 per tick from 0, the leave fade takes 102 ticks. mSwitched makes the switch be
  // requested only once.
  mDarkness += kLeaveStep;
  if (mDarkness >= 255.0f) {
    mSwitched = true;
    mServices.SwitchScreen("data/levels/mainmenu.xml");
  }
}

// The bar lights up once it is full, and dims again, both in full view.
void CLoadScreen::UpdateFlash() {
  // Waits for full view, so the flash never plays under darkness.
  if (mDarkness > 0.0f) return;
  if (mFlash == Flash::Rising) {
    // The sound plays only on the flash's first step, while its alpha is still 0.
    if (mFlashAlpha == 0.0f) mServices.PlaySoundFile("sounds/interface/048_loading_bar_complete");
    // At 7 per tick the alpha reaches 255 in 37 ticks, then falls back in as many.
    mFlashAlpha = std::min(255.0f, mFlashAlpha + kFlashStep);
    if (mFlashAlpha >= 255.0f) mFlash = Flash::Falling;
  } else if (mFlash == Flash::Falling) {
    mFlashAlpha = std::max(0.0f, mFlashAlpha - kFlashStep);
    if (mFlashAlpha <= 0.0f) mFlash = Flash::Done;
  }
}

int CLoadScreen::GetProgressWidth() const {
  const vantor::Image* bar = Picture("loading_bar_progress");
  if (bar == nullptr) return 0;
  // Progress is clamped to 0..1 and the result truncated. For example, a 400-pixel bar at progress
  // 0.25 gives 100 pixels.
  return int(float(bar->GetWidth()) * float(std::clamp(mServices.GetPreloadProgress(), 0.0, 1.0)));
}

CLoadScreen::CLook CLoadScreen::Look() const {
  CLook look;
  look.mDarkness = int(mDarkness);
  look.mLogo = mLogo;
  look.mCovered = IsCovered();
  // Under cover the other fields keep their defaults, so progress or button changes then ask for
  // no frame.
  if (look.mCovered) return look;
  look.mProgress = GetProgressWidth();
  look.mFlashAlpha = int(mFlashAlpha);
  look.mButtonFrame = int(mButtonFrame);
  look.mTextAlpha = int(mTextAlpha * 255.0f);
  look.mButtonShown = mButton != nullptr && mButton->mVisible;
  return look;
}

void CLoadScreen::Draw(vantor::Graphics* g) {
  // Recorded before drawing, so the next Update compares its look with what this frame shows.
  mShownLook = Look();
  mShownOnce = true;
  // Asks for the priority-0 pass of DrawOnTop, where the logo and darkness are painted even when
  // the rest is skipped.
  DeferOnTop(0);
  if (mShownLook.mCovered) return;
  mTitle->MarkShown();

  char name[128];
  std::snprintf(name, sizeof name, "images/mainmenu/menuparts/background_%.2i", 4);
  if (vantor::Image* background = mServices.GetImage(name)) g->DrawImage(background, 0, 0);
  if (vantor::Image* title = Picture("game_name"); title != nullptr && mTitle->GetTriangleCount() > 0) {
    mTitle->SetColor(vantor::Color(255, 255, 255, int(255.0f * std::clamp(mTitle->CurrentAlpha(), 0.0f, 1.0f))));
    g->DrawTrianglesTex(title, mTitle->GetTriangles(), mTitle->GetTriangleCount());
  }
  if (vantor::Image* bar = Picture("loading_bar")) g->DrawImage(bar, 0, 0);
  if (vantor::Image* progress = Picture("loading_bar_progress")) {
    const int width = GetProgressWidth();
    // Centred on x = 400; filled clips the image from its left edge to the progress width.
    const int x = 400 - progress->GetWidth() / 2;
    if (width > 0) {
      const vantor::Rect filled(0, 0, width, progress->GetHeight());
      g->DrawImage(progress, x, kBarTop, filled);
      // A second additive, tinted pass over the same filled part brightens it by mFlashAlpha.
      if (mFlash == Flash::Rising || mFlash == Flash::Falling) {
        g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
        g->SetTintImages(true);
        g->SetColor(vantor::Color(255, 255, 255, int(mFlashAlpha)));
        g->DrawImage(progress, x, kBarTop, filled);
        g->SetTintImages(false);
        g->SetDrawMode(vantor::DRAWMODE_NORMAL);
      }
    }
  }
  // The files are numbered from 1, so frame 0 draws _0001 and frame 29 draws _0030. From frame 30
  // on none is drawn, and the button widget takes over once it is shown.
  if (mButtonFrame >= 0.0f && int(mButtonFrame) < kButtonFrames) {
    std::snprintf(name, sizeof name, "%sloading_bar_button_anim/loading_bar_button_%.4i", kParts,
                  int(mButtonFrame) + 1);
    if (vantor::Image* frame = mServices.GetImage(name)) g->DrawImage(frame, kButtonX, kButtonY);
  }
  if (vantor::Image* top = Picture("loading_bar_top")) g->DrawImage(top, 0, 0);
  if (vantor::Image* text = Picture("loading_bar_text"); text != nullptr && mTextAlpha > 0.0f) {
    g->SetTintImages(true);
    g->SetColor(vantor::Color(255, 255, 255, int(255.0f * mTextAlpha)));
    g->DrawImage(text, 0, 0);
    g->SetTintImages(false);
  }
}

// Over the continue button too: the logos and the darkness cover everything.
void CLoadScreen::DrawOnTop(vantor::Graphics* g, int priority) {
  if (priority != 0) {
    CBaseBoard::DrawOnTop(g, priority);
    return;
  }
  // The logo is skipped at full darkness, where the black rectangle would hide it anyway.
  if (mLogo < kLogoCount && int(mDarkness) < 255) {
    if (vantor::Image* logo = mServices.GetImage(kLogos[mLogo])) g->DrawImage(logo, 0, 0);
  }
  if (mDarkness > 0.0f) {
    // Darkness doubles as the alpha of a black rectangle over the whole board.
    g->SetColor(vantor::Color(0, 0, 0, int(mDarkness)));
    g->FillRect(0, 0, mWidth, mHeight);
  }
}

void CLoadScreen::OnButtonEnter(int id) {
  if (id == kContinueButton) mServices.PlaySoundFile("sounds/interface/010_stone_button_over");
}

void CLoadScreen::OnButtonClicked(int id) {
  // A hidden button hears no clicks; a second click changes nothing.
  if (id != kContinueButton || mContinueClicked || mButton == nullptr || !mButton->mVisible) return;
  mServices.PlaySoundFile("sounds/interface/011_stone_button_click");
  mContinueClicked = true;
}

}  // namespace zorvik
