// The main window on SDL2: events become WindowMessages, the renderer carries
// the display's back buffer.
#pragma once

#include <deque>
#include <vector>

#include "engine/platform/platform_window.h"

namespace vantor {

// Owns one SDL window with its renderer, the queue of translated messages and every cursor it
// created, all freed by its destructor; copying and assignment are deleted so that ownership stays
// with one object.
class SdlWindow final : public PlatformWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool InitVideo(std::string& error) override;
  Rect GetWorkArea() override;
  bool Create(const WindowOptions& options, std::string& error) override;
  void Destroy() override;
  bool IsCreated() const override { return mWindow != nullptr; }
  SDL_Renderer* GetRenderer() override { return mRenderer; }
  bool PollMessage(WindowMessage& out) override;
  bool WaitMessage(int ms, Clock& clock) override;
  void Show(bool activate) override;
  void Hide() override;
  void Raise() override;
  bool IsMouseInside() override;
  Point GetMousePosition() override;
  Point GetClientSize() override;
  void SetMouseCapture(bool on) override;
  CursorHandle GetSystemCursor(SystemCursor kind) override;
  CursorHandle CreateMaskCursor(const char* const* rows, int width, int height, int hotX, int hotY) override;
  CursorHandle CreateImageCursor(const uint32_t* pixels, int width, int height, int hotX, int hotY) override;
  void ShowCursor(CursorHandle cursor) override;
  int ShowMessageBox(const std::string& text, const std::string& caption, int flags) override;
  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;

 private:
  void Translate(const SDL_Event& event);
  void TranslateWindowEvent(const SDL_WindowEvent& event);
  void TranslateKey(const SDL_KeyboardEvent& event);
  void TranslateButton(const SDL_MouseButtonEvent& event);
  // Callers hold a window before calling it, as it reads that window's sizes.
  Point ToOutputPixels(int x, int y);
  // Matches an event's window id against this window, false when none exists.
  bool IsOurs(Uint32 windowId) const;

  // Set only when InitVideo accepted the driver; the destructor quits video only then.
  bool mVideoStarted = false;
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  // Messages translated from SDL events, taken one per PollMessage; one event may add several, and
  // Destroy clears it.
  std::deque<WindowMessage> mPending;
  // Handle n is mCursors[n - 1].
  std::vector<SDL_Cursor*> mCursors;
  // Indexed by SystemCursor value; 0 means not made yet, any other entry is a handle into
  // mCursors.
  std::vector<CursorHandle> mSystemCursors;
};

}  // namespace vantor
