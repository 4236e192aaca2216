// What a ball needs of the board it falls on. The game board implements it;
// tests hand a double. Balls never look the board up by themselves.
#pragma once

#include <string>

#include "game/effects/motion_helpers.h"

namespace zorvik {

class CGameServices;
class CParticleManager;

class CBallHost {
 public:
  virtual ~CBallHost() = default;

  virtual CGameServices& GetServices() = 0;
  // The board's manager: a ball's own effects live there and go with the ball.
  virtual CParticleManager& GetParticleManager() = 0;
  // The point a ball flying into the basket of this colour aims at.
  virtual CMotionPoint GetBasketTarget(const std::string& colour) const = 0;
  // Balls at or below this y are pushed upwards (below the screen on levels
  // without a lift).
  virtual float GetLiftLine() const = 0;
  // The screen-shake offsets every field picture is moved by.
  virtual CMotionPoint GetShakeOffset() const = 0;
};

}  // namespace zorvik
