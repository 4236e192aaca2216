/*
 * Holds a spell icon in a wall pocket next to a static arrow segment built in the constructor,
 * which the slot never moves. Update advances the arrow-flash clock and counts down a scheduled
 * spell, which SetSpell installs when the delay runs out. Draw paints the icon, its colour symbol
 * and the brief arrow flash. Restore writes the timing fields back directly for time reversal.
 */
#include "game/play/bonus_slot.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/data/game_settings.h"
#include "game/effects/colour_symbol.h"
#include "game/play/physics.h"
#include "game/play/spell_button.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Each Update call is one fixed step of this length. The flash clock stops at kFlashLimit, and the
// arrow is drawn only while the clock is below kFlashTime.
constexpr float kTick = 0.01f;
constexpr float kFlashLimit = 10.0f;
constexpr float kFlashTime = 0.3f;

// 255 x t / 0.1 up to 0.1 s, full to 0.2 s, then down to nothing at 0.3 s.
int FlashAlpha(float t) {
  // For example, t = 0.05 gives 127 and t = 0.25 gives 127 again on the way down. Draw only calls
  // this below 0.3 s.
  if (t < 0.1f) return int(255.0f * t / 0.1f);
  if (t <= 0.2f) return 255;
  return int(255.0f - (t - 0.2f) * 255.0f / 0.1f);
}
}  // namespace

CBonusSlot::CBonusSlot(CGameServices& services, Physics& world, int index, const BonusSlotGeometry& geometry)
    : mServices(services),
      mArrowBody(world.CreateStaticBody()),
      mIndex(index),
      mGeometry(geometry),
      mX(float(geometry.mIcon.mX)),
      mY(float(geometry.mIcon.mY)),
      mArrowImage(services.GetImage("images/hud/arrows/arrow_over")),
      mRightWall(geometry.mArrowTo.mX < geometry.mArrowFrom.mX),
      mArrowX(float(geometry.mArrowFlash.mX)),
      mArrowY(float(geometry.mArrowFlash.mY)) {
  const CGameSettings& settings = services.GetSettings();
  mArrowBody->AddSegment(cpv(geometry.mArrowFrom.mX, geometry.mArrowFrom.mY),
                         cpv(geometry.mArrowTo.mX, geometry.mArrowTo.mY), 0.0f, settings.mElasticity,
                         settings.mFriction);
}

CBonusSlot::~CBonusSlot() = default;

void CBonusSlot::SetSpell(const std::string& name) {
  mSpell = name;
  // HoldsSpell reads the mSpell just assigned, so the assignment must come first.
  mIcon = HoldsSpell() ? mServices.GetImage(SpellPicture(name)) : nullptr;
}

void CBonusSlot::Restore(const std::string& spell, float flashTime, const std::string& pendingSpell,
                         float pendingDelay) {
  // The icon is looked up again only when the spell changes.
  if (spell != mSpell) SetSpell(spell);
  mFlashTime = flashTime;
  mPendingSpell = pendingSpell;
  mPendingDelay = pendingDelay;
}

void CBonusSlot::ScheduleSpell(const std::string& name, float delay) {
  mPendingSpell = name;
  mPendingDelay = delay;
}

bool CBonusSlot::Update() {
  if (mFlashTime < kFlashLimit) mFlashTime += kTick;
  // A delay of zero or below means nothing is pending. After delivery the delay stays negative, so
  // the same spell is not given twice.
  if (mPendingDelay <= 0.0f) return false;
  mPendingDelay -= kTick;
  // For example, a delay of 0.025 reaches -0.005 on the third tick, and that tick returns true.
  if (mPendingDelay > 0.0f) return false;
  SetSpell(mPendingSpell);
  return true;
}

void CBonusSlot::Draw(vantor::Graphics* g, float slideOffset, int alpha, float shakeX, float shakeY) const {
  if (mIcon != nullptr) {
    // Tinting is switched on only when the icon is translucent.
    g->SetColorizeImages(alpha < 255);
    g->SetColor(vantor::Color(255, 255, 255, alpha));
    g->DrawImageF(mIcon, mX + shakeX, mY + slideOffset + shakeY);
    g->SetColorizeImages(false);
    if (mServices.AreColourSymbolsShown()) {
      // The symbol sits at the icon's bottom-right corner, pulled in by the button's inset.
      DrawColourSymbol(g, mServices, SpellColour(mSpell), CSymbolSize::Large,
                       mX + shakeX + float(mIcon->GetWidth()) - CSpellButton::kSymbolInset,
                       mY + slideOffset + shakeY + float(mIcon->GetHeight()) - CSpellButton::kSymbolInset,
                       alpha);
    }
  }
  // The flash follows the slide but ignores shake and the alpha passed in.
  if (mFlashTime < kFlashTime && mArrowImage != nullptr) {
    g->SetColorizeImages(true);
    g->SetColor(vantor::Color(255, 255, 255, FlashAlpha(mFlashTime)));
    const int x = int(mArrowX);
    const int y = int(mArrowY + slideOffset);
    if (mRightWall) {
      g->DrawImageMirror(mArrowImage, x, y);
    } else {
      g->DrawImage(mArrowImage, x, y);
    }
    g->SetColorizeImages(false);
  }
}

}  // namespace zorvik
