// The game's application object: configures the engine for this game,
// preloads the picture tree while it loads the shared fonts, texts, sounds and
// cursors, and switches between the full-screen boards. Every other part
// of the game reaches its shared services through GetGameApp().
#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/vantor_app_base.h"
#include "game/app/picture_cache.h"
#include "game/app/music_channels.h"
#include "game/data/banner_rows.h"
#include "game/data/book.h"
#include "game/data/game_settings.h"
#include "game/data/game_texts.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace vantor {
class DDImage;
class ImageFont;
class SoundInstance;
}  // namespace vantor

namespace zorvik {

class CBaseBoard;
class CMouseWidget;

class CGameApp final : public vantor::VantorAppBase, public CGameServices {
 public:
  CGameApp();
  ~CGameApp() override;

  void Init() override;
  void CreateMainWindow() override;
  void LoadingThreadBody() override;
  void OnLoadingComplete() override;
  void UpdateTick() override;
  // Without the focus every screen of the game stands still (boards, result
  // dialogs, the cursor animation, the slow-motion loop), so the loop may rest.
  bool CanRest() override { return !mActive || mMinimized; }
  using vantor::VantorAppBase::SetCursor;
  void SetCursor(int kind) override;
  void SetCursor(CGameCursor kind) override { SetCursor(static_cast<int>(kind)); }

  void SwitchScreen(const std::string& fileName, bool storyCheck = false) override;
  CBaseBoard* GetCurrentScreen() const { return mScreen; }
  void SetScreenHandover(const CScreenHandover& handover) override { mHandover = handover; }
  const CScreenHandover& GetScreenHandover() const override { return mHandover; }
  bool IsDialogOpen(int dialogId) override;
  void OpenDialog(std::unique_ptr<vantor::Dialog> dialog) override;
  using vantor::VantorAppBase::CloseDialog;
  bool CloseDialog(int dialogId) override { return vantor::VantorAppBase::CloseDialog(dialogId); }
  void ShowResultDialog(const CGameResult& result, CResultListener& listener) override;
  vantor::Dialog* FindDialog(int dialogId) override { return vantor::VantorAppBase::FindDialog(dialogId); }
  void OpenOptionsDialog() override;
  void OpenBookDialog() override;
  void OpenUserManagerDialog() override;
  void OpenCreateUserDialog() override;
  void OpenDeleteUserDialog(const std::wstring& profileName) override;

  double GetSfxVolume() override { return vantor::VantorAppBase::GetSfxVolume(); }
  void SetSfxVolume(double volume) override { vantor::VantorAppBase::SetSfxVolume(volume); }
  double GetMusicVolume() override { return vantor::VantorAppBase::GetMusicVolume(); }
  void SetMusicVolume(double volume) override { vantor::VantorAppBase::SetMusicVolume(volume); }
  bool IsWindowed() const override { return mIsWindowed; }
  using vantor::VantorAppBase::SetScreenMode;
  void SetScreenMode(bool windowed) override { vantor::VantorAppBase::SetScreenMode(windowed); }
  bool AreCustomCursorsEnabled() const override { return mCustomCursorsEnabled; }
  void EnableCustomCursors(bool enabled) override { vantor::VantorAppBase::EnableCustomCursors(enabled); }
  bool AreColourSymbolsShown() const override { return mColourSymbols; }
  void ShowColourSymbols(bool shown) override { mColourSymbols = shown; }
  // The engine's settings and the game's own ("ColorBlind").
  void LoadSettings() override;
  void SaveSettings() override;

  // Pictures by path without extension, owned by the caches; none when the
  // file cannot be loaded (tried again next time).
  vantor::Image* GetImage(const std::string& path) override;
  vantor::Image* GetGreyImage(const std::string& path) override;
  const CFrameSequence& GetFrames(const std::string& pattern) override;

  std::wstring GetText(int number) const override { return mTexts.GetText(number); }
  const CGameTexts& GetTexts() const override { return mTexts; }
  const CGameSettings& GetSettings() const override { return mSettings; }
  CProfileStore& GetProfileStore() override { return *mProfiles; }
  const std::map<int, int>& GetBossLevels() const override { return mBossLevels; }
  double GetPreloadProgress() override { return GetLoadingProgress(); }
  const CBook& GetBook() const override { return mBook; }
  const CBannerRows& GetBannerRows() const override { return mBannerRows; }
  vantor::ImageFont* GetFont(CGameFont font) const override { return mFonts[static_cast<size_t>(font)].get(); }
  // The empty display image the result dialogs paint their statistics on.
  vantor::DDImage* GetResultsImage() const { return mResultsImage.get(); }

