// The messages a platform window delivers to the application, in the engine's
// own vocabulary. The application queues most of them and handles them one per
// step of its main loop.
#pragma once

namespace vantor {

enum class MessageKind {
  Timer,       // the application's frame timer
  KeyDown,     // mParam: key code (virtual_keys.h)
  KeyUp,       // mParam: key code
  SysKeyDown,  // a key pressed while Alt is held; mParam: key code
  SysKeyUp,    // mParam: key code
  Char,        // mParam: one UTF-16 unit of typed text
  SysChar,     // a character typed while Alt is held; mParam: UTF-16 unit
  MouseMove,   // mX, mY: client position in output pixels
  LButtonDown,
  LButtonDblClk,
  LButtonUp,
  RButtonDown,
  RButtonDblClk,
  RButtonUp,
  MButtonDown,
  MButtonUp,
  MouseWheel,  // mParam: wheel amount, 120 per notch, positive away from the user
  Activate,    // mParam: 1 the window became the active one, 0 it lost that
  Size,        // mParam: one of the SIZE_ values below
  Move,        // mX, mY: the window's new position
  Close,       // the user asked to close the window
  ColorChange,
  DisplayChange,
  Paint,       // the window needs its last frame again
  Enable,      // mParam: 1 enabled, 0 disabled by the system
  EndSession,  // the process is asked to end (SIGTERM, log-off)
};

inline constexpr int SIZE_RESTORED = 0;
inline constexpr int SIZE_MINIMIZED = 1;
inline constexpr int SIZE_MAXIMIZED = 2;

struct WindowMessage final {
  MessageKind mKind = MessageKind::Timer;
  int mParam = 0;
  int mX = 0;
  int mY = 0;
  // True for a message from the invisible auxiliary window rather than the main one.
  bool mFromAuxWindow = false;

  static WindowMessage Of(MessageKind kind, int param = 0) { return WindowMessage{kind, param, 0, 0, false}; }
  static WindowMessage At(MessageKind kind, int x, int y) { return WindowMessage{kind, 0, x, y, false}; }
};

}  // namespace vantor
