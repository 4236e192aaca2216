// A slow random drift inside the square from -1 to 1 in both axes: the banner
// pictures sway by it while they hang in their row. The drift turns smoothly
// from one random heading to the next and always heads back inwards.
#pragma once

namespace zorvik {

class CWobble final {
 public:
  CWobble();

  // dt: seconds (the banners step by 0.01 a tick).
  void Step(float dt);

  float GetOffsetX() const { return mOffsetX; }
  float GetOffsetY() const { return mOffsetY; }

 private:
  void PickDirection();

  float mOffsetX = 0.0f, mOffsetY = 0.0f;
  float mDirectionX = 0.0f, mDirectionY = 0.0f;
  float mPreviousX = 0.0f, mPreviousY = 0.0f;
  float mBlend = 0.0f;  // 0: still on the previous heading, 1: on the new one
};

}  // namespace zorvik
