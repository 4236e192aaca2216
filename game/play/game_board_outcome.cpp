// How a level ends: the win banner, the result dialog that records and shows
// the outcome, and what follows it: leaving the board for the map, the menu
// or the closing story, a restart, or the way back to the map after a defeat.
#include <algorithm>
#include <cmath>

#include "game/data/profile_store.h"
#include "game/effects/banner.h"
#include "game/effects/screen_fade.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/level_awards.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
constexpr float kLeaveAcceleration = 4.0f * kTick;
constexpr float kLeaveSpeed = 3.0f;
constexpr float kSidePanelsOut = 300.0f;
constexpr float kBonusPanelOut = 300.0f;
constexpr float kFieldOut = 600.0f;
// Each piece starts sliding out once the one before is this far out.
constexpr float kNextPieceStarts = 150.0f;
constexpr int kLastLevel = 35;

const char* SurvivalSizeName(BoardSize size) {
  switch (size) {
    case BOARD_SIZE_MEDIUM:
      return "medium";
    case BOARD_SIZE_SMALL:
      return "small";
    case BOARD_SIZE_BIG:
      break;
  }
  return "big";
}

// One slide-out step: the speed grows up to its limit, the offset towards its end.
void SlideOut(float& offset, float& speed, float end) {
  speed = std::min(kLeaveSpeed, speed + kLeaveAcceleration);
  offset = std::min(end, offset + speed);
}
}  // namespace

void CGameBoard::StartWinBanner() {
  mWinBannerStarted = true;
  mWinBanner->Start();
}

void CGameBoard::OnLevelWon() {
  mPaused = true;
  mOutcome = CLevelOutcome::Won;
  if (mLevel.mBossLevel) {
    ShowBossVictory();
  } else {
    ShowLevelStatistics();
  }
}

void CGameBoard::OnLevelLost() {
  if (mOutcome != CLevelOutcome::None) return;
  mPaused = true;
  mOutcome = CLevelOutcome::Lost;
  CGameResult result = ResultOf(CResultKind::Defeat);
  if (mLevel.mSurvive) {
    result.mKind = CResultKind::SurvivalResults;
    result.mSeconds = int(mPlayTime);
    result.mSizeName = SurvivalSizeName(mLevel.mBoardSize);
  } else if (mLevel.mBossLevel) {
    result.mKind = CResultKind::BossDefeat;
  }
  mServices.ShowResultDialog(result, *this);
}

CGameResult CGameBoard::ResultOf(CResultKind kind) const {
  CGameResult result;
  result.mKind = kind;
  result.mLevelNumber = mLevel.mLevelNumber;
  result.mScore = mScore;
  result.mLives = mLives;
  if (mWidth > 0 && mHeight > 0) {
    result.mBoardWidth = mWidth;
    result.mBoardHeight = mHeight;
  }
  return result;
}

// The level's medal set starts afresh with this win; the dialog adds the
// next level, the score and the level award, then the other awards in the
// order they are shown.
void CGameBoard::ShowLevelStatistics() {
  CProfileStore& profiles = mServices.GetProfileStore();
  const std::string key = std::to_string(mLevel.mLevelNumber);
  profiles.ClearMedals(key);
  profiles.AddMedal(key, "level_complete_flag");
  mServices.PlaySound(CSound::Win);
  CLevelRecord record;
  record.mLives = mLives;
  record.mIceBroken = mIceBroken;
  record.mBeesHit = mBeesHit;
  record.mCoinsCollected = mCoinsCollected;
  const std::vector<CBrick*>& locked = mBrickField->GetLockedBricks();
  record.mLocksTotal = int(locked.size());
  record.mLocksLeft = int(std::count_if(locked.begin(), locked.end(), [](CBrick* brick) { return brick->IsLocked(); }));
  record.mSpellsUsed = mSpellsUsed;
  CGameResult result = ResultOf(CResultKind::LevelStatistics);
  for (const std::string& award : LevelAwards(record)) {
    if (award.rfind("award_level_", 0) != 0) result.mAwards.push_back(award);
  }
  mServices.ShowResultDialog(result, *this);
}

