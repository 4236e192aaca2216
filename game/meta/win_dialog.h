// The level statistics after a won story level: the score counts up with its
// loop sound, then the awards appear one by one, each with an explanation
// that shows while the mouse rests on it. Opening it records the win in the
// profile (next level, score, level award); the board grants the other awards
// through AddAward. A click anywhere skips the counting; OK then closes.
#pragma once

#include <string>
#include <vector>

#include "game/meta/result_dialog.h"

namespace zorvik {

class CWinDialog final : public CResultDialog {
 public:
  CWinDialog(CGameServices& services, std::string levelKey);
  ~CWinDialog() override;

  // Stores the score, opens the next level, grants the level award from the
  // lives left and records the score where it beats the level's best.
  void SetResult(int level, int score, int lives);
  // Queued for showing and recorded in the level's medal set.
  void AddAward(const std::string& name);
  void SkipCounting();
  using vantor::Dialog::MouseDown;
  void MouseDown(int x, int y, int signedClicks) override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;

  float GetScoreProgress() const { return mScoreProgress; }
  const std::vector<std::string>& GetPendingAwards() const { return mPendingAwards; }
  const std::vector<std::string>& GetShownAwards() const { return mShownAwards; }
  float GetHelpAlpha(size_t index) const { return mHelpAlpha[index]; }

 private:
  void PlaceButtons() override;
  void DrawContent(vantor::Graphics* g) override;
  void UpdateAlways() override;
  void UpdateLive() override;
  void OnButton(int id) override;
  void StopCountLoop();
  void ShowAward(const std::string& name);
  bool IsCounting() const { return mScoreProgress < 1.0f || !mPendingAwards.empty(); }

  std::string mLevelKey;
  int mScore = 0;
  float mScoreProgress = 0.0f;
  std::vector<std::string> mPendingAwards;
  std::vector<std::string> mShownAwards;
  std::vector<float> mHelpAlpha;
  float mMedalTimer = 0.0f;
  bool mLoopStarted = false;
  bool mLoopStopped = false;
};

// The explanation text of an award, 0 for a name without one.
int AwardTextNumber(const std::string& name);

}  // namespace zorvik
