/*
 * Tests ListWidget together with a ScrollbarWidget that reports to it, and two list columns linked
 * through mNextColumn and mPrevColumn. The fixture fixes lines at 20 pixels. It adds list 2, and
 * bar 3 placed just right of it, to one manager, so scrolling, hover and clicks reach the list
 * through the manager as well as through direct calls. AddLine's second argument chooses between
 * appending and alphabetical insertion.
 */
#include "engine/ui/list_widget.h"

#include <gtest/gtest.h>

#include "engine/font/sys_font.h"
#include "engine/ui/scrollbar_widget.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/control_recorder.h"

namespace vantor {
namespace {

using Events = std::vector<std::string>;
using Lines = std::vector<std::wstring>;

// Lists of 20-pixel lines; a box 108 high shows five of them.
class ListTest : public ::testing::Test {
 protected:
  ListTest()
      : mManager(nullptr), mFont("Arial Unicode MS", 10), mList(2, &mFont, &mRecorder), mBar(3, &mList) {
    mManager.SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600));
    mList.mItemHeight = 20;
    // The list pushes its page size and its line count into this bar.
    mList.mScrollbar = &mBar;
    mList.SetBounds(0, 0, 200, 108);
    mBar.ResizeScrollbar(200, 0, 16, 108);
    mManager.AddChildWidget(&mList);
    mManager.AddChildWidget(&mBar);
  }
  ~ListTest() override {
    mManager.RemoveChildWidget(&mBar);
    mManager.RemoveChildWidget(&mList);
  }

  void Add(const Lines& lines) {
    for (const std::wstring& line : lines) mList.AddLine(line, false);
  }

  testing::ControlRecorder mRecorder;
  WidgetManager mManager;
  SysFont mFont;
  ListWidget mList;
  ScrollbarWidget mBar;
};

TEST_F(ListTest, AShortListDisablesItsScrollBarAndALongerOneEnablesIt) {
  // Five whole lines fit in the 108-pixel box, and the bar receives the same page size.
  EXPECT_DOUBLE_EQ(mList.mPageSize, 5.0);
  EXPECT_DOUBLE_EQ(mBar.mPageSize, 5.0);
  Add({L"one", L"two", L"three"});
  // Three lines give a maximum of 3, which fits within one page, so the bar is disabled.
  EXPECT_DOUBLE_EQ(mBar.mMaxValue, 3.0);
  EXPECT_TRUE(mBar.mDisabled);
  mBar.SetHideWhenNotScrollable(true);
  EXPECT_FALSE(mBar.mVisible);

  Add({L"four", L"five", L"six"});
  EXPECT_FALSE(mBar.mDisabled);
  EXPECT_TRUE(mBar.mVisible);

  // The bar scrolls the list; the wheel moves five lines at a time, within range.
  mBar.SetValue(1);
  EXPECT_DOUBLE_EQ(mList.mPosition, 1.0);
  // One wheel step down would move five lines, but the position is clamped to 6 lines - 5 per page
  // = 1.
  mList.MouseWheel(-1);
  EXPECT_DOUBLE_EQ(mList.mPosition, 1.0);  // clamped to 6 - 5
  mList.MouseWheel(1);
  EXPECT_DOUBLE_EQ(mList.mPosition, 0.0);

  mList.RemoveAll();
  EXPECT_TRUE(mBar.mDisabled);
  EXPECT_EQ(mList.mSelectIdx, -1);
}

TEST_F(ListTest, AlphabeticalInsertionIgnoresCaseAndSoDoesLookUp) {
  Add({L"apple", L"Cherry", L"melon"});
  // Insertion compares without case: Banana goes after apple, zucchini at the end, and APRICOT
  // between apple and Banana.
  EXPECT_EQ(mList.AddLine(L"Banana", true), 1);
  EXPECT_EQ(mList.AddLine(L"zucchini", true), 4);
  EXPECT_EQ(mList.AddLine(L"APRICOT", true), 1);
  EXPECT_EQ(mList.mLines, (Lines{L"apple", L"APRICOT", L"Banana", L"Cherry", L"melon", L"zucchini"}));
  EXPECT_EQ(mList.GetLineIndex(L"cHeRrY"), 3);
  EXPECT_EQ(mList.GetLineIndex(L"cherries"), -1);
  // Cyrillic capitals and small letters are one letter too.
  mList.AddLine(L"\u0411\u041E\u0420", false);
  EXPECT_EQ(mList.GetLineIndex(L"\u0431\u043E\u0440"), 6);
  // APRICOT was added without a colour and got the list's text colour.
  EXPECT_EQ(mList.mLineColors[1], mList.GetColor(ListWidget::COLOR_TEXT));
}

TEST_F(ListTest, LinkedColumnsShareLinesSelectionHiliteScrollingAndSortOrder) {
  ListWidget scores(4, &mFont, &mRecorder);
  mList.mNextColumn = &scores;
  scores.mPrevColumn = &mList;
  scores.mNumericWidth = 3;

  Add({L"Ann", L"Bob", L"Cy"});
  // Adding lines to the first column gives each linked column a "-" line in step.
  EXPECT_EQ(scores.mLines, (Lines{L"-", L"-", L"-"}));
  scores.SetLine(0, L"50");
  scores.SetLine(1, L"100");
  scores.SetLine(2, L"7");
  scores.SetLineColor(2, Color(1, 2, 3));
  mList.mSortByNextColumn = true;
  // The key is the next column's text followed by the line's own text.
  EXPECT_EQ(mList.GetSortKey(1), L"100Bob");
  mList.Resort(false);
  // Each row moves together with its scores line: scores of 100, 50 and 7 put Bob, Ann and Cy in
  // that order.
  EXPECT_EQ(mList.mLines, (Lines{L"Bob", L"Ann", L"Cy"}));
  EXPECT_EQ(scores.mLines, (Lines{L"100", L"50", L"7"}));
  EXPECT_EQ(mList.mLineColors[2], Color(1, 2, 3));

  scores.SetSelect(1);
  // A selection set on either column shows in the other.
  EXPECT_EQ(mList.mSelectIdx, 1);
  // Called as the listener of bar 3, this makes the linked column scroll to the same position.
  mList.OnScrollPosition(3, 0.5);
  EXPECT_DOUBLE_EQ(scores.mPosition, 0.5);
  mList.OnScrollPosition(3, 0.0);

  // Pointing at the second line (y 24..43) highlights it in both; a click reports it.
  mManager.HandleMouseMove(50, 30);
  EXPECT_EQ(scores.mHiliteIdx, 1);
  // With only three lines, y 90 lies under all of them, so nothing is highlighted.
  mManager.HandleMouseMove(50, 90);  // below the last line
  EXPECT_EQ(mList.mHiliteIdx, -1);
  mManager.HandleMouseDown(50, 10, 1);
  mManager.HandleMouseUp(50, 10, 1);
  EXPECT_EQ(mRecorder.Take(),
            (Events{"hilite 2 -1 1", "hilite 2 1 -1", "hilite 2 -1 0", "list-clicked 2 0 1"}));

  // Removing a line in the first column removes the matching line in the linked column.
  mList.RemoveLine(0);
  EXPECT_EQ(scores.mLines, (Lines{L"50", L"7"}));
  // The link is cut before scores, a local, is destroyed ahead of mList.
  mList.mNextColumn = nullptr;
}

}  // namespace
}  // namespace vantor
