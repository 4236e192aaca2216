/*
 * Runs the application object's lifecycle. The constructor makes it the process-wide app and
 * installs its image set and widget app. Init then brings up video, settings, the data folder, the
 * working folder, the archive, the installation check, the instance lock, the random seed, the
 * cursors, the main window and sound, in that order. Start runs a cursor-following thread and,
 * optionally, the loading thread around the main loop, then joins them and saves settings. Dialogs
 * live in an id map and a list; closed widgets are deleted later through the safe-delete list,
 * which the destructor drains after closing every dialog.
 */
#include "engine/app/vantor_app_base.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/app/drawn_cursors.h"
#include "engine/graphics/dd_interface.h"
#include "engine/pak/pak_file.h"
#include "engine/pak/pak_interface.h"
#include "engine/platform/browser_launch.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/thread_name.h"
#include "engine/platform/user_folders.h"
#include "engine/sound/music_interface.h"
#include "engine/sound/sound_manager.h"
#include "engine/ui/dialog.h"
#include "engine/util/random.h"
#include "engine/util/utf8.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

// Set by the constructor; the destructor clears it only if it still points at the object being
// destroyed.
VantorAppBase* gVantorApp = nullptr;

namespace {

std::string gAppDataFolder;

// Dialog button ids translated by OnDialogButtonPressed/Clicked: for dialog 5, button 1000 reports
// 2005 and button 1001 reports 3005.
constexpr int DIALOG_BUTTON_YES = 1000;
constexpr int DIALOG_BUTTON_NO = 1001;
constexpr int DIALOG_PRESS_ID_OFFSET = 2000;
constexpr int DIALOG_NO_ID_OFFSET = 3000;

}  // namespace

const std::string& GetAppDataFolder() {
  return gAppDataFolder;
}

void SetAppDataFolder(const std::string& folder) {
  gAppDataFolder = folder;
  // "/home/u/data" becomes "/home/u/data/", so callers can append file names directly; an empty
  // folder stays empty.
  if (!gAppDataFolder.empty() && gAppDataFolder.back() != '/') gAppDataFolder += '/';
}

// mChangeDirTo starts as the executable's folder; Init compares against that value to tell whether
// a game or the command line chose another folder.
VantorAppBase::VantorAppBase()
    : mProductVersion(ReadProductVersion("")),
      mChangeDirTo(GetExecutableFolder().string()),
      mPakInterface(std::make_unique<PakInterface>()),
      mPlatformWindow(std::make_unique<SdlWindow>()),
      mClock(std::make_unique<SystemClock>()) {
  gVantorApp = this;
  InstallImageSet(&mAllImages);
  InstallWidgetApp(this);
  // Taken from the default clock; SetPlatform takes it again if it swaps the clock, so ticks from
  // two clocks are never mixed.
  mStartTick = mClock->GetTickMs();
  mStringTable["DIALOG_BUTTON_OK"] = L"OK";
  mStringTable["DIALOG_BUTTON_CANCEL"] = L"CANCEL";
  mWidgetManager = std::make_unique<WidgetManager>(this);
}

VantorAppBase::~VantorAppBase() {
  // Set first: the cursor thread's loop ends on it, and JoinThreads joins that thread only once it
  // is set.
  mShutdown = true;
  JoinThreads();
  while (!mDialogMap.empty()) CloseDialog(mDialogMap.begin()->first, true, true);
  // Deferred deletions are kept while their queued depth is below the current one; at depth 0
  // every queued widget, the closed dialogs included, is deleted here.
  mUpdateAppDepth = 0;
  ProcessSafeDeleteList();
  // Teardown order: widgets before sound, shared images and the display, then the window, and the
  // archive interface last.
  mWidgetManager->mScreenImage = nullptr;
  mWidgetManager.reset();
  mMusicInterface.reset();
  mSoundManager.reset();
  mSharedImages.ReleaseUnused();
  mDisplay.reset();
  mPlatformWindow.reset();
  mPakInterface.reset();
  UninstallWidgetApp(this);
  UninstallImageSet(&mAllImages);
  if (gVantorApp == this) gVantorApp = nullptr;
}

