// The main menu.
// Stands empty until its screen is built; the screen flow already runs
// through it.
#pragma once

#include <string>

#include "game/play/base_board.h"

namespace zorvik {

class CMenuBoard final : public CBaseBoard {
 public:
  CMenuBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}
};

}  // namespace zorvik
