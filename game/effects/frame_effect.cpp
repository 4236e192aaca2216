/*
 * Plays named frame animations. The name selects a kind from a fixed table: the frame-picture
 * pattern, frames per second, two flags, and an optional particle effect with the frame at which
 * it starts. Update advances the frame by a fixed step per tick, fires the particle callback once
 * per pass, and reports when the effect ends. The looped fog effect instead ends after its own
 * time limit and fades out over that time's last 1.5 s.
 */
#include "game/effects/frame_effect.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/transform.h"
#include "game/effects/effect_tick.h"

namespace zorvik {

namespace {

constexpr float kFogFadeSeconds = 1.5f;

struct CNamedKind {
  const char* mName;
  CFrameEffectKind mKind;
};

// Each entry: frame-picture pattern, frames per second, two flags, then a particle effect name (or
// null) and the frame at which it starts.
constexpr CNamedKind kKinds[] = {
    {"freeze", {"images/effects/freeze_explosion/freeze_exp_%.4d", 25, false, false, nullptr, 0}},
    {"red", {"images/effects/exp_red/exp_red_%.4d", 25, true, false, nullptr, 0}},
    {"green", {"images/effects/exp_green/exp_green_%.4d", 25, true, false, nullptr, 0}},
    {"blue", {"images/effects/exp_blue/exp_blue_%.4d", 25, true, false, nullptr, 0}},
    {"yellow", {"images/effects/exp_yellow/exp_yellow_%.4d", 25, true, false, nullptr, 0}},
    {"ice", {"images/effects/ball_ice_explosion/ball_ice_explosion_%.4d", 25, false, false, nullptr, 0}},
    {"ice_wave",
     {"images/effects/ball_ice_radial_wave/ball_ice_radial_wave_%.4d", 50, false, false, "ice_ball_explosion",
      15}},
    {"fog", {"images/effects/ball_fog_explosion/ball_fog_explosion_%.4d", 25, false, false, nullptr, 0}},
    {"fog_wave",
     {"images/effects/ball_fog_radial_wave/ball_fog_radial_wave_%.4d", 50, false, false, "fog_ball_explosion",
      15}},
    {"explosion_small", {"images/effects/explosion_small/exp_small_%.4d", 25, true, false, nullptr, 0}},
    {"hammer_wave",
     {"images/effects/hammer_radial_wave/hammer_radial_wave_%.4d", 50, false, false, "hammer_spell_explosion",
      0}},
    {"explosion_health", {"images/effects/explosion_health/exp_health_%.4d", 25, true, false, nullptr, 0}},
    {kFogLoopedEffect, {"images/effects/ball_fog/ball_fog_%.4d", 25, false, true, nullptr, 0}},
};

// Any name not found in the table plays the small explosion pictures at 25 fps, with both flags
// off and no particles.
constexpr CFrameEffectKind kOtherKind = {
    "images/effects/explosion_small/exp_small_%.4d", 25, false, false, nullptr, 0};

}  // namespace

const CFrameEffectKind& FrameEffectKind(const std::string& name) {
  for (const CNamedKind& named : kKinds) {
    if (name == named.mName) return named.mKind;
  }
  return kOtherKind;
}

CFrameEffect::CFrameEffect(std::string name, const CFrameSequence& frames, float x, float y, float startFrame)
    : mName(std::move(name)),
      mFrames(frames),
      mKind(FrameEffectKind(mName)),
      mX(x),
      mY(y),
      mFrame(startFrame) {}

bool CFrameEffect::Update(const CParticleSpawn& spawn) {
  mElapsed += kEffectTickSeconds;
  float previous = mFrame;
  // With mSpeed 1, 25 fps advances a quarter frame per tick, so a 25-frame sequence lasts 100
  // ticks (1 s).
  mFrame += mSpeed * mKind.mFramesPerSecond * kEffectTickSeconds;
  // Particles fire on the tick the frame reaches the given frame. For example, ice_wave at 50 fps
  // gains 0.5 per tick and reaches frame 15 after 30 ticks. A start frame already past that point
  // skips the first pass.
  if (mKind.mParticles != nullptr && !mParticlesStarted && previous <= mKind.mParticleFrame &&
      mFrame >= mKind.mParticleFrame) {
    mParticlesStarted = true;
    if (spawn) spawn(mKind.mParticles, mX, mY);
  }

  bool finished = false;
  // The frame wraps to 0 once its whole part reaches the frame count, and the particle guard is
  // reset so a looped effect spawns again. An empty sequence wraps on the first tick.
  if (int(mFrame) >= int(mFrames.size())) {
    mFrame = 0.0f;
    mParticlesStarted = false;
    finished = !mLooped;
  }
  // The fog effect loops, so only its elapsed time can end it.
  if (mName == kFogLoopedEffect && mElapsed >= mFogTime) finished = true;
  return finished;
}

int CFrameEffect::GetAlpha() const {
  float alpha = 255.0f;
  // Alpha falls linearly to 0 at mFogTime. For example, with mFogTime 10, at 9.25 s it is 0.75 ×
  // 255 / 1.5 = 127.
  if (mName == kFogLoopedEffect && mElapsed >= mFogTime - kFogFadeSeconds) {
    alpha = (mFogTime - mElapsed) * 255.0f / kFogFadeSeconds;
  }
  return int(std::clamp(alpha, 0.0f, 255.0f));
}

void CFrameEffect::Draw(vantor::Graphics* g, float shakeX, float shakeY) const {
  int frame = int(mFrame);
  // A frame whose picture failed to load draws nothing.
  if (frame < 0 || frame >= int(mFrames.size()) || mFrames[frame] == nullptr) return;
  // The small explosion is always drawn additively, whatever mAdditive holds.
  bool additive = mAdditive || mName == "explosion_small";
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, GetAlpha()));
  g->SetDrawMode(additive ? vantor::DRAWMODE_ADDITIVE : vantor::DRAWMODE_NORMAL);
  g->DrawImageTransformF(mFrames[frame], vantor::Transform(), mX + shakeX, mY + shakeY);
  // Resets colourising and draw mode so the next draw starts from normal settings.
  g->SetColorizeImages(false);
  g->SetDrawMode(vantor::DRAWMODE_NORMAL);
}

}  // namespace zorvik
