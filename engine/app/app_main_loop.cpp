// The main loop: window messages, the fixed-step timing state machine, drawing
// and presenting frames.
#include <algorithm>
#include <cmath>

#include "engine/app/vantor_app_base.h"
#include "engine/graphics/dd_interface.h"
#include "engine/platform/free_memory.h"
#include "engine/sound/music_interface.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {

// The backlog never exceeds this: after a stall the game runs fast for at most 200 ms worth of ticks.
constexpr double MAX_PENDING_UPDATES_MS = 200.0;

// A screen that stood still this many ticks after the last window message may rest.
constexpr int QUIET_TICKS_BEFORE_REST = 10;
// The longest rest: a still screen is still presented once a second.
constexpr int MAX_REST_MS = 1000;

// Freed pixels are given back to the system once this many have gathered.
constexpr size_t DROPPED_BYTES_BEFORE_TRIM = 4 << 20;

// Wrap-safe "a is at or after b" for 32-bit millisecond ticks.
bool TickReached(uint32_t a, uint32_t b) {
  return int32_t(a - b) >= 0;
}

class DepthGuard final {
 public:
  explicit DepthGuard(int& depth) : mDepth(depth) { ++mDepth; }
  ~DepthGuard() { --mDepth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& mDepth;
};

}  // namespace

void VantorAppBase::RunMainLoop() {
  while (!mShutdown) {
    mExitToTop = false;
    UpdateApp();
  }
}

bool VantorAppBase::UpdateApp() {
  bool updated = false;
  while (!updated)
    if (!StepApp(&updated)) return false;
  return true;
}

bool VantorAppBase::StepApp(bool* didUpdate) {
  if (didUpdate != nullptr) *didUpdate = false;
  if (mExitToTop) return false;
  if (mUpdateAppState == UpdateAppState::Done) mUpdateAppState = UpdateAppState::Messages;
  DepthGuard depth(mUpdateAppDepth);

  if (mUpdateAppState == UpdateAppState::Messages) {
    PumpWindowMessages();
    if (!mDeferredMessages.empty()) {
      WindowMessage message = mDeferredMessages.front();
      mDeferredMessages.pop_front();
      ProcessDeferredMessage(message);
    }
    if (mDeferredMessages.empty()) mUpdateAppState = UpdateAppState::TickOrDraw;
    return true;
  }

  int countBefore = mUpdateCount;
  ProcessTiming(true);
  if (didUpdate != nullptr && mUpdateCount != countBefore) *didUpdate = true;
  return true;
}

void VantorAppBase::UpdateTimeAccumulator() {
  uint32_t now = mClock->GetTickMs();
  if (mLastTimeCheck != 0)
    mPendingUpdatesAcc =
        std::min(mPendingUpdatesAcc + double(uint32_t(now - mLastTimeCheck)), MAX_PENDING_UPDATES_MS);
  mLastTimeCheck = now;
}

void VantorAppBase::ResetTiming() {
  mPendingUpdatesAcc = 0.0;
  mLastTimeCheck = mClock->GetTickMs();
}

bool VantorAppBase::ProcessTiming(bool allowSleep) {
  if (mShutdownRequested.exchange(false)) Shutdown();

  uint32_t stepStart = mClock->GetTickMs();
  int slept = 0;
  if (!mPaused && mUpdateMultiplier > 0) {
    UpdateTimeAccumulator();
    double frameTime = mFrameTime / mUpdateMultiplier;
    bool ticked = false;
    if (mUpdateAppState == UpdateAppState::TickOrDraw) {
      mNonDrawCount++;
      int maxTicksBeforeDraw = int(std::ceil(mUpdateMultiplier * 10));
      if ((mNonDrawCount < maxTicksBeforeDraw || !mLoaded) && mPendingUpdatesAcc >= frameTime) {
        if (RunUpdateTick()) mUpdateAppState = UpdateAppState::AfterTick;
        mHasPendingDraw = true;
        ticked = true;
      }
    }
    if (ticked) {
      // Straight on to the messages: a backlog is worked off without sleeping.
    } else if (mUpdateAppState == UpdateAppState::AfterTick) {
      mUpdateAppState = UpdateAppState::Done;
      RunSmoothUpdate(1.0f);
      mPendingUpdatesAcc -= frameTime;
    } else {
      mUpdateAppState = UpdateAppState::Done;
      mNonDrawCount = 0;
      if (mHasPendingDraw) {
        DrawFrame();
      } else if (ShouldRest()) {
        if (!allowSleep) return false;
        Rest();
      } else {
        int sleep = int(frameTime - mPendingUpdatesAcc);
        if (sleep >= 1) {
          if (!allowSleep) return false;
          mSleepCount++;
          mClock->Sleep(sleep);
          slept = sleep;
        }
      }
    }

    if (mYieldMainThread) {
      // Leaves the loading thread about two thirds of the processor.
      int worked = int(mClock->GetTickMs() - stepStart) - slept;
      int extra = std::min(worked * 2 - slept, 250);
      if (extra >= 0) {
        if (!allowSleep) return false;
        mClock->Sleep(extra);
      }
    }
  }

  ProcessSafeDeleteList();
  return true;
}

