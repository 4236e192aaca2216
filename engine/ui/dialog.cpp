/*
 * A dialog box that stacks a header, word-wrapped lines, a footer and a row of up to two buttons,
 * with GetPreferredHeight summing the same blocks that Draw stacks. The buttons are siblings in
 * the widget manager: OnAttached adds them, OnOrderChanged keeps them just in front of the dialog,
 * and SetBounds lays them out in manager coordinates. A button click stores the result and tells
 * the listener. WaitForResult steps the app until that happens, reading a shared lifetime record
 * in case the dialog is deleted meanwhile. A press on the body drags the dialog.
 */
#include "engine/ui/dialog.h"

#include <algorithm>

#include "engine/font/sys_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/widgets/cursor_kinds.h"
#include "engine/widgets/dialog_listener.h"
#include "engine/widgets/widget_app.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {

// Shared by every dialog: a dialog made without a button image turns the
// button label colours black here, for itself and every dialog after it, so
// that labels stay readable on the light drawn buttons.
int gDialogColors[][3] = {{255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255},
                          {255, 255, 255}, {80, 80, 80},  {255, 255, 255}};

constexpr int DEFAULT_BUTTON_HEIGHT = 24;
// Gap between the blocks of the layout (body, footer, buttons).
constexpr int BLOCK_GAP = 8;
// How far a dialog may be dragged past the screen's edges.
constexpr int DRAG_OVERHANG = 8;

std::unique_ptr<Font> MakeDefaultFont(int pointSize) {
  return std::make_unique<SysFont>("Arial Unicode MS", pointSize);
}

// The app's string for the id, or the fallback when no app is installed.
std::wstring AppString(const char* id, const wchar_t* fallback) {
  WidgetApp* app = GetInstalledWidgetApp();
  return app != nullptr ? app->GetString(id, fallback) : std::wstring(fallback);
}

DialogListener* DefaultListener() {
  WidgetApp* app = GetInstalledWidgetApp();
  return app != nullptr ? app->GetDefaultDialogListener() : nullptr;
}

}  // namespace

// Yes/no and OK/cancel modes make two buttons, footer mode one labelled with the footer (which is
// then not drawn as text), any other mode none.
Dialog::Dialog(Image* componentImage, Image* buttonImage, int id, bool isModal, const std::wstring& header,
               const std::wstring& lines, const std::wstring& footer, int buttonMode)
    : mDialogListener(DefaultListener()),
      mComponentImage(componentImage),
      mDialogHeader(header),
      mDialogLines(lines),
      mDialogFooter(footer),
      mButtonMode(buttonMode),
      mButtonHeight(buttonImage != nullptr ? buttonImage->GetHeight() : DEFAULT_BUTTON_HEIGHT),
      mId(id),
      mIsModal(isModal) {
  mHasAlpha = true;
  mHasTransparentParts = true;
  // Dialogs draw above what the screens queue for on-top drawing.
  mPriority = 1;

  if (buttonMode == BUTTONS_YES_NO || buttonMode == BUTTONS_OK_CANCEL) {
    mYesButton = std::make_unique<DialogButton>(buttonImage, ID_YES, this);
    mNoButton = std::make_unique<DialogButton>(buttonImage, ID_NO, this);
    bool yesNo = buttonMode == BUTTONS_YES_NO;
    // Only OK and CANCEL come from the app's strings.
    mYesButton->mLabel = yesNo ? L"YES" : AppString("DIALOG_BUTTON_OK", L"OK");
    mNoButton->mLabel = yesNo ? L"NO" : AppString("DIALOG_BUTTON_CANCEL", L"CANCEL");
  } else if (buttonMode == BUTTONS_FOOTER) {
    mYesButton = std::make_unique<DialogButton>(buttonImage, ID_YES, this);
    mYesButton->mLabel = footer;
  }

  if (buttonImage == nullptr) {
    for (int index : {COLOR_BUTTON_TEXT, COLOR_BUTTON_TEXT_HILITE})
      for (int& channel : gDialogColors[index]) channel = 0;
  }
  SetColorsRGB(gDialogColors, 7);
  // Setting them again through Dialog::SetColor copies the two label colours onto the buttons.
  SetColor(COLOR_BUTTON_TEXT, GetColor(COLOR_BUTTON_TEXT));
  SetColor(COLOR_BUTTON_TEXT_HILITE, GetColor(COLOR_BUTTON_TEXT_HILITE));
}

