/*
 * Times a tube's dip. Restart zeroes the timer, Update advances it by a scaled tick, and GetDip
 * turns the timer into a downward offset for Draw.
 */
#include "game/play/tube.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/graphics.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
// The timer stops once nothing depends on it any more.
constexpr float kTimerLimit = 5.0f;
constexpr float kDipTime = 0.7f;
constexpr float kDipDepth = 3.0f;
}  // namespace

CTube::CTube(float x, float y, vantor::Image* picture) : mX(x), mY(y), mPicture(picture) {}

void CTube::Update(float scale) {
  // Capping the timer keeps it from growing without end; the dip already reads 0 past 0.7.
  if (mTimer < kTimerLimit) mTimer += kTick * scale;
}

float CTube::GetDip() const {
  if (mTimer >= kDipTime) return 0.0f;
  // Half a sine over kDipTime: at 0.35 the tube is sin(π/2) * 3 = 3 pixels down, its deepest.
  return kDipDepth * std::sin(mTimer * std::numbers::pi_v<float> / kDipTime);
}

void CTube::Draw(vantor::Graphics* g, float yOffset) const {
  if (mPicture != nullptr) g->DrawImageF(mPicture, mX, mY + GetDip() + yOffset);
}

}  // namespace zorvik
