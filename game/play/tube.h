// One of the five drop tubes over the field: it dips briefly when a ball
// leaves it.
#pragma once

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CTube final {
 public:
  // (x, y): the picture's top-left corner.
  CTube(float x, float y, vantor::Image* picture);

  void Restart() { mTimer = 0.0f; }
  // One tick in play time scaled by `scale`.
  void Update(float scale);
  // How far the tube is lowered now, in pixels.
  float GetDip() const;
  void Draw(vantor::Graphics* g, float yOffset) const;

  float GetX() const { return mX; }
  float GetY() const { return mY; }
  float GetTimer() const { return mTimer; }

 private:
  float mX;
  float mY;
  float mTimer = 10.0f;
  vantor::Image* mPicture;
};

}  // namespace zorvik
