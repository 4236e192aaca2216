// What boards, effects, play objects and dialogs need from the running game:
// pictures, frame sequences, texts, fonts, sounds, music, the cursor, the
// settings, the profile store and the screen and dialog flow. The application
// implements it; everything below the application is handed one (tests hand a
// double), so no game object looks the application up by itself.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/frame_sequence.h"
#include "game/data/image_cache.h"

namespace vantor {
class Dialog;
class Image;
class ImageFont;
}  // namespace vantor

namespace zorvik {

class CBannerRows;
class CBook;
class CGameSettings;
class CGameTexts;
class CProfileStore;

// The game's bitmap fonts, in the order the application loads them.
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

// The game's cursor kinds; the application shows the pointer for all of them
// when custom cursors are off.
enum class CGameCursor {
  Pointer = 0,
  Pickup = 1,
  Question = 2,
  Key = 3,
  Hammer = 4,
  HammerDown = 5,
  HammerSpell = 6,  // animated: the application advances its frames
  HitClose = 7,
  HitOpen = 8,
};

// Sample ids of the sounds the application loads at start-up.
enum class CSound {
  CollectRight = 0,
  CollectWrong = 1,
  Switch = 2,
  Knock = 3,
  Defeat = 4,
  Win = 5,
  HitMetal = 6,
  BallBang = 7,
  Bomb = 8,
  CoinCollect = 9,
  BasketUp = 10,
  BasketDown = 11,
  BasketChange = 12,
  BoilingWater = 13,
  TimeReverse = 14,
  IceBreaking = 15,
  Ice = 16,
  Unlock = 17,
  IceBomb = 18,
  IceHitFirst = 19,    // ten instances of "sounds/ice_damage_01", played in turn
  IceCrackFirst = 29,  // "sounds/ice_damage_%.2i" with the id modulo 3, up to 38
  FogBomb = 39,
  HammerSpellDown = 40,
  WoodButtonOver = 41,
  WoodButtonClick = 42,
  PaperButtonOver = 43,
  PaperButtonClick = 44,
  ScoreCounting = 45,  // looped by StartLoopingSound
  Celebration = 46,    // looped by StartLoopingSound
};

// What a board leaving a level hands the screen it switches to: the map
// shows the level just won (none after a defeat), the menu the survival
// game just ended.
struct CScreenHandover {
  int mLevelNumber = 0;
  bool mFirstCompletion = false;
  std::wstring mProfileName;
  int mScore = 0;
  float mPlayTime = 0.0f;
};

// Application dialog ids.
enum CDialogId : int {
  DIALOG_LEVEL_STATISTICS = 0,
  DIALOG_DEFEAT = 1,
  DIALOG_BOSS_DEFEAT = 2,
  DIALOG_OPTIONS = 3,
  DIALOG_PROFILE_MANAGER = 4,
  DIALOG_CREATE_PROFILE = 5,
  DIALOG_DELETE_PROFILE = 6,
  DIALOG_BOSS_VICTORY = 7,
  DIALOG_SPELL_BOOK = 8,
  DIALOG_CREDITS = 9,
  DIALOG_SURVIVAL_RESULTS = 10,
  DIALOG_AWARDS = 11,
  DIALOG_MAP_LEVEL_STATISTICS = 12,
  DIALOG_MAP_BOSS_STATISTICS = 13,
};

// How a game on the board ended, as its result dialog shows and records it.
enum class CResultKind { LevelStatistics, BossVictory, Defeat, BossDefeat, SurvivalResults };

struct CGameResult {
  CResultKind mKind = CResultKind::Defeat;
  int mLevelNumber = 0;
  int mScore = 0;
  int mLives = 0;
  // The awards after the level award, in the order they were earned.
  std::vector<std::string> mAwards;
  int mBossNumber = 0;  // 0 when the level has no boss
  int mSeconds = 0;     // survival: whole seconds played
  std::string mSizeName;  // survival: "big", "medium" or "small"
  int mBoardWidth = 800;
  int mBoardHeight = 600;
};

// Where a result dialog leads once it has closed.
enum class CResultFollowUp { Leave, RestartLevel, ToMap };

// The board that opened a result dialog hears through this when it closed.
class CResultListener {
 public:
  virtual ~CResultListener() = default;
  virtual void OnResultDialogClosed(CResultFollowUp followUp) = 0;
};

class CGameServices : public CImageCache {
 public:
  ~CGameServices() override = default;

