/*
 * Implements the statistics dialogs the map opens for a level already played, on top of
 * CResultDialog. CReplayDialog adds Back and Replay buttons placed from the bottom and records
 * which one ended it; the two subclasses fill DrawContent with a level's score and awards or a
 * boss's defeat picture. Either button starts the base class's closing, and IsReplayChosen then
 * tells the choice.
 */
#include "game/meta/replay_dialogs.h"

#include <cstdio>

#include "engine/graphics/graphics.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr int kBackButton = 1;
constexpr int kReplayButton = 2;
constexpr const char* kLevelComplete = "level_complete_flag";
}  // namespace

std::string BossDefeatPicture(int bossNumber) {
  char path[96];
  // The %.2i pads the number to two digits: boss 3 gives boss_03_defeat.
  std::snprintf(path, sizeof path, "images/mainmenu/story_menuparts/boss_%.2i_defeat", bossNumber);
  return path;
}

std::wstring FormatText(const std::wstring& format, int value) {
  // Only a single integer conversion is honoured; any other text stands as it is.
  const size_t at = format.find(L"%i") != std::wstring::npos ? format.find(L"%i") : format.find(L"%d");
  if (at == std::wstring::npos) return format;
  // The two-character conversion is cut out and the number put in its place: "Level %i" with 7
  // gives "Level 7"; %i is looked for before %d.
  return format.substr(0, at) + std::to_wstring(value) + format.substr(at + 2);
}

CReplayDialog::CReplayDialog(CGameServices& services, const std::string& picture, int id, int level)
    : CResultDialog(services, picture, id, Timing()), mLevel(level) {
  AddButton(kBackButton, "images/mainmenu/worldmap_menuparts/button_statistic_back");
  AddButton(kReplayButton, "images/mainmenu/worldmap_menuparts/button_statistic_replay");
  services.SetCursor(CGameCursor::Pointer);
}

void CReplayDialog::PlaceButtons() {
  // Back stands 60 pixels above the bottom and Replay 87, so Replay is the higher of the two.
  PlaceButtonFromBottom(kBackButton, 60);
  PlaceButtonFromBottom(kReplayButton, 87);
}

void CReplayDialog::OnButton(int id) {
  if (id != kBackButton && id != kReplayButton) return;
  // The choice is stored before closing starts, so it is already set when a follow-up runs.
  mReplay = id == kReplayButton;
  StartClosing();
}

CReplayLevelsDialog::CReplayLevelsDialog(CGameServices& services, const std::string& picture, int level)
    : CReplayDialog(services, picture, DIALOG_MAP_LEVEL_STATISTICS, level) {
  CProfileStore& profiles = services.GetProfileStore();
  for (const std::string& medal : profiles.GetMedals(level)) {
    // The completion flag is kept among the medals but is not an award to show, so it is dropped.
    if (medal != kLevelComplete) mAwards.push_back(medal);
  }
  mScore = profiles.GetLevelScore(level);
}

void CReplayLevelsDialog::DrawContent(vantor::Graphics* g) {
  const int centre = mWidth / 2;
  // The level number goes into text 63 through FormatText.
  DrawCentred(g, FormatText(mServices.GetText(63), mLevel), centre, 50);
  DrawCentred(g, mServices.GetText(64), centre, 80);
  DrawCentred(g, mServices.GetText(65), centre, 160);
  DrawCentred(g, std::to_wstring(mScore), centre, 117);
  DrawAwards(g, mAwards);
}

CReplayBossDialog::CReplayBossDialog(CGameServices& services, const std::string& picture, int level)
    : CReplayDialog(services, picture, DIALOG_MAP_BOSS_STATISTICS, level) {
  const auto& bosses = services.GetBossLevels();
  auto boss = bosses.find(level);
  // A level missing from the boss table leaves no picture, and DrawContent then shows only the two
  // lines.
  if (boss != bosses.end()) mBossPicture = services.GetImage(BossDefeatPicture(boss->second));
}

void CReplayBossDialog::DrawContent(vantor::Graphics* g) {
  DrawCentred(g, FormatText(mServices.GetText(63), mLevel), mWidth / 2, 40);
  DrawCentred(g, mServices.GetText(66), mWidth / 2, 60);
  if (mBossPicture != nullptr) g->DrawImage(mBossPicture, 38, 76);
}

}  // namespace zorvik
