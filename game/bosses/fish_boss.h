// The fish: every hit makes it angrier and faster; beaten, it floats belly up.
#pragma once

#include "game/bosses/base_boss.h"

namespace zorvik {

class CFishBoss final : public CBaseBoss {
 public:
  // The values leave 2 and 3 unused. Each pair is even for facing left and odd for facing right.
  enum State {
    Left = 0,
    Right = 1,
    TurnAtLeft = 4,
    TurnAtRight = 5,
    HitFacingLeft = 6,
    HitFacingRight = 7,
    DyingLeft = 8,
    DyingRight = 9,
    DeadLeft = 10,
    DeadRight = 11,
  };
  static constexpr float kRagePerHit = 0.025f;

  CFishBoss(float animSpeed, CBossHost& host);

  void Update(bool full) override;
  void Draw(vantor::Graphics* g) override;
  void Hit() override;
  void Reset() override;
  const CFrameSequence& GetFrames() const override;

  float GetRage() const { return mRage; }

 protected:
  void VisitState(CBossState& state) override;

 private:
  // Only these three count as facing left, so DyingLeft and DeadLeft report facing right.
  bool FacesLeft() const { return mState == Left || mState == TurnAtLeft || mState == HitFacingLeft; }
  void StepState(bool wrapped);

  CFrameSequence mStandLeft;
  CFrameSequence mStandRight;
  // Starts at 1.0; GetRage returns it as stored.
  float mRage = 1.0f;
};

}  // namespace zorvik
