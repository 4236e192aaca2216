/*
 * Keeps one black overlay for the whole process. Update steps its alpha down to 0 after
 * StartFadeIn, or up to 255 after StartFadeOut, and then returns to Idle. Draw covers the 800 ×
 * 600 screen with black at that alpha.
 */
#include "game/effects/screen_fade.h"

#include <algorithm>

#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"

namespace zorvik {

namespace {
constexpr float kFadeInStep = 2.0f;
constexpr float kFadeOutStep = 4.0f;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
}  // namespace

CScreenFade& CScreenFade::Get() {
  static CScreenFade instance;
  return instance;
}

void CScreenFade::StartFadeIn() {
  mMode = Mode::FadingIn;
  mAlpha = 255.0f;
}

void CScreenFade::StartFadeOut() {
  mMode = Mode::FadingOut;
}

void CScreenFade::Update() {
  if (mMode == Mode::FadingIn) {
    // At 2 a tick, a fade-in from 255 takes 128 ticks. A fade-out from 0 at 4 a tick takes 64
    // ticks and ends Idle at 255, so the screen stays black.
    mAlpha = std::max(mAlpha - kFadeInStep, 0.0f);
    if (mAlpha <= 0.0f) mMode = Mode::Idle;
  } else if (mMode == Mode::FadingOut) {
    mAlpha = std::min(mAlpha + kFadeOutStep, 255.0f);
    if (mAlpha >= 255.0f) mMode = Mode::Idle;
  }
}

void CScreenFade::Draw(vantor::Graphics* g) const {
  const int alpha = static_cast<int>(mAlpha);
  if (alpha <= 0) return;
  g->SetColor(vantor::Color(0, 0, 0, alpha));
  g->FillRect(0, 0, kScreenWidth, kScreenHeight);
}

}  // namespace zorvik
