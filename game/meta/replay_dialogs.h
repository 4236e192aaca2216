// The map's statistics of a completed level, with the choice to play it
// again: the stored score and awards of a story level, or the picture of the
// beaten boss of a boss level.
#pragma once

#include <string>
#include <vector>

#include "game/meta/result_dialog.h"

namespace zorvik {

class CReplayDialog : public CResultDialog {
 public:
  CReplayDialog(CGameServices& services, const std::string& picture, int id, int level);
  bool IsReplayChosen() const { return mReplay; }
  int GetLevel() const { return mLevel; }

 protected:
  int mLevel;

 private:
  void PlaceButtons() override;
  void OnButton(int id) override;

  bool mReplay = false;
};

class CReplayLevelsDialog final : public CReplayDialog {
 public:
  CReplayLevelsDialog(CGameServices& services, const std::string& picture, int level);
  // The stored awards in name order, as they are shown.
  const std::vector<std::string>& GetAwards() const { return mAwards; }
  int GetScore() const { return mScore; }

 private:
  void DrawContent(vantor::Graphics* g) override;

  std::vector<std::string> mAwards;
  int mScore = 0;
};

class CReplayBossDialog final : public CReplayDialog {
 public:
  CReplayBossDialog(CGameServices& services, const std::string& picture, int level);

 private:
  void DrawContent(vantor::Graphics* g) override;

  vantor::Image* mBossPicture = nullptr;
};

// The picture of a beaten boss, "images/mainmenu/story_menuparts/boss_%.2i_defeat".
std::string BossDefeatPicture(int bossNumber);
// Text `number` used as a format with one integer argument.
std::wstring FormatText(const std::wstring& format, int value);

}  // namespace zorvik
