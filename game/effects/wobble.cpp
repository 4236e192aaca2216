/*
 * Moves an offset along a unit heading that is blended in from the previous heading, 0.01 more of
 * the new one on each Step. Whenever the offset passes 1 in either axis, the current heading
 * becomes the previous one and PickDirection draws a new one that points back inwards.
 */
#include "game/effects/wobble.h"

#include <algorithm>
#include <cmath>

#include "engine/util/random.h"

namespace zorvik {

namespace {

// Points a component back towards the middle when the offset already lies on
// its side.
float TowardsMiddle(float direction, float offset) {
  // With an offset of 0.7, a component of 0.3 becomes -0.3 and one of -0.3 stays; at an offset of
  // 0 nothing flips.
  if (offset != 0.0f && std::signbit(direction) == std::signbit(offset)) return -direction;
  return direction;
}

}  // namespace

CWobble::CWobble() {
  PickDirection();
}

void CWobble::PickDirection() {
  float x = 0.5f - vantor::RandFloat(1.0f);
  float y = 0.5f - vantor::RandFloat(1.0f);
  x = TowardsMiddle(x, mOffsetX);
  y = TowardsMiddle(y, mOffsetY);
  float length = std::hypot(x, y);
  if (length > 0.0f) {
    x /= length;
    y /= length;
  }
  mDirectionX = x;
  mDirectionY = y;
}

void CWobble::Step(float dt) {
  // After normalising, a heading is either about 1 long or zero, so only a zero heading is drawn
  // again here.
  if (std::hypot(mDirectionX, mDirectionY) < 0.8f) PickDirection();
  mBlend = std::min(mBlend + 0.01f, 1.0f);
  mOffsetX += (mPreviousX * (1.0f - mBlend) + mDirectionX * mBlend) * dt;
  mOffsetY += (mPreviousY * (1.0f - mBlend) + mDirectionY * mBlend) * dt;
  if (std::fabs(mOffsetX) > 1.0f || std::fabs(mOffsetY) > 1.0f) {
    mBlend = 0.0f;
    mPreviousX = mDirectionX;
    mPreviousY = mDirectionY;
    PickDirection();
  }
}

}  // namespace zorvik
