// The game's application object: configures the engine for this game, loads
// the shared fonts, texts, sounds, frame sequences and cursors, preloads the
// picture tree, and switches between the full-screen boards. Every other part
// of the game reaches its shared services through GetGameApp().
#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/vantor_app_base.h"
#include "game/app/banner_rows.h"
#include "game/app/book.h"
#include "game/app/game_settings.h"
#include "game/app/game_texts.h"
#include "game/app/image_cache.h"
#include "game/app/music_channels.h"
#include "game/meta/profile_store.h"

namespace vantor {
class DDImage;
class ImageFont;
class SoundInstance;
}  // namespace vantor

namespace zorvik {

class CBaseBoard;
class CMouseWidget;

enum class CGameFont {
  Simple,
  SimpleGreen,
  Small,
  Big,
  Medium,
  Dialogs,
  Tips,
  Scores,
  Snow,
  Fog,
  Headline,
  Count
};

// Looping samples kept playing by id.
inline constexpr int kSampleScoreCounting = 45;
inline constexpr int kSampleCelebration = 46;

class CGameApp final : public vantor::VantorAppBase, public CImageCache {
 public:
  CGameApp();
  ~CGameApp() override;

  void Init() override;
  void CreateMainWindow() override;
  void LoadingThreadBody() override;
  void OnLoadingComplete() override;
  void UpdateTick() override;
  void SetCursor(int kind) override;

  // Replaces the current board with the one the data file names and returns
  // it; the old board is deleted once nothing dispatches to it any more.
  CBaseBoard* SwitchScreen(const std::string& fileName, bool storyCheck = false);
  CBaseBoard* GetCurrentScreen() const { return mScreen; }

  // Pictures by path without extension, owned by the caches; none when the
  // file cannot be loaded (tried again next time).
  vantor::Image* GetImage(const std::string& path) override;
  vantor::Image* GetGreyImage(const std::string& path);

  std::wstring GetText(int number) const { return mTexts.GetText(number); }
  const CGameTexts& GetTexts() const { return mTexts; }
  const CGameSettings& GetSettings() const { return mSettings; }
  CProfileStore& GetProfileStore() { return *mProfiles; }
  const std::map<int, int>& GetBossLevels() const { return mBossLevels; }
  const CBook& GetBook() const { return mBook; }
  const CBannerRows& GetBannerRows() const { return mBannerRows; }
  vantor::ImageFont* GetFont(CGameFont font) const { return mFonts[static_cast<size_t>(font)].get(); }
  // A frame sequence loaded at start-up, by the pattern it was loaded with.
  const std::vector<vantor::Image*>& GetFrames(const std::string& pattern) const;
  // The empty display image the result dialogs paint their statistics on.
  vantor::DDImage* GetResultsImage() const { return mResultsImage.get(); }

  void PlayMusic(const std::string& file) { mMusic.PlayMain(file); }
  void PlayMusic2(const std::string& file) { mMusic.PlaySecond(file); }
  void StopMusic2() { mMusic.StopSecond(); }
  void PlaySoundFile(const std::string& path);
  // Asked for every tick in which slow motion runs; the loop fades with it.
  void RequestSlowMotionSound() { mSlowMotionRequested = true; }
  void StartLoopingSample(int id);  // kSampleScoreCounting or kSampleCelebration
  void StopLoopingSample(int id);
  void StartBeeBuzz();
  void StopBeeBuzz() { StopLoop(mBeeBuzz); }
  void StartPenSound();
  void StopPenSound() { StopLoop(mPen); }

 private:
  void LoadTexts();
  void LoadFonts();
  void LoadSamples();
  void LoadFrameSequences();
  void LoadCursors();
  void PreloadFolder(const std::string& folder);
  void PreloadArchive();
  void AdvanceHammerCursor();
  void SetCentredCursorImage(int kind, vantor::Image* image);
  void UpdateSlowMotionLoop();
  vantor::SoundInstance* MakeLoop(const std::string& file);
  void StartLoop(vantor::SoundInstance* loop);
  void StopLoop(vantor::SoundInstance* loop);
  vantor::SoundInstance** LoopingSample(int id);
  void OpenEndGamePage();

  std::array<std::unique_ptr<vantor::ImageFont>, static_cast<size_t>(CGameFont::Count)> mFonts;
  CGameTexts mTexts;
  bool mTextsLoaded = false;
  CGameSettings mSettings;
  std::unique_ptr<CProfileStore> mProfiles;
  CBook mBook;
  CBannerRows mBannerRows;
  std::map<int, int> mBossLevels;

  // Written by the loading thread while the loading screen reads its own
  // pictures on the main thread.
  std::mutex mImageLock;
  std::map<std::string, std::unique_ptr<vantor::DDImage>> mImages;
  std::map<std::string, std::unique_ptr<vantor::DDImage>> mGreyImages;

  CMusicChannels mMusic{nullptr};
  vantor::SoundInstance* mSlowMotionLoop = nullptr;
  vantor::SoundInstance* mBeeBuzz = nullptr;
  vantor::SoundInstance* mPen = nullptr;
  vantor::SoundInstance* mScoreCounting = nullptr;
  vantor::SoundInstance* mCelebration = nullptr;
  float mSlowMotionVolume = 0.0f;
  bool mSlowMotionRequested = false;

  std::vector<vantor::Image*> mHammerFrames;
  float mHammerFrame = 0.0f;
  std::map<std::string, std::vector<vantor::Image*>> mFrameSequences;
  std::unique_ptr<vantor::DDImage> mResultsImage;

  CBaseBoard* mScreen = nullptr;
  CMouseWidget* mMouseWidget = nullptr;
};

// The one application, as the game's own type.
CGameApp* GetGameApp();

}  // namespace zorvik