// No images, text or buttons; the given listener replaces the app default, even when null.
Dialog::Dialog(int id, bool isModal, DialogListener* listener)
    : Dialog(nullptr, nullptr, id, isModal, L"", L"", L"", -1) {
  mDialogListener = listener;
}

Dialog::~Dialog() {
  // WaitForResult keeps its own reference to this record and reads it after a nested step has
  // deleted the dialog.
  mLifetime->mAlive = false;
  mLifetime->mFinalResult = mResult;
}

void Dialog::SetButtonFont(Font* font) {
  if (mYesButton != nullptr) mYesButton->SetFont(font);
  if (mNoButton != nullptr) mNoButton->SetFont(font);
}

void Dialog::SetHeaderFont(Font* font) {
  mHeaderFont = font != nullptr ? font->Duplicate() : nullptr;
  MarkDirty();
}

void Dialog::SetLinesFont(Font* font) {
  mLinesFont = font != nullptr ? font->Duplicate() : nullptr;
  MarkDirty();
}

Font* Dialog::HeaderFont() {
  // Defaults: 14 point here, 12 point for the lines.
  if (mHeaderFont == nullptr) mHeaderFont = MakeDefaultFont(14);
  return mHeaderFont.get();
}

Font* Dialog::LinesFont() {
  if (mLinesFont == nullptr) mLinesFont = MakeDefaultFont(12);
  return mLinesFont.get();
}

int Dialog::HorizontalInsets() const {
  return mContentInsets.mLeft + mContentInsets.mRight + mBackgroundInsets.mLeft + mBackgroundInsets.mRight;
}

// Must grow in step with Draw; e.g. insets totalling 40 with only a 24-pixel button row give 40 +
// 24 + 8 = 72.
int Dialog::GetPreferredHeight(int width) {
  int height =
      mContentInsets.mTop + mContentInsets.mBottom + mBackgroundInsets.mTop + mBackgroundInsets.mBottom;
  bool anythingBefore = false;
  if (!mDialogHeader.empty()) {
    height += HeaderFont()->GetHeight() - HeaderFont()->GetAscentPadding();
    anythingBefore = true;
  }
  if (!mDialogLines.empty()) {
    if (anythingBefore) height += mSpaceAfterHeader;
    Graphics measure;
    measure.SetFont(LinesFont());
    // The wrap width less 4 matches the 2-pixel margin Draw leaves on each side.
    height +=
        MeasureWordWrappedHeight(&measure, width - HorizontalInsets() - 4, mDialogLines, LinesSpacing());
    anythingBefore = true;
  }
  // In footer mode the footer is the button label, not a line.
  if (!mDialogFooter.empty() && mButtonMode != BUTTONS_FOOTER) {
    if (anythingBefore) height += BLOCK_GAP;
    height += HeaderFont()->GetLineSpacing();
    anythingBefore = true;
  }
  if (mYesButton != nullptr) {
    if (anythingBefore) height += BLOCK_GAP;
    height += mButtonHeight + BLOCK_GAP;
  }
  return height;
}

void Dialog::SetColor(int index, const Color& color) {
  Widget::SetColor(index, color);
  // Only the two label colours are passed on, under the button's own indexes.
  int buttonIndex = index == COLOR_BUTTON_TEXT          ? ButtonWidget::COLOR_LABEL
                    : index == COLOR_BUTTON_TEXT_HILITE ? ButtonWidget::COLOR_LABEL_HILITE
                                                        : -1;
  if (buttonIndex < 0) return;
  if (mYesButton != nullptr) mYesButton->SetColor(buttonIndex, color);
  if (mNoButton != nullptr) mNoButton->SetColor(buttonIndex, color);
}

void Dialog::SetBounds(int x, int y, int width, int height) {
  Widget::SetBounds(x, y, width, height);
  LayoutButtons();
}

