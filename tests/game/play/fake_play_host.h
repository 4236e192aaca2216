// A stand-in for the game board as balls and bricks see it: services from
// FakeGameServices, a particle manager, a mouse, a time scale and a log of
// every call the objects make back.
#pragma once

#include <string>
#include <vector>

#include "game/effects/particle_manager.h"
#include "game/play/ball_host.h"
#include "game/play/brick_host.h"
#include "tests/support/fake_game_services.h"

namespace zorvik_test {

// Records one OnIceHit call. The brick is kept only by address, so it must still exist when a test
// reads the entry.
struct IceHit {
  zorvik::CBrick* mBrick;
  bool mLast;
};

// One logged callback, with a name and a position. Hammer breaks always log "hammer". Frame
// effects log "frames", or "" for an empty sequence.
struct Spawned {
  std::string mName;
  float mX, mY;
};

// Implements both host interfaces, so one object can be handed to balls and bricks alike. Each
// getter returns a public field that tests set directly, and each callback only appends to a log
// or bumps a counter.
class FakePlayHost : public zorvik::CBrickHost, public zorvik::CBallHost {
 public:
  zorvik::CGameServices& GetServices() override { return mServices; }
  zorvik::CMotionPoint GetShakeOffset() const override { return mShake; }
  zorvik::CMotionPoint GetMousePosition() const override { return mMouse; }
  bool IsMouseInWindow() const override { return mMouseInWindow; }
  float GetTimeScale() const override { return mTimeScale; }
  bool IsCurrentScreen() const override { return mCurrentScreen; }
  void OnIceHit(zorvik::CBrick& brick, bool last) override { mIceHits.push_back({&brick, last}); }
  void OnHammerIceBroken(float x, float y) override { mHammerBreaks.push_back({"hammer", x, y}); }
  void CheckAllLocksOpened() override { ++mLockChecks; }
  void SpawnOverParticles(const std::string& name, float x, float y) override {
    mOverParticles.push_back({name, x, y});
  }
  // Only whether the sequence was empty is kept by name. The sequence's address goes into
  // mFrameEffectSources at the same index, so the caller's sequence must outlive the check.
  void AddFrameEffect(float x, float y, const zorvik::CFrameSequence& frames) override {
    mFrameEffects.push_back({frames.empty() ? "" : "frames", x, y});
    mFrameEffectSources.push_back(&frames);
  }

  zorvik::CParticleManager& GetParticleManager() override { return mParticles; }
  // Red's target is at mBasketX and every other colour's is 80 px to its right, always at y 480.
  // With the default 280, red gives (280, 480) and green gives (360, 480).
  zorvik::CMotionPoint GetBasketTarget(const std::string& colour) const override {
    return {mBasketX + (colour == "red" ? 0.0f : 80.0f), 480.0f};
  }
  float GetLiftLine() const override { return mLiftLine; }

  FakeGameServices mServices;
  zorvik::CParticleManager mParticles{100.0f};
  zorvik::CMotionPoint mShake;
  // Starts at (-1000, -1000) with mMouseInWindow false; a test must move it for anything to be
  // under the mouse.
  zorvik::CMotionPoint mMouse{-1000.0f, -1000.0f};
  bool mMouseInWindow = false;
  float mTimeScale = 1.0f;
  bool mCurrentScreen = true;
  float mBasketX = 280.0f;
  float mLiftLine = 800.0f;

  std::vector<IceHit> mIceHits;
  std::vector<Spawned> mHammerBreaks;
  // Counts the CheckAllLocksOpened calls.
  int mLockChecks = 0;
  std::vector<Spawned> mOverParticles;
  std::vector<Spawned> mFrameEffects;
  std::vector<const zorvik::CFrameSequence*> mFrameEffectSources;
};

}  // namespace zorvik_test
