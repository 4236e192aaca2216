/*
 * Holds the process-wide record of level values that carry over between levels, and works out how
 * many drops pass between special balls from a level's goal or its boss's hit points.
 */
#include "game/data/level_desc.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace zorvik {

namespace {

// Huge counts or hit points in a level file must not overflow an int.
int SaturateToInt(double value) {
  if (!(value > INT_MIN)) return INT_MIN;  // also catches NaN
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

// Created on first call and shared by every caller; nothing here resets it.
CCarriedLevelValues& CarriedLevelValues() {
  static CCarriedLevelValues values;
  return values;
}

CDropIntervals ComputeDropIntervals(const CLevelDesc& desc, std::optional<float> bossHitPoints) {
  int64_t goal = 0;
  // Summed in 64 bits so many large colour counts cannot overflow before the division.
  for (const auto& [colour, count] : desc.mNeedBalls) goal += count;
  auto interval = [&](int count, int fallback) {
    if (count <= 0) return fallback;
    // With a boss of 25 hit points and 10 bonuses, 2.5 truncates to 2. Without a boss, a goal of
    // 20 balls and 10 bonuses also gives 2, by integer division.
    if (bossHitPoints) return SaturateToInt(std::trunc(static_cast<double>(*bossHitPoints) / count));
    return SaturateToInt(static_cast<double>(goal / count));
  };
  CDropIntervals intervals;
  intervals.mBonus = interval(desc.mBonusCount, intervals.mBonus);
  intervals.mIce = interval(desc.mSnowBallsCount, intervals.mIce);
  intervals.mFog = interval(desc.mFogBallsCount, intervals.mFog);
  intervals.mKey = interval(desc.mKeyCount, intervals.mKey);
  return intervals;
}

}  // namespace zorvik
