// What the application needs from the windowing system: one main window with a
// renderer for the display, its messages, mouse capture, cursors and message
// boxes. SdlWindow is the real one; HeadlessWindow serves the tests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/window_message.h"
#include "engine/util/rect.h"

namespace vantor {

// A window shrinks no further than a quarter of the game's picture.
inline constexpr int kMinimumWidth = 200;
inline constexpr int kMinimumHeight = 150;

struct WindowOptions final {
  std::string mTitle;  // UTF-8
  int mWidth = 800;
  int mHeight = 600;
  bool mFullScreen = false;  // covers the desktop; the back buffer is scaled and letterboxed
  // Top-left corner of the client area of a framed window.
  int mX = 0;
  int mY = 0;
  bool mResizable = true;
  bool mVSync = false;
};

enum class SystemCursor { Arrow, IBeam, Forbidden, Move, SizeNESW, SizeNS, SizeNWSE, SizeWE, Wait };

// 0 is "no cursor": showing it hides the pointer.
using CursorHandle = int;

enum MessageBoxFlags { MESSAGEBOX_INFO = 0, MESSAGEBOX_ERROR = 1, MESSAGEBOX_WARNING = 2 };

class PlatformWindow {
 public:
  virtual ~PlatformWindow() = default;

  // Brings up the video system; false (with a reason) when there is no display.
  virtual bool InitVideo(std::string& error) = 0;
  // The usable desktop area (work area) of the display the window is on.
  virtual Rect GetWorkArea() = 0;

  // Destroys an existing window first. False (with a reason) on failure.
  virtual bool Create(const WindowOptions& options, std::string& error) = 0;
  virtual void Destroy() = 0;
  virtual bool IsCreated() const = 0;
  virtual SDL_Renderer* GetRenderer() = 0;

  // The next pending message, if any. Never blocks.
  virtual bool PollMessage(WindowMessage& out) = 0;
  // Blocks until a message is pending or `ms` of the clock have passed; true
  // when one is pending. Without a way to wait on the window system it sleeps.
  virtual bool WaitMessage(int ms, Clock& clock) {
    clock.Sleep(ms);
    return false;
  }

  virtual void Show(bool activate) = 0;
  virtual void Hide() = 0;
  // Restores a minimised window and raises it.
  virtual void Raise() = 0;

  // The pointer is over this window's client area (and no other window covers it).
  virtual bool IsMouseInside() = 0;
  // The pointer position in client coordinates of the renderer's output.
  virtual Point GetMousePosition() = 0;
  // The window's inner size in window points (0 x 0 when unknown).
  virtual Point GetClientSize() { return Point(0, 0); }
  virtual void SetMouseCapture(bool on) = 0;

  virtual CursorHandle GetSystemCursor(SystemCursor kind) = 0;
  // A two-colour cursor from rows of text: 'X' black, '.' white, anything else clear.
  virtual CursorHandle CreateMaskCursor(const char* const* rows, int width, int height, int hotX,
                                        int hotY) = 0;
  // A full-colour cursor from ARGB pixels (row-major, width x height), drawn
  // by the window system wherever the pointer goes: moving it costs the game
  // no frame. 0 where the window system cannot show one; the engine then
  // draws the picture itself.
  virtual CursorHandle CreateImageCursor(const uint32_t* pixels, int width, int height, int hotX, int hotY) {
    return 0;
  }
  virtual void ShowCursor(CursorHandle cursor) = 0;

  // Returns 1 once the user has seen it (OK).
  virtual int ShowMessageBox(const std::string& text, const std::string& caption, int flags) = 0;

  // The system clipboard's text as UTF-8; empty when it holds none.
  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace vantor
