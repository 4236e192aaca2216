// A widget: a rectangle in the tree that can be shown, enabled, focused and
// hovered, keeps colours, and receives mouse and keyboard input. Coordinates
// given to the mouse callbacks are relative to the widget's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/widgets/widget_container.h"

namespace vantor {

class Image;

struct Insets final {
  int mLeft = 0;
  int mTop = 0;
  int mRight = 0;
  int mBottom = 0;
};

class Widget : public WidgetContainer {
 public:
  bool mVisible = true;
  bool mMouseVisible = true;
  bool mDisabled = false;
  bool mHasFocus = false;
  bool mIsDown = false;
  bool mIsOver = false;
  bool mHasTransparentParts = false;
  std::vector<Color> mColors;
  Insets mMouseInsets;
  bool mHandCursor = false;
  bool mAcceptsFocus = false;
  Widget* mTabPrev = nullptr;
  Widget* mTabNext = nullptr;

  Widget() = default;
  // Leaves its parent, so that no tree keeps a pointer to a deleted widget.
  ~Widget() override;

  virtual void OnOrderChanged() {}
  virtual void SetVisible(bool visible);
  virtual void SetColorsRGBA(const int rows[][4], int count);
  virtual void SetColorsRGB(const int rows[][3], int count);
  virtual void SetColor(int index, const Color& color);
  virtual Color GetColorOr(int index, const Color& fallback) const;
  virtual const Color& GetColor(int index) const;
  virtual void SetDisabled(bool disabled);
  virtual void ShowHandCursor(bool show);
  virtual void SetBounds(const Rect& rect) { SetBounds(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }
  virtual void SetBounds(int x, int y, int width, int height);
  virtual void MoveTo(int x, int y) { SetBounds(x, y, mWidth, mHeight); }
  virtual bool AcceptsFocus() { return mAcceptsFocus; }
  virtual void DrawOnTop(Graphics* g, int priority) { DrawOnTop(g); }
  virtual void DrawOnTop(Graphics* g) {}
  virtual void OnFocusGained() { mHasFocus = true; }
  virtual void OnFocusLost() { mHasFocus = false; }
  virtual void KeyChar(char16_t c) {}
  virtual void KeyDown(int key);
  virtual void KeyUp(int key) {}
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual void MouseMove(int x, int y) {}
  // button: 0 left, 1 right, 2 middle.
  virtual void MouseDown(int x, int y, int button, int clickCount) {}
  // signedClicks: 1 left, 2 left double, -1 right, -2 right double, 3 middle.
  virtual void MouseDown(int x, int y, int signedClicks);
  virtual void MouseUp(int x, int y, int button, int clickCount) {}
  virtual void MouseUp(int x, int y, int signedClicks);
  virtual void MouseUp(int x, int y) {}
  virtual void MouseDrag(int x, int y) {}
  virtual void MouseWheel(int delta) {}
  virtual bool HitTestPoint(int x, int y) { return true; }

  // Text helpers over the context's current font.
  virtual Rect DrawCenteredLineShadowed(Graphics* g, int y, const std::wstring& text, const Color& textColor,
                                        const Color& shadowColor, const Point& offset);
  virtual Rect DrawCenteredLine(Graphics* g, int y, const std::wstring& text);
  virtual int DrawStringJustified(Graphics* g, const std::wstring& text, int x, int y, int width,
                                  int justification, bool draw = true, int offset = 0, int length = -1);
  virtual int DrawWordWrapped(Graphics* g, const Rect& rect, const std::wstring& text, int lineSpacing = -1,
                              int justification = -1);
  virtual int MeasureWordWrappedHeight(Graphics* g, int width, const std::wstring& text,
                                       int lineSpacing = -1);
  virtual int CountDigits(int n);
  // The strip holds the ten digits side by side in cells of equal width.
  virtual void DrawNumberFromStrip(Graphics* g, int n, int x, int y, Image* strip, int spacing);

  // Parent coordinates.
  virtual bool Contains(int x, int y) const { return GetBounds().Contains(x, y); }
  virtual Rect GetMouseRect() const;

  // Queues this widget for the on-top drawing pass of the current paint.
  void DeferOnTop(int priority);
};

}  // namespace vantor
