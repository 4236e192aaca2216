// The board's state as one number, for replays: everything that decides what
// happens next is folded in, in a fixed order (list order, never pointer
// order), with floats by their exact bits.
#include "engine/util/random.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/physics.h"
#include "game/play/spell_bar.h"
#include "game/play/state_hash.h"

namespace zorvik {

// The Add calls run in a fixed order, and moving or adding one changes the number for the same
// state.
uint64_t CGameBoard::HashState() const {
  CStateHash hash;
  // The field is folded in as its own number, so HashField can be compared alone.
  hash.Add(HashField());
  mSpellBar->AddToHash(hash);
  for (const CHammerStrike& strike : mHammerStrikes) {
    hash.Add(strike.mX);
    hash.Add(strike.mY);
    hash.Add(strike.mFrame);
    hash.Add(strike.mStruck);
  }
  hash.Add(mSpellsUsed);
  hash.Add(mBonusesCollected);
  hash.Add(mKeysUsed);
  hash.Add(mSlotChange);
  hash.Add(mPickedBasket);
  hash.Add(mPickX);
  hash.Add(mAnnouncePhase);
  hash.Add(mAnnounceIcon);
  hash.Add(mAnnounceText);
  hash.Add(mRewindAt);
  return hash.Get();
}

uint64_t CGameBoard::HashField() const {
  CStateHash hash;
  // The states enter as their integer values, so renumbering the enum changes the hash.
  hash.Add(int(mState));
  hash.Add(int(mReturnState));
  hash.Add(mLives);
  hash.Add(mScore);
  hash.Add(mLostBalls);
  hash.Add(mCoinsCollected);
  hash.Add(mCoinCounter);
  hash.Add(mLevelDone);
  hash.Add(mGoalReachedTimer);
  hash.Add(mTimeScale);
  hash.Add(mSlowMotionTimer);
  hash.Add(mPlayTime);
  hash.Add(mReleaseTimer);
  hash.Add(mDropsReleased);
  // These countdowns decide which special balls come next, so they belong to what happens next.
  hash.Add(mSchedule.GetBonusCountdown());
  hash.Add(mSchedule.GetIceCountdown());
  hash.Add(mSchedule.GetFogCountdown());
  hash.Add(mSchedule.GetKeyCountdown());
  hash.Add(mSchedule.GetMagnetCountdown());
  hash.Add(mBombDropsLeft);
  // With no boss, nothing is added here at all.
  if (mBoss) {
    std::vector<double> boss;
    mBoss->SaveMoment(boss);
    for (double value : boss) hash.Add(value);
  }
  hash.Add(mBossDialogShown);
  hash.Add(mLifeGainFrame);
  hash.Add(mLifeLossFrame);
  hash.Add(mTutorialStage);
  hash.Add(mTutorialTimer);
  hash.Add(mDialog7Shown);
  // The colour and count pairs are folded in the order the container yields them.
  for (const auto& [colour, count] : mCollected) {
    hash.Add(colour);
    hash.Add(count);
  }
  for (const auto& ball : mBalls) {
    hash.Add(ball->GetKind());
    hash.Add(ball->GetX());
    hash.Add(ball->GetY());
    hash.Add(ball->GetAngle());
    hash.Add(ball->IsDying());
    // A ball without a body adds no velocity.
    if (const PhysicsObject* body = ball->GetBody()) {
      const cpVect velocity = body->GetVelocity();
      hash.Add(velocity.x);
      hash.Add(velocity.y);
    }
  }
  // Bricks are folded in the order the brick field lists them.
  for (const auto& brick : mBrickField->GetBricks()) {
    hash.Add(brick->GetAngle());
    hash.Add(brick->GetTargetAngle());
    hash.Add(brick->IsLocked());
    hash.Add(brick->IsFrozen());
    hash.Add(brick->IsAutoFrozen());
    hash.Add(brick->GetIceAge());
  }
  for (const auto& slot : mSlots) {
    hash.Add(slot->GetSpell());
    hash.Add(slot->GetPendingSpell());
    hash.Add(slot->GetPendingDelay());
  }
  for (const std::string& colour : mBasketColours) hash.Add(colour);
  for (const CFogWisp& wisp : mWisps) {
    hash.Add(wisp.mPosition.mX);
    hash.Add(wisp.mPosition.mY);
    hash.Add(wisp.mSlot);
    hash.Add(wisp.mSpell);
    hash.Add(wisp.mKeyMove);
    hash.Add(wisp.mKeyDestination);
  }
  for (const auto& bee : mBees) {
    CFlyBee::Moment m;
    bee->SaveMoment(m);
    // The seven floats always go in this order.
    for (float value : {m.mX, m.mY, m.mTargetX, m.mTargetY, m.mCarryFrame, m.mFrame, m.mSpeed}) hash.Add(value);
    hash.Add(m.mState);
    hash.Add(m.mDirection);
    hash.Add(uint64_t(m.mBall));
    hash.Add(m.mCanHunt);
  }
  // The elapsed time of the ice explosion decides when the ice sound plays, so it is part of the
  // hash.
  hash.Add(mIceExplosionTime);
  hash.Add(mIceExplosionHammered);
  // The next number the shared generator gives, without drawing it.
  vantor::RandomGenerator next = vantor::GetRandom();
  // Two runs with the same board but different generator states hash differently.
  hash.Add(uint64_t(next.Next()));
  return hash.Get();
}

}  // namespace zorvik
