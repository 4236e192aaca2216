// A dialog: a widget with an id that the application registers, may be modal
// and ends with a result. This is the part the application's dialog registry
// needs; buttons, text and images come with the standard widgets.
#pragma once

#include <climits>

#include "engine/widgets/widget.h"

namespace vantor {

class DialogListener;

class Dialog : public Widget {
 public:
  int mId;
  bool mIsModal;
  // INT_MAX while open; the closing button's id (or -1 for none) afterwards.
  int mResult = INT_MAX;
  DialogListener* mDialogListener;

  Dialog(int id, bool isModal, DialogListener* listener = nullptr);
  ~Dialog() override = default;

  virtual int GetPreferredHeight(int width) { return mHeight; }
  virtual bool IsModal() const { return mIsModal; }
};

}  // namespace vantor
