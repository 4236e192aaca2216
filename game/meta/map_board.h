// The world map between levels: one point per story level over animated
// water, each completed level marked with its medal, the next playable level
// active, an animated arrow at the player's place and the profile's total
// score. The active point starts its level; an older point opens its
// statistics, from which it can be replayed. After a first win the won point
// bursts into its medal star while the arrow travels to the newly opened
// point.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/screen_shade.h"
#include "game/play/base_board.h"

namespace vantor {
class ButtonWidget;
class Dialog;
class Image;
}  // namespace vantor

namespace zorvik {

struct CMapSetting;

class CMapBoard final : public CBaseBoard {
 public:
  static constexpr float ARROW_OFFSET = -45.0f;
  static constexpr float HOVER_RADIUS = 15.0f;
  static constexpr int kOptionsButton = 2;
  static constexpr int kAwardsButton = 3;

  CMapBoard(std::string fileName, CGameServices& services);
  ~CMapBoard() override;

  // The level just won; firstTime when it had no result in the profile before.
  void OnLevelWon(int level, bool firstTime);
  // Replays a level (from its statistics dialog).
  void StartLevel(int level);
  void ReturnToMainMenu();
  void OnOptionsClosed() override;

  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  void KeyDown(int key) override;
  using vantor::Widget::KeyDown;
  using vantor::Widget::MouseDown;
  void MouseDown(int x, int y, int signedClicks) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;

  // The picture the point of this map entry shows now, as its name below
  // "images/mainmenu/worldmap_menuparts/" ("point_gold_over").
  std::string PointPicture(const CMapSetting& point) const;
  // The picture of a completed point.
  std::string GetPointImage(int level) const;
  bool IsBossLevel(int level) const;

  // Read by the tests and tools.
  const std::string& GetCommand() const { return mCommand; }
  int GetLastLevel() const { return mLastLevel; }
  int GetHoverLevel() const { return mHoverLevel; }
  int GetAnimState() const { return mAnimState; }
  float GetClickTimer() const { return mClickTimer; }
  float GetShade() const { return mShade.Get(); }
  int GetTotalScore() const { return mTotalScore; }
  bool IsArrowShown() const { return mShowArrow; }
  float GetArrowX() const { return mArrowX; }
  float GetArrowY() const { return mArrowY; }
  float GetArrowTargetX() const { return mArrowTargetX; }
  float GetArrowTargetY() const { return mArrowTargetY; }
  int GetStarLevel() const { return mStarLevel; }
  float GetGoldStar() const { return mGoldStar; }
  float GetSilverStar() const { return mSilverStar; }
  float GetBronzeStar() const { return mBronzeStar; }
  vantor::ButtonWidget* GetButton(int id) const;

 private:
  const CMapSetting* FindPoint(int level) const;
  void UpdateHover();
  // Advances the first star still playing; the star's position afterwards,
  // or none when no star plays.
  float* AdvanceStar();
  bool AnyStarPlaying() const;
  void MoveArrow();
  void UpdatePress();
  void OpenStatistics(int level);
  void OpenOptions();
  void PlaceAndOpen(std::unique_ptr<vantor::Dialog> dialog);
  vantor::Image* Picture(const std::string& name) const;
  void DrawPoints(vantor::Graphics* g);

  // What the map shows, in the units it is drawn in (whole frames, whole
  // pixels): the water and the arrow change 25 times a second, so the map
  // draws 25 frames a second, not one every tick.
  struct CLook {
    int mWaterFrame = 0, mArrowFrame = 0, mArrowX = 0, mArrowY = 0;
    bool mShowArrow = false;
    int mAnimState = 0, mLastLevel = 0, mHoverLevel = 0;
    bool mClickWaiting = false;
    int mTotalScore = 0;
    std::array<int, 3> mStars{};
    int mStarX = 0, mStarY = 0, mStarLevel = 0;
    float mShade = 0.0f;
    bool operator==(const CLook&) const = default;
  };
  CLook Look() const;
  void UpdateState();
  void UpdateLook();

  std::string mCommand;
  vantor::Dialog* mOptionsDialog = nullptr;
  std::unique_ptr<vantor::ButtonWidget> mOptionsButton;
  std::unique_ptr<vantor::ButtonWidget> mAwardsButton;
  std::vector<vantor::Image*> mArrowFrames;
  float mArrowFrame = 0.0f;
  float mArrowX = 0.0f;
  float mArrowY = 0.0f;
  float mArrowTargetX = 0.0f;
  float mArrowTargetY = 0.0f;
  bool mShowArrow = true;
  std::vector<vantor::Image*> mWaterFrames;
  float mWaterFrame = 0.0f;
  int mAnimState = 0;
  int mLastLevel = 0;
  int mHoverLevel = -1;
  float mClickTimer = 10.0f;
  CScreenShade mShade;
  int mTotalScore = 0;
  std::vector<vantor::Image*> mGoldStarFrames;
  std::vector<vantor::Image*> mSilverStarFrames;
  std::vector<vantor::Image*> mBronzeStarFrames;
  float mGoldStar = 100.0f;
  float mSilverStar = 100.0f;
  float mBronzeStar = 100.0f;
  float mStarX = 0.0f;
  float mStarY = 0.0f;
  int mStarLevel = -1;
  CLook mShownLook;
  bool mShownOnce = false;
};

}  // namespace zorvik
