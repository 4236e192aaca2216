// The application object: exactly one per process, reachable through
// gVantorApp. It owns the main window, the display, the widget manager, the
// dialog registry and the settings, and runs the main loop: one update tick
// for every frame time of real time, drawing when the backlog is cleared.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/update_app_state.h"
#include "engine/graphics/dd_interface.h"
#include "engine/graphics/image_set.h"
#include "engine/graphics/shared_image.h"
#include "engine/platform/clock.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/platform_window.h"
#include "engine/platform/window_message.h"
#include "engine/util/rect.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/cursor_kinds.h"
#include "engine/widgets/dialog_listener.h"
#include "engine/widgets/widget_app.h"

namespace vantor {

class DDImage;
class DDInterface;
class Dialog;
class Image;
class MusicInterface;
class PakInterface;
class SoundManager;
class Widget;
class WidgetManager;

class VantorAppBase : public ButtonListener, public DialogListener, public WidgetApp {
 public:
  // Configuration: defaults here, then the game's constructor, the saved settings and the command line.
  std::string mProductName = "Product";
  std::string mRegistryKey;
  std::string mProductVersion;
  std::string mCompanyName;
  std::wstring mTitle = L"VantorApp";
  int mWidth = 640;
  int mHeight = 480;
  bool mIsWindowed = true;
  bool mIsPhysWindowed = true;
  bool mFullScreenWindow = false;
  int mPreferredX = -1;
  int mPreferredY = -1;
  // The framed window's size as the player left it (0: the picture's size).
  int mPreferredWidth = 0;
  int mPreferredHeight = 0;
  ScaleMode mScaleMode = ScaleMode::Fill;
  int mFrameTime = 10;
  double mUpdateMultiplier = 1.0;
  double mMusicVolume = 0.85;
  double mSfxVolume = 0.85;
  int mMuteCount = 0;
  int mAutoMuteCount = 0;
  bool mMuteOnLostFocus = true;
  bool mCustomCursorsEnabled = false;
  bool mWaitForVSync = false;
  bool mAutoStartLoadingThread = true;
  bool mOnlyOneInstance = true;
  bool mNoSoundNeeded = false;
  std::string mChangeDirTo;
  // Files the program cannot start without (read through the archive or from
  // the disk), checked once the working folder and "main.pak" are in place:
  // the first one missing, or a damaged archive, is named in a message and
  // the process ends. Empty: nothing is checked.
  std::vector<std::string> mRequiredFiles;
  bool mLastShutdownWasGraceful = true;
  bool mForceFullscreen = false;
  bool mForceWindowed = false;

  // Run-time state.
  std::atomic<bool> mShutdown{false};
  bool mExitToTop = false;
  std::atomic<bool> mLoadingThreadStarted{false};
  std::atomic<bool> mLoadingThreadCompleted{false};
  bool mLoaded = false;
  bool mYieldMainThread = false;
  std::atomic<int> mNumLoadingThreadTasks{0};
  std::atomic<int> mCompletedLoadingThreadTasks{0};
  std::atomic<bool> mCursorThreadRunning{false};
  bool mActive = true;
  bool mMinimized = false;
  bool mWindowDisabled = false;
  bool mWindowHidden = false;
  bool mHasFocus = true;
  bool mMouseIn = false;
  bool mRunning = false;
  bool mInitialized = false;
  bool mDebugKeysEnabled = false;
  int mCursorNum = CURSOR_POINTER;
  Image* mCursorImages[NUM_CURSORS] = {};
  // Where in each cursor image the mouse position lies.
  Point mCursorHotSpots[NUM_CURSORS] = {};
  CursorHandle mOverrideCursor = 0;

  // Timing.
  int mUpdateCount = 0;
  int mDrawCount = 0;
  int mSleepCount = 0;
  int mDirtyTickCount = 0;
  UpdateAppState mUpdateAppState = UpdateAppState::Messages;
  int mUpdateAppDepth = 0;
  int mNonDrawCount = 0;
  double mPendingUpdatesAcc = 0.0;
  uint32_t mLastTimeCheck = 0;
  bool mHasPendingDraw = true;
  bool mLastDrawWasEmpty = false;
  uint32_t mLastDrawTick = 0;
  uint32_t mNextDrawTick = 0;
  bool mForceRedraw = false;
  bool mPaused = false;
  bool mSmoothUpdates = false;
  // Ticks since the last window message or painted frame.
  int mQuietTicks = 0;
  int mRestCount = 0;

