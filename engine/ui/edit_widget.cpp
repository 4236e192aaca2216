/*
 * Implements a one-line entry. Every key goes through ProcessKey, which snapshots text, caret and
 * anchor and applies one edit or move. It then clamps, enforces the length and width limits,
 * scrolls the caret into view, and lets the listener veto by restoring the snapshot; a kept change
 * becomes the one-step undo state. Mouse handlers set caret and anchor through GetCharAt, Update
 * blinks the caret, and Draw paints the text twice, the second pass clipped to the caret or
 * selection.
 */
#include "engine/ui/edit_widget.h"

#include <algorithm>

#include "engine/font/sys_font.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/platform_window.h"
#include "engine/platform/virtual_keys.h"
#include "engine/ui/control_listeners.h"
#include "engine/util/utf8.h"
#include "engine/widgets/widget_app.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {

constexpr int DEFAULT_COLORS[][3] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}};
// Control characters that typing Ctrl with a letter produces.
constexpr wchar_t CHAR_COPY = 3;
constexpr wchar_t CHAR_PASTE = 22;
constexpr wchar_t CHAR_CUT = 24;
constexpr wchar_t CHAR_UNDO = 26;
constexpr int TEXT_LEFT = 4;
constexpr int CARET_WIDTH = 2;
constexpr int BIG_JUMP = 10;

}  // namespace

EditWidget::EditWidget(int id, EditListener* listener) : mId(id), mListener(listener) {
  mAcceptsFocus = true;
  // The widget paints no background: whatever lies under it shows through
  // and has to be repainted with it.
  mHasAlpha = true;
  SetColorsRGB(DEFAULT_COLORS, 5);
}

EditWidget::~EditWidget() = default;

Font* EditWidget::GetFont() {
  // Created lazily on first use, so a widget that was never given a font still measures and draws.
  if (mFont == nullptr) mFont = std::make_unique<SysFont>("Arial Unicode MS", 10);
  return mFont.get();
}

void EditWidget::SetFont(Font* font, Font* widthCheckFont) {
  // Duplicate gives the widget its own copy, so the caller keeps its font; null falls back to the
  // default at the next GetFont.
  mFont = font != nullptr ? font->Duplicate() : nullptr;
  if (widthCheckFont != nullptr) {
    mWidthLimits.clear();
    // A zero width here means mMaxPixels applies with this font, as EnforceLimits resolves it.
    mWidthLimits.emplace_back(widthCheckFont->Duplicate(), 0);
  }
  MarkDirty();
}

void EditWidget::SetText(const std::wstring& text, bool resetScroll) {
  mText = text;
  mCaretPos = int(mText.size());
  // Anchor 0 with the caret at the end selects the whole new text, so the next typed character
  // replaces it.
  mSelectAnchor = 0;
  if (resetScroll)
    mFirstVisible = 0;
  else
    FocusCursor(true);
  MarkDirty();
}

bool EditWidget::IsWordChar(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= 0x0410 && c <= 0x044F) || c == L'_';
}

const std::wstring& EditWidget::ShownText() {
  if (mMaskChar == 0) return mText;
  // Rebuilt on every call so it always matches mText's length; the returned reference stays valid
  // until the next call.
  mMaskedText.assign(mText.size(), mMaskChar);
  return mMaskedText;
}

int EditWidget::VisibleWidth(int index) {
  const std::wstring& shown = ShownText();
  int from = std::min(mFirstVisible, int(shown.size()));
  // Indices before the first visible character clamp to it and give 0; indices past the end give
  // the full visible width.
  int to = std::clamp(index, from, int(shown.size()));
  return GetFont()->StringWidth(shown.substr(size_t(from), size_t(to - from)));
}

int EditWidget::GetCharAt(int x, int y) {
  int position = mFirstVisible;
  int length = int(ShownText().size());
  for (int i = mFirstVisible; i < length; ++i) {
    // The caret goes after character i once x passes that character's midpoint plus TEXT_LEFT + 1.
    // For example, with 10 px characters from mFirstVisible, any x of 4 + 5 + 1 = 10 or more picks
    // the next index.
    if (x >= (VisibleWidth(i) + VisibleWidth(i + 1)) / 2 + TEXT_LEFT + 1) position = i + 1;
  }
  return std::min(position, length);
}

