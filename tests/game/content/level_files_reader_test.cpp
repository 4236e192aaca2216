// The shipped level files read through the game's own level reader. Each file
// is read twice, once onto the defaults and once onto values no file uses: a
// value that differs between the two reads was never given by the file, so a
// default (or, for a process-wide key, the previous level) would stand in.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/level_reader.h"
#include "tests/support/content_data.h"

namespace zorvik {
namespace {

using zorvik_test::ContentPath;

// No shipped file uses these values, so a poisoned field that still holds one after reading shows
// that the file never set it.
constexpr float kPoisonFloat = 123456.0f;
constexpr int kPoisonInt = 123456;
const char* const kPoisonText = "never-in-a-file";

// Every field that StoryValues and the survival comparison read is set here. A field left out
// would read the same default twice and could never be flagged.
void Poison(CLevelDesc& d, CCarriedLevelValues& c) {
  d.mBackground = d.mSpellNameAfterKey = d.mMusic = kPoisonText;
  d.mFlyBeeSpawnTime = d.mFlyBeeCountOneTimeProb = d.mSpeedMultipler = d.mSpeedMultiplerThenCollectCoins =
      d.mTimeBetweenBalls = d.mTimeBetweenBallsThenCollectCoins = d.mBossSpeedMult = kPoisonFloat;
  d.mFlyBeeCountOneTime = d.mSnowBallCountOneTime = d.mBombBallCountOneTime = d.mBonusCount =
      d.mMagneteBallEveryNBalls = d.mSnowBallsCount = d.mFogBallsCount = d.mKeyCount = d.mBossNumber =
          d.mBallsInBossLevel = kPoisonInt;
  // The six boss values are set in declaration order, so the poisoned read starts with each one
  // holding a value. A clean read that the file leaves empty then shows "none" against 123456.
  d.mBoss = {kPoisonFloat, kPoisonInt, kPoisonFloat, kPoisonInt, kPoisonInt, kPoisonFloat};
  c.mAutoFreezeTimeMin = c.mAutoFreezeTimeMax = c.mSnowBallTimeMin = c.mSnowBallTimeMax = c.mFogBallTimeMin =
      c.mFogBallTimeMax = c.mFogTime = c.mBossUleySpawnTime = kPoisonFloat;
  c.mFogChangeSpellsCount = kPoisonInt;
}

// An empty optional prints "none", so a value missing from the clean read never matches the
// poisoned one.
template <typename T>
std::string Show(const std::optional<T>& value) {
  return value ? std::to_string(*value) : "none";
}

// What a story level must set, by key. Boss values belong only to boss levels.
std::map<std::string, std::string> StoryValues(const CLevelDesc& d, const CCarriedLevelValues& c) {
  // Each value is turned into text under its file key so that the two reads compare entry by
  // entry. std::to_string prints floats to six decimals, so float values compare at that
  // precision.
  std::map<std::string, std::string> v = {
      {"background", d.mBackground},
      {"spell_name_after_key", d.mSpellNameAfterKey},
      {"music", d.mMusic},
      {"fly_bee_spawn_time", std::to_string(d.mFlyBeeSpawnTime)},
      {"fly_bee_count_one_time", std::to_string(d.mFlyBeeCountOneTime)},
      {"fly_bee_count_one_time_prob", std::to_string(d.mFlyBeeCountOneTimeProb)},
      {"snow_ball_count_one_time", std::to_string(d.mSnowBallCountOneTime)},
      {"bomb_ball_count_one_time", std::to_string(d.mBombBallCountOneTime)},
      {"bonus_count", std::to_string(d.mBonusCount)},
      {"magnete_ball_every_n_balls", std::to_string(d.mMagneteBallEveryNBalls)},
      {"snow_balls_count", std::to_string(d.mSnowBallsCount)},
      {"fog_balls_count", std::to_string(d.mFogBallsCount)},
      {"key_count", std::to_string(d.mKeyCount)},
      {"speed_multipler", std::to_string(d.mSpeedMultipler)},
      {"speed_multipler_then_collect_coins", std::to_string(d.mSpeedMultiplerThenCollectCoins)},
      {"time_between_balls", std::to_string(d.mTimeBetweenBalls)},
      {"time_between_balls_then_collect_coins", std::to_string(d.mTimeBetweenBallsThenCollectCoins)},
      {"auto_freeze_time_min", std::to_string(c.mAutoFreezeTimeMin)},
      {"auto_freeze_time_max", std::to_string(c.mAutoFreezeTimeMax)},
      {"snow_ball_time_min", std::to_string(c.mSnowBallTimeMin)},
      {"snow_ball_time_max", std::to_string(c.mSnowBallTimeMax)},
      {"fog_ball_time_min", std::to_string(c.mFogBallTimeMin)},
      {"fog_ball_time_max", std::to_string(c.mFogBallTimeMax)},
      {"fog_time", std::to_string(c.mFogTime)},
      {"fog_change_spells_count", std::to_string(c.mFogChangeSpellsCount)},
  };
  // These boss keys are only added when mBossLevel is set.
  if (d.mBossLevel) {
    v["boss_number"] = std::to_string(d.mBossNumber);
    v["boss_speed_mult"] = std::to_string(d.mBossSpeedMult);
    v["balls_in_boss_level"] = std::to_string(d.mBallsInBossLevel);
    v["boss_hp"] = Show(d.mBoss.mHp);
    v["boss_pos_y"] = Show(d.mBoss.mPosY);
    v["boss_move_speed_mult"] = Show(d.mBoss.mMoveSpeedMult);
    v["boss_left_corner"] = Show(d.mBoss.mLeftCorner);
    v["boss_right_corner"] = Show(d.mBoss.mRightCorner);
    v["boss_time_between_spells"] = Show(d.mBoss.mTimeBetweenSpells);
    // The boss_uley_spawn_time value is only checked for boss number 1.
    if (d.mBossNumber == 1) v["boss_uley_spawn_time"] = std::to_string(c.mBossUleySpawnTime);
  }
  return v;
}

// The clean read's keys drive the loop. A key missing from the poisoned map fails just like a
// value that differs.
void ExpectSameReads(const std::map<std::string, std::string>& clean,
                     const std::map<std::string, std::string>& poisoned) {
  for (const auto& [key, value] : clean) {
    auto other = poisoned.find(key);
    EXPECT_TRUE(other != poisoned.end() && other->second == value) << key << " is not given by the file";
  }
}

// There are 35 story levels, each read at difficulties 0, 1 and 2. The trace names the variant
// file so a failure points to it.
TEST(LevelFilesReader, EveryStoryFileGivesEveryValueItPlaysWith) {
  for (int n = 1; n <= 35; ++n) {
    std::string file = ContentPath("data/levels/level_" + std::to_string(n) + ".xml");
    for (int difficulty : {0, 1, 2}) {
      SCOPED_TRACE(LevelVariantFile(file, difficulty));
      CLevelDesc clean, poisoned;
      CCarriedLevelValues cleanCarried, poisonedCarried;
      Poison(poisoned, poisonedCarried);
      // Both descriptors go through ReadLevelBasics and then ReadLevelMain, the same calls in the
      // same order, so any difference comes from the starting values.
      for (auto [desc, carried] :
           {std::pair{&clean, &cleanCarried}, std::pair{&poisoned, &poisonedCarried}}) {
        ReadLevelBasics(file, *desc);
        ReadLevelMain(file, difficulty, *desc, *carried);
      }
      EXPECT_EQ(clean.mLevelNumber, n);
      EXPECT_FALSE(clean.mSurvive);
      ExpectSameReads(StoryValues(clean, cleanCarried), StoryValues(poisoned, poisonedCarried));
      EXPECT_FALSE(clean.mBonusSlotSpells.empty());
      for (const auto& spell : clean.mBonusSlotSpells)
        EXPECT_TRUE(spell.has_value()) << "a slot without a name";
      // A level that is not a boss level must list needed balls.
      if (!clean.mBossLevel) {
        EXPECT_FALSE(clean.mNeedBalls.empty());
      }
    }
  }
}

// Survival stages change only what they give; the first stage must give all
// of it, including the process-wide ice and fog values.
TEST(LevelFilesReader, SurvivalFirstStageGivesEveryValue) {
  // Each of the three survival files is read with the flag set to true, which gives the first
  // stage. That stage is compared across the two reads.
  for (const char* size : {"small", "medium", "big"}) {
    std::string file = ContentPath(std::string("data/levels/survival_") + size + ".xml");
    SCOPED_TRACE(file);
    CLevelDesc clean, poisoned;
    CCarriedLevelValues cleanCarried, poisonedCarried;
    Poison(poisoned, poisonedCarried);
    // These fields are also compared below, so they are poisoned here too.
    poisoned.mSurvivalIntervals = {kPoisonInt, kPoisonInt, kPoisonInt, kPoisonInt};
    poisoned.mNextStagePoints = kPoisonInt;
    CSurvivalStage cleanStage, poisonedStage;
    for (auto [desc, carried, stage] : {std::tuple{&clean, &cleanCarried, &cleanStage},
                                        std::tuple{&poisoned, &poisonedCarried, &poisonedStage}}) {
      ReadLevelBasics(file, *desc);
      *stage = ReadSurvivalStage(true, *desc, *carried);
    }
    ASSERT_TRUE(cleanStage.mFound);
    EXPECT_TRUE(clean.mSurvive);
    EXPECT_FALSE(cleanStage.mMusic.empty());
    // Only the values a stage gives are compared, together with the process-wide ice and fog
    // values.
    auto values = [](const CLevelDesc& d, const CCarriedLevelValues& c) {
      return std::map<std::string, std::string>{
          {"speed_multipler", std::to_string(d.mSpeedMultipler)},
          {"points", std::to_string(d.mNextStagePoints)},
          {"time_between_balls", std::to_string(d.mTimeBetweenBalls)},
          {"bonus_balls_rate", std::to_string(d.mSurvivalIntervals.mBonus)},
          {"snow_balls_rate", std::to_string(d.mSurvivalIntervals.mIce)},
          {"fog_balls_rate", std::to_string(d.mSurvivalIntervals.mFog)},
          {"snow_ball_count_one_time", std::to_string(d.mSnowBallCountOneTime)},
          {"fly_bee_spawn_time", std::to_string(d.mFlyBeeSpawnTime)},
          {"fly_bee_count_one_time", std::to_string(d.mFlyBeeCountOneTime)},
          {"fly_bee_count_one_time_prob", std::to_string(d.mFlyBeeCountOneTimeProb)},
          {"snow_ball_time_min", std::to_string(c.mSnowBallTimeMin)},
          {"snow_ball_time_max", std::to_string(c.mSnowBallTimeMax)},
          {"fog_ball_time_min", std::to_string(c.mFogBallTimeMin)},
          {"fog_ball_time_max", std::to_string(c.mFogBallTimeMax)},
          {"fog_time", std::to_string(c.mFogTime)},
      };
    };
    // The comparison uses the first stage only. The loop below then calls ReadSurvivalStage with
    // false on the clean descriptor and counts the stages until one is not found.
    ExpectSameReads(values(clean, cleanCarried), values(poisoned, poisonedCarried));

    // The stages are read one after another until the last one.
    int stages = 1;
    while (ReadSurvivalStage(false, clean, cleanCarried).mFound) ++stages;
    // Each file must have at least three stages.
    EXPECT_GE(stages, 3);
  }
}

// The map goes from level number to boss number. Every fifth level from 5 to 35 has one boss, and
// bosses 1 to 7 each appear once.
TEST(LevelFilesReader, StartUpScanFindsOneBossEveryFifthLevel) {
  std::map<int, int> expected = {{5, 2}, {10, 1}, {15, 3}, {20, 5}, {25, 6}, {30, 4}, {35, 7}};
  EXPECT_EQ(ScanBossLevels(ContentPath("data/levels")), expected);
}

}  // namespace
}  // namespace zorvik
