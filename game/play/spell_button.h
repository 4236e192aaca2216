// A button of the spell row. With colour symbols on, a collect spell's button
// carries the symbol of its colour in a corner, as the balls and baskets of
// that colour do.
#pragma once

#include <string>

#include "engine/ui/button_widget.h"

namespace zorvik {

class CGameServices;

class CSpellButton final : public vantor::ButtonWidget {
 public:
  // The symbol's middle, from the bottom-right corner of a spell picture: over
  // the rim of the medallion, clear of the picture's own balls. Flying spells
  // and slot icons carry it at the same place.
  static constexpr float kSymbolInset = 10.0f;

  CSpellButton(int id, vantor::ButtonListener* listener, CGameServices& services);

  // The spell shown decides the symbol; none for spells of no colour.
  void SetSpell(const std::string& spell);

  void Draw(vantor::Graphics* g) override;

 private:
  CGameServices& mServices;
  std::string mColour;
};

}  // namespace zorvik
