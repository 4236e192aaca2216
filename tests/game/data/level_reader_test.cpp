/*
 * Tests the level reader, which fills a CLevelDesc in two steps. ReadLevelBasics reads the number
 * from the file name and the board size from the level file itself. ReadLevelMain reads the chosen
 * difficulty's variant file, filling both the description and the CCarriedLevelValues shared from
 * level to level. ComputeDropIntervals spreads the drops of bonuses, ice, fog and keys over the
 * goal total or over the boss's hit points. ReadSurvivalStage steps through step_NN elements, and
 * ScanBossLevels lists boss levels from the base files.
 */
#include "game/data/level_reader.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// Difficulty values handed to ReadLevelMain; NO_PROFILE reads the base file just as NORMAL does.
constexpr int EASY = 0, NORMAL = 1, HARD = 2, NO_PROFILE = -1;

// Reads a story level as a board does, against its own carried values.
CLevelDesc ReadStory(const std::string& file, int difficulty, CCarriedLevelValues& carried) {
  CLevelDesc desc;
  ReadLevelBasics(file, desc);
  ReadLevelMain(file, difficulty, desc, carried);
  return desc;
}

TEST(LevelReader, MissingFileLeavesEveryDefault) {
  zorvik_test::TempDir dir;
  CCarriedLevelValues carried;
  CLevelDesc desc = ReadStory(dir.Path("level_9.xml"), NORMAL, carried);
  // The number comes from the file name alone, so it is 9 even though the file does not exist.
  EXPECT_EQ(desc.mLevelNumber, 9);
  EXPECT_FALSE(desc.mSurvive);
  EXPECT_EQ(desc.mBoardSize, BOARD_SIZE_BIG);
  EXPECT_EQ(desc.mBackground, "background_01");
  EXPECT_EQ(desc.mSpellNameAfterKey, "collect_all");
  EXPECT_FLOAT_EQ(desc.mFlyBeeSpawnTime, -1.0f);
  EXPECT_EQ(desc.mBonusCount, 10);
  EXPECT_FALSE(desc.mStartTip);
  EXPECT_FALSE(desc.mTimeBetweenBallsGiven);
  EXPECT_TRUE(desc.mNeedBalls.empty());
  // With no boss hit points the spread is over the goal total. An empty goal gives 0 for the
  // default bonus count of 10. Ice, fog and keys show their fallbacks 1000, 10000 and 100000,
  // because none of their counts is given.
  CDropIntervals intervals = ComputeDropIntervals(desc, std::nullopt);
  EXPECT_EQ(intervals.mBonus, 0);  // the default bonus count of 10 over an empty goal
  EXPECT_EQ(intervals.mIce, 1000);
  EXPECT_EQ(intervals.mFog, 10000);
  EXPECT_EQ(intervals.mKey, 100000);
}

