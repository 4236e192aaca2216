// The time-reversal spell. While play runs, the board keeps the field as it
// was after each of the last three seconds' ticks (time_history.h). Firing
// the spell shows those moments backwards, three a tick, each put back on the
// field as it was, and then play goes on from the oldest: balls collected or
// lost since are back, and so are the score, the lives and the ice. The
// spells held are the player's and are not taken back; the spell fired stays
// spent.
//
// Moments are kept only while the board is in plain play: a spell waiting for
// its target, a special spell being handed out or a dialog starts the history
// afresh, so a rewind never lands in the middle of one of them.
#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/util/random.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/time_history.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr int kRewindStep = 3;  // moments shown backwards per tick
}  // namespace

int CGameBoard::GetRewindableTicks() const {
  return std::max(0, mHistory->GetCount() - 1);
}

int CGameBoard::GetRewindTicksLeft() const {
  return mRewindAt < 0 ? 0 : mRewindAt + 1;
}

void CGameBoard::RecordHistory() {
  if (mState != CBoardState::Play) {
    mHistory->Clear();
    return;
  }
  SaveMoment(mHistory->Push());
}

void CGameBoard::StartRewind() {
  mServices.PlaySound(CSound::TimeReverse);
  mState = CBoardState::TimeReversal;
  mRewindAt = mHistory->GetCount() - 1;
}

// One tick of the rewind: the next moment back is put on the field; the
// oldest ends it, and play goes on from there.
void CGameBoard::UpdateRewind() {
  if (mRewindAt < 0) {
    mState = CBoardState::Play;
    return;
  }
  mRewindAt = std::max(0, mRewindAt - kRewindStep);
  RestoreMoment(mHistory->At(mRewindAt));
  if (mRewindAt > 0) return;
  mRewindAt = -1;
  mHistory->KeepOldestOnly();
  mState = CBoardState::Play;
}

void CGameBoard::SaveMoment(CBoardMoment& m) const {
  m.mBalls.resize(mBalls.size());
  for (size_t i = 0; i < mBalls.size(); ++i) mBalls[i]->SaveMoment(m.mBalls[i]);
  const auto& bricks = mBrickField->GetBricks();
  m.mBricks.resize(bricks.size());
  for (size_t i = 0; i < bricks.size(); ++i) bricks[i]->SaveMoment(m.mBricks[i]);
  m.mSlots.resize(mSlots.size());
  for (size_t i = 0; i < mSlots.size(); ++i) {
    const CBonusSlot& slot = *mSlots[i];
    m.mSlots[i] = {slot.GetSpell(), slot.GetFlashTime(), slot.GetPendingSpell(), slot.GetPendingDelay()};
  }
  m.mBasketColours = mBasketColours;
  m.mCollected = mCollected;
  m.mFloatingTexts = mFloatingTexts;
  m.mTubes = mTubes;
  m.mSchedule = mSchedule;
  m.mRandom = vantor::GetRandom();
  m.mReturnState = int(mReturnState);
  m.mLives = mLives;
  m.mScore = mScore;
  m.mLostBalls = mLostBalls;
  m.mBallsCollected = mBallsCollected;
  m.mCoinsCollected = mCoinsCollected;
  m.mCoinCounter = mCoinCounter;
  m.mIceBroken = mIceBroken;
  m.mBombDropsLeft = mBombDropsLeft;
  m.mDropsReleased = mDropsReleased;
  m.mNextBallSerial = mNextBallSerial;
  m.mDisplayedScore = mDisplayedScore;
  m.mPlayTime = mPlayTime;
  m.mIceHitTime = mIceHitTime;
  m.mGoalReachedTimer = mGoalReachedTimer;
  m.mTimeScale = mTimeScale;
  m.mSlowMotionTimer = mSlowMotionTimer;
  m.mReleaseTimer = mReleaseTimer;
  m.mBeeTimer = mBeeTimer;
  m.mLifeGainFrame = mLifeGainFrame;
  m.mLifeLossFrame = mLifeLossFrame;
  m.mLastLifeKillTimer = mLastLifeKillTimer;
  m.mLastLifeWait = mLastLifeWait;
  m.mCoinFrame = mCoinFrame;
  m.mBrickClickTime = mBrickClickTime;
  m.mWisps = mWisps;
  m.mBees.resize(mBees.size());
  for (size_t i = 0; i < mBees.size(); ++i) mBees[i]->SaveMoment(m.mBees[i]);
  m.mIceExplosionTime = mIceExplosionTime;
  m.mIceExplosionHammered = mIceExplosionHammered;
  m.mShakeTimers = {mShakeTimers[0], mShakeTimers[1]};
  m.mShake = mShake;
  m.mLifeLossPoint = mLifeLossPoint;
  m.mAllLocksOpened = mAllLocksOpened;
  m.mLevelDone = mLevelDone;
  m.mNeedFog = mNeedFog;
  m.mLastLifeWaited = mLastLifeWaited;
  m.mTutorialStage = mTutorialStage;
  if (mBoss) mBoss->SaveMoment(m.mBoss);
  m.mBossDialogShown = mBossDialogShown;
}

