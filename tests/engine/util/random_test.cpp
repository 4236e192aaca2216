/*
 * Checks that RandomGenerator turns each underlying draw into a 31-bit value that Next, NextInt
 * and NextFloat all consume from one stream, and that the process-wide generator replays its
 * values after the same seed.
 */
#include "engine/util/random.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Random, DrawsFollowTheThirtyOneBitRule) {
  RandomGenerator random(5489u);
  // The first output of MT19937 with its reference seed is 3499211612.
  EXPECT_EQ(random.Next(), 3499211612u >> 1);

  RandomGenerator a(1234u), b(1234u);
  for (int i = 0; i < 100; ++i) {
    uint32_t next = a.Next();
    EXPECT_LT(next, 1u << 31);
    switch (i % 3) {
      case 0:
        EXPECT_EQ(b.NextInt(7), int(next % 7));
        break;
      case 1:
        // Floats scale the 31-bit draw by 2147483647, so the largest draw, 2^31 - 1, gives exactly
        // the bound 3.0.
        EXPECT_FLOAT_EQ(b.NextFloat(3.0f), float(next / 2147483647.0 * 3.0));
        break;
      default:
        EXPECT_EQ(b.Next(), next);
        break;
    }
  }
  EXPECT_EQ(a.NextInt(0), 0);
}

TEST(Random, ProcessGeneratorRepeatsAfterReseeding) {
  SeedRandom(99);
  int first = Rand(1000);
  float second = RandFloat(1.0f);
  SeedRandom(99);
  EXPECT_EQ(Rand(1000), first);
  EXPECT_EQ(RandFloat(1.0f), second);
}

}  // namespace
}  // namespace vantor