void Dialog::LayoutButtons() {
  if (mYesButton == nullptr) return;
  // The buttons are siblings, so they are placed from the dialog's position in manager
  // coordinates.
  int left = mX + mContentInsets.mLeft + mBackgroundInsets.mLeft;
  int y = mY + mHeight - mContentInsets.mBottom - mBackgroundInsets.mBottom - mButtonHeight;
  if (mNoButton == nullptr) {
    // A single button spans the full content width.
    mYesButton->SetBounds(left, y, mWidth - HorizontalInsets(), mButtonHeight);
    return;
  }
  // E.g. width 300, insets 40, side padding 10, spacing 20: two buttons of 110, the second
  // starting 130 after the first.
  int width = (mWidth - 2 * mButtonSidePadding - HorizontalInsets() - mButtonHorzSpacing) / 2;
  int firstX = left + mButtonSidePadding;
  mYesButton->SetBounds(firstX, y, width, mButtonHeight);
  mNoButton->SetBounds(firstX + width + mButtonHorzSpacing, y, width, mButtonHeight);
}

// The buttons are siblings rather than children, so that they are hit-tested
// and drawn as ordinary widgets in front of the dialog.
void Dialog::OnAttached(WidgetManager* manager) {
  Widget::OnAttached(manager);
  if (mYesButton != nullptr) manager->AddChildWidget(mYesButton.get());
  if (mNoButton != nullptr) manager->AddChildWidget(mNoButton.get());
  // Runs after the buttons are added so they can be placed in front of the dialog.
  OnOrderChanged();
}

void Dialog::OnDetached(WidgetManager* manager) {
  if (mYesButton != nullptr) manager->RemoveChildWidget(mYesButton.get());
  if (mNoButton != nullptr) manager->RemoveChildWidget(mNoButton.get());
  Widget::OnDetached(manager);
}

void Dialog::OnOrderChanged() {
  if (mParent == nullptr) return;
  Widget* previous = this;
  // Chains the order: the yes button just in front of the dialog, the no button in front of that.
  for (DialogButton* button : {mYesButton.get(), mNoButton.get()}) {
    if (button == nullptr) continue;
    mParent->PlaceInFront(button, previous);
    previous = button;
  }
}

void Dialog::DrawDefaultBox(Graphics* g, const Rect& box) {
  Graphics local(*g);
  local.Translate(box.mX, box.mY);
  int w = box.mWidth, h = box.mHeight;
  local.SetColor(GetColor(COLOR_OUTLINE));
  // The box sits 12 pixels in from the rect; half-transparent black strips along the right and
  // bottom edges make a shadow.
  local.DrawRect(12, 12, w - 25, h - 25);
  local.SetColor(GetColor(COLOR_BKG));
  local.FillRect(13, 13, w - 26, h - 26);
  local.SetColor(Color(0, 0, 0, 128));
  local.FillRect(w - 12, 24, 12, h - 36);
  local.FillRect(24, h - 12, w - 24, 12);
}

void Dialog::Draw(Graphics* g) {
  Rect background(mBackgroundInsets.mLeft, mBackgroundInsets.mTop,
                  mWidth - mBackgroundInsets.mLeft - mBackgroundInsets.mRight,
                  mHeight - mBackgroundInsets.mTop - mBackgroundInsets.mBottom);
  if (mComponentImage != nullptr)
    g->DrawImageNineGrid(mComponentImage, background);
  else
    DrawDefaultBox(g, background);

  int y = mContentInsets.mTop + mBackgroundInsets.mTop;
  if (!mDialogHeader.empty()) {
    Font* font = HeaderFont();
    g->SetFont(font);
    g->SetColor(GetColor(COLOR_HEADER));
    DrawCenteredLine(g, y + font->GetAscent() - font->GetAscentPadding(), mDialogHeader);
    // The same advance GetPreferredHeight adds for the header.
    y += font->GetHeight() - font->GetAscentPadding() + mSpaceAfterHeader;
  }
  int left = mContentInsets.mLeft + mBackgroundInsets.mLeft + 2;
  if (!mDialogLines.empty()) {
    g->SetFont(LinesFont());
    g->SetColor(GetColor(COLOR_LINES));
    // DrawWordWrapped's return value moves y down to the footer.
    y += DrawWordWrapped(g, Rect(left, y, mWidth - HorizontalInsets() - 4, mHeight - y), mDialogLines,
                         LinesSpacing(), mTextAlign);
  }
  if (!mDialogFooter.empty() && mButtonMode != BUTTONS_FOOTER) {
    Font* font = HeaderFont();
    // y becomes the footer's baseline, one gap and one line below the text.
    y += BLOCK_GAP + font->GetLineSpacing();
    g->SetFont(font);
    g->SetColor(GetColor(COLOR_FOOTER));
    DrawCenteredLine(g, y, mDialogFooter);
  }
}