TEST(LevelReader, ReadsEveryRootKeyAndChildElement) {
  zorvik_test::TempDir dir;
  std::string file =
      dir.Write("level_12.xml",
                "<level board_size=\"medium\" background=\"background_03\""
                " spell_name_after_key=\"hammer\" fly_bee_spawn_time=\"12.5\""
                " fly_bee_count_one_time=\"3\" fly_bee_count_one_time_prob=\"25\""
                " start_dialog=\"data/dialogs/a.xml\" dialog_before_start_particles=\"data/dialogs/b.xml\""
                " start_tip=\"12 300 200 arrow_1\" music=\"m1.ogg\" music2=\"m2.ogg\" next_level=\"x\""
                " snow_ball_count_one_time=\"2\" bomb_ball_count_one_time=\"3\""
                " bonus_count=\"4\" magnete_ball_every_n_balls=\"7\" snow_balls_count=\"2\""
                " fog_balls_count=\"3\" key_count=\"6\" speed_multipler=\"1.5\""
                " speed_multipler_then_collect_coins=\"0.5\" time_between_balls=\"2.5\""
                " time_between_balls_then_collect_coins=\"4\">"
                "<frozen_lines a=\"1\" b=\"3\"/>"
                "<BonusSlots><s name=\"freeze\"/><s/><s name=\"key\"/></BonusSlots>"
                "<LockedBricks><b x=\"2\" y=\"4\"/><b x=\"1\"/></LockedBricks>"
                "<NeedBalls><n color=\"red\" count=\"10\"/><n color=\"blue\" count=\"5\"/>"
                "<n color=\"red\" count=\"8\"/><n count=\"1\"/></NeedBalls>"
                "</level>");
  CCarriedLevelValues carried;
  CLevelDesc d = ReadStory(file, NORMAL, carried);
  EXPECT_EQ(d.mLevelNumber, 12);
  EXPECT_EQ(d.mBoardSize, BOARD_SIZE_MEDIUM);
  EXPECT_EQ(d.mBackground, "background_03");
  EXPECT_EQ(d.mSpellNameAfterKey, "hammer");
  EXPECT_FLOAT_EQ(d.mFlyBeeSpawnTime, 12.5f);
  EXPECT_EQ(d.mFlyBeeCountOneTime, 3);
  EXPECT_FLOAT_EQ(d.mFlyBeeCountOneTimeProb, 25.0f);
  EXPECT_EQ(d.mStartDialog, "data/dialogs/a.xml");
  EXPECT_EQ(d.mDialogBeforeStartParticles, "data/dialogs/b.xml");
  ASSERT_TRUE(d.mStartTip);
  EXPECT_EQ(d.mStartTip->mTextNumber, 12);
  EXPECT_FLOAT_EQ(d.mStartTip->mX, 300.0f);
  EXPECT_FLOAT_EQ(d.mStartTip->mY, 200.0f);
  EXPECT_EQ(d.mStartTip->mArrowName, "arrow_1");
  EXPECT_EQ(d.mMusic, "m1.ogg");
  EXPECT_EQ(d.mMusic2, "m2.ogg");
  EXPECT_EQ(d.mNextLevel, "x");
  EXPECT_EQ(d.mSnowBallCountOneTime, 2);
  EXPECT_EQ(d.mBombBallCountOneTime, 3);
  EXPECT_FALSE(d.mBossLevel);
  EXPECT_EQ(d.mMagneteBallEveryNBalls, 7);
  EXPECT_FLOAT_EQ(d.mSpeedMultipler, 1.5f);
  EXPECT_FLOAT_EQ(d.mSpeedMultiplerThenCollectCoins, 0.5f);
  EXPECT_FLOAT_EQ(d.mTimeBetweenBalls, 2.5f);
  EXPECT_TRUE(d.mTimeBetweenBallsGiven);
  EXPECT_FLOAT_EQ(d.mTimeBetweenBallsThenCollectCoins, 4.0f);
  // Frozen lines are the values of the element's attributes in order; the attribute names do not
  // matter.
  EXPECT_EQ(d.mFrozenLines, (std::vector<int>{1, 3}));
  ASSERT_EQ(d.mBonusSlotSpells.size(), 3u);
  EXPECT_EQ(d.mBonusSlotSpells[0], "freeze");
  // A slot without a name is kept as an empty entry, so slot positions stay aligned with the file.
  EXPECT_FALSE(d.mBonusSlotSpells[1]);
  EXPECT_EQ(d.mBonusSlotSpells[2], "key");
  ASSERT_EQ(d.mLockedBricks.size(), 2u);
  EXPECT_EQ(d.mLockedBricks[0].mX, 2);
  EXPECT_EQ(d.mLockedBricks[0].mY, 4);
  // A locked brick without y reads as -1.
  EXPECT_EQ(d.mLockedBricks[1].mY, -1);
  // Colours form a map: the later red of 8 replaces the 10, and the entry without a colour is kept
  // under an empty key.
  EXPECT_EQ(d.mNeedBalls, (std::map<std::string, int>{{"", 1}, {"blue", 5}, {"red", 8}}));

  // The goal is 1 + 5 + 8 = 14. Bonus 14 / 4 = 3, ice 14 / 2 = 7, fog 14 / 3 = 4 and key 14 / 6 =
  // 2, each quotient truncated.
  CDropIntervals intervals = ComputeDropIntervals(d, std::nullopt);  // goal 14
  EXPECT_EQ(intervals.mBonus, 3);
  EXPECT_EQ(intervals.mIce, 7);
  EXPECT_EQ(intervals.mFog, 4);
  EXPECT_EQ(intervals.mKey, 2);
}

