/*
 * Keeps the spell row and the spell icons flying towards it. The number and place of the buttons
 * come from the board size. Launch reserves a button by adding a flight with its index.
 * UpdateFlights moves each icon 5 pixels a tick and, on arrival, hands the spell to Give, which
 * shows it in the button. Hide, FadeKeys and Follow change the buttons later, and AddToHash folds
 * buttons and flights into the state hash.
 */
#include "game/play/spell_bar.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/widgets/widget_container.h"
#include "game/effects/colour_symbol.h"
#include "game/effects/particle_manager.h"
#include "game/effects/particle_system.h"
#include "game/play/spell_button.h"
#include "game/play/spell_kinds.h"
#include "game/play/state_hash.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// Opacity starts at 255 and drops by 2.55 a tick, so a key fades out in about 100 ticks.
constexpr float kKeyFadeStep = 255.0f * 0.01f;

struct RowPlace {
  int mCount;
  int mDx;
  int mDy;
};

// Gives the button count and the row shift for each board size. MEDIUM has 5 buttons moved 26
// right, and SMALL has 4 moved 53 right and 41 up. BIG, and any other value, has 6 buttons at the
// base place.
RowPlace RowOf(BoardSize size) {
  switch (size) {
    case BOARD_SIZE_MEDIUM:
      return {5, 26, 0};
    case BOARD_SIZE_SMALL:
      return {4, 53, -41};
    case BOARD_SIZE_BIG:
      break;
  }
  return {6, 0, 0};
}

}  // namespace

CSpellBar::CSpellBar(CGameServices& services, CParticleManager& particles, BoardSize size,
                     vantor::ButtonListener* listener)
    : mServices(services), mParticles(particles) {
  const RowPlace row = RowOf(size);
  vantor::Image* sample = services.GetImage("images/hud/buttons/collect_red");
  // Every button takes its size from the collect_red picture. If that image is missing, the
  // buttons are 0 by 0.
  const int width = sample != nullptr ? sample->GetWidth() : 0;
  const int height = sample != nullptr ? sample->GetHeight() : 0;
  mButtons.resize(size_t(row.mCount));
  for (int i = 0; i < row.mCount; ++i) {
    Button& button = mButtons[size_t(i)];
    button.mWidget = std::make_unique<CSpellButton>(kFirstSpellButtonId + i, listener, services);
    // Buttons stand 53 pixels apart from (249, 548). For example, button 2 on a medium board sits
    // at (249 + 106 + 26, 548) = (381, 548).
    button.mPlace = {float(249 + 53 * i + row.mDx), float(548 + row.mDy)};
    button.mWidget->SetBounds(int(button.mPlace.mX), int(button.mPlace.mY), width, height);
    // Each button starts hidden, with no spell and full opacity.
    ShowButton(button, false);
  }
}

CSpellBar::~CSpellBar() = default;

void CSpellBar::AttachTo(vantor::WidgetContainer& parent) {
  for (Button& button : mButtons) parent.AddChildWidget(button.mWidget.get());
}

void CSpellBar::DetachFrom(vantor::WidgetContainer& parent) {
  for (Button& button : mButtons) parent.RemoveChildWidget(button.mWidget.get());
}

int CSpellBar::IndexOfId(int id) const {
  const int index = id - kFirstSpellButtonId;
  // Ids count up from kFirstSpellButtonId. With 5 buttons, id 2 is index 0, id 6 is index 4 and id
  // 7 gives -1.
  return index >= 0 && index < GetCount() ? index : -1;
}

int CSpellBar::FindFree() const {
  for (int i = 0; i < GetCount(); ++i) {
    // A hidden button that an icon is already flying to counts as taken. So a second spell won
    // before the first lands goes to the next button.
    if (!mButtons[size_t(i)].mShown && !IsHeadedFor(i)) return i;
  }
  return -1;
}

bool CSpellBar::IsHeadedFor(int index) const {
  for (const CFlyingSpell& spell : mFlying) {
    if (spell.mTarget == index) return true;
  }
  return false;
}

CMotionPoint CSpellBar::GetPosition(int index) const {
  return mButtons[size_t(index)].mPlace;
}

void CSpellBar::Follow(float dx, float dy) {
  for (Button& button : mButtons) {
    vantor::ButtonWidget& widget = *button.mWidget;
    const int x = int(button.mPlace.mX + dx);
    const int y = int(button.mPlace.mY + dy);
    // The offset is always added to mPlace, not to the widget's current place, so repeated calls
    // do not pile up. MoveTo runs only when the whole-pixel place changes.
    if (x != widget.mX || y != widget.mY) widget.MoveTo(x, y);
  }
}

void CSpellBar::Launch(const std::string& spell, float x, float y, int index, CParticleSystem* trail) {
  // An index outside the row launches nothing and plays no sound.
  if (index < 0 || index >= GetCount()) return;
  mServices.PlaySoundFile("sounds/interface/028_spell_fly");
  CFlyingSpell flying;
  flying.mTarget = index;
  flying.mSpell = spell;
  flying.mPicture = mServices.GetImage(SpellPicture(spell));
  flying.mX = x;
  flying.mY = y;
  const CMotionPoint target = GetPosition(index);
  flying.mTargetX = target.mX;
  flying.mTargetY = target.mY;
  flying.mTrail = trail;
  mFlying.push_back(flying);
}

