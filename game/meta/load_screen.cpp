#include "game/meta/load_screen.h"

#include "game/services/game_services.h"

namespace zorvik {

void CLoadScreen::OnLoadingFinished() {
  mServices.SwitchScreen("data/mainmenu.xml");
}

}  // namespace zorvik
