/*
 * Wraps one Chipmunk body and its shapes, and passes every value the game sets through the owning
 * world's Sane checks before Chipmunk receives it. AddCircle and AddSegment build a shape and hand
 * it to AddShape, which sets its surface values, adds it to the world's space and records it in
 * mShapes. The index into mShapes is what the shape getters take. The game poses static bodies
 * itself, so SetPosition, SetAngle and IntegrateStatic re-index their shapes after each move. The
 * getters read Chipmunk's stored shape type and turn body coordinates into world positions.
 */
#include "game/play/physics_object.h"

#include <chipmunk/chipmunk_structs.h>

#include "game/play/physics.h"

namespace zorvik {

void PhysicsObject::AddCircle(float radius, cpVect offset, float elasticity, float friction) {
  Physics& world = *mWorld;
  AddShape(cpCircleShapeNew(mBody, world.Sane(PhysicsValue::CircleRadius, radius), world.SanePoint(offset)),
           elasticity, friction);
}

void PhysicsObject::AddSegment(cpVect a, cpVect b, float radius, float elasticity, float friction) {
  Physics& world = *mWorld;
  AddShape(cpSegmentShapeNew(mBody, world.SanePoint(a), world.SanePoint(b),
                             world.Sane(PhysicsValue::SegmentRadius, radius)),
           elasticity, friction);
}

void PhysicsObject::AddShape(cpShape* shape, float elasticity, float friction) {
  Physics& world = *mWorld;
  cpShapeSetElasticity(shape, world.Sane(PhysicsValue::Elasticity, elasticity));
  cpShapeSetFriction(shape, world.Sane(PhysicsValue::Friction, friction));
  // The world is initialised before its space is fetched for the add.
  world.Init();
  cpSpaceAddShape(world.GetSpace(), shape);
  mShapes.push_back(shape);
}

cpVect PhysicsObject::GetPosition() const {
  return cpBodyGetPosition(mBody);
}

float PhysicsObject::GetAngle() const {
  return float(cpBodyGetAngle(mBody));
}

cpVect PhysicsObject::GetVelocity() const {
  return cpBodyGetVelocity(mBody);
}

void PhysicsObject::SetPosition(cpVect position) {
  cpBodySetPosition(mBody, mWorld->SanePoint(position));
  // A static body's shapes stay where the index last put them until they are re-indexed. Without
  // this, balls would keep meeting the body at its old place.
  if (mStatic) RefreshShapes();
}

void PhysicsObject::SetAngle(float angle) {
  cpBodySetAngle(mBody, mWorld->Sane(PhysicsValue::Angle, angle));
  if (mStatic) RefreshShapes();
}

void PhysicsObject::SetVelocity(cpVect velocity) {
  cpBodySetVelocity(mBody, cpv(mWorld->Sane(PhysicsValue::Velocity, velocity.x),
                               mWorld->Sane(PhysicsValue::Velocity, velocity.y)));
}

void PhysicsObject::SetAngularVelocity(float angularVelocity) {
  // Angular velocity is clamped with the Velocity range, -100000 to 100000.
  cpBodySetAngularVelocity(mBody, mWorld->Sane(PhysicsValue::Velocity, angularVelocity));
}

void PhysicsObject::ApplyImpulse(cpVect impulse) {
  if (mStatic) return;
  const cpVect sane =
      cpv(mWorld->Sane(PhysicsValue::Velocity, impulse.x), mWorld->Sane(PhysicsValue::Velocity, impulse.y));
  // Each component of the impulse is clamped to the Velocity range. It is applied at the body's
  // own position, so it adds no spin.
  cpBodyApplyImpulseAtWorldPoint(mBody, sane, cpBodyGetPosition(mBody));
}

void PhysicsObject::RefreshShapes() {
  cpSpace* space = mWorld->GetSpace();
  // With no space there is no index to update.
  if (space == nullptr) return;
  for (cpShape* shape : mShapes) cpSpaceReindexShape(space, shape);
}

void PhysicsObject::IntegrateStatic() {
  if (!mStatic) return;
  const double dt = mWorld->GetStepTime();
  // This is one plain Euler step: position (100, 50) with velocity (60, 0) and dt 1/60 becomes
  // (101, 50), then it is clamped to the coordinate range of -5000 to 5000.
  const cpVect position = cpvadd(cpBodyGetPosition(mBody), cpvmult(cpBodyGetVelocity(mBody), dt));
  cpBodySetPosition(mBody, mWorld->SanePoint(position));
  const double angle = cpBodyGetAngle(mBody) + cpBodyGetAngularVelocity(mBody) * dt;
  cpBodySetAngle(mBody, mWorld->Sane(PhysicsValue::Angle, angle));
  RefreshShapes();
}

bool PhysicsObject::IsShape(int index, PhysicsShapeType type) const {
  // The bounds are checked before GetShapeType, so mShapes is never read out of range. A wrong
  // index or a wrong kind makes the getters below return their fallback instead.
  return index >= 0 && index < GetShapeCount() && GetShapeType(index) == type;
}

PhysicsShapeType PhysicsObject::GetShapeType(int index) const {
  // The type comes from the shape's class record in chipmunk_structs.h. Any type other than circle
  // or segment is reported as Polygon.
  switch (mShapes[size_t(index)]->klass->type) {
    case CP_CIRCLE_SHAPE:
      return PhysicsShapeType::Circle;
    case CP_SEGMENT_SHAPE:
      return PhysicsShapeType::Segment;
    default:
      return PhysicsShapeType::Polygon;
  }
}

float PhysicsObject::GetCircleRadius(int index) const {
  return IsShape(index, PhysicsShapeType::Circle) ? float(cpCircleShapeGetRadius(GetShape(index))) : 0.0f;
}

cpVect PhysicsObject::GetCircleCentre(int index) const {
  // A wrong index or a non-circle gives the body's position as the centre.
  if (!IsShape(index, PhysicsShapeType::Circle)) return GetPosition();
  return cpBodyLocalToWorld(mBody, cpCircleShapeGetOffset(GetShape(index)));
}

cpVect PhysicsObject::GetSegmentEnd(int index, int end) const {
  if (!IsShape(index, PhysicsShapeType::Segment)) return GetPosition();
  const cpShape* shape = GetShape(index);
  // Any end other than 0 gives b.
  return cpBodyLocalToWorld(mBody, end == 0 ? cpSegmentShapeGetA(shape) : cpSegmentShapeGetB(shape));
}

int PhysicsObject::GetPolygonVertexCount(int index) const {
  return IsShape(index, PhysicsShapeType::Polygon) ? cpPolyShapeGetCount(GetShape(index)) : 0;
}

cpVect PhysicsObject::GetPolygonVertex(int index, int vertex) const {
  // GetPolygonVertexCount is 0 for a bad index or a non-polygon, so this one check covers both the
  // shape and the vertex range.
  if (vertex < 0 || vertex >= GetPolygonVertexCount(index)) return GetPosition();
  return cpBodyLocalToWorld(mBody, cpPolyShapeGetVert(GetShape(index), vertex));
}

}  // namespace zorvik
