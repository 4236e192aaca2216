/*
 * Draws the arrow buttons of a scroll bar. DrawRaisedBox, which scroll-bar thumbs also use, paints
 * a face with one-pixel light top and left bevels and black and grey bottom and right bevels. A
 * button is drawn raised when up, and flat with a grey outline when held, then gets a four-row
 * triangle that points the way its arrow type, or else its id and orientation, choose.
 */
#include "engine/ui/scrollbutton_widget.h"

#include "engine/graphics/graphics.h"

namespace vantor {

namespace {

const Color FACE(212, 212, 212);
const Color LIGHT(255, 255, 255);
const Color SHADE(132, 132, 132);

}  // namespace

void DrawRaisedBox(Graphics* g, const Rect& box) {
  int x = box.mX, y = box.mY, w = box.mWidth, h = box.mHeight;
  g->SetColor(FACE);
  g->FillRect(x, y, w, h);
  g->SetColor(LIGHT);
  // Light lines along the inner top and left, one pixel inside the outer edge.
  g->FillRect(x + 1, y + 1, w - 2, 1);
  g->FillRect(x + 1, y + 1, 1, h - 2);
  g->SetColor(Color::Black);
  // Black outer bottom and right edges, then grey just inside them.
  g->FillRect(x, y + h - 1, w, 1);
  g->FillRect(x + w - 1, y, 1, h);
  g->SetColor(SHADE);
  g->FillRect(x + 1, y + h - 2, w - 2, 1);
  g->FillRect(x + w - 2, y + 1, 1, h - 2);
}

ScrollbuttonWidget::ScrollbuttonWidget(int id, ButtonListener* listener) : ButtonWidget(id, listener) {}

int ScrollbuttonWidget::GetArrowDirection() const {
  // An explicit arrow type wins over the id.
  if (mArrowType != ARROW_BY_ID) return mArrowType;
  if (mHorizontal) return mId == 0 ? ARROW_LEFT : ARROW_RIGHT;
  return mId == 0 ? ARROW_UP : ARROW_DOWN;
}

void ScrollbuttonWidget::Draw(Graphics* g) {
  bool pressed = IsButtonDown();
  if (pressed) {
    g->SetColor(FACE);
    g->FillRect(0, 0, mWidth, mHeight);
    g->SetColor(SHADE);
    g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
  } else {
    DrawRaisedBox(g, Rect(0, 0, mWidth, mHeight));
  }
  // Four lines of 1, 3, 5 and 7 pixels, the tip first, centred on the button.
  int shift = pressed ? 1 : 0;
  // A pressed button moves its arrow one pixel down and right.
  int cx = mWidth / 2 + shift, cy = mHeight / 2 + shift;
  g->SetColor(mDisabled ? SHADE : Color::Black);
  int direction = GetArrowDirection();
  for (int i = 0; i < 4; ++i) {
    switch (direction) {
      case ARROW_UP:
        // Row i is 2i + 1 wide: the tip is one pixel at cy − 2 and the base is seven pixels at cy
        // + 1.
        g->FillRect(cx - i, cy - 2 + i, 2 * i + 1, 1);
        break;
      case ARROW_DOWN:
        // The rows run upward from the tip at cy + 1 to the seven-pixel base at cy − 2.
        g->FillRect(cx - i, cy + 1 - i, 2 * i + 1, 1);
        break;
      case ARROW_LEFT:
        g->FillRect(cx - 2 + i, cy - i, 1, 2 * i + 1);
        break;
      default:
        // Any other direction draws a right-pointing arrow.
        g->FillRect(cx + 1 - i, cy - i, 1, 2 * i + 1);
        break;
    }
  }
}

}  // namespace vantor
