/*
 * Tests LoadGameSettings, which fills a CGameSettings from the attributes of the file's root
 * element. A file with no keys, a damaged or empty file, or a missing one leaves every default
 * untouched. Every known key is read and unknown ones are ignored. Each child of map_setting
 * becomes a map marker in file order with whole-pixel coordinates. The level number helper reads
 * the digits after the last underscore.
 */
#include "game/data/game_settings.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// The values a fresh CGameSettings keeps when the file gives nothing; both default tests rely on
// this single list.
void ExpectDefaults(const CGameSettings& s) {
  EXPECT_FLOAT_EQ(s.mDamping, 0.4f);
  EXPECT_FLOAT_EQ(s.mFriction, 10.0f);
  EXPECT_FLOAT_EQ(s.mElasticity, 0.0f);
  EXPECT_FLOAT_EQ(s.mBrickRotSpeed, 1.0f);
  EXPECT_FLOAT_EQ(s.mFlyBeeMinSpeedMult, 1.0f);
  EXPECT_FLOAT_EQ(s.mFlyBeeMaxSpeedMult, 1.3f);
  EXPECT_FLOAT_EQ(s.mFogChangeSpellFlySpeed, 0.3f);
  EXPECT_FLOAT_EQ(s.mSkeletonShieldTimeMin, 8.0f);
  EXPECT_FLOAT_EQ(s.mSkeletonShieldTimeMax, 16.0f);
  EXPECT_EQ(s.mHallOfFameTextShiftGold, 0);
  EXPECT_EQ(s.mHallOfFameTextShiftSilver, 0);
  EXPECT_EQ(s.mHallOfFameTextShiftBronze, 0);
  EXPECT_FLOAT_EQ(s.mSkeletonBlockProb, 50.0f);
  EXPECT_FLOAT_EQ(s.mScoresCoeff, 0.01f);
  EXPECT_FLOAT_EQ(s.mBonusesCoeff, 1.0f);
  EXPECT_FLOAT_EQ(s.mCoinsCoeff, 1.0f);
  EXPECT_FLOAT_EQ(s.mSkipBallsCoeff, -10.0f);
  EXPECT_FLOAT_EQ(s.mLocksCoeff, 1.0f);
  EXPECT_TRUE(s.mMapSettings.empty());
}

TEST(GameSettings, FileWithoutKeysOrUnreadableFileKeepsEveryDefault) {
  zorvik_test::TempDir dir;
  // The second text sets damping but is never closed, so the whole file is dropped and 0.4 stays;
  // a half-read file applies none of its keys.
  const char* files[] = {"<settings/>", "<settings damping=\"0.1\"", ""};
  for (const char* text : files) {
    CGameSettings settings;
    LoadGameSettings(settings, dir.Write("gameSettings.xml", text));
    ExpectDefaults(settings);
  }
  CGameSettings settings;
  LoadGameSettings(settings, dir.Path("missing.xml"));
  ExpectDefaults(settings);
}