// A null argument keeps the current window or clock.
void VantorAppBase::SetPlatform(std::unique_ptr<PlatformWindow> window, std::unique_ptr<Clock> clock) {
  if (window != nullptr) mPlatformWindow = std::move(window);
  if (clock != nullptr) {
    mClock = std::move(clock);
    mStartTick = mClock->GetTickMs();
  }
}

void VantorAppBase::EndProcess(int exitCode) {
  // std::exit runs static destructors but not those of local objects; callers still return after
  // it, because an override may come back.
  std::exit(exitCode);
}

void VantorAppBase::Init() {
  // Recorded before any early return, so Shutdown can tell calls from other threads apart.
  mMainThreadId = std::this_thread::get_id();
  if (mShutdown) return;

  std::string videoError;
  if (!mPlatformWindow->InitVideo(videoError)) {
    ShowMessageBox(GetString("APP_REQUIRES_DIRECTX",
                             L"This application requires a graphical display to run. Start it from a desktop "
                             L"session, or set SDL_VIDEODRIVER=dummy to run it without one.") +
                       L"\n(" + DecodeUtf8(videoError) + L")",
                   GetString("YOU_NEED_DIRECTX", L"No display available"), MESSAGEBOX_ERROR);
    // Exit code 0 here, whereas installation and display failures end with 1.
    EndProcess(0);
    return;
  }

  OnBeforeInit();
  LoadSettings();

  // Saved state goes to the data home, then the company folder when one is set, then the product
  // folder; create_directories reports failure through the error code instead of throwing.
  std::filesystem::path dataFolder = GetDataHome();
  if (!mCompanyName.empty()) dataFolder /= mCompanyName;
  dataFolder /= mProductName;
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  SetAppDataFolder(dataFolder.string());

  // Parsed once only; the command line may set mChangeDirTo before the check below.
  if (!mCommandLineParsed) ParseCommandLine();
  // Still the default: the folder holding "main.pak" is searched for under the lowercased product
  // name, "MyGame" looking for "mygame".
  if (mChangeDirTo == GetExecutableFolder().string()) {
    std::string lowerName;
    for (char c : mProductName) lowerName += char(std::tolower(static_cast<unsigned char>(c)));
    mChangeDirTo = FindApplicationFolder(GetExecutableFolder(), lowerName, "main.pak").string();
  }
  // A true return from OnChangeDirectory means the game changed folder itself; an empty path
  // leaves the working folder as it is.
  if (!OnChangeDirectory(mChangeDirTo) && !mChangeDirTo.empty())
    std::filesystem::current_path(mChangeDirTo, error);

  // Without "main.pak" every file is read from the disk.
  const bool archiveRead = mPakInterface->AddArchive("main.pak");
  // On failure CheckInstallation has shown the message, ended the process and set mShutdown.
  if (!CheckInstallation(archiveRead)) return;

  // The lock name is the product name plus "Mutex"; failing to take it calls OnSecondInstance,
  // which by default ends the process.
  if (mOnlyOneInstance && !mInstanceLock.Acquire(mProductName + "Mutex")) OnSecondInstance();
  // An overridden OnSecondInstance or EndProcess may return instead of exiting; mShutdown is what
  // stops Init then.
  if (mShutdown) return;
  // A settings write killed before its rename leaves a temporary file that
  // nothing else would remove. Only the holder of the lock may clear them: a
  // copy running beside this one could be in the middle of a write.
  if (mOnlyOneInstance && !mRegistryKey.empty())
    SettingsStore(GetSettingsFile(mRegistryKey)).ClearInterruptedWrites();

  // One seed serves the engine's generator and the C library's rand.
  uint32_t seed = mClock->GetTickMs();
  SeedRandom(seed);
  std::srand(seed);

  CreateDrawnCursors();
  OnCursorsCreated();

  // A one-to-one mapping at the logical size until CreateMainWindow calls UpdateMouseMapping for
  // the real window.
  mWidgetManager->SetMouseMapping(Rect(0, 0, mWidth, mHeight), Rect(0, 0, mWidth, mHeight));

  if (mIsWindowed && !mFullScreenWindow) {
    Rect area = mPlatformWindow->GetWorkArea();
    // A framed window that does not fit falls back to full screen: 1920x1080 on a 1920x1040 work
    // area is forced full screen.
    if (mWidth >= area.mWidth || mHeight >= area.mHeight) {
      mIsWindowed = false;
      mForceFullscreen = true;
    }
  }

  CreateMainWindow();
  // CreateMainWindow leaves mDisplay null after a display failure it reported.
  if (mShutdown || mDisplay == nullptr) return;

  mSoundManager = CreateSoundManager(!mNoSoundNeeded);
  mSoundManager->SetCacheFolder(GetAppDataFolder() + "cached");
  // Going through the setters makes the mute count apply to the first volumes.
  SetSfxVolume(mSfxVolume);
  mMusicInterface = CreateMusicInterface();
  SetMusicVolume(mMusicVolume);

  OnInitDone();
  mInitialized = true;
}

