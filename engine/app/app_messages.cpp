// Window messages: what is handled at once, the deferred queue with its
// collapsing rules, and the handling of each queued message; focus and cursors.
#include <algorithm>
#include <vector>

#include "engine/app/vantor_app_base.h"
#include "engine/graphics/dd_interface.h"
#include "engine/graphics/memory_image.h"
#include "engine/platform/virtual_keys.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {

// Every kind listed here goes to ProcessMouseMessage. MouseWheel is not listed, so it is handled
// by the switch in ProcessDeferredMessage instead.
bool IsMouseMessage(MessageKind kind) {
  switch (kind) {
    case MessageKind::MouseMove:
    case MessageKind::LButtonDown:
    case MessageKind::LButtonDblClk:
    case MessageKind::LButtonUp:
    case MessageKind::RButtonDown:
    case MessageKind::RButtonDblClk:
    case MessageKind::RButtonUp:
    case MessageKind::MButtonDown:
    case MessageKind::MButtonUp:
      return true;
    default:
      return false;
  }
}

// Covers the plain and Alt-held (system) variants, so the Ctrl and Alt state below is tracked
// whichever variant arrives.
bool IsKeyMessage(MessageKind kind) {
  return kind == MessageKind::KeyDown || kind == MessageKind::KeyUp || kind == MessageKind::SysKeyDown ||
         kind == MessageKind::SysKeyUp;
}

}  // namespace

// Enable, Paint, EndSession and SysChar are handled on arrival and never queued. Activate updates
// mActive at once and is then queued as well. Everything else passes the popup check and the
// modifier tracking before reaching DeferMessage.
void VantorAppBase::HandleWindowMessage(const WindowMessage& message) {
  switch (message.mKind) {
    case MessageKind::Enable:
      mWindowDisabled = message.mParam == 0;
      return;
    case MessageKind::Paint:
      // Presents the back buffer as it stands; nothing is repainted for a Paint message.
      if (mInitialized && !mWindowHidden && mRunning) PresentScreen(nullptr);
      return;
    case MessageKind::EndSession:
      Shutdown();
      return;
    case MessageKind::SysChar:
      // Characters typed with Alt held (IsSystemKeyChar lists the ones swallowed on purpose)
      // never reach the widgets.
      return;
    case MessageKind::Activate:
      // An activation of an auxiliary window leaves mActive alone. It is still queued, but
      // ProcessDeferredMessage then ignores it.
      if (!message.mFromAuxWindow) mActive = message.mParam != 0;
      break;
    default:
      break;
  }
  // While a system popup is up, messages that got this far are dropped rather than queued.
  // EndSystemPopup clears the key and button state left over from that time.
  if (mInSystemPopup) return;

  if (IsKeyMessage(message.mKind)) {
    bool down = message.mKind == MessageKind::KeyDown || message.mKind == MessageKind::SysKeyDown;
    // The modifiers are tracked as messages arrive, not as they leave the queue. DebugKeyDownAsync
    // and the later ProcessKeyDown therefore see the state of the newest arrived message.
    if (message.mParam == VK_CONTROL) mCtrlDown = down;
    if (message.mParam == VK_MENU) mAltDown = down;
    // A key taken by the immediate debug hook is never queued, so the widgets never see it.
    if (down && DebugKeyDownAsync(message.mParam, mCtrlDown, mAltDown)) return;
  }
  DeferMessage(message);
}

// Collapses redundant messages before they reach the queue that StepApp drains one entry per step.
void VantorAppBase::DeferMessage(const WindowMessage& message) {
  auto queued = [this](MessageKind kind) {
    return std::any_of(mDeferredMessages.begin(), mDeferredMessages.end(),
                       [kind](const WindowMessage& m) { return m.mKind == kind; });
  };
  // Whatever comes after a close request would act on a closing application.
  if (queued(MessageKind::Close)) return;
  // Only a Timer directly behind another Timer is dropped. For example, [Timer, MouseMove] plus a
  // Timer is kept, while [MouseMove, Timer] plus a Timer is dropped.
  if (message.mKind == MessageKind::Timer && !mDeferredMessages.empty() &&
      mDeferredMessages.back().mKind == MessageKind::Timer)
    return;
  // Both kinds are handled the same way, so at most one of either kind waits in the queue.
  if ((message.mKind == MessageKind::ColorChange || message.mKind == MessageKind::DisplayChange) &&
      (queued(MessageKind::ColorChange) || queued(MessageKind::DisplayChange)))
    return;
  mDeferredMessages.push_back(message);
}

