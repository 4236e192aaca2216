// A level being played.
// Stands empty until its screen is built; the screen flow already runs
// through it.
#pragma once

#include <string>

#include "game/play/base_board.h"

namespace zorvik {

class CGameBoard final : public CBaseBoard {
 public:
  CGameBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}
};

}  // namespace zorvik