  VantorAppBase();
  ~VantorAppBase() override;
  VantorAppBase(const VantorAppBase&) = delete;
  VantorAppBase& operator=(const VantorAppBase&) = delete;

  // Chooses the window system and clock; only before Init. The default is SDL and the real clock.
  void SetPlatform(std::unique_ptr<PlatformWindow> window, std::unique_ptr<Clock> clock);
  PlatformWindow* GetPlatformWindow() const override { return mPlatformWindow.get(); }
  Clock* GetClock() const { return mClock.get(); }
  DDInterface* GetDisplay() const { return mDisplay.get(); }
  SoundManager* GetSoundManager() const { return mSoundManager.get(); }
  MusicInterface* GetMusicInterface() const { return mMusicInterface.get(); }
  // The program's arguments, for ParseCommandLine().
  void SetCommandLine(int argc, const char* const* argv);

  // Main loop and timing.
  virtual bool ProcessTiming(bool allowSleep);
  virtual void UpdateTick();
  virtual bool RunUpdateTick();
  virtual void RunSmoothUpdate(float fraction);
  // Whether nothing the application shows moves without input, so that the
  // loop may wait for the window system instead of ticking (while the window
  // has no focus, say). The loop asks only after quiet ticks with no song
  // fading or heard; no by default.
  virtual bool CanRest() { return false; }
  virtual void CreateMainWindow();
  virtual void ApplyCursor();
  // Image-set walks over every MemoryImage alive.
  virtual void ReInitAllImages();
  virtual void DeleteAllNativeData();
  virtual void DeleteAllExtraBuffers();
  // How many images are alive: the application installs its set of live images
  // for its lifetime, and every image made meanwhile joins it.
  size_t GetMemoryImageCount() const { return mAllImages.GetCount(); }

  // The picture file decoded into a new display image that remembers its path;
  // none when nothing decodes.
  std::unique_ptr<DDImage> LoadImageFile(const std::string& path, bool commitBits);
  // The image shared under name and variant; *isNew tells the first acquirer to
  // fill it. Released once no reference is left, at the next update tick.
  SharedImageRef AcquireSharedImage(const std::string& name, const std::string& variant, bool* isNew);
  virtual void OnLoadingComplete() {}
  virtual void OnInitDone() {}
  virtual std::unique_ptr<MusicInterface> CreateMusicInterface();
  virtual void OnShutdown() {}
  virtual void OnBeforeExit() {}
  virtual void LoadingThreadBody() {}
  virtual void SaveSettings();
  virtual void LoadSettings();
  virtual Dialog* CreateDialogWidget(int id, bool isModal, const std::wstring& header,
                                     const std::wstring& lines, const std::wstring& footer, int buttonMode);
  virtual void OnCursorsCreated() {}
  virtual void BeginSystemPopup();
  virtual void EndSystemPopup();
  virtual int ShowMessageBox(const std::wstring& text, const std::wstring& caption, int flags);
  virtual int ShowMessageBox(const std::string& text, const std::string& caption, int flags);
  virtual void ShowErrorPopup(const std::wstring& text);
  virtual void ShowErrorPopup(const std::string& text);
  virtual void DeferDelete(Widget* widget);
  virtual void OnBrowserOpenFailed(const std::string& url);
  virtual void OnBrowserOpened(const std::string& url);
  // Opens an http or https address in the user's browser.
  virtual bool OpenBrowser(const std::string& url, bool shutdownAfter = false);
  virtual std::string ReadProductVersion(const std::string& path);
  virtual void HideWindow();
  virtual void Shutdown();
  virtual void ParseCommandLine();
  // The whole command line, program name first.
  virtual void ParseCommandLine(const std::string& commandLine);
  virtual void HandleCommandLineOption(const std::string& name, const std::string& value);
  virtual void OnInstanceNotify();
  virtual void OnSecondInstance();
  virtual void Start();
  virtual void Init();
  virtual void OnBeforeDisplayInit() {}
  virtual void OnAfterDisplayInit() {}
  virtual bool OnChangeDirectory(const std::string& path) { return false; }
  virtual void PlaySound(int id, int pan);
  virtual void PlaySound(int id);
  virtual void StopAllSounds();
  virtual double GetMusicVolume() { return mMusicVolume; }
  virtual double GetSfxVolume() { return mSfxVolume; }
  virtual bool IsMuted() { return mMuteCount > 0; }
  virtual void SetMasterVolume(double volume);
  virtual void SetMusicVolume(double volume);
  virtual void SetSfxVolume(double volume);
  virtual void Mute(bool autoMute = false);
  virtual void Unmute(bool autoMute = false);
  virtual double GetLoadingProgress();
  void SetCursor(int kind) override;
  virtual void SetScreenMode(bool windowed, bool is3D, bool force);
  virtual void SetScreenMode(bool windowed);
  virtual void ReapplyScreenMode();
  virtual void SetAlphaDisabled(bool disabled);
  virtual Dialog* ShowDialog(int id, bool isModal, const std::wstring& header, const std::wstring& lines,
                             const std::wstring& footer, int buttonMode);
  virtual Dialog* FindDialog(int id);
  Widget* FindDialogWidget(int id) override;
  virtual void RegisterDialog(Dialog* dialog);
  virtual void RegisterDialog(int id, Dialog* dialog);
  virtual void CloseDialog(Dialog* dialog);
  bool CloseDialog(int id) override;
  virtual bool CloseDialog(int id, bool removeWidget, bool deleteWidget);
  virtual int CountDialogs() { return int(mDialogMap.size()); }
  virtual void OnModalOpened() {}
  virtual void OnModalClosed() {}
  virtual void OnAppFocusGained() {}
  virtual void OnAppFocusLost() {}
  virtual bool IsSystemKeyChar(char16_t c);
  virtual bool DebugKeyDown(int key) { return false; }
  virtual bool DebugKeyDownAsync(int key, bool ctrlDown, bool altDown) { return false; }
  virtual bool CanCloseWindow() { return true; }
  virtual bool DrawFrame();
  virtual void PresentScreen(const Rect* rect);
  virtual void OnBeforeInit() {}
  virtual void RunMainLoop();
  bool StepApp(bool* didUpdate) override;
  virtual bool UpdateApp();
  virtual bool CanRestoreWindow() { return !mWindowDisabled; }