// A beaten boss earns neither a score nor awards, only the next level.
void CGameBoard::ShowBossVictory() {
  mServices.PlaySound(CSound::Win);
  CProfileStore& profiles = mServices.GetProfileStore();
  const std::string key = std::to_string(mLevel.mLevelNumber);
  profiles.ClearMedals(key);
  profiles.AddMedal(key, "level_complete_flag");
  CGameResult result = ResultOf(CResultKind::BossVictory);
  // The dialog shows the very boss that was beaten.
  if (mBoss) result.mBossNumber = mBoss->GetBossNumber();
  mServices.ShowResultDialog(result, *this);
}

void CGameBoard::OnResultDialogClosed(CResultFollowUp followUp) {
  switch (followUp) {
    case CResultFollowUp::Leave:
      StartLeaving();
      break;
    case CResultFollowUp::RestartLevel:
      mPaused = false;
      mServices.SwitchScreen(mFileName);
      break;
    case CResultFollowUp::ToMap:
      mPaused = false;
      CloseTowardsMap();
      break;
  }
}

void CGameBoard::CloseTowardsMap() {
  mClosing = true;
  mServices.SetScreenHandover({});
  CScreenFade::Get().StartFadeOut();
}

void CGameBoard::StartLeaving() {
  mState = CBoardState::Leaving;
  mLeaveSpeed = mLeaveBonusSpeed = mLeaveFieldSpeed = 0.0f;
  mSidePanelOffset = mBonusPanelOffset = mFieldOffset = 0.0f;
}

void CGameBoard::UpdateLeaving() {
  if (mLeaveFadeStarted) {
    if (CScreenFade::Get().IsIdle()) FinishLeaving();
    return;
  }
  if (mSidePanelOffset == 0.0f) mServices.PlaySoundFile("sounds/interface/018_side_panels_hide");
  SlideOut(mSidePanelOffset, mLeaveSpeed, kSidePanelsOut);
  if (mSidePanelOffset < kNextPieceStarts) return;
  if (mBonusPanelOffset == 0.0f) mServices.PlaySoundFile("sounds/interface/016_bonus_panel_hide");
  SlideOut(mBonusPanelOffset, mLeaveBonusSpeed, kBonusPanelOut);
  if (mBonusPanelOffset < kNextPieceStarts) return;
  if (mFieldOffset == 0.0f) mServices.PlaySoundFile("sounds/interface/014_game_field_hide");
  SlideOut(mFieldOffset, mLeaveFieldSpeed, kFieldOut);
  if (mFieldOffset < kFieldOut) return;
  mLeaveFadeStarted = true;
  CScreenFade::Get().StartFadeOut();
}

void CGameBoard::FinishLeaving() {
  CProfileStore& profiles = mServices.GetProfileStore();
  CScreenHandover handover;
  if (mLevel.mSurvive) {
    handover.mProfileName = profiles.GetCurrentName();
    handover.mScore = mScore;
    handover.mPlayTime = mPlayTime;
    mServices.SetScreenHandover(handover);
    mServices.SwitchScreen("data/mainmenu.xml");
    return;
  }
  if (mLevel.mLevelNumber == kLastLevel) {
    profiles.AddToHallOfFame();
    mServices.SetScreenHandover(handover);
    mServices.SwitchScreen("data/end_story.xml");
    return;
  }
  handover.mLevelNumber = mLevel.mLevelNumber;
  handover.mFirstCompletion = mFirstCompletion;
  mServices.SetScreenHandover(handover);
  mServices.SwitchScreen("data/map.xml");
}

// The options dialog's three ways out; each acts only while it is open.
void CGameBoard::RequestMainMenu() {
  if (mState != CBoardState::Options) return;
  mCommand = "to_main_menu";
  CScreenFade::Get().StartFadeOut();
  mState = CBoardState::OptionsClosed;
}

void CGameBoard::RequestRestart() {
  if (mState != CBoardState::Options) return;
  mCommand = "restart_game";
  CScreenFade::Get().StartFadeOut();
  mState = CBoardState::OptionsClosed;
}

void CGameBoard::RequestLeaveLevel() {
  if (mState != CBoardState::Options) return;
  mCommand = mLevel.mSurvive ? "end_survive" : "to_map";
  if (!mLevel.mSurvive) CScreenFade::Get().StartFadeOut();
  mState = CBoardState::OptionsClosed;
}

void CGameBoard::OnOptionsClosed() {
  if (mState == CBoardState::Options) mState = CBoardState::OptionsClosed;
}

}  // namespace zorvik