void CGameBoard::RestoreMoment(const CBoardMoment& m) {
  // Balls still on the field are put back in place (their effects go on);
  // balls gone since are made again; balls dropped since go.
  std::vector<std::unique_ptr<CBall>> balls;
  balls.reserve(m.mBalls.size());
  for (const CBall::Moment& moment : m.mBalls) {
    auto found = std::find_if(mBalls.begin(), mBalls.end(), [&moment](const std::unique_ptr<CBall>& ball) {
      return ball != nullptr && ball->GetSerial() == moment.mSerial && ball->GetKind() == moment.mKind;
    });
    std::unique_ptr<CBall> ball = found != mBalls.end()
                                      ? std::move(*found)
                                      : std::make_unique<CBall>(*this, *mWorld, moment.mX, moment.mY, moment.mKind);
    ball->RestoreMoment(moment);
    balls.push_back(std::move(ball));
  }
  mBalls.clear();
  mBalls = std::move(balls);
  const auto& bricks = mBrickField->GetBricks();
  for (size_t i = 0; i < bricks.size() && i < m.mBricks.size(); ++i) bricks[i]->RestoreMoment(m.mBricks[i]);
  for (size_t i = 0; i < mSlots.size() && i < m.mSlots.size(); ++i) {
    const CSlotMoment& slot = m.mSlots[i];
    mSlots[i]->Restore(slot.mSpell, slot.mFlashTime, slot.mPendingSpell, slot.mPendingDelay);
  }
  mBasketColours = m.mBasketColours;
  mCollected = m.mCollected;
  mFloatingTexts = m.mFloatingTexts;
  mTubes = m.mTubes;
  // A survival stage reached stays reached: its intervals are kept.
  const CDropIntervals intervals = mSchedule.GetIntervals();
  mSchedule = m.mSchedule;
  mSchedule.SetIntervals(intervals);
  // Before the generator: making a trail may draw from it.
  RestoreWisps(m.mWisps);
  RestoreBees(m.mBees);
  mIceExplosionTime = m.mIceExplosionTime;
  mIceExplosionHammered = m.mIceExplosionHammered;
  vantor::GetRandom() = m.mRandom;
  mReturnState = CBoardState(m.mReturnState);
  mLives = m.mLives;
  mScore = m.mScore;
  mLostBalls = m.mLostBalls;
  mBallsCollected = m.mBallsCollected;
  mCoinsCollected = m.mCoinsCollected;
  mCoinCounter = m.mCoinCounter;
  mIceBroken = m.mIceBroken;
  mBombDropsLeft = m.mBombDropsLeft;
  mDropsReleased = m.mDropsReleased;
  mNextBallSerial = m.mNextBallSerial;
  mDisplayedScore = m.mDisplayedScore;
  mPlayTime = m.mPlayTime;
  mIceHitTime = m.mIceHitTime;
  mGoalReachedTimer = m.mGoalReachedTimer;
  mTimeScale = m.mTimeScale;
  mSlowMotionTimer = m.mSlowMotionTimer;
  mReleaseTimer = m.mReleaseTimer;
  mBeeTimer = m.mBeeTimer;
  if (mBoss) mBoss->RestoreMoment(m.mBoss);
  mBossDialogShown = m.mBossDialogShown;
  mLifeGainFrame = m.mLifeGainFrame;
  mLifeLossFrame = m.mLifeLossFrame;
  mLastLifeKillTimer = m.mLastLifeKillTimer;
  mLastLifeWait = m.mLastLifeWait;
  mCoinFrame = m.mCoinFrame;
  mBrickClickTime = m.mBrickClickTime;
  mShakeTimers[0] = m.mShakeTimers[0];
  mShakeTimers[1] = m.mShakeTimers[1];
  mShake = m.mShake;
  mLifeLossPoint = m.mLifeLossPoint;
  mAllLocksOpened = m.mAllLocksOpened;
  mLevelDone = m.mLevelDone;
  mNeedFog = m.mNeedFog;
  mLastLifeWaited = m.mLastLifeWaited;
  mTutorialStage = m.mTutorialStage;
}

}  // namespace zorvik