// A broken installation would otherwise open a window that shows nothing, or
// boards without pictures, with no hint why: the player is told which file.
bool VantorAppBase::CheckInstallation(bool archiveRead) {
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  // exists with an error code yields false on failure, so an unreadable folder counts as having no
  // archive.
  const bool archivePresent = std::filesystem::exists("main.pak", error);
  std::string problem;
  // A present but unreadable archive is reported ahead of the file checks, which would only fail
  // on its contents.
  if (archivePresent && !archiveRead) {
    problem = "the file \"main.pak\" in " + folder + " is damaged or cannot be read.";
  } else {
    for (const std::string& file : mRequiredFiles) {
      // PakOpen finds a file in the archive or on the disk, so either source satisfies the check.
      PakFile* opened = PakOpen(file.c_str(), "rb");
      if (opened != nullptr) {
        PakClose(opened);
        continue;
      }
      problem = "the file \"" + file + "\" is missing from " + folder +
                (archivePresent ? " and from its \"main.pak\"." : " (and there is no \"main.pak\" there).");
      break;
    }
  }
  if (problem.empty()) return true;
  ShowErrorPopup(mProductName + " cannot start: " + problem + " Please reinstall the game.");
  EndProcess(1);
  // Set after EndProcess for overrides that return, so Init and Start stop.
  mShutdown = true;
  return false;
}

void VantorAppBase::CreateDrawnCursors() {
  auto create = [this](const std::vector<std::string>& rows, int hotX, int hotY) {
    std::vector<const char*> lines;
    // The pointers borrow the rows' buffers; rows is the vector returned by GetHandCursorRows or
    // GetDraggingCursorRows, alive until the create call finishes.
    for (const std::string& row : rows) lines.push_back(row.c_str());
    return mPlatformWindow->CreateMaskCursor(lines.data(), DRAWN_CURSOR_SIZE, DRAWN_CURSOR_SIZE, hotX, hotY);
  };
  mHandCursor = create(GetHandCursorRows(), HAND_CURSOR_HOT_X, HAND_CURSOR_HOT_Y);
  mDraggingCursor = create(GetDraggingCursorRows(), DRAGGING_CURSOR_HOT_X, DRAGGING_CURSOR_HOT_Y);
}

