/*
 * Tests ScrollbarWidget geometry, value clamping, enabling and hiding, thumb dragging, and the
 * auto-repeat of held track and arrow presses. The fixture places bar 9 at (0, 0, 16, 216); its
 * two 16-pixel arrows leave a track of 184 pixels. SetRange sets the maximum and then the page
 * size, and it discards the events these calls report, so each check sees only what follows.
 */
#include "engine/ui/scrollbar_widget.h"

#include <gtest/gtest.h>

#include "engine/widgets/widget_manager.h"
#include "tests/support/control_recorder.h"

namespace vantor {
namespace {

using Events = std::vector<std::string>;

// A vertical bar 16 wide: 16-pixel arrow buttons at both ends of the track.
class ScrollbarTest : public ::testing::Test {
 protected:
  ScrollbarTest() : mManager(nullptr), mBar(9, &mRecorder) {
    mManager.SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600));
    mBar.ResizeScrollbar(0, 0, 16, 216);  // a track of 184
    mManager.AddChildWidget(&mBar);
  }
  ~ScrollbarTest() override { mManager.RemoveChildWidget(&mBar); }

  void SetRange(double maxValue, double pageSize) {
    mBar.SetMaxValue(maxValue);
    mBar.SetPageSize(pageSize);
    mRecorder.Take();
  }

  testing::ControlRecorder mRecorder;
  WidgetManager mManager;
  ScrollbarWidget mBar;
};

TEST_F(ScrollbarTest, ThumbShowsTheVisibleShareAndFollowsTheValue) {
  EXPECT_EQ(mBar.mUpButton->GetBounds(), Rect(0, 0, 16, 16));
  EXPECT_EQ(mBar.mDownButton->GetBounds(), Rect(0, 200, 16, 16));
  SetRange(100, 10);
  EXPECT_EQ(mBar.GetThumbSize(), 18);  // 184 x 10 / 100, rounded
  // At value 0 the thumb starts just below the 16-pixel up arrow.
  EXPECT_EQ(mBar.GetThumbPosition(), 16);
  mBar.SetValue(90);
  // The largest value is 100 - 10 = 90, which puts the thumb at the far end of 184 - 18 = 166
  // pixels of travel.
  EXPECT_EQ(mBar.GetThumbPosition(), 16 + 166);
  SetRange(10000, 10);
  // 184 x 10 / 10000 would be under one pixel.
  EXPECT_EQ(mBar.GetThumbSize(), 8);  // never smaller

  // Dragging the thumb moves the value in proportion.
  SetRange(100, 10);
  mBar.SetValue(0);
  // y 20 lies inside the thumb, which spans 16 to 34.
  mManager.HandleMouseDown(8, 20, 1);
  mManager.HandleMouseDrag(8, 20 + 83);
  // 83 of the 166 pixels of travel is half of the range 0..90.
  EXPECT_DOUBLE_EQ(mBar.mValue, 45.0);
  mManager.HandleMouseUp(8, 103, 1);
}

TEST_F(ScrollbarTest, EverythingFittingDisablesOrHidesTheBarAndClampsTheValue) {
  SetRange(100, 10);
  mBar.SetValue(95);
  // 95 is past 100 - 10, so it clamps to 90.
  EXPECT_DOUBLE_EQ(mBar.mValue, 90.0);
  EXPECT_FALSE(mBar.mDisabled);
  EXPECT_FALSE(mBar.mDownButton->mDisabled);
  mRecorder.Take();

  mBar.SetPageSize(100);
  EXPECT_DOUBLE_EQ(mBar.mValue, 0.0);
  // The clamp to 0 is reported to the listener once.
  EXPECT_EQ(mRecorder.Take(), Events{"scroll 9 0"});
  EXPECT_TRUE(mBar.mDisabled);
  EXPECT_TRUE(mBar.mUpButton->mDisabled);
  EXPECT_TRUE(mBar.mDownButton->mDisabled);
  EXPECT_TRUE(mBar.mVisible);
  EXPECT_EQ(mBar.GetThumbSize(), 184);  // the whole track, but no input

  mBar.SetHideWhenNotScrollable(true);
  EXPECT_FALSE(mBar.mVisible);
  EXPECT_FALSE(mBar.mDownButton->mVisible);
  mBar.SetMaxValue(101);
  EXPECT_TRUE(mBar.mVisible);
  EXPECT_FALSE(mBar.mDisabled);
}

TEST_F(ScrollbarTest, HeldTrackPagesAtOnceThenAfterTwentyFiveTicksThenEveryFiveUntilTheThumbArrives) {
  SetRange(100, 10);
  std::vector<std::pair<int, double>> pages;
  auto note = [&](int tick) {
    // Each event reads "scroll 9 <value>", so the first nine characters are cut off before
    // parsing.
    for (const std::string& event : mRecorder.Take()) pages.emplace_back(tick, std::stod(event.substr(9)));
  };
  // y 150 lies below the thumb, which spans 16 to 34.
  mManager.HandleMouseDown(8, 150, 1);  // below the thumb
  note(0);
  for (int tick = 1; tick <= 80; ++tick) {
    mBar.Update();
    note(tick);
  }
  // At value 70 the thumb starts at 16 + 70 / 90 x 166, about 145, and ends near 163. That covers
  // y 150, so no page follows value 70.
  EXPECT_EQ(pages, (std::vector<std::pair<int, double>>{
                       {0, 10}, {25, 20}, {30, 30}, {35, 40}, {40, 50}, {45, 60}, {50, 70}}));
  // The thumb now covers the mouse: paging has ended.
  EXPECT_EQ(mBar.HitTestThumb(8, 150), ScrollbarWidget::HIT_THUMB);
  EXPECT_EQ(mBar.mPageScrollMode, ScrollbarWidget::PAGE_NONE);
  mManager.HandleMouseUp(8, 150, 1);
}

TEST_F(ScrollbarTest, HeldArrowStepsOnceThenEveryTickAfterTwentyFive) {
  SetRange(100, 10);
  ScrollbuttonWidget* down = mBar.mDownButton.get();
  mManager.HandleMouseDown(8, 205, 1);
  // The press steps one unit at once.
  EXPECT_DOUBLE_EQ(mBar.mValue, 1.0);
  for (int tick = 1; tick <= 24; ++tick) down->Update();
  EXPECT_DOUBLE_EQ(mBar.mValue, 1.0);
  // The 25th tick starts the repeat.
  down->Update();
  EXPECT_DOUBLE_EQ(mBar.mValue, 2.0);
  down->Update();
  EXPECT_DOUBLE_EQ(mBar.mValue, 3.0);
  mManager.HandleMouseUp(8, 205, 1);
  mManager.HandleMouseDown(8, 5, 1);  // the up arrow
  EXPECT_DOUBLE_EQ(mBar.mValue, 2.0);
  mManager.HandleMouseUp(8, 5, 1);
}

}  // namespace
}  // namespace vantor
