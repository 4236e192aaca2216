// The arrow button at either end of a scroll bar, drawn as a raised box with a
// small solid triangle.
#pragma once

#include "engine/ui/button_widget.h"
#include "engine/util/rect.h"

namespace vantor {

// The raised look shared by scroll-bar thumbs and arrow buttons.
void DrawRaisedBox(Graphics* g, const Rect& box);

class ScrollbuttonWidget : public ButtonWidget {
 public:
  enum ArrowType { ARROW_BY_ID, ARROW_UP, ARROW_DOWN, ARROW_LEFT, ARROW_RIGHT };

  bool mHorizontal = false;
  int mArrowType = ARROW_BY_ID;  // by id: 0 points up (or left), 1 down (or right)

  ScrollbuttonWidget(int id, ButtonListener* listener);

  void Draw(Graphics* g) override;

  // The direction the arrow points in, never ARROW_BY_ID.
  int GetArrowDirection() const;
};

}  // namespace vantor
