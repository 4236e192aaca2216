/*
 * The state machine of bosses that stop to cast. Walking counts the spell countdown down, and when
 * it runs out the boss casts. OnSpell fires once when the casting frame passes the trigger, and
 * OnSpellEnd fires when the casting sequence ends. A hit switches to flinching, and a lethal hit
 * calls OnDying.
 */
#include "game/bosses/casting_boss.h"

namespace zorvik {

namespace {
// The spell clock and the death time advance by this fixed 0.01 each update.
constexpr float kTick = 0.01f;
}  // namespace

CCastingBoss::CCastingBoss(int bossNumber, float animSpeed, CBossHost& host, float triggerFrame)
    : CBaseBoss(bossNumber, animSpeed, host), mTriggerFrame(triggerFrame) {
  SetState(Left);
  mSpellLeft = LoadBossSequence("spell_left/boss_0%i_spellleft_%.4i");
  mSpellRight = LoadBossSequence("spell_right/boss_0%i_spellright_%.4i");
}

const CFrameSequence& CCastingBoss::GetFrames() const {
  if (mState == CastingLeft) return mSpellLeft;
  if (mState == CastingRight) return mSpellRight;
  const CFrameSequence* shared = SharedSequence(mState);
  return shared != nullptr ? *shared : mSequences[WalkRight];
}

// These bosses keep their pace under the slow-down spell.
void CCastingBoss::Update(bool full) {
  PlayVoices(full);
  mSinceSpell += kTick;
  // The slow-down factor is not applied here, and a dead boss holds its last frame.
  const bool wrapped = AdvanceFrame(mAnimSpeed, true);
  if (IsDead()) mDeathTime += kTick;
  StepState(wrapped);
}

// The spell countdown runs only while the boss walks; a corner comes first.
void CCastingBoss::StepState(bool wrapped) {
  const float walk = mAnimSpeed * mMoveSpeedMult;
  switch (mState) {
    case Left:
    case Right: {
      // With a 25-second interval and an animation speed of 1, a cast comes after 2500 walking
      // updates unless a corner comes first.
      mSpellCountdown -= mAnimSpeed * kTick;
      const bool left = mState == Left;
      if (left ? StepLeft(walk) : StepRight(walk)) {
        SetState(left ? TurnAtLeft : TurnAtRight);
      } else if (mSpellCountdown <= 0.0f) {
        mSpellCountdown = mSpellInterval;
        mSpellFired = false;
        SetState(left ? CastingLeft : CastingRight);
      }
      return;
    }
    case CastingLeft:
    case CastingRight:
      // mSpellFired, cleared when each cast begins, lets OnSpell run only once per cast.
      if (mFrame > mTriggerFrame && !mSpellFired) {
        mSpellFired = true;
        OnSpell();
      }
      if (wrapped) {
        OnSpellEnd();
        // mSinceSpell restarts only when a cast plays to its end; a cast cut short by a hit skips
        // OnSpellEnd and keeps counting from the last finished cast.
        mSinceSpell = 0.0f;
        SetState(mState == CastingLeft ? Left : Right);
      }
      return;
    default:
      if (wrapped) TakeSharedWrap();
      return;
  }
}

void CCastingBoss::Hit() {
  mHealth -= 1.0f;
  if (mHealth <= 0.0f) {
    mHealth = 0.0f;
    if (mState == DyingLeft || mState == DyingRight) return;
    SetState(FacesLeft() ? DyingLeft : DyingRight);
    OnDying();
    return;
  }
  SetState(FacesLeft() ? HitFacingLeft : HitFacingRight);
}

void CCastingBoss::VisitState(CBossState& state) {
  // The shared numbers come first, then these two in a fixed order that saving and restoring must
  // agree on.
  CBaseBoss::VisitState(state);
  state.Field(mSinceSpell);
  state.Field(mSpellFired);
}

}  // namespace zorvik
