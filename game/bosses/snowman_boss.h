// The snowman: its spell shakes the field and drops an ice ball from every
// tube; it dies in a burst of ice.
#pragma once

#include "game/bosses/casting_boss.h"

namespace zorvik {

class CSnowManBoss final : public CCastingBoss {
 public:
  static constexpr float kTriggerFrame = 24.0f;

  CSnowManBoss(float animSpeed, CBossHost& host);
  void Draw(vantor::Graphics* g) override;

 protected:
  void OnSpell() override;
  void OnSpellEnd() override;
  void OnDying() override;
};

}  // namespace zorvik
