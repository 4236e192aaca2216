// The black veil every screen fades in from and out to. One instance for the
// whole process, so a fade-out begun by one screen is still dark when the
// next one starts fading in.
#pragma once

namespace vantor {
class Graphics;
}

namespace zorvik {

class CScreenFade final {
 public:
  enum class Mode { Idle, FadingIn, FadingOut };

  static CScreenFade& Get();

  void StartFadeIn();   // from black
  void StartFadeOut();  // from the current alpha
  void Update();
  // Black over the 800 x 600 screen at the current alpha.
  void Draw(vantor::Graphics* g) const;

  Mode GetMode() const { return mMode; }
  bool IsIdle() const { return mMode == Mode::Idle; }
  float GetAlpha() const { return mAlpha; }

 private:
  CScreenFade() = default;

  Mode mMode = Mode::Idle;
  float mAlpha = 0.0f;
};

}  // namespace zorvik
