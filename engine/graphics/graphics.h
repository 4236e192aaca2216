// The drawing context: a state (destination, translation, clip, colour, font,
// draw mode and flags) with a stack, and the drawing operations that apply the
// state and hand the work to the destination image.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rect.h"

namespace vantor {

class Font;

class GraphicsState {
 public:
  Image* mDestImage = nullptr;
  float mTransX = 0.0f;
  float mTransY = 0.0f;
  float mScaleX = 1.0f;
  float mScaleY = 1.0f;
  float mScaleOrigX = 0.0f;
  float mScaleOrigY = 0.0f;
  Rect mClipRect;
  Color mColor;
  Font* mFont = nullptr;
  int mDrawMode = DRAWMODE_NORMAL;
  bool mColorizeImages = false;
  bool mFastStretch = false;
  bool mWriteColoredString = true;
  bool mLinearBlend = false;
  bool mIs3D = false;
};

class Graphics : public GraphicsState {
 public:
  // Draws into a shared 0 x 0 image: useful for measuring text.
  Graphics();
  explicit Graphics(Image* destination);
  // Copies the other's state; the copy starts with an empty stack.
  Graphics(const Graphics& other);
  Graphics& operator=(const Graphics& other);
  virtual ~Graphics() = default;

  void PushState();
  void PopState();

  void Translate(int dx, int dy);
  void TranslateF(float dx, float dy);
  void SetClipRect(int x, int y, int width, int height);
  void SetClipRect(const Rect& rect) { SetClipRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  void ClipRect(int x, int y, int width, int height);
  void ClipRect(const Rect& rect) { ClipRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  void ClearClipRect();

  void SetFont(Font* font) { mFont = font; }
  Font* GetFont() const { return mFont; }
  void SetColor(const Color& color) { mColor = color; }
  const Color& GetColor() const { return mColor; }
  void SetDrawMode(int mode) { mDrawMode = mode; }
  int GetDrawMode() const { return mDrawMode; }
  void SetColorizeImages(bool on) { mColorizeImages = on; }
  bool GetColorizeImages() const { return mColorizeImages; }
  void SetFastStretch(bool on) { mFastStretch = on; }
  void SetLinearBlend(bool on) { mLinearBlend = on; }
  void SetColorCodesEnabled(bool on) { mWriteColoredString = on; }
  bool Is3D() const { return mIs3D; }

  void FillRect(int x, int y, int width, int height);
  void FillRect(const Rect& rect) { FillRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  void DrawRect(int x, int y, int width, int height);
  void DrawRect(const Rect& rect) { DrawRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }

  void DrawImage(Image* image, int x, int y);
  void DrawImage(Image* image, int x, int y, const Rect& srcRect);

  // Draws with the baseline at y; nothing without a font.
  void DrawString(const std::wstring& text, int x, int y);
  // Colour codes, justification (0 centre, 1 right, -1 left); returns the width.
  // The "oldclr" code returns to restoreColor, by default the current colour.
  int DrawStringColored(const std::wstring& text, int x, int y, int width, int justification,
                        bool draw = true, int offset = 0, int length = -1);
  int DrawStringColored(const std::wstring& text, int x, int y, int width, int justification, bool draw,
                        int offset, int length, const Color& restoreColor);
  // Word-wrapped text in the rectangle; returns the height used.
  int DrawWrappedText(const std::wstring& text, const Rect& rect, int lineSpacing = -1, int justification = -1,
                      int* maxWidth = nullptr);
  // The same with the baseline of the first line at baselineY.
  int DrawWrappedText(const std::wstring& text, int x, int baselineY, int width, int lineSpacing = -1,
                      int justification = -1, int* maxWidth = nullptr);

 private:
  std::vector<GraphicsState> mStateStack;
};

}  // namespace vantor
