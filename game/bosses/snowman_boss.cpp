#include "game/bosses/snowman_boss.h"

namespace zorvik {

namespace {
constexpr int kSnowman = 6;
constexpr float kCentre = 40.0f;
}  // namespace

CSnowManBoss::CSnowManBoss(float animSpeed, CBossHost& host) : CCastingBoss(kSnowman, animSpeed, host, kTriggerFrame) {}

void CSnowManBoss::OnSpell() {
  mHost.StartBossShake();
}

// Only a spell played to its end drops the ice: a hit breaks it off first.
void CSnowManBoss::OnSpellEnd() {
  mHost.DropIceBalls();
}

void CSnowManBoss::OnDying() {
  mHost.AddBossEffect("ice_wave", mX + kCentre, mY + kCentre);
}

void CSnowManBoss::Draw(vantor::Graphics* g) {
  DrawFrame(g, GetFrames());
}

}  // namespace zorvik
