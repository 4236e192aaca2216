// The text-layout operations of Graphics: colour codes in strings and word
// wrapping. They live with the fonts because they depend on how fonts measure.
#include "engine/font/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"

namespace vantor {

namespace {

// A colour code is a caret, six characters and a closing caret.
constexpr size_t kColorCodeLength = 8;

// Selects what WriteColored does with runs and codes. kDraw draws the runs and applies the codes.
// kMeasure only adds up widths. kColorsOnly applies the codes without drawing, so the colour is
// correct when a later visible line starts.
enum class ColoredPass {
  kDraw,
  kMeasure,     // leaves the colour alone
  kColorsOnly,  // follows the codes without drawing: for lines out of sight
};

// Any character that is not hex counts as 0, so a malformed code still gives a colour instead of
// failing.
int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return 0;
}

// code holds the six characters between the carets. "oldclr" returns the colour in force on entry.
// Any other code starting with 'o' is black. Otherwise the code is read as three hex pairs, for
// example "ff8000" gives (255, 128, 0). The caller then replaces the alpha.
Color CodeColor(std::wstring_view code, const Color& restoreColor) {
  if (code == L"oldclr") return restoreColor;
  if (code[0] == L'o') return Color::Black;
  auto pair = [&](size_t i) { return HexDigit(code[i]) * 16 + HexDigit(code[i + 1]); };
  return Color(pair(0), pair(2), pair(4));
}

// Draws (or measures) text with colour codes at baseline y; returns its width.
int WriteColored(Graphics* g, std::wstring_view text, int x, int y, ColoredPass pass,
                 const Color& restoreColor) {
  Font* font = g->GetFont();
  int width = 0;
  std::wstring run;
  // The text between codes is drawn as one string. The width grows by the run's measured width, so
  // the next run starts right after it.
  auto flushRun = [&] {
    if (run.empty()) return;
    if (pass == ColoredPass::kDraw) g->DrawString(run, x + width, y);
    width += font->StringWidth(run);
    run.clear();
  };

  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != L'^') {
      run.push_back(text[i++]);
    } else if (i + 1 < text.size() && text[i + 1] == L'^') {
      run.push_back(L'^');
      i += 2;
    } else if (text.size() - i < kColorCodeLength) {
      break;  // a caret too close to the end ends the text
    } else {
      flushRun();
      Color color = CodeColor(text.substr(i + 1, 6), restoreColor);
      // Codes set only red, green and blue. The current alpha is kept, so fades still apply to
      // coloured text.
      color.mAlpha = g->GetColor().mAlpha;
      if (pass != ColoredPass::kMeasure) g->SetColor(color);
      i += kColorCodeLength;
    }
  }
  flushRun();
  return width;
}

// Clamps offset into the text and cuts it to length; a negative length means the rest of the text.
// For example, "hello" with offset 3 and length 10 gives "lo".
std::wstring_view Part(const std::wstring& text, int offset, int length) {
  std::wstring_view view(text);
  view.remove_prefix(std::min(size_t(std::max(offset, 0)), view.size()));
  if (length >= 0 && size_t(length) < view.size()) view = view.substr(0, size_t(length));
  return view;
}

// Justification 0 centres, 1 right-aligns, and any other value left-aligns. Text wider than the
// box shifts left: x 10, width 100, measured 120, centred gives 10 + (-20)/2 = 0.
int JustifiedX(int x, int width, int measured, int justification) {
  if (justification == 0) return x + (width - measured) / 2;
  if (justification == 1) return x + (width - measured);
  return x;
}

}  // namespace

// The colour on entry becomes the colour that "oldclr" returns to.
int Graphics::DrawStringColored(const std::wstring& text, int x, int y, int width, int justification,
                                bool draw, int offset, int length) {
  const Color entryColor = mColor;  // a copy: the codes change mColor as they go
  return DrawStringColored(text, x, y, width, justification, draw, offset, length, entryColor);
}

int Graphics::DrawStringColored(const std::wstring& text, int x, int y, int width, int justification,
                                bool draw, int offset, int length, const Color& restoreColor) {
  if (mFont == nullptr) return 0;
  std::wstring_view part = Part(text, offset, length);
  // With colour codes switched off, carets and codes are drawn as ordinary characters.
  if (!mWriteColoredString) {
    std::wstring plain(part);
    int measured = mFont->StringWidth(plain);
    if (draw) DrawString(plain, JustifiedX(x, width, measured, justification), y);
    return measured;
  }
  if (!draw) return WriteColored(this, part, x, y, ColoredPass::kMeasure, restoreColor);
  // Centring and right alignment need the width first, so the text is walked twice. The measure
  // pass leaves the colour alone, so the draw pass starts from the same colour.
  if (justification == 0 || justification == 1) {
    int measured = WriteColored(this, part, x, y, ColoredPass::kMeasure, restoreColor);
    x = JustifiedX(x, width, measured, justification);
  }
  return WriteColored(this, part, x, y, ColoredPass::kDraw, restoreColor);
}

