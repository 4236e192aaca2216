// Receives the events of buttons (and other press-able widgets) by their id.
#pragma once

namespace vantor {

class ButtonListener {
 public:
  virtual ~ButtonListener() = default;
  virtual void OnButtonPressed(int id, int clickCount) { OnButtonPressed(id); }
  virtual void OnButtonPressed(int id) {}
  virtual void OnButtonClicked(int id) {}
  virtual void OnButtonHeld(int id) {}
  virtual void OnButtonEnter(int id) {}
  virtual void OnButtonLeave(int id) {}
  virtual void OnButtonMouseMove(int id, int x, int y) {}
};

}  // namespace vantor
