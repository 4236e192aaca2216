/*
 * Drives the main window through SDL2: InitVideo has to succeed before Create, which makes a
 * hidden window and its renderer, and Show then makes it visible. PollMessage and WaitMessage pull
 * SDL events through Translate and its helpers, which append WindowMessages to mPending; one event
 * can give several messages, handed out one per poll. Mouse positions are scaled from window
 * points to renderer pixels. Cursors live in mCursors and are named by 1-based handles, with 0
 * meaning no cursor.
 */
#include "engine/platform/sdl_window.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/sdl_key_map.h"
#include "engine/platform/virtual_keys.h"

namespace vantor {

// Cursors are kept across Destroy and Create, so their handles stay usable; they are freed here,
// before the video subsystem is quit.
SdlWindow::~SdlWindow() {
  Destroy();
  for (SDL_Cursor* cursor : mCursors) SDL_FreeCursor(cursor);
  if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::InitVideo(std::string& error) {
  // Repeat calls do nothing once a driver was accepted, so the subsystem is started once.
  if (mVideoStarted) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL falls back to its invisible "offscreen" driver when no display is reachable: a window
  // nobody can see is no display. The dummy and offscreen drivers count only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible =
      driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  // Example: with SDL_VIDEODRIVER unset and only "offscreen" reachable, SDL picks it and this
  // rejects it; with SDL_VIDEODRIVER=dummy the case-insensitive comparison matches and the driver
  // is kept.
  if (invisible && (wanted == nullptr || SDL_strcasecmp(wanted, driver) != 0)) {
    // Undoes this call's own start, so the subsystem's start count stays balanced.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set or not reachable)";
    return false;
  }
  mVideoStarted = true;
  return true;
}

Rect SdlWindow::GetWorkArea() {
  // A negative index from SDL_GetWindowDisplayIndex, its error value, falls back to display 0.
  int display = mWindow != nullptr ? SDL_GetWindowDisplayIndex(mWindow) : 0;
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &area) != 0) return Rect(0, 0, 800, 600);
  return Rect(area.x, area.y, area.w, area.h);
}

Point SdlWindow::GetClientSize() {
  int w = 0, h = 0;
  // Without a window the size stays 0 x 0, the interface's "unknown".
  if (mWindow != nullptr) SDL_GetWindowSize(mWindow, &w, &h);
  return Point(w, h);
}