int Graphics::DrawWrappedText(const std::wstring& text, int x, int baselineY, int width, int lineSpacing,
                              int justification, int* maxWidth) {
  if (mFont == nullptr) return 0;
  // Turns the baseline into the rectangle's top. The other overload adds ascent minus padding
  // back, so the first line's baseline lands exactly on baselineY.
  Rect rect(x, baselineY - mFont->GetAscent() + mFont->GetAscentPadding(), width, 0);
  return DrawWrappedText(text, rect, lineSpacing, justification, maxWidth);
}

int Graphics::DrawWrappedText(const std::wstring& text, const Rect& rect, int lineSpacing, int justification,
                              int* maxWidth) {
  Font* font = mFont;
  if (font == nullptr) return 0;
  if (lineSpacing == -1) lineSpacing = font->GetLineSpacing();
  // This is captured before any line changes mColor, so "oldclr" and the final reset both mean the
  // colour on entry.
  const Color restoreColor = mColor;
  int baseline = font->GetAscent() - font->GetAscentPadding();  // from rect.mY
  int widest = 0;

  auto writeLine = [&](size_t start, size_t end) {
    int lineY = rect.mY + baseline;
    int screenY = int(float(lineY) + mTransY);
    // Visibility is tested on the translated baseline. The extra lineSpacing below the clip's
    // bottom also lets lines whose baseline lies just under the clip be drawn.
    bool visible = screenY >= mClipRect.mY && screenY < mClipRect.mY + mClipRect.mHeight + lineSpacing;
    int lineWidth = 0;
    if (visible) {
      lineWidth = DrawStringColored(text, rect.mX, lineY, rect.mWidth, justification, true, int(start),
                                    int(end - start), restoreColor);
    } else {
      // Lines out of sight still follow their codes, so a colour set there carries into later
      // lines. They are also measured, so maxWidth counts them.
      std::wstring_view line = std::wstring_view(text).substr(start, end - start);
      lineWidth = mWriteColoredString
                      ? WriteColored(this, line, rect.mX, lineY, ColoredPass::kColorsOnly, restoreColor)
                      : font->StringWidth(std::wstring(line));
    }
    widest = std::max(widest, lineWidth);
    baseline += lineSpacing;
  };

  constexpr size_t kNoBreak = std::wstring::npos;
  size_t lineStart = 0;
  size_t pos = 0;
  size_t breakPos = kNoBreak;
  int lineWidth = 0;
  int charsInLine = 0;
  wchar_t previous = 0;
  while (pos < text.size()) {
    size_t charStart = pos;
    wchar_t c = text[pos];
    // Codes take no width: skipping their eight characters keeps them out of the measure. For "^^"
    // the index moves to the second caret, and one caret width is counted below.
    if (mWriteColoredString && c == L'^') {
      if (pos + 1 < text.size() && text[pos + 1] == L'^') {
        ++pos;  // "^^" is one caret
      } else {
        pos += kColorCodeLength;
        continue;
      }
    }
    bool forced = c == L'\n';
    // Spaces and newlines are the only break points, and the latest one seen is used.
    if (forced || c == L' ') breakPos = charStart;
    if (!forced) {
      lineWidth += font->CharWidthKern(c, previous);
      previous = c;
    }
    // A line ends when a newline arrives or when the character just added makes the line too wide.
    if (forced || lineWidth > rect.mWidth) {
      size_t lineEnd = charStart;
      size_t nextStart = charStart;
      // Breaks at the last space or newline. The line ends before it, and after a space the next
      // line starts past all following spaces. pos moves back there, so those characters are
      // measured again on the new line.
      if (breakPos != kNoBreak) {
        lineEnd = breakPos;
        nextStart = breakPos + 1;
        if (text[breakPos] == L' ')
          while (nextStart < text.size() && text[nextStart] == L' ') ++nextStart;
      } else if (charsInLine == 0) {
        lineEnd = nextStart = pos + 1;  // a line holds at least one character
      }
      writeLine(lineStart, lineEnd);
      lineStart = pos = nextStart;
      breakPos = kNoBreak;
      lineWidth = 0;
      charsInLine = 0;
      previous = 0;
      continue;
    }
    ++charsInLine;
    ++pos;
  }
  // The last line is always written, even when it is empty, so empty text still takes one line.
  writeLine(lineStart, text.size());

  // Codes may have changed mColor while drawing; the colour on entry is put back.
  SetColor(restoreColor);
  if (maxWidth != nullptr) *maxWidth = widest;
  // Gives the height from rect.mY to the last line's descent. baseline has moved one spacing past
  // the last line, so that spacing is taken off. Example: ascent 20, padding 0, descent 5, spacing
  // 25, two lines: 20 + 50 + 5 - 25 = 50.
  return baseline + font->GetDescent() - lineSpacing;
}

// Lays the text out on a default-constructed Graphics with the same wrapping and code rules as
// drawing. Justification -1 means left alignment.
int MeasureWrappedText(Font* font, int width, const std::wstring& text, int lineSpacing) {
  Graphics g;
  g.SetFont(font);
  return g.DrawWrappedText(text, Rect(0, 0, width, 0), lineSpacing, -1);
}

}  // namespace vantor
