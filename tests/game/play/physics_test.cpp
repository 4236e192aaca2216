/*
 * Exercises the Physics world and its PhysicsObject bodies through a recording listener. It covers
 * the order of step and contact callbacks, contacts on resting bodies, removals asked for inside
 * the contact walk, how the step multiplier scales time, posing of static bodies, shape queries,
 * draw order and the debug outline. A second group feeds in bad level or setting values and checks
 * that the world clamps them, reports each on standard error and keeps positions finite. Each
 * world gets ConfigureBoardWorld's setup, with damping 0.4, before bodies are added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "game/play/physics.h"
#include "game/play/physics_debug_draw.h"

namespace zorvik {
namespace {

// Size and mass of every ball here. A ball at height 100 - kBallRadius has its edge on a floor at
// 100.
constexpr float kBallRadius = 12.0f;
constexpr float kBallMass = 7.0f;

// Records what the world reports; becomes the process-wide listener while it lives.
class RecordingListener : public PhysicsListener {
 public:
  // Sets the global listener on construction, so the RecordingListener built last receives the
  // calls.
  RecordingListener() { gPhysicsListener = this; }

  void OnBeforeStep() override { mLog.push_back("before"); }
  void OnAfterStep() override { mLog.push_back("after"); }
  // Logs, stores and forwards each contact, so a test can act while the world walks its contacts.
  void OnContact(const PhysicsContact& contact) override {
    mLog.push_back("contact");
    mContacts.push_back(contact);
    if (mOnContact) mOnContact(contact);
  }
  // Records whether each drawn body is static, and the type of its first shape.
  void DrawShape(PhysicsObject* view, vantor::Graphics*) override {
    mDrawn.push_back({view->IsStatic(), view->GetShapeType(0)});
  }

  std::vector<std::string> mLog;
  std::vector<PhysicsContact> mContacts;
  std::function<void(const PhysicsContact&)> mOnContact;
  std::vector<std::pair<bool, PhysicsShapeType>> mDrawn;
};

PhysicsObject* AddBall(Physics& world, float x, float y) {
  PhysicsObject* ball =
      world.CreateBody(kBallMass, float(cpMomentForCircle(kBallMass, 0, kBallRadius, cpvzero)));
  ball->AddCircle(kBallRadius, cpvzero, 0.0f, 10.0f);
  ball->SetPosition(cpv(x, y));
  return ball;
}

PhysicsObject* AddFloor(Physics& world, float y) {
  PhysicsObject* floor = world.CreateStaticBody();
  // A static segment from x 0 to 400 at height y.
  floor->AddSegment(cpv(0, y), cpv(400, y), 0.0f, 0.0f, 10.0f);
  return floor;
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { ConfigureBoardWorld(mWorld, 0.4f); }

  // Declared before mWorld, so the listener is built before the world.
  RecordingListener mListener;
  Physics mWorld;
};

TEST_F(PhysicsTest, EmptyWorldStepsWithoutContacts) {
  for (int i = 0; i < 10; ++i) mWorld.Step(1.0f);
  EXPECT_TRUE(mListener.mContacts.empty());
  // One before and one after per step, so 10 steps give 20 entries.
  EXPECT_EQ(mListener.mLog.size(), 20u);
}

TEST_F(PhysicsTest, ResolvesEachStepBetweenItsCallsAndReportsContactsAfterTheLastSubstep) {
  // Two substeps give a step time of 1/120. The ball starts touching the floor, and its contact is
  // reported once, after the last "after".
  mWorld.SetSubsteps(2);
  EXPECT_FLOAT_EQ(mWorld.GetStepTime(), 1.0f / 120.0f);
  AddFloor(mWorld, 100);
  AddBall(mWorld, 100, 100 - kBallRadius);
  mWorld.Step(1.0f);
  EXPECT_EQ(mListener.mLog, (std::vector<std::string>{"before", "after", "before", "after", "contact"}));
}

TEST_F(PhysicsTest, RestingBallIsReportedOnEveryStepBallFirst) {
  PhysicsObject* floor = AddFloor(mWorld, 100);
  PhysicsObject* ball = AddBall(mWorld, 100, 60);
  for (int i = 0; i < 300; ++i) mWorld.Step(1.0f);
  EXPECT_NEAR(ball->GetPosition().y, 100 - kBallRadius, 0.5);

  mListener.mContacts.clear();
  for (int i = 0; i < 50; ++i) mWorld.Step(1.0f);
  // The settled ball is reported on each of the 50 steps, with the ball as mA and the static floor
  // as mB, touching at y 100 with a normal whose y is 1.
  ASSERT_EQ(mListener.mContacts.size(), 50u);
  const PhysicsContact& contact = mListener.mContacts.back();
  EXPECT_EQ(contact.mA->GetBody(), ball->GetBody());
  EXPECT_EQ(contact.mB->GetBody(), floor->GetBody());
  EXPECT_TRUE(contact.mB->IsStatic());
  ASSERT_GE(contact.mCount, 1);
  EXPECT_NEAR(contact.mContacts[0].mPosition.y, 100, 0.5);
  EXPECT_NEAR(contact.mContacts[0].mNormal.y, 1, 1e-6);
}

// The listener may ask for removals during the walk (the board must not, but
// a slip must not free what later views still hold).
TEST_F(PhysicsTest, RemovalDuringTheContactWalkWaitsForItsEnd) {
  AddFloor(mWorld, 100);
  std::vector<PhysicsObject*> balls;
  // Three balls rest at x 50, 110 and 170. Ten steps settle them, so the next step reports three
  // contacts.
  for (int i = 0; i < 3; ++i) balls.push_back(AddBall(mWorld, 50 + 60 * i, 100 - kBallRadius));
  for (int i = 0; i < 10; ++i) mWorld.Step(1.0f);
  mListener.mContacts.clear();
  mWorld.Step(1.0f);
  ASSERT_EQ(mListener.mContacts.size(), 3u);

  mListener.mContacts.clear();
  int shapesSeen = 0;
  mListener.mOnContact = [&](const PhysicsContact& contact) {
    // Every earlier ball is already asked to go; its shapes must still be there.
    shapesSeen += contact.mA->GetShapeCount();
    EXPECT_GT(contact.mA->GetCircleRadius(0), 0.0f);
    for (PhysicsObject* ball : balls) {
      // Asks to remove the ball of the current contact while the walk goes on. The body count
      // drops by 3 once Step returns, and later steps report nothing.
      if (ball->SameBody(contact.mA)) mWorld.RemoveBody(ball);
    }
  };
  const int before = mWorld.GetBodyCount();
  mWorld.Step(1.0f);
  EXPECT_EQ(shapesSeen, 3);
  EXPECT_EQ(mWorld.GetBodyCount(), before - 3);
  mListener.mOnContact = nullptr;
  mListener.mContacts.clear();
  mWorld.Step(1.0f);
  EXPECT_TRUE(mListener.mContacts.empty());
}

// Ticks until a ball dropped from rest has fallen 200 pixels.
int TicksToFall(float multiplier) {
  Physics world;
  ConfigureBoardWorld(world, 0.4f);
  PhysicsObject* ball = AddBall(world, 100, 0);
  int ticks = 0;
  // Stops at 100000 ticks, so a ball that never falls still ends the loop.
  while (ball->GetPosition().y < 200 && ticks < 100000) {
    world.Step(multiplier);
    ++ticks;
  }
  return ticks;
}

TEST(PhysicsTiming, DoubleSpeedMultiplierHalvesTheTicksOfAFall) {
  const int normal = TicksToFall(1.0f);
  const int doubled = TicksToFall(2.0f);
  EXPECT_GT(normal, 100);
  // Twice the multiplier covers the 200 pixels in about half the ticks, within one tick.
  EXPECT_NEAR(doubled, normal / 2.0, 1.0);
}

TEST_F(PhysicsTest, MultiplierZeroStandsStill) {
  PhysicsObject* ball = AddBall(mWorld, 100, 50);
  // One normal step starts the ball falling. Ten steps at multiplier 0 then leave its y unchanged.
  mWorld.Step(1.0f);
  const cpVect before = ball->GetPosition();
  for (int i = 0; i < 10; ++i) mWorld.Step(0.0f);
  EXPECT_EQ(ball->GetPosition().y, before.y);
}

TEST_F(PhysicsTest, StaticBodyPosedByTheGameTurnsItsShapesAtOnce) {
  PhysicsObject* bar = mWorld.CreateStaticBody();
  bar->AddSegment(cpv(-20, 0), cpv(20, 0), 0.0f, 0.0f, 10.0f);
  bar->SetPosition(cpv(200, 100));
  bar->SetAngle(float(M_PI / 2));
  // Turning (-20, 0) by a right angle gives (0, -20), so with the body at (200, 100) the first end
  // is (200, 80).
  const cpVect a = bar->GetSegmentEnd(0, 0);
  EXPECT_NEAR(a.x, 200, 1e-4);
  EXPECT_NEAR(a.y, 80, 1e-4);

  // A ball just beside the turned bar touches it on the next step.
  AddBall(mWorld, 200 + kBallRadius - 0.5f, 100);
  mWorld.Step(1.0f);
  EXPECT_EQ(mListener.mContacts.size(), 1u);

  // IntegrateStatic moves by the body's own velocities over one step time.
  cpBodySetVelocity(bar->GetBody(), cpv(60, 0));
  cpBodySetAngularVelocity(bar->GetBody(), 6.0);
  bar->IntegrateStatic();
  // 60 pixels per second moves the bar 1 pixel and 6 radians per second turns it 0.1, which fits a
  // step time of 1/60.
  EXPECT_NEAR(bar->GetPosition().x, 201, 1e-4);
  EXPECT_NEAR(bar->GetAngle(), M_PI / 2 + 0.1, 1e-5);
}

TEST_F(PhysicsTest, ShapeQueriesGiveWorldPositions) {
  PhysicsObject* body = mWorld.CreateStaticBody();
  body->AddCircle(5, cpv(10, 0), 0.0f, 1.0f);
  body->AddSegment(cpv(0, 0), cpv(0, 30), 2.0f, 0.0f, 1.0f);
  body->SetPosition(cpv(100, 100));
  // Turning by pi flips the offsets: the circle at (10, 0) ends up at x 90, and the segment end
  // (0, 30) at y 70.
  body->SetAngle(float(M_PI));
  EXPECT_EQ(body->GetShapeType(0), PhysicsShapeType::Circle);
  EXPECT_EQ(body->GetShapeType(1), PhysicsShapeType::Segment);
  EXPECT_FLOAT_EQ(body->GetCircleRadius(0), 5);
  EXPECT_NEAR(body->GetCircleCentre(0).x, 90, 1e-4);
  EXPECT_NEAR(body->GetSegmentEnd(1, 1).y, 70, 1e-4);
  // Shape 0 is a circle, so it has no polygon vertices and the count is 0.
  EXPECT_EQ(body->GetPolygonVertexCount(0), 0);
  // Out of range or of the wrong kind: the body's own position, no crash.
  EXPECT_FLOAT_EQ(body->GetCircleRadius(7), 0);
  EXPECT_EQ(body->GetSegmentEnd(0, 0).x, 100);
}

TEST_F(PhysicsTest, DrawsStaticShapesBeforeActiveOnes) {
  AddBall(mWorld, 50, 10);
  AddFloor(mWorld, 100);
  // The listener's DrawShape never uses the graphics, so a null pointer is enough to read the
  // order. The floor, added second, is drawn first.
  mWorld.DrawShapes(nullptr);
  ASSERT_EQ(mListener.mDrawn.size(), 2u);
  EXPECT_TRUE(mListener.mDrawn[0].first);
  EXPECT_EQ(mListener.mDrawn[1].second, PhysicsShapeType::Circle);
}

TEST_F(PhysicsTest, DebugOutlineDrawsSegmentsAndCircles) {
  vantor::MemoryImage canvas;
  canvas.Create(100, 100);
  vantor::Graphics g(&canvas);
  g.SetColor(vantor::Color::White);
  PhysicsObject* body = mWorld.CreateStaticBody();
  body->AddSegment(cpv(10, 10), cpv(90, 10), 0.0f, 0.0f, 1.0f);
  body->AddCircle(20, cpv(50, 50), 0.0f, 1.0f);
  // Pixels are read as y * 100 + x on the 100 by 100 canvas.
  DrawPhysicsShapes(*body, &g);
  const uint32_t* bits = canvas.GetBits();
  EXPECT_EQ(bits[10 * 100 + 50], 0xFFFFFFFFu);  // on the segment
  EXPECT_EQ(bits[50 * 100 + 60], 0xFFFFFFFFu);  // on the spoke at angle 0
  EXPECT_EQ(bits[50 * 100 + 40], 0u);           // inside the circle, off the spoke
}

TEST_F(PhysicsTest, RemovingUnknownOrAlreadyRemovedBodiesIsHarmless) {
  PhysicsObject* ball = AddBall(mWorld, 10, 10);
  mWorld.RemoveBody(ball);
  mWorld.RemoveBody(ball);
  mWorld.RemoveBody(nullptr);
  // Removing the same body twice and removing null leave zero bodies, and a later step still runs.
  EXPECT_EQ(mWorld.GetBodyCount(), 0);
  mWorld.Step(1.0f);
}

// A bad level or setting value: a working world with the nearest sane value,
// a line on standard error, and never a NaN, hang or abort.
struct BadInput {
  const char* mName;
  float mRadius, mMass, mDamping, mMultiplier, mFriction;
};

class PhysicsBadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(PhysicsBadInputTest, GivesAWorkingWorld) {
  const BadInput& input = GetParam();
  RecordingListener listener;
  testing::internal::CaptureStderr();
  Physics world;
  ConfigureBoardWorld(world, input.mDamping);
  AddFloor(world, 300);
  // The mass is also passed as the moment, so a bad mass reaches both.
  PhysicsObject* ball = world.CreateBody(input.mMass, input.mMass);
  ball->AddCircle(input.mRadius, cpvzero, 0.0f, input.mFriction);
  ball->SetPosition(cpv(100, 100));
  for (int i = 0; i < 600; ++i) world.Step(input.mMultiplier);
  const std::string errors = testing::internal::GetCapturedStderr();
  // Every row must print an out-of-range line and leave the ball's position and angle finite after
  // 600 steps.
  EXPECT_NE(errors.find("out of range"), std::string::npos) << input.mName;
  EXPECT_TRUE(std::isfinite(ball->GetPosition().x) && std::isfinite(ball->GetPosition().y)) << input.mName;
  EXPECT_TRUE(std::isfinite(ball->GetAngle())) << input.mName;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kHuge = 1.0e30f;

INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsBadInputTest,
    ::testing::Values(
        BadInput{"zero radius", 0, 7, 0.4f, 1, 10}, BadInput{"negative radius", -12, 7, 0.4f, 1, 10},
        BadInput{"huge radius", kHuge, 7, 0.4f, 1, 10}, BadInput{"NaN radius", kNaN, 7, 0.4f, 1, 10},
        BadInput{"zero mass", 12, 0, 0.4f, 1, 10}, BadInput{"negative mass", 12, -7, 0.4f, 1, 10},
        BadInput{"NaN mass", 12, kNaN, 0.4f, 1, 10}, BadInput{"negative damping", 12, 7, -0.5f, 1, 10},
        BadInput{"zero damping", 12, 7, 0, 1, 10}, BadInput{"damping above one", 12, 7, 50, 1, 10},
        BadInput{"NaN damping", 12, 7, kNaN, 1, 10}, BadInput{"negative speed", 12, 7, 0.4f, -2, 10},
        BadInput{"huge speed", 12, 7, 0.4f, kHuge, 10}, BadInput{"NaN speed", 12, 7, 0.4f, kNaN, 10},
        BadInput{"negative friction", 12, 7, 0.4f, 1, -1}),
    [](const auto& testInfo) {
      // Spaces become underscores, because gtest parameter names may hold only letters, digits and
      // underscores.
      std::string name = testInfo.param.mName;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST(PhysicsLimits, ClampsToTheNearestSaneValue) {
  // Damping below range goes to 0.01 and NaN damping to 0.4. A zero step multiplier is allowed as
  // it is.
  EXPECT_EQ(SanePhysicsValue(PhysicsValue::Damping, -1.0), 0.01);
  EXPECT_EQ(SanePhysicsValue(PhysicsValue::Damping, 0.4), 0.4);
  EXPECT_EQ(SanePhysicsValue(PhysicsValue::Damping, kNaN), 0.4);
  EXPECT_EQ(SanePhysicsValue(PhysicsValue::StepMultiplier, 0.0), 0.0);
  testing::internal::CaptureStderr();
  // A level speed of 0 becomes 0.1, with exactly one line on standard error.
  EXPECT_FLOAT_EQ(SaneLevelSpeedMultiplier(0.0f), 0.1f);
  EXPECT_FLOAT_EQ(SaneLevelSpeedMultiplier(2.0f), 2.0f);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "physics: speed_multipler 0 is out of range, using 0.1\n");
}

TEST(PhysicsLimits, EachBadKindIsReportedOncePerWorld) {
  testing::internal::CaptureStderr();
  Physics world;
  // Five steps at -1 print one line, because each bad kind is reported once per world. The
  // multiplier is used as 0.
  for (int i = 0; i < 5; ++i) world.Step(-1.0f);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, "physics: step multiplier -1 is out of range, using 0\n");
}

}  // namespace
}  // namespace zorvik