TEST(LevelReader, IntervalsSpreadOverTheGoalOrTheBossHitPoints) {
  CLevelDesc story;
  story.mNeedBalls = {{"red", 10}, {"blue", 10}};
  story.mBonusCount = 4;
  // The goal of 20 over 4 bonuses gives an interval of 5.
  EXPECT_EQ(ComputeDropIntervals(story, std::nullopt).mBonus, 5);
  story.mBonusCount = 0;
  // A bonus count of 0 does not divide; it gives the fallback 1000. Likewise a negative key count
  // gives 100000.
  EXPECT_EQ(ComputeDropIntervals(story, std::nullopt).mBonus, 1000);
  story.mKeyCount = -3;
  EXPECT_EQ(ComputeDropIntervals(story, std::nullopt).mKey, 100000);

  CLevelDesc boss;
  boss.mBonusCount = 5;
  boss.mSnowBallsCount = 7;
  // With hit points the goal is ignored: 120 / 5 = 24 for bonuses and 120 / 7 for ice.
  EXPECT_EQ(ComputeDropIntervals(boss, 120.0f).mBonus, 24);
  EXPECT_EQ(ComputeDropIntervals(boss, 120.0f).mIce, 17);  // 17.14 truncated
  // 3e38 / 5 lies far beyond the int range and is held at INT_MAX.
  EXPECT_EQ(ComputeDropIntervals(boss, 3e38f).mBonus, INT_MAX);

  CLevelDesc huge;  // a goal beyond the int range must not wrap around
  huge.mNeedBalls = {{"red", INT_MAX}, {"blue", INT_MAX}};
  huge.mBonusCount = 1;
  // The two counts add up to twice INT_MAX, so the sum must be taken in a wider type; over a bonus
  // count of 1 the result is held at INT_MAX.
  EXPECT_EQ(ComputeDropIntervals(huge, std::nullopt).mBonus, INT_MAX);
}

TEST(LevelReader, OutOfRangeCountsAreMended) {
  zorvik_test::TempDir dir;
  std::string file = dir.Write("level_2.xml",
                               "<level fly_bee_count_one_time=\"99999999999\" snow_ball_count_one_time=\"-5\""
                               " bomb_ball_count_one_time=\"1000000\" fog_change_spells_count=\"2000000000\""
                               " boss_level=\"0\" balls_in_boss_level=\"-5\">"
                               "<NeedBalls><n color=\"red\" count=\"-5\"/></NeedBalls></level>");
  CCarriedLevelValues carried;
  CLevelDesc d = ReadStory(file, NORMAL, carried);
  // Counts are held between 0 and 100, and the carried fog count is held the same way. Goal counts
  // are only raised to 0, and balls_in_boss_level of -5 becomes 0.
  EXPECT_EQ(d.mFlyBeeCountOneTime, 100);
  EXPECT_EQ(d.mSnowBallCountOneTime, 0);
  EXPECT_EQ(d.mBombBallCountOneTime, 100);
  EXPECT_EQ(carried.mFogChangeSpellsCount, 100);
  EXPECT_EQ(d.mBallsInBossLevel, 0);
  EXPECT_EQ(d.mNeedBalls.at("red"), 0);
}

TEST(LevelReader, StartTipNeedsExactlyFourWords) {
  zorvik_test::TempDir dir;
  struct Case {
    const char* tip;
    bool accepted;
  } cases[] = {{"12 300 200 arrow_1", true},
               {"12  300 200 arrow_1", true},
               {"12 300 arrow_1", false},
               {"12 300 200 arrow_1 extra", false},
               {"", false}};
  for (const Case& c : cases) {
    CCarriedLevelValues carried;
    std::string file = dir.Write("level_3.xml", std::string("<level start_tip=\"") + c.tip + "\"/>");
    // Only exactly four whitespace-separated words make a tip; runs of spaces between them are
    // accepted.
    EXPECT_EQ(ReadStory(file, NORMAL, carried).mStartTip.has_value(), c.accepted) << c.tip;
  }
}

