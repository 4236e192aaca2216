// The awards a won story level earns, judged once when the level is won, in
// the order they are shown.
#pragma once

#include <string>
#include <vector>

namespace zorvik {

// What the finished level is judged on.
struct CLevelRecord {
  int mLives = 0;
  int mIceBroken = 0;
  int mBeesHit = 0;
  int mCoinsCollected = 0;
  int mLocksTotal = 0;  // bricks the level locked
  int mLocksLeft = 0;   // of those, still locked
  int mSpellsUsed = 0;
};

// "award_" + kind + "_" + grade for each kind that earns one: the level
// award from the lives left, then ice lord, bees hunter, rich man, unlocker
// (only where the level locked bricks) and spell master.
std::vector<std::string> LevelAwards(const CLevelRecord& record);

}  // namespace zorvik
