// The listener interfaces of the standard controls. Every operation does
// nothing by default (or allows), so a listener overrides only what it needs.
#pragma once

#include <string>

namespace vantor {

class CheckboxListener {
 public:
  virtual ~CheckboxListener() = default;
  virtual void OnCheckboxToggled(int id, bool checked) {}
};

class SliderListener {
 public:
  virtual ~SliderListener() = default;
  virtual void OnSliderValue(int id, double value) {}
};

class ScrollListener {
 public:
  virtual ~ScrollListener() = default;
  virtual void OnScrollPosition(int id, double position) {}
};

class ListListener {
 public:
  virtual ~ListListener() = default;
  virtual void OnListClicked(int id, int index, int clickCount) {}
  virtual void OnListClosed(int id) {}
  virtual void OnListHiliteChanged(int id, int oldIndex, int newIndex) {}
};

class EditListener {
 public:
  virtual ~EditListener() = default;
  // Enter was pressed.
  virtual void OnEditText(int id, const std::wstring& text) {}
  virtual bool AllowEditKey(int id, int key) { return true; }
  virtual bool AllowEditChar(int id, wchar_t c) { return true; }
  // Asked after every key with the text it produced; false puts everything back.
  virtual bool AllowEditText(int id, const std::wstring& text) { return true; }
};

}  // namespace vantor
