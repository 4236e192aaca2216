// The hive cart: a beekeeper pushes a cart with a beehive, and the hive is
// what the bombs hit. The hive lets a bee go at a fixed interval; destroyed,
// it bursts in a chain of explosions, and only then does the death count.
#pragma once

#include "game/bosses/base_boss.h"

namespace zorvik {

class CUleyBoss final : public CBaseBoss {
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
    DeadLeft = 10,
    DeadRight = 11,
  };
  static constexpr int kBlasts = 8;
  static constexpr float kBlastInterval = 1.0f / 6.0f;
  static constexpr float kNotPlaying = 1000.0f;

  // beeInterval: seconds between two bees the hive lets go.
  CUleyBoss(float animSpeed, float beeInterval, CBossHost& host);

  void Update(bool full) override;
  void Draw(vantor::Graphics* g) override;
  void Hit() override;
  const CFrameSequence& GetFrames() const override;

  int GetBlastCount() const { return mBlastCount; }
  float GetHiveHitFrame() const { return mHiveHitFrame; }
  bool IsHiveHitPlaying() const { return mHiveHitFrame < float(mHiveHit.size()); }

 protected:
  void VisitState(CBossState& state) override;

 private:
  bool FacesLeft() const { return mState == Left || mState == TurnAtLeft || mState == HitFacingLeft; }
  void UpdateDeath();
  void StepState(bool wrapped);

  float mBeeInterval;
  CFrameSequence mHiveStand;
  CFrameSequence mHiveHit;
  CFrameSequence mHiveEnd;
  CFrameSequence mStandLeft;
  CFrameSequence mStandRight;
  vantor::Image* mCart = nullptr;
  vantor::Image* mWheel = nullptr;
  float mHiveFrame = 0.0f;
  float mHiveHitFrame = kNotPlaying;
  float mHiveEndFrame = 0.0f;
  float mWheelAngle = 0.0f;
  float mBeeTimer = 0.0f;
  float mBlastTimer = 0.0f;
  int mBlastCount = 0;
};

}  // namespace zorvik
