/*
 * Keeps a position, a content length and a page size in content units, and draws them as a thumb
 * between two square arrow buttons. Every setter runs ClampValue, which holds the position in [0,
 * max − page], enables or disables the bar and both buttons (and hides them when asked), and tells
 * the listener of a clamped change. A press on the track pages once and sets a paging mode, which
 * Update repeats after a delay until the thumb reaches the last mouse position. A press on the
 * thumb records the grab point so that MouseDrag can move the thumb by the mouse's offset.
 */
#include "engine/ui/scrollbar_widget.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/ui/control_listeners.h"

namespace vantor {

namespace {

// The thumb's least length in pixels, however small the visible share.
constexpr int MIN_THUMB_SIZE = 8;
// Ticks before a held arrow or track starts repeating, and the repeat periods:
// every tick for the arrows, every fifth for paging.
constexpr int REPEAT_DELAY = 25;
// After an arrow step the counter is set back to 24, so the next held tick reaches 25 again and
// the arrow steps on every tick.
constexpr int ARROW_REPEAT_RESTART = 24;
// Set back to 20, paging needs five more ticks to reach 25 again.
constexpr int PAGE_REPEAT_RESTART = 20;

const Color TRACK_COLOR(232, 232, 232);
const Color PAGING_COLOR(48, 48, 48);

}  // namespace

ScrollbarWidget::ScrollbarWidget(int id, ScrollListener* listener)
    : mId(id),
      mScrollListener(listener),
      mUpButton(std::make_unique<ScrollbuttonWidget>(0, this)),
      mDownButton(std::make_unique<ScrollbuttonWidget>(1, this)) {
  // The buttons start disabled until a max above the page size is set; ids 0 and 1 choose the
  // arrow direction and the step sign.
  for (ScrollbuttonWidget* button : {mUpButton.get(), mDownButton.get()}) {
    button->SetDisabled(true);
    AddChildWidget(button);
  }
}

ScrollbarWidget::~ScrollbarWidget() = default;

void ScrollbarWidget::SetHideWhenNotScrollable(bool hide) {
  mHideWhenNotScrollable = hide;
  // Re-clamping applies the new hide flag to the current scrollable state at once.
  ClampValue();
}

void ScrollbarWidget::SetMaxValue(double maxValue) {
  mMaxValue = maxValue;
  ClampValue();
  MarkDirty();
}

void ScrollbarWidget::SetPageSize(double pageSize) {
  mPageSize = pageSize;
  ClampValue();
  MarkDirty();
}

// The listener hears the clamped value on every call, even when it has not changed.
void ScrollbarWidget::SetValue(double value) {
  mValue = value;
  ClampValue();
  if (mScrollListener != nullptr) mScrollListener->OnScrollPosition(mId, mValue);
  MarkDirty();
}

void ScrollbarWidget::SetHorizontal(bool horizontal) {
  mHorizontal = horizontal;
  mUpButton->mHorizontal = horizontal;
  mDownButton->mHorizontal = horizontal;
  MarkDirty();
}

void ScrollbarWidget::ResizeScrollbar(int x, int y, int width, int height) {
  SetBounds(x, y, width, height);
}

void ScrollbarWidget::SetBounds(int x, int y, int width, int height) {
  Widget::SetBounds(x, y, width, height);
  if (mHorizontal) {
    // Each button is square, with its side equal to the bar's thickness, so ButtonSize (the up
    // button's width) fits either orientation.
    mUpButton->SetBounds(0, 0, height, height);
    mDownButton->SetBounds(width - height, 0, height, height);
  } else {
    mUpButton->SetBounds(0, 0, width, width);
    mDownButton->SetBounds(0, height - width, width, width);
  }
}

bool ScrollbarWidget::IsAtEnd() {
  // Allows one unit of slack: max 100, page 20 and value 79.5 leave 0.5, which counts as the end.
  return mMaxValue - mPageSize - mValue <= 1.0;
}

void ScrollbarWidget::ScrollToEnd() {
  SetValue(mMaxValue - mPageSize);
}

int ScrollbarWidget::GetTrackSize() {
  // For example, a height of 200 with 16-pixel buttons leaves a track of 168.
  return (mHorizontal ? mWidth : mHeight) - 2 * ButtonSize();
}

int ScrollbarWidget::GetThumbSize() {
  // Nothing to scroll through (or nothing at all): no thumb.
  if (mMaxValue < mPageSize || mMaxValue <= 0.0) return 0;
  // A track of 168 with page 20 and max 100 gives 33.6 + 0.5, so 34; max 1000 gives 3, which is
  // raised to 8.
  return std::max(MIN_THUMB_SIZE, int(GetTrackSize() * mPageSize / mMaxValue + 0.5));
}

int ScrollbarWidget::GetThumbPosition() {
  double range = mMaxValue - mPageSize;
  // With nothing to scroll, the thumb sits at the start of the track.
  if (range <= 0.0) return ButtonSize();
  // Maps 0..range onto the travel: track 168, thumb 34, range 80 and value 40 give 134 × 0.5 = 67,
  // plus 16, so 83.
  return int((GetTrackSize() - GetThumbSize()) * mValue / range + 0.5) + ButtonSize();
}

void ScrollbarWidget::SetThumbPosition(int position) {
  int travel = GetTrackSize() - GetThumbSize();
  if (travel <= 0) return;
  // Reverses GetThumbPosition; a thumb that fills the track has no travel, so the value stays put.
  SetValue((mMaxValue - mPageSize) * (position - ButtonSize()) / travel);
}

void ScrollbarWidget::ClampValue() {
  double old = mValue;
  // The min is taken before the max, so a page larger than max leaves the value at 0.
  mValue = std::max(std::min(mValue, mMaxValue - mPageSize), 0.0);
  bool scrollable = mMaxValue > mPageSize;
  for (Widget* widget : {static_cast<Widget*>(this), static_cast<Widget*>(mUpButton.get()),
                         static_cast<Widget*>(mDownButton.get())}) {
    // Disabling the bar itself makes MouseDown ignore presses while nothing can scroll.
    widget->SetDisabled(!scrollable);
    if (mHideWhenNotScrollable) widget->SetVisible(scrollable);
  }
  // This second notice is sent only when the clamp moved the value.
  if (mValue != old && mScrollListener != nullptr) mScrollListener->OnScrollPosition(mId, mValue);
}

int ScrollbarWidget::HitTestThumb(int x, int y) {
  int along = mHorizontal ? x : y;
  int thumb = GetThumbPosition();
  if (along < thumb) return HIT_BEFORE_THUMB;
  // The thumb covers [thumb, thumb + size), so its far edge belongs to the track after it.
  if (along >= thumb + GetThumbSize()) return HIT_AFTER_THUMB;
  return HIT_THUMB;
}

void ScrollbarWidget::DrawThumb(Graphics* g, int x, int y, int width, int height) {
  DrawRaisedBox(g, Rect(x, y, width, height));
}

void ScrollbarWidget::Draw(Graphics* g) {
  int start = ButtonSize(), end = ButtonSize() + GetTrackSize();
  int thumb = GetThumbPosition(), thumbSize = GetThumbSize();
  auto fill = [&](int from, int to, bool paging) {
    if (to <= from) return;
    g->SetColor(paging ? PAGING_COLOR : TRACK_COLOR);
    if (mHorizontal)
      g->FillRect(from, 0, to - from, mHeight);
    else
      g->FillRect(0, from, mWidth, to - from);
  };
  // While the mouse is held, the part of the track being paged through is drawn dark.
  fill(start, thumb, mPageScrollMode == PAGE_BACK);
  fill(thumb + thumbSize, end, mPageScrollMode == PAGE_FORWARD);
  if (thumbSize <= 0) return;
  if (mHorizontal)
    DrawThumb(g, thumb, 0, thumbSize, mHeight);
  else
    DrawThumb(g, 0, thumb, mWidth, thumbSize);
}

void ScrollbarWidget::StepByArrow(int id) {
  // Id 0 steps back by one unit and any other id steps forward.
  SetValue(mValue + (id == 0 ? -1.0 : 1.0));
}

void ScrollbarWidget::OnButtonPressed(int id) {
  // Resets the counter so that holding waits the full delay before repeating.
  mRepeatCounter = 0;
  StepByArrow(id);
}

void ScrollbarWidget::OnButtonHeld(int id) {
  if (++mRepeatCounter < REPEAT_DELAY) return;
  mRepeatCounter = ARROW_REPEAT_RESTART;
  StepByArrow(id);
}

void ScrollbarWidget::MouseDown(int x, int y, int button, int clickCount) {
  if (mDisabled) return;
  mLastMouseX = x;
  mLastMouseY = y;
  // Restarts the delay for page repeating and arrow repeating.
  mRepeatCounter = 0;
  switch (HitTestThumb(x, y)) {
    case HIT_BEFORE_THUMB:
      SetValue(mValue - mPageSize);
      mPageScrollMode = PAGE_BACK;
      break;
    case HIT_AFTER_THUMB:
      SetValue(mValue + mPageSize);
      mPageScrollMode = PAGE_FORWARD;
      break;
    default:
      mPressedOnThumb = true;
      // Stores the thumb's position and the mouse position at the press, so a drag moves the thumb
      // by the mouse's offset.
      mThumbGrabPos = GetThumbPosition();
      mGrabMouseX = x;
      mGrabMouseY = y;
      break;
  }
  MarkDirty();
}

void ScrollbarWidget::Update() {
  Widget::Update();
  // Runs every tick but pages only while a paging mode is set and the counter has reached the
  // delay.
  if (mPageScrollMode == PAGE_NONE || ++mRepeatCounter < REPEAT_DELAY) return;
  mRepeatCounter = PAGE_REPEAT_RESTART;
  PageTowardsMouse();
}

void ScrollbarWidget::PageTowardsMouse() {
  // Uses the mouse position last recorded by MouseMove or MouseDrag, so paging stops once the
  // thumb covers the mouse.
  int hit = HitTestThumb(mLastMouseX, mLastMouseY);
  if (mPageScrollMode == PAGE_BACK && hit == HIT_BEFORE_THUMB) {
    SetValue(mValue - mPageSize);
  } else if (mPageScrollMode == PAGE_FORWARD && hit == HIT_AFTER_THUMB) {
    SetValue(mValue + mPageSize);
  } else {
    // The thumb has reached the mouse.
    mPageScrollMode = PAGE_NONE;
    MarkDirty();
  }
}

void ScrollbarWidget::MouseUp(int x, int y, int button, int clickCount) {
  mPressedOnThumb = false;
  // Ends both thumb dragging and paging, whichever was under way.
  mPageScrollMode = PAGE_NONE;
  MarkDirty();
}

void ScrollbarWidget::MouseMove(int x, int y) {
  mLastMouseX = x;
  mLastMouseY = y;
}

void ScrollbarWidget::MouseDrag(int x, int y) {
  mLastMouseX = x;
  mLastMouseY = y;
  if (!mPressedOnThumb) return;
  // A grab at 83 with the mouse moved 10 pixels down asks for a thumb at 93.
  SetThumbPosition(mThumbGrabPos + (mHorizontal ? x - mGrabMouseX : y - mGrabMouseY));
}

}  // namespace vantor
