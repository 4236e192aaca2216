#include "game/meta/load_screen.h"

#include "game/app/game_app.h"

namespace zorvik {

void CLoadScreen::OnLoadingFinished() {
  GetGameApp()->SwitchScreen("data/mainmenu.xml");
}

}  // namespace zorvik
