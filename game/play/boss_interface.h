// The boss of a boss level as the board sees it, what a boss may ask of the
// board, and the factory through which whoever builds the board hands it the
// bosses (they live in a layer above the board, so it never names them).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/effects/motion_helpers.h"

namespace vantor {
class Graphics;
}

namespace zorvik {

class CBall;
class CFrameEffect;
class CGameServices;
class CParticleManager;
class CParticleSystem;

// What a boss asks of the board it fights on.
class CBossHost {
 public:
  virtual ~CBossHost() = default;
  virtual CGameServices& GetServices() = 0;
  virtual CParticleManager& GetParticleManager() = 0;
  // A particle system the boss owns by pointer (ask the manager whether it lives).
  virtual CParticleSystem* SpawnBossParticles(const std::string& name, float x, float y) = 0;
  // A frame effect of the named kind at (x, y); the pointer only identifies it.
  virtual const CFrameEffect* AddBossEffect(const std::string& name, float x, float y) = 0;
  virtual bool IsBossEffectRunning(const CFrameEffect* effect) const = 0;
  // An ice ball at every drop point of the field.
  virtual void DropIceBalls() = 0;
  virtual void StartBossShake() = 0;
  // Fog carries the key spell from its slot to another one.
  virtual void MoveKeySpell(float bossX, float bossY) = 0;
  // A bee let go at (x, y), rising straight up.
  virtual void SpawnRisingBee(float x, float y) = 0;
};

class CBossInterface {
 public:
  virtual ~CBossInterface() = default;

  // One tick; `full` is false while an in-level dialog holds the fight.
  virtual void Update(bool full) = 0;
  virtual void Draw(vantor::Graphics* g) = 0;
  virtual void DrawHealthBar(vantor::Graphics* g, float dx, float dy) = 0;
  virtual void OnHealthBall() = 0;
  virtual bool IsShielded() const = 0;
  virtual void WatchBall(CBall& ball) = 0;
  // Drawn over the board's dimming veil, which darkens meanwhile.
  virtual bool IsAboveShade() const = 0;
  virtual void Hit() = 0;
  virtual void SetHealth(float health) = 0;
  virtual bool IsDead() const = 0;
  virtual float GetDeathTime() const = 0;
  virtual float GetHealth() const = 0;
  virtual void Freeze() = 0;
  virtual void Reset() = 0;
  virtual void SetPosY(int y) = 0;
  virtual void SetMoveSpeedMult(float mult) = 0;
  virtual void SetLeftCorner(int x) = 0;
  virtual void SetRightCorner(int x) = 0;
  virtual void SetTimeBetweenSpells(float seconds) = 0;
  virtual bool BlocksBallRelease() const = 0;
  virtual bool IsInHitRange(int x) const = 0;
  virtual int GetBossNumber() const = 0;
  virtual void SlowDown() = 0;
  virtual CMotionPoint GetPos() const = 0;
  virtual bool IsWon() const = 0;
  virtual void Win() = 0;

  // Everything that decides what the boss does next, as numbers: time
  // reversal puts them back and the board's hash folds them in.
  virtual void SaveMoment(std::vector<double>& moment) const = 0;
  virtual void RestoreMoment(const std::vector<double>& moment) = 0;
};

// What the level says about its boss when it is made.
struct CBossSetup {
  int mNumber = 1;
  float mSpeedMult = 1.0f;
  float mBeeInterval = 22.0f;  // the hive cart's, carried from level to level
};

using CBossFactory = std::function<std::unique_ptr<CBossInterface>(const CBossSetup& setup, CBossHost& host)>;

}  // namespace zorvik
