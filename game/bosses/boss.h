// The walking boss without powers of its own: it walks to and fro, flinches
// when hit, and can be frozen in a block of ice that cracks with every hit
// and breaks after a while, leaving a frost mark on the ground.
#pragma once

#include <vector>

#include "game/bosses/base_boss.h"

namespace zorvik {

class CBoss final : public CBaseBoss {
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
  };
  static constexpr float kFreezeTime = 15.0f;
  static constexpr float kCrackStart = 1.1f;
  static constexpr int kFreezeFrames = 15;

  CBoss(int bossNumber, float animSpeed, CBossHost& host);
  ~CBoss() override;

  void Update(bool full) override;
  void Draw(vantor::Graphics* g) override;
  void Hit() override;
  void Freeze() override;
  void Reset() override;
  const CFrameSequence& GetFrames() const override;

  bool IsFrozen() const { return mFrozen; }
  float GetFreezeTime() const { return mFreezeTime; }
  float GetFreezeGlow() const { return mFreezeGlow; }
  int GetCrackStage() const;
  const std::vector<CMotionPoint>& GetIceMarks() const { return mIceMarks; }
  bool HasBossEmitter() const { return mBossEmitter != nullptr; }

  // The crack stage drawn last, shared by every boss: a new stage sounds.
  static int sLastCrackStage;

 protected:
  void VisitState(CBossState& state) override;

 private:
  bool FacesLeft() const { return mState == Left || mState == TurnAtLeft || mState == HitFacingLeft; }
  void UpdateEmitters();
  // True when the update ends here (a frozen boss stands still).
  bool UpdateIce();
  void StepState(bool wrapped);
  void AdvanceCrack();
  void MoveBossEmitter();
  bool IsAlive(CParticleSystem* system) const;

  CFrameSequence mGrey[SequenceCount];
  CFrameSequence mFreezeFrames;
  vantor::Image* mCracks[4] = {nullptr, nullptr, nullptr, nullptr};
  vantor::Image* mIceMark = nullptr;
  CParticleSystem* mBossEmitter = nullptr;
  CParticleSystem* mFrozenEmitter = nullptr;
  float mFreezeGlow = 0.0f;
  bool mFrozen = false;
  float mFreezeTime = 0.0f;
  std::vector<CMotionPoint> mIceMarks;
  const CFrameEffect* mIceBreak = nullptr;
  CMotionPoint mIceBreakAt;
};

}  // namespace zorvik
