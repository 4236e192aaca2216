/*
 * Checks CBasket's fill level, its one-time full sound and completion glow, and its splash
 * animation, plus CTube's dip after a ball. Each test drives the object with repeated updates of
 * 1.0f. The basket tests read what the fake services record: played sound files and fill values.
 */
#include "game/play/basket.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/util/random.h"
#include "game/play/tube.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

// Counts how often the basket-full sound file was recorded. The tests compare this count before
// and after more updates to prove the sound fires only once.
int CountFullSounds(const FakeGameServices& services) {
  return int(std::count(services.mSoundFiles.begin(), services.mSoundFiles.end(),
                        "sounds/interface/033_basket_full"));
}

TEST(Basket, AFullBasketSoundsOnceAndItsGlowFadesInOverASecond) {
  FakeGameServices services;
  CBasket basket("red", services);
  basket.SetCapacity(5);
  // 4 of a capacity of 5 gives a fill of 4 / 5 = 0.8.
  basket.UpdateFill(1.0f, 4);
  EXPECT_FLOAT_EQ(basket.GetFill(), 0.8f);
  EXPECT_EQ(CountFullSounds(services), 0);
  for (int tick = 0; tick < 50; ++tick) basket.UpdateFill(1.0f, 5);
  EXPECT_EQ(CountFullSounds(services), 1);
  // 50 updates giving 0.5 means the glow rises by 0.01 per update here, so it needs 100 updates to
  // reach 1.
  EXPECT_NEAR(basket.GetCompletionAlpha(), 0.5f, 1e-4f);
  // A count of 6 is above the capacity of 5. The glow stops at 1, the fill stays clamped at 1.0,
  // and the sound is not replayed.
  for (int tick = 0; tick < 60; ++tick) basket.UpdateFill(1.0f, 6);
  EXPECT_EQ(CountFullSounds(services), 1);
  EXPECT_FLOAT_EQ(basket.GetCompletionAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(basket.GetFill(), 1.0f);
}

TEST(Basket, ACapacityOfNothingShowsFullWithoutGlowing) {
  FakeGameServices services;
  CBasket basket("blue", services);
  basket.SetCapacity(0);
  // With a capacity of 0 the fill reads as full rather than dividing by zero, yet no sound plays
  // and no glow starts.
  basket.UpdateFill(1.0f, 0);
  EXPECT_FLOAT_EQ(basket.GetFill(), 1.0f);
  EXPECT_EQ(CountFullSounds(services), 0);
  EXPECT_FLOAT_EQ(basket.GetCompletionAlpha(), 0.0f);
}

TEST(Basket, TheSplashRunsItsTwentyFramesOnceAndIsNotRestartedMidway) {
  FakeGameServices services;
  // A fixed seed makes the random starting bubbles frame repeatable; the test expects it to fall
  // within [0, 30].
  vantor::SeedRandom(3);
  CBasket basket("green", services);
  EXPECT_GE(basket.GetBubblesFrame(), 0.0f);
  EXPECT_LE(basket.GetBubblesFrame(), 30.0f);
  basket.StartCollect();
  for (int tick = 0; tick < 40; ++tick) basket.Animate(1.0f);
  basket.StartCollect();  // still running: no restart
  // 40 updates moving the splash to frame 10 means 0.25 frames per update, so the 20 frames take
  // 80 updates. The second StartCollect leaves the running splash at frame 10 instead of resetting
  // it.
  EXPECT_FLOAT_EQ(basket.GetCollectFrame(), 10.0f);
  for (int tick = 0; tick < 40; ++tick) basket.Animate(1.0f);
  // 80 updates in total end the splash, and the frame returns to 0.
  EXPECT_FALSE(basket.IsCollecting());
  EXPECT_FLOAT_EQ(basket.GetCollectFrame(), 0.0f);
}

TEST(Tube, DipsForSevenTenthsOfASecondAfterABall) {
  // The tube is built without a host object (nullptr). Restart starts the dip, which the test
  // expects to read about 3 after 35 updates and to be gone after 71.
  CTube tube(200.0f, -40.0f, nullptr);
  EXPECT_FLOAT_EQ(tube.GetDip(), 0.0f);
  tube.Restart();
  for (int tick = 0; tick < 35; ++tick) tube.Update(1.0f);
  EXPECT_NEAR(tube.GetDip(), 3.0f, 1e-3f);
  for (int tick = 0; tick < 36; ++tick) tube.Update(1.0f);
  EXPECT_FLOAT_EQ(tube.GetDip(), 0.0f);
}

}  // namespace
}  // namespace zorvik