// Runs one queued message. StepApp calls it once per step after pumping the window.
void VantorAppBase::ProcessDeferredMessage(const WindowMessage& message) {
  if (IsMouseMessage(message.mKind)) {
    ProcessMouseMessage(message);
    return;
  }
  switch (message.mKind) {
    case MessageKind::Timer:
      // Mouse-inside polling and cursor moves happen only while the application is running and the
      // window is shown.
      if (mRunning && !mWindowHidden) {
        CheckBrowserProgress();
        CheckMouseInside();
        // Between frames the software cursor still follows the pointer.
        if (mSoftwareCursorImage != nullptr && mDisplay != nullptr) mDisplay->PresentCursorMove();
      }
      break;
    case MessageKind::KeyDown:
    case MessageKind::SysKeyDown:
      ProcessKeyDown(message);
      break;
    case MessageKind::KeyUp:
    case MessageKind::SysKeyUp:
      mWidgetManager->HandleKeyUp(message.mParam);
      break;
    case MessageKind::Char:
      // The parameter is cut to a single UTF-16 unit.
      mWidgetManager->HandleKeyChar(char16_t(message.mParam));
      break;
    case MessageKind::MouseWheel:
      mLastUserInputTick = mClock->GetTickMs();
      // Integer division drops part-notches: 240 gives 2, 60 gives 0 and -120 gives -1.
      mWidgetManager->HandleMouseWheel(message.mParam / 120);
      break;
    case MessageKind::Move:
      // The position is remembered only for a physical window that is not minimized, so the saved
      // PreferredX and PreferredY never hold a minimized position.
      if (!message.mFromAuxWindow && mIsPhysWindowed && !mMinimized) {
        mPreferredX = message.mX;
        mPreferredY = message.mY;
      }
      break;
    case MessageKind::Size:
      if (!message.mFromAuxWindow && !mShutdown) ProcessSizeMessage(message.mParam);
      break;
    case MessageKind::ColorChange:
    case MessageKind::DisplayChange:
      mWidgetManager->SystemColorsChangedTree();
      mWidgetManager->MarkAllDirty();
      break;
    case MessageKind::Activate:
      // mActive was already set on arrival. Here the focus, the repaint and the browser callback
      // follow from it.
      if (message.mFromAuxWindow || mWindowHidden || mShutdown) break;
      UpdateFocus();
      // In full screen, regaining activation repaints every widget.
      if (mActive && !mIsPhysWindowed) mWidgetManager->MarkAllDirty();
      if (!mBrowserUrl.empty() && !mActive) OnBrowserOpened(mBrowserUrl);
      break;
    case MessageKind::Close:
      // CanCloseWindow may refuse. Messages resume queuing anyway once this Close has been taken
      // off the queue.
      if (CanCloseWindow()) Shutdown();
      break;
    default:
      break;
  }
}

// Handles a key press in order: the full-screen toggle, then the debug-key switch, then the debug
// keys, then the widgets.
void VantorAppBase::ProcessKeyDown(const WindowMessage& message) {
  mLastUserInputTick = mClock->GetTickMs();
  int key = message.mParam;
  // Alt+Enter, or F11 as on most Linux desktops, toggles full screen.
  if ((message.mKind == MessageKind::SysKeyDown && key == VK_RETURN) || key == VK_F11) {
    // A forced screen mode blocks the toggle, but the key table below is still cleared.
    if (!mForceFullscreen && !mForceWindowed) SetScreenMode(!mIsWindowed);
    // Every key counts as released afterwards, so no key stays held across the switch.
    std::fill(std::begin(mWidgetManager->mKeyDown), std::end(mWidgetManager->mKeyDown), false);
    return;
  }
  // The D press carries on afterwards. If this just enabled the debug keys, it is offered to
  // DebugKeyDown; otherwise it goes to the widgets.
  if (key == 'D' && mCtrlDown && mAltDown) mDebugKeysEnabled = !mDebugKeysEnabled;
  if (mDebugKeysEnabled && DebugKeyDown(key)) return;
  mWidgetManager->HandleKeyDown(key);
}

