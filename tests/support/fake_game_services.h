// A stand-in for the running game's services: pictures from a map the test
// fills, settings and texts the test sets, and a log of every sound, cursor,
// screen and music request, so that boards, effects and play objects run
// without an application.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/memory_image.h"
#include "engine/ui/dialog.h"
#include "game/data/banner_rows.h"
#include "game/data/book.h"
#include "game/data/game_settings.h"
#include "game/data/game_texts.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace vantor {
class WidgetManager;
}

namespace zorvik {
class CBaseBoard;
}

namespace zorvik_test {

class TempDir;

class FakeGameServices : public zorvik::CGameServices {
 public:
  FakeGameServices();
  ~FakeGameServices() override;

  // A picture the lookups return under this path (w x h of one colour).
  vantor::MemoryImage* AddImage(const std::string& path, int width, int height, uint32_t argb = 0xFFFFFFFFu);

  vantor::Image* GetImage(const std::string& path) override;
  vantor::Image* GetGreyImage(const std::string& path) override { return GetImage(path); }
  const zorvik::CFrameSequence& GetFrames(const std::string& pattern) override;

  std::wstring GetText(int number) const override { return mTexts.GetText(number); }
  const zorvik::CGameTexts& GetTexts() const override { return mTexts; }
  vantor::ImageFont* GetFont(zorvik::CGameFont) const override { return nullptr; }
  const zorvik::CGameSettings& GetSettings() const override { return mSettings; }
  const zorvik::CBook& GetBook() const override { return mBook; }
  const zorvik::CBannerRows& GetBannerRows() const override { return mBannerRows; }
  zorvik::CProfileStore& GetProfileStore() override;
  const std::map<int, int>& GetBossLevels() const override { return mBossLevels; }

  void PlaySound(zorvik::CSound id) override { mSounds.push_back(id); }
  void PlaySound(zorvik::CSound id, int) override { mSounds.push_back(id); }
  void PlaySoundFile(const std::string& path) override { mSoundFiles.push_back(path); }
  void StartLoopingSound(zorvik::CSound id) override { mLoops[id] = true; }
  void StopLoopingSound(zorvik::CSound id) override { mLoops[id] = false; }
  void RequestSlowMotionSound() override { ++mSlowMotionRequests; }
  void StartBeeBuzz() override { mBeeBuzz = true; }
  void StopBeeBuzz() override { mBeeBuzz = false; }
  void StartPenSound() override { mPen = true; }
  void StopPenSound() override { mPen = false; }
  void PlayMusic(const std::string& file) override { mMusic = file; }
  double GetPreloadProgress() override { return mPreloadProgress; }
  void PlayMusic2(const std::string& file) override { mMusic2 = file; }
  void StopMusic2() override { mMusic2.clear(); }

  void SetCursor(zorvik::CGameCursor kind) override { mCursor = kind; }
  void SwitchScreen(const std::string& fileName, bool) override { mScreens.push_back(fileName); }
  bool IsDialogOpen(int dialogId) override { return mOpenDialogs.count(dialogId) > 0; }
  void OpenDialog(std::unique_ptr<vantor::Dialog> dialog) override;
  bool CloseDialog(int dialogId) override;
  // Builds the game's own result dialog and opens it.
  void ShowResultDialog(const zorvik::CGameResult& result, zorvik::CResultListener& listener) override;
  // The dialog open under the id, none when there is none.
  vantor::Dialog* GetDialog(int dialogId) const;
  vantor::Dialog* FindDialog(int dialogId) override { return GetDialog(dialogId); }
  // Built over mCurrentBoard when the test set one; always counted.
  void OpenOptionsDialog() override;
  void OpenBookDialog() override;
  // The game's own profile dialogs, placed in a 600-pixel window.
  void OpenUserManagerDialog() override;
  void OpenCreateUserDialog() override;
  void OpenDeleteUserDialog(const std::wstring& profileName) override;

  double GetSfxVolume() override { return mSfxVolume; }
  void SetSfxVolume(double volume) override { mSfxVolume = volume; }
  double GetMusicVolume() override { return mMusicVolume; }
  void SetMusicVolume(double volume) override { mMusicVolume = volume; }
  bool IsWindowed() const override { return mWindowed; }
  // Counted; the mode changes unless the test refuses it.
  void SetScreenMode(bool windowed) override;
  bool AreCustomCursorsEnabled() const override { return mCustomCursors; }
  void EnableCustomCursors(bool enabled) override { mCustomCursors = enabled; }
  bool AreColourSymbolsShown() const override { return mColourSymbols; }
  void ShowColourSymbols(bool shown) override { mColourSymbols = shown; }
  void SaveSettings() override { ++mSettingsSaves; }
  // One update of every open dialog (the application would tick them).
  void UpdateDialogs();
  void SetScreenHandover(const zorvik::CScreenHandover& handover) override { mHandover = handover; }
  const zorvik::CScreenHandover& GetScreenHandover() const override { return mHandover; }

  // Filled by the test.
  zorvik::CGameSettings mSettings;
  zorvik::CGameTexts mTexts;
  zorvik::CBook mBook;
  zorvik::CBannerRows mBannerRows;
  std::map<int, int> mBossLevels;
  std::map<std::string, zorvik::CFrameSequence> mFrames;
  std::map<int, bool> mOpenDialogs;  // a test may mark an id open without a dialog
  // When set, dialogs are shown in it while open, as the application would.
  vantor::WidgetManager* mWidgetManager = nullptr;
  // The board the options and book dialogs open over.
  zorvik::CBaseBoard* mCurrentBoard = nullptr;
  double mSfxVolume = 0.85;
  double mMusicVolume = 0.85;
  bool mWindowed = true;
  bool mRefuseScreenMode = false;
  bool mCustomCursors = true;
  bool mColourSymbols = false;
  // The profile store works in this folder (a scratch folder of its own when
  // left empty); made on first use.
  std::string mProfileFolder;

  // Recorded.
  std::vector<zorvik::CSound> mSounds;
  std::vector<std::string> mSoundFiles;
  std::map<zorvik::CSound, bool> mLoops;
  int mSlowMotionRequests = 0;
  bool mBeeBuzz = false;
  bool mPen = false;
  std::string mMusic;
  double mPreloadProgress = 1.0;
  std::string mMusic2;
  zorvik::CGameCursor mCursor = zorvik::CGameCursor::Pointer;
  std::vector<std::string> mScreens;
  zorvik::CScreenHandover mHandover;
  std::vector<zorvik::CGameResult> mResults;
  int mOptionsRequests = 0;
  int mBookRequests = 0;
  std::vector<bool> mScreenModeRequests;
  int mSettingsSaves = 0;

 private:
  std::map<int, std::unique_ptr<vantor::Dialog>> mDialogs;
  // Closed dialogs live on to the end of the test, as the application
  // deletes them only after the tick that closed them.
  std::vector<std::unique_ptr<vantor::Dialog>> mClosedDialogs;
  std::map<std::string, std::unique_ptr<vantor::MemoryImage>> mImages;
  std::unique_ptr<TempDir> mOwnFolder;
  std::unique_ptr<zorvik::CProfileStore> mProfiles;
};

}  // namespace zorvik_test
