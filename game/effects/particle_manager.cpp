/*
 * Owns at most kMaxSystems particle systems as heap objects. Create gives each new system the
 * current motion flag and the shared sprite storage, then fires it at the position. Spawn builds
 * the file and image names from a particle name. UpdateAll steps every system and removes those
 * that have stopped and have no particles left, moving the last system into the gap, so order is
 * not kept. IsAlive lets holders check by address whether their system still exists.
 */
#include "game/effects/particle_manager.h"

#include <algorithm>

#include "game/data/image_cache.h"

namespace zorvik {

CParticleManager::CParticleManager(float updateRate) : mUpdateRate(updateRate) {
  // This reserves room for the cap; the systems themselves live on the heap, so their addresses do
  // not move when the vector does.
  mSystems.reserve(kMaxSystems);
}

CParticleSystem* CParticleManager::Create(const std::string& fileName, vantor::Image* texture, float x,
                                          float y) {
  // At the cap nothing is created and null is returned.
  if (GetCount() >= kMaxSystems) return nullptr;
  auto system = std::make_unique<CParticleSystem>(fileName, texture, mUpdateRate);
  system->SetMotion(mMoving);
  system->SetSprites(&mSprites);
  system->FireAt(x, y);
  mSystems.push_back(std::move(system));
  return mSystems.back().get();
}

void CParticleManager::SetMotion(bool moving) {
  mMoving = moving;
  for (auto& system : mSystems) system->SetMotion(moving);
}

CParticleSystem* CParticleManager::Spawn(CImageCache& images, const std::string& name, float x, float y) {
  if (GetCount() >= kMaxSystems) return nullptr;
  // The check comes before the names are built and the image is fetched, so a full manager fetches
  // nothing; the name "spark" reads "particles/spark.psi" with the image "images/particles/spark".
  return Create("particles/" + name + ".psi", images.GetImage("images/particles/" + name), x, y);
}

bool CParticleManager::IsAlive(const CParticleSystem* system) const {
  return std::any_of(mSystems.begin(), mSystems.end(),
                     [system](const auto& alive) { return alive.get() == system; });
}

void CParticleManager::UpdateAll(float dt) {
  for (size_t i = 0; i < mSystems.size();) {
    CParticleSystem& system = *mSystems[i];
    system.Update(dt);
    if (system.IsStopped() && system.GetParticleCount() == 0) {
      RemoveAt(i);  // the last system, now at i, is stepped next
    } else {
      ++i;
    }
  }
}

void CParticleManager::Kill(CParticleSystem* system) {
  for (size_t i = 0; i < mSystems.size(); ++i) {
    if (mSystems[i].get() == system) {
      RemoveAt(i);
      return;
    }
  }
}

void CParticleManager::KillAll() {
  mSystems.clear();
}

void CParticleManager::RemoveAt(size_t index) {
  // Swap-and-pop removes in constant time but changes the order; the system that is moved keeps
  // its address.
  if (index + 1 != mSystems.size()) mSystems[index] = std::move(mSystems.back());
  mSystems.pop_back();
}

}  // namespace zorvik
