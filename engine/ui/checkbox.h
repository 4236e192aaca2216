// A two-state box toggled by a click: drawn from a checked and an unchecked
// image, from two cells of one image, or as a plain box with a cross.
#pragma once

#include "engine/graphics/color.h"
#include "engine/util/rect.h"
#include "engine/widgets/widget.h"

namespace vantor {

class CheckboxListener;
class Image;

class Checkbox : public Widget {
 public:
  CheckboxListener* mListener;
  int mId;
  bool mChecked = false;
  Image* mUncheckedImage;
  Image* mCheckedImage;
  Rect mCheckedRect;  // cells of mUncheckedImage
  Rect mUncheckedRect;
  Color mOutlineColor = Color::White;
  Color mBkgColor = Color(80, 80, 80);
  Color mCheckColor = Color(255, 255, 0);

  Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener);

  virtual void SetChecked(bool checked, bool tellListener = true);
  virtual bool IsChecked() { return mChecked; }

  void Draw(Graphics* g) override;
  using Widget::MouseDown;
  void MouseDown(int x, int y, int button, int clickCount) override;
};

}  // namespace vantor
