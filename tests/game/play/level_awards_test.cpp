/*
 * Checks that LevelAwards grades a CLevelRecord into award names, with each kind graded by its own
 * thresholds. It also checks the order of the list when several awards are earned.
 */
#include "game/play/level_awards.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// True when the name is in the list.
bool Has(const std::vector<std::string>& awards, const std::string& name) {
  return std::find(awards.begin(), awards.end(), name) != awards.end();
}

TEST(LevelAwards, EachKindIsGradedByItsThresholds) {
  struct Case {
    CLevelRecord mRecord;
    const char* mAward;  // "" for none of that kind
    // Substring that every award of this kind contains, used to find any award of the same kind.
    const char* mKind;
  };
  auto lives = [](int n) { CLevelRecord r; r.mLives = n; return r; };
  auto ice = [](int n) { CLevelRecord r; r.mIceBroken = n; return r; };
  auto bees = [](int n) { CLevelRecord r; r.mBeesHit = n; return r; };
  auto coins = [](int n) { CLevelRecord r; r.mCoinsCollected = n; return r; };
  // Locks are graded by how many stay locked out of the total: 0 of 4 gives gold, 2 gives silver,
  // 3 gives bronze. 4 of 4, or a level with no locks, gives none.
  auto locks = [](int total, int left) { CLevelRecord r; r.mLocksTotal = total; r.mLocksLeft = left; return r; };
  auto spells = [](int n) { CLevelRecord r; r.mSpellsUsed = n; return r; };
  const Case cases[] = {
      {lives(4), "award_level_gold", "level"},       {lives(2), "award_level_silver", "level"},
      {lives(1), "award_level_bronze", "level"},     {lives(0), "", "level"},
      {ice(15), "award_ice_lord_gold", "ice_lord"},  {ice(14), "award_ice_lord_silver", "ice_lord"},
      {ice(5), "award_ice_lord_bronze", "ice_lord"}, {ice(4), "", "ice_lord"},
      {bees(10), "award_bees_hunter_gold", "bees"},  {bees(4), "award_bees_hunter_bronze", "bees"},
      {coins(3), "award_rich_man_silver", "rich"},   {coins(0), "", "rich"},
      {locks(4, 0), "award_unlocker_gold", "unl"},   {locks(4, 2), "award_unlocker_silver", "unl"},
      {locks(4, 3), "award_unlocker_bronze", "unl"}, {locks(4, 4), "", "unl"},
      {locks(0, 0), "", "unl"},                      {spells(7), "award_spell_master_gold", "spell"},
      {spells(5), "award_spell_master_silver", "spell"}, {spells(2), "", "spell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mAward);
    const std::vector<std::string> awards = LevelAwards(c.mRecord);
    // An empty expectation skips the presence check, but the loop below still forbids any award of
    // that kind.
    if (*c.mAward != '\0') {
      EXPECT_TRUE(Has(awards, c.mAward));
    }
    // Any award of the case's kind must be exactly the expected one, so a record never earns two
    // grades of one kind.
    for (const std::string& award : awards) {
      if (award.find(c.mKind) != std::string::npos) {
        EXPECT_EQ(award, c.mAward);
      }
    }
  }
}

TEST(LevelAwards, TheLevelAwardComesFirstAndTheOthersInTheirOrder) {
  CLevelRecord record;
  record.mLives = 3;
  record.mIceBroken = 20;
  record.mCoinsCollected = 5;
  record.mSpellsUsed = 9;
  // The level award comes first, then ice lord, rich man and spell master, in that order.
  EXPECT_EQ(LevelAwards(record), (std::vector<std::string>{"award_level_gold", "award_ice_lord_gold",
                                                           "award_rich_man_gold", "award_spell_master_gold"}));
}

}  // namespace
}  // namespace zorvik
