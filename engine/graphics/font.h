// Abstract base of every font: metrics, measuring and drawing of wide strings.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/color.h"
#include "engine/util/rect.h"

namespace vantor {

class Graphics;

class Font {
 public:
  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;
  int mLineSpacingOffset = 0;

  virtual ~Font() = default;

  // The getters are virtual, so a subclass may compute metrics; by default they return the public
  // fields.
  virtual int GetAscent() { return mAscent; }
  virtual int GetAscentPadding() { return mAscentPadding; }
  // Derived, not stored: a height of 20 with an ascent of 15 gives a descent of 5.
  virtual int GetDescent() { return mHeight - mAscent; }
  virtual int GetHeight() { return mHeight; }
  virtual int GetLineSpacingOffset() { return mLineSpacingOffset; }
  // The offset is added to the height and may be negative, so a height of 20 with an offset of -2
  // gives a spacing of 18.
  virtual int GetLineSpacing() { return mHeight + mLineSpacingOffset; }
  virtual int StringWidth(const std::wstring& text) = 0;
  // Unkerned width is the kerned width with previous 0, so a subclass needs only CharWidthKern.
  virtual int CharWidth(wchar_t c) { return CharWidthKern(c, 0); }
  virtual int CharWidthKern(wchar_t c, wchar_t previous) = 0;
  // Draws with the baseline of the text at y.
  virtual void DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                          const Rect& clip) = 0;
  virtual void DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                          const Rect& clip) {
    // int() truncates toward zero, so 3.7 draws at 3 and -0.5 at 0; a subclass may override this
    // for sub-pixel placement.
    DrawString(g, int(x), int(y), text, color, clip);
  }
  virtual std::unique_ptr<Font> Duplicate() = 0;
};

}  // namespace vantor
