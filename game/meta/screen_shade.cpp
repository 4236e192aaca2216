/*
 * Keeps the strength of a black overlay that deepens or lifts by one step per tick, and draws it
 * over the screen.
 */
#include "game/meta/screen_shade.h"

#include <algorithm>

#include "engine/app/vantor_app_base.h"
#include "engine/graphics/graphics.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kShadeStep = 2.3f;
constexpr float kShadeMax = 110.0f;
}  // namespace

void CScreenShade::Update(CGameServices& services, std::initializer_list<int> dialogIds) {
  Update(std::any_of(dialogIds.begin(), dialogIds.end(), [&](int id) { return services.IsDialogOpen(id); }));
}

void CScreenShade::Update(bool deepen) {
  // From clear, 110 / 2.3 needs 48 ticks to reach full darkness, and as many to lift again.
  mShade = std::clamp(mShade + (deepen ? kShadeStep : -kShadeStep), 0.0f, kShadeMax);
}

void CScreenShade::Draw(vantor::Graphics* g) const {
  // A fully lifted shade draws nothing.
  if (mShade <= 0.0f) return;
  g->SetColor(vantor::Color(0, 0, 0, int(mShade)));
  g->FillRect(0, 0, 800, 600);
}

bool IsScreenActive() {
  return vantor::gVantorApp == nullptr || vantor::gVantorApp->mActive;
}

}  // namespace zorvik
