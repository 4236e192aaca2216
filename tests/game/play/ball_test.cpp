/*
 * Checks how a ball behaves by kind: fuses, lift push, magnet switching, flying to a basket, coins
 * on slots, carrying, hammer blows, flash and fade, drawing and padlock touches. Each ball lives
 * in a physics world set up like the board's, with a floor at y 500, and in a fake host that
 * supplies services, particles, baskets and the lift line. Ticks follow the board's order, world
 * step first and ball update second. At a time scale of 1, 100 updates make one second, and the
 * scale multiplies the time that fuses and effects see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/util/random.h"
#include "game/data/level_desc.h"
#include "game/play/ball.h"
#include "game/play/brick.h"
#include "game/play/field_constants.h"
#include "game/play/padlock_touch.h"
#include "game/play/physics.h"
#include "tests/game/play/fake_play_host.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::FakePlayHost;

// Balls on a fake board over a floor at y 500, in a world set up like the board's.
class BallTest : public ::testing::Test {
 protected:
  BallTest() {
    // The fixed seed makes the random ice and fog fuses repeat from run to run.
    vantor::SeedRandom(11);
    ConfigureBoardWorld(mWorld, 0.4f);
    PhysicsObject* floor = mWorld.CreateStaticBody();
    // The floor spans 800 pixels, so every drop position used here lands on it.
    floor->AddSegment(cpv(0, 500), cpv(800, 500), 0.0f, 0.0f, 10.0f);
  }

  std::unique_ptr<CBall> MakeBall(const std::string& kind, float x = 300.0f, float y = 100.0f) {
    return std::make_unique<CBall>(mHost, mWorld, x, y, kind);
  }
  // Ticks as the board runs them: the world steps, then the ball updates.
  void Run(CBall& ball, int ticks, float scale = 1.0f, float speed = 1.0f) {
    // The world steps by speed times scale while the ball gets the two apart; passing false keeps
    // the slow-motion overlay off.
    for (int i = 0; i < ticks; ++i) {
      mWorld.Step(speed * scale);
      ball.Update(scale, speed, false);
    }
  }
  int CountSounds(CSound id) const {
    return int(std::count(mHost.mServices.mSounds.begin(), mHost.mServices.mSounds.end(), id));
  }

  FakePlayHost mHost;
  Physics mWorld;
};

TEST_F(BallTest, KindsTakeTheirPicturesFusesAndEffects) {
  mHost.mServices.AddImage("images/balls/ball_red", 24, 24);
  mHost.mServices.AddImage("images/balls/balls_top", 24, 24);
  mHost.mServices.AddImage("images/balls/coin_top", 24, 24);
  mHost.mServices.AddImage("images/balls/ball_key", 24, 24);
  CarriedLevelValues().mSnowBallTimeMin = 1.0f;
  CarriedLevelValues().mSnowBallTimeMax = 2.0f;

  auto red = MakeBall("red");
  auto coin = MakeBall("bonus");
  auto ice = MakeBall("ice");
  auto key = MakeBall("key");
  EXPECT_TRUE(CBall::IsColourBall("red"));
  EXPECT_FALSE(CBall::IsColourBall("bonus"));
  EXPECT_TRUE(coin->IsCoin());
  EXPECT_TRUE(ice->IsIce());
  EXPECT_GE(ice->GetFuse(), 1.0f);
  // With a minimum of 1 and a maximum of 2, the ice fuse is drawn between them.
  EXPECT_LE(ice->GetFuse(), 2.0f);
  // Kinds without a fuse get 1000.
  EXPECT_EQ(red->GetFuse(), 1000.0f);
  // The floor plus the four balls.
  EXPECT_EQ(mWorld.GetBodyCount(), 5);
  EXPECT_FLOAT_EQ(red->GetBody()->GetCircleRadius(0), 12.0f);
  EXPECT_DOUBLE_EQ(cpBodyGetMass(red->GetBody()->GetBody()), 7.0);

  // The main effect comes on the first update, at the ball.
  EXPECT_EQ(red->GetMainEffect(), nullptr);
  red->Update(1.0f, 1.0f, false);
  ASSERT_NE(red->GetMainEffect(), nullptr);
  EXPECT_FLOAT_EQ(red->GetMainEffect()->GetX(), 300.0f);

  // A deleted ball gives back its body and its effect.
  const int systems = mHost.mParticles.GetCount();
  red.reset();
  // Destroying the ball gives back one body and one particle system.
  EXPECT_EQ(mWorld.GetBodyCount(), 4);
  EXPECT_EQ(mHost.mParticles.GetCount(), systems - 1);
}

TEST_F(BallTest, IceBallShowsWholeSecondsNeverBelowZeroAndDiesWhenTheFuseRunsOut) {
  struct Case {
    float mFuse;
    int mDigit;
  };
  // Whole seconds are truncated, so 1.7 shows 1 and 0.99 shows 0, and a negative fuse is held at
  // 0.
  for (Case c : {Case{1.7f, 1}, Case{0.99f, 0}, Case{-0.2f, 0}}) {
    CarriedLevelValues().mSnowBallTimeMin = c.mFuse;
    CarriedLevelValues().mSnowBallTimeMax = c.mFuse;
    auto ice = MakeBall("ice");
    EXPECT_EQ(ice->GetFuseDigit(), c.mDigit) << c.mFuse;
  }
  CarriedLevelValues().mSnowBallTimeMin = 0.5f;
  CarriedLevelValues().mSnowBallTimeMax = 0.5f;
  auto ice = MakeBall("ice");
  // A half-second fuse at scale 1 survives 49 ticks and has run out by tick 51.
  Run(*ice, 49);
  EXPECT_FALSE(ice->IsDying());
  Run(*ice, 2);
  EXPECT_TRUE(ice->IsDying());
  EXPECT_EQ(ice->GetFuseDigit(), 0);
}

TEST_F(BallTest, FogFuseFollowsTheTimeScale) {
  CarriedLevelValues().mFogBallTimeMin = 1.0f;
  CarriedLevelValues().mFogBallTimeMax = 1.0f;
  auto fog = MakeBall("fog");
  EXPECT_TRUE(fog->IsFog());
  // At scale 0.5 each tick counts half, so 150 ticks are 0.75 s of a one-second fuse and 60 more
  // bring it to 1.05 s.
  Run(*fog, 150, 0.5f);
  EXPECT_FALSE(fog->IsDying());
  Run(*fog, 60, 0.5f);
  EXPECT_TRUE(fog->IsDying());
}

TEST_F(BallTest, LiftPushesOnlyBelowItsLine) {
  auto ball = MakeBall("red");
  Run(*ball, 600);
  EXPECT_FALSE(ball->IsLiftLatched()) << "the line lies below the screen off level 15";
  // A radius of 12 resting on the floor at 500 puts the centre at 488.
  EXPECT_NEAR(ball->GetY(), 488.0f, 1.0f);

  // The same drop twice, the second time past a lift line: the push slows
  // the fall (and stronger at double speed), then dies away.
  auto fallFor = [&](float liftLine, float speed, int ticks) {
    mHost.mLiftLine = liftLine;
    auto dropped = MakeBall("green", 500.0f, 100.0f);
    Run(*dropped, ticks, 1.0f, speed);
    return std::pair(dropped->GetY(), dropped->GetLiftStrength());
  };
  // At 800 the line lies below the floor, so this drop falls freely; at 110 it sits just below the
  // drop point at 100.
  const float free = fallFor(800.0f, 1.0f, 80).first;
  const float lifted = fallFor(110.0f, 1.0f, 80).first;
  EXPECT_LT(lifted, free - 5.0f);
  EXPECT_LT(fallFor(110.0f, 2.0f, 40).first, fallFor(800.0f, 2.0f, 40).first - 5.0f);
  // After 600 ticks the push has decayed to nothing.
  EXPECT_FLOAT_EQ(fallFor(110.0f, 1.0f, 600).second, 0.0f);
}

// Contacts restart the count on every step, so the brick swings 0.7 s after
// the ball has left it.
TEST_F(BallTest, MagnetBallSwitchesABrickOnlyOnce) {
  CBrickArt art(mHost.mServices);
  CBrick brick(0, 0, 300, 300, mWorld, mHost, art);
  const float target = brick.GetTargetAngle();

  auto plain = MakeBall("blue");
  // The plain ball is told of the touch but, without the magnet, never pulls.
  plain->OnMagnetTouch(&brick);
  for (int tick = 0; tick < 100; ++tick) plain->Update(1.0f, 1.0f, false);
  EXPECT_EQ(brick.GetTargetAngle(), target) << "only magnet balls pull";

  auto magnet = MakeBall("blue");
  magnet->SetMagnet(true);
  for (int touch = 0; touch < 2; ++touch) {
    for (int tick = 0; tick < 100; ++tick) {
      // Thirty ticks of touch and the seventy after them fit in the hundred updates, and 200 brick
      // updates finish the swing; the second round must not switch it back.
      if (tick < 30) magnet->OnMagnetTouch(&brick);
      magnet->Update(1.0f, 1.0f, false);
    }
    for (int tick = 0; tick < 200; ++tick) brick.Update();
  }
  EXPECT_EQ(brick.GetTargetAngle(), -target);
  EXPECT_EQ(CountSounds(CSound::Switch), 1);
}

TEST_F(BallTest, MagnetNeedsSevenTenthsOfASecondOfTouch) {
  CBrickArt art(mHost.mServices);
  CBrick brick(0, 0, 300, 300, mWorld, mHost, art);
  auto magnet = MakeBall("red");
  magnet->SetMagnet(true);
  magnet->OnMagnetTouch(&brick);
  // Seventy updates reach 0.7 s without a switch, and the next two pass it.
  for (int tick = 0; tick < 70; ++tick) magnet->Update(1.0f, 1.0f, false);
  EXPECT_EQ(CountSounds(CSound::Switch), 0);
  magnet->Update(1.0f, 1.0f, false);
  magnet->Update(1.0f, 1.0f, false);
  EXPECT_EQ(CountSounds(CSound::Switch), 1);
}

TEST_F(BallTest, BombToldToFlyDropsStraightToTheBottom) {
  auto bomb = MakeBall("bomb", 250.0f, 200.0f);
  Run(*bomb, 1);
  const float x = bomb->GetX();
  const float y = bomb->GetY();
  bomb->FlyTo("red", 0.0f);
  // Flying drops the body, so the bomb leaves the physics world.
  EXPECT_EQ(bomb->GetBody(), nullptr);
  EXPECT_TRUE(bomb->IsFlying());
  Run(*bomb, 1);
  // A flying bomb falls 3.5 pixels per tick, straight down.
  EXPECT_FLOAT_EQ(bomb->GetY(), y + 3.5f);
  Run(*bomb, 200);
  EXPECT_EQ(bomb->GetX(), x);
  // 200 more ticks would carry it 700 pixels, but it stops at 600.
  EXPECT_FLOAT_EQ(bomb->GetY(), 600.0f);
}

TEST_F(BallTest, BallFliesToItsBasketAfterTheDelay) {
  auto ball = MakeBall("red", 100.0f, 200.0f);
  ball->FlyTo("red", 0.5f);
  // The empty name is ignored, so the first target and delay stand.
  ball->FlyTo("", 0.0f);  // an empty name changes nothing
  EXPECT_EQ(ball->GetFlyTarget(), "red");
  int ticks = 0;
  for (; ball->GetX() == 100.0f && ticks < 100; ++ticks) Run(*ball, 1);
  // The 0.5 s delay holds the ball still for about 51 ticks.
  EXPECT_NEAR(ticks, 51, 1);
  const CMotionPoint target = mHost.GetBasketTarget("red");
  const float step = std::hypot(ball->GetX() - 100.0f, ball->GetY() - 200.0f);
  EXPECT_NEAR(step, 3.5f, 1e-4);
  Run(*ball, 200);
  // It ends exactly on the basket point the host reports.
  EXPECT_FLOAT_EQ(ball->GetX(), target.mX);
  EXPECT_FLOAT_EQ(ball->GetY(), target.mY);
}

TEST_F(BallTest, CoinDiesOnlyOnANamedSlotAndCountsEachSlotOnce) {
  PhysicsObject* slot = mWorld.CreateStaticBody();
  PhysicsObject* otherSlot = mWorld.CreateStaticBody();
  auto coin = MakeBall("bonus");
  // The first touch of a slot returns true; an unnamed slot, passed as false, lets the coin live.
  EXPECT_TRUE(coin->OnSlotTouch(slot, false));
  EXPECT_FALSE(coin->IsDying()) << "a slot without a name lets the coin pass";
  // A second touch of the same slot returns false.
  EXPECT_FALSE(coin->OnSlotTouch(slot, false));
  EXPECT_TRUE(coin->OnSlotTouch(otherSlot, true));
  EXPECT_TRUE(coin->IsDying());

  auto red = MakeBall("red");
  // A red ball also counts the slot touch, but only the coin died on a named slot.
  EXPECT_TRUE(red->OnSlotTouch(slot, true));
  EXPECT_FALSE(red->IsDying());
}

TEST_F(BallTest, CarriedBallLeavesTheWorldAndItsFuseStops) {
  CarriedLevelValues().mSnowBallTimeMin = 0.2f;
  CarriedLevelValues().mSnowBallTimeMax = 0.2f;
  auto ice = MakeBall("ice");
  ice->Detach();
  EXPECT_TRUE(ice->IsRemoved());
  EXPECT_EQ(ice->GetBody(), nullptr);
  // Only the floor body remains.
  EXPECT_EQ(mWorld.GetBodyCount(), 1);
  ice->SetCarriedPosition(50.0f, 60.0f);
  // A 0.2 s fuse would run out in about 21 ticks, yet the ball is still alive after 100 because
  // carrying stops the fuse.
  Run(*ice, 100);
  EXPECT_FALSE(ice->IsDying());
  EXPECT_FLOAT_EQ(ice->GetX(), 50.0f);

  // Let go by a struck bee, it flies on to its basket.
  ice->FlyTo("ice", 0.0f);
  // FlyTo takes the ball out of the removed state.
  EXPECT_FALSE(ice->IsRemoved());
  Run(*ice, 1);
  EXPECT_NE(ice->GetX(), 50.0f);
}

TEST_F(BallTest, HammerShattersIceBallsWithinReachAfterTheirDistance) {
  CarriedLevelValues().mSnowBallTimeMin = 100.0f;
  CarriedLevelValues().mSnowBallTimeMax = 100.0f;
  auto near = MakeBall("ice", 300.0f, 100.0f);
  auto far = MakeBall("ice", 300.0f, 100.0f);
  auto red = MakeBall("red", 300.0f, 100.0f);
  EXPECT_FALSE(red->HammerTest(300.0f, 100.0f));
  // From the ball at (300, 100), 201 pixels is out of reach while 200 is within it.
  EXPECT_FALSE(far->HammerTest(300.0f, 301.0f));
  EXPECT_TRUE(near->HammerTest(300.0f, 300.0f));  // 200 pixels: half a second
  EXPECT_TRUE(near->IsHammered());
  EXPECT_FALSE(far->IsHammered());
  // 49 updates leave the ball whole and 51 shatter it.
  for (int tick = 0; tick < 49; ++tick) near->Update(1.0f, 1.0f, false);
  EXPECT_FALSE(near->IsDying());
  near->Update(1.0f, 1.0f, false);
  near->Update(1.0f, 1.0f, false);
  EXPECT_TRUE(near->IsDying());

  // A blow right on the ball still shatters it.
  auto onTop = MakeBall("ice", 10.0f, 10.0f);
  // At a distance of 0 there is no delay, so the next update shatters the ball.
  EXPECT_TRUE(onTop->HammerTest(10.0f, 10.0f));
  onTop->Update(1.0f, 1.0f, false);
  EXPECT_TRUE(onTop->IsDying());
}

TEST_F(BallTest, FlashRisesHoldsAndFallsWithTheTimeScale) {
  auto ball = MakeBall("yellow");
  ball->StartFlash();
  auto ticksWhile = [&](auto condition) {
    int ticks = 0;
    for (; condition() && ticks < 1000; ++ticks) ball->Update(0.5f, 1.0f, false);
    return ticks;
  };
  // 255 / 5.25 is about 48.6, so the rise needs 49 ticks.
  EXPECT_EQ(ticksWhile([&] { return ball->GetFlashAlpha() < 255.0f; }), 49);  // 5.25 a tick at half speed
  // The hold lasts about 120 ticks at this scale, and the fall about 48, close to the rise.
  EXPECT_NEAR(ticksWhile([&] { return ball->GetFlashAlpha() == 255.0f; }), 120, 1);
  EXPECT_NEAR(ticksWhile([&] { return ball->GetFlashAlpha() > 0.0f; }), 48, 1);
}

TEST_F(BallTest, FadeAndSlowMotionOverlay) {
  auto coin = MakeBall("bonus");
  coin->StartFade();
  // The fade takes about 100 ticks at scale 1: after 99 the coin is still visible, and after 101
  // it is gone.
  for (int tick = 0; tick < 99; ++tick) coin->Update(1.0f, 1.0f, true);
  EXPECT_FALSE(coin->IsFadedOut());
  coin->Update(1.0f, 1.0f, true);
  coin->Update(1.0f, 1.0f, true);
  EXPECT_TRUE(coin->IsFadedOut());
  // The coin's overlay has reached full after running with the slow-motion flag on.
  EXPECT_FLOAT_EQ(coin->GetOverlayAlpha(), 1.0f);
  auto key = MakeBall("key");
  for (int tick = 0; tick < 100; ++tick) key->Update(1.0f, 1.0f, true);
  EXPECT_FLOAT_EQ(key->GetOverlayAlpha(), 0.0f) << "only colour balls and coins have the overlay";
  EXPECT_FLOAT_EQ(key->GetAlpha(), 1.0f) << "only a fading ball fades";

  mHost.mServices.AddImage("images/effects/slow_effect/slow_ball_effect_0001", 8, 8);
  auto red = MakeBall("red");
  for (int tick = 0; tick < 50; ++tick) red->Update(1.0f, 1.0f, true);
  // The overlay rises by 0.01 a tick, so 50 ticks give one half.
  EXPECT_NEAR(red->GetOverlayAlpha(), 0.5f, 1e-4);
  for (int tick = 0; tick < 80; ++tick) red->Update(1.0f, 1.0f, false);
  // Without the flag it falls back to 0 within 80 ticks.
  EXPECT_FLOAT_EQ(red->GetOverlayAlpha(), 0.0f);
}

// On the field a ball draws itself; flying or carried only through
// DrawFlying, which the board uses for those.
TEST_F(BallTest, DrawsOnTheFieldOnlyWhileItIsThere) {
  constexpr uint32_t kRed = 0xFFFF0000u;
  mHost.mServices.AddImage("images/balls/ball_red", 24, 24, kRed);
  // The shake moves drawing 3 pixels to the right, and the 50 passed to Draw moves it down.
  mHost.mShake = {3.0f, 0.0f};
  vantor::MemoryImage canvas;
  canvas.Create(400, 400);
  vantor::Graphics g(&canvas);
  auto red = MakeBall("red", 100.0f, 100.0f);
  red->Update(1.0f, 1.0f, false);
  red->Draw(&g, 50.0f);
  // The 24-pixel picture centred at x 103 covers 91 to 114, so 114 is red and 89 stays empty.
  EXPECT_EQ(zorvik_test::PixelAt(canvas, 103 + 11, 150), kRed) << "moved by the shake and the offset";
  EXPECT_EQ(zorvik_test::PixelAt(canvas, 103 - 14, 150), 0u);

  canvas.Create(400, 400);
  red->FlyTo("red", 1.0f);
  red->Draw(&g, 0.0f);
  // After FlyTo, Draw paints nothing even before the delay has run.
  EXPECT_EQ(zorvik_test::PixelAt(canvas, 103, 100), 0u);
  red->DrawFlying(&g, 0.0f);
  EXPECT_EQ(zorvik_test::PixelAt(canvas, 103, 100), kRed);
}

class PadlockTest : public BallTest {
 protected:
  PadlockTest() : mArt(mHost.mServices), mBrick(1, 2, 300, 300, mWorld, mHost, mArt) { mBrick.Lock(); }

  CBrickArt mArt;
  CBrick mBrick;
};

TEST_F(PadlockTest, BallsOnAPadlock) {
  struct Case {
    const char* mKind;
    CPadlockOutcome mOutcome;
    bool mFlash;
    bool mStillLocked;
  };
  for (Case c : {Case{"ice", CPadlockOutcome::Removed, false, true},
                 Case{"green", CPadlockOutcome::LostColour, true, true},
                 Case{"bonus", CPadlockOutcome::LostCoin, true, true},
                 Case{"fog", CPadlockOutcome::Removed, true, true},
                 Case{"key", CPadlockOutcome::Opened, true, false}}) {
    auto ball = MakeBall(c.mKind);
    // Updating the brick between cases lets the previous flash fade, so each case sees only its
    // own flash.
    mBrick.Update();  // the flash of the last case fades
    EXPECT_EQ(TouchPadlock(mBrick, *ball), c.mOutcome) << c.mKind;
    EXPECT_TRUE(ball->IsDying()) << c.mKind;
    // A lock-hit time of 0 marks a new flash, and ice is the only kind here that starts none.
    EXPECT_EQ(mBrick.GetLockHitTime() == 0.0f, c.mFlash) << c.mKind;
    EXPECT_EQ(mBrick.IsLocked(), c.mStillLocked) << c.mKind;
    // The touched ball is now dying, so a second touch is skipped.
    EXPECT_EQ(TouchPadlock(mBrick, *ball), CPadlockOutcome::Skipped) << "a dying ball is skipped";
  }
  EXPECT_EQ(mBrick.GetUnlockTime(), 0.0f) << "the key's lock fades out";
  // Only the key opened the lock, so there is one unlock sound.
  EXPECT_EQ(CountSounds(CSound::Unlock), 1);
}

}  // namespace
}  // namespace zorvik
