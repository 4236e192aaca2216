#include "game/play/level_awards.h"

namespace zorvik {

namespace {

// The grade for a value against its gold, silver and bronze thresholds (each
// the least value that earns it); empty below bronze.
std::string Grade(int value, int gold, int silver, int bronze) {
  if (value >= gold) return "gold";
  if (value >= silver) return "silver";
  if (value >= bronze) return "bronze";
  return "";
}

void Add(std::vector<std::string>& awards, const char* kind, const std::string& grade) {
  if (!grade.empty()) awards.push_back(std::string("award_") + kind + "_" + grade);
}

}  // namespace

std::vector<std::string> LevelAwards(const CLevelRecord& record) {
  std::vector<std::string> awards;
  Add(awards, "level", Grade(record.mLives, 3, 2, 1));
  Add(awards, "ice_lord", Grade(record.mIceBroken, 15, 10, 5));
  Add(awards, "bees_hunter", Grade(record.mBeesHit, 10, 7, 4));
  Add(awards, "rich_man", Grade(record.mCoinsCollected, 5, 3, 1));
  if (record.mLocksTotal > 0) {
    std::string grade;
    if (record.mLocksLeft == 0) {
      grade = "gold";
    } else if (float(record.mLocksLeft) / float(record.mLocksTotal) <= 0.5f) {
      grade = "silver";
    } else if (record.mLocksLeft != record.mLocksTotal) {
      grade = "bronze";
    }
    Add(awards, "unlocker", grade);
  }
  Add(awards, "spell_master", Grade(record.mSpellsUsed, 7, 5, 3));
  return awards;
}

}  // namespace zorvik
