/*
 * Draws a button from a stretchable box image. When mNormalRect is set, one source cell per state
 * covers the whole button, and hover is cross-faded from the normal cell by mOverFade. Otherwise
 * the whole image is drawn, shifted by the translate offsets while pressed. The label is centred
 * on top and is also shifted while pressed.
 */
#include "engine/ui/dialog_button.h"

#include "engine/graphics/graphics.h"

namespace vantor {

namespace {

constexpr int DEFAULT_COLORS[][3] = {{255, 255, 255}, {255, 255, 255}, {0, 0, 0},
                                     {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

}  // namespace

DialogButton::DialogButton(Image* componentImage, int id, ButtonListener* listener)
    : ButtonWidget(id, listener), mComponentImage(componentImage) {
  mHandCursor = true;
  mDefaultPointSize = 12;
  SetColorsRGB(DEFAULT_COLORS, 6);
}

// Picks the cell by priority: a disabled cell when one exists, then the pressed cell only while
// the pointer is still over the button, then the hover cell.
Rect DialogButton::StateRect() const {
  Rect state = mNormalRect;
  if (mDisabled && !mDisabledRect.IsEmpty())
    state = mDisabledRect;
  else if (mIsDown && mIsOver && !mDisabled)
    state = mDownRect;
  else if (mIsOver)
    state = mOverRect;
  // A sheet without a cell for the state shows the normal cell rather than nothing.
  return state.IsEmpty() ? mNormalRect : state;
}

void DialogButton::Draw(Graphics* g) {
  if (mNoDraw) return;
  if (mComponentImage == nullptr) {
    ButtonWidget::Draw(g);
    return;
  }
  bool pressed = IsButtonDown();
  int shiftX = pressed ? mTranslateX : 0, shiftY = pressed ? mTranslateY : 0;
  Rect whole(0, 0, mWidth, mHeight);
  if (mNormalRect.mWidth != 0) {
    // Cross-fades only when not pressed and not showing a disabled cell. Below full fade the
    // normal cell is drawn first so the hover cell blends over it; for example, mOverFade 0.5
    // gives alpha 127.
    bool fading = !pressed && !(mDisabled && !mDisabledRect.IsEmpty()) && mOverFade > 0.0 && HasOverState();
    if (fading) {
      if (mOverFade < 1.0) g->DrawImageNineGrid(mComponentImage, whole, mNormalRect);
      Graphics faded(*g);
      faded.SetColorizeImages(true);
      faded.SetColor(Color(255, 255, 255, int(mOverFade * 255)));
      faded.DrawImageNineGrid(mComponentImage, whole, mOverRect);
    } else {
      g->DrawImageNineGrid(mComponentImage, whole, StateRect());
    }
  } else {
    g->DrawImageNineGrid(mComponentImage, Rect(shiftX, shiftY, mWidth, mHeight));
  }
  if (mLabel.empty()) return;
  Font* font = LabelFont();
  g->SetFont(font);
  g->SetColor(GetColor(mIsOver ? COLOR_LABEL_HILITE : COLOR_LABEL));
  int ascent = font->GetAscent();
  int x = (mWidth - font->StringWidth(mLabel)) / 2 + mTextOffsetX;
  // Places the baseline so the label is centred vertically; with ascent 12, height 30 and no
  // padding this is (12 + 30 - 2 - 0 - 1) / 2 = 19.
  int y = (ascent + mHeight - ascent / 6 - font->GetAscentPadding() - 1) / 2 + mTextOffsetY;
  g->DrawString(mLabel, x + shiftX, y + shiftY);
}

}  // namespace vantor