void EditWidget::FocusCursor(bool bigJump) {
  int step = bigJump ? BIG_JUMP : 1;
  int length = int(mText.size());
  while (mCaretPos < mFirstVisible) mFirstVisible = std::max(0, mFirstVisible - step);
  int lastStart = std::max(0, std::min(mCaretPos, length - 1));
  // Scrolls right while the caret's offset reaches mWidth - 8, the clip width Draw uses, never
  // past lastStart, so the caret's character stays in view. With bigJump the steps are 10
  // characters.
  while (mFirstVisible < lastStart && VisibleWidth(mCaretPos) >= mWidth - 8)
    mFirstVisible = std::min(mFirstVisible + step, lastStart);
  MarkDirty();
}

void EditWidget::SelectWord() {
  int length = int(mText.size());
  if (mCaretPos >= length) return;
  // The anchor walks back over word characters before the caret, and the caret walks forward over
  // those after it and then one step further, so the caret's own character is always included.
  mSelectAnchor = mCaretPos;
  while (mSelectAnchor > 0 && IsWordChar(mText[size_t(mSelectAnchor - 1)])) mSelectAnchor--;
  while (mCaretPos < length - 1 && IsWordChar(mText[size_t(mCaretPos + 1)])) mCaretPos++;
  mCaretPos++;
  MarkDirty();
}

bool EditWidget::KeyHeld(int key) const {
  // Reads the manager's key table; with no manager, modifiers count as released.
  return mWidgetManager != nullptr && mWidgetManager->mKeyDown[key];
}

void EditWidget::DeleteSelection() {
  int from = std::min(mCaretPos, mSelectAnchor), to = std::max(mCaretPos, mSelectAnchor);
  mText.erase(size_t(from), size_t(to - from));
  mCaretPos = from;
  // Leaves no selection, with the caret where the deleted range began.
  mSelectAnchor = -1;
}

void EditWidget::InsertText(const std::wstring& text) {
  if (HasSelection()) DeleteSelection();
  mText.insert(size_t(mCaretPos), text);
  // The caret ends after the inserted text.
  mCaretPos += int(text.size());
}

void EditWidget::CopySelection() {
  WidgetApp* app = AppOf(*this);
  if (app == nullptr || app->GetPlatformWindow() == nullptr) return;
  int from = std::min(mCaretPos, mSelectAnchor), to = std::max(mCaretPos, mSelectAnchor);
  // The clipboard gets UTF-8; nothing happens without an application or platform window.
  app->GetPlatformWindow()->SetClipboardText(EncodeUtf8(mText.substr(size_t(from), size_t(to - from))));
}

void EditWidget::Paste() {
  WidgetApp* app = AppOf(*this);
  if (app == nullptr || app->GetPlatformWindow() == nullptr) return;
  std::wstring clip = DecodeUtf8(app->GetPlatformWindow()->GetClipboardText());
  // Only the first line is kept; when there is no line break, npos makes substr take everything.
  clip = clip.substr(0, clip.find_first_of(L"\r\n"));
  std::wstring accepted;
  for (wchar_t c : clip) {
    // Drops characters the font gives no width and those the listener refuses; unlike typing, this
    // filter is not limited to word characters.
    if (GetFont()->CharWidth(c) > 0 && (mListener == nullptr || mListener->AllowEditChar(mId, c)))
      accepted += c;
  }
  InsertText(accepted);
}

void EditWidget::MoveLeft(bool ctrl, bool shift) {
  // Ctrl skips non-word characters and then the word before them, landing on its start; for
  // example, "ab cd" with the caret at 5 ends at 3.
  if (ctrl) {
    while (mCaretPos > 0 && !IsWordChar(mText[size_t(mCaretPos - 1)])) mCaretPos--;
    while (mCaretPos > 0 && IsWordChar(mText[size_t(mCaretPos - 1)])) mCaretPos--;
  } else if (!shift && HasSelection()) {
    // Without Shift, an existing selection collapses to its left edge instead of moving.
    mCaretPos = std::min(mCaretPos, mSelectAnchor);
  } else {
    // Can reach -1; ProcessKey clamps afterwards.
    mCaretPos--;
  }
}

