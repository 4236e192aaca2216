// What a brick needs of the board it stands on. The game board implements
// it; tests hand a double. Bricks never look the board up by themselves.
#pragma once

#include <string>

#include "game/data/frame_sequence.h"
#include "game/effects/motion_helpers.h"

namespace zorvik {

class CBrick;
class CGameServices;

class CBrickHost {
 public:
  virtual ~CBrickHost() = default;

  virtual CGameServices& GetServices() = 0;
  // The screen-shake offsets every field picture is moved by.
  virtual CMotionPoint GetShakeOffset() const = 0;
  // The mouse as the widget manager last reported it, in board coordinates.
  virtual CMotionPoint GetMousePosition() const = 0;
  virtual bool IsMouseInWindow() const = 0;
  // 0 while the key or hammer spell waits for its target, else up to 1.
  virtual float GetTimeScale() const = 0;
  // Whether the board is the screen on show: ice breaking off screen is silent.
  virtual bool IsCurrentScreen() const = 0;

  // A click or blow cracked a brick's ice; last is the hit that breaks it.
  virtual void OnIceHit(CBrick& brick, bool last) = 0;
  // Ice the hammer spell struck has broken at (x, y).
  virtual void OnHammerIceBroken(float x, float y) = 0;
  // Runs 1.1 s after each padlock opens.
  virtual void CheckAllLocksOpened() = 0;
  // A particle system in the board's list drawn above the field.
  virtual void SpawnOverParticles(const std::string& name, float x, float y) = 0;
  // A flip-book of a shared sequence at (x, y) among the board's frame effects.
  virtual void AddFrameEffect(float x, float y, const CFrameSequence& frames) = 0;
};

}  // namespace zorvik
