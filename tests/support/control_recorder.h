// A listener for every standard control that writes what it hears as short
// lines ("clicked 5", "slider 2 0.5"), so a test compares one list of events.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/control_listeners.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/dialog_listener.h"

namespace vantor::testing {

// Because one object serves as every kind of listener, events from different controls land in one
// list, in the order they arrived.
class ControlRecorder : public ButtonListener,
                        public DialogListener,
                        public CheckboxListener,
                        public SliderListener,
                        public ScrollListener,
                        public ListListener,
                        public EditListener {
 public:
  std::vector<std::string> mEvents;
  // What the edit listener answers.
  bool mAllowText = true;

  // Swapping hands the events over and leaves the list empty, so the next check sees only newer
  // events.
  std::vector<std::string> Take() {
    std::vector<std::string> events;
    events.swap(mEvents);
    return events;
  }

  // OnButtonPressed(3, 2) records "pressed 3 2".
  void OnButtonPressed(int id, int clickCount) override { Log("pressed", id, clickCount); }
  void OnButtonClicked(int id) override { Log("clicked", id); }
  void OnButtonHeld(int id) override { Log("held", id); }
  void OnButtonEnter(int id) override { Log("enter", id); }
  void OnButtonLeave(int id) override { Log("leave", id); }
  void OnDialogButtonPressed(int dialogId, int buttonId) override {
    Log("dialog-pressed", dialogId, buttonId);
  }
  void OnDialogButtonClicked(int dialogId, int buttonId) override {
    Log("dialog-clicked", dialogId, buttonId);
  }
  // The bool is streamed without boolalpha, so a checked box records as "checkbox 4 1".
  void OnCheckboxToggled(int id, bool checked) override { Log("checkbox", id, checked); }
  // Doubles use the stream's default format, so 0.5 records as "slider 2 0.5".
  void OnSliderValue(int id, double value) override { Log("slider", id, value); }
  void OnScrollPosition(int id, double position) override { Log("scroll", id, position); }
  void OnListClicked(int id, int index, int clickCount) override {
    Log("list-clicked", id, index, clickCount);
  }
  void OnListClosed(int id) override { Log("list-closed", id); }
  void OnListHiliteChanged(int id, int oldIndex, int newIndex) override {
    Log("hilite", id, oldIndex, newIndex);
  }
  // Only the length of the entered text is recorded, e.g. "edit-enter 7 5" for five characters.
  void OnEditText(int id, const std::wstring& text) override { Log("edit-enter", id, int(text.size())); }
  // Answers mAllowText for every id and text, and is not logged.
  bool AllowEditText(int id, const std::wstring& text) override { return mAllowText; }

 private:
  template <typename... Values>
  void Log(const char* what, Values... values) {
    std::ostringstream line;
    line << what;
    ((line << ' ' << values), ...);
    mEvents.push_back(line.str());
  }
};

}  // namespace vantor::testing