std::vector<std::string> CSpellBar::UpdateFlights() {
  std::vector<std::string> arrived;
  for (auto it = mFlying.begin(); it != mFlying.end();) {
    CFlyingSpell& spell = *it;
    // The trail belongs to the particle manager and may already be gone. It is only touched after
    // IsAlive reports it alive.
    const bool trailAlive = spell.mTrail != nullptr && mParticles.IsAlive(spell.mTrail);
    if (trailAlive) {
      // The trail follows the picture's middle, using half the width on both axes. With no
      // picture, a half width of 20 is assumed.
      const float half = spell.mPicture != nullptr ? float(spell.mPicture->GetWidth()) / 2.0f : 20.0f;
      spell.mTrail->MoveTo(spell.mX + half, spell.mY + half, false);
    }
    const float dx = spell.mTargetX - spell.mX;
    const float dy = spell.mTargetY - spell.mY;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The icon moves kFlightStep along the unit direction. From 13 pixels away it moves to 8, then
    // to 3, and the next tick arrives. A distance of 0 also arrives, so there is no division by
    // zero. The icon never snaps to the exact target.
    if (distance > kFlightStep) {
      spell.mX += dx / distance * kFlightStep;
      spell.mY += dy / distance * kFlightStep;
      ++it;
      continue;
    }
    if (trailAlive) spell.mTrail->Stop(false);
    // Name and target are copied because erase invalidates spell.
    const std::string name = spell.mSpell;
    const int target = spell.mTarget;
    // erase returns the next flight, so the loop must not advance it again.
    it = mFlying.erase(it);
    Give(name, target);
    mServices.PlaySoundFile("sounds/interface/029_spell_get");
    arrived.push_back(name);
  }
  return arrived;
}

void CSpellBar::Give(const std::string& spell, int index) {
  // kEmptySpell, an empty name or an index outside the row leaves the button as it was.
  if (spell == kEmptySpell || index < 0 || index >= GetCount()) return;
  Button& button = mButtons[size_t(index)];
  button.mSpell = spell;
  // Full opacity is restored here because a key may have faded this button.
  button.mOpacity = 255.0f;
  button.mWidget->mButtonImage = mServices.GetImage(SpellPicture(spell));
  button.mWidget->mOverImage = mServices.GetImage(SpellOverPicture(spell));
  button.mWidget->SetSpell(spell);
  ShowButton(button, true);
}

void CSpellBar::Hide(int index) {
  if (index < 0 || index >= GetCount()) return;
  ShowButton(mButtons[size_t(index)], false);
}

void CSpellBar::ShowButton(Button& button, bool shown) {
  button.mShown = shown;
  button.mWidget->SetVisible(shown);
  // The alpha reaches the widget even when the button is hidden, so a reshown button draws at
  // mOpacity.
  button.mWidget->mImageAlpha = button.mOpacity;
}

bool CSpellBar::IsShown(int index) const {
  return mButtons[size_t(index)].mShown;
}

const std::string& CSpellBar::GetSpell(int index) const {
  return mButtons[size_t(index)].mSpell;
}

float CSpellBar::GetOpacity(int index) const {
  return mButtons[size_t(index)].mOpacity;
}

bool CSpellBar::FadeKeys() {
  bool anyLeft = false;
  for (Button& button : mButtons) {
    // Only shown buttons holding "key" fade; every other button keeps its opacity.
    if (!button.mShown || button.mSpell != "key") continue;
    button.mOpacity -= kKeyFadeStep;
    if (button.mOpacity <= 0.0f) {
      // A faded key is reset to full opacity, given no spell and hidden. It does not count towards
      // anyLeft.
      button.mOpacity = 255.0f;
      button.mSpell.clear();
      ShowButton(button, false);
      continue;
    }
    button.mWidget->mImageAlpha = button.mOpacity;
    anyLeft = true;
  }
  return anyLeft;
}

void CSpellBar::DrawFlying(vantor::Graphics* g) const {
  for (const CFlyingSpell& spell : mFlying) {
    // A flight without a picture draws nothing, not even its colour symbol.
    if (spell.mPicture == nullptr) continue;
    g->DrawImageF(spell.mPicture, spell.mX, spell.mY);
    if (mServices.AreColourSymbolsShown()) {
      DrawColourSymbol(g, mServices, SpellColour(spell.mSpell), CSymbolSize::Large,
                       spell.mX + float(spell.mPicture->GetWidth()) - CSpellButton::kSymbolInset,
                       spell.mY + float(spell.mPicture->GetHeight()) - CSpellButton::kSymbolInset);
    }
  }
}

void CSpellBar::AddToHash(CStateHash& hash) const {
  // Each button's spell, shown flag and opacity go in, then each flight's target, spell and
  // position. Target coordinates, picture and trail are left out.
  for (const Button& button : mButtons) {
    hash.Add(button.mSpell);
    hash.Add(button.mShown);
    hash.Add(button.mOpacity);
  }
  for (const CFlyingSpell& spell : mFlying) {
    hash.Add(spell.mTarget);
    hash.Add(spell.mSpell);
    hash.Add(spell.mX);
    hash.Add(spell.mY);
  }
}

}  // namespace zorvik
