// Everything a level file says about one level: the field size, timings, drop
// mix, boss, goal and starting layout. A game board owns one, starting from
// the defaults below, and fills it through level_reader.h.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

enum BoardSize { BOARD_SIZE_BIG = 0, BOARD_SIZE_MEDIUM = 1, BOARD_SIZE_SMALL = 2 };

// A small help dialog shown at the start of play, with an arrow animation.
struct CStartTip {
  int mTextNumber = 0;
  float mX = 0.0f;
  float mY = 0.0f;
  std::string mArrowName;
};

struct CBrickCell {
  int mX = -1;  // grid column
  int mY = -1;  // brick line
};

// How many drops pass between two special balls of each kind.
struct CDropIntervals {
  int mBonus = 1000;
  int mIce = 1000;
  int mFog = 10000;
  int mKey = 100000;
};

// Tunables a level leaves behind for the levels after it: a level that omits
// one plays with the value the last level that gave it set. One record lives
// for the whole process (CarriedLevelValues) and is never reset.
struct CCarriedLevelValues {
  float mAutoFreezeTimeMin = 4.0f;
  float mAutoFreezeTimeMax = 8.0f;
  float mSnowBallTimeMin = 1.0f;
  float mSnowBallTimeMax = 2.0f;
  float mFogBallTimeMin = 1.0f;
  float mFogBallTimeMax = 2.0f;
  float mFogTime = 4.5f;
  int mFogChangeSpellsCount = 8;
  float mBossUleySpawnTime = 22.0f;
};

CCarriedLevelValues& CarriedLevelValues();

// Boss values a level may set; each one left empty keeps the boss's own.
struct CBossOverrides {
  std::optional<float> mHp;
  std::optional<int> mPosY;
  std::optional<float> mMoveSpeedMult;
  std::optional<int> mLeftCorner;
  std::optional<int> mRightCorner;
  std::optional<float> mTimeBetweenSpells;
};

struct CLevelDesc {
  std::string mLevelFile;
  int mLevelNumber = 0;

  bool mSurvive = false;
  BoardSize mBoardSize = BOARD_SIZE_BIG;

  std::string mBackground = "background_01";
  std::string mSpellNameAfterKey = "collect_all";
  float mFlyBeeSpawnTime = -1.0f;  // 0 or less: no bees
  int mFlyBeeCountOneTime = 1;
  float mFlyBeeCountOneTimeProb = 50.0f;  // percent
  std::string mStartDialog;
  std::string mDialogBeforeStartParticles;
  std::optional<CStartTip> mStartTip;
  std::string mMusic;
  std::string mMusic2;  // empty: the second channel fades out
  std::string mNextLevel;
  int mSnowBallCountOneTime = 1;
  int mBombBallCountOneTime = 1;

  bool mBossLevel = false;
  int mBossNumber = 1;
  float mBossSpeedMult = 1.0f;
  int mBallsInBossLevel = 10;  // bomb drops the level offers
  CBossOverrides mBoss;

  int mBonusCount = 10;
  int mMagneteBallEveryNBalls = -1;
  int mSnowBallsCount = 0;
  int mFogBallsCount = 0;
  int mKeyCount = 0;
  float mSpeedMultipler = 1.0f;
  float mSpeedMultiplerThenCollectCoins = 1.0f;
  float mTimeBetweenBalls = 3.0f;
  bool mTimeBetweenBallsGiven = false;  // the first drop then comes 0.5 s after the start banner
  float mTimeBetweenBallsThenCollectCoins = 3.0f;

  std::vector<int> mFrozenLines;
  std::vector<std::optional<std::string>> mBonusSlotSpells;  // by slot; empty keeps the slot's spell
  std::vector<CBrickCell> mLockedBricks;
  std::map<std::string, int> mNeedBalls;  // colour -> count, in colour order

  // Survival: drop intervals come from the stages, not from the goal.
  CDropIntervals mSurvivalIntervals;
  int mSurvivalStage = 0;             // the last stage read; 0 before the first
  int mNextStagePoints = 150;         // score at which the next stage is read
  bool mSurvivalStagesEnded = false;  // a stage was missing: later ones are not looked for
};

// The drop intervals of a story level: the goal's total (on a boss level the
// boss's hit points) divided by each kind's count; a count of 0 or less keeps
// that kind's default interval.
CDropIntervals ComputeDropIntervals(const CLevelDesc& desc, std::optional<float> bossHitPoints);

}  // namespace zorvik