  // DialogListener: dialog buttons 1000 and 1001 become button ids dialogId + 2000 and + 3000.
  void OnDialogButtonPressed(int dialogId, int buttonId) override;
  void OnDialogButtonClicked(int dialogId, int buttonId) override;

  // The window system's way in: handles a message at once or queues it.
  void HandleWindowMessage(const WindowMessage& message);
  size_t GetDeferredMessageCount() const { return mDeferredMessages.size(); }
  // Time spent outside the loop is not caught up afterwards.
  void ResetTiming();

  std::wstring GetString(const std::string& id, const std::wstring& fallback) const override;
  DialogListener* GetDefaultDialogListener() override { return this; }
  void SetString(const std::string& id, const std::wstring& text) { mStringTable[id] = text; }
  WidgetManager* GetWidgetManager() const { return mWidgetManager.get(); }
  // The archive file system every data read goes through ("main.pak" once Init ran).
  PakInterface* GetPakInterface() const { return mPakInterface.get(); }
  bool Is3DAccelerated() const override;
  void SetCursorImage(int kind, Image* image, Point hotSpot = Point());
  void EnableCustomCursors(bool enabled);
  void StartLoadingThread();
  void ProcessSafeDeleteList();
  Image* GetSoftwareCursorImage() const { return mSoftwareCursorImage; }
  // The picture shown as the pointer by the display or the window system,
  // none while the pointer is a plain system cursor. Drawing it into the
  // frame as well would show it twice.
  bool IsCursorImageShown(const Image* image) const {
    return image != nullptr && (image == mSoftwareCursorImage || image == mSystemCursorImage);
  }

  // The settings store under mRegistryKey; a name may carry a sub-key ("Sub\Name").
  // Nothing is read or written while the key is empty.
  bool SaveSettingInt(const std::string& name, int value);
  bool SaveSettingBool(const std::string& name, bool value);
  bool SaveSettingString(const std::string& name, const std::string& value);
  bool LoadSettingInt(const std::string& name, int& value);
  bool LoadSettingBool(const std::string& name, bool& value);
  bool LoadSettingString(const std::string& name, std::string& value);

