#include "game/bosses/boss_factory.h"

#include "game/bosses/boss.h"

namespace zorvik {

std::unique_ptr<CBossInterface> CreateBoss(const CBossSetup& setup, CBossHost& host) {
  switch (setup.mNumber) {
    default:
      return std::make_unique<CBoss>(setup.mNumber, setup.mSpeedMult, host);
  }
}

}  // namespace zorvik
