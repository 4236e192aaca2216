// One body of the physics world with the shapes attached to it. The world
// makes and owns these; game objects keep plain pointers to their own bodies
// and recognise them in contact records by comparing bodies. A static body is
// not simulated: the game poses it itself (rotating bricks, parked padlocks),
// and its shapes sit in the world's static index.
#pragma once

#include <chipmunk/chipmunk.h>

#include <vector>

namespace zorvik {

class Physics;

enum class PhysicsShapeType { Circle, Segment, Polygon };

class PhysicsObject final {
 public:
  // Bodies and shapes are freed by the world (RemoveBody or its destructor),
  // never by the object: contact views share them.
  ~PhysicsObject() = default;
  PhysicsObject(const PhysicsObject&) = delete;
  PhysicsObject& operator=(const PhysicsObject&) = delete;

  // A circle of the given radius around offset (body coordinates).
  void AddCircle(float radius, cpVect offset, float elasticity, float friction);
  // A segment from a to b (body coordinates) of the given thickness radius.
  void AddSegment(cpVect a, cpVect b, float radius, float elasticity, float friction);

  cpVect GetPosition() const;
  float GetAngle() const;
  cpVect GetVelocity() const;

  // Moving a static body re-indexes its shapes at once, so balls meet the
  // body where it now stands on the very next step.
  void SetPosition(cpVect position);
  void SetAngle(float angle);
  void SetVelocity(cpVect velocity);
  void SetAngularVelocity(float angularVelocity);
  // An impulse at the body's centre; nothing on a static body.
  void ApplyImpulse(cpVect impulse);
  // Re-indexes the shapes of a static body the game has posed.
  void RefreshShapes();
  // Advances a static body by its own velocity and angular velocity over one
  // step time and re-indexes its shapes.
  void IntegrateStatic();

  int GetShapeCount() const { return int(mShapes.size()); }
  PhysicsShapeType GetShapeType(int index) const;
  float GetCircleRadius(int index) const;
  // World positions: the body's rotation and position applied to the shape's
  // body coordinates.
  cpVect GetCircleCentre(int index) const;
  cpVect GetSegmentEnd(int index, int end) const;  // end 0 is a, 1 is b
  int GetPolygonVertexCount(int index) const;
  cpVect GetPolygonVertex(int index, int vertex) const;
  cpShape* GetShape(int index) const { return mShapes[size_t(index)]; }

  bool IsStatic() const { return mStatic; }
  cpBody* GetBody() const { return mBody; }
  Physics& GetWorld() const { return *mWorld; }
  // Whether the two objects (or views) stand for the same body.
  bool SameBody(const PhysicsObject* other) const { return other != nullptr && other->mBody == mBody; }

 private:
  friend class Physics;
  PhysicsObject(Physics& world, cpBody* body, bool isStatic)
      : mWorld(&world), mStatic(isStatic), mBody(body) {}

  void AddShape(cpShape* shape, float elasticity, float friction);
  bool IsShape(int index, PhysicsShapeType type) const;

  std::vector<cpShape*> mShapes;
  Physics* mWorld;
  bool mStatic;
  cpBody* mBody;
};

}  // namespace zorvik