void VantorAppBase::CreateMainWindow() {
  // The screen image and the display are let go before the window whose renderer they use is
  // destroyed.
  mWidgetManager->mScreenImage = nullptr;
  if (mDisplay != nullptr) mDisplay->Cleanup();
  mPlatformWindow->Destroy();

  bool framed = mIsWindowed && !mFullScreenWindow;
  WindowOptions options;
  options.mTitle = EncodeUtf8(mTitle);
  options.mWidth = mWidth;
  options.mHeight = mHeight;
  options.mFullScreen = !framed;
  Rect area = mPlatformWindow->GetWorkArea();
  // The saved size is used only when both sides reach the minimum, and is cut to the work area
  // when the area reports a size.
  if (framed && mPreferredWidth >= kMinimumWidth && mPreferredHeight >= kMinimumHeight) {
    // The size the player gave the window last time, as far as the desktop has room.
    options.mWidth = area.mWidth > 0 ? std::min(mPreferredWidth, area.mWidth) : mPreferredWidth;
    options.mHeight = area.mHeight > 0 ? std::min(mPreferredHeight, area.mHeight) : mPreferredHeight;
  }
  if (mPreferredX == -1) {
    // Without a saved position the window is centred across and put at 0.382 of the spare height:
    // area 1920x1040 at 0,0 with an 800x600 window gives x 560, y int(440*0.382) = 168.
    options.mX = area.mX + (area.mWidth - options.mWidth) / 2;
    options.mY = area.mY + int((area.mHeight - options.mHeight) * 0.382);
  } else {
    // At least 4 pixels of the window stay inside the work area on every side.
    options.mX = std::clamp(mPreferredX, area.mX + 4 - options.mWidth, area.mX + area.mWidth - 4);
    // For area x 0, width 1920 and an 800-wide window, x stays within -796..1916.
    options.mY = std::clamp(mPreferredY, area.mY + 4 - options.mHeight, area.mY + area.mHeight - 4);
  }
  mIsPhysWindowed = framed;

  std::string error;
  // Starts as a failure so a refused platform Create reaches the error path with Create's error
  // text.
  DDInterface::Result result = DDInterface::Result::CreateFail;
  if (mPlatformWindow->Create(options, error)) {
    // The display object is made once and re-initialised on every recreation.
    if (mDisplay == nullptr) mDisplay = std::make_unique<DDInterface>(mDisplayLock);
    OnBeforeDisplayInit();
    result = mDisplay->Init(mPlatformWindow->GetRenderer(), mWidth, mHeight, framed);
    mDisplay->SetScaleMode(mScaleMode);
    OnAfterDisplayInit();
    if (result != DDInterface::Result::Ok) error = mDisplay->GetErrorText();
  }
  if (result != DDInterface::Result::Ok) {
    // Only one fallback: it sets mForceWindowed, so a failing framed window goes to the error
    // path; a forced full screen never falls back.
    if (!framed && !mForceFullscreen && !mForceWindowed) {
      // Full screen refused: a framed window may still work.
      mForceWindowed = true;
      mIsWindowed = true;
      CreateMainWindow();
      return;
    }
    std::string name = DDInterface::ResultName(result);
    mDisplay.reset();
    ShowErrorPopup(GetString("FAILED_INIT_DIRECTDRAW", L"Failed to initialize the display: ") +
                   GetString(name, DecodeUtf8(name)) + L" " + DecodeUtf8(error));
    EndProcess(1);
    return;
  }

  // The new window is still hidden; it is shown and activated right after, and activation
  // messages correct this should the system decide otherwise.
  mActive = true;
  if (mMinimized) {
    // Recreating a minimised window counts as restoring it, undoing one automatic mute.
    mMinimized = false;
    if (mMuteOnLostFocus) Unmute(true);
  }
  UpdateFocus();
  // The new display needs every image re-created, the screen image re-attached, the mouse mapping
  // rebuilt and a full redraw.
  ReInitAllImages();
  mWidgetManager->mScreenImage = mDisplay->GetScreenImage();
  UpdateMouseMapping();
  mWidgetManager->MarkAllDirty();
  mLastTimerTick = mClock->GetTickMs();
}

void VantorAppBase::SetScreenMode(bool windowed, bool is3D, bool force) {
  // mForceFullscreen wins over a request for a window. Without force, an unchanged mode only
  // updates the 3D flag.
  if (mForceFullscreen) windowed = false;
  if (mIsWindowed == windowed && !force) {
    if (mDisplay != nullptr) mDisplay->SetIs3DAccelerated(is3D);
    return;
  }
  mIsWindowed = windowed;
  CreateMainWindow();
  if (mDisplay != nullptr) mDisplay->SetIs3DAccelerated(is3D);
  // Shown with false while a browser address is pending, true otherwise.
  mPlatformWindow->Show(mBrowserUrl.empty());
  // The time spent recreating is not caught up, and the next draw is due now.
  ResetTiming();
  mNextDrawTick = mClock->GetTickMs();
}

