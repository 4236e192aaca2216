// The flying boss: it hovers over the field, health balls that reach it heal
// it, and beaten it reels, then flies off the screen above a darkened field;
// only once it is gone does it count as dead.
#pragma once

#include "game/bosses/base_boss.h"

namespace zorvik {

class CSlonomuhBoss final : public CBaseBoss {
 public:
  enum State {
    Left = 0,
    Right = 1,
    StruckLeft = 2,
    StruckRight = 3,
    TurnAtLeft = 4,
    TurnAtRight = 5,
    HitFacingLeft = 6,
    HitFacingRight = 7,
    BeatenLeft = 8,
    BeatenRight = 9,
    AwayLeft = 10,
    AwayRight = 11,
  };
  static constexpr float kNotPlaying = 100.0f;
  static constexpr float kShadeStep = 2.3f;
  static constexpr float kShadeMost = 110.0f;

  CSlonomuhBoss(int bossNumber, float animSpeed, CBossHost& host);

  void Update(bool full) override;
  void Draw(vantor::Graphics* g) override;
  void Hit() override;
  void OnHealthBall() override;
  bool IsAboveShade() const override { return mShade != 0.0f; }
  bool IsDead() const override;
  bool BlocksBallRelease() const override { return mState == AwayLeft || mState == AwayRight; }
  const CFrameSequence& GetFrames() const override;

  float GetFlash() const { return mFlash; }
  float GetShade() const { return mShade; }
  bool IsHealing() const { return mHealFrame < float(mHealEffect.size()); }

 protected:
  void VisitState(CBossState& state) override;

 private:
  bool FacesLeft() const { return mState == Left || mState == TurnAtLeft || mState == HitFacingLeft; }
  void StepState(bool full, bool wrapped);

  CFrameSequence mFlyLeft;
  CFrameSequence mFlyRight;
  CFrameSequence mHealEffect;
  float mHealFrame = kNotPlaying;
  float mShade = 0.0f;
  float mHealPending = 0.0f;
  float mFlash = 0.0f;
  int mFlashDir = 0;
};

}  // namespace zorvik
