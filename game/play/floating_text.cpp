/*
 * Advances a text's age by one 10 ms tick at a time. The text stays still and invisible while the
 * start delay keeps its age negative, and its rise and fade are derived from that age.
 */
#include "game/play/floating_text.h"

#include <algorithm>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
constexpr float kRisePerTick = 0.5f;
constexpr float kFadeTime = 0.7f;
// An ended text jumps past its lifetime, so nothing draws it again.
constexpr float kEndedAge = 3.0f;
}  // namespace

CFloatingText::CFloatingText(float x, float y, std::wstring text, float delay, float riseSpeed)
    : mX(x), mY(y), mText(std::move(text)), mAge(-delay), mRiseSpeed(riseSpeed) {}

void CFloatingText::Update() {
  mAge += kTick;
  // Rises 0.5 pixels per tick, which is 50 pixels a second at rise speed 1.
  if (mAge >= 0.0f) mY -= kRisePerTick * mRiseSpeed;
  if (mAge > kLifetime) mAge = kEndedAge;
}

int CFloatingText::GetAlpha() const {
  if (mAge < 0.0f || mAge > kLifetime) return 0;
  float alpha = 255.0f;
  // Fades in over the first 0.7 s and out over the last 0.7 s of the 2 s life; ages 0.35 and 1.65
  // both give an alpha of 127.
  if (mAge < kFadeTime) {
    alpha = 255.0f * mAge / kFadeTime;
  } else if (mAge > kLifetime - kFadeTime) {
    alpha = 255.0f * (kLifetime - mAge) / kFadeTime;
  }
  return std::clamp(int(alpha), 0, 255);
}

void CFloatingText::Draw(vantor::Graphics* g, vantor::ImageFont* font, vantor::Image* deathPicture) const {
  if (mAge < 0.0f || mAge > kLifetime) return;
  const int alpha = GetAlpha();
  // The special text draws the death picture, tinted to the same alpha, instead of a font string.
  if (mText == kDeathText) {
    if (deathPicture == nullptr) return;
    g->SetColorizeImages(true);
    g->SetColor(vantor::Color(255, 255, 255, alpha));
    g->DrawImageF(deathPicture, mX - float(deathPicture->GetWidth() / 2), mY - float(deathPicture->GetHeight() / 2));
    g->SetColorizeImages(false);
    return;
  }
  if (font == nullptr) return;
  g->SetFont(font);
  g->SetColor(vantor::Color(255, 255, 255, alpha));
  g->DrawString(mText, int(mX) - font->StringWidth(mText) / 2, int(mY));
}

}  // namespace zorvik
