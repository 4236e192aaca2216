/*
 * Runs the skeleton as a state machine. Update counts the shield timer down, advances the
 * animation and passes the wrap flag to StepState, which walks the boss and changes state at
 * corners or when an animation ends. An unshielded hit costs one point and plays the hit
 * animation. After that the shield rises with a fresh random time, the boss walks shielded until
 * the time is spent, then lowers the shield. GetFrames maps each state to a walk, turn, hit,
 * shield or end sequence.
 */
#include "game/bosses/skelet_boss.h"

#include "engine/util/random.h"
#include "game/data/game_settings.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// Passed to CBaseBoss as the boss number; the shield patterns below name the same number in their
// folders.
constexpr int kSkeleton = 5;
// What the shield timer loses and the death time gains in each Update.
constexpr float kTick = 0.01f;

// The shield sequences carry the skeleton's number in their names.
constexpr const char* kShieldPatterns[] = {
    "images/boses/boss_05/shield_down_left/boss_05_shielddownleft_%.4i",
    "images/boses/boss_05/shield_down_right/boss_05_shielddownright_%.4i",
    "images/boses/boss_05/shield_up_left/boss_05_shieldupleft_%.4i",
    "images/boses/boss_05/shield_up_right/boss_05_shieldupright_%.4i",
    "images/boses/boss_05/shield_walk_left/boss_05_shieldwalkleft_%.4i",
    "images/boses/boss_05/shield_walk_right/boss_05_shieldwalkright_%.4i",
    "images/boses/boss_05/shield_turn_left/boss_05_shieldturnleft_%.4i",
    "images/boses/boss_05/shield_turn_right/boss_05_shieldturnright_%.4i",
};

}  // namespace

CSkeletBoss::CSkeletBoss(float animSpeed, CBossHost& host) : CBaseBoss(kSkeleton, animSpeed, host) {
  SetState(Left);
  mHitSpanLeft = 5;
  mHitSpanRight = 80;
  // Entry i is loaded from pattern i, so the pattern order must follow the Shield enum (DownLeft,
  // DownRight, UpLeft, ...).
  for (int i = 0; i < ShieldCount; ++i) mShield[i] = LoadUntilMissing(kShieldPatterns[i]);
}

const CFrameSequence& CSkeletBoss::GetFrames() const {
  switch (mState) {
    case Left:
      return mSequences[WalkLeft];
    case Right:
      return mSequences[WalkRight];
    case ShieldLeft:
      return mShield[WalkShieldLeft];
    case ShieldRight:
      return mShield[WalkShieldRight];
    case TurnAtLeft:
      return mSequences[TurnLeft];
    case TurnAtRight:
      return mSequences[TurnRight];
    case ShieldTurnAtLeft:
      return mShield[TurnShieldLeft];
    case ShieldTurnAtRight:
      return mShield[TurnShieldRight];
    case HitFacingLeft:
      return mSequences[HitLeft];
    case HitFacingRight:
      return mSequences[HitRight];
    case RaisingLeft:
      return mShield[DownLeft];
    case RaisingRight:
      return mShield[DownRight];
    case LoweringLeft:
      return mShield[UpLeft];
    case LoweringRight:
      return mShield[UpRight];
    case DyingLeft:
      return mSequences[EndLeft];
    // Any state not listed above, DyingRight included, shows the right end sequence.
    default:
      return mSequences[EndRight];
  }
}

// Raising and lowering count as shielded, so a bomb during either does nothing. The hit states are
// not shielded, so another hit can land before the shield is up.
bool CSkeletBoss::IsShielded() const {
  switch (mState) {
    case ShieldLeft:
    case ShieldRight:
    case ShieldTurnAtLeft:
    case ShieldTurnAtRight:
    case RaisingLeft:
    case RaisingRight:
    case LoweringLeft:
    case LoweringRight:
      return true;
    default:
      return false;
  }
}

