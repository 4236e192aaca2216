// Draws the game's image cursor over everything, centred on the mouse, unless
// the display or the window system shows it already as the pointer. It covers
// the window but takes no mouse input.
#pragma once

#include "engine/util/rect.h"
#include "engine/widgets/widget.h"

namespace vantor {
class Image;
}

namespace zorvik {

class CMouseWidget final : public vantor::Widget {
 public:
  CMouseWidget();

  // After every widget's update: the cursor drawn into the frame is drawn
  // again when it changed or when anything else is drawn over it.
  void FollowFrame();
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;

 private:
  // The picture this widget would draw now and where (top-left, in its own
  // coordinates); none when the pointer is shown without it.
  vantor::Image* CursorToDraw(vantor::Point& where) const;

  vantor::Image* mDrawnImage = nullptr;
  vantor::Point mDrawnAt;
};

}  // namespace zorvik
