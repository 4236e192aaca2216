// The particle systems of one board: made by name, stepped together at a
// fixed rate and deleted once they have stopped and their last particle has
// died. Owners keep plain pointers and ask IsAlive before touching one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/effects/particle_sprites.h"
#include "game/effects/particle_system.h"

namespace zorvik {

class CImageCache;

class CParticleManager final {
 public:
  static constexpr int kMaxSystems = 100;

  // updateRate: steps per second of every system made here.
  explicit CParticleManager(float updateRate);

  // A system fired at (x, y); none when the manager already holds its maximum.
  CParticleSystem* Create(const std::string& fileName, vantor::Image* texture, float x, float y);
  // Starts "particles/<name>.psi" with the picture "images/particles/<name>".
  CParticleSystem* Spawn(CImageCache& images, const std::string& name, float x, float y);
  bool IsAlive(const CParticleSystem* system) const;
  // Steps every system once and deletes the finished ones.
  void UpdateAll(float dt);
  void Kill(CParticleSystem* system);
  // For every system, now and later (see CParticleSystem::SetMotion).
  void SetMotion(bool moving);
  void KillAll();
  int GetCount() const { return int(mSystems.size()); }

 private:
  // Removes the system at index by moving the last one into its place.
  void RemoveAt(size_t index);

  float mUpdateRate;
  bool mMoving = true;
  // Shared by every system here: boards draw many systems of the same few textures.
  CParticleSprites mSprites;
  std::vector<std::unique_ptr<CParticleSystem>> mSystems;
};

}  // namespace zorvik
