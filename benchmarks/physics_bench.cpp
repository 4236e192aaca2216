// What the game's physics layer adds to Chipmunk: one step of 40 balls
// falling through the big field (its walls and 41 brick outlines), once as
// the board runs it (Physics::Step with a listener walking every contact and
// the bricks re-posed after the step) and once as the bare Chipmunk step of
// the same bodies. Every 600 steps (ten simulated seconds) the field is built
// afresh outside the timing, so the balls keep falling through the bricks
// instead of all lying in a heap.
#include <benchmark/benchmark.h>

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/play/brick_field.h"
#include "game/play/physics.h"

namespace {

using zorvik::BrickPlaces;
using zorvik::CBrickPlace;

constexpr int kBalls = 40;
constexpr int kStepsPerField = 600;
constexpr double kBrickWidth = 45.0;
constexpr double kBrickHeight = 12.0;
constexpr double kBallRadius = 12.0;
constexpr double kBallMass = 7.0;
constexpr double kFriction = 10.0;

// The big field's walls, as the board builds them (field origin 120, -40).
const std::vector<std::vector<cpVect>> kWalls = {
    {{200, -1}, {200, 39}, {181, 58}, {181, 421}, {200, 439}, {200, 520}},
    {{600, -1}, {600, 39}, {619, 58}, {619, 421}, {600, 439}, {600, 520}},
    {{200, 520}, {600, 520}}};

cpVect BallStart(int i) {
  return cpv(215.0 + 37.0 * (i % 10), -30.0 + 45.0 * (i / 10));
}

// Brick edges around the body's origin.
std::vector<std::pair<cpVect, cpVect>> BrickEdges() {
  const double w = kBrickWidth / 2.0;
  const double h = kBrickHeight / 2.0;
  const cpVect corners[] = {cpv(-w, -h), cpv(w, -h), cpv(w, h), cpv(-w, h)};
  std::vector<std::pair<cpVect, cpVect>> edges;
  for (int i = 0; i < 4; ++i) edges.emplace_back(corners[i], corners[(i + 1) % 4]);
  return edges;
}

double BrickAngle(const CBrickPlace& place) {
  return (place.mColumn + place.mLine) % 2 == 0 ? 0.7853982 : -0.7853982;
}

// ---------------------------------------------------------------- the game's layer

// What the board's listener does per step: finds the brick among its own
// for every contact, and after the step asks every brick whether it turned
// (none does here, as in the bare step).
class BoardLikeListener : public zorvik::PhysicsListener {
 public:
  void OnContact(const zorvik::PhysicsContact& contact) override {
    for (zorvik::PhysicsObject* brick : mBricks) {
      if (brick->SameBody(contact.mB)) {
        ++mBrickContacts;
        break;
      }
    }
  }
  void OnAfterStep() override {
    for (size_t i = 0; i < mBricks.size(); ++i) {
      if (mTurned[i]) mBricks[i]->RefreshShapes();
    }
  }

  std::vector<zorvik::PhysicsObject*> mBricks;
  std::vector<bool> mTurned;
  long mBrickContacts = 0;
};

struct GameField {
  GameField() {
    zorvik::gPhysicsListener = &listener;
    zorvik::ConfigureBoardWorld(world, 0.4f);
    zorvik::PhysicsObject* walls = world.CreateStaticBody();
    for (const std::vector<cpVect>& wall : kWalls) {
      for (size_t i = 0; i + 1 < wall.size(); ++i)
        walls->AddSegment(wall[i], wall[i + 1], 0.0f, 0.0f, kFriction);
    }
    for (const CBrickPlace& place : BrickPlaces(zorvik::BOARD_SIZE_BIG, 1)) {
      zorvik::PhysicsObject* brick = world.CreateStaticBody();
      for (const auto& [a, b] : BrickEdges()) brick->AddSegment(a, b, 0.0f, 0.0f, kFriction);
      brick->SetPosition(cpv(place.mX, place.mY));
      brick->SetAngle(float(BrickAngle(place)));
      listener.mBricks.push_back(brick);
      listener.mTurned.push_back(false);
    }
    for (int i = 0; i < kBalls; ++i) {
      zorvik::PhysicsObject* ball =
          world.CreateBody(float(kBallMass), float(cpMomentForCircle(kBallMass, 0, kBallRadius, cpvzero)));
      ball->AddCircle(float(kBallRadius), cpvzero, 0.0f, kFriction);
      ball->SetPosition(BallStart(i));
    }
  }
  ~GameField() { zorvik::gPhysicsListener = nullptr; }

