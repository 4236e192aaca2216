// A one-line text entry: caret, selection by keys and mouse, word jumps,
// clipboard, one-step undo, a character filter, length and width limits, and
// a listener that may veto any change. Typed input is limited to letters
// (Latin and Cyrillic) and the underscore.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/widgets/widget.h"

namespace vantor {

class EditListener;

class EditWidget : public Widget {
 public:
  enum ColorIndex { COLOR_BKG, COLOR_OUTLINE, COLOR_TEXT, COLOR_HILITE, COLOR_HILITE_TEXT };

  int mId;
  EditListener* mListener;
  std::wstring mText;
  std::wstring mMaskedText;
  std::unique_ptr<Font> mFont;
  // (font, maximum width) pairs; a width that is not positive means mMaxPixels.
  std::vector<std::pair<std::unique_ptr<Font>, int>> mWidthLimits;
  int mCaretPos = 0;
  int mSelectAnchor = -1;  // -1: no selection
  int mFirstVisible = 0;
  bool mCaretVisible = false;
  int mBlinkCounter = 0;
  int mBlinkTicks = 40;
  int mMaxChars = -1;
  int mMaxPixels = -1;
  wchar_t mMaskChar = 0;
  std::wstring mUndoText;
  int mUndoCaretPos = 0;
  int mUndoAnchor = -1;
  int mLastEditPos = 0;
  bool mWordSelecting = false;

  EditWidget(int id, EditListener* listener);
  ~EditWidget() override;

  // virtualKey 0 means a typed character c.
  virtual void ProcessKey(int virtualKey, wchar_t c);
  virtual void SelectWord();
  // Copies the font; widthCheckFont, when given, becomes the only width limit.
  virtual void SetFont(Font* font, Font* widthCheckFont = nullptr);
  // Everything becomes selected, the caret at the end.
  virtual void SetText(const std::wstring& text, bool resetScroll = true);
  virtual bool IsWordChar(wchar_t c);
  virtual int GetCharAt(int x, int y);
  virtual void FocusCursor(bool bigJump);

  void Draw(Graphics* g) override;
  void Update() override;
  void KeyChar(char16_t c) override;
  void KeyDown(int key) override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int button, int clickCount) override;
  void MouseDrag(int x, int y) override;
  void MouseUp(int x, int y, int button, int clickCount) override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  bool HasSelection() const { return mSelectAnchor != -1 && mSelectAnchor != mCaretPos; }
  Font* GetFont();

 private:
  struct State {
    std::wstring mText;
    int mCaretPos;
    int mSelectAnchor;
  };

  // The text as shown: masked when a mask character is set.
  const std::wstring& ShownText();
  // Width of the shown text from mFirstVisible up to index.
  int VisibleWidth(int index);
  bool KeyHeld(int key) const;
  void DeleteSelection();
  void InsertText(const std::wstring& text);
  void CopySelection();
  void Paste();
  void MoveLeft(bool ctrl, bool shift);
  void MoveRight(bool ctrl, bool shift);
  void EnforceLimits();
  void RestartBlink();
};

}  // namespace vantor
