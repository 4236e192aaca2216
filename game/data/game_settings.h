// The game's tunable constants from "data/gameSettings.xml", and the world map
// marker of each level. Every value starts at its default; a key the file
// leaves out keeps it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

inline constexpr const char* kGameSettingsFile = "data/gameSettings.xml";

struct CMapSetting {
  std::string mLevelFile;  // "xml" as written, e.g. level_12.xml
  int mLevelNumber = 0;
  float mX = 0.0f;  // marker position in screen pixels, read as whole numbers
  float mY = 0.0f;
};

struct CGameSettings {
  float mDamping = 0.4f;
  float mFriction = 10.0f;
  float mElasticity = 0.0f;
  float mBrickRotSpeed = 1.0f;
  float mFlyBeeMinSpeedMult = 1.0f;
  float mFlyBeeMaxSpeedMult = 1.3f;
  float mFogChangeSpellFlySpeed = 0.3f;
  float mSkeletonShieldTimeMin = 8.0f;
  float mSkeletonShieldTimeMax = 16.0f;
  int mHallOfFameTextShiftGold = 0;
  int mHallOfFameTextShiftSilver = 0;
  int mHallOfFameTextShiftBronze = 0;
  // Stored for the file's sake; nothing in the game reads these.
  float mSkeletonBlockProb = 50.0f;
  float mScoresCoeff = 0.01f;
  float mBonusesCoeff = 1.0f;
  float mCoinsCoeff = 1.0f;
  float mSkipBallsCoeff = -10.0f;
  float mLocksCoeff = 1.0f;

  std::vector<CMapSetting> mMapSettings;  // in file order
};

// Overwrites the keys the file supplies and appends its map settings. A
// missing or malformed file changes nothing.
void LoadGameSettings(CGameSettings& settings, const std::string& path = kGameSettingsFile);

// The number in a level file name: the first ".xml" is dropped and what
// follows the last '_' is read as an integer (level_12.xml gives 12,
// survival_big.xml and level_3_hard.xml give 0).
int LevelNumberFromFileName(std::string_view fileName);

}  // namespace zorvik
