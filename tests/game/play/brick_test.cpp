/*
 * Tests CBrick, CBrickField and BrickPlaces. The bricks tip on clicks, freeze from a blast or on a
 * timer, crack through ice stages, break, answer the hammer, and lock behind padlocks. Each test
 * runs a brick on a FakePlayHost and a Physics world; the host records sounds, ice hits, frame
 * effects, hammer breaks, particles and lock checks. Every image is a solid, distinct colour, so
 * sampling one pixel after Draw tells which picture was drawn on top. Time is counted in brick
 * updates and converted from seconds with TicksFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/graphics/graphics.h"
#include "engine/util/random.h"
#include "game/data/frame_sequence.h"
#include "game/play/brick.h"
#include "game/play/brick_field.h"
#include "game/play/field_constants.h"
#include "game/play/physics.h"
#include "tests/game/play/fake_play_host.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::FakePlayHost;

constexpr int kBrickWidth = 60;
constexpr int kBrickHeight = 16;
constexpr float kX = 300.0f;
constexpr float kY = 200.0f;

// Each picture has its own colour so CentrePixel and the padlock checks can tell plain brick,
// icing, cracks, lock and lock highlight apart.
constexpr uint32_t kBrickColour = 0xFF0000FFu;
constexpr uint32_t kIcingColour = 0xFF00FF00u;
constexpr uint32_t kCrackedColour = 0xFFFF0000u;
constexpr uint32_t kLockColour = 0xFF808080u;
constexpr uint32_t kLockOverColour = 0xFFFFFF00u;

int TicksFor(float seconds) {
  // Rounds to the nearest tick so that float error in the division does not drop one. The ice
  // timeline's counts (10 s at about tick 1000) imply a hundred ticks a second, so 1.1 s gives
  // 110.
  return int(std::lround(seconds / TICK_SECONDS));
}

// One brick on a fake board with pictures of distinct colours.
class BrickTest : public ::testing::Test {
 protected:
  BrickTest() {
    // A fixed seed makes the brick's random start lean and its auto-freeze waits the same on every
    // run.
    vantor::SeedRandom(7);
    zorvik_test::FakeGameServices& services = mHost.mServices;
    services.AddImage("images/brick", kBrickWidth, kBrickHeight, kBrickColour);
    services.AddImage("images/hud/locks/lock", 30, 30, kLockColour);
    services.AddImage("images/hud/locks/lock_over", 30, 30, kLockOverColour);
    // Registers icing frames 0 to 15 and crack frames 0 to 3 for both sides. The names use the
    // patterns %.4d and %.2d, which must match the names CBrickArt looks up.
    for (int frame = 0; frame <= 15; ++frame) {
      for (const char* side : {"left", "right"}) {
        services.AddImage(FormatFrame(std::string("images/effects/freeze_brick_") + side + "/freeze_brick_" +
                                          side + "_%.4d",
                                      frame),
                          20, 20, kIcingColour);
      }
    }
    for (int frame = 0; frame <= 3; ++frame) {
      for (const char* side : {"left", "right"}) {
        services.AddImage(FormatFrame(std::string("images/effects/freeze_brick_") + side +
                                          "_damage/freeze_brick_" + side + "_damage_%.2d",
                                      frame),
                          20, 20, kCrackedColour);
      }
    }
    // The art is built only after all images are registered, and the brick draws with it.
    mArt = std::make_unique<CBrickArt>(services);
    mBrick = std::make_unique<CBrick>(2, 3, kX, kY, mWorld, mHost, *mArt);
  }

  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) mBrick->Update();
  }
  void RunUntilAtRest() {
    // Capped at 1000 updates so a brick that never settles cannot hang the test.
    for (int i = 0; i < 1000 && !mBrick->IsAtRest(); ++i) mBrick->Update();
  }
  int CountSounds(CSound id) const {
    return int(std::count(mHost.mServices.mSounds.begin(), mHost.mServices.mSounds.end(), id));
  }
  // Draws the brick onto the given canvas and reads the pixel at the brick's centre.
  uint32_t CentrePixel(vantor::MemoryImage& canvas) {
    vantor::Graphics g(&canvas);
    mBrick->Draw(&g, 0.0f);
    return zorvik_test::PixelAt(canvas, int(kX), int(kY));
  }

  FakePlayHost mHost;
  Physics mWorld;
  std::unique_ptr<CBrickArt> mArt;
  std::unique_ptr<CBrick> mBrick;
};

TEST_F(BrickTest, StartsLeaningEitherWayWithItsBodyAtItsCentre) {
  // The start angle's sign depends on the seeded random value, so only its magnitude is checked.
  EXPECT_FLOAT_EQ(std::fabs(mBrick->GetAngle()), BRICK_START_ANGLE);
  EXPECT_TRUE(mBrick->IsAtRest());
  EXPECT_EQ(mBrick->GetWidth(), kBrickWidth);
  ASSERT_NE(mBrick->GetBody(), nullptr);
  EXPECT_TRUE(mBrick->GetBody()->IsStatic());
  // The brick's body is static and is built from 4 shapes; after UpdateBody, the body takes the
  // brick's angle and centre.
  EXPECT_EQ(mBrick->GetBody()->GetShapeCount(), 4);
  mBrick->UpdateBody();
  EXPECT_FLOAT_EQ(mBrick->GetBody()->GetAngle(), mBrick->GetAngle());
  EXPECT_DOUBLE_EQ(mBrick->GetBody()->GetPosition().x, kX);
}

struct ClickCase {
  float mDistance;
  bool mTaken;
};

class BrickClickTest : public BrickTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(BrickClickTest, HalfTheWidthStillHits) {
  const float start = mBrick->GetTargetAngle();
  // Clicks are moved along y: a distance of 30, half the 60-pixel width, still hits, and 31
  // misses. A hit flips the target angle and plays one switch sound; a miss does neither.
  EXPECT_EQ(mBrick->TryClick(kX, kY + GetParam().mDistance), GetParam().mTaken);
  EXPECT_EQ(mBrick->GetTargetAngle(), GetParam().mTaken ? -start : start);
  EXPECT_EQ(CountSounds(CSound::Switch), GetParam().mTaken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BrickClickTest,
                         ::testing::Values(ClickCase{0.0f, true}, ClickCase{kBrickWidth / 2.0f, true},
                                           ClickCase{kBrickWidth / 2.0f + 1.0f, false}));

TEST_F(BrickTest, SwingTakesAboutAHundredAndFiftyEightTicksAndTurnsTheBody) {
  const float start = mBrick->GetAngle();
  mBrick->TryClick(kX, kY);
  int ticks = 0;
  while (!mBrick->IsAtRest()) {
    mBrick->Update();
    ++ticks;
  }
  // A full swing from one lean to the other takes about 158 updates and ends at the mirrored
  // angle.
  EXPECT_NEAR(ticks, 158, 1);
  EXPECT_FLOAT_EQ(mBrick->GetAngle(), -start);
  mBrick->UpdateBody();
  EXPECT_FLOAT_EQ(mBrick->GetBody()->GetAngle(), -start);
}

TEST_F(BrickTest, ClickWhileTurningReversesFromTheCurrentAngleAndOnlyRestingClicksThrowParticles) {
  CBrickField field(mHost, mWorld);
  // Builds a small field for level 1 and works on its first brick through the field's Click.
  field.Build(BOARD_SIZE_SMALL, 1);
  CBrick& brick = *field.GetBricks().front();
  const float start = brick.GetAngle();

  CBrickClick first = field.Click(brick.GetX(), brick.GetY());
  EXPECT_EQ(first.mBrick, &brick);
  // mWasAtRest tells the caller whether the brick was resting when clicked, which, as the test
  // name says, decides whether particles are thrown.
  EXPECT_TRUE(first.mWasAtRest);
  for (int i = 0; i < 50; ++i) brick.Update();
  const float midway = brick.GetAngle();
  EXPECT_NE(midway, start);

  CBrickClick second = field.Click(brick.GetX(), brick.GetY());
  EXPECT_EQ(second.mBrick, &brick);
  EXPECT_FALSE(second.mWasAtRest);
  // Clicking mid-swing turns the target back to the starting angle.
  EXPECT_FLOAT_EQ(brick.GetTargetAngle(), start);
  brick.Update();
  // The next update moves 0.01 from the midway angle toward the start, so the reversal continues
  // from where the brick was.
  EXPECT_NEAR(brick.GetAngle(), midway + (start > midway ? 0.01f : -0.01f), 1e-6);
  int back = 0;
  while (!brick.IsAtRest()) {
    brick.Update();
    ++back;
  }
  // The way back takes about 49 updates, close to the 50 spent leaving.
  EXPECT_NEAR(back, 49, 1);
  // A click away from every brick returns no brick.
  EXPECT_EQ(field.Click(0, 0).mBrick, nullptr);
}

// Untouched ice: cracks at 10, 11, 12 and 13 s, breaks at 14 with one
// breaking sound, still swallows clicks up to 14.35 and frees the brick at 14.85.
TEST_F(BrickTest, UntouchedIceTimeline) {
  // Freezing from the brick's own centre takes hold on the first update.
  mBrick->FreezeFrom(kX, kY);
  Run(1);
  ASSERT_TRUE(mBrick->IsFrozen());

  std::vector<int> stageStarts;
  int breakTick = 0;
  int freeTick = 0;
  const float target = mBrick->GetTargetAngle();
  // Logs each update at which the ice stage changes, the update at which the breaking sound first
  // appears, and the one at which the brick is freed. The loop stops once the brick is free or
  // after 1500 updates.
  for (int tick = 1; tick <= 1500 && freeTick == 0; ++tick) {
    const int stage = mBrick->GetIceStage();
    mBrick->Update();
    if (mBrick->GetIceStage() != stage) stageStarts.push_back(tick);
    if (breakTick == 0 && CountSounds(CSound::IceBreaking) == 1) breakTick = tick;
    if (!mBrick->IsFrozen()) freeTick = tick;
    if (tick == 1420) {
      // Between the break and 14.35 a click hits the ice and changes nothing.
      EXPECT_TRUE(mBrick->TryClick(kX, kY));
      EXPECT_EQ(mBrick->GetTargetAngle(), target);
    }
    if (tick == 1440) {
      // After 14.35 the brick answers clicks again.
      EXPECT_TRUE(mBrick->TryClick(kX, kY));
      EXPECT_EQ(mBrick->GetTargetAngle(), -target);
    }
  }
  ASSERT_EQ(stageStarts.size(), 5u);
  for (int stage = 0; stage < 5; ++stage)
    EXPECT_NEAR(stageStarts[size_t(stage)], 1001 + 100 * stage, 2) << stage;
  EXPECT_NEAR(breakTick, 1400, 2);
  EXPECT_NEAR(freeTick, 1486, 2);
  EXPECT_EQ(CountSounds(CSound::IceBreaking), 1);
  EXPECT_EQ(mHost.mFrameEffects.size(), 1u);
  EXPECT_EQ(mHost.mServices.mSounds.size(), 7u);  // five cracks, the break, the switch
  // The click at update 1420 strikes the ice after the break, yet the host records no ice hit.
  EXPECT_TRUE(mHost.mIceHits.empty());
}

TEST_F(BrickTest, FiveClicksBreakFreshIceAndOnlyTheFifthIsTheLastHit) {
  mBrick->FreezeFrom(kX, kY);
  Run(2);
  ASSERT_TRUE(mBrick->IsFrozen());
  // Each click on fresh ice raises the stage by one, and the effect shows after one update.
  for (int click = 1; click <= 5; ++click) {
    EXPECT_TRUE(mBrick->TryClick(kX, kY));
    Run(1);
    EXPECT_EQ(mBrick->GetIceStage(), click) << click;
  }
  ASSERT_EQ(mHost.mIceHits.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(mHost.mIceHits[size_t(i)].mLast);
  EXPECT_TRUE(mHost.mIceHits[4].mLast);
  EXPECT_EQ(mHost.mIceHits[4].mBrick, mBrick.get());
  EXPECT_EQ(CountSounds(CSound::IceBreaking), 1);
  // Clicked cracks take the hit sounds in turn.
  EXPECT_EQ(CountSounds(static_cast<CSound>(19)), 1);
  EXPECT_EQ(CountSounds(static_cast<CSound>(23)), 1);
}

struct BlastCase {
  float mDistance;
  int mTicksToFreeze;  // 0: never
};

class BrickBlastTest : public BrickTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BrickBlastTest, IceSpreadsAtFiftyPixelsASecondUpToSeventyFive) {
  // The blast starts at the given distance from the centre. The expected times are 2 updates per
  // pixel: 60 takes 120 and 74 takes 148. At 75 the brick never freezes, and at 0 it freezes after
  // 1 update.
  mBrick->FreezeFrom(kX + GetParam().mDistance, kY);
  int ticks = 0;
  if (GetParam().mTicksToFreeze > 0) {
    // While the ice is on its way, clicks are refused.
    EXPECT_FALSE(mBrick->TryClick(kX, kY)) << "clicks wait for the ice";
  }
  while (!mBrick->IsFrozen() && ticks < 1000) {
    mBrick->Update();
    ++ticks;
  }
  if (GetParam().mTicksToFreeze == 0) {
    EXPECT_FALSE(mBrick->IsFrozen());
  } else {
    EXPECT_NEAR(ticks, GetParam().mTicksToFreeze, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BrickBlastTest,
                         ::testing::Values(BlastCase{60.0f, 120}, BlastCase{74.0f, 148}, BlastCase{75.0f, 0},
                                           BlastCase{0.0f, 1}));

TEST_F(BrickTest, ATurningBrickFreezesOnlyWhenItComesToRest) {
  // The click starts a swing before the freeze. After 100 updates the brick is still not frozen
  // and holds a positive freeze delay.
  mBrick->TryClick(kX, kY);
  mBrick->FreezeFrom(kX + 10.0f, kY);
  Run(100);
  EXPECT_FALSE(mBrick->IsFrozen());
  EXPECT_GT(mBrick->GetFreezeDelay(), 0.0f);
  RunUntilAtRest();
  Run(1);
  // Only after coming to rest does the next update freeze it.
  EXPECT_TRUE(mBrick->IsFrozen());
}

TEST_F(BrickTest, HammerRaisesMeltingIceByDistanceAndIgnoresAutoIce) {
  // Without ice the hammer does nothing.
  EXPECT_FALSE(mBrick->HammerHit(kX, kY));  // no ice
  mBrick->FreezeFrom(kX, kY);
  Run(1);
  // 201 pixels away is out of the hammer's reach and leaves the ice young.
  EXPECT_FALSE(mBrick->HammerHit(kX + 201.0f, kY));
  EXPECT_LT(mBrick->GetIceAge(), 1.0f);
  EXPECT_TRUE(mBrick->HammerHit(kX + 150.0f, kY));
  // At 150 pixels the hammer ages the ice to 13.5 s, which is past the cracks and half a second
  // before the 14 s break.
  EXPECT_FLOAT_EQ(mBrick->GetIceAge(), 13.5f);

  // Its break pays the hammer's reward at the brick.
  Run(TicksFor(0.6f));
  ASSERT_EQ(mHost.mHammerBreaks.size(), 1u);
  ASSERT_EQ(mHost.mOverParticles.size(), 1u);
  EXPECT_EQ(mHost.mOverParticles[0].mName, "ice_brick_explosion");

  CBrick other(0, 0, 100, 100, mWorld, mHost, *mArt);
  other.StartAutoFreeze();
  // Ice from StartAutoFreeze ignores the hammer.
  EXPECT_FALSE(other.HammerHit(100, 100));
}

TEST_F(BrickTest, FrozenLineIcesOverAgainAfterEachBreakButNeverWhileTurning) {
  // Auto-freeze waits are drawn between 4 and 8 seconds.
  CarriedLevelValues().mAutoFreezeTimeMin = 4.0f;
  CarriedLevelValues().mAutoFreezeTimeMax = 8.0f;
  mBrick->StartAutoFreeze();
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(mBrick->IsAutoFrozen()) << round;
    Run(TicksFor(30.0f));
    // 30 seconds pass, and the automatic ice is still there.
    EXPECT_TRUE(mBrick->IsAutoFrozen()) << "auto-ice does not melt by itself";
    for (int click = 0; click < 5; ++click) mBrick->TryClick(kX, kY);
    // Five clicks break the auto-ice, and the last recorded ice hit is flagged as the final one.
    EXPECT_TRUE(mHost.mIceHits.back().mLast);
    EXPECT_EQ(CountSounds(CSound::IceBreaking), round);
    Run(1);
    // The breaking sound arrives one update after the fifth click, once for each round.
    EXPECT_EQ(CountSounds(CSound::IceBreaking), round + 1) << "every new ice breaks audibly";
    // 0.85 s after the break the brick is free and a new wait has been drawn.
    Run(TicksFor(0.85f));
    ASSERT_FALSE(mBrick->IsAutoFrozen());
    const float wait = mBrick->GetAutoFreezeCountdown();
    // 3.99 rather than 4 leaves room for float error in the countdown.
    EXPECT_GE(wait, 3.99f);
    EXPECT_LT(wait, 8.0f);

    // Turning when the wait runs out: it ices over once at rest.
    Run(TicksFor(wait) - 20);
    mBrick->TryClick(kX, kY);
    Run(25);
    EXPECT_TRUE(mBrick->IsAutoFreezePending());
    EXPECT_FALSE(mBrick->IsAutoFrozen());
    EXPECT_FALSE(mBrick->TryClick(kX, kY));
    RunUntilAtRest();
    Run(1);
  }
}

TEST_F(BrickTest, PadlockParksTheBrickAndOpensWithAFade) {
  // Locking moves the brick's body off to x -100 and puts a lock body at the brick's centre.
  mBrick->Lock();
  ASSERT_NE(mBrick->GetLockBody(), nullptr);
  EXPECT_DOUBLE_EQ(mBrick->GetBody()->GetPosition().x, -100.0);
  EXPECT_DOUBLE_EQ(mBrick->GetLockBody()->GetPosition().x, kX);
  const float target = mBrick->GetTargetAngle();
  // A locked brick refuses clicks, ignores ForceSwitch and does not take ice; its freeze delay
  // stays negative.
  EXPECT_FALSE(mBrick->TryClick(kX, kY));
  mBrick->ForceSwitch();
  mBrick->FreezeFrom(kX, kY);
  EXPECT_EQ(mBrick->GetTargetAngle(), target);
  EXPECT_LT(mBrick->GetFreezeDelay(), 0.0f);

  const int bodies = mWorld.GetBodyCount();
  // Opening the lock removes the lock body from the world, which leaves one body fewer, brings the
  // brick's body back to its place, and plays the unlock sound.
  mBrick->UnlockWithFade();
  EXPECT_EQ(mWorld.GetBodyCount(), bodies - 1);
  EXPECT_EQ(mBrick->GetLockBody(), nullptr);
  EXPECT_DOUBLE_EQ(mBrick->GetBody()->GetPosition().x, kX);
  EXPECT_EQ(CountSounds(CSound::Unlock), 1);

  // The locks are checked once, 1.1 s after the opening.
  Run(TicksFor(1.1f) - 1);
  EXPECT_EQ(mHost.mLockChecks, 0);
  Run(2);
  EXPECT_EQ(mHost.mLockChecks, 1);
  Run(TicksFor(10.0f));
  EXPECT_EQ(mHost.mLockChecks, 1);
}

TEST_F(BrickTest, MagnetSwitchIsRefusedWhileIcedOrIcing) {
  const float target = mBrick->GetTargetAngle();
  // At rest, ForceSwitch flips the target angle.
  mBrick->ForceSwitch();
  EXPECT_EQ(mBrick->GetTargetAngle(), -target);
  RunUntilAtRest();
  // A blast 30 pixels away leaves the ice on its way, and during that time ForceSwitch is refused.
  mBrick->FreezeFrom(kX + 30.0f, kY);
  mBrick->ForceSwitch();
  EXPECT_EQ(mBrick->GetTargetAngle(), -target);
}

// While the key spell waits the field stands still, yet padlocks blink
// (lock_over 0.3 s of every 0.6 s, for 3.5 s) and an opened lock fades.
TEST_F(BrickTest, PadlocksBlinkWhileTheKeySpellWaits) {
  CBrickField field(mHost, mWorld);
  field.Build(BOARD_SIZE_BIG, 1);
  // Three cells are passed, yet only two locked bricks are expected.
  field.LockCells({{1, 0}, {9, 9}, {0, 1}});
  ASSERT_EQ(field.GetLockedBricks().size(), 2u);
  CBrick& locked = *field.GetLockedBricks()[0];
  CBrick& opened = *field.GetLockedBricks()[1];
  opened.UnlockWithFade();
  CBrick& free = *field.FindBrickByCell(0, 0);
  // The free brick is set swinging so the test can show that UpdateLockedBricks leaves its angle
  // untouched.
  free.TryClick(free.GetX(), free.GetY());
  const float freeAngle = free.GetAngle();

  field.StartLockBlinkAll();
  std::vector<bool> showing;
  for (int tick = 0; tick < TicksFor(4.0f); ++tick) {
    field.UpdateLockedBricks();
    showing.push_back(locked.IsLockBlinkShowing());
  }
  EXPECT_EQ(free.GetAngle(), freeAngle);
  EXPECT_GE(opened.GetUnlockTime(), 0.6f);
  // The highlight shows in the first 0.3 s of each 0.6 s (updates 10 and 70 show it, update 40
  // does not) and is off after 3.5 s.
  EXPECT_TRUE(showing[10]);
  EXPECT_FALSE(showing[40]);
  EXPECT_TRUE(showing[70]);
  EXPECT_FALSE(showing[TicksFor(3.6f)]);
  const long on = std::count(showing.begin(), showing.end(), true);
  // The highlight showing for about 175 of the 400 updates is roughly half of 3.5 s.
  EXPECT_NEAR(on, 175, 10);  // about half of 3.5 s

  // The highlight shows only while the field stands still.
  vantor::MemoryImage canvas;
  canvas.Create(800, 600);
  vantor::Graphics g(&canvas);
  locked.StartLockBlink();
  // At time scale 0 the lock_over picture is drawn. At 0.5 only the plain lock is drawn.
  mHost.mTimeScale = 0.0f;
  locked.Draw(&g, 0.0f);
  EXPECT_EQ(zorvik_test::PixelAt(canvas, int(locked.GetX()), int(locked.GetY())), kLockOverColour);
  mHost.mTimeScale = 0.5f;
  locked.Draw(&g, 0.0f);
  EXPECT_EQ(zorvik_test::PixelAt(canvas, int(locked.GetX()), int(locked.GetY())), kLockColour);
}

TEST_F(BrickTest, DrawsIcingThenCracksThenNothing) {
  vantor::MemoryImage canvas;
  canvas.Create(800, 600);
  // Plain brick, then icing two updates after a freeze at the centre. At 10.5 s the cracks show,
  // and after the break at 14 s the plain brick shows again.
  EXPECT_EQ(CentrePixel(canvas), kBrickColour);
  mBrick->FreezeFrom(kX, kY);
  Run(2);
  EXPECT_EQ(CentrePixel(canvas), kIcingColour);
  Run(TicksFor(10.5f));
  EXPECT_EQ(CentrePixel(canvas), kCrackedColour);
  Run(TicksFor(3.6f));
  EXPECT_EQ(CentrePixel(canvas), kBrickColour);
}

TEST(BrickPlaces, SizesAndPlaces) {
  // Place counts depend on board size and level: a big board has 41 places at level 1 but 32 at
  // level 35, and a small board has 25 at both.
  EXPECT_EQ(BrickPlaces(BOARD_SIZE_BIG, 1).size(), 41u);
  EXPECT_EQ(BrickPlaces(BOARD_SIZE_MEDIUM, 1).size(), 32u);
  EXPECT_EQ(BrickPlaces(BOARD_SIZE_SMALL, 1).size(), 25u);
  EXPECT_EQ(BrickPlaces(BOARD_SIZE_BIG, 35).size(), 32u);
  EXPECT_EQ(BrickPlaces(BOARD_SIZE_SMALL, 35).size(), 25u);

  // Even lines first, then odd ones shifted right by half a brick.
  const std::vector<CBrickPlace> big = BrickPlaces(BOARD_SIZE_BIG, 1);
  EXPECT_EQ(big[0].mLine, 0);
  EXPECT_FLOAT_EQ(big[0].mX, 240.0f);
  EXPECT_FLOAT_EQ(big[0].mY, 80.0f);
  EXPECT_EQ(big[25].mLine, 1);
  EXPECT_FLOAT_EQ(big[25].mX, 280.0f);
  EXPECT_FLOAT_EQ(big[25].mY, 120.0f);
  const std::vector<CBrickPlace> small = BrickPlaces(BOARD_SIZE_SMALL, 1);
  // The last small-board place is at (480, 320).
  EXPECT_FLOAT_EQ(small.back().mX, 120 + 200 + 160.0f);
  EXPECT_FLOAT_EQ(small.back().mY, -40 + 160 + 40 * 5.0f);
}

TEST_F(BrickTest, FieldLooksBricksUpByCellBodyAndPlace) {
  CBrickField field(mHost, mWorld);
  // Builds a medium field for level 3 and locks cell (2, 4), whose brick has mId 4.
  field.Build(BOARD_SIZE_MEDIUM, 3);
  field.LockCells({{2, 4}});
  CBrick* locked = field.FindBrickByCell(2, 4);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->mId, 4);
  // A locked brick is found by its lock body but no longer by its own body, which has been moved
  // off.
  EXPECT_EQ(field.FindBrickByLockBody(locked->GetLockBody()), locked);
  EXPECT_EQ(field.FindBrickByBody(locked->GetBody()), nullptr);
  CBrick* first = field.GetBricks().front().get();
  EXPECT_EQ(field.FindBrickByBody(first->GetBody()), first);
  // FindBrickNear's radius is exclusive: 19 pixels from the centre finds the brick, and 20 does
  // not.
  EXPECT_EQ(field.FindBrickNear(first->GetX() + 19.0f, first->GetY(), 20.0f), first);
  EXPECT_EQ(field.FindBrickNear(first->GetX() + 20.0f, first->GetY(), 20.0f), nullptr);
  EXPECT_EQ(field.CountLockedBricks(), 1);

  mHost.mMouse = {first->GetX() + 5.0f, first->GetY()};
  // With the mouse over the first brick, it counts as icy only after StartAutoFreeze.
  EXPECT_EQ(field.FindIcyBrickUnderMouse(), nullptr);
  first->StartAutoFreeze();
  EXPECT_EQ(field.FindIcyBrickUnderMouse(), first);

  // StartAutoFreezeLine(1) freezes exactly the bricks whose mId is 1, and the first brick stays
  // frozen as well.
  field.StartAutoFreezeLine(1);
  for (const auto& brick : field.GetBricks())
    EXPECT_EQ(brick->IsAutoFrozen(), brick->mId == 1 || brick.get() == first);
}

}  // namespace
}  // namespace zorvik