  // Pictures by path without extension; none when the file cannot be loaded.
  vantor::Image* GetImage(const std::string& path) override = 0;
  virtual vantor::Image* GetGreyImage(const std::string& path) = 0;
  // A frame sequence loaded at start-up, by its pattern (empty when none was).
  virtual const CFrameSequence& GetFrames(const std::string& pattern) = 0;

  virtual std::wstring GetText(int number) const = 0;
  virtual const CGameTexts& GetTexts() const = 0;
  virtual vantor::ImageFont* GetFont(CGameFont font) const = 0;
  virtual const CGameSettings& GetSettings() const = 0;
  virtual const CBook& GetBook() const = 0;
  virtual const CBannerRows& GetBannerRows() const = 0;
  virtual CProfileStore& GetProfileStore() = 0;
  // The share of the start-up pictures preloaded so far, 0 to 1 (1 once
  // loading has finished).
  virtual double GetPreloadProgress() { return 1.0; }
  // Level number to boss number for the levels that end in a boss.
  virtual const std::map<int, int>& GetBossLevels() const = 0;

  // Plays a sample of the start-up table once; pan as the sound manager takes it.
  virtual void PlaySound(CSound id) = 0;
  virtual void PlaySound(CSound id, int pan) = 0;
  virtual void PlaySoundFile(const std::string& path) = 0;
  virtual void StartLoopingSound(CSound id) = 0;
  virtual void StopLoopingSound(CSound id) = 0;
  // Asked for every tick in which slow motion runs; its loop fades with it.
  virtual void RequestSlowMotionSound() = 0;
  virtual void StartBeeBuzz() = 0;
  virtual void StopBeeBuzz() = 0;
  virtual void StartPenSound() = 0;
  virtual void StopPenSound() = 0;
  virtual void PlayMusic(const std::string& file) = 0;
  virtual void PlayMusic2(const std::string& file) = 0;
  virtual void StopMusic2() = 0;

  virtual void SetCursor(CGameCursor kind) = 0;

  // Replaces the current board with the one the data file names (after the
  // story check when asked); the old board is deleted once nothing dispatches
  // to it any more, so a board may ask for its own replacement.
  virtual void SwitchScreen(const std::string& fileName, bool storyCheck = false) = 0;
  // Kept for the next screen, which reads it when it is built.
  virtual void SetScreenHandover(const CScreenHandover& handover) = 0;
  virtual const CScreenHandover& GetScreenHandover() const = 0;
  // Whether a dialog with this application id is open.
  virtual bool IsDialogOpen(int dialogId) = 0;
  // Registers the dialog under its id (closing one already there) and gives
  // it the keyboard focus; the application owns it from then on.
  virtual void OpenDialog(std::unique_ptr<vantor::Dialog> dialog) = 0;
  virtual bool CloseDialog(int dialogId) = 0;
  // Opens the dialog that shows (and records) how the game ended; the
  // listener must outlive it or close it first.
  virtual void ShowResultDialog(const CGameResult& result, CResultListener& listener) = 0;
  // The dialog open under the id, none when there is none.
  virtual vantor::Dialog* FindDialog(int dialogId) = 0;
  // The options dialog over the current board, in the make that board calls
  // for (menu, map or game), and the spell book over the game board.
  virtual void OpenOptionsDialog() = 0;
  virtual void OpenBookDialog() = 0;
  // The profile manager, the new-profile dialog and the question asked
  // before a profile is deleted.
  virtual void OpenUserManagerDialog() = 0;
  virtual void OpenCreateUserDialog() = 0;
  virtual void OpenDeleteUserDialog(const std::wstring& profileName) = 0;

  // The player's choices kept in the settings store; volumes run 0..1.
  virtual double GetSfxVolume() = 0;
  virtual void SetSfxVolume(double volume) = 0;
  virtual double GetMusicVolume() = 0;
  virtual void SetMusicVolume(double volume) = 0;
  // The window mode in force, which may differ from the one last asked for.
  virtual bool IsWindowed() const = 0;
  virtual void SetScreenMode(bool windowed) = 0;
  virtual bool AreCustomCursorsEnabled() const = 0;
  virtual void EnableCustomCursors(bool enabled) = 0;
  // Colour-blind play: a shape of its own over every ball, basket and collect
  // spell of each colour.
  virtual bool AreColourSymbolsShown() const = 0;
  virtual void ShowColourSymbols(bool shown) = 0;
  virtual void SaveSettings() = 0;
};

}  // namespace zorvik
