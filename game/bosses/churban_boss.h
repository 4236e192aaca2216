// The churban, a carved wooden idol: its spell sends fog that carries the
// player's key spell to another slot, and then it stands invisible for a
// while and fades back in. It can be hit while unseen.
#pragma once

#include "game/bosses/casting_boss.h"

namespace zorvik {

class CChurbanBoss final : public CCastingBoss {
 public:
  static constexpr float kTriggerFrame = 106.0f;
  static constexpr float kInvisible = 5.0f;
  static constexpr float kFadeIn = 2.0f;

  CChurbanBoss(float animSpeed, CBossHost& host);
  void Draw(vantor::Graphics* g) override;
  // 0 while invisible, rising to 255 as it fades back in.
  int GetAlpha() const;

 protected:
  void OnSpell() override;
};

}  // namespace zorvik
