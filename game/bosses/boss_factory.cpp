/*
 * Picks the boss class for a level's boss number and passes on its speed multiplier.
 */
#include "game/bosses/boss_factory.h"

#include "game/bosses/boss.h"
#include "game/bosses/churban_boss.h"
#include "game/bosses/fish_boss.h"
#include "game/bosses/skelet_boss.h"
#include "game/bosses/slonomuh_boss.h"
#include "game/bosses/snowman_boss.h"
#include "game/bosses/uley_boss.h"

namespace zorvik {

// Only boss 1 gets the bee interval and only boss 7 is handed its number; 0, 2 and every other
// number get the plain walking boss under that number.
std::unique_ptr<CBossInterface> CreateBoss(const CBossSetup& setup, CBossHost& host) {
  switch (setup.mNumber) {
    case 1:
      return std::make_unique<CUleyBoss>(setup.mSpeedMult, setup.mBeeInterval, host);
    case 3:
      return std::make_unique<CFishBoss>(setup.mSpeedMult, host);
    case 4:
      return std::make_unique<CChurbanBoss>(setup.mSpeedMult, host);
    case 5:
      return std::make_unique<CSkeletBoss>(setup.mSpeedMult, host);
    case 6:
      return std::make_unique<CSnowManBoss>(setup.mSpeedMult, host);
    case 7:
      return std::make_unique<CSlonomuhBoss>(setup.mNumber, setup.mSpeedMult, host);
    default:
      return std::make_unique<CBoss>(setup.mNumber, setup.mSpeedMult, host);
  }
}

}  // namespace zorvik