void VantorAppBase::SetScreenMode(bool windowed) {
  SetScreenMode(windowed, Is3DAccelerated(), false);
}

void VantorAppBase::ReapplyScreenMode() {
  SetScreenMode(mIsWindowed, Is3DAccelerated(), true);
}

void VantorAppBase::SetAlphaDisabled(bool disabled) {
  if (mDisplay == nullptr) return;
  mDisplay->SetAlphaDisabled(disabled);
  // Disabling alpha can change the display's screen image, so it is fetched again.
  mWidgetManager->mScreenImage = mDisplay->GetScreenImage();
  mWidgetManager->MarkAllDirty();
}

bool VantorAppBase::Is3DAccelerated() const {
  return mDisplay != nullptr && mDisplay->Is3DAccelerated();
}

void VantorAppBase::Start() {
  if (mShutdown) return;
  // Set before the thread starts, so Shutdown's wait for the flag to clear cannot pass before the
  // thread has run.
  mCursorThreadRunning = true;
  mCursorThread = std::thread([this] {
    NameThisThread("cursor");
    CursorThreadLoop();
  });
  if (mAutoStartLoadingThread) StartLoadingThread();
  mPlatformWindow->Show(true);
  mStartTick = mClock->GetTickMs();
  mRunning = true;
  RunMainLoop();
  // Widgets queued during the last cycle are deleted before the threads are joined and settings
  // saved.
  ProcessSafeDeleteList();
  mRunning = false;
  JoinThreads();
  OnBeforeExit();
  SaveSettings();
}

void VantorAppBase::StartLoadingThread() {
  // Starting twice does nothing; mLoadingThreadCompleted is set by the thread only after
  // LoadingThreadBody returns.
  if (mLoadingThreadStarted) return;
  mYieldMainThread = true;
  mLoadingThreadStarted = true;
  mLoadingThread = std::thread([this] {
    NameThisThread("loading");
    LoadingThreadBody();
    mLoadingThreadCompleted = true;
  });
}

void VantorAppBase::CursorThreadLoop() {
  // Keeps a software cursor at the pointer; the display draws it there at the next present.
  Point last(-1, -1);
  // Every 10 ms while the display draws a cursor; while the window system
  // shows the pointer there is nothing to follow, so the thread only looks
  // now and then whether that changed.
  while (!mShutdown) {
    DDInterface* display = mDisplay.get();
    const bool following = display != nullptr && display->GetCursorImage() != nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(following ? 10 : 100));
    // The cursor image is asked again after the sleep, since it can be cleared while the thread
    // waits.
    if (display == nullptr || display->GetCursorImage() == nullptr) continue;
    Point window = mPlatformWindow->GetMousePosition();
    Point position = mWidgetManager->MapMouseToScreen(window.mX, window.mY);
    if (position == last) continue;
    last = position;
    display->SetCursorPos(position.mX, position.mY);
  }
  // Shutdown waits for this flag to clear.
  mCursorThreadRunning = false;
}

void VantorAppBase::JoinThreads() {
  if (mLoadingThread.joinable()) mLoadingThread.join();
  // While not shutting down, the cursor thread's loop never ends, so it is joined only on shutdown
  // or after it stopped.
  if (mCursorThread.joinable() && (mShutdown || !mCursorThreadRunning)) mCursorThread.join();
}

void VantorAppBase::Shutdown() {
  // From another thread only a request flag is set. Before Init records the main thread, any
  // caller runs the full shutdown.
  if (mMainThreadId != std::thread::id() && !IsMainThread()) {
    mShutdownRequested = true;
    return;
  }
  if (mShutdown) return;
  mExitToTop = true;
  mShutdown = true;
  OnShutdown();
  while (mCursorThreadRunning) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (mMusicInterface != nullptr) mMusicInterface->StopAllMusic();
  mPlatformWindow->Hide();
  // Settings are written only when they were read from the store.
  if (mReadFromRegistry) SaveSettings();
}

