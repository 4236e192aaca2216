// The result dialog for how a game on the board ended, built, filled in
// (which records the result in the profile) and placed in the middle of the
// board, ready to be opened.
#pragma once

#include <memory>

#include "game/meta/result_dialog.h"
#include "game/services/game_services.h"

namespace zorvik {

std::unique_ptr<CResultDialog> MakeResultDialog(CGameServices& services, const CGameResult& result,
                                                CResultListener& listener);

}  // namespace zorvik
