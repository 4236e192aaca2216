/*
 * A widget whose checked state flips on each mouse press and is drawn from two cells of one image,
 * two whole images, or a filled box with a diagonal cross.
 */
#include "engine/ui/checkbox.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/control_listeners.h"

namespace vantor {

Checkbox::Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener)
    : mListener(listener), mId(id), mUncheckedImage(uncheckedImage), mCheckedImage(checkedImage) {
  mHandCursor = true;
}

void Checkbox::SetChecked(bool checked, bool tellListener) {
  mChecked = checked;
  // With tellListener false the state changes silently; a null listener is allowed.
  if (tellListener && mListener != nullptr) mListener->OnCheckboxToggled(mId, mChecked);
  MarkDirty();
}

void Checkbox::MouseDown(int x, int y, int button, int clickCount) {
  SetChecked(!mChecked, true);
}

void Checkbox::Draw(Graphics* g) {
  // Cells take priority, and both are cut from mUncheckedImage.
  bool cells = mCheckedRect.mWidth != 0 || mUncheckedRect.mWidth != 0;
  if (cells && mUncheckedImage != nullptr) {
    const Rect& cell = mChecked ? mCheckedRect : mUncheckedRect;
    g->DrawImage(mUncheckedImage, 0, 0, cell);
    return;
  }
  if (mCheckedImage != nullptr && mUncheckedImage != nullptr) {
    g->DrawImage(mChecked ? mCheckedImage : mUncheckedImage, 0, 0, mWidth, mHeight);
    return;
  }
  // The outline is the one-pixel border left around the background fill.
  g->SetColor(mOutlineColor);
  g->FillRect(0, 0, mWidth, mHeight);
  g->SetColor(mBkgColor);
  g->FillRect(1, 1, mWidth - 2, mHeight - 2);
  if (!mChecked) return;
  g->SetColor(mCheckColor);
  g->DrawLine(1, 1, mWidth - 2, mHeight - 2);
  g->DrawLine(mWidth - 1, 1, 1, mHeight - 2);
}

}  // namespace vantor