  // Splits the text after the program name into (name, value) options.
  static std::vector<std::pair<std::string, std::string>> SplitCommandLine(const std::string& arguments);

 protected:
  // Ends the process; tests override it to observe the exit instead.
  virtual void EndProcess(int exitCode);

  // Made first and destroyed last, so it is the process-wide instance for every file read.
  std::unique_ptr<PakInterface> mPakInterface;
  // The display lock: the display, the set of all images and the shared images
  // are guarded by it, as the loading thread makes images while the main thread draws.
  std::recursive_mutex mDisplayLock;
  ImageSet mAllImages{mDisplayLock};
  SharedImageMap mSharedImages{mDisplayLock};
  std::unique_ptr<WidgetManager> mWidgetManager;
  std::unique_ptr<DDInterface> mDisplay;
  std::unique_ptr<SoundManager> mSoundManager;
  std::unique_ptr<MusicInterface> mMusicInterface;

 private:
  struct SafeDeleteEntry {
    int mDepth;
    Widget* mWidget;
  };

  void UpdateTimeAccumulator();
  bool ShouldRest();
  void Rest();
  void PumpWindowMessages();
  void DeferMessage(const WindowMessage& message);
  void ProcessDeferredMessage(const WindowMessage& message);
  void ProcessMouseMessage(const WindowMessage& message);
  void ProcessKeyDown(const WindowMessage& message);
  void ProcessSizeMessage(int sizeKind);
  void CheckMouseInside();
  void CheckBrowserProgress();
  void UpdateFocus();
  void UpdateMouseMapping();
  void SetSoftwareCursorImage(Image* image, Point hotSpot = Point());
  CursorHandle ImageCursorFor(Image* image, Point hotSpot);
  bool CreateWindowAndDisplay();
  bool CheckInstallation(bool archiveRead);
  void CreateDrawnCursors();
  bool IsMainThread() const { return std::this_thread::get_id() == mMainThreadId; }
  void CursorThreadLoop();
  void JoinThreads();

  std::unique_ptr<PlatformWindow> mPlatformWindow;
  std::unique_ptr<Clock> mClock;
  std::thread::id mMainThreadId;
  std::thread mLoadingThread;
  std::thread mCursorThread;
  InstanceLock mInstanceLock;
  std::map<std::string, std::wstring> mStringTable;
  std::map<int, Dialog*> mDialogMap;
  std::list<Dialog*> mDialogList;
  std::deque<WindowMessage> mDeferredMessages;
  std::vector<SafeDeleteEntry> mSafeDeleteList;
  std::string mCommandLine;
  bool mCommandLineParsed = false;
  bool mReadFromRegistry = false;
  std::atomic<bool> mShutdownRequested{false};
  bool mInSystemPopup = false;
  bool mDrawing = false;
  bool mDisplayLost = false;
  bool mCtrlDown = false;
  bool mAltDown = false;
  uint32_t mStartTick = 0;
  uint32_t mLastTimerTick = 0;
  uint32_t mLastUserInputTick = 0;
  uint32_t mLastPresentAttemptTick = 0;
  CursorHandle mHandCursor = 0;
  CursorHandle mDraggingCursor = 0;
  Image* mSoftwareCursorImage = nullptr;
  Image* mSystemCursorImage = nullptr;
  struct ImageCursorKey {
    const Image* mImage;
    int mHotX, mHotY, mWidth, mHeight;
    auto operator<=>(const ImageCursorKey&) const = default;
  };
  // 0 where the window system could not make one.
  std::map<ImageCursorKey, CursorHandle> mImageCursors;
  Point mSoftwareCursorHotSpot;
  // An address being opened in the browser and the timer span that judges the outcome.
  std::string mBrowserUrl;
  bool mShutdownAfterBrowser = false;
  uint32_t mBrowserSpanStart = 0;
  uint32_t mBrowserLastTimer = 0;
};

// The one application of the process (set by the constructor).
extern VantorAppBase* gVantorApp;

// The folder for saved state (profiles, results): always ends in a separator;
// empty means the working folder.
const std::string& GetAppDataFolder();
void SetAppDataFolder(const std::string& folder);

}  // namespace vantor