bool SdlWindow::Create(const WindowOptions& options, std::string& error) {
  Destroy();
  // Hidden at first so the caller can show it with Show once ready; high-DPI lets the renderer's
  // pixel size exceed the window's point size, which ToOutputPixels accounts for.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen wins over resizable: such a window gets no resizable flag, and the caller's
  // position and size are replaced below.
  if (options.mFullScreen)
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  else if (options.mResizable)
    flags |= SDL_WINDOW_RESIZABLE;
  int x = options.mX, y = options.mY, w = options.mWidth, h = options.mHeight;
  SDL_Rect desktop;
  if (options.mFullScreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
    // Made as large as the desktop in the first place: without a window
    // manager to carry out the full-screen request, the window would keep its
    // small size while the picture is scaled for the whole screen.
    x = desktop.x;
    y = desktop.y;
    w = desktop.w;
    h = desktop.h;
  } else if (options.mFullScreen) {
    // With the desktop size unknown, SDL places the window and the option's width and height stay.
    x = y = int(SDL_WINDOWPOS_UNDEFINED);
  }
  mWindow = SDL_CreateWindow(options.mTitle.c_str(), x, y, w, h, flags);
  if (mWindow == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(mWindow, kMinimumWidth, kMinimumHeight);
  Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE | (options.mVSync ? SDL_RENDERER_PRESENTVSYNC : 0);
  mRenderer = SDL_CreateRenderer(mWindow, -1, rendererFlags);
  if (mRenderer == nullptr) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (mRenderer == nullptr) {
    error = SDL_GetError();
    // Destroy also takes down the window made above, so a failed Create leaves nothing created.
    Destroy();
    return false;
  }
  return true;
}

void SdlWindow::Destroy() {
  // The renderer goes first, as it is bound to the window.
  if (mRenderer != nullptr) SDL_DestroyRenderer(mRenderer);
  if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
  mRenderer = nullptr;
  mWindow = nullptr;
  // Messages queued for the old window are dropped, so a new window never sees them.
  mPending.clear();
}

bool SdlWindow::PollMessage(WindowMessage& out) {
  SDL_Event event;
  while (mPending.empty() && SDL_PollEvent(&event)) Translate(event);
  if (mPending.empty()) return false;
  out = mPending.front();
  mPending.pop_front();
  return true;
}

// The process sleeps in the window system's own wait (on its connection) until
// an event comes; an event that makes no message still ends the wait early.
bool SdlWindow::WaitMessage(int ms, Clock& clock) {
  SDL_Event event;
  // At most one event is taken, and the clock is not used; if that event gives no message the
  // result is false even before ms have passed.
  if (mPending.empty() && SDL_WaitEventTimeout(&event, ms) == 1) Translate(event);
  return !mPending.empty();
}

bool SdlWindow::IsOurs(Uint32 windowId) const {
  // Events for other windows, and all window events after Destroy, are ignored.
  return mWindow != nullptr && windowId == SDL_GetWindowID(mWindow);
}

// Scales window points to renderer pixels by the ratio of pixel size to point size, e.g. an
// 800-point-wide window drawn at 1600 pixels maps x = 300 to 600; integer division rounds toward
// zero. Callers reach it only with a window present.
Point SdlWindow::ToOutputPixels(int x, int y) {
  int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
  SDL_GetWindowSize(mWindow, &windowW, &windowH);
  SDL_GetWindowSizeInPixels(mWindow, &pixelW, &pixelH);
  // A zero point size would divide by zero, so the position passes through unchanged.
  if (windowW <= 0 || windowH <= 0) return Point(x, y);
  return Point(x * pixelW / windowW, y * pixelH / windowH);
}

void SdlWindow::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // The application-wide quit request becomes EndSession, kept apart from the window's own
      // Close.
      mPending.push_back(WindowMessage::Of(MessageKind::EndSession));
      break;
    case SDL_WINDOWEVENT:
      if (IsOurs(event.window.windowID)) TranslateWindowEvent(event.window);
      break;
    case SDL_DISPLAYEVENT:
      // Display changes belong to no window, so there is no IsOurs check.
      mPending.push_back(WindowMessage::Of(MessageKind::DisplayChange));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (IsOurs(event.key.windowID)) TranslateKey(event.key);
      break;
    case SDL_TEXTINPUT:
      if (IsOurs(event.text.windowID)) {
        // The Alt state is read now, at translation, not from the text event.
        bool alt = (SDL_GetModState() & KMOD_ALT) != 0;
        // A character beyond the Basic Multilingual Plane comes out as two UTF-16 units, each its
        // own message.
        for (char16_t unit : Utf8ToUtf16(event.text.text))
          mPending.push_back(WindowMessage::Of(alt ? MessageKind::SysChar : MessageKind::Char, int(unit)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (IsOurs(event.motion.windowID)) {
        Point p = ToOutputPixels(event.motion.x, event.motion.y);
        mPending.push_back(WindowMessage::At(MessageKind::MouseMove, p.mX, p.mY));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (IsOurs(event.button.windowID)) TranslateButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      // Only vertical wheel movement is passed on; a horizontal-only event gives nothing.
      if (IsOurs(event.wheel.windowID) && event.wheel.y != 0) {
        // The sign is made independent of the system's flipped setting, and each notch counts 120,
        // e.g. two notches give 240.
        int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        mPending.push_back(WindowMessage::Of(MessageKind::MouseWheel, notches * 120));
      }
      break;
    default:
      break;
  }
}

void SdlWindow::TranslateWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      mPending.push_back(WindowMessage::Of(MessageKind::Close));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      mPending.push_back(WindowMessage::Of(MessageKind::Activate, 1));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      mPending.push_back(WindowMessage::Of(MessageKind::Activate, 0));
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      mPending.push_back(WindowMessage::Of(MessageKind::Size, SIZE_MINIMIZED));
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      mPending.push_back(WindowMessage::Of(MessageKind::Size, SIZE_MAXIMIZED));
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // Both report SIZE_RESTORED; the message carries no size, so the receiver reads it from the
    // window, e.g. with GetClientSize.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      mPending.push_back(WindowMessage::Of(MessageKind::Size, SIZE_RESTORED));
      break;
    case SDL_WINDOWEVENT_MOVED:
      mPending.push_back(WindowMessage::At(MessageKind::Move, event.data1, event.data2));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      mPending.push_back(WindowMessage::Of(MessageKind::Paint));
      break;
    default:
      break;
  }
}

void SdlWindow::TranslateKey(const SDL_KeyboardEvent& event) {
  int key = SdlKeyToVirtualKey(event.keysym.sym);
  // Keys without an engine code give no message at all, not even the Ctrl character below.
  if (key == 0) return;
  bool down = event.type == SDL_KEYDOWN;
  // Like the system keys of old: with Alt held (or for Alt itself) the key is a system key.
  bool system = (event.keysym.mod & KMOD_ALT) != 0 || key == VK_MENU;
  MessageKind kind = system ? (down ? MessageKind::SysKeyDown : MessageKind::SysKeyUp)
                            : (down ? MessageKind::KeyDown : MessageKind::KeyUp);
  mPending.push_back(WindowMessage::Of(kind, key));
  // Ctrl with a letter types a control character (Ctrl+C is 3), as edit boxes
  // expect for the clipboard and undo; SDL sends no text for it.
  bool ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
  // Relies on the engine's letter codes being the uppercase ASCII letters: Ctrl+Z gives 'Z' - 'A'
  // + 1 = 26, queued after the KeyDown. Ctrl with Alt is a system key and types nothing.
  if (down && ctrl && !system && key >= 'A' && key <= 'Z')
    mPending.push_back(WindowMessage::Of(MessageKind::Char, key - 'A' + 1));
}

void SdlWindow::TranslateButton(const SDL_MouseButtonEvent& event) {
  Point p = ToOutputPixels(event.x, event.y);
  bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // SDL counts clicks in a row; even counts from 2 are double clicks, so a third click is a plain
  // press again and a fourth another double click.
  bool doubleClick = down && event.clicks >= 2 && event.clicks % 2 == 0;
  MessageKind kind;
  switch (event.button) {
    case SDL_BUTTON_LEFT:
      kind = !down         ? MessageKind::LButtonUp
             : doubleClick ? MessageKind::LButtonDblClk
                           : MessageKind::LButtonDown;
      break;
    case SDL_BUTTON_RIGHT:
      kind = !down         ? MessageKind::RButtonUp
             : doubleClick ? MessageKind::RButtonDblClk
                           : MessageKind::RButtonDown;
      break;
    case SDL_BUTTON_MIDDLE:
      // Middle presses never become double clicks.
      kind = down ? MessageKind::MButtonDown : MessageKind::MButtonUp;
      break;
    default:
      // Any other button, such as the side buttons, gives no message.
      return;
  }
  mPending.push_back(WindowMessage::At(kind, p.mX, p.mY));
}

void SdlWindow::Show(bool activate) {
  if (mWindow == nullptr) return;
  SDL_ShowWindow(mWindow);
  if (activate) SDL_RaiseWindow(mWindow);
}

void SdlWindow::Hide() {
  if (mWindow != nullptr) SDL_HideWindow(mWindow);
}

void SdlWindow::Raise() {
  if (mWindow == nullptr) return;
  // Restoring first brings a minimised window back before it is raised.
  SDL_RestoreWindow(mWindow);
  SDL_RaiseWindow(mWindow);
}

bool SdlWindow::IsMouseInside() {
  // The mouse focus must be this window; then the position, in window points, must lie inside the
  // window's point size.
  if (mWindow == nullptr || SDL_GetMouseFocus() != mWindow) return false;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetMouseState(&x, &y);
  SDL_GetWindowSize(mWindow, &w, &h);
  return x >= 0 && y >= 0 && x < w && y < h;
}

Point SdlWindow::GetMousePosition() {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  // Without a window the SDL position is returned unscaled.
  return mWindow != nullptr ? ToOutputPixels(x, y) : Point(x, y);
}

void SdlWindow::SetMouseCapture(bool on) {
  SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

CursorHandle SdlWindow::GetSystemCursor(SystemCursor kind) {
  size_t index = size_t(kind);
  // The cache grows to the kind's index on demand, new slots holding 0 for "not made yet".
  if (mSystemCursors.size() <= index) mSystemCursors.resize(index + 1, 0);
  if (mSystemCursors[index] != 0) return mSystemCursors[index];
  // Listed in the order of the SystemCursor enumerators, so the enum value indexes it directly.
  static constexpr SDL_SystemCursor kSdlKinds[] = {
      SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_IBEAM,    SDL_SYSTEM_CURSOR_NO,
      SDL_SYSTEM_CURSOR_SIZEALL,  SDL_SYSTEM_CURSOR_SIZENESW, SDL_SYSTEM_CURSOR_SIZENS,
      SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZEWE,   SDL_SYSTEM_CURSOR_WAIT};
  SDL_Cursor* cursor = SDL_CreateSystemCursor(kSdlKinds[index]);
  // A failed creation is not cached, so the next call tries again; the 0 returned shows as no
  // cursor.
  if (cursor == nullptr) return 0;
  mCursors.push_back(cursor);
  // The handle is the 1-based position of the cursor just appended.
  mSystemCursors[index] = CursorHandle(mCursors.size());
  return mSystemCursors[index];
}

CursorHandle SdlWindow::CreateMaskCursor(const char* const* rows, int width, int height, int hotX, int hotY) {
  // SDL wants one bit per pixel, most significant first: data 1 = black, mask 1 = drawn.
  int stride = (width + 7) / 8;
  std::vector<Uint8> data(size_t(stride * height), 0), mask(size_t(stride * height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each row needs at least width characters, as rows are read by index and not up to a
      // terminator.
      char c = rows[y][x];
      // Any other character leaves both bits clear, so that pixel is transparent.
      if (c != 'X' && c != '.') continue;
      size_t byte = size_t(y * stride + x / 8);
      Uint8 bit = Uint8(0x80 >> (x % 8));
      mask[byte] |= bit;
      if (c == 'X') data[byte] |= bit;
    }
  }
  SDL_Cursor* cursor = SDL_CreateCursor(data.data(), mask.data(), width, height, hotX, hotY);
  if (cursor == nullptr) return 0;
  mCursors.push_back(cursor);
  return CursorHandle(mCursors.size());
}

CursorHandle SdlWindow::CreateImageCursor(const uint32_t* pixels, int width, int height, int hotX, int hotY) {
  if (pixels == nullptr || width <= 0 || height <= 0) return 0;
  // The surface borrows the caller's pixels, rows packed at four bytes per pixel, and is freed
  // once the cursor has been made from it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return 0;
  // Drivers without cursors of their own (the dummy one) say so here.
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hotX, 0, width - 1), std::clamp(hotY, 0, height - 1));
  SDL_FreeSurface(surface);
  if (cursor == nullptr) return 0;
  mCursors.push_back(cursor);
  return CursorHandle(mCursors.size());
}

