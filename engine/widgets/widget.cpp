/*
 * Implements the base widget's state setters, input dispatch and drawing helpers. Each setter
 * returns early when nothing changes. Otherwise it marks the widget dirty or exposed through the
 * container's repaint marking. Where the change can move what lies under the pointer, it asks the
 * widget manager to refresh hovering. Signed click counts are turned into button-and-count calls.
 * The text helpers draw with the context's current font, and colour codes are turned on for one
 * call at a time.
 */
#include "engine/widgets/widget.h"

#include <cstdlib>

#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/platform/virtual_keys.h"
#include "engine/widgets/cursor_kinds.h"
#include "engine/widgets/widget_app.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {
// Static lifetime, so the reference GetColor returns for an index outside the table stays valid.
const Color gDefaultColor;
}  // namespace

Widget::~Widget() {
  if (mParent != nullptr) mParent->RemoveChildWidget(this);
}

void Widget::SetVisible(bool visible) {
  if (mVisible == visible) return;
  mVisible = visible;
  // Showing needs only the widget's own area drawn again, but hiding must repaint what was behind
  // it, hence exposure.
  if (visible)
    MarkDirty();
  else
    MarkExposed();
  // Without this, the pointer could still count as over the widget it no longer sees.
  if (mWidgetManager != nullptr) mWidgetManager->RefreshMouseOver();
}

void Widget::SetColorsRGBA(const int rows[][4], int count) {
  mColors.clear();
  // Replaces the whole table; rows must hold at least count entries.
  for (int i = 0; i < count; ++i) mColors.emplace_back(rows[i][0], rows[i][1], rows[i][2], rows[i][3]);
  MarkDirty();
}

void Widget::SetColorsRGB(const int rows[][3], int count) {
  mColors.clear();
  for (int i = 0; i < count; ++i) mColors.emplace_back(rows[i][0], rows[i][1], rows[i][2], 255);
  MarkDirty();
}

void Widget::SetColor(int index, const Color& color) {
  if (index < 0) return;
  // Grows the table as needed: with 2 entries, SetColor(5, c) leaves 6, and indices 2 to 4 are
  // default Colors.
  if (size_t(index) >= mColors.size()) mColors.resize(size_t(index) + 1);
  mColors[size_t(index)] = color;
  MarkDirty();
}

Color Widget::GetColorOr(int index, const Color& fallback) const {
  return index >= 0 && size_t(index) < mColors.size() ? mColors[size_t(index)] : fallback;
}

const Color& Widget::GetColor(int index) const {
  return index >= 0 && size_t(index) < mColors.size() ? mColors[size_t(index)] : gDefaultColor;
}

void Widget::SetDisabled(bool disabled) {
  if (mDisabled == disabled) return;
  mDisabled = disabled;
  // The manager is told to forget the widget before the repaint is marked.
  if (disabled && mWidgetManager != nullptr) mWidgetManager->ForgetWidget(this);
  MarkDirty();
  if (!disabled && mWidgetManager != nullptr && mWidgetManager->mMouseInside) {
    // Hovering starts at once where the pointer already rests.
    Point origin = GetAbsolutePos();
    int lastX = mWidgetManager->mLastMouseX, lastY = mWidgetManager->mLastMouseY;
    // The manager's last mouse position is absolute, so it is tested against the widget's absolute
    // rectangle.
    if (Rect(origin.mX, origin.mY, mWidth, mHeight).Contains(lastX, lastY))
      mWidgetManager->HandleMouseMove(lastX, lastY);
  }
}

void Widget::ShowHandCursor(bool show) {
  SetAppCursor(*this, show ? CURSOR_HAND : CURSOR_POINTER);
}

void Widget::SetBounds(int x, int y, int width, int height) {
  if (mX == x && mY == y && mWidth == width && mHeight == height) return;
  // The old area is exposed before the move and the new area is marked dirty after it, so both
  // places are repainted.
  MarkExposed();
  mX = x;
  mY = y;
  mWidth = width;
  mHeight = height;
  MarkDirty();
  if (mWidgetManager != nullptr) mWidgetManager->RefreshMouseOver();
}

void Widget::KeyDown(int key) {
  if (key != VK_TAB || mWidgetManager == nullptr) return;
  // Tab goes to mTabNext and Shift+Tab to mTabPrev, reading Shift from the manager's key table;
  // with no target, focus stays where it is.
  Widget* target = mWidgetManager->mKeyDown[VK_SHIFT] ? mTabPrev : mTabNext;
  if (target != nullptr) mWidgetManager->SetFocus(target);
}

void Widget::MouseDown(int x, int y, int signedClicks) {
  // 3 maps to middle (button 2, count 1); a negative value maps to right with its magnitude, so -2
  // becomes button 1, count 2; anything else is left with the value as count.
  if (signedClicks == 3)
    MouseDown(x, y, 2, 1);
  else if (signedClicks < 0)
    MouseDown(x, y, 1, -signedClicks);
  else
    MouseDown(x, y, 0, signedClicks);
}

void Widget::MouseUp(int x, int y, int signedClicks) {
  // The two-argument form runs first, for every release.
  MouseUp(x, y);
  if (signedClicks == 3)
    MouseUp(x, y, 2, 1);
  else if (signedClicks < 0)
    MouseUp(x, y, 1, -signedClicks);
  else
    MouseUp(x, y, 0, signedClicks);
}