  using vantor::VantorAppBase::PlaySound;
  void PlaySound(CSound id) override { PlaySound(static_cast<int>(id)); }
  void PlaySound(CSound id, int pan) override { PlaySound(static_cast<int>(id), pan); }
  void PlayMusic(const std::string& file) override { mMusic.PlayMain(file); }
  void PlayMusic2(const std::string& file) override { mMusic.PlaySecond(file); }
  void StopMusic2() override { mMusic.StopSecond(); }
  void PlaySoundFile(const std::string& path) override;
  void RequestSlowMotionSound() override { mSlowMotionRequested = true; }
  void StartLoopingSound(CSound id) override;  // ScoreCounting or Celebration
  void StopLoopingSound(CSound id) override;
  void StartBeeBuzz() override;
  void StopBeeBuzz() override { StopLoop(mBeeBuzz); }
  void StartPenSound() override;
  void StopPenSound() override { StopLoop(mPen); }

 private:
  void LoadTexts();
  void LoadFonts();
  void LoadSamples();
  void LoadCursors();
  const CFrameSequence& SharedFrames(const char* pattern, int first, int last);
  void GatherSharedSequences();
  std::unique_ptr<vantor::DDImage> LoadCachedImage(const std::string& path, const vantor::ImageFiles& files);
  std::unique_ptr<vantor::DDImage> LoadGreyImage(const std::string& path, const vantor::ImageFiles& files);
  void FindFolderPictures(const std::string& folder, std::vector<std::string>& pictures);
  void FindArchivedPictures(std::vector<std::string>& pictures);
  // Decodes the pictures into the cache on every core, advancing the loading
  // progress.
  void PreloadPictures(const std::vector<std::string>& pictures);
  void AdvanceHammerCursor();
  void SetCentredCursorImage(int kind, vantor::Image* image);
  void UpdateSlowMotionLoop();
  vantor::SoundInstance* MakeLoop(const std::string& file);
  void StartLoop(vantor::SoundInstance* loop);
  void StopLoop(vantor::SoundInstance* loop);
  vantor::SoundInstance** LoopingSample(CSound id);
  void OpenEndGamePage();

  std::array<std::unique_ptr<vantor::ImageFont>, static_cast<size_t>(CGameFont::Count)> mFonts;
  CGameTexts mTexts;
  bool mTextsLoaded = false;
  CGameSettings mSettings;
  std::unique_ptr<CProfileStore> mProfiles;
  CBook mBook;
  CBannerRows mBannerRows;
  std::map<int, int> mBossLevels;

  // Filled by the loading thread while the loading screen reads its own
  // pictures on the main thread.
  CPictureCache mImages;
  CPictureCache mGreyImages;

  CMusicChannels mMusic{nullptr};
  vantor::SoundInstance* mSlowMotionLoop = nullptr;
  vantor::SoundInstance* mBeeBuzz = nullptr;
  vantor::SoundInstance* mPen = nullptr;
  vantor::SoundInstance* mScoreCounting = nullptr;
  vantor::SoundInstance* mCelebration = nullptr;
  float mSlowMotionVolume = 0.0f;
  bool mSlowMotionRequested = false;

  float mHammerFrame = 0.0f;
  // The shared sequences and the hammer-spell cursor's frames, by pattern;
  // filled by the loading thread (or on first use) and read on the main thread.
  std::mutex mFramesLock;
  std::map<std::string, CFrameSequence> mFrameSequences;
  std::unique_ptr<vantor::DDImage> mResultsImage;

  bool mColourSymbols = false;

  CBaseBoard* mScreen = nullptr;
  CScreenHandover mHandover;
  CMouseWidget* mMouseWidget = nullptr;
};

// The one application, as the game's own type (none under a bare engine
// application). Only the application layer uses it; everything else is handed
// its services.
CGameApp* GetGameApp();

}  // namespace zorvik
