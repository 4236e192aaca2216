// What the widget tree and the standard widgets need of the application that
// runs them. They sit below the application and never name it: the
// application implements this interface, hands it to its widget manager, and
// installs it as the process's one for widgets that are not in a tree yet (a
// dialog being built).
#pragma once

#include <string>

namespace vantor {

class DialogListener;
class PlatformWindow;
class Widget;

class WidgetApp {
 public:
  virtual ~WidgetApp() = default;

  // A kind of cursor_kinds.h.
  virtual void SetCursor(int kind) = 0;
  virtual bool Is3DAccelerated() const = 0;
  // The window, for the clipboard; none before it exists.
  virtual PlatformWindow* GetPlatformWindow() const = 0;
  // The application's text for id, else the fallback.
  virtual std::wstring GetString(const std::string& id, const std::wstring& fallback) const = 0;
  // Where a dialog reports its buttons unless it is told otherwise.
  virtual DialogListener* GetDefaultDialogListener() = 0;
  // One step of the main loop, for a widget that waits in a loop of its own;
  // false tells it to leave that loop.
  virtual bool StepApp(bool* didUpdate) = 0;
  // The dialog registered under id, none when there is none.
  virtual Widget* FindDialogWidget(int id) = 0;
  virtual bool CloseDialog(int id) = 0;
};

// The most recent installation wins; uninstalling one that is no longer
// installed changes nothing. Main thread only.
void InstallWidgetApp(WidgetApp* app);
void UninstallWidgetApp(WidgetApp* app);
WidgetApp* GetInstalledWidgetApp();

// The application a widget works for: the one its manager was handed, else the
// installed one. None without either.
WidgetApp* AppOf(const Widget& widget);
void SetAppCursor(const Widget& widget, int kind);

}  // namespace vantor