Rect Widget::DrawCenteredLineShadowed(Graphics* g, int y, const std::wstring& text, const Color& textColor,
                                      const Color& shadowColor, const Point& offset) {
  Font* font = g->GetFont();
  // With no font the width is 0, so the text centers on mWidth / 2.
  int width = font != nullptr ? font->StringWidth(text) : 0;
  int x = (mWidth - width) / 2;
  // The shadow is drawn first so the text lands over it.
  g->SetColor(shadowColor);
  g->DrawString(text, x + offset.mX, y + offset.mY);
  g->SetColor(textColor);
  g->DrawString(text, x, y);
  int ascent = font != nullptr ? font->GetAscent() : 0;
  int height = font != nullptr ? font->GetHeight() : 0;
  // The rectangle covers text and shadow, and its top is the baseline minus the ascent: width 80
  // at x 60, y 30, offset (2, -1), ascent 12, height 16 gives Rect(60, 17, 82, 17).
  return Rect(x + std::min(offset.mX, 0), y + std::min(offset.mY, 0) - ascent, width + std::abs(offset.mX),
              height + std::abs(offset.mY));
}

Rect Widget::DrawCenteredLine(Graphics* g, int y, const std::wstring& text) {
  Font* font = g->GetFont();
  // Nothing is drawn; an empty rectangle at the center line is returned.
  if (font == nullptr) return Rect(mWidth / 2, y, 0, 0);
  int width = font->StringWidth(text);
  int x = (mWidth - width) / 2;
  g->DrawString(text, x, y);
  return Rect(x, y - font->GetAscent(), width, font->GetHeight());
}

namespace {

// Colour codes inside the string are honoured for the one call only.
class ColorCodesOn final {
 public:
  // Saves the context's current colour-code setting, and the destructor puts it back.
  explicit ColorCodesOn(Graphics* g) : mGraphics(g), mWas(g->mWriteColoredString) {
    g->SetColorCodesEnabled(true);
  }
  ~ColorCodesOn() { mGraphics->SetColorCodesEnabled(mWas); }
  ColorCodesOn(const ColorCodesOn&) = delete;
  ColorCodesOn& operator=(const ColorCodesOn&) = delete;

 private:
  Graphics* mGraphics;
  bool mWas;
};

}  // namespace

int Widget::DrawStringJustified(Graphics* g, const std::wstring& text, int x, int y, int width,
                                int justification, bool draw, int offset, int length) {
  ColorCodesOn codes(g);
  return g->DrawStringColored(text, x, y, width, justification, draw, offset, length);
}

int Widget::DrawWordWrapped(Graphics* g, const Rect& rect, const std::wstring& text, int lineSpacing,
                            int justification) {
  ColorCodesOn codes(g);
  return g->DrawWrappedText(text, rect, lineSpacing, justification);
}

int Widget::MeasureWordWrappedHeight(Graphics* g, int width, const std::wstring& text, int lineSpacing) {
  // The zero-height rectangle and justification -1 mean only the layout's returned value is used,
  // as the height.
  Graphics scratch;  // draws into nothing: only the layout counts
  scratch.SetFont(g->GetFont());
  return scratch.DrawWrappedText(text, Rect(0, 0, width, 0), lineSpacing, -1);
}

int Widget::CountDigits(int n) {
  // Widening to long long lets the magnitude of the lowest int fit. The sign is not counted: -1234
  // gives 4, 0 gives 1.
  long long magnitude = std::llabs(static_cast<long long>(n));
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    digits++;
  }
  return digits;
}

void Widget::DrawNumberFromStrip(Graphics* g, int n, int x, int y, Image* strip, int spacing) {
  if (strip == nullptr) return;
  // The strip is split into ten equal cells: a 100-pixel strip has 10-pixel cells.
  int cellWidth = strip->GetWidth() / 10;
  // Only the magnitude is drawn, so negative numbers appear without a sign.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
  int offset = 0;
  for (char digit : digits) {
    // A copy per digit keeps each clip local to that digit.
    Graphics cell(*g);
    cell.ClipRect(x + offset, y, cellWidth, strip->GetHeight());
    // Shifting the strip left by digit × cellWidth puts that digit's cell in the clip: digit 3
    // with 10-pixel cells at x 50 draws the strip at 20, so pixels 30 to 39 show.
    cell.DrawImage(strip, x + offset - (digit - '0') * cellWidth, y);
    offset += cellWidth + spacing;
  }
}

Rect Widget::GetMouseRect() const {
  // In parent coordinates, shrunk on each side by the insets.
  return Rect(mX + mMouseInsets.mLeft, mY + mMouseInsets.mTop,
              mWidth - mMouseInsets.mLeft - mMouseInsets.mRight,
              mHeight - mMouseInsets.mTop - mMouseInsets.mBottom);
}

void Widget::DeferOnTop(int priority) {
  // Without a manager nothing is queued.
  if (mWidgetManager != nullptr) mWidgetManager->DeferOnTopDrawing(this, priority);
}

}  // namespace vantor
