// A scroll bar: a track with a thumb whose size shows the visible share of the
// content, an arrow button at each end, paging by a click on the track with
// auto-repeat while the mouse is held, and thumb dragging. Positions are in
// content units (lines for a list): mValue is the first visible unit.
#pragma once

#include <memory>

#include "engine/ui/scrollbutton_widget.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/widget.h"

namespace vantor {

class ScrollListener;

class ScrollbarWidget : public Widget, public ButtonListener {
 public:
  enum PageScrollMode { PAGE_NONE, PAGE_BACK, PAGE_FORWARD };
  // Where a point lies against the thumb (HitTestThumb).
  enum ThumbHit { HIT_BEFORE_THUMB = -1, HIT_THUMB = 0, HIT_AFTER_THUMB = 1 };

  int mId;
  ScrollListener* mScrollListener;
  std::unique_ptr<ScrollbuttonWidget> mUpButton;
  std::unique_ptr<ScrollbuttonWidget> mDownButton;
  double mValue = 0.0;
  double mMaxValue = 0.0;
  double mPageSize = 0.0;
  bool mHorizontal = false;
  bool mHideWhenNotScrollable = false;
  bool mPressedOnThumb = false;
  int mThumbGrabPos = 0;
  int mGrabMouseX = 0;
  int mGrabMouseY = 0;
  int mPageScrollMode = PAGE_NONE;
  int mRepeatCounter = 0;
  int mLastMouseX = 0;
  int mLastMouseY = 0;

  ScrollbarWidget(int id, ScrollListener* listener);
  ~ScrollbarWidget() override;

  virtual void SetHideWhenNotScrollable(bool hide);
  virtual void SetMaxValue(double maxValue);
  virtual void SetPageSize(double pageSize);
  virtual void SetValue(double value);
  virtual void SetHorizontal(bool horizontal);
  virtual void ResizeScrollbar(int x, int y, int width, int height);
  virtual bool IsAtEnd();
  virtual void ScrollToEnd();
  virtual void DrawThumb(Graphics* g, int x, int y, int width, int height);
  virtual int GetTrackSize();
  virtual int GetThumbSize();
  virtual int GetThumbPosition();
  virtual void ClampValue();
  virtual void SetThumbPosition(int position);
  virtual int HitTestThumb(int x, int y);

  void SetBounds(int x, int y, int width, int height) override;
  using Widget::SetBounds;
  void Draw(Graphics* g) override;
  void Update() override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int button, int clickCount) override;
  void MouseUp(int x, int y, int button, int clickCount) override;
  void MouseMove(int x, int y) override;
  void MouseDrag(int x, int y) override;

  // ButtonListener: the arrow buttons step by one unit, repeating while held.
  using ButtonListener::OnButtonPressed;
  void OnButtonPressed(int id) override;
  void OnButtonHeld(int id) override;

 private:
  int ButtonSize() const { return mUpButton->mWidth; }
  void StepByArrow(int id);
  void PageTowardsMouse();
};

}  // namespace vantor