TEST(LevelReader, BossKeysDependOnBossLevel) {
  zorvik_test::TempDir dir;
  const char* bossKeys =
      " boss_number=\"1\" boss_speed_mult=\"2\" balls_in_boss_level=\"4\" boss_uley_spawn_time=\"30\""
      " boss_hp=\"120\" boss_pos_y=\"90\" boss_move_speed_mult=\"1.5\" boss_left_corner=\"100\""
      " boss_right_corner=\"400\" boss_time_between_spells=\"12\"/>";

  CCarriedLevelValues carried;
  // With boss_level 0 the level's bomb count and boss speed are still read. The boss block stays
  // unset, and the hive's spawn time keeps its default of 22.
  CLevelDesc off =
      ReadStory(dir.Write("level_4.xml", std::string("<level boss_level=\"0\"") + bossKeys), NORMAL, carried);
  EXPECT_FALSE(off.mBossLevel);
  EXPECT_EQ(off.mBallsInBossLevel, 4);  // no boss, yet the bomb drops are counted
  EXPECT_FLOAT_EQ(off.mBossSpeedMult, 2.0f);
  EXPECT_FALSE(off.mBoss.mHp);
  EXPECT_FLOAT_EQ(carried.mBossUleySpawnTime, 22.0f);

  // Without any boss_level attribute, balls_in_boss_level keeps its default of 10 instead of the
  // file's 4, while boss_number is still read.
  CLevelDesc absent = ReadStory(dir.Write("level_5.xml", std::string("<level") + bossKeys), NORMAL, carried);
  EXPECT_EQ(absent.mBallsInBossLevel, 10);
  EXPECT_EQ(absent.mBossNumber, 1);

  CLevelDesc on =
      ReadStory(dir.Write("level_6.xml", std::string("<level boss_level=\"1\"") + bossKeys), NORMAL, carried);
  EXPECT_TRUE(on.mBossLevel);
  EXPECT_EQ(on.mBossNumber, 1);
  // Only boss_level 1 fills the boss block; boss_number 1 also lets the hive's spawn time of 30
  // into the carried values.
  EXPECT_EQ(on.mBoss.mHp, 120.0f);
  EXPECT_EQ(on.mBoss.mPosY, 90);
  EXPECT_EQ(on.mBoss.mMoveSpeedMult, 1.5f);
  EXPECT_EQ(on.mBoss.mLeftCorner, 100);
  EXPECT_EQ(on.mBoss.mRightCorner, 400);
  EXPECT_EQ(on.mBoss.mTimeBetweenSpells, 12.0f);
  EXPECT_FLOAT_EQ(carried.mBossUleySpawnTime, 30.0f);

  // The hive's spawn time belongs to boss 1 only.
  CCarriedLevelValues other;
  ReadStory(
      dir.Write("level_7.xml", "<level boss_level=\"1\" boss_number=\"3\" boss_uley_spawn_time=\"5\"/>"),
      NORMAL, other);
  EXPECT_FLOAT_EQ(other.mBossUleySpawnTime, 22.0f);
}

TEST(LevelReader, ProcessWideKeysCarryOverToTheNextLevel) {
  zorvik_test::TempDir dir;
  CCarriedLevelValues carried;
  ReadStory(
      dir.Write("level_1.xml",
                "<level fog_time=\"8\" auto_freeze_time_min=\"1\" auto_freeze_time_max=\"2\""
                " snow_ball_time_min=\"3\" snow_ball_time_max=\"4\" fog_ball_time_min=\"5\""
                " fog_ball_time_max=\"6\" fog_change_spells_count=\"9\" bomb_ball_count_one_time=\"3\"/>"),
      NORMAL, carried);
  // The second file names none of the carried keys, so the first level's values survive it. The
  // bomb count per drop is per level and returns to its default of 1.
  CLevelDesc next = ReadStory(dir.Write("level_2.xml", "<level/>"), NORMAL, carried);
  EXPECT_FLOAT_EQ(carried.mFogTime, 8.0f);
  EXPECT_FLOAT_EQ(carried.mAutoFreezeTimeMin, 1.0f);
  EXPECT_FLOAT_EQ(carried.mAutoFreezeTimeMax, 2.0f);
  EXPECT_FLOAT_EQ(carried.mSnowBallTimeMin, 3.0f);
  EXPECT_FLOAT_EQ(carried.mSnowBallTimeMax, 4.0f);
  EXPECT_FLOAT_EQ(carried.mFogBallTimeMin, 5.0f);
  EXPECT_FLOAT_EQ(carried.mFogBallTimeMax, 6.0f);
  EXPECT_EQ(carried.mFogChangeSpellsCount, 9);
  EXPECT_EQ(next.mBombBallCountOneTime, 1);  // a level's own value does not carry over
}