void EditWidget::MoveRight(bool ctrl, bool shift) {
  int length = int(mText.size());
  if (ctrl) {
    // Up to the last character before the next word; the step below lands on the word.
    while (mCaretPos < length - 1 && IsWordChar(mText[size_t(mCaretPos + 1)])) mCaretPos++;
    while (mCaretPos < length - 1 && !IsWordChar(mText[size_t(mCaretPos + 1)])) mCaretPos++;
  }
  // Ctrl example: "ab cd" with the caret at 0 walks to 1, then 2, and the step here lands on 3,
  // the start of "cd". Without Shift, a selection collapses to its right edge instead.
  if (!shift && HasSelection())
    mCaretPos = std::max(mCaretPos, mSelectAnchor);
  else
    mCaretPos++;
}

void EditWidget::EnforceLimits() {
  // Characters past mMaxChars are cut before any width check.
  if (mMaxChars >= 0 && int(mText.size()) > mMaxChars) mText.resize(size_t(mMaxChars));
  auto trimTo = [this](Font* font, int limit) {
    // No positive limit means no limit, not an empty text.
    if (limit <= 0) return;
    while (!mText.empty() && font->StringWidth(mText) > limit) mText.pop_back();
  };
  if (mWidthLimits.empty()) {
    trimTo(GetFont(), mMaxPixels);
  } else {
    // Each font must fit its own width, falling back to mMaxPixels when that width is not
    // positive.
    for (auto& [font, width] : mWidthLimits) trimTo(font.get(), width > 0 ? width : mMaxPixels);
  }
}

void EditWidget::RestartBlink() {
  // Shows the caret at once and restarts the blink period, so it does not vanish right after a
  // move.
  mCaretVisible = true;
  mBlinkCounter = 0;
}

void EditWidget::ProcessKey(int virtualKey, wchar_t c) {
  // Lone modifier presses change nothing, not even the selection anchor.
  if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL) return;
  bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
  // Taken before any change; both the veto and the undo record below use this snapshot.
  const State before{mText, mCaretPos, mSelectAnchor};
  // Shift with no selection anchors at the caret's old position, so the move below extends a
  // selection from there.
  if (shift && mSelectAnchor == -1) mSelectAnchor = mCaretPos;

  if (virtualKey == 0 && (c == CHAR_COPY || c == CHAR_CUT)) {
    if (HasSelection()) {
      CopySelection();
      if (c == CHAR_CUT) DeleteSelection();
    }
  } else if (virtualKey == 0 && c == CHAR_PASTE) {
    Paste();
  } else if (virtualKey == 0 && c == CHAR_UNDO) {
    // Swapping with the undo state means a second undo restores the undone text, because the
    // record step below stores the pre-undo state again.
    std::swap(mText, mUndoText);
    std::swap(mCaretPos, mUndoCaretPos);
    std::swap(mSelectAnchor, mUndoAnchor);
  } else if (virtualKey == VK_BACK || virtualKey == VK_DELETE) {
    if (HasSelection())
      DeleteSelection();
    else if (virtualKey == VK_BACK && mCaretPos > 0)
      mText.erase(size_t(--mCaretPos), 1);
    else if (virtualKey == VK_DELETE && mCaretPos < int(mText.size()))
      mText.erase(size_t(mCaretPos), 1);
  } else if (virtualKey == VK_RETURN) {
    // Return only notifies the listener; the text is left as it is.
    if (mListener != nullptr) mListener->OnEditText(mId, mText);
  } else if (virtualKey == VK_HOME) {
    mCaretPos = 0;
  } else if (virtualKey == VK_END) {
    mCaretPos = int(mText.size());
  } else if (virtualKey == VK_LEFT) {
    MoveLeft(ctrl, shift);
  } else if (virtualKey == VK_RIGHT) {
    MoveRight(ctrl, shift);
  } else if (virtualKey == 0 && IsWordChar(c)) {
    InsertText(std::wstring(1, c));
  }

  EnforceLimits();
  int length = int(mText.size());
  // Clamping absorbs steps past either end and text shortened by the limits.
  mCaretPos = std::clamp(mCaretPos, 0, length);
  if (mSelectAnchor > length) mSelectAnchor = length;
  if (mCaretPos != before.mCaretPos) RestartBlink();
  FocusCursor(true);
  // Clears a selection that was not extended with Shift or that became empty.
  if (!shift || mSelectAnchor == mCaretPos) mSelectAnchor = -1;

  // A veto restores the snapshot and keeps the previous undo state.
  if (mListener != nullptr && !mListener->AllowEditText(mId, mText)) {
    mText = before.mText;
    mCaretPos = before.mCaretPos;
    mSelectAnchor = before.mSelectAnchor;
    FocusCursor(true);
  } else if (mText != before.mText) {
    // Only real text changes replace the undo state; pure caret moves keep it.
    mUndoText = before.mText;
    mUndoCaretPos = before.mCaretPos;
    mUndoAnchor = before.mSelectAnchor;
    mLastEditPos = mCaretPos;
  }
  MarkDirty();
}