void VantorAppBase::HideWindow() {
  // Silences music through its volume, leaving the mute count and stored volume untouched.
  if (mMusicInterface != nullptr) mMusicInterface->SetVolume(0.0);
  mWindowHidden = true;
  mPlatformWindow->Hide();
  ApplyCursor();
}

void VantorAppBase::OnInstanceNotify() {
  mPlatformWindow->Raise();
}

void VantorAppBase::OnSecondInstance() {
  if (mOnlyOneInstance) EndProcess(0);
}

std::string VantorAppBase::ReadProductVersion(const std::string& path) {
  return ZORVIK_VERSION;
}

std::wstring VantorAppBase::GetString(const std::string& id, const std::wstring& fallback) const {
  // An id absent from the table yields the fallback; the constructor seeds only OK and CANCEL.
  auto found = mStringTable.find(id);
  return found != mStringTable.end() ? found->second : fallback;
}

int VantorAppBase::ShowMessageBox(const std::wstring& text, const std::wstring& caption, int flags) {
  return ShowMessageBox(EncodeUtf8(text), EncodeUtf8(caption), flags);
}

int VantorAppBase::ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
  BeginSystemPopup();
  int result = mPlatformWindow->ShowMessageBox(text, caption, flags);
  EndSystemPopup();
  return result;
}

void VantorAppBase::ShowErrorPopup(const std::wstring& text) {
  // Nothing is shown once shutdown has begun; CheckInstallation shows its message before setting
  // mShutdown.
  if (mShutdown) return;
  ShowMessageBox(text, GetString("FATAL_ERROR", L"FATAL ERROR"), MESSAGEBOX_ERROR);
}

void VantorAppBase::ShowErrorPopup(const std::string& text) {
  ShowErrorPopup(DecodeUtf8(text));
}

void VantorAppBase::DeferDelete(Widget* widget) {
  if (widget == nullptr) return;
  // A widget already queued keeps its first entry and depth.
  bool queued = std::any_of(mSafeDeleteList.begin(), mSafeDeleteList.end(),
                            [widget](const SafeDeleteEntry& entry) { return entry.mWidget == widget; });
  if (!queued) mSafeDeleteList.push_back(SafeDeleteEntry{mUpdateAppDepth, widget});
}

void VantorAppBase::ProcessSafeDeleteList() {
  // A destructor may queue more widgets: look again after every deletion.
  for (size_t i = 0; i < mSafeDeleteList.size();) {
    // An entry queued at a shallower depth than the current one is kept: queued at depth 1, it
    // survives processing at depth 2 and is deleted at depth 1 or 0.
    if (mSafeDeleteList[i].mDepth < mUpdateAppDepth) {
      ++i;
      continue;
    }
    Widget* widget = mSafeDeleteList[i].mWidget;
    // Erased before the delete, and i not advanced, so entries a destructor queues are seen in the
    // same pass.
    mSafeDeleteList.erase(mSafeDeleteList.begin() + std::ptrdiff_t(i));
    if (widget->mParent != nullptr) widget->mParent->RemoveChildWidget(widget);
    delete widget;
  }
}

double VantorAppBase::GetLoadingProgress() {
  if (mLoaded) return 1.0;
  int total = mNumLoadingThreadTasks;
  if (!mLoadingThreadStarted || total == 0) return 0.0;
  // 3 of 4 tasks gives 0.75; more completions than tasks stays at 1.0.
  return std::min(double(mCompletedLoadingThreadTasks) / total, 1.0);
}

std::unique_ptr<MusicInterface> VantorAppBase::CreateMusicInterface() {
  // A plain MusicInterface stands in when there is no sound.
  if (mNoSoundNeeded || mSoundManager == nullptr) return std::make_unique<MusicInterface>();
  return CreateStreamingMusicInterface(*mSoundManager);
}

