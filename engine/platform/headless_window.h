// A window without a display for tests: messages are scripted with Post, the
// renderer is SDL's software renderer on a surface whose pixels can be read,
// and cursor, capture and message-box calls are recorded.
#pragma once

#include <SDL.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/platform_window.h"

namespace vantor {

class HeadlessWindow final : public PlatformWindow {
 public:
  HeadlessWindow() = default;
  ~HeadlessWindow() override;
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  // Scripting and inspection.
  void Post(const WindowMessage& message) { mScript.push_back(message); }
  size_t GetPendingCount() const { return mScript.size(); }
  void SetMouse(int x, int y, bool inside) {
    mMouse = Point(x, y);
    mMouseInside = inside;
  }
  void SetWorkArea(const Rect& area) { mWorkArea = area; }
  // The surface the renderer draws its output onto (after a present).
  SDL_Surface* GetSurface() const { return mSurface; }
  const WindowOptions& GetOptions() const { return mOptions; }
  bool IsShown() const { return mShown; }
  bool IsCaptured() const { return mCaptured; }
  CursorHandle GetShownCursor() const { return mShownCursor; }
  const std::vector<std::string>& GetMessageBoxes() const { return mMessageBoxes; }
  int GetCreateCount() const { return mCreateCount; }
  // Makes the next Create fail, as with no display.
  void FailNextCreate() { mFailNextCreate = true; }

  bool InitVideo(std::string& error) override { return true; }
  Rect GetWorkArea() override { return mWorkArea; }
  bool Create(const WindowOptions& options, std::string& error) override;
  void Destroy() override;
  bool IsCreated() const override { return mRenderer != nullptr; }
  SDL_Renderer* GetRenderer() override { return mRenderer; }
  bool PollMessage(WindowMessage& out) override;
  // Returns at once when a message is scripted, else lets the clock run.
  bool WaitMessage(int ms, Clock& clock) override;
  int GetWaitCount() const { return mWaitCount; }
  void Show(bool activate) override;
  void Hide() override { mShown = false; }
  void Raise() override { mShown = true; }
  bool IsMouseInside() override { return mMouseInside; }
  Point GetMousePosition() override { return mMouse; }
  void SetMouseCapture(bool on) override { mCaptured = on; }
  CursorHandle GetSystemCursor(SystemCursor kind) override { return 100 + int(kind); }
  CursorHandle CreateMaskCursor(const char* const* rows, int width, int height, int hotX, int hotY) override {
    return 200 + mMaskCursorCount++;
  }
  // Image cursors only when a test asks for them: without, the engine draws
  // its cursor itself, as on a display that has none.
  void SetImageCursorsSupported(bool supported) { mImageCursors = supported; }
  CursorHandle CreateImageCursor(const uint32_t* pixels, int width, int height, int hotX, int hotY) override {
    return mImageCursors ? 300 + mImageCursorCount++ : 0;
  }
  int GetImageCursorCount() const { return mImageCursorCount; }
  void ShowCursor(CursorHandle cursor) override { mShownCursor = cursor; }
  int ShowMessageBox(const std::string& text, const std::string& caption, int flags) override;
  // A clipboard of its own, which tests fill and read.
  std::string GetClipboardText() override { return mClipboard; }
  void SetClipboardText(const std::string& text) override { mClipboard = text; }

 private:
  std::deque<WindowMessage> mScript;
  WindowOptions mOptions;
  SDL_Surface* mSurface = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  Rect mWorkArea{0, 0, 1280, 1024};
  Point mMouse;
  bool mMouseInside = false;
  bool mShown = false;
  bool mCaptured = false;
  bool mFailNextCreate = false;
  int mCreateCount = 0;
  int mWaitCount = 0;
  int mMaskCursorCount = 0;
  bool mImageCursors = false;
  int mImageCursorCount = 0;
  CursorHandle mShownCursor = -1;
  std::vector<std::string> mMessageBoxes;
  std::string mClipboard;
};

}  // namespace vantor
