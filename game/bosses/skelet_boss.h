// The skeleton: after every hit it raises a shield for a while, and bombs
// burst on the shield without hurting it.
#pragma once

#include "game/bosses/base_boss.h"

namespace zorvik {

struct CGameSettings;

class CSkeletBoss final : public CBaseBoss {
 public:
  // The values leave 4 and 5 unused. Every left state is even and its right twin is the next odd
  // number.
  enum State {
    Left = 0,
    Right = 1,
    ShieldLeft = 2,
    ShieldRight = 3,
    TurnAtLeft = 6,
    TurnAtRight = 7,
    ShieldTurnAtLeft = 8,
    ShieldTurnAtRight = 9,
    HitFacingLeft = 10,
    HitFacingRight = 11,
    RaisingLeft = 12,
    RaisingRight = 13,
    LoweringLeft = 14,
    LoweringRight = 15,
    DyingLeft = 16,
    DyingRight = 17,
  };

  CSkeletBoss(float animSpeed, CBossHost& host);

  void Update(bool full) override;
  void Draw(vantor::Graphics* g) override;
  void Hit() override;
  bool IsShielded() const override;
  void Reset() override;
  const CFrameSequence& GetFrames() const override;

  float GetShieldTime() const { return mShieldTime; }

 protected:
  void VisitState(CBossState& state) override;

 private:
  // Indexes mShield, with ShieldCount as its size. The order must match the pattern list in the
  // source file.
  enum Shield { DownLeft, DownRight, UpLeft, UpRight, WalkShieldLeft, WalkShieldRight, TurnShieldLeft, TurnShieldRight,
                ShieldCount };

  void StepState(bool wrapped);
  void DrawNewShieldTime();

  CFrameSequence mShield[ShieldCount];
  // Counted down by Update and redrawn from the settings after each finished hit animation.
  float mShieldTime = 10.0f;
};

}  // namespace zorvik
