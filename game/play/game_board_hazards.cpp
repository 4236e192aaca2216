// What ice and fog balls do when they end: an ice ball freezes the bricks
// around it (or, shattered by the hammer, pays instead), a fog ball shakes the
// field and sends wisps of fog that shuffle the spells of the bonus slots.
#include <algorithm>

#include "engine/util/random.h"
#include "game/data/game_settings.h"
#include "game/data/level_desc.h"
#include "game/effects/particle_system.h"
#include "game/play/bonus_slot.h"
#include "game/play/game_board.h"

namespace zorvik {

namespace {

constexpr float kTick = 0.01f;
constexpr int kHammeredIcePoints = 100;
constexpr float kIceSoundDelay = 0.6f;  // the bricks' ice has grown by then
constexpr int kIceShake = 0;
constexpr int kFogShake = 1;
// A wisp looks for a slot no other wisp flies to; past this many draws there
// is none left and the launch is given up.
constexpr int kWispDrawLimit = 100;
// Few wisps should each bring something new, so for a while a slot whose
// spell another targeted slot already holds is passed over too.
constexpr int kDistinctSpellDraws = 50;
constexpr int kDistinctSpellBelow = 7;
constexpr int kShuffleTries = 50;
constexpr float kKeySpellDelay = 1.5f;
constexpr float kKeyWispOffset = 40.0f;
const char* const kSpellShowSound = "sounds/interface/031_spell_show";

}  // namespace

void CGameBoard::IceExplosion(float x, float y, bool hammered) {
  mIceExplosionTime = 0.0f;
  mIceExplosionHammered = hammered;
  mShakeTimers[kIceShake] = 0.0f;
  mServices.PlaySound(CSound::IceBomb);
  if (!hammered) {
    mBrickField->FreezeFrom(x, y);
  } else if (!mLevel.mBossLevel) {
    AddScore(kHammeredIcePoints, x, y);
  }
}

void CGameBoard::UpdateIceExplosionSound() {
  const float before = mIceExplosionTime;
  mIceExplosionTime += kTick;
  if (!mIceExplosionHammered && before <= kIceSoundDelay && mIceExplosionTime > kIceSoundDelay) {
    mServices.PlaySound(CSound::Ice);
  }
}

void CGameBoard::FogExplosion(float x, float y) {
  mShakeTimers[kFogShake] = 0.0f;
  mServices.PlaySound(CSound::FogBomb);
  const int count = CarriedLevelValues().mFogChangeSpellsCount;
  for (int i = 0; i < count; ++i) LaunchFogWisp(x, y);
  const auto bringsOwnSpell = [this] {
    return std::any_of(mWisps.begin(), mWisps.end(),
                       [this](const CFogWisp& wisp) { return wisp.mSpell == mSlots[wisp.mSlot]->GetSpell(); });
  };
  for (int tries = 0; tries < kShuffleTries && bringsOwnSpell(); ++tries) ShuffleWispSpells();
}

bool CGameBoard::IsSlotTargeted(int slot) const {
  return std::any_of(mWisps.begin(), mWisps.end(), [slot](const CFogWisp& wisp) { return wisp.mSlot == slot; });
}

void CGameBoard::LaunchFogWisp(float x, float y) {
  if (mSlots.empty()) return;
  const bool distinct = CarriedLevelValues().mFogChangeSpellsCount < kDistinctSpellBelow;
  for (int draws = 0; draws < kWispDrawLimit; ++draws) {
    const int r = vantor::Rand(int(mSlots.size()));
    if (IsSlotTargeted(r)) continue;
    const std::string& spell = mSlots[r]->GetSpell();
    const bool repeats = std::any_of(mWisps.begin(), mWisps.end(), [this, &spell](const CFogWisp& wisp) {
      return mSlots[wisp.mSlot]->GetSpell() == spell;
    });
    if (distinct && draws < kDistinctSpellDraws && repeats) continue;
    AddWisp(x, y, r).mSpell = spell;
    return;
  }
}

CFogWisp& CGameBoard::AddWisp(float x, float y, int slot) {
  CFogWisp wisp;
  wisp.mPosition = {x, y};
  wisp.mTarget = {mSlots[slot]->GetCentreX(), mSlots[slot]->GetCentreY()};
  wisp.mSlot = slot;
  wisp.mTrail = SpawnOver("fly_fog", x, y);
  mWisps.push_back(std::move(wisp));
  return mWisps.back();
}

void CGameBoard::ShuffleWispSpells() {
  std::vector<std::string> pool;
  for (const CFogWisp& wisp : mWisps) pool.push_back(mSlots[wisp.mSlot]->GetSpell());
  for (CFogWisp& wisp : mWisps) {
    const int drawn = vantor::Rand(int(pool.size()));
    wisp.mSpell = pool[drawn];
    pool.erase(pool.begin() + drawn);
  }
}

void CGameBoard::MoveKeySpell(float bossX, float bossY) {
  if (mSlots.size() < 2) return;
  const auto key = std::find_if(mSlots.begin(), mSlots.end(),
                                [](const std::unique_ptr<CBonusSlot>& slot) { return slot->GetSpell() == "key"; });
  // With no key on the board the fog still flies, and empties the first slot.
  const int from = key != mSlots.end() ? int(key - mSlots.begin()) : 0;
  int to = from;
  while (to == from) to = vantor::Rand(int(mSlots.size()));
  CFogWisp& wisp = AddWisp(bossX + kKeyWispOffset, bossY + kKeyWispOffset, from);
  wisp.mKeyMove = true;
  wisp.mKeyDestination = to;
}

void CGameBoard::UpdateWisps() {
  const float speed = GetSettings().mFogChangeSpellFlySpeed;
  std::erase_if(mWisps, [this, speed](CFogWisp& wisp) {
    const bool trailAlive = wisp.mTrail != nullptr && mParticleManager->IsAlive(wisp.mTrail);
    const bool arrived = wisp.Advance(speed);
    if (trailAlive) wisp.mTrail->MoveTo(wisp.mPosition.mX, wisp.mPosition.mY, false);
    if (!arrived) return false;
    CBonusSlot& slot = *mSlots[wisp.mSlot];
    if (wisp.mKeyMove) {
      slot.SetSpell("");
      mSlots[wisp.mKeyDestination]->ScheduleSpell("key", kKeySpellDelay);
    } else {
      slot.SetSpell(wisp.mSpell);
      mServices.PlaySoundFile(kSpellShowSound);
    }
    mSlotParticles.push_back(SpawnParticles("enable_bonus_slot", slot.GetCentreX(), slot.GetCentreY()));
    if (trailAlive) wisp.mTrail->Stop(false);
    return true;
  });
}

void CGameBoard::RestoreWisps(const std::vector<CFogWisp>& wisps) {
  // The trails of the wisps still flying are reused in order; the others stop
  // or are made anew.
  std::vector<CParticleSystem*> trails;
  for (const CFogWisp& wisp : mWisps) {
    if (wisp.mTrail != nullptr && mParticleManager->IsAlive(wisp.mTrail)) trails.push_back(wisp.mTrail);
  }
  mWisps = wisps;
  for (size_t i = 0; i < mWisps.size(); ++i) {
    CFogWisp& wisp = mWisps[i];
    if (i < trails.size()) {
      wisp.mTrail = trails[i];
      wisp.mTrail->MoveTo(wisp.mPosition.mX, wisp.mPosition.mY, false);
    } else {
      wisp.mTrail = SpawnOver("fly_fog", wisp.mPosition.mX, wisp.mPosition.mY);
    }
  }
  for (size_t i = mWisps.size(); i < trails.size(); ++i) trails[i]->Stop(false);
}

}  // namespace zorvik