  BoardLikeListener listener;
  zorvik::Physics world;
};

void BM_GameStep40Balls(benchmark::State& state) {
  auto field = std::make_unique<GameField>();
  int steps = 0;
  for (auto _ : state) {
    field->world.Step(1.0f);
    if (++steps % kStepsPerField == 0) {
      state.PauseTiming();
      field = std::make_unique<GameField>();
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(field->listener.mBrickContacts);
}
BENCHMARK(BM_GameStep40Balls);

// ---------------------------------------------------------------- bare Chipmunk

struct BareField {
  BareField() {
    space = cpSpaceNew();
    cpSpaceSetGravity(space, cpv(0, 100));
    cpSpaceSetIterations(space, 10);
    cpSpaceUseSpatialHash(space, 40, 1000);
    cpSpaceUseSpatialHash(space, 40, 1000);
    cpSpaceSetDamping(space, 0.4);
    cpBody* walls = Keep(cpBodyNewStatic());
    for (const std::vector<cpVect>& wall : kWalls) {
      for (size_t i = 0; i + 1 < wall.size(); ++i)
        AddShape(cpSegmentShapeNew(walls, wall[i], wall[i + 1], 0));
    }
    for (const CBrickPlace& place : BrickPlaces(zorvik::BOARD_SIZE_BIG, 1)) {
      cpBody* brick = Keep(cpBodyNewStatic());
      cpBodySetPosition(brick, cpv(place.mX, place.mY));
      cpBodySetAngle(brick, BrickAngle(place));
      for (const auto& [a, b] : BrickEdges()) AddShape(cpSegmentShapeNew(brick, a, b, 0));
    }
    for (int i = 0; i < kBalls; ++i) {
      cpBody* ball = cpSpaceAddBody(
          space, Keep(cpBodyNew(kBallMass, cpMomentForCircle(kBallMass, 0, kBallRadius, cpvzero))));
      cpBodySetPosition(ball, BallStart(i));
      AddShape(cpCircleShapeNew(ball, kBallRadius, cpvzero));
    }
  }
  ~BareField() {
    for (cpShape* shape : shapes) {
      cpSpaceRemoveShape(space, shape);
      cpShapeFree(shape);
    }
    for (cpBody* body : bodies) {
      if (cpBodyGetType(body) != CP_BODY_TYPE_STATIC) cpSpaceRemoveBody(space, body);
      cpBodyFree(body);
    }
    cpSpaceFree(space);
  }

  cpBody* Keep(cpBody* body) {
    bodies.push_back(body);
    return body;
  }
  void AddShape(cpShape* shape) {
    cpShapeSetFriction(shape, kFriction);
    cpSpaceAddShape(space, shape);
    shapes.push_back(shape);
  }

  cpSpace* space;
  std::vector<cpBody*> bodies;
  std::vector<cpShape*> shapes;
};

void BM_BareChipmunkStep40Balls(benchmark::State& state) {
  auto field = std::make_unique<BareField>();
  int steps = 0;
  for (auto _ : state) {
    cpSpaceStep(field->space, 1.0 / 60.0);
    if (++steps % kStepsPerField == 0) {
      state.PauseTiming();
      field = std::make_unique<BareField>();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_BareChipmunkStep40Balls);

}  // namespace