bool VantorAppBase::ShouldRest() {
  if (!mLoaded || mYieldMainThread || mQuietTicks < QUIET_TICKS_BEFORE_REST || !mDeferredMessages.empty())
    return false;
  if (mMusicInterface != nullptr && mMusicInterface->NeedsTicks()) return false;
  return CanRest();
}

// Waits for the window system rather than ticking. Nothing moved in the
// quiet ticks and nothing would without input, so the time rested is not
// caught up afterwards: ticks go on from where they stood, as after a modal
// system loop.
void VantorAppBase::Rest() {
  mRestCount++;
  mPlatformWindow->WaitMessage(MAX_REST_MS, *mClock);
  ResetTiming();
  // The frame that follows presents the unchanged screen when a second has passed.
  mHasPendingDraw = true;
}

bool VantorAppBase::RunUpdateTick() {
  if (mLoadingThreadCompleted && !mLoaded) {
    mLoaded = true;
    mYieldMainThread = false;
    OnLoadingComplete();
  }
  UpdateTick();
  return true;
}

void VantorAppBase::UpdateTick() {
  mUpdateCount++;
  mQuietTicks++;
  if (!mMinimized && mWidgetManager->UpdateWidgets()) mDirtyTickCount++;
  if (mMusicInterface != nullptr) mMusicInterface->Update();
  mSharedImages.ReleaseUnused();
  // Pictures that left their pixels to their textures freed them where the
  // heap keeps them (much of it in the decoding threads' arenas).
  if (mDisplay != nullptr && mDisplay->PeekDroppedBytes() >= DROPPED_BYTES_BEFORE_TRIM) {
    mDisplay->TakeDroppedBytes();
    ReturnFreeHeapPages();
  }
}

void VantorAppBase::RunSmoothUpdate(float fraction) {
  if (mSmoothUpdates) mWidgetManager->UpdateWidgetsSmooth(fraction);
}

bool VantorAppBase::DrawFrame() {
  if (mDisplayLost) {
    PresentScreen(nullptr);
    return false;
  }
  mDrawing = true;
  bool drew = mWidgetManager->PaintScreen();
  mDrawing = false;
  if (drew) mQuietTicks = 0;

  uint32_t now = mClock->GetTickMs();
  bool wanted = drew || uint32_t(now - mLastDrawTick) > 999 || mForceRedraw != drew;
  if (wanted && TickReached(now, mNextDrawTick)) {
    mDrawCount++;
    mLastDrawWasEmpty = false;
    if (mWaitForVSync && mIsPhysWindowed && mDisplay != nullptr) {
      int period = 1000 / std::max(1, mDisplay->GetRefreshRate());
      int wait = period - int(uint32_t(now - mLastDrawTick));
      if (wait > 0) mClock->Sleep(wait);
    }
    mLastDrawTick = mClock->GetTickMs();
    PresentScreen(nullptr);
    uint32_t presentEnd = mClock->GetTickMs();
    int presentTime = int(uint32_t(presentEnd - mLastDrawTick));
    if (mYieldMainThread) {
      // About 20 frames a second while loading, so the loading thread gets the time.
      uint32_t next = mNextDrawTick + uint32_t(std::max(presentTime, 15) + 35);
      mNextDrawTick = TickReached(presentEnd, next) ? presentEnd : next;
    } else {
      mNextDrawTick = presentEnd;
    }
    mHasPendingDraw = false;
    mForceRedraw = false;
    return true;
  }
  mHasPendingDraw = false;
  mLastDrawWasEmpty = true;
  return false;
}

void VantorAppBase::PresentScreen(const Rect* rect) {
  if (mDrawing || mShutdown || mDisplay == nullptr) return;
  if (mDisplay->Present()) {
    mDisplayLost = false;
    return;
  }
  mDisplayLost = true;
  uint32_t now = mClock->GetTickMs();
  bool mayRetry = mActive || (mIsPhysWindowed && uint32_t(now - mLastPresentAttemptTick) > 1000);
  if (mMinimized || !mayRetry) return;
  mLastPresentAttemptTick = now;
  mWidgetManager->mScreenImage = nullptr;
  if (mDisplay->Init(mPlatformWindow->GetRenderer(), mWidth, mHeight, mIsPhysWindowed) ==
      DDInterface::Result::Ok) {
    mDisplayLost = false;
    ReInitAllImages();
    mWidgetManager->mScreenImage = mDisplay->GetScreenImage();
    mWidgetManager->MarkAllDirty();
  }
}

void VantorAppBase::PumpWindowMessages() {
  WindowMessage message;
  while (!mShutdown && mPlatformWindow->PollMessage(message)) {
    mQuietTicks = 0;
    HandleWindowMessage(message);
  }
  if (!mInitialized || mShutdown) return;
  // The frame timer of the main window.
  uint32_t now = mClock->GetTickMs();
  if (int(uint32_t(now - mLastTimerTick)) >= mFrameTime) {
    mLastTimerTick = now;
    HandleWindowMessage(WindowMessage::Of(MessageKind::Timer));
  }
}

}  // namespace vantor
