// The opening story (before the first map) and the closing story (after the
// last level). They stand empty until the story screens are built; the screen
// flow already runs through them.
#pragma once

#include <string>

#include "game/play/base_board.h"

namespace zorvik {

class CStoryBoard final : public CBaseBoard {
 public:
  explicit CStoryBoard(std::string fileName) : CBaseBoard(std::move(fileName)) {}
};

class CEndStoryBoard final : public CBaseBoard {
 public:
  explicit CEndStoryBoard(std::string fileName) : CBaseBoard(std::move(fileName)) {}
};

}  // namespace zorvik