// Every button message first moves the widgets' mouse to the mapped point, so a press or release
// always lands where the widgets last saw the pointer.
void VantorAppBase::ProcessMouseMessage(const WindowMessage& message) {
  if (mWindowHidden) return;
  Point p = mWidgetManager->MapMouseToScreen(message.mX, message.mY);
  mLastUserInputTick = mClock->GetTickMs();
  mWidgetManager->HandleMouseMove(p.mX, p.mY);
  // The first mouse message after the pointer left the window sets the cursor again.
  if (!mMouseIn) {
    mMouseIn = true;
    ApplyCursor();
  }
  // The click count is signed: left presses are positive, right presses negative, a double-click
  // counts 2, and middle is 3.
  auto press = [&](int signedClicks) {
    mPlatformWindow->SetMouseCapture(true);
    mWidgetManager->HandleMouseDown(p.mX, p.mY, signedClicks);
  };
  // Capture is released only when no other button is held. With mPhysicalButtons 3 (left and
  // right), releasing left (bit 1) leaves 3 & ~1 = 2, so capture stays.
  auto release = [&](int buttonBit, int signedClicks) {
    if ((mWidgetManager->mPhysicalButtons & ~buttonBit) == 0) mPlatformWindow->SetMouseCapture(false);
    mWidgetManager->HandleMouseUp(p.mX, p.mY, signedClicks);
  };
  switch (message.mKind) {
    case MessageKind::LButtonDown:
      press(1);
      break;
    case MessageKind::LButtonDblClk:
      press(2);
      break;
    case MessageKind::RButtonDown:
      press(-1);
      break;
    case MessageKind::RButtonDblClk:
      press(-2);
      break;
    case MessageKind::MButtonDown:
      press(3);
      break;
    case MessageKind::LButtonUp:
      release(1, 1);
      break;
    case MessageKind::RButtonUp:
      release(2, -1);
      break;
    case MessageKind::MButtonUp:
      release(4, 3);
      break;
    default:
      break;
  }
}

// Reacts to the window's size state: maximize, minimize and restore.
void VantorAppBase::ProcessSizeMessage(int sizeKind) {
  // Passes false, the value the Alt+Enter toggle passes when leaving windowed mode. The early
  // return skips the focus update below.
  if (sizeKind == SIZE_MAXIMIZED) {
    SetScreenMode(false);
    return;
  }
  bool minimized = sizeKind == SIZE_MINIMIZED;
  // Only a change of state acts, so a repeated minimize does not mute twice.
  if (minimized != mMinimized) {
    mMinimized = minimized;
    if (minimized) {
      if (mMuteOnLostFocus) Mute(true);
    } else {
      if (mMuteOnLostFocus) Unmute(true);
      mWidgetManager->MarkAllDirty();
    }
  }
  // A resized window shows the back buffer at another scale; its size is
  // remembered for the next start.
  if (!minimized && mIsPhysWindowed && sizeKind == SIZE_RESTORED) {
    const Point size = mPlatformWindow->GetClientSize();
    // A client area below the minimum size is not remembered.
    if (size.mX >= kMinimumWidth && size.mY >= kMinimumHeight) {
      mPreferredWidth = size.mX;
      mPreferredHeight = size.mY;
    }
  }
  // The mapping is not recomputed while minimized.
  if (!minimized) UpdateMouseMapping();
  UpdateFocus();
}

// Polled on each Timer message, because leaving the window produces no mouse message.
void VantorAppBase::CheckMouseInside() {
  bool inside = mPlatformWindow->IsMouseInside();
  // The exit goes to the widgets before mMouseIn changes.
  if (!inside && mMouseIn) mWidgetManager->HandleMouseExit();
  if (inside != mMouseIn) {
    mMouseIn = inside;
    ApplyCursor();
  }
}

