/*
 * The churban moves the key spell to its own position when its spell fires, and is drawn with a
 * fading alpha taken from the time since its last finished cast.
 */
#include "game/bosses/churban_boss.h"

#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"

namespace zorvik {

namespace {
constexpr int kChurban = 4;
}  // namespace

CChurbanBoss::CChurbanBoss(float animSpeed, CBossHost& host) : CCastingBoss(kChurban, animSpeed, host, kTriggerFrame) {}

void CChurbanBoss::OnSpell() {
  mHost.MoveKeySpell(mX, mY);
}

int CChurbanBoss::GetAlpha() const {
  if (mSinceSpell < kInvisible) return 0;
  // Fades over two seconds: at 6 seconds since the spell, (6 - 5) × 127.5 gives 127, and at 7
  // seconds it is fully shown.
  if (mSinceSpell < kInvisible + kFadeIn) return int((mSinceSpell - kInvisible) * 255.0f * 0.5f);
  return 255;
}

void CChurbanBoss::Draw(vantor::Graphics* g) {
  const int alpha = GetAlpha();
  // While invisible, nothing of the boss is drawn here.
  if (alpha <= 0) return;
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, alpha));
  DrawFrame(g, GetFrames());
  g->SetColorizeImages(false);
}

}  // namespace zorvik
