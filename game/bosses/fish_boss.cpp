/*
 * The fish walks like the plain boss but speeds up with each hit through its rage factor. Once its
 * dying sequence has played, it moves to a dead state that loops its standing frames at a fixed
 * pace. Saving and restoring add only the rage to the shared numbers.
 */
#include "game/bosses/fish_boss.h"

namespace zorvik {

namespace {
constexpr int kFish = 3;
constexpr float kTick = 0.01f;
}  // namespace

CFishBoss::CFishBoss(float animSpeed, CBossHost& host) : CBaseBoss(kFish, animSpeed, host) {
  SetState(Left);
  mStandLeft = LoadUntilMissing("images/boses/boss_03/stand_left/boss_03_standleft_%.4i");
  mStandRight = LoadUntilMissing("images/boses/boss_03/stand_right/boss_03_standright_%.4i");
}

const CFrameSequence& CFishBoss::GetFrames() const {
  if (mState == DeadLeft) return mStandLeft;
  if (mState == DeadRight) return mStandRight;
  const CFrameSequence* shared = SharedSequence(mState);
  return shared != nullptr ? *shared : mSequences[WalkRight];
}

void CFishBoss::Reset() {
  CBaseBoss::Reset();
  SetState(Left);
  mRage = 1.0f;
}

// The fish never holds a frame: even dead it floats on, looping.
void CFishBoss::Update(bool full) {
  PlayVoices(full);
  UpdateSlowDown();
  const bool floating = mState == DeadLeft || mState == DeadRight;
  // Dead, the fish loops at speed 1; otherwise rage, slow-down and animation speed multiply, so
  // one hit at 1.0 rage raises the pace by kRagePerHit.
  const bool wrapped = AdvanceFrame(floating ? 1.0f : mRage * mSlowFactor * mAnimSpeed, false);
  if (IsDead()) mDeathTime += kTick;
  StepState(wrapped);
}

void CFishBoss::StepState(bool wrapped) {
  // Rage scales the walking step too, so a hurt fish crosses between corners faster.
  const float swim = mRage * mSlowFactor * mAnimSpeed * mMoveSpeedMult;
  switch (mState) {
    case Left:
      if (StepLeft(swim)) SetState(TurnAtLeft);
      return;
    case Right:
      if (StepRight(swim)) SetState(TurnAtRight);
      return;
    default:
      break;
  }
  if (!wrapped) return;
  // Turns and flinches return to walking; a played dying sequence leads to the matching dead
  // state.
  if (!TakeSharedWrap()) TakeDyingWrap(DeadLeft, DeadRight);
}

void CFishBoss::Hit() {
  mHealth -= 1.0f;
  // Rage grows on every hit, lethal ones and those after death included.
  mRage += kRagePerHit;
  if (mHealth <= 0.0f) {
    mHealth = 0.0f;
    // Hits on a dying or dead fish change no state.
    if (mState >= DyingLeft && mState <= DeadRight) return;
    SetState(FacesLeft() ? DyingLeft : DyingRight);
    return;
  }
  SetState(FacesLeft() ? HitFacingLeft : HitFacingRight);
}

void CFishBoss::Draw(vantor::Graphics* g) {
  DrawFrame(g, GetFrames());
}

void CFishBoss::VisitState(CBossState& state) {
  CBaseBoss::VisitState(state);
  state.Field(mRage);
}

}  // namespace zorvik
