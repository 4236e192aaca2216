/*
 * Runs one emitter: the constructor loads a definition, Fire or FireAt start the clock in mAge,
 * and Update passes steps to Step, which moves live particles and then emits unless mAge is
 * kStopped. Live particles fill the first mParticleCount entries of mParticles, a dead one
 * replaced by the last. mPrevX and mPrevY keep the location as of the last step, so a step's
 * births spread along the way moved since. Draw tints each live particle and draws a ready-made
 * sprite when it can, else transforms the texture.
 */
#include "game/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/transform.h"
#include "engine/pak/pak_file.h"
#include "game/effects/particle_random.h"
#include "game/effects/particle_sprites.h"

namespace zorvik {

namespace {
// Position (2), jitter (2), direction, speed, gravity, radial and tangential
// acceleration, size, spin and the four colour channels.
constexpr int kDrawsAfterLifetime = 15;
}  // namespace

CParticleSystem::CParticleSystem(const std::string& fileName, vantor::Image* texture, float updateRate)
    : mTexture(texture), mUpdateStep(updateRate != 0 ? 1.0f / updateRate : 0.0f) {
  SeedParticleRandomOnce();
  Load(fileName);
}

void CParticleSystem::Load(const std::string& fileName) {
  std::vector<uint8_t> bytes;
  ParticleDefinitionResult read;
  if (vantor::PakReadWholeFile(fileName, bytes)) read = ReadParticleDefinition(bytes);
  if (!read.mHeaderRead) {
    // Nothing to emit, and a life that ends at the first step, so the manager
    // clears the system away.
    mInfo.mEmission = 0;
    mInfo.mLifetime = 0;
    return;
  }
  // A damaged tail keeps what was read before it.
  const ParticleDefinition& definition = read.mDefinition;
  mInfo = definition.mInfo;
  mAdditive = definition.mAdditive;
  if (definition.mHasLocation) {
    mX = mPrevX = definition.mLocationX;
    mY = mPrevY = definition.mLocationY;
  }
  mClipPolygon = definition.mClipPolygon;
  mPath = definition.mPath;
  mPathTiming = definition.mPathTiming;
  mPathMode = definition.mPathMode;
}

void CParticleSystem::FireAt(float x, float y) {
  // Stopping first makes MoveTo put the previous location on the target too, so the first
  // particles start at (x, y) instead of being spread from the old place.
  Stop(false);
  MoveTo(x, y, false);
  Fire();
}

void CParticleSystem::Fire() {
  mAge = mInfo.mLifetime == kEndless ? kEndless : 0.0f;
  mStepAccumulator = 0;
}

void CParticleSystem::Stop(bool killParticles) {
  mAge = kStopped;
  if (killParticles) mParticleCount = 0;
}

void CParticleSystem::MoveTo(float x, float y, bool moveParticles) {
  if (moveParticles) {
    const float dx = x - mX;
    const float dy = y - mY;
    for (int i = 0; i < mParticleCount; ++i) {
      mParticles[i].mX += dx;
      mParticles[i].mY += dy;
    }
    mPrevX += dx;
    mPrevY += dy;
  } else if (mAge == kStopped) {
    mPrevX = x;
    mPrevY = y;
  } else {
    mPrevX = mX;
    mPrevY = mY;
  }
  mX = x;
  mY = y;
}

void CParticleSystem::Update(float dt) {
  if (mUpdateStep == 0) {
    Step(dt);
    return;
  }
  mStepAccumulator += dt;
  // Under one step of time waits; past it one step runs and the loop drops whole steps, keeping
  // the remainder: step 0.01 with 0.035 piled up runs once and keeps 0.005.
  if (mStepAccumulator < mUpdateStep) return;
  Step(mUpdateStep);
  while (mStepAccumulator >= mUpdateStep) mStepAccumulator -= mUpdateStep;
}

void CParticleSystem::Step(float dt) {
  // Only a non-negative age counts time; reaching the lifetime stops the system before this step
  // emits, though its particles still move.
  if (mAge >= 0) {
    mAge += dt;
    if (mAge >= mInfo.mLifetime) mAge = kStopped;
  }
  StepParticles(dt);
  if (mAge != kStopped) Emit(dt);
  mPrevX = mX;
  mPrevY = mY;
}

void CParticleSystem::StepParticles(float dt) {
  for (int i = 0; i < mParticleCount;) {
    Particle& p = mParticles[i];
    p.mAge += dt;
    if (p.mAge >= p.mTerminalAge) {
      // The last live particle fills the gap and i stays, so the moved one is aged and checked in
      // this same pass.
      p = mParticles[--mParticleCount];
      continue;
    }
    if (!mMoving) {
      ++i;
      continue;
    }
    // Unit vector from the emitter out to the particle: radial acceleration pushes along it,
    // tangential at a right angle; a particle on the emitter gets neither.
    float ux = p.mX - mX;
    float uy = p.mY - mY;
    const float lengthSquared = ux * ux + uy * uy;
    if (lengthSquared > 0) {
      const float inverse = FastInverseSqrt(lengthSquared);
      ux *= inverse;
      uy *= inverse;
    } else {
      ux = uy = 0;
    }
    const float accelX = ux * p.mRadialAccel - uy * p.mTangentialAccel;
    const float accelY = uy * p.mRadialAccel + ux * p.mTangentialAccel;
    p.mVelX += accelX * dt;
    p.mVelY += accelY * dt;
    p.mVelY += p.mGravity * dt;
    // Speeds are pixels per step, not per second.
    p.mX += p.mVelX;
    p.mY += p.mVelY;
    p.mSpin += p.mSpinDelta * dt;
    p.mSize += p.mSizeDelta * dt;
    for (size_t c = 0; c < 4; ++c) p.mColor[c] += p.mColorDelta[c] * dt;
    ++i;
  }
}

void CParticleSystem::Emit(float dt) {
  // The fraction carries over: 30 per second at steps of 0.01 adds 0.3 a step, so one particle
  // comes every third or fourth step.
  float needed = float(mInfo.mEmission) * dt + mEmissionResidue;
  int count = int(needed);
  // A system with a lifetime starts with exactly one particle, however high
  // its rate: the first step after Fire.
  if (mAge - dt == 0) {
    count = 1;
    needed = 1;
  }
  mEmissionResidue = needed - float(count);
  for (int i = 0; i < count && mParticleCount < kMaxParticles; ++i) SpawnParticle();
}

// The draws are made in a fixed order, so a seeded run repeats exactly:
// the lifetime, then kDrawsAfterLifetime more.
void CParticleSystem::SpawnParticle() {
  constexpr float kPi = std::numbers::pi_v<float>;
  const ParticleInfo& info = mInfo;
  if (size_t(mParticleCount) == mParticles.size()) mParticles.emplace_back();
  Particle& p = mParticles[size_t(mParticleCount++)];
  p.mAge = 0;
  p.mTerminalAge = ParticleRandom(info.mParticleLifeMin, info.mParticleLifeMax);
  if (!mMoving) {
    // The draws below are skipped, not left out, so every particle lives as
    // long as it would in a run that draws them.
    SkipParticleRandom(kDrawsAfterLifetime);
    return;
  }

  p.mX = mPrevX + (mX - mPrevX) * ParticleRandom(0, 1);
  p.mY = mPrevY + (mY - mPrevY) * ParticleRandom(0, 1);
  p.mX += ParticleRandom(-2, 2);
  p.mY += ParticleRandom(-2, 2);

  // Direction 0 points up on a screen whose y grows downward, hence the minus pi/2, with the
  // spread centred on it.
  float angle = info.mDirection - kPi / 2 + ParticleRandom(0, info.mSpread) - info.mSpread / 2;
  // Relative systems then point direction 0 back along the last move: moving right, atan2 gives
  // pi, and the angle comes to pi, leftward.
  if (info.mRelative) angle += std::atan2(mPrevY - mY, mPrevX - mX) + kPi / 2;
  const float speed = ParticleRandom(info.mSpeedMin, info.mSpeedMax);
  p.mVelX = std::cos(angle) * speed;
  p.mVelY = std::sin(angle) * speed;

  p.mGravity = ParticleRandom(info.mGravityMin, info.mGravityMax);
  p.mRadialAccel = ParticleRandom(info.mRadialAccelMin, info.mRadialAccelMax);
  p.mTangentialAccel = ParticleRandom(info.mTangentialAccelMin, info.mTangentialAccelMax);

  // A start value drawn between the start and partway to the end, then a
  // steady change that reaches the end exactly at death.
  auto startAndChange = [&p](float start, float end, float variation, float& value, float& change) {
    value = ParticleRandom(start, start + (end - start) * variation);
    // Size 1 to 0 with variation 0.5 starts between 1 and 0.5; starting at 0.8 with a terminal age
    // of 2 gives a change of -0.4 per second.
    change = (end - value) / p.mTerminalAge;
  };
  startAndChange(info.mSizeStart, info.mSizeEnd, info.mSizeVariation, p.mSize, p.mSizeDelta);
  startAndChange(info.mSpinStart, info.mSpinEnd, info.mSpinVariation, p.mSpin, p.mSpinDelta);
  for (size_t c = 0; c < 4; ++c) {
    const float variation = c < 3 ? info.mColorVariation : info.mAlphaVariation;
    startAndChange(info.mColorStart[c], info.mColorEnd[c], variation, p.mColor[c], p.mColorDelta[c]);
  }
}

// Non-zero winding: a point counts as inside when the polygon winds around it.
bool CParticleSystem::IsInsideClip(int x, int y) const {
  int winding = 0;
  // Only consecutive pairs are walked, so the list must end with its first point; Draw appends it
  // for the call.
  for (size_t i = 0; i + 1 < mClipPolygon.size(); ++i) {
    const ParticlePoint& a = mClipPolygon[i];
    const ParticlePoint& b = mClipPolygon[i + 1];
    // The cross product's sign says whether the point lies left of a to b, with the products taken
    // in 64 bits; an upward crossing with the point on its left adds one, a downward one with it
    // on its right takes one.
    const int64_t side = int64_t(b.mX - a.mX) * (y - a.mY) - int64_t(x - a.mX) * (b.mY - a.mY);
    if (a.mY <= y) {
      if (b.mY > y && side > 0) ++winding;
    } else if (b.mY <= y && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

void CParticleSystem::Draw(vantor::Graphics* g) {
  if (mTexture == nullptr) return;
  const int oldDrawMode = g->GetDrawMode();
  const vantor::Color oldColor = g->GetColor();
  g->SetDrawMode(mAdditive ? 1 : 0);
  g->SetColorizeImages(true);
  const bool clip = mClipPolygon.size() >= 3;
  if (clip) mClipPolygon.push_back(mClipPolygon.front());
  const bool is3D = g->Is3D();

  auto channel = [](float value) { return std::clamp(int(value * 255), 0, 255); };
  for (int i = 0; i < mParticleCount; ++i) {
    const Particle& p = mParticles[i];
    if (clip && !IsInsideClip(int(p.mX), int(p.mY))) continue;
    const int alpha = std::clamp(int(float(channel(p.mColor[3])) * mAlpha), 0, 255);
    // A particle faded out, or tinted black on an additive system, leaves nothing.
    if (alpha == 0) continue;
    if (mAdditive && channel(p.mColor[0]) == 0 && channel(p.mColor[1]) == 0 && channel(p.mColor[2]) == 0) continue;
    g->SetColor(vantor::Color(channel(p.mColor[0]), channel(p.mColor[1]), channel(p.mColor[2]), alpha));
    // In 2D an additive particle is drawn upright, stretched to its size, so its spin is not
    // applied here.
    if (!is3D && mAdditive) {
      const float width = float(mTexture->mWidth) * p.mSize;
      const float height = float(mTexture->mHeight) * p.mSize;
      const int x = int(p.mX - width / 2), y = int(p.mY - height / 2);
      // Without a sprite, for instance with no cache or a size above kMaxSide, the renderer scales
      // the texture itself.
      vantor::Image* sprite = mSprites != nullptr ? mSprites->Stretched(mTexture, int(width), int(height)) : nullptr;
      if (sprite != nullptr) {
        g->DrawImage(sprite, x, y);
      } else {
        g->DrawImage(mTexture, x, y, int(width), int(height));
      }
      continue;
    }
    if (mSprites != nullptr && !is3D) {
      const int width = int(std::lround(float(mTexture->mWidth) * p.mSize));
      if (vantor::Image* sprite = mSprites->Turned(mTexture, width, p.mSpin * p.mAge)) {
        g->DrawImageF(sprite, p.mX - float(sprite->mWidth) / 2.0f, p.mY - float(sprite->mHeight) / 2.0f);
        continue;
      }
      if (width <= 0) continue;
    }
    vantor::Transform transform;
    transform.RotateRad(p.mSpin * p.mAge);
    transform.Scale(p.mSize, p.mSize);
    if (is3D) {
      g->DrawImageTransformF(mTexture, transform, p.mX, p.mY);
    } else {
      g->DrawImageTransform(mTexture, transform, p.mX, p.mY);
    }
  }

  // Removes the closing point, so between draws the list holds only the file's points.
  if (clip) mClipPolygon.pop_back();
  g->SetColor(oldColor);
  g->SetColorizeImages(false);
  g->SetDrawMode(oldDrawMode);
}

}  // namespace zorvik
