/*
 * Tests EditWidget typing, clipboard, selection, undo, length limits and mouse selection inside a
 * HeadlessApp, which supplies the widget manager and a clipboard. The fixture gives edit 6 the
 * keyboard focus at (10, 10, 300, 24). Characters, including control characters such as Ctrl+V, go
 * through HandleKeyChar, while arrows and modifiers go through HandleKeyDown and HandleKeyUp. The
 * recorder both logs the widget's events and, through mAllowText, can refuse edits.
 */
#include "engine/ui/edit_widget.h"

#include <gtest/gtest.h>

#include "engine/platform/virtual_keys.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/control_recorder.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

// These are the control-character codes that Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z produce, sent as
// typed characters.
constexpr char16_t CTRL_C = 3, CTRL_V = 22, CTRL_X = 24, CTRL_Z = 26;

class EditTest : public ::testing::Test {
 protected:
  // mManager can only be assigned in the body, once mApp, declared first, has been constructed.
  EditTest() : mEdit(6, &mRecorder) {
    mManager = mApp.GetWidgetManager();
    mManager->SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600));
    mEdit.SetBounds(10, 10, 300, 24);
    mManager->AddChildWidget(&mEdit);
    mManager->SetFocus(&mEdit);
  }
  ~EditTest() override { mManager->RemoveChildWidget(&mEdit); }

  void Type(const std::u16string& text) {
    for (char16_t c : text) mManager->HandleKeyChar(c);
  }
  void Press(int key) {
    mManager->HandleKeyDown(key);
    mManager->HandleKeyUp(key);
  }
  // The held key stays down across the whole press of key, as a modifier chord needs.
  void WithKeyHeld(int held, int key) {
    mManager->HandleKeyDown(held);
    Press(key);
    mManager->HandleKeyUp(held);
  }

  testing::HeadlessApp mApp;
  WidgetManager* mManager;
  testing::ControlRecorder mRecorder;
  EditWidget mEdit;
};

TEST_F(EditTest, OnlyLettersAndTheUnderscoreCanBeTyped) {
  struct Case {
    std::u16string mTyped;
    std::wstring mText;
  };
  const Case cases[] = {
      {u"abc", L"abc"},
      {u"a1b 2", L"ab"},  // digits and spaces change nothing
      {u"x_Y", L"x_Y"},
      {u"\u0416\u0436\u0401", L"\u0416\u0436"},  // Cyrillic from the capital A to the small ya only
      {u"-.,!", L""},
  };
  for (const Case& c : cases) {
    // Clearing before each case keeps the cases independent. The caret then ends after whatever
    // was accepted.
    mEdit.SetText(L"");
    Type(c.mTyped);
    EXPECT_EQ(mEdit.mText, c.mText);
    EXPECT_EQ(mEdit.mCaretPos, int(c.mText.size()));
  }
}

TEST_F(EditTest, PasteInsertsTheFirstLineOnlyAtTheCaretOrOverTheSelection) {
  mApp.Window().SetClipboardText("two words\nsecond line");
  Type(u"ab");
  // The caret now sits between 'a' and 'b'.
  Press(VK_LEFT);
  Type(std::u16string(1, CTRL_V));
  // Pasting skips the typing filter: the space comes in too.
  EXPECT_EQ(mEdit.mText, L"atwo wordsb");
  // 1 + 9 pasted characters = 10.
  EXPECT_EQ(mEdit.mCaretPos, 10);

  mApp.Window().SetClipboardText("\xD0\x96ok\r\nmore");  // UTF-8 on the clipboard
  // SetText selects all of the new text, so the paste replaces it. "\r\n" ends the first line just
  // as "\n" does.
  mEdit.SetText(L"replace me");
  Type(std::u16string(1, CTRL_V));
  EXPECT_EQ(mEdit.mText, L"\u0416ok");
}