// Focus means active and not minimized. Only a change acts, so Activate and Size messages can both
// call this freely.
void VantorAppBase::UpdateFocus() {
  bool hasFocus = mActive && !mMinimized;
  if (hasFocus == mHasFocus) return;
  mHasFocus = hasFocus;
  if (hasFocus) {
    if (mMuteOnLostFocus) Unmute(true);
    mWidgetManager->HandleAppFocusGained();
    OnAppFocusGained();
  } else {
    if (mMuteOnLostFocus) Mute(true);
    mWidgetManager->HandleAppFocusLost();
    OnAppFocusLost();
    // After losing focus, no button stays captured or held down.
    mPlatformWindow->SetMouseCapture(false);
    mWidgetManager->ReleaseMouseButtons();
  }
}

// Maps back-buffer coordinates (0, 0, mWidth, mHeight) onto the area the frame occupies in the
// window.
void VantorAppBase::UpdateMouseMapping() {
  if (mDisplay == nullptr || mDisplay->GetScreenImage() == nullptr) return;
  mWidgetManager->SetMouseMapping(Rect(0, 0, mWidth, mHeight), mDisplay->GetPresentationRectInWindow());
  // An image cursor of the window system is made for the size the frame is shown at.
  ApplyCursor();
}

// Only full screen blocks messages; in a physical window they keep flowing.
void VantorAppBase::BeginSystemPopup() {
  if (!mIsPhysWindowed) mInSystemPopup = true;
}

// Clears keys and resets timing, so the time spent in the popup is not caught up with extra ticks.
// Held buttons are released.
void VantorAppBase::EndSystemPopup() {
  if (mIsPhysWindowed) return;
  mInSystemPopup = false;
  std::fill(std::begin(mWidgetManager->mKeyDown), std::end(mWidgetManager->mKeyDown), false);
  ResetTiming();
  if (mWidgetManager->mHeldButtons != 0) {
    mWidgetManager->ReleaseMouseButtons();
    mPlatformWindow->SetMouseCapture(false);
  }
}

// Enter, 'r' and 'R'.
bool VantorAppBase::IsSystemKeyChar(char16_t c) {
  return c == u'\r' || c == u'r' || c == u'R';
}

void VantorAppBase::SetCursor(int kind) {
  mCursorNum = kind;
  ApplyCursor();
}

// A kind outside 0..NUM_CURSORS-1 is ignored.
void VantorAppBase::SetCursorImage(int kind, Image* image, Point hotSpot) {
  if (kind < 0 || kind >= NUM_CURSORS) return;
  mCursorImages[kind] = image;
  mCursorHotSpots[kind] = hotSpot;
  ApplyCursor();
}

void VantorAppBase::EnableCustomCursors(bool enabled) {
  mCustomCursorsEnabled = enabled;
  ApplyCursor();
}

void VantorAppBase::SetSoftwareCursorImage(Image* image, Point hotSpot) {
  // Nothing changes, so the display is not called and no redraw is forced.
  if (image == mSoftwareCursorImage && hotSpot == mSoftwareCursorHotSpot) return;
  // The display draws this image over every presented frame; the cursor thread moves it.
  mSoftwareCursorImage = image;
  mSoftwareCursorHotSpot = hotSpot;
  // The redraw is forced only when the display reports the change.
  if (mDisplay != nullptr && mDisplay->SetCursorImage(image, hotSpot.mX, hotSpot.mY)) mForceRedraw = true;
}

