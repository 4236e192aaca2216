/*
 * Loads the shared brick pictures and flip-books once per board from the game services. It also
 * clamps the settings' rotation speed into a usable range, turns it into a per-tick step, and
 * hands out the ice-hit sounds in turn.
 */
#include "game/play/brick_art.h"

#include <cmath>
#include <cstdio>

#include "game/data/game_settings.h"

namespace zorvik {

namespace {

constexpr int kIceHitSounds = 10;
// A "brick_rot_speed" of 0 or below would never (or never stop) turning a
// brick; 100 swings it in one tick.
constexpr float kMinRotSpeed = 0.05f;
constexpr float kMaxRotSpeed = 100.0f;
constexpr float kUsualRotSpeed = 1.0f;

// A NaN speed falls back to the usual speed, and because NaN fails both range tests it keeps that
// value. Any change is reported on stderr; for example, 0 becomes 0.05, which gives a step of
// 0.0005 radians per tick.
float SaneRotSpeed(float speed) {
  float sane = speed;
  if (std::isnan(speed)) sane = kUsualRotSpeed;
  if (speed < kMinRotSpeed) sane = kMinRotSpeed;
  if (speed > kMaxRotSpeed) sane = kMaxRotSpeed;
  if (!(sane == speed)) {
    std::fprintf(stderr, "bricks: brick_rot_speed %g is out of range, using %g\n", double(speed),
                 double(sane));
  }
  return sane;
}

}  // namespace

// A speed of 1 gives a step of 0.01 radians per tick, so a 90-degree swing between the two leans
// takes about 157 ticks.
CBrickArt::CBrickArt(CGameServices& services)
    : mBrick(services.GetImage("images/brick")),
      mLock(services.GetImage("images/hud/locks/lock")),
      mLockHit(services.GetImage("images/hud/locks/lock_hit")),
      mLockOver(services.GetImage("images/hud/locks/lock_over")),
      mFreezeLeft(
          LoadFrameSequence(services, "images/effects/freeze_brick_left/freeze_brick_left_%.4d", 0, 15)),
      mFreezeRight(
          LoadFrameSequence(services, "images/effects/freeze_brick_right/freeze_brick_right_%.4d", 0, 15)),
      mDamageLeft(LoadFrameSequence(
          services, "images/effects/freeze_brick_left_damage/freeze_brick_left_damage_%.2d", 0, 3)),
      mDamageRight(LoadFrameSequence(
          services, "images/effects/freeze_brick_right_damage/freeze_brick_right_damage_%.2d", 0, 3)),
      mExplosionLeft(
          services.GetFrames("images/effects/freeze_brick_left_explosion/freeze_brick_left_explosion_%.4d")),
      mExplosionRight(services.GetFrames(
          "images/effects/freeze_brick_right_explosion/freeze_brick_right_explosion_%.4d")),
      mServices(services),
      mRotationStep(SaneRotSpeed(services.GetSettings().mBrickRotSpeed) / 100.0f) {}

// Cycles through ten consecutive sound ids starting at IceHitFirst: after the one at offset 9, the
// next is offset 0 again.
CSound CBrickArt::NextIceHitSound() {
  const int id = static_cast<int>(CSound::IceHitFirst) + mNextIceHit;
  mNextIceHit = (mNextIceHit + 1) % kIceHitSounds;
  return static_cast<CSound>(id);
}

}  // namespace zorvik
