// How a level ends: the win banner, the results written to the profile, the
// defeat, and leaving the board for the map, the menu or the closing story.
// The result dialogs come later; until then the board goes straight on to
// where each would lead.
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
  RecordWin();
  StartLeaving();
}

// What the level statistics would write: the level's medal set replaced by
// this win, the next level opened, the score and the awards.
void CGameBoard::RecordWin() {
  CProfileStore& profiles = mServices.GetProfileStore();
  const std::string key = std::to_string(mLevel.mLevelNumber);
  profiles.ClearMedals(key);
  profiles.AddMedal(key, "level_complete_flag");
  mServices.PlaySound(CSound::Win);
  profiles.AdvanceLevel(mLevel.mLevelNumber);
  CLevelRecord record;
  record.mLives = mLives;
  record.mIceBroken = mIceBroken;
  record.mBeesHit = mBeesHit;
  record.mCoinsCollected = mCoinsCollected;
  const std::vector<CBrick*>& locked = mBrickField->GetLockedBricks();
  record.mLocksTotal = int(locked.size());
  record.mLocksLeft = int(std::count_if(locked.begin(), locked.end(), [](CBrick* brick) { return brick->IsLocked(); }));
  record.mSpellsUsed = mSpellsUsed;
  const std::vector<std::string> awards = LevelAwards(record);
  // The level award comes with the score, the others after it.
  auto award = awards.begin();
  if (award != awards.end() && award->rfind("award_level_", 0) == 0) profiles.AddMedal(key, *award++);
  profiles.SetLevelScore(mLevel.mLevelNumber, mScore);
  for (; award != awards.end(); ++award) profiles.AddMedal(key, *award);
}

void CGameBoard::OnLevelLost() {
  if (mOutcome != CLevelOutcome::None) return;
  mPaused = true;
  mOutcome = CLevelOutcome::Lost;
  if (mLevel.mSurvive) {
    mServices.GetProfileStore().AddSurvivalResult(SurvivalSizeName(mLevel.mBoardSize), mScore,
                                                  int(mPlayTime));
    StartLeaving();
    return;
  }
  // The defeat would offer a restart or the map; without it the board goes
  // back to the map, leaving the profile as it was.
  mPaused = false;
  CloseTowardsMap();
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

// The tutorial's dialog classes are not on the board yet, so every dialog
// behaves as one whose file is missing: it closes at once, and the board
// returns to the state it interrupted.
void CGameBoard::ShowDialog(const std::string& /*file*/) {
  EnterDialogState();
}

void CGameBoard::ShowSmallDialog(int /*textNumber*/) {
  EnterDialogState();
}

void CGameBoard::EnterDialogState() {
  if (mState != CBoardState::Dialog) mReturnState = mState;
  mState = CBoardState::Dialog;
  mServices.SetCursor(CGameCursor::Pointer);
}

}  // namespace zorvik
