// The command line of zorvik-sim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvik_sim {

struct CSimOptions {
  std::string mLevel;           // as the game names it: "data/levels/level_5.xml"
  int mDifficulty = 1;          // 0 easy, 1 normal, 2 hard
  uint32_t mSeed = 1;
  std::string mPlayer = "none";  // none, auto, weak, strong
  std::string mRecordFile;
  std::string mReplayFile;
  int mHashEvery = 0;            // 0: no hash lines
  double mMaxSeconds = 3600.0;   // game seconds before giving up
  std::string mFramesFolder;
  int mFrameEvery = 100;
  std::string mDataFolder;       // empty: the data tree of this build
  std::string mUserFolder;       // empty: a fresh temporary folder
  bool mDescribe = false;        // print the field once play begins, and stop
};

const char* DifficultyName(int difficulty);
// -1 for an unknown name.
int DifficultyFromName(const std::string& name);

// The options, or none with `error` saying what is wrong.
std::optional<CSimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const kSimUsage;

}  // namespace zorvik_sim
