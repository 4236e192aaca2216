/*
 * Draws a button from state images, cross-fading into the over image by mOverFade, or as a
 * bevelled box with a label. Update moves mOverFade toward 1 while the pointer is over the button
 * and toward 0 once it has left and the button is released. MouseEnter and MouseLeave set the
 * fade's starting points. Mouse events are forwarded to the listener, which must be set.
 */
#include "engine/ui/button_widget.h"

#include <algorithm>

#include "engine/font/sys_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {

// One RGB row per ColorIndex: black labels and dark outline, white, grey and light grey for the
// rest.
constexpr int DEFAULT_COLORS[][3] = {{0, 0, 0},       {0, 0, 0},       {0, 0, 0},
                                     {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};

// Sums of a tenth drift just short of 1: a fade that is within rounding of its end has ended.
constexpr double FADE_EPSILON = 1e-9;

}  // namespace

ButtonWidget::ButtonWidget(int id, ButtonListener* listener) : mId(id), mListener(listener) {
  mHasAlpha = true;
  SetColorsRGB(DEFAULT_COLORS, 6);
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::SetFont(Font* font) {
  // A null font clears it, so LabelFont falls back to the default face.
  mFont = font != nullptr ? font->Duplicate() : nullptr;
  MarkDirty();
}

bool ButtonWidget::IsButtonDown() {
  return mIsDown && mIsOver && !mDisabled;
}

Font* ButtonWidget::LabelFont() {
  if (mFont == nullptr) mFont = std::make_unique<SysFont>("Arial Unicode MS", mDefaultPointSize);
  return mFont.get();
}

int ButtonWidget::LabelBaseline(Font* font) const {
  int ascent = font->GetAscent();
  // E.g. ascent 12 in a 24-pixel button: (12 + 24 - 2 - 1) / 2 = 16.
  return (ascent + mHeight - ascent / 6 - 1) / 2;
}

void ButtonWidget::DrawLabel(Graphics* g, int xOffset, int yOffset, bool hilite) {
  if (mLabel.empty()) return;
  Font* font = LabelFont();
  int width = font->StringWidth(mLabel);
  // 0 centres, 1 right-aligns, anything else starts at 0; a 40-pixel label in 100 pixels centres
  // at 30.
  int x = mLabelJustify == 0 ? (mWidth - width) / 2 : mLabelJustify == 1 ? mWidth - width : 0;
  g->SetFont(font);
  g->SetColor(GetColor(hilite ? COLOR_LABEL_HILITE : COLOR_LABEL));
  g->DrawString(mLabel, x + xOffset, LabelBaseline(font) + yOffset);
}

void ButtonWidget::DrawButtonImage(Graphics* g, Image* image, const Rect& source, int x, int y) {
  Graphics local(*g);
  // The tint goes on a copy, never the caller's Graphics; an existing colourize colour keeps its
  // RGB and has its alpha scaled.
  if (mImageAlpha < 255.0f) {
    Color tint = local.GetColorizeImages() ? local.GetColor() : Color::White;
    tint.mAlpha = int(tint.mAlpha * mImageAlpha / 255.0f);
    local.SetColorizeImages(true);
    local.SetColor(tint);
  }
  // With a source cell, the cell is cut from mButtonImage and drawn at the origin; otherwise the
  // image is stretched over the button.
  if (source.mWidth != 0)
    local.DrawImage(mButtonImage, Rect(0, 0, source.mWidth, source.mHeight), source);
  else if (image != nullptr)
    local.DrawImage(image, x, y, mWidth, mHeight);
}

void ButtonWidget::Draw(Graphics* g) {
  if (mNoDraw) return;
  if (mButtonImage != nullptr || mDownImage != nullptr) {
    DrawWithImages(g);
    return;
  }
  bool pressed = ShowsPressedLook();
  if (!mNoFrame) DrawBevel(g, pressed);
  DrawLabel(g, pressed ? 1 : 0, pressed ? 1 : 0, pressed || mIsOver);
}

void ButtonWidget::DrawWithImages(Graphics* g) {
  // Falls back from down to over to normal; the fallbacks shift by one pixel to look pressed.
  if (ShowsPressedLook()) {
    if (HasDownState())
      DrawButtonImage(g, StateImage(mDownImage), mDownRect, 0, 0);
    else if (HasOverState())
      DrawButtonImage(g, StateImage(mOverImage), mOverRect, 1, 1);
    else
      DrawButtonImage(g, mButtonImage, mNormalRect, 1, 1);
    DrawLabel(g, 1, 1, true);
    return;
  }
  if (mDisabled && HasDisabledState()) {
    DrawButtonImage(g, StateImage(mDisabledImage), mDisabledRect, 0, 0);
  } else if (mOverFade > 0.0 && HasOverState()) {
    // Cross-fade: the normal image shows beneath until the fade completes, and the over image's
    // alpha follows the fade, e.g. 0.5 draws at 127.
    if (mOverFade < 1.0) DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
    Graphics faded(*g);
    faded.SetColorizeImages(true);
    faded.SetColor(Color(255, 255, 255, int(mOverFade * 255)));
    DrawButtonImage(&faded, StateImage(mOverImage), mOverRect, 0, 0);
  } else if ((mIsOver || mIsDown) && HasOverState()) {
    DrawButtonImage(g, StateImage(mOverImage), mOverRect, 0, 0);
  } else {
    DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
  }
  DrawLabel(g, 0, 0, mIsOver);
}

void ButtonWidget::DrawBevel(Graphics* g, bool pressed) {
  int w = mWidth, h = mHeight;
  g->SetColor(GetColor(COLOR_BKG));
  g->FillRect(0, 0, w, h);
  const Color& topLeft = GetColor(pressed ? COLOR_DARK_OUTLINE : COLOR_LIGHT_OUTLINE);
  const Color& bottomRight = GetColor(pressed ? COLOR_LIGHT_OUTLINE : COLOR_DARK_OUTLINE);
  g->SetColor(topLeft);
  g->FillRect(0, 0, w - 1, 1);
  g->FillRect(0, 0, 1, h - 1);
  g->SetColor(bottomRight);
  g->FillRect(0, h - 1, w, 1);
  g->FillRect(w - 1, 0, 1, h);
  g->SetColor(GetColor(COLOR_MEDIUM_OUTLINE));
  if (pressed) {
    g->FillRect(1, 1, w - 3, 1);
    g->FillRect(1, 1, 1, h - 3);
  } else {
    g->FillRect(1, h - 2, w - 2, 1);
    g->FillRect(w - 2, 1, 1, h - 2);
  }
}

void ButtonWidget::Update() {
  Widget::Update();
  // Reported on every update while the button is held with the pointer on it.
  if (mIsDown && mIsOver) mListener->OnButtonHeld(mId);
  if (mIsOver) {
    if (mOverFadeInSpeed > 0.0 && mOverFade < 1.0) {
      mOverFade += mOverFadeInSpeed;
      // Speed 0.1 reaches 0.9999999999999999 after ten steps, which snaps to 1.
      if (mOverFade >= 1.0 - FADE_EPSILON) mOverFade = 1.0;
      MarkDirty();
    }
  } else if (!mIsDown && mOverFade > 0.0) {
    // The fade-out waits for the release; without a speed it ends at once.
    mOverFade = mOverFadeOutSpeed > 0.0 ? mOverFade - mOverFadeOutSpeed : 0.0;
    if (mOverFade <= FADE_EPSILON) mOverFade = 0.0;
    MarkDirty();
  }
}

void ButtonWidget::SetDisabled(bool disabled) {
  Widget::SetDisabled(disabled);
  if (HasDisabledState()) MarkDirty();
}

void ButtonWidget::RepaintForHover() {
  // Hover changes the look only when held, when there is an over state, or when the two label
  // colours differ.
  if (mIsDown || HasOverState() || GetColor(COLOR_LABEL) != GetColor(COLOR_LABEL_HILITE)) MarkDirty();
}

void ButtonWidget::MouseEnter() {
  // Without a fade-in the over image shows at once, even over a fade-out still running.
  if (mOverFadeInSpeed == 0.0 && mOverFade > 0.0) mOverFade = 0.0;
  RepaintForHover();
  mListener->OnButtonEnter(mId);
}

void ButtonWidget::MouseLeave() {
  // Without a fade-out speed the over look drops at once; a fade still at 0, as after no fade-in,
  // fades out from 1.
  if (mOverFadeOutSpeed == 0.0)
    mOverFade = 0.0;
  else if (mOverFade == 0.0)
    mOverFade = 1.0;
  RepaintForHover();
  mListener->OnButtonLeave(mId);
}

void ButtonWidget::MouseMove(int x, int y) {
  mListener->OnButtonMouseMove(mId, x, y);
}

void ButtonWidget::MouseDown(int x, int y, int button, int clickCount) {
  // Every press is reported, whatever the mouse button; the repaint shows the pressed look.
  mListener->OnButtonPressed(mId, clickCount);
  MarkDirty();
}

void ButtonWidget::MouseUp(int x, int y, int button, int clickCount) {
  // A release away from the button, or while another program has the focus, is no click.
  if (mIsOver && mWidgetManager != nullptr && mWidgetManager->mAppHasFocus) mListener->OnButtonClicked(mId);
  MarkDirty();
}

}  // namespace vantor
