#include "engine/ui/dialog.h"

namespace vantor {

Dialog::Dialog(int id, bool isModal, DialogListener* listener)
    : mId(id), mIsModal(isModal), mDialogListener(listener) {
  // Dialogs draw above what the screens queue for on-top drawing.
  mPriority = 1;
}

}  // namespace vantor
