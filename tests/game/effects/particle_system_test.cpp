/*
 * Exercises CParticleSystem and CParticleManager with .psi files built from a ParticleInfo and
 * written under "particles/" in a temporary folder. SetUp reseeds the particle random generator to
 * 1, so counts and velocities repeat from run to run. Each system is made from a path, a texture
 * (null when nothing is drawn) and a third number, fired at a point and then advanced with Update,
 * mostly in steps of 0.01. The checks read the particle count, single particles, and pixels drawn
 * onto a MemoryImage; the random helpers are tested as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "game/effects/particle_manager.h"
#include "game/effects/particle_random.h"
#include "game/effects/psi_format.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// A ".psi" file for the info, with extension records appended as given.
std::string PsiBytes(ParticleInfo info, const std::string& records = "") {
  // Fills only the emission, the relative byte and the float fields at the psi offsets; every
  // other byte stays zero.
  std::string bytes(psi::kInfoSize, '\0');
  // Copies four bytes of value in native byte order, which fits the 32-bit emission and the float
  // fields.
  auto put = [&bytes](size_t offset, auto value) { std::memcpy(&bytes[offset], &value, 4); };
  put(psi::kEmission, info.mEmission);
  bytes[psi::kRelative] = info.mRelative ? 1 : 0;
  psi::ForEachFloatField(info, [&put](size_t offset, float value) { put(offset, value); });
  return bytes + records;
}

std::string ClipRecord(std::initializer_list<std::pair<int32_t, int32_t>> points) {
  std::string record(1, char(psi::kTagClipPolygon));
  // Tag byte, a 32-bit point count, then 32-bit x, y pairs.
  auto add = [&record](int32_t value) { record.append(reinterpret_cast<const char*>(&value), 4); };
  add(int32_t(points.size()));
  for (auto [x, y] : points) {
    add(x);
    add(y);
  }
  return record;
}

// A long-lived, still particle: born where the system is, it stays there.
ParticleInfo StillInfo(int32_t emission, float lifetime) {
  ParticleInfo info;
  info.mEmission = emission;
  info.mLifetime = lifetime;
  // A life of 10 outlasts every test here, and an end colour equal to the start keeps the colour
  // unchanged.
  info.mParticleLifeMin = info.mParticleLifeMax = 10.0f;
  info.mColorEnd = info.mColorStart;
  return info;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { SetParticleRandomState(1); }

  std::string Write(const std::string& name, const std::string& bytes) {
    return mFolder.Write("particles/" + name + ".psi", bytes);
  }

  zorvik_test::TempDir mFolder;
};

TEST_F(ParticleSystemTest, EmissionPerStep) {
  struct Case {
    const char* name;
    int32_t emission;
    float lifetime;
    std::vector<int> countsAfterSteps;
  };
  // An emission of 1000 gives 10 particles per 0.01 step, so after the first particle the count
  // goes 1, 11, 21. An emission of 200 gives 2 per step. A lifetime of 0.005 ends inside the first
  // step. An emission of 50 gives 0.5 per step, so the counts go 0, 1, 1, 2.
  const Case cases[] = {
      // A system with a lifetime starts with exactly one particle.
      {"finite_1000", 1000, 5.0f, {1, 11, 21}},
      {"endless_200", 200, CParticleSystem::kEndless, {2, 4, 6}},
      // Stops in its first step, before emitting anything.
      {"shorter_than_a_step", 1000, 0.005f, {0, 0}},
      // The fraction carries over: 0.5 a step gives one particle every other step.
      {"half_a_particle", 50, CParticleSystem::kEndless, {0, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    CParticleSystem system(Write(c.name, PsiBytes(StillInfo(c.emission, c.lifetime))), nullptr, 100);
    system.FireAt(10, 10);
    for (size_t step = 0; step < c.countsAfterSteps.size(); ++step) {
      system.Update(0.01f);
      EXPECT_EQ(system.GetParticleCount(), c.countsAfterSteps[step]) << c.name << " after step " << step + 1;
    }
  }
}

TEST_F(ParticleSystemTest, AnUpdateRunsAtMostOneStepAndTheCountStopsAt500) {
  CParticleSystem system(Write("flood", PsiBytes(StillInfo(100000, CParticleSystem::kEndless))), nullptr, 100);
  system.FireAt(0, 0);
  // 100000 × 0.01 asks for 1000 particles in one step, but the count is capped at kMaxParticles.
  system.Update(0.05f);  // one step of 0.01: 1000 wanted, 500 room
  EXPECT_EQ(system.GetParticleCount(), CParticleSystem::kMaxParticles);
  system.Update(0.01f);
  EXPECT_EQ(system.GetParticleCount(), CParticleSystem::kMaxParticles);

  CParticleSystem slow(Write("slow", PsiBytes(StillInfo(200, CParticleSystem::kEndless))), nullptr, 100);
  slow.FireAt(0, 0);
  slow.Update(0.05f);
  EXPECT_EQ(slow.GetParticleCount(), 2) << "five steps' worth of time is one step";
  // 0.005 is less than a step, so no step runs and the count stays at 2.
  slow.Update(0.005f);
  EXPECT_EQ(slow.GetParticleCount(), 2) << "half a step waits";
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionAndKillingClearsAtOnce) {
  CParticleSystem system(Write("glow", PsiBytes(StillInfo(200, CParticleSystem::kEndless))), nullptr, 100);
  system.FireAt(0, 0);
  system.Update(0.01f);
  // Stop(false) ends emission but lets live particles run out their lives; Stop(true) removes them
  // at once.
  system.Stop(false);
  system.Update(0.01f);
  EXPECT_TRUE(system.IsStopped());
  EXPECT_EQ(system.GetParticleCount(), 2) << "the live particles run out their lives";
  system.Stop(true);
  EXPECT_EQ(system.GetParticleCount(), 0);
}

// Direction 0 points up the screen; a relative system throws its particles
// back along its own motion, and to the right while it stands still.
TEST_F(ParticleSystemTest, DirectionAndRelativeEmission) {
  ParticleInfo info = StillInfo(100, CParticleSystem::kEndless);
  info.mSpeedMin = info.mSpeedMax = 3.0f;
  CParticleSystem up(Write("up", PsiBytes(info)), nullptr, 100);
  up.FireAt(50, 50);
  up.Update(0.01f);
  ASSERT_EQ(up.GetParticleCount(), 1);
  // Screen y grows downward, so "up" at speed 3 is a velocity of (0, -3).
  EXPECT_NEAR(up.GetParticle(0).mVelX, 0.0f, 1e-4f);
  EXPECT_NEAR(up.GetParticle(0).mVelY, -3.0f, 1e-4f);

  info.mRelative = true;
  CParticleSystem trail(Write("trail", PsiBytes(info)), nullptr, 100);
  trail.FireAt(50, 50);
  trail.Update(0.01f);
  EXPECT_NEAR(trail.GetParticle(0).mVelX, 3.0f, 1e-4f) << "standing still: to the right";
  // Moving 30 pixels to the right makes the next particle move at -3 in x.
  trail.MoveTo(80, 50, false);
  trail.Update(0.01f);
  ASSERT_EQ(trail.GetParticleCount(), 2);
  EXPECT_NEAR(trail.GetParticle(1).mVelX, -3.0f, 1e-4f) << "moving right: thrown to the left";
  EXPECT_GE(trail.GetParticle(1).mX, 50.0f - 2 - 3) << "born along the way travelled";
  EXPECT_LE(trail.GetParticle(1).mX, 80.0f + 2);
}

// The colour reaches its end value exactly at death, whatever it started at.
TEST_F(ParticleSystemTest, ValuesMoveSteadilyTowardsTheirEnd) {
  ParticleInfo info = StillInfo(100, CParticleSystem::kEndless);
  info.mParticleLifeMin = info.mParticleLifeMax = 1.0f;
  info.mColorStart = {1, 1, 1, 1};
  info.mColorEnd = {0, 0.5f, 1, 0};
  info.mSizeStart = 2.0f;
  info.mSizeEnd = 0.0f;
  CParticleSystem system(Write("fade", PsiBytes(info)), nullptr, 0);
  system.FireAt(0, 0);
  system.Update(0.01f);
  system.Stop(false);
  // After 50 more steps, half of the one-second life has passed: red goes 1 to 0.5, alpha 1 to 0.5
  // and size 2 to 1. Sixty steps after that, the particle has died.
  for (int i = 0; i < 50; ++i) system.Update(0.01f);
  const Particle& p = system.GetParticle(0);
  EXPECT_NEAR(p.mColor[0], 0.5f, 1e-3f);
  EXPECT_NEAR(p.mColor[3], 0.5f, 1e-3f);
  EXPECT_NEAR(p.mSize, 1.0f, 1e-3f);
  for (int i = 0; i < 60; ++i) system.Update(0.01f);
  EXPECT_EQ(system.GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AMissingOrShortFileGivesASystemThatDoesNothing) {
  // A missing file and a 100-byte file shorter than the fixed block both give a system that emits
  // nothing and reports stopped.
  for (const std::string& path : {mFolder.Path("particles/missing.psi"), Write("short", std::string(100, '\1'))}) {
    CParticleSystem system(path, nullptr, 100);
    system.FireAt(0, 0);
    system.Update(0.01f);
    EXPECT_EQ(system.GetParticleCount(), 0) << path;
    EXPECT_TRUE(system.IsStopped()) << path;
  }
}

// Counts the pixels a system's particles changed on a cleared picture.
int PaintedPixels(CParticleSystem& system) {
  vantor::MemoryImage canvas;
  canvas.Create(100, 100);
  vantor::Graphics g(&canvas);
  system.Draw(&g);
  int painted = 0;
  const uint32_t* bits = canvas.GetBits();
  // Counts pixels that differ from 0, the value of the new canvas that the test relies on.
  for (int i = 0; i < 100 * 100; ++i) painted += bits[i] != 0;
  return painted;
}

TEST_F(ParticleSystemTest, AClipPolygonOfThreePointsOrMoreHidesParticlesOutsideIt) {
  vantor::MemoryImage texture;
  texture.Create(4, 4);
  for (int i = 0; i < 16; ++i) texture.GetBits()[i] = 0xFFFFFFFF;
  texture.BitsChanged();

  struct Case {
    const char* name;
    std::string records;
    bool drawn;
  };
  // Two points do not clip. A square around the fire point (50, 50) keeps the particle visible,
  // and a triangle near the origin hides it.
  const Case cases[] = {
      {"unclipped", "", true},
      {"two_points", ClipRecord({{0, 0}, {10, 10}}), true},
      {"around_it", ClipRecord({{40, 40}, {60, 40}, {60, 60}, {40, 60}}), true},
      {"elsewhere", ClipRecord({{0, 0}, {20, 0}, {20, 20}}), false},
  };
  for (const Case& c : cases) {
    CParticleSystem system(Write(c.name, PsiBytes(StillInfo(100, CParticleSystem::kEndless), c.records)), &texture,
                           100);
    system.FireAt(50, 50);
    system.Update(0.01f);
    EXPECT_EQ(PaintedPixels(system) > 0, c.drawn) << c.name;
  }
}

TEST_F(ParticleSystemTest, AdditiveSystemsWithoutAccelerationDrawStretchedSprites) {
  vantor::MemoryImage texture;
  texture.Create(10, 10);
  for (int i = 0; i < 100; ++i) texture.GetBits()[i] = 0xFF808080;
  texture.BitsChanged();
  ParticleInfo info = StillInfo(100, CParticleSystem::kEndless);
  info.mSizeStart = info.mSizeEnd = 2.0f;
  info.mSpinStart = info.mSpinEnd = 3.0f;  // ignored: additive sprites are not turned
  CParticleSystem system(Write("flash", PsiBytes(info, std::string{char(psi::kTagAdditive), '\1'})), &texture, 100);
  system.FireAt(50, 50);
  system.Update(0.01f);
  system.Stop(false);
  system.Update(0.01f);  // now old enough to show its spin if it were turned
  ASSERT_TRUE(system.IsAdditive());
  ASSERT_EQ(system.GetParticleCount(), 1);
  // Size 2 on the 10-pixel texture gives a 20-pixel side, so exactly 400 pixels are painted; a
  // turned sprite would cover another count.
  EXPECT_EQ(PaintedPixels(system), 20 * 20) << "an upright 20 x 20 square";
}

TEST_F(ParticleSystemTest, TheManagerHoldsAHundredAndDeletesFinishedSystems) {
  const std::string burst = Write("burst", PsiBytes(StillInfo(1000, 0.02f)));
  CParticleManager manager(100);
  std::vector<CParticleSystem*> systems;
  // Fills the manager to kMaxSystems, after which Create returns null.
  for (int i = 0; i < CParticleManager::kMaxSystems; ++i) systems.push_back(manager.Create(burst, nullptr, 0, 0));
  EXPECT_EQ(manager.Create(burst, nullptr, 0, 0), nullptr);

  // Kill removes only that system; IsAlive reports whether a pointer is still held.
  manager.Kill(systems[0]);
  EXPECT_FALSE(manager.IsAlive(systems[0]));
  EXPECT_TRUE(manager.IsAlive(systems[99]));
  for (CParticleSystem* system : systems) {
    if (manager.IsAlive(system)) system->Stop(true);
  }
  manager.UpdateAll(0.01f);
  // One UpdateAll deletes every stopped system with no particles, including those after the killed
  // one.
  EXPECT_EQ(manager.GetCount(), 0) << "every stopped, empty system goes, the moved ones too";

  CParticleSystem* lasting = manager.Create(burst, nullptr, 0, 0);
  manager.UpdateAll(0.01f);
  // The burst stops after 0.02 but its particle lives 10, so the system is not finished and stays
  // alive.
  manager.UpdateAll(0.01f);  // stops at 0.02 s, its particle lives on
  EXPECT_TRUE(manager.IsAlive(lasting));
  manager.KillAll();
  EXPECT_EQ(manager.GetCount(), 0);
}

TEST(ParticleRandomTest, FastInverseSqrtIsCloseAndRangesHoldTheirEnds) {
  // FastInverseSqrt(v) times sqrt(v) must be within 0.2% of 1.
  for (float v : {0.25f, 1.0f, 2.0f, 100.0f, 12345.0f}) EXPECT_NEAR(FastInverseSqrt(v) * std::sqrt(v), 1.0f, 2e-3f);
  SetParticleRandomState(0);
  // From state 0, the first draw must equal the constant 2531011 shifted right by 16 and scaled by
  // 65535, so any change to the generator shows here.
  EXPECT_FLOAT_EQ(ParticleRandom(0, 1), float(2531011u >> 16) / 65535.0f);
  for (int i = 0; i < 1000; ++i) {
    const float r = ParticleRandom(-2, 2);
    // Both ends of the range are inclusive.
    ASSERT_GE(r, -2.0f);
    ASSERT_LE(r, 2.0f);
  }
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

TEST_F(ParticleSystemTest, WithoutMotionParticlesStillLiveExactlyAsLong) {
  // The system emits for 0.2 with lives of 0.05 to 0.6 and some speed, so counts change over
  // dozens of steps.
  ParticleInfo info = StillInfo(300, 0.2f);
  info.mParticleLifeMin = 0.05f;
  info.mParticleLifeMax = 0.6f;
  info.mSpeedMin = 1.0f;
  info.mSpeedMax = 3.0f;
  const std::string file = Write("sparks", PsiBytes(info));
  auto run = [&file](bool moving) {
    // Reseeding in each run means both runs draw the same random numbers.
    SetParticleRandomState(77);
    CParticleSystem system(file, nullptr, 100.0f);
    system.SetMotion(moving);
    system.FireAt(10.0f, 10.0f);
    std::vector<int> counts;
    // Runs until emission has stopped and every particle has died, recording the count after each
    // step.
    while (!system.IsStopped() || system.GetParticleCount() > 0) {
      system.Update(0.01f);
      counts.push_back(system.GetParticleCount());
    }
    return counts;
  };
  const std::vector<int> moving = run(true);
  EXPECT_GT(moving.size(), 30u);
  // Turning motion off must give the same count at every step, so it may change neither the random
  // draws nor the particle lifetimes.
  EXPECT_EQ(run(false), moving);
}

}  // namespace
}  // namespace zorvik