void VantorAppBase::PlaySound(int id, int pan) {
  // An unknown id or absent sound manager plays nothing.
  SoundInstance* instance = mSoundManager != nullptr ? mSoundManager->GetSoundInstance(id) : nullptr;
  if (instance == nullptr) return;
  instance->SetPan(pan);
  instance->Play(false, true);
}

void VantorAppBase::PlaySound(int id) {
  SoundInstance* instance = mSoundManager != nullptr ? mSoundManager->GetSoundInstance(id) : nullptr;
  if (instance != nullptr) instance->Play(false, true);
}

void VantorAppBase::StopAllSounds() {
  if (mSoundManager != nullptr) mSoundManager->StopAllSounds();
}

void VantorAppBase::SetMasterVolume(double volume) {
  mSfxVolume = volume;
  // Passes the volume straight to the master volume; the mute count does not zero it here.
  if (mSoundManager != nullptr) mSoundManager->SetMasterVolume(volume);
}

void VantorAppBase::SetMusicVolume(double volume) {
  mMusicVolume = volume;
  // While muted the device gets 0 but the stored volume is kept for Unmute.
  if (mMusicInterface != nullptr) mMusicInterface->SetVolume(mMuteCount > 0 ? 0.0 : volume);
}

void VantorAppBase::SetSfxVolume(double volume) {
  mSfxVolume = volume;
  if (mSoundManager != nullptr) mSoundManager->SetVolume(mMuteCount > 0 ? 0.0 : volume);
}

void VantorAppBase::Mute(bool autoMute) {
  // Mutes nest: two Mute calls need two Unmute calls before sound returns.
  mMuteCount++;
  if (autoMute) mAutoMuteCount++;
  SetSfxVolume(mSfxVolume);
  if (mMusicInterface != nullptr) mMusicInterface->SetVolume(0.0);
}

void VantorAppBase::Unmute(bool autoMute) {
  // Unmute at count 0 is ignored; the setters restore the stored volumes only once the count
  // reaches 0.
  if (mMuteCount <= 0) return;
  mMuteCount--;
  if (autoMute && mAutoMuteCount > 0) mAutoMuteCount--;
  SetMusicVolume(mMusicVolume);
  SetSfxVolume(mSfxVolume);
}

Dialog* VantorAppBase::CreateDialogWidget(int id, bool isModal, const std::wstring& header,
                                          const std::wstring& lines, const std::wstring& footer,
                                          int buttonMode) {
  // Owned by the dialog registry from RegisterDialog on.
  auto* dialog = new Dialog(nullptr, nullptr, id, isModal, header, lines, footer, buttonMode);
  dialog->mDialogListener = this;
  return dialog;
}

Dialog* VantorAppBase::ShowDialog(int id, bool isModal, const std::wstring& header, const std::wstring& lines,
                                  const std::wstring& footer, int buttonMode) {
  // Any dialog already under this id is closed first.
  CloseDialog(id);
  Dialog* dialog = CreateDialogWidget(id, isModal, header, lines, footer, buttonMode);
  RegisterDialog(id, dialog);
  return dialog;
}

Dialog* VantorAppBase::FindDialog(int id) {
  auto found = mDialogMap.find(id);
  return found != mDialogMap.end() ? found->second : nullptr;
}

Widget* VantorAppBase::FindDialogWidget(int id) {
  return FindDialog(id);
}

void VantorAppBase::RegisterDialog(Dialog* dialog) {
  RegisterDialog(dialog->mId, dialog);
}

void VantorAppBase::RegisterDialog(int id, Dialog* dialog) {
  CloseDialog(id);
  // A width of 0 means unsized: half the screen wide, centred, top at a fifth of the height;
  // 640x480 gives 320 wide at 160, 96.
  if (dialog->mWidth == 0) {
    int width = mWidth / 2;
    dialog->SetBounds((mWidth - width) / 2, mHeight / 5, width, dialog->GetPreferredHeight(width));
  }
  mDialogMap[id] = dialog;
  mDialogList.push_back(dialog);
  mWidgetManager->AddChildWidget(dialog);
  // Modal dialogs are also pushed on the widget manager's modal stack.
  if (dialog->IsModal()) {
    mWidgetManager->PushModal(dialog);
    OnModalOpened();
  }
}

