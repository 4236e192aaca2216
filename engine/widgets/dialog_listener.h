// Receives presses and clicks of a dialog's buttons.
#pragma once

namespace vantor {

class DialogListener {
 public:
  virtual ~DialogListener() = default;
  virtual void OnDialogButtonPressed(int dialogId, int buttonId) {}
  virtual void OnDialogButtonClicked(int dialogId, int buttonId) {}
};

}  // namespace vantor
