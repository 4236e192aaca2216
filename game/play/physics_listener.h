// What the physics world reports to the game board: the touching pairs after
// each step, the moments around each step, and the shapes to draw for the
// developer view. There is one listener for the whole process.
#pragma once

#include <chipmunk/chipmunk.h>

namespace vantor {
class Graphics;
}

namespace zorvik {

class PhysicsObject;

struct PhysicsContactPoint {
  cpVect mPosition;  // halfway between the two surfaces
  cpVect mNormal;    // from A towards B
  float mDepth;      // how far the shapes overlap (negative while apart)
};

// One pair of touching shapes. A and B are views: each holds only the
// touching shape and that shape's body, and lives only during the call. The
// game finds its own objects by comparing bodies (PhysicsObject::SameBody).
struct PhysicsContact {
  static constexpr int kMaxPoints = 2;

  PhysicsObject* mA;
  PhysicsObject* mB;
  PhysicsContactPoint mContacts[kMaxPoints];
  int mCount;
};

class PhysicsListener {
 public:
  // A listener that goes away stops being the process-wide one.
  virtual ~PhysicsListener();

  virtual void DrawShape(PhysicsObject* /*view*/, vantor::Graphics* /*g*/) {}
  // Must not remove bodies: mark the objects and remove them after the walk.
  // (A removal asked for during the walk is put off until the walk ends.)
  virtual void OnContact(const PhysicsContact& /*contact*/) {}
  virtual void OnBeforeStep() {}
  virtual void OnAfterStep() {}
};

// Set by the game board when it builds its world; none reports nothing.
extern PhysicsListener* gPhysicsListener;

}  // namespace zorvik
