/*
 * Draws a spell button as the base widget does. When colour symbols are on and the spell has a
 * colour, it adds that colour's symbol kSymbolInset pixels in from the bottom-right corner, at the
 * button's image alpha. mNoDraw suppresses the symbol.
 */
#include "game/play/spell_button.h"

#include "game/effects/colour_symbol.h"
#include "game/play/spell_kinds.h"
#include "game/services/game_services.h"

namespace zorvik {

CSpellButton::CSpellButton(int id, vantor::ButtonListener* listener, CGameServices& services)
    : vantor::ButtonWidget(id, listener), mServices(services) {}

void CSpellButton::SetSpell(const std::string& spell) {
  mColour = SpellColour(spell);
}

void CSpellButton::Draw(vantor::Graphics* g) {
  vantor::ButtonWidget::Draw(g);
  if (mNoDraw || mColour.empty() || !mServices.AreColourSymbolsShown()) return;
  DrawColourSymbol(g, mServices, mColour, CSymbolSize::Large, float(mWidth) - kSymbolInset,
                   float(mHeight) - kSymbolInset, int(mImageAlpha));
}

}  // namespace zorvik