void SdlWindow::ShowCursor(CursorHandle cursor) {
  // 0, negative and unknown handles all hide the pointer.
  if (cursor <= 0 || size_t(cursor) > mCursors.size()) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_SetCursor(mCursors[size_t(cursor - 1)]);
  SDL_ShowCursor(SDL_ENABLE);
}

std::string SdlWindow::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  // A null result is taken as empty; SDL's copy is released with SDL_free either way.
  std::string result = text != nullptr ? text : "";
  SDL_free(text);
  return result;
}

void SdlWindow::SetClipboardText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

int SdlWindow::ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
  // Any flags other than error or warning show as information.
  Uint32 sdlFlags = flags == MESSAGEBOX_ERROR     ? SDL_MESSAGEBOX_ERROR
                    : flags == MESSAGEBOX_WARNING ? SDL_MESSAGEBOX_WARNING
                                                  : SDL_MESSAGEBOX_INFORMATION;
  // Always on standard error too: without a display that is the only place it shows.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  const char* driver = SDL_GetCurrentVideoDriver();
  // The same test as in InitVideo for what counts as no display, though here without regard to
  // SDL_VIDEODRIVER.
  bool hasDisplay =
      driver != nullptr && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
  if (hasDisplay) SDL_ShowSimpleMessageBox(sdlFlags, caption.c_str(), text.c_str(), mWindow);
  // SDL's box waits until it is dismissed; 1 comes back whether or not it was shown.
  return 1;
}

}  // namespace vantor
