// What every brick of a board shares: its pictures, the icing and cracking
// flip-books of both leans, the rotation step from the settings, and the turn
// of the ten hit-crack sound instances, so that quick hits on any bricks
// overlap instead of cutting each other off.
#pragma once

#include "game/data/frame_sequence.h"
#include "game/services/game_services.h"

namespace vantor {
class Image;
}

namespace zorvik {

class CBrickArt final {
 public:
  explicit CBrickArt(CGameServices& services);

  CGameServices& GetServices() const { return mServices; }
  // Radians a turning brick moves per tick.
  float GetRotationStep() const { return mRotationStep; }
  // The next of the application's instances of "sounds/ice_damage_01".
  CSound NextIceHitSound();

  vantor::Image* mBrick;
  vantor::Image* mLock;
  vantor::Image* mLockHit;
  vantor::Image* mLockOver;
  CFrameSequence mFreezeLeft;
  CFrameSequence mFreezeRight;
  CFrameSequence mDamageLeft;
  CFrameSequence mDamageRight;
  const CFrameSequence& mExplosionLeft;
  const CFrameSequence& mExplosionRight;

 private:
  CGameServices& mServices;
  float mRotationStep;
  int mNextIceHit = 0;
};

}  // namespace zorvik
