// The opening story (before the first map) and the closing story (after the
// last level). They stand empty until the story screens are built; the screen
// flow already runs through them.
#pragma once

#include <string>

#include "game/play/base_board.h"

namespace zorvik {

class CStoryBoard final : public CBaseBoard {
 public:
  CStoryBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}
};

class CEndStoryBoard final : public CBaseBoard {
 public:
  CEndStoryBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}
};

}  // namespace zorvik
