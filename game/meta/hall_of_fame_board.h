// The hall of fame: the ten best finished games.
// Stands empty until its screen is built; the screen flow already runs
// through it.
#pragma once

#include <string>

#include "game/play/base_board.h"

namespace zorvik {

class CHallOfFameBoard final : public CBaseBoard {
 public:
  CHallOfFameBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}
};

}  // namespace zorvik
