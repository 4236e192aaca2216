// A value from 0 to 1 picked by dragging a thumb along a track, or by a click
// on the track, which jumps there.
#pragma once

#include "engine/widgets/widget.h"

namespace vantor {

class Image;
class SliderListener;

class Slider : public Widget {
 public:
  SliderListener* mListener;
  int mId;
  double mValue = 0.0;
  Image* mTrackImage;  // three cels: the two ends and the middle, repeated
  Image* mThumbImage;
  bool mHorizontal = true;
  bool mDragging = false;
  int mRelX = 0;  // where the thumb was grabbed, inside the thumb
  int mRelY = 0;

  Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);

  // Clamped to 0..1; the listener is not told.
  virtual void SetValue(double value);

  void Draw(Graphics* g) override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int button, int clickCount) override;
  void MouseDrag(int x, int y) override;
  void MouseUp(int x, int y, int button, int clickCount) override;
  void MouseLeave() override;

  // The thumb's offset along the track.
  int GetThumbPosition() const;

 private:
  int ThumbLength() const;
  int Length() const { return mHorizontal ? mWidth : mHeight; }
  void DrawTrack(Graphics* g);
};

}  // namespace vantor
