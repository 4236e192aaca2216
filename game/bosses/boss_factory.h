// Makes the boss a level names by its number; numbers without a class of
// their own get the plain walking boss.
#pragma once

#include <memory>

#include "game/play/boss_interface.h"

namespace zorvik {

std::unique_ptr<CBossInterface> CreateBoss(const CBossSetup& setup, CBossHost& host);

}  // namespace zorvik