TEST(LevelReader, DifficultyPicksTheVariantWithoutFallback) {
  zorvik_test::TempDir dir;
  // Only the base and hard files exist, so this checks how each difficulty finds its file.
  std::string file =
      dir.Write("level_4.xml", "<level board_size=\"small\" survive=\"0\" background=\"normal\"/>");
  dir.Write("level_4_hard.xml", "<level board_size=\"medium\" background=\"hard\"/>");

  struct Case {
    int difficulty;
    const char* background;
  } cases[] = {{NORMAL, "normal"}, {NO_PROFILE, "normal"}, {HARD, "hard"}, {EASY, "background_01"}};
  for (const Case& c : cases) {
    CCarriedLevelValues carried;
    CLevelDesc desc = ReadStory(file, c.difficulty, carried);
    EXPECT_EQ(desc.mBackground, c.background) << c.difficulty;
    // The easy file is missing, and its level reads defaults instead of falling back to the normal
    // file. The hard file's medium board is ignored for every difficulty.
    EXPECT_EQ(desc.mBoardSize, BOARD_SIZE_SMALL) << c.difficulty;  // always from the level file itself
  }
  EXPECT_EQ(LevelVariantFile("data/levels/level_7.xml", EASY), "data/levels/level_7_easy.xml");
  // "abc" has no ".xml" ending, yet nothing of it survives: only the suffix and extension remain.
  EXPECT_EQ(LevelVariantFile("abc", HARD), "_hard.xml");
}

TEST(LevelReader, SurvivalReadsStagesUntilTheLastOne) {
  zorvik_test::TempDir dir;
  std::string file = dir.Write(
      "survival_medium.xml",
      "<level survive=\"1\" board_size=\"medium\" background=\"background_02\" music2=\"m2.ogg\" "
      "music=\"no.ogg\""
      " bonus_count=\"1\">"
      "<BonusSlots><s name=\"hammer\"/></BonusSlots><LockedBricks><b x=\"1\" y=\"2\"/></LockedBricks>"
      "<NeedBalls><n color=\"red\" count=\"99\"/></NeedBalls>"
      "<step_01 music=\"s1.ogg\" points=\"100\" speed_multipler=\"1.2\" time_between_balls=\"2\""
      " bonus_balls_rate=\"7\" snow_balls_rate=\"8\" fog_balls_rate=\"9\" fog_time=\"6\""
      " snow_ball_count_one_time=\"2\" fly_bee_spawn_time=\"10\" fly_bee_count_one_time=\"2\""
      " fly_bee_count_one_time_prob=\"30\"/>"
      "<step_02 need_fog_ball=\"1\" points=\"300\" speed_multipler=\"1.4\"/>"
      "</level>");
  CCarriedLevelValues carried;
  CLevelDesc desc;
  // Only the basics are read before the first stage; the stage calls apply the rest.
  ReadLevelBasics(file, desc);
  ASSERT_TRUE(desc.mSurvive);

  // Passing true starts at step_01 and applies the root's slots and locked bricks. It replaces the
  // file's goal with the fixed one and clears the root music. The stage's rates go straight into
  // the survival intervals, and the unnamed key interval stays at 100000.
  CSurvivalStage first = ReadSurvivalStage(true, desc, carried);
  EXPECT_TRUE(first.mFound);
  EXPECT_EQ(first.mMusic, "s1.ogg");
  EXPECT_FALSE(first.mNeedFogBall);
  EXPECT_TRUE(first.mRestartBeeTimer);
  EXPECT_EQ(desc.mBackground, "background_02");
  EXPECT_EQ(desc.mMusic2, "m2.ogg");
  EXPECT_EQ(desc.mMusic, "");  // survival files have no root music
  EXPECT_EQ(desc.mBonusSlotSpells.size(), 1u);
  EXPECT_EQ(desc.mLockedBricks.size(), 1u);
  // The red count of 99 is discarded: the medium survival goal is always 10 each of three colours.
  EXPECT_EQ(desc.mNeedBalls, (std::map<std::string, int>{{"blue", 10}, {"green", 10}, {"red", 10}}));
  EXPECT_EQ(desc.mNextStagePoints, 100);
  EXPECT_FLOAT_EQ(desc.mSpeedMultipler, 1.2f);
  EXPECT_FLOAT_EQ(desc.mTimeBetweenBalls, 2.0f);
  EXPECT_EQ(desc.mSurvivalIntervals.mBonus, 7);
  EXPECT_EQ(desc.mSurvivalIntervals.mIce, 8);
  EXPECT_EQ(desc.mSurvivalIntervals.mFog, 9);
  EXPECT_EQ(desc.mSurvivalIntervals.mKey, 100000);
  EXPECT_FLOAT_EQ(carried.mFogTime, 6.0f);
  EXPECT_EQ(desc.mSnowBallCountOneTime, 2);
  EXPECT_FLOAT_EQ(desc.mFlyBeeSpawnTime, 10.0f);
  EXPECT_EQ(desc.mFlyBeeCountOneTime, 2);
  EXPECT_FLOAT_EQ(desc.mFlyBeeCountOneTimeProb, 30.0f);

  // Passing false moves to the next step, which changes only the keys it names.
  CSurvivalStage second = ReadSurvivalStage(false, desc, carried);
  EXPECT_TRUE(second.mFound);
  EXPECT_TRUE(second.mNeedFogBall);
  EXPECT_FALSE(second.mRestartBeeTimer);
  EXPECT_EQ(second.mMusic, "");
  EXPECT_EQ(desc.mNextStagePoints, 300);
  EXPECT_FLOAT_EQ(desc.mSpeedMultipler, 1.4f);
  EXPECT_EQ(desc.mSurvivalIntervals.mBonus, 7);  // a stage changes only what it names

  // Past the last stage, reaching its points again and again changes nothing.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ReadSurvivalStage(false, desc, carried).mFound);
    EXPECT_EQ(desc.mNextStagePoints, 300);
    EXPECT_FLOAT_EQ(desc.mSpeedMultipler, 1.4f);
    EXPECT_TRUE(desc.mSurvivalStagesEnded);
  }
}

