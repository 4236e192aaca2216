// One emitter of small textured sprites, described by a ".psi" definition:
// it throws out particles that move, spin, grow or shrink and change colour
// over their short lives. Systems are made, stepped and deleted by a
// CParticleManager; their owners move, stop and draw them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/effects/particle_definition.h"

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CParticleSprites;

struct Particle {
  float mX = 0, mY = 0;
  float mVelX = 0, mVelY = 0;
  float mGravity = 0;
  float mRadialAccel = 0;
  float mTangentialAccel = 0;
  float mSpin = 0, mSpinDelta = 0;
  float mSize = 0, mSizeDelta = 0;
  std::array<float, 4> mColor{};       // red, green, blue, alpha in 0..1
  std::array<float, 4> mColorDelta{};  // change per second
  float mAge = 0;
  float mTerminalAge = 0;
};

class CParticleSystem final {
 public:
  static constexpr int kMaxParticles = 500;
  static constexpr float kStopped = -2.0f;
  static constexpr float kEndless = -1.0f;

  // Reads the definition through the archive layer. A file that cannot be
  // read gives an inert system: it emits and draws nothing. texture is not
  // owned; none draws nothing. updateRate is in steps per second (0: one step
  // for every Update, whatever its length).
  CParticleSystem(const std::string& fileName, vantor::Image* texture, float updateRate);

  void FireAt(float x, float y);
  void Fire();
  // Ends the emission; the live particles run out their lives unless killed.
  void Stop(bool killParticles);
  // With moveParticles the live particles travel along; without, the particles
  // born in the next step are spread over the way from the old location.
  void MoveTo(float x, float y, bool moveParticles);
  // Runs at most one fixed step: time beyond it is dropped, not caught up.
  void Update(float dt);
  void Draw(vantor::Graphics* g);

  bool IsStopped() const { return mAge == kStopped; }
  int GetParticleCount() const { return mParticleCount; }
  const Particle& GetParticle(int i) const { return mParticles[i]; }
  float GetX() const { return mX; }
  float GetY() const { return mY; }
  const ParticleInfo& GetInfo() const { return mInfo; }
  bool IsAdditive() const { return mAdditive; }

  // Scales the alpha of every particle as it is drawn.
  float mAlpha = 1.0f;

  // Off, particles are still born and die on time, so the system ends when it
  // would, but nothing about them is worked out that only drawing would show:
  // for runs that draw nothing. The particles' own random draws then differ,
  // which the rest of the game never sees.
  void SetMotion(bool moving) { mMoving = moving; }
  // Draws through ready-made scaled and turned copies of the texture (not
  // owned; none draws every particle by transforming the texture itself).
  void SetSprites(CParticleSprites* sprites) { mSprites = sprites; }

 private:
  void Load(const std::string& fileName);
  void Step(float dt);
  void StepParticles(float dt);
  void Emit(float dt);
  void SpawnParticle();
  bool IsInsideClip(int x, int y) const;

  ParticleInfo mInfo;
  vantor::Image* mTexture;
  bool mAdditive = false;
  std::vector<ParticlePoint> mClipPolygon;
  std::vector<ParticlePoint> mPath;  // kept from the file; nothing moves along it
  int32_t mPathTiming = 0;
  int32_t mPathMode = 0;
  float mUpdateStep = 0;
  float mStepAccumulator = 0;
  float mAge = kStopped;  // seconds since Fire, or kEndless, or kStopped
  float mEmissionResidue = 0;
  float mX = 0, mY = 0;
  float mPrevX = 0, mPrevY = 0;
  // Grows to the most particles alive at once (at most kMaxParticles).
  std::vector<Particle> mParticles;
  int mParticleCount = 0;
  bool mMoving = true;
  CParticleSprites* mSprites = nullptr;
};

}  // namespace zorvik
