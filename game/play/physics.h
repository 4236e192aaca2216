// The physics world of one game board: a Chipmunk space with the board's
// gravity, damping and solver settings, the bodies the game objects create in
// it, and the fixed-length step that reports the touching pairs to the
// process-wide listener. Positions are screen pixels with y downwards; one
// step is 1/60 of a simulated second times the board's multiplier.
#pragma once

#include <chipmunk/chipmunk.h>

#include <memory>
#include <vector>

#include "game/play/physics_limits.h"
#include "game/play/physics_listener.h"
#include "game/play/physics_object.h"

namespace vantor {
class Graphics;
}

namespace zorvik {

class Physics final {
 public:
  static constexpr float kStepSeconds = 1.0f / 60.0f;
  static constexpr float kGravity = 100.0f;  // pixels per second squared, downwards

  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Creates the space with the game's gravity; once only.
  void Init();
  void SetIterations(int iterations);
  void SetSubsteps(int substeps);
  // Both of Chipmunk's indexes become spatial hashes of this cell size.
  void ResizeStaticHash(float cellSize, int cellCount);
  // Per simulated second: each step multiplies velocities by damping^dt.
  void SetDamping(float damping);

  // One tick: for each substep the listener's OnBeforeStep, one Chipmunk step
  // of multiplier x step time, OnAfterStep; then OnContact for every pair
  // that touches at the end, in Chipmunk's order.
  void Step(float multiplier);
  // DrawShape on the listener for every static shape, then every active one.
  void DrawShapes(vantor::Graphics* g);

  PhysicsObject* CreateBody(float mass, float moment);
  PhysicsObject* CreateStaticBody();
  // Frees the object's shapes and body and deletes it. Asked for during the
  // contact walk, the removal waits until the walk has ended, so every view
  // of the step stays valid. Unknown objects (or none) are ignored.
  void RemoveBody(PhysicsObject* object);

  float GetStepTime() const { return mStepTime; }
  int GetSubsteps() const { return mSubsteps; }
  int GetBodyCount() const { return int(mBodies.size()); }
  cpSpace* GetSpace() const { return mSpace; }

  // The value inside its sane range; a bad one is reported once per kind
  // and world.
  double Sane(PhysicsValue kind, double value);
  cpVect SanePoint(cpVect point);

 private:
  void RemoveNow(PhysicsObject* object);
  void ReportContacts();
  void DrawIndex(cpSpatialIndex* index, vantor::Graphics* g);

  cpSpace* mSpace = nullptr;
  int mSubsteps = 1;
  float mStepTime = kStepSeconds;
  std::vector<std::unique_ptr<PhysicsObject>> mBodies;  // in creation order

  bool mWalkingContacts = false;
  std::vector<PhysicsObject*> mDelayedRemovals;
  // Reused for every contact and drawn shape, so a step allocates nothing.
  std::vector<cpArbiter*> mArbiters;
  PhysicsObject mViewA;
  PhysicsObject mViewB;
  bool mReported[static_cast<size_t>(PhysicsValue::Count)] = {};
};

// The game board's set-up of its world, after it has made itself the
// listener: 10 solver iterations, one substep, 40-pixel hash cells (asked for
// twice, as the board always has) and the "damping" setting.
void ConfigureBoardWorld(Physics& world, float damping);

}  // namespace zorvik
