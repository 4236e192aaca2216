// A small cloud of fog drifting from an explosion to a bonus slot, bringing
// the slot another spell. A wisp that moves the key empties its slot on
// arrival and hands the key on to a second slot instead.
#pragma once

#include <string>

#include "game/effects/motion_helpers.h"

namespace zorvik {

class CParticleSystem;

struct CFogWisp {
  CMotionPoint mPosition;
  CMotionPoint mTarget;  // the slot's centre
  int mSlot = 0;         // index into the board's slots
  std::string mSpell;    // what the slot gets on arrival
  CParticleSystem* mTrail = nullptr;  // "fly_fog", the particle manager's
  bool mKeyMove = false;
  int mKeyDestination = -1;

  // Drifts step pixels towards the target; true once there.
  bool Advance(float step) { return MoveTowardsPoint(mPosition, mTarget.mX, mTarget.mY, step); }
};

}  // namespace zorvik
