// The main menu: a layered jungle with drifting clouds and swaying plants, the
// column of six wooden buttons that slides in from the right, the profile box
// on the left and the survival page, which takes the column's place with the
// size desk, its arrows, start and back buttons and the board of the best
// survival results.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/meta/screen_shade.h"
#include "game/play/base_board.h"

namespace vantor {
class ButtonWidget;
class Image;
}  // namespace vantor

namespace zorvik {

class CMeshAnimation;

class CMenuBoard final : public CBaseBoard {
 public:
  enum Button : int {
    BUTTON_ADVENTURE = 1,
    BUTTON_SURVIVAL = 2,
    BUTTON_HALL_OF_FAME = 3,
    BUTTON_OPTIONS = 4,
    BUTTON_CREDITS = 5,
    BUTTON_QUIT = 6,
    BUTTON_PROFILE = 7,
    BUTTON_BACK = 8,
    BUTTON_NEXT = 9,
    BUTTON_PREV = 10,
    BUTTON_START = 11,
    BUTTON_DIFFICULTY_UP = 12,
    BUTTON_DIFFICULTY_DOWN = 13,
    BUTTON_COUNT = 13
  };
  // The survival page's sliding parts, in the order they come in.
  enum SurvivalPart : int { PART_DESK, PART_ARROWS, PART_START, PART_BACK, PART_COUNT };
  static constexpr int kColumnButtons = 6;
  static constexpr float kColumnOut = 400.0f;
  static constexpr float kBoardOut = 650.0f;

  CMenuBoard(std::string fileName, CGameServices& services);
  ~CMenuBoard() override;

  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  using vantor::Widget::KeyDown;
  void KeyDown(int key) override;
  void KeyUp(int key) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;
  void OnOptionsClosed() override;
  void OnCreditsClosed() override;

  // The survival size the page shows: 1 small, 2 medium, 3 big. Kept for the
  // whole run, so the page opens on the size last played.
  static int GetSurvivalSize() { return sSurvivalSize; }
  static void SetSurvivalSize(int size) { sSurvivalSize = size; }
  // Whether the profile has opened this survival size (1..3).
  bool IsSizeUnlocked(int size) const;

  // Read by the tests and tools.
  const std::string& GetCommand() const { return mCommand; }
  const std::string& GetNextFile() const { return mNextFile; }
  float GetColumnOffset(int index) const { return mColumn[size_t(index)]; }
  float GetSurvivalOffset(SurvivalPart part) const { return mSurvival[size_t(part)]; }
  float GetBoardOffset() const { return mBoardOffset; }
  float GetPanelAlpha() const { return mPanelAlpha; }
  float GetShade() const { return mShade.Get(); }
  int GetHighlightRow() const { return mHighlightRow; }
  vantor::ButtonWidget* GetButton(int id) const;

 private:
  void CaptureUnlocks();
  void TakeSurvivalHandover();
  void UpdateCommand();
  void SlideColumnOut();
  // Moves all six column buttons toward their home; true once all are there.
  bool SlideColumnHome();
  void SlideSurvivalIn();
  void SlideSurvivalOut();
  void OpenColumnDialog(int dialogId);
  void FindHighlightedRow();
  void PlayRollSounds(const std::array<float, kColumnButtons>& column, const std::array<float, PART_COUNT>& survival);
  void PlaceButtons();
  std::string SizeName() const;

  // The options, credits and profile dialogs; should one not open, the menu
  // carries on without it.
  void OpenProfileManager();
  void OpenCreateProfile();
  void OpenOptions();
  void OpenCredits();

  void DrawBackground(vantor::Graphics* g);
  void DrawProfileBox(vantor::Graphics* g);
  void DrawSurvivalPage(vantor::Graphics* g);
  void DrawResultRows(vantor::Graphics* g, float glowAlpha);

  // Everything the menu shows apart from its swaying plants (the clouds in
  // half pixels). The menu draws a frame when this changed, or when the
  // plants moved visibly (half a pixel) and four ticks have passed since the
  // last frame: 25 frames a second show their slow sway, a hundred cost a
  // whole core on a software renderer.
  struct CLook {
    std::array<float, kColumnButtons> mColumn{};
    std::array<float, PART_COUNT> mSurvival{};
    float mBoardOffset = 0.0f;
    float mPanelAlpha = 0.0f;
    float mShade = 0.0f;
    int mHighlightRow = -1;
    float mHighlightAlpha = 0.0f;
    int mSurvivalSize = 0;
    std::array<bool, 3> mUnlocked{};
    bool mF1Held = false;
    std::wstring mProfileName;
    int mDifficulty = -1;
    std::array<int, 3> mCloudHalfPixels{};
    bool operator==(const CLook&) const = default;
  };
  CLook Look() const;
  bool LooksDifferent() const;
  void MarkShown();

  static int sSurvivalSize;

  std::string mCommand;
  std::string mNextFile;
  bool mDialogOpened = false;
  bool mNextFileFading = false;
  std::array<std::unique_ptr<vantor::ButtonWidget>, BUTTON_COUNT> mButtons;
  std::array<std::unique_ptr<CMeshAnimation>, 4> mAnimations;
  std::array<float, 3> mClouds{};
  std::array<float, kColumnButtons> mColumn{};
  std::array<float, PART_COUNT> mSurvival{};
  float mBoardOffset = kBoardOut;
  float mBoardSpeed = 0.0f;
  float mPanelAlpha = 0.0f;
  CScreenShade mShade;
  bool mShowSoundPlayed = false;
  std::array<bool, 3> mUnlocked{};
  // A survival game just ended, to be highlighted in its table.
  bool mHasResult = false;
  std::wstring mResultName;
  int mResultScore = 0;
  int mResultSeconds = 0;
  int mHighlightRow = -1;
  float mHighlightAlpha = 0.0f;
  bool mHighlightRising = false;
  bool mF1Held = false;
  CLook mShownLook;
  bool mShownOnce = false;
  static constexpr int kTicksPerSwayFrame = 4;
  int mTicksSinceShown = 0;
};

}  // namespace zorvik
