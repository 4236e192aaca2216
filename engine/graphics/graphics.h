// The drawing context: a state (destination, translation, scale, clip, colour,
// font, draw mode and flags) with a stack, and the drawing operations that
// apply the state and hand the work to the destination image. State and
// primitives are in graphics.cpp, image drawing in graphics_images.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/image.h"
#include "engine/graphics/transform.h"
#include "engine/util/rect.h"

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
  bool mColorizeImages = false;  // tint images with mColor
  bool mFastStretch = false;     // nearest-pixel stretching
  bool mWriteColoredString = true;
  bool mLinearBlend = false;  // bilinear sampling for rotated, matrix and triangle drawing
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
  // Does nothing on an empty stack.
  void PopState();

  void Translate(int dx, int dy);
  void TranslateF(float dx, float dy);
  // While the scale is not 1, DrawImage stretches about the origin.
  void SetScale(float scaleX, float scaleY, float originX, float originY);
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
  void SetTintImages(bool on) { mColorizeImages = on; }
  bool GetTintImages() const { return mColorizeImages; }
  void SetColorizeImages(bool on) { mColorizeImages = on; }
  bool GetColorizeImages() const { return mColorizeImages; }
  void SetNearestStretch(bool on) { mFastStretch = on; }
  void SetFastStretch(bool on) { mFastStretch = on; }
  bool GetNearestStretch() const { return mFastStretch; }
  void SetSmoothTransforms(bool on) { mLinearBlend = on; }
  void SetLinearBlend(bool on) { mLinearBlend = on; }
  bool GetSmoothTransforms() const { return mLinearBlend; }
  void SetColorCodesEnabled(bool on) { mWriteColoredString = on; }
  bool Is3D() const { return mIs3D; }

  // Nothing when the colour's alpha is 0.
  void FillRect(int x, int y, int width, int height);
  void FillRect(const Rect& rect) { FillRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  // Outline covering (x, y) to (x + width, y + height) inclusive.
  void DrawRect(int x, int y, int width, int height);
  void DrawRect(const Rect& rect) { DrawRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  // Sets the pixels to transparent black.
  void ClearRect(int x, int y, int width, int height);
  void ClearRect(const Rect& rect) { ClearRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawLineAA(int x1, int y1, int x2, int y2);

  // Image drawing: the colour is mColor when tinting is on, else white. A source
  // rectangle that does not lie inside the image draws nothing.
  void DrawImage(Image* image, int x, int y);
  void DrawImage(Image* image, int x, int y, const Rect& srcRect);
  void DrawImage(Image* image, int x, int y, int width, int height);
  void DrawImage(Image* image, const Rect& destRect, const Rect& srcRect);
  void DrawImageF(Image* image, float x, float y);
  void DrawImageF(Image* image, float x, float y, const Rect& srcRect);
  void DrawImageCel(Image* image, int x, int y, int cel);
  void DrawImageCel(Image* image, int x, int y, int col, int row);
  void DrawImageMirror(Image* image, int x, int y);
  void DrawImageMirror(Image* image, int x, int y, const Rect& srcRect);
  // Unmirrored (a plain stretch) when mirror is false.
  void DrawImageMirror(Image* image, const Rect& destRect, const Rect& srcRect, bool mirror = true);
  // Rotated by angle (radians, counter-clockwise on screen) about (cx, cy) in
  // image coordinates, by default the centre; the unrotated top-left is at (x, y).
  void DrawImageRotated(Image* image, int x, int y, double angle);
  void DrawImageRotated(Image* image, int x, int y, double angle, const Rect& srcRect);
  void DrawImageRotated(Image* image, int x, int y, double angle, int cx, int cy);
  void DrawImageRotated(Image* image, int x, int y, double angle, int cx, int cy, const Rect& srcRect);
  void DrawImageRotatedF(Image* image, float x, float y, double angle);
  void DrawImageRotatedF(Image* image, float x, float y, double angle, const Rect& srcRect);
  void DrawImageRotatedF(Image* image, float x, float y, double angle, float cx, float cy);
  void DrawImageRotatedF(Image* image, float x, float y, double angle, float cx, float cy,
                         const Rect& srcRect);
  // The matrix maps image coordinates centred on the source rectangle's centre to offsets from (x, y).
  void DrawImageMatrix(Image* image, const Matrix3& matrix, float x, float y);
  void DrawImageMatrix(Image* image, const Matrix3& matrix, const Rect& srcRect, float x, float y);
  // Centres the transformed image on (x, y).
  void DrawImageTransform(Image* image, const Transform& transform, float x, float y);
  void DrawImageTransformF(Image* image, const Transform& transform, float x, float y);
  void DrawTriangleTex(Image* texture, const TriVertex& v1, const TriVertex& v2, const TriVertex& v3);
  void DrawTrianglesTex(Image* texture, const TriVertex (*vertices)[3], int numTriangles);
  // Corners unscaled, edges and centre repeated (the image split into thirds).
  void DrawImageNineGrid(Image* image, const Rect& destRect);
  // The same over one part of the image (a sprite sheet's cell).
  void DrawImageNineGrid(Image* image, const Rect& destRect, const Rect& source);

  // Draws with the baseline at y; nothing without a font.
  void DrawString(const std::wstring& text, int x, int y);
  // Colour codes, justification (0 centre, 1 right, -1 left); returns the width.
  // The "oldclr" code returns to restoreColor, by default the current colour.
  int DrawStringColored(const std::wstring& text, int x, int y, int width, int justification,
                        bool draw = true, int offset = 0, int length = -1);
  int DrawStringColored(const std::wstring& text, int x, int y, int width, int justification, bool draw,
                        int offset, int length, const Color& restoreColor);
  // Word-wrapped text in the rectangle; returns the height used.
  int DrawWrappedText(const std::wstring& text, const Rect& rect, int lineSpacing = -1,
                      int justification = -1, int* maxWidth = nullptr);
  // The same with the baseline of the first line at baselineY.
  int DrawWrappedText(const std::wstring& text, int x, int baselineY, int width, int lineSpacing = -1,
                      int justification = -1, int* maxWidth = nullptr);

 private:
  // An int coordinate plus the float translation, truncated toward zero.
  int TransX(int x) const;
  int TransY(int y) const;
  const Color& ImageColor() const { return mColorizeImages ? mColor : Color::White; }
  void DrawImageTransformImpl(Image* image, const Transform& transform, float x, float y, bool subPixel);
  // Repeats the part of the image over the area from its top-left, clipped to it.
  void TileImage(Image* image, const Rect& srcRect, const Rect& area);

  std::vector<GraphicsState> mStateStack;
};

}  // namespace vantor