void Dialog::MouseDown(int x, int y, int signedClicks) {
  // Only a value of exactly 1 starts a drag; the event still reaches the base class.
  if (signedClicks == 1) {
    SetAppCursor(*this, CURSOR_DRAGGING);
    mDragging = true;
    mDragMouseX = x;
    mDragMouseY = y;
  }
  Widget::MouseDown(x, y, signedClicks);
}

void Dialog::MouseDrag(int x, int y) {
  if (!mDragging || mWidgetManager == nullptr) return;
  int areaWidth = mWidgetManager->mWidth, areaHeight = mWidgetManager->mHeight;
  // Moves by the pointer's offset from where it grabbed the dialog.
  int newX = mX + x - mDragMouseX;
  int newY = mY + y - mDragMouseY;
  // Clamped to 8 pixels past each edge, e.g. a 300-wide dialog in an 800-wide area stops at x =
  // 508.
  if (newX < -DRAG_OVERHANG)
    newX = -DRAG_OVERHANG;
  else if (newX + mWidth > areaWidth + DRAG_OVERHANG)
    newX = areaWidth + DRAG_OVERHANG - mWidth;
  if (newY < -DRAG_OVERHANG)
    newY = -DRAG_OVERHANG;
  else if (newY + mHeight > areaHeight + DRAG_OVERHANG)
    newY = areaHeight + DRAG_OVERHANG - mHeight;
  // Where the pointer now lies on the moved dialog, kept off its very edges.
  mDragMouseX = std::clamp(mX + x - newX, DRAG_OVERHANG, std::max(DRAG_OVERHANG, mWidth - 9));
  mDragMouseY = std::clamp(mY + y - newY, DRAG_OVERHANG, std::max(DRAG_OVERHANG, mHeight - 9));
  MoveTo(newX, newY);
}

void Dialog::MouseUp(int x, int y) {
  // Any release ends a drag and restores the pointer cursor.
  mDragging = false;
  SetAppCursor(*this, CURSOR_POINTER);
}

void Dialog::OnButtonPressed(int id) {
  // Presses report only the yes and no buttons and leave the result alone.
  if ((id == ID_YES || id == ID_NO) && mDialogListener != nullptr)
    mDialogListener->OnDialogButtonPressed(mId, id);
}

void Dialog::OnButtonClicked(int id) {
  if (id != ID_YES && id != ID_NO) return;
  // A stored result ends the loop in WaitForResult.
  mResult = id;
  if (mDialogListener != nullptr) mDialogListener->OnDialogButtonClicked(mId, id);
}

int Dialog::WaitForResult(bool autoKill) {
  WidgetApp* app = AppOf(*this);
  // Without an app there is no loop to run, so the current result is returned at once.
  if (app == nullptr) return mResult;
  // A dialog closed inside the loop is deleted there too, at the loop's depth:
  // after each step only the shared lifetime may be looked at first.
  std::shared_ptr<Lifetime> lifetime = mLifetime;
  // Steps until the dialog leaves its manager, a result is set, StepApp returns false or the
  // dialog is deleted; the deletion test comes right after each step, before any member is read
  // again.
  while (mWidgetManager != nullptr && mResult == NO_RESULT && app->StepApp(nullptr) && lifetime->mAlive) {
  }
  // A deleted dialog's result comes from the shared record, without touching this.
  if (!lifetime->mAlive) return lifetime->mFinalResult;
  // Another dialog may have taken the id meanwhile: only this one is closed.
  if (autoKill && app->FindDialogWidget(mId) == this) app->CloseDialog(mId);
  return mResult;
}

}  // namespace vantor
