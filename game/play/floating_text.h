// A short text that appears on the field after a delay, rises, and fades out
// two seconds later: points scored, help remarks, and the death picture shown
// where a ball was lost.
#pragma once

#include <string>

namespace vantor {
class Graphics;
class Image;
class ImageFont;
}  // namespace vantor

namespace zorvik {

// Written instead of a text, it draws the death picture.
inline constexpr const wchar_t* kDeathText = L"dec_life";

class CFloatingText final {
 public:
  // Shown from `delay` seconds on; a rise speed of 0 keeps it in place.
  CFloatingText(float x, float y, std::wstring text, float delay = 0.0f, float riseSpeed = 1.0f);

  // One tick of 10 ms.
  void Update();
  bool IsFinished() const { return mAge > kLifetime; }

  // Centred on its position; `deathPicture` stands in for kDeathText.
  void Draw(vantor::Graphics* g, vantor::ImageFont* font, vantor::Image* deathPicture) const;

  float GetX() const { return mX; }
  float GetY() const { return mY; }
  float GetAge() const { return mAge; }
  const std::wstring& GetText() const { return mText; }
  // 0..255 as it is drawn now.
  int GetAlpha() const;

 private:
  static constexpr float kLifetime = 2.0f;

  float mX;
  float mY;
  std::wstring mText;
  float mAge;
  float mRiseSpeed;
};

}  // namespace zorvik
