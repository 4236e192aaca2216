/*
 * Maps a value in [0, 1] onto a thumb offset of (length − thumb length) × value. The track image
 * is cut into three cels and drawn as a start cap, a clipped run of middle tiles and an end cap. A
 * press on the thumb starts a drag that turns the mouse offset into a value and reports each
 * change. A press elsewhere jumps without a report, and every mouse-up reports the current value.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/control_listeners.h"
#include "engine/widgets/cursor_kinds.h"
#include "engine/widgets/widget_app.h"

namespace vantor {

Slider::Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener)
    : mListener(listener), mId(id), mTrackImage(trackImage), mThumbImage(thumbImage) {}

void Slider::SetValue(double value) {
  mValue = std::clamp(value, 0.0, 1.0);
  MarkDirty();
}

int Slider::ThumbLength() const {
  if (mThumbImage == nullptr) return 0;
  return mHorizontal ? mThumbImage->GetWidth() : mThumbImage->GetHeight();
}

int Slider::GetThumbPosition() const {
  // A width of 200, a thumb of 20 and a value of 0.5 give 90.
  return int((Length() - ThumbLength()) * mValue);
}

void Slider::DrawTrack(Graphics* g) {
  if (mTrackImage == nullptr) return;
  if (mHorizontal) {
    // Each cel is a third of the image's width, and the image's full height.
    int cel = mTrackImage->GetWidth() / 3, celHeight = mTrackImage->GetHeight();
    if (cel <= 0) return;
    int y = (mHeight - celHeight) / 2;
    g->DrawImage(mTrackImage, 0, y, Rect(0, 0, cel, celHeight));
    // The copy carries the clip, so only the middle tiles are cut, where the last one would run
    // into the end cap.
    Graphics middle(*g);
    middle.ClipRect(cel, y, mWidth - 2 * cel, celHeight);
    for (int x = cel; x < mWidth - cel; x += cel)
      middle.DrawImage(mTrackImage, x, y, Rect(cel, 0, cel, celHeight));
    g->DrawImage(mTrackImage, mWidth - cel, y, Rect(2 * cel, 0, cel, celHeight));
  } else {
    int cel = mTrackImage->GetHeight() / 3, celWidth = mTrackImage->GetWidth();
    if (cel <= 0) return;
    int x = (mWidth - celWidth) / 2;
    g->DrawImage(mTrackImage, x, 0, Rect(0, 0, celWidth, cel));
    Graphics middle(*g);
    middle.ClipRect(x, cel, celWidth, mHeight - 2 * cel);
    for (int y = cel; y < mHeight - cel; y += cel)
      middle.DrawImage(mTrackImage, x, y, Rect(0, cel, celWidth, cel));
    g->DrawImage(mTrackImage, x, mHeight - cel, Rect(0, 2 * cel, celWidth, cel));
  }
}

void Slider::Draw(Graphics* g) {
  DrawTrack(g);
  if (mThumbImage == nullptr) return;
  if (mHorizontal)
    g->DrawImage(mThumbImage, GetThumbPosition(), (mHeight - mThumbImage->GetHeight()) / 2);
  else
    g->DrawImage(mThumbImage, (mWidth - mThumbImage->GetWidth()) / 2, GetThumbPosition());
}

void Slider::MouseDown(int x, int y, int button, int clickCount) {
  int along = mHorizontal ? x : y;
  int thumb = GetThumbPosition();
  if (along >= thumb && along < thumb + ThumbLength()) {
    mDragging = true;
    // Only the axis of travel keeps the offset inside the thumb; the other coordinate is stored as
    // it is.
    mRelX = x - (mHorizontal ? thumb : 0);
    mRelY = y - (mHorizontal ? 0 : thumb);
    SetAppCursor(*this, CURSOR_DRAGGING);
    return;
  }
  // The listener hears of a jump when the button comes up.
  if (Length() > 0) SetValue(double(along) / Length());
}

void Slider::MouseDrag(int x, int y) {
  if (!mDragging) return;
  int span = Length() - ThumbLength();
  if (span <= 0) return;
  double old = mValue;
  // x = 110 with a grab offset of 10 and a span of 180 gives 100 / 180 ≈ 0.56.
  double value = mHorizontal ? double(x - mRelX) / span : double(y - mRelY) / span;
  mValue = std::clamp(value, 0.0, 1.0);
  // An unchanged value neither reports nor redraws.
  if (mValue == old) return;
  if (mListener != nullptr) mListener->OnSliderValue(mId, mValue);
  MarkDirty();
}

void Slider::MouseUp(int x, int y, int button, int clickCount) {
  mDragging = false;
  SetAppCursor(*this, CURSOR_POINTER);
  // Reports even an unchanged value, and this is how a jump from a track click reaches the
  // listener.
  if (mListener != nullptr) mListener->OnSliderValue(mId, mValue);
}

void Slider::MouseLeave() {
  // While a drag is held, the dragging cursor stays.
  if (!mDragging) SetAppCursor(*this, CURSOR_POINTER);
}

}  // namespace vantor