TEST(GameSettings, ReadsEveryKeyTheFileGives) {
  zorvik_test::TempDir dir;
  CGameSettings s;
  // The trailing unknown attribute must be ignored without disturbing the keys before it.
  LoadGameSettings(
      s, dir.Write("gameSettings.xml",
                   "<settings damping=\"0.5\" friction=\"2\" elasticity=\"0.25\" brick_rot_speed=\"3\""
                   " fly_bee_min_speed_mult=\"0.5\" fly_bee_max_speed_mult=\"2.5\""
                   " fog_change_spell_fly_speed=\"0.75\" skeleton_shield_time_min=\"1\""
                   " skeleton_shield_time_max=\"2\" hall_of_fame_text_shift_gold=\"-3\""
                   " hall_of_fame_text_shift_silver=\"4\" hall_of_fame_text_shift_bronze=\"5.9\""
                   " skeleton_block_prob=\"6\" scores_coeff=\"7\" bonuses_coeff=\"8\" coins_coeff=\"9\""
                   " skip_balls_coeff=\"10\" locks_coeff=\"11\" unknown=\"1\"/>"));
  EXPECT_FLOAT_EQ(s.mDamping, 0.5f);
  EXPECT_FLOAT_EQ(s.mFriction, 2.0f);
  EXPECT_FLOAT_EQ(s.mElasticity, 0.25f);
  EXPECT_FLOAT_EQ(s.mBrickRotSpeed, 3.0f);
  EXPECT_FLOAT_EQ(s.mFlyBeeMinSpeedMult, 0.5f);
  EXPECT_FLOAT_EQ(s.mFlyBeeMaxSpeedMult, 2.5f);
  EXPECT_FLOAT_EQ(s.mFogChangeSpellFlySpeed, 0.75f);
  EXPECT_FLOAT_EQ(s.mSkeletonShieldTimeMin, 1.0f);
  EXPECT_FLOAT_EQ(s.mSkeletonShieldTimeMax, 2.0f);
  EXPECT_EQ(s.mHallOfFameTextShiftGold, -3);
  EXPECT_EQ(s.mHallOfFameTextShiftSilver, 4);
  // The integer shift given as "5.9" reads as 5: the fraction is dropped, not rounded.
  EXPECT_EQ(s.mHallOfFameTextShiftBronze, 5);
  EXPECT_FLOAT_EQ(s.mSkeletonBlockProb, 6.0f);
  EXPECT_FLOAT_EQ(s.mScoresCoeff, 7.0f);
  EXPECT_FLOAT_EQ(s.mBonusesCoeff, 8.0f);
  EXPECT_FLOAT_EQ(s.mCoinsCoeff, 9.0f);
  EXPECT_FLOAT_EQ(s.mSkipBallsCoeff, 10.0f);
  EXPECT_FLOAT_EQ(s.mLocksCoeff, 11.0f);
}

TEST(GameSettings, MapMarkersKeepFileOrderWithWholePixelPositions) {
  zorvik_test::TempDir dir;
  CGameSettings s;
  // The middle child is not a level element, yet it still becomes a marker: tag names are not
  // checked.
  LoadGameSettings(s, dir.Write("gameSettings.xml",
                                "<settings><map_setting>"
                                "<level xml=\"level_12.xml\" x=\"12.7\" y=\"300\"/>"
                                "<anything x=\"5\"/>"
                                "<level xml=\"level_3_hard.xml\" x=\"1\" y=\"2\"/>"
                                "</map_setting></settings>"));
  ASSERT_EQ(s.mMapSettings.size(), 3u);
  EXPECT_EQ(s.mMapSettings[0].mLevelFile, "level_12.xml");
  EXPECT_EQ(s.mMapSettings[0].mLevelNumber, 12);
  // x of 12.7 becomes 12, so positions are cut down to whole pixels rather than rounded to 13.
  EXPECT_FLOAT_EQ(s.mMapSettings[0].mX, 12.0f);
  EXPECT_FLOAT_EQ(s.mMapSettings[0].mY, 300.0f);
  // The element without an xml attribute gives an empty file name and level 0; its missing y reads
  // as 0.
  EXPECT_EQ(s.mMapSettings[1].mLevelFile, "");
  EXPECT_EQ(s.mMapSettings[1].mLevelNumber, 0);
  EXPECT_FLOAT_EQ(s.mMapSettings[1].mX, 5.0f);
  EXPECT_FLOAT_EQ(s.mMapSettings[1].mY, 0.0f);
  EXPECT_EQ(s.mMapSettings[2].mLevelNumber, 0);  // "hard" follows the last underscore
}

TEST(GameSettings, LevelNumberComesFromWhatFollowsTheLastUnderscore) {
  struct Case {
    const char* name;
    int number;
  } cases[] = {
      {"level_12.xml", 12},
      {"12.xml", 12},
      {"level_3_hard.xml", 0},
      {"data/levels/level_7.xml", 7},
      {"survival_big.xml", 0},
      {"level_5.xml.xml", 5},
      {"", 0},
      {"level_", 0},
  };
  // Each case traces the rule: "level_5.xml.xml" gives 5 and "12.xml", with no underscore, gives
  // 12, so the digits count up to the first dot. "level_3_hard.xml" and "survival_big.xml" give 0
  // because what follows the last underscore is not a number, and an empty name or a bare "level_"
  // also give 0.
  for (const Case& c : cases) EXPECT_EQ(LevelNumberFromFileName(c.name), c.number) << c.name;
}

}  // namespace
}  // namespace zorvik
