// The walking bosses that stop now and then to cast a spell: the snowman and
// the churban share this state machine and differ in what their spell does.
// A hit during the spell breaks it off.
#pragma once

#include "game/bosses/base_boss.h"

namespace zorvik {

class CCastingBoss : public CBaseBoss {
 public:
  enum State {
    Left = 0,
    Right = 1,
    TurnAtLeft = 4,
    TurnAtRight = 5,
    HitFacingLeft = 6,
    HitFacingRight = 7,
    DyingLeft = 8,
    DyingRight = 9,
    CastingLeft = 10,
    CastingRight = 11,
  };

  // triggerFrame: the spell takes effect once the casting passes it.
  CCastingBoss(int bossNumber, float animSpeed, CBossHost& host, float triggerFrame);

  void Update(bool full) override;
  void Hit() override;
  const CFrameSequence& GetFrames() const override;

  float GetSinceSpell() const { return mSinceSpell; }
  bool IsSpellFired() const { return mSpellFired; }
  float GetSpellCountdown() const { return mSpellCountdown; }

 protected:
  bool FacesLeft() const {
    return mState == Left || mState == TurnAtLeft || mState == HitFacingLeft || mState == CastingLeft;
  }
  // At the trigger frame, and when the casting has played to its end.
  virtual void OnSpell() = 0;
  virtual void OnSpellEnd() {}
  // The lethal hit.
  virtual void OnDying() {}
  void VisitState(CBossState& state) override;

  float mSinceSpell = 100.0f;
  bool mSpellFired = false;

 private:
  void StepState(bool wrapped);

  float mTriggerFrame;
  CFrameSequence mSpellLeft;
  CFrameSequence mSpellRight;
};

}  // namespace zorvik