TEST(LevelReader, SurvivalGoalIsFixedEvenWithoutAFile) {
  zorvik_test::TempDir dir;
  CCarriedLevelValues carried;
  CLevelDesc big;
  // The file is missing, so the board size stays at its big default, and big gets four colours
  // including yellow. The bonus interval stays at its fallback of 1000.
  ReadLevelBasics(dir.Path("survival_big.xml"), big);
  EXPECT_FALSE(ReadSurvivalStage(true, big, carried).mFound);
  EXPECT_EQ(big.mNeedBalls.size(), 4u);
  EXPECT_EQ(big.mNeedBalls.at("yellow"), 10);
  EXPECT_EQ(big.mSurvivalIntervals.mBonus, 1000);
}

TEST(LevelReader, BossScanReadsOnlyTheLevelFilesThemselves) {
  zorvik_test::TempDir dir;
  dir.Write("levels/level_5.xml", "<level boss_level=\"1\" boss_number=\"3\"/>");
  dir.Write("levels/level_10.xml", "<level boss_level=\"1\"/>");
  dir.Write("levels/level_11.xml", "<level boss_level=\"0\" boss_number=\"4\"/>");
  dir.Write("levels/level_12.xml", "<level boss_number=\"4\"/>");
  dir.Write("levels/level_13.xml", "<level boss_level=\"1\"");
  dir.Write("levels/level_14_hard.xml", "<level boss_level=\"1\" boss_number=\"6\"/>");
  dir.Write("levels/level_35.xml", "<level boss_level=\"2\" boss_number=\"7\"/>");
  dir.Write("levels/level_36.xml", "<level boss_level=\"1\" boss_number=\"7\"/>");
  // Only base files with a nonzero boss_level are listed, with their boss number or 0 if none is
  // given. A boss_level of 0 or none, the damaged file and the hard variant are all left out, and
  // level 36 is absent from the result.
  EXPECT_EQ(ScanBossLevels(dir.Path("levels")), (std::map<int, int>{{5, 3}, {10, 0}, {35, 7}}));
}

}  // namespace
}  // namespace zorvik