void EditWidget::KeyChar(char16_t c) {
  // Typed characters share ProcessKey with the virtual keys, using virtual key 0.
  ProcessKey(0, wchar_t(c));
}

void EditWidget::KeyDown(int key) {
  // Letter keys arrive again as characters.
  bool letter = key >= 'A' && key <= 'Y';
  // The listener can block individual keys before they reach ProcessKey.
  if (!letter && (mListener == nullptr || mListener->AllowEditKey(mId, key))) ProcessKey(key, 0);
  Widget::KeyDown(key);
}

void EditWidget::MouseDown(int x, int y, int button, int clickCount) {
  mSelectAnchor = -1;
  mCaretPos = GetCharAt(x, y);
  RestartBlink();
  // A double click selects the word now and again at release, at the release point.
  if (clickCount == 2) {
    mWordSelecting = true;
    SelectWord();
  }
  MarkDirty();
}

void EditWidget::MouseDrag(int x, int y) {
  // The first drag step anchors at the caret placed by MouseDown. FocusCursor(false) scrolls one
  // character at a time while dragging.
  if (mSelectAnchor == -1) mSelectAnchor = mCaretPos;
  mCaretPos = GetCharAt(x, y);
  FocusCursor(false);
  MarkDirty();
}

void EditWidget::MouseUp(int x, int y, int button, int clickCount) {
  // A drag that returns to its start leaves an empty selection, which is cleared here.
  if (mSelectAnchor == mCaretPos) mSelectAnchor = -1;
  if (mWordSelecting) {
    mCaretPos = GetCharAt(x, y);
    SelectWord();
    mWordSelecting = false;
  }
  MarkDirty();
}

void EditWidget::OnFocusGained() {
  Widget::OnFocusGained();
  RestartBlink();
  MarkDirty();
}

void EditWidget::OnFocusLost() {
  Widget::OnFocusLost();
  mCaretVisible = false;
  MarkDirty();
}

void EditWidget::Update() {
  Widget::Update();
  // Blinks only while focused: the caret toggles once every mBlinkTicks updates, every 40 by
  // default.
  if (!mHasFocus || ++mBlinkCounter < mBlinkTicks) return;
  mBlinkCounter = 0;
  mCaretVisible = !mCaretVisible;
  MarkDirty();
}

void EditWidget::Draw(Graphics* g) {
  Font* font = GetFont();
  const std::wstring& shown = ShownText();
  std::wstring visible = shown.substr(size_t(std::min(mFirstVisible, int(shown.size()))));
  // Centres the font's height and converts to a baseline; for example, height 24, font height 14
  // and ascent 11 give 5 + 11 = 16.
  int baseline = (mHeight - font->GetHeight()) / 2 + font->GetAscent();
  Graphics text(*g);
  // The clip width mWidth - 8 matches the limit FocusCursor scrolls against.
  text.ClipRect(TEXT_LEFT, 0, mWidth - 8, mHeight);
  text.SetFont(font);
  text.SetColor(GetColor(COLOR_TEXT));
  text.DrawString(visible, TEXT_LEFT, baseline);
  // Without focus, neither caret nor selection is drawn.
  if (!mHasFocus) return;

  Rect mark;
  if (HasSelection()) {
    int from = TEXT_LEFT + VisibleWidth(std::min(mCaretPos, mSelectAnchor));
    int to = TEXT_LEFT + VisibleWidth(std::max(mCaretPos, mSelectAnchor));
    mark = Rect(from, 0, to - from, mHeight);
  } else if (mCaretVisible) {
    mark = Rect(TEXT_LEFT + VisibleWidth(mCaretPos), 0, CARET_WIDTH, mHeight);
  } else {
    return;
  }
  // The second pass draws the same text clipped to the mark in the highlight text colour, so
  // selected characters appear inverted over the fill.
  text.ClipRect(mark);
  text.SetColor(GetColor(COLOR_HILITE));
  text.FillRect(mark);
  text.SetColor(GetColor(COLOR_HILITE_TEXT));
  text.DrawString(visible, TEXT_LEFT, baseline);
}

}  // namespace vantor
