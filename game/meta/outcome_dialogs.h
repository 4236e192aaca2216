// The result dialogs other than the level statistics: the boss victory, the
// defeats on a story and a boss level, and the results of a survival game.
#pragma once

#include <string>

#include "game/meta/result_dialog.h"

namespace zorvik {

// The boss is beaten: the next level opens at once; the story picture of
// the beaten boss shows when there is one.
class CWinBossDialog final : public CResultDialog {
 public:
  CWinBossDialog(CGameServices& services, int level);
  void SetStoryPicture(vantor::Image* picture) { mStoryPicture = picture; }

 private:
  void PlaceButtons() override;
  void DrawContent(vantor::Graphics* g) override;
  void OnButton(int id) override;

  vantor::Image* mStoryPicture = nullptr;
};

// A lost story level: restart it or go back to the map. The profile stays
// as it was.
class CLoseDialog : public CResultDialog {
 public:
  explicit CLoseDialog(CGameServices& services);
  // "restart_level" or "to_map" once a button was pressed.
  const std::string& GetCommand() const { return mCommand; }

 protected:
  CLoseDialog(CGameServices& services, int id, const Timing& timing, const char* picture);

 private:
  void PlaceButtons() override;
  void DrawContent(vantor::Graphics* g) override;
  void OnButton(int id) override;
  void OnShown() override;

  std::string mCommand;
  const char* mStoryPicture;
};

// A lost boss level: the same choice, shown without fades and closed at
// once by either button.
class CLoseBossDialog final : public CLoseDialog {
 public:
  explicit CLoseBossDialog(CGameServices& services);
};

// A finished survival game: score and time count up one after the other;
// opening it enters the result into the best results of its field size.
class CSurviveStatsDialog final : public CResultDialog {
 public:
  explicit CSurviveStatsDialog(CGameServices& services);
  ~CSurviveStatsDialog() override;

  void SetResult(int seconds, int score, const std::string& sizeName);
  void SkipCounting();

  using vantor::Dialog::MouseDown;
  void MouseDown(int x, int y, int signedClicks) override;
  void Draw(vantor::Graphics* g) override;

  float GetScoreProgress() const { return mScoreProgress; }
  float GetTimeProgress() const { return mTimeProgress; }
  // The shown time, "%i:%.2i" of the counted seconds.
  std::wstring GetShownTime() const;

 private:
  void PlaceButtons() override;
  void DrawContent(vantor::Graphics* g) override;
  void UpdateLive() override;
  void OnButton(int id) override;
  void StopLoop(int loop);

  int mSeconds = 0;
  int mScore = 0;
  float mScoreProgress = 0.0f;
  float mTimeProgress = 0.0f;
  bool mLoopStarted[2] = {false, false};
  bool mLoopStopped[2] = {false, false};
  bool mPaperPlayed = false;
};

}  // namespace zorvik
