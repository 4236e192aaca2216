// A push button drawn from state images (whole images or cells of one sprite
// sheet) or, without images, as a bevelled box; it cross-fades to its over
// image and reports presses, clicks, holds and hovering to its listener.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/font.h"
#include "engine/util/rect.h"
#include "engine/widgets/widget.h"

namespace vantor {

class ButtonListener;
class Image;

class ButtonWidget : public Widget {
 public:
  // Indexes into the colour list.
  enum ColorIndex {
    COLOR_LABEL,
    COLOR_LABEL_HILITE,
    COLOR_DARK_OUTLINE,
    COLOR_LIGHT_OUTLINE,
    COLOR_MEDIUM_OUTLINE,
    COLOR_BKG
  };

  int mId;
  std::wstring mLabel;
  int mLabelJustify = 0;  // 0 centred, 1 right, -1 left
  std::unique_ptr<Font> mFont;
  Image* mButtonImage = nullptr;
  Image* mOverImage = nullptr;
  Image* mDownImage = nullptr;
  Image* mDisabledImage = nullptr;
  Rect mNormalRect;
  Rect mOverRect;
  Rect mDownRect;
  Rect mDisabledRect;
  float mImageAlpha = 255.0f;
  bool mInverted = false;
  bool mNoDraw = false;
  bool mNoFrame = false;
  ButtonListener* mListener;
  double mOverFade = 0.0;
  double mOverFadeInSpeed = 0.0;
  double mOverFadeOutSpeed = 0.0;

  ButtonWidget(int id, ButtonListener* listener);
  ~ButtonWidget() override;

  virtual void DrawButtonImage(Graphics* g, Image* image, const Rect& source, int x, int y);
  // Keeps a copy of the font.
  virtual void SetFont(Font* font);
  virtual bool IsButtonDown();

  void Draw(Graphics* g) override;
  void Update() override;
  void SetDisabled(bool disabled) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseMove(int x, int y) override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int button, int clickCount) override;
  void MouseUp(int x, int y, int button, int clickCount) override;

  bool HasNormalState() const { return mButtonImage != nullptr || mNormalRect.mWidth != 0; }
  bool HasOverState() const { return mOverImage != nullptr || mOverRect.mWidth != 0; }
  bool HasDownState() const { return mDownImage != nullptr || mDownRect.mWidth != 0; }
  bool HasDisabledState() const { return mDisabledImage != nullptr || mDisabledRect.mWidth != 0; }
  // Pressed while not inverted, or at rest while inverted.
  bool ShowsPressedLook() { return IsButtonDown() != mInverted; }

 protected:
  int mDefaultPointSize = 10;
  // The font the label is drawn with, made with the default face and size when none was set.
  Font* LabelFont();
  // The baseline that centres a line of the font in the button.
  int LabelBaseline(Font* font) const;
  void DrawLabel(Graphics* g, int xOffset, int yOffset, bool hilite);

 private:
  void DrawWithImages(Graphics* g);
  void DrawBevel(Graphics* g, bool pressed);
  // A state's own image, else the sheet the rectangles cut from.
  Image* StateImage(Image* image) const { return image != nullptr ? image : mButtonImage; }
  void RepaintForHover();
};

}  // namespace vantor