// Made once per picture, hot spot and size on screen: the window system's
// cursor is not scaled with the back buffer, so the picture is scaled to the
// size the frame shows it at (nearest pixel).
CursorHandle VantorAppBase::ImageCursorFor(Image* image, Point hotSpot) {
  // Only a MemoryImage with pixels can become a window-system cursor. A 0 result makes ApplyCursor
  // fall back to the software cursor.
  auto* memory = dynamic_cast<MemoryImage*>(image);
  if (memory == nullptr || memory->mWidth <= 0 || memory->mHeight <= 0) return 0;
  const Rect shown = mDisplay->GetPresentationRect();
  // Example: an 800-wide back buffer shown 1200 wide gives a scale of 1.5. A 32x32 picture becomes
  // 48x48, and a hot spot of (11, 4) becomes (16, 6).
  const double scale = mWidth > 0 && shown.mWidth > 0 ? double(shown.mWidth) / mWidth : 1.0;
  const int width = std::max(1, int(memory->mWidth * scale + 0.5));
  const int height = std::max(1, int(memory->mHeight * scale + 0.5));
  const ImageCursorKey key{image, hotSpot.mX, hotSpot.mY, width, height};
  // The key includes the scaled size, so a new presentation size makes a new cursor while the old
  // entries stay cached.
  if (auto made = mImageCursors.find(key); made != mImageCursors.end()) return made->second;
  const uint32_t* bits = memory->GetBits();
  if (bits == nullptr) return 0;
  std::vector<uint32_t> scaled(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    // Nearest pixel, clamped to the last row. At scale 1.5, y = 47 reads source row 31.
    const int sourceY = std::min(memory->mHeight - 1, int(y / scale));
    for (int x = 0; x < width; ++x) {
      const int sourceX = std::min(memory->mWidth - 1, int(x / scale));
      scaled[size_t(y) * size_t(width) + size_t(x)] = bits[size_t(sourceY) * size_t(memory->mWidth) + size_t(sourceX)];
    }
  }
  const CursorHandle cursor = mPlatformWindow->CreateImageCursor(
      scaled.data(), width, height, int(hotSpot.mX * scale), int(hotSpot.mY * scale));
  // A window system without image cursors says so once for all of them.
  mImageCursors[key] = cursor;
  return cursor;
}

// Picks one of three cursors: the system arrow when hidden or outside the window, a picture (as a
// window-system cursor or else drawn by the display), or a cursor chosen by kind.
void VantorAppBase::ApplyCursor() {
  if (mDisplay == nullptr || !mPlatformWindow->IsCreated()) return;
  if (mWindowHidden || !mMouseIn) {
    mSystemCursorImage = nullptr;
    SetSoftwareCursorImage(nullptr);
    mPlatformWindow->ShowCursor(mPlatformWindow->GetSystemCursor(SystemCursor::Arrow));
    return;
  }
  bool validKind = mCursorNum >= 0 && mCursorNum < NUM_CURSORS;
  Image* image = validKind ? mCursorImages[mCursorNum] : nullptr;
  // A picture is used when custom cursors are enabled, or always for CURSOR_CUSTOM.
  if (image != nullptr && (mCustomCursorsEnabled || mCursorNum == CURSOR_CUSTOM)) {
    // The window system's own cursor where it can show the picture: the
    // pointer then moves without a frame being drawn or presented.
    if (CursorHandle shown = ImageCursorFor(image, mCursorHotSpots[mCursorNum]); shown != 0) {
      SetSoftwareCursorImage(nullptr);
      mSystemCursorImage = image;
      mPlatformWindow->ShowCursor(shown);
      return;
    }
    mSystemCursorImage = nullptr;
    SetSoftwareCursorImage(image, mCursorHotSpots[mCursorNum]);
    // Handle 0 hides the window-system pointer while the display draws the picture.
    mPlatformWindow->ShowCursor(0);
    return;
  }
  mSystemCursorImage = nullptr;
  SetSoftwareCursorImage(nullptr);
  // A non-zero override cursor wins over every kind.
  CursorHandle cursor = mOverrideCursor;
  if (cursor == 0) {
    switch (mCursorNum) {
      case CURSOR_HAND:
        cursor = mHandCursor;
        break;
      case CURSOR_DRAGGING:
        cursor = mDraggingCursor;
        break;
      case CURSOR_TEXT:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::IBeam);
        break;
      case CURSOR_CIRCLE_SLASH:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::Forbidden);
        break;
      case CURSOR_SIZEALL:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::Move);
        break;
      case CURSOR_SIZENESW:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::SizeNESW);
        break;
      case CURSOR_SIZENS:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::SizeNS);
        break;
      case CURSOR_SIZENWSE:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::SizeNWSE);
        break;
      case CURSOR_SIZEWE:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::SizeWE);
        break;
      case CURSOR_WAIT:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::Wait);
        break;
      // With no picture available, these kinds hide the pointer.
      case CURSOR_NONE:
      case CURSOR_CUSTOM:
        cursor = 0;
        break;
      // Unlisted and out-of-range kinds show the arrow.
      default:
        cursor = mPlatformWindow->GetSystemCursor(SystemCursor::Arrow);
        break;
    }
  }
  mPlatformWindow->ShowCursor(cursor);
}

}  // namespace vantor
