/*
 * Wraps one Chipmunk space. Init creates the space lazily, and every setter except SetSubsteps,
 * every body creator and Step call it first. mBodies owns the bodies and frees each one with its
 * shapes. Step runs the substeps between the global listener's before and after hooks, then
 * ReportContacts hands each touching pair to the listener through two reused views and defers any
 * removal asked for meanwhile. Each numeric setting goes through Sane.
 */
#include "game/play/physics.h"

#include <chipmunk/chipmunk_structs.h>

#include <algorithm>

namespace zorvik {

// The one process-wide listener. While it is null, Step runs no hooks and reports no contacts, and
// DrawShapes draws nothing.
PhysicsListener* gPhysicsListener = nullptr;

PhysicsListener::~PhysicsListener() {
  // Clears the global only when it is this listener, so a newer listener stays installed.
  if (gPhysicsListener == this) gPhysicsListener = nullptr;
}

// This Chipmunk needs no global set-up, and each space counts its own shape
// ids from 0, so two worlds built the same way hash their shapes alike.
Physics::Physics() : mViewA(*this, nullptr, false), mViewB(*this, nullptr, false) {
  // Each view holds one shape at a time; reserving here means the later assign(1, ...) calls never
  // allocate.
  mViewA.mShapes.reserve(1);
  mViewB.mShapes.reserve(1);
}

Physics::~Physics() {
  while (!mBodies.empty()) RemoveNow(mBodies.back().get());
  if (mSpace != nullptr) cpSpaceFree(mSpace);
}

void Physics::Init() {
  if (mSpace != nullptr) return;
  mSpace = cpSpaceNew();
  cpSpaceSetGravity(mSpace, cpv(0.0, kGravity));
  // Step time uses the current substep count, so a count set before Init carries over: 2 substeps
  // give 1/120 second each.
  mStepTime = kStepSeconds / float(mSubsteps);
}

void Physics::SetIterations(int iterations) {
  Init();
  cpSpaceSetIterations(mSpace, int(Sane(PhysicsValue::Iterations, iterations)));
}

void Physics::SetSubsteps(int substeps) {
  mSubsteps = int(Sane(PhysicsValue::Substeps, substeps));
  mStepTime = kStepSeconds / float(mSubsteps);
}

void Physics::ResizeStaticHash(float cellSize, int cellCount) {
  Init();
  cpSpaceUseSpatialHash(mSpace, Sane(PhysicsValue::HashCellSize, cellSize),
                        int(Sane(PhysicsValue::HashCellCount, cellCount)));
}

void Physics::SetDamping(float damping) {
  Init();
  cpSpaceSetDamping(mSpace, Sane(PhysicsValue::Damping, damping));
}

void Physics::Step(float multiplier) {
  Init();
  // Each substep advances multiplier x step time; with one substep and a multiplier of 2, a tick
  // simulates 1/30 second.
  const double dt = Sane(PhysicsValue::StepMultiplier, multiplier) * double(mStepTime);
  for (int i = 0; i < mSubsteps; ++i) {
    if (gPhysicsListener != nullptr) gPhysicsListener->OnBeforeStep();
    cpSpaceStep(mSpace, dt);
    if (gPhysicsListener != nullptr) gPhysicsListener->OnAfterStep();
  }
  ReportContacts();
}

// The arbiters of the last step are the pairs that touch now, in the order
// Chipmunk found them. Removals the listener asks for wait until the end, so
// neither the arbiter list nor any body or shape changes under the walk.
void Physics::ReportContacts() {
  PhysicsListener* listener = gPhysicsListener;
  if (listener == nullptr) return;
  // Reads the space's internal arbiter array and copies it into mArbiters for the walk.
  const cpArray* arbiters = mSpace->arbiters;
  mArbiters.assign(reinterpret_cast<cpArbiter**>(arbiters->arr),
                   reinterpret_cast<cpArbiter**>(arbiters->arr) + arbiters->num);

  mWalkingContacts = true;
  for (cpArbiter* arbiter : mArbiters) {
    cpShape* a = nullptr;
    cpShape* b = nullptr;
    cpArbiterGetShapes(arbiter, &a, &b);
    mViewA.mShapes.assign(1, a);
    mViewA.mBody = cpShapeGetBody(a);
    mViewA.mStatic = cpBodyGetType(mViewA.mBody) == CP_BODY_TYPE_STATIC;
    mViewB.mShapes.assign(1, b);
    mViewB.mBody = cpShapeGetBody(b);
    mViewB.mStatic = cpBodyGetType(mViewB.mBody) == CP_BODY_TYPE_STATIC;

    PhysicsContact contact{&mViewA, &mViewB, {}, 0};
    const cpContactPointSet set = cpArbiterGetContactPointSet(arbiter);
    // At most kMaxPoints points are passed on. Each position is the midpoint of the two surface
    // points, and each depth is the negated distance, so overlapping shapes give a positive depth.
    contact.mCount = std::min(set.count, PhysicsContact::kMaxPoints);
    for (int i = 0; i < contact.mCount; ++i) {
      contact.mContacts[i].mPosition = cpvlerp(set.points[i].pointA, set.points[i].pointB, 0.5);
      contact.mContacts[i].mNormal = set.normal;
      contact.mContacts[i].mDepth = float(-set.points[i].distance);
    }
    listener->OnContact(contact);
  }
  mWalkingContacts = false;

  // Removals asked for during the walk run now, in the order they were asked for.
  for (PhysicsObject* object : mDelayedRemovals) RemoveNow(object);
  mDelayedRemovals.clear();
}

void Physics::DrawShapes(vantor::Graphics* g) {
  if (mSpace == nullptr || gPhysicsListener == nullptr) return;
  DrawIndex(mSpace->staticShapes, g);
  DrawIndex(mSpace->dynamicShapes, g);
}

void Physics::DrawIndex(cpSpatialIndex* index, vantor::Graphics* g) {
  struct Context {
    Physics* mWorld;
    vantor::Graphics* mGraphics;
  } context{this, g};
  // The callback captures nothing, so it passes as a plain function pointer, and the context
  // carries the world and the graphics. mViewA is overwritten for each shape drawn.
  cpSpatialIndexEach(
      index,
      [](void* object, void* data) {
        auto* drawing = static_cast<Context*>(data);
        auto* shape = static_cast<cpShape*>(object);
        PhysicsObject& view = drawing->mWorld->mViewA;
        view.mShapes.assign(1, shape);
        view.mBody = cpShapeGetBody(shape);
        view.mStatic = cpBodyGetType(view.mBody) == CP_BODY_TYPE_STATIC;
        if (gPhysicsListener != nullptr) gPhysicsListener->DrawShape(&view, drawing->mGraphics);
      },
      &context);
}

PhysicsObject* Physics::CreateBody(float mass, float moment) {
  Init();
  // Mass and moment are brought into their sane ranges before the body is made and added to the
  // space.
  cpBody* body = cpBodyNew(Sane(PhysicsValue::Mass, mass), Sane(PhysicsValue::Moment, moment));
  cpSpaceAddBody(mSpace, body);
  mBodies.push_back(std::unique_ptr<PhysicsObject>(new PhysicsObject(*this, body, false)));
  return mBodies.back().get();
}

// The body stays out of the space: Chipmunk never moves it, and its shapes
// go to the static index.
PhysicsObject* Physics::CreateStaticBody() {
  Init();
  mBodies.push_back(std::unique_ptr<PhysicsObject>(new PhysicsObject(*this, cpBodyNewStatic(), true)));
  return mBodies.back().get();
}

void Physics::RemoveBody(PhysicsObject* object) {
  if (object == nullptr) return;
  if (mWalkingContacts) {
    // An object asked for more than once during one walk is queued only once.
    if (std::find(mDelayedRemovals.begin(), mDelayedRemovals.end(), object) == mDelayedRemovals.end()) {
      mDelayedRemovals.push_back(object);
    }
    return;
  }
  RemoveNow(object);
}

void Physics::RemoveNow(PhysicsObject* object) {
  auto owned =
      std::find_if(mBodies.begin(), mBodies.end(),
                   [object](const std::unique_ptr<PhysicsObject>& body) { return body.get() == object; });
  // Objects this world does not own are ignored.
  if (owned == mBodies.end()) return;
  for (cpShape* shape : object->mShapes) {
    cpSpaceRemoveShape(mSpace, shape);
    cpShapeFree(shape);
  }
  // Static bodies were never added to the space, so only dynamic ones are removed from it.
  if (!object->mStatic) cpSpaceRemoveBody(mSpace, object->mBody);
  cpBodyFree(object->mBody);
  mBodies.erase(owned);
}

double Physics::Sane(PhysicsValue kind, double value) {
  bool& reported = mReported[static_cast<size_t>(kind)];
  const double sane = CheckPhysicsValue(kind, value, reported);
  // Any change to the value, including one involving a NaN, marks its kind as reported for this
  // world.
  if (!(sane == value)) reported = true;
  return sane;
}

cpVect Physics::SanePoint(cpVect point) {
  return cpv(Sane(PhysicsValue::Coordinate, point.x), Sane(PhysicsValue::Coordinate, point.y));
}

void ConfigureBoardWorld(Physics& world, float damping) {
  world.Init();
  world.SetIterations(10);
  world.SetSubsteps(1);
  world.ResizeStaticHash(40, 1000);
  world.ResizeStaticHash(40, 1000);
  world.SetDamping(damping);
}

}  // namespace zorvik
