// The main menu.
// Until its screen is built it shows nothing, and a click or Enter goes on
// to the map (through the opening story for a new player), so that the
// campaign can be played.
#pragma once

#include <string>

#include "game/play/base_board.h"
#include "game/services/game_services.h"

namespace zorvik {

class CMenuBoard final : public CBaseBoard {
 public:
  CMenuBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {}

  using vantor::Widget::KeyDown;
  using vantor::Widget::MouseDown;
  void MouseDown(int /*x*/, int /*y*/, int /*signedClicks*/) override { mServices.SwitchScreen("data/map.xml", true); }
  void KeyDown(int key) override {
    if (key == kEnter) mServices.SwitchScreen("data/map.xml", true);
  }

 private:
  static constexpr int kEnter = 13;
};

}  // namespace zorvik