void VantorAppBase::CloseDialog(Dialog* dialog) {
  CloseDialog(dialog->mId);
}

bool VantorAppBase::CloseDialog(int id) {
  return CloseDialog(id, true, true);
}

bool VantorAppBase::CloseDialog(int id, bool removeWidget, bool deleteWidget) {
  auto found = mDialogMap.find(id);
  // An unknown id returns false and changes nothing.
  if (found == mDialogMap.end()) return false;
  Dialog* dialog = found->second;
  // A result still at -1 is stored as 0.
  if (dialog->mResult == -1) dialog->mResult = 0;
  mDialogList.remove(dialog);
  mDialogMap.erase(found);
  // Either flag takes the widget off the screen; deletion goes through DeferDelete, so the object
  // lives until ProcessSafeDeleteList.
  if (removeWidget || deleteWidget) mWidgetManager->RemoveChildWidget(dialog);
  if (dialog->IsModal()) {
    OnModalClosed();
    mWidgetManager->PopModal(dialog);
  }
  if (deleteWidget) DeferDelete(dialog);
  return true;
}

void VantorAppBase::OnDialogButtonPressed(int dialogId, int buttonId) {
  if (buttonId == DIALOG_BUTTON_YES)
    OnButtonPressed(dialogId + DIALOG_PRESS_ID_OFFSET);
  else if (buttonId == DIALOG_BUTTON_NO)
    OnButtonPressed(dialogId + DIALOG_NO_ID_OFFSET);
}

void VantorAppBase::OnDialogButtonClicked(int dialogId, int buttonId) {
  if (buttonId == DIALOG_BUTTON_YES)
    OnButtonClicked(dialogId + DIALOG_PRESS_ID_OFFSET);
  else if (buttonId == DIALOG_BUTTON_NO)
    OnButtonClicked(dialogId + DIALOG_NO_ID_OFFSET);
}

bool VantorAppBase::OpenBrowser(const std::string& url, bool shutdownAfter) {
  // The address already pending returns true without a second launch.
  if (!mBrowserUrl.empty() && url == mBrowserUrl) return true;
  std::string lower = url;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // Lowercased only for the scheme check; the original text is launched.
  bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
  mBrowserUrl = url;
  mShutdownAfterBrowser = shutdownAfter;
  // State is recorded before launching, so the failure handler finds and clears it.
  mBrowserSpanStart = mBrowserLastTimer = mClock->GetTickMs();
  // Only web addresses: anything else could make the opener run a program.
  if (!web || !clean || !LaunchBrowser(url)) {
    OnBrowserOpenFailed(url);
    return false;
  }
  return true;
}

void VantorAppBase::CheckBrowserProgress() {
  if (mBrowserUrl.empty()) return;
  uint32_t now = mClock->GetTickMs();
  // Unsigned subtraction keeps the gap right across a tick wrap; a gap over 500 ms restarts the
  // span.
  if (uint32_t(now - mBrowserLastTimer) > 500) mBrowserSpanStart = now;
  mBrowserLastTimer = now;
  uint32_t span = now - mBrowserSpanStart;
  // Nothing is decided for 5 s. After 8 s without focus the browser counts as opened; still active
  // after 12 s, as failed. With calls every 10 ms and focus lost, "opened" comes at about 8010 ms.
  if (span <= 5000) return;
  if (!mActive && span > 8000)
    OnBrowserOpened(mBrowserUrl);
  else if (mActive && span > 12000)
    OnBrowserOpenFailed(mBrowserUrl);
}

void VantorAppBase::OnBrowserOpenFailed(const std::string& url) {
  // Clearing the address ends the progress checks.
  mBrowserUrl.clear();
}

void VantorAppBase::OnBrowserOpened(const std::string& url) {
  mBrowserUrl.clear();
  // Shuts down only if OpenBrowser asked for it.
  if (mShutdownAfterBrowser) Shutdown();
}

}  // namespace vantor