void CSkeletBoss::Reset() {
  CBaseBoss::Reset();
  SetState(Left);
}

void CSkeletBoss::Update(bool full) {
  PlayVoices(full);
  // Runs down in every state, but only a shielded walk reads it, and each hit redraws it.
  mShieldTime -= kTick;
  UpdateSlowDown();
  const bool wrapped = AdvanceFrame(mAnimSpeed * mSlowFactor, true);
  // The death time grows only once IsDead holds, by 0.01 per update.
  if (IsDead()) mDeathTime += kTick;
  StepState(wrapped);
}

void CSkeletBoss::DrawNewShieldTime() {
  const CGameSettings& settings = Services().GetSettings();
  // With a minimum of 3 and a maximum of 7, this sets 3 + RandFloat(4).
  mShieldTime = settings.mSkeletonShieldTimeMin +
                vantor::RandFloat(settings.mSkeletonShieldTimeMax - settings.mSkeletonShieldTimeMin);
}

// A corner comes first: a shielded walk that reaches one turns, whatever
// its shield time says.
void CSkeletBoss::StepState(bool wrapped) {
  // When StepLeft or StepRight returns true, the walk switches to the matching turn state.
  const float walk = mAnimSpeed * mSlowFactor * mMoveSpeedMult;
  switch (mState) {
    case Left:
      if (StepLeft(walk)) SetState(TurnAtLeft);
      return;
    case Right:
      if (StepRight(walk)) SetState(TurnAtRight);
      return;
    case ShieldLeft:
      if (StepLeft(walk)) {
        SetState(ShieldTurnAtLeft);
      } else if (wrapped && mShieldTime <= 0.0f) {
        SetState(LoweringLeft);
      }
      return;
    case ShieldRight:
      if (StepRight(walk)) {
        SetState(ShieldTurnAtRight);
      } else if (wrapped && mShieldTime <= 0.0f) {
        SetState(LoweringRight);
      }
      return;
    default:
      break;
  }
  // Every other state changes only when its animation wraps.
  if (!wrapped) return;
  switch (mState) {
    // A turn ends walking the other way. A raise or a lower ends walking the same way, with or
    // without the shield.
    case TurnAtLeft:
    case LoweringRight:
      SetState(Right);
      break;
    case TurnAtRight:
    case LoweringLeft:
      SetState(Left);
      break;
    case ShieldTurnAtLeft:
    case RaisingRight:
      SetState(ShieldRight);
      break;
    case ShieldTurnAtRight:
    case RaisingLeft:
      SetState(ShieldLeft);
      break;
    // Each finished hit animation raises the shield facing the same way and draws a new shield
    // time.
    case HitFacingLeft:
      SetState(RaisingLeft);
      DrawNewShieldTime();
      break;
    case HitFacingRight:
      SetState(RaisingRight);
      DrawNewShieldTime();
      break;
    // Dying states never leave here.
    default:
      break;
  }
}

void CSkeletBoss::Hit() {
  if (IsShielded()) return;
  // Read before the state changes: only Left, TurnAtLeft and HitFacingLeft count as facing left.
  const bool left = mState == Left || mState == TurnAtLeft || mState == HitFacingLeft;
  mHealth -= 1.0f;
  // Health is held at 0. A hit while already dying does not set the dying state again.
  if (mHealth <= 0.0f) {
    mHealth = 0.0f;
    if (mState != DyingLeft && mState != DyingRight) SetState(left ? DyingLeft : DyingRight);
    return;
  }
  SetState(left ? HitFacingLeft : HitFacingRight);
}

void CSkeletBoss::Draw(vantor::Graphics* g) {
  DrawFrame(g, GetFrames());
}

void CSkeletBoss::VisitState(CBossState& state) {
  CBaseBoss::VisitState(state);
  // The remaining shield time is visited after the base fields, so it is part of the boss's state.
  state.Field(mShieldTime);
}

}  // namespace zorvik
