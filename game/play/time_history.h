// What the time-reversal spell takes play back through: the field as it was
// after each of the last few seconds' ticks, kept in a ring. Each moment holds
// everything that decides what happens next on the field (balls with their
// bodies, bricks with their ice and padlocks, slots, the goal, score, lives,
// the clocks and counters and the shared random generator), so that putting a
// moment back gives exactly the state the board had then. Pictures and
// particles are not kept: they follow from the rest.
//
// Memory: at most kCapacity moments, each about 5.4 KB of its own (5 KB of it
// the random generator's state), 68 bytes a brick and some 350 a ball: about
// 12 KB on a big field with ten balls, so 3.6 MB for the ring, under 5 MB with
// twenty balls. The storage of old moments is reused for new ones, so play
// allocates nothing for it once the ring has filled.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/util/random.h"
#include "game/effects/motion_helpers.h"
#include "game/play/ball.h"
#include "game/play/brick.h"
#include "game/play/drop_schedule.h"
#include "game/play/floating_text.h"
#include "game/play/fly_bee.h"
#include "game/play/fog_wisp.h"
#include "game/play/tube.h"

namespace zorvik {

struct CSlotMoment {
  std::string mSpell;
  float mFlashTime = 0.0f;
  std::string mPendingSpell;
  float mPendingDelay = 0.0f;
};

struct CBoardMoment {
  std::vector<CBall::Moment> mBalls;
  std::vector<CBrick::Moment> mBricks;
  std::vector<CSlotMoment> mSlots;
  std::vector<std::string> mBasketColours;
  std::map<std::string, int> mCollected;
  std::vector<CFloatingText> mFloatingTexts;
  std::vector<CTube> mTubes;
  std::vector<CFogWisp> mWisps;
  std::vector<CFlyBee::Moment> mBees;
  std::vector<double> mBoss;  // the boss's own numbers, in its order
  bool mBossDialogShown = false;
  CDropSchedule mSchedule;
  vantor::RandomGenerator mRandom;
  int mReturnState = 0;
  int mLives = 0, mScore = 0, mLostBalls = 0, mBallsCollected = 0, mCoinsCollected = 0, mCoinCounter = 0;
  int mIceBroken = 0, mBombDropsLeft = 0, mDropsReleased = 0;
  uint32_t mNextBallSerial = 0;
  float mDisplayedScore = 0.0f, mPlayTime = 0.0f, mIceHitTime = 0.0f, mGoalReachedTimer = 0.0f;
  float mTimeScale = 0.0f, mSlowMotionTimer = 0.0f, mReleaseTimer = 0.0f, mBeeTimer = 0.0f;
  float mLifeGainFrame = 0.0f, mLifeLossFrame = 0.0f, mLastLifeKillTimer = 0.0f, mLastLifeWait = 0.0f;
  float mCoinFrame = 0.0f, mBrickClickTime = 0.0f, mIceExplosionTime = 0.0f;
  bool mIceExplosionHammered = false;
  std::array<float, 2> mShakeTimers = {0.0f, 0.0f};
  CMotionPoint mShake;
  CMotionPoint mLifeLossPoint;
  bool mAllLocksOpened = false, mLevelDone = false, mNeedFog = false, mLastLifeWaited = false;
  std::string mTutorialStage;
};

class CTimeHistory final {
 public:
  // Three seconds of ticks.
  static constexpr int kCapacity = 300;

  CTimeHistory();

  // The moment to fill for the tick just played; the oldest goes when full.
  CBoardMoment& Push();
  void Clear() { mCount = 0; }
  // Forgets every moment after the oldest: play goes on from there.
  void KeepOldestOnly() { mCount = mCount > 0 ? 1 : 0; }
  int GetCount() const { return mCount; }
  // 0 is the oldest.
  const CBoardMoment& At(int index) const;

 private:
  std::vector<CBoardMoment> mRing;
  int mFirst = 0;
  int mCount = 0;
};

}  // namespace zorvik
