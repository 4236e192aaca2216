// The screen shown while the pictures load. Until the real loading screen is
// built it shows nothing and goes on to the main menu as soon as loading has
// finished.
#pragma once

#include <string>

#include "game/play/base_board.h"

namespace zorvik {

class CLoadScreen final : public CBaseBoard {
 public:
  CLoadScreen(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}

  // Called by the application when its loading thread has finished.
  void OnLoadingFinished();
};

}  // namespace zorvik
