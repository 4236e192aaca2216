// What the game remembers about one player, and the rows of the two kinds of
// result tables.
#pragma once

#include <map>
#include <set>
#include <string>

namespace zorvik {

struct CProfile {
  int mDifficulty = 1;  // 0 easy, 1 normal, 2 hard
  std::wstring mName;
  int mTimeToBoss = 0;
  int mLevel = 1;  // the highest level opened on the world map
  // Keyed by the decimal level number; "-1" holds one-time flags.
  std::map<std::string, std::set<std::string>> mMedals;
  std::map<std::string, int> mLevelScores;
};

struct CHallOfFameEntry {
  int mScore = 0;
  std::wstring mName = L"empty";
  int mGold = 0;
  int mSilver = 0;
  int mBronze = 0;
};

struct CSurvivalResult {
  int mScore = 0;
  int mSeconds = 0;
  std::wstring mName = L"empty";
};

}  // namespace zorvik