TEST_F(EditTest, CutCopyAndUndoWorkOnTheSelectionMadeWithShiftAndWordJumps) {
  mEdit.SetText(L"hello big world");
  // Right after SetText the whole text is selected, so Ctrl+C copies all of it.
  Type(std::u16string(1, CTRL_C));
  EXPECT_EQ(mApp.Window().GetClipboardText(), "hello big world");

  Press(VK_HOME);
  // Home moves the caret and drops the selection, shown by an anchor of -1.
  EXPECT_EQ(mEdit.mSelectAnchor, -1);
  WithKeyHeld(VK_CONTROL, VK_RIGHT);
  // A word jump from 0 lands at 6, the start of "big".
  EXPECT_EQ(mEdit.mCaretPos, 6);
  mManager->HandleKeyDown(VK_SHIFT);
  WithKeyHeld(VK_CONTROL, VK_RIGHT);
  mManager->HandleKeyUp(VK_SHIFT);
  // With Shift held, the anchor stays at 6 while the caret jumps to 10, selecting "big ".
  EXPECT_EQ(mEdit.mSelectAnchor, 6);
  EXPECT_EQ(mEdit.mCaretPos, 10);
  Type(std::u16string(1, CTRL_X));
  EXPECT_EQ(mEdit.mText, L"hello world");
  EXPECT_EQ(mApp.Window().GetClipboardText(), "big ");

  Type(std::u16string(1, CTRL_Z));
  EXPECT_EQ(mEdit.mText, L"hello big world");
  WithKeyHeld(VK_CONTROL, VK_LEFT);
  EXPECT_EQ(mEdit.mCaretPos, 6);
  // Backspace takes the space at index 5, and then Delete takes the 'b' now at the caret.
  Press(VK_BACK);
  Press(VK_DELETE);
  EXPECT_EQ(mEdit.mText, L"helloig world");
  Press(VK_RETURN);
  EXPECT_EQ(mRecorder.Take(), std::vector<std::string>{"edit-enter 6 13"});
}

TEST_F(EditTest, TheEleventhLetterWithTenAtMostIsRemovedAtOnce) {
  mEdit.mMaxChars = 10;
  Type(u"abcdefghij");
  // The eleventh letter goes in and is taken out again, which leaves the caret at 10.
  Type(u"k");
  EXPECT_EQ(mEdit.mText, L"abcdefghij");
  EXPECT_EQ(mEdit.mCaretPos, 10);

  // A width limit trims from the end likewise.
  mEdit.mMaxChars = -1;
  mEdit.mMaxPixels = mEdit.GetFont()->StringWidth(L"abcdefghij");
  Type(u"W");
  EXPECT_EQ(mEdit.mText, L"abcdefghij");
}

TEST_F(EditTest, ARefusedEditLeavesTextCaretAndSelectionAsTheyWere) {
  mEdit.SetText(L"keep");
  mRecorder.mAllowText = false;
  for (char16_t c : {u'x', CTRL_X}) {
    Type(std::u16string(1, c));
    EXPECT_EQ(mEdit.mText, L"keep");
    EXPECT_EQ(mEdit.mCaretPos, 4);
    // The selection that SetText made, 0 to 4, survives each refused edit.
    EXPECT_EQ(mEdit.mSelectAnchor, 0);
  }
  Press(VK_BACK);
  EXPECT_EQ(mEdit.mText, L"keep");
  // The refused edits left no undo step: undo goes back past them to the empty start.
  mRecorder.mAllowText = true;
  Press(VK_END);
  Type(std::u16string(1, CTRL_Z));
  EXPECT_EQ(mEdit.mText, L"");
}

TEST_F(EditTest, DoubleClickSelectsAWordAndDraggingSelectsFromThePressPoint) {
  mEdit.SetText(L"foo barbaz qux");
  auto xOf = [this](int index) {  // the boundary before a character, in manager coordinates
    // 10 is the edit's x, and 4 is the offset of its text from that edge.
    return 10 + 4 + mEdit.GetFont()->StringWidth(mEdit.mText.substr(0, size_t(index)));
  };
  // A double click just inside "barbaz", whose letters span indexes 4 to 10.
  mManager->HandleMouseDown(xOf(5) + 1, 20, 2);
  mManager->HandleMouseUp(xOf(5) + 1, 20, 2);
  EXPECT_EQ(std::min(mEdit.mSelectAnchor, mEdit.mCaretPos), 4);
  EXPECT_EQ(std::max(mEdit.mSelectAnchor, mEdit.mCaretPos), 10);

  mManager->HandleMouseDown(xOf(1), 20, 1);
  mManager->HandleMouseDrag(xOf(3), 20);
  mManager->HandleMouseUp(xOf(3), 20, 1);
  // Dragging from boundary 1 to boundary 3 keeps the anchor at the press point.
  EXPECT_EQ(mEdit.mSelectAnchor, 1);
  EXPECT_EQ(mEdit.mCaretPos, 3);
}

}  // namespace
}  // namespace vantor
