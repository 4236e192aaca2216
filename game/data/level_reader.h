// Reading level files into a CLevelDesc. A game board reads "survive" and
// "board_size" first (ReadLevelBasics), builds its field, then reads either
// the story level (ReadLevelMain) or survival stage 1 (ReadSurvivalStage);
// later survival stages are read as the score reaches each stage's points.
// Files that cannot be read change nothing, so the board plays on defaults.
#pragma once

#include <map>
#include <string>

#include "game/data/level_desc.h"

namespace zorvik {

inline constexpr const char* kLevelsFolder = "data/levels";

// The file the main reading step uses: level_7_easy.xml at easy (0),
// level_7_hard.xml at hard (2), and the level file itself at normal (1) or
// with no current profile (any other value).
std::string LevelVariantFile(const std::string& levelFile, int difficulty);

// Records the file name and level number, then "survive" and "board_size"
// from the level file itself, whatever the difficulty.
void ReadLevelBasics(const std::string& levelFile, CLevelDesc& desc);

// The root keys and child elements of a story level, from the difficulty
// variant. A missing variant leaves everything as it was: there is no
// fallback to the level file. Process-wide keys go into `carried`.
void ReadLevelMain(const std::string& levelFile, int difficulty, CLevelDesc& desc,
                   CCarriedLevelValues& carried);

// What a survival stage asks of the board beyond the values it stores.
struct CSurvivalStage {
  bool mFound = false;        // false: no such stage, nothing changed
  std::string mMusic;         // to start on the main channel; empty keeps the music
  bool mNeedFogBall = false;  // the next drop is a fog ball
  bool mRestartBeeTimer = false;
};

// Reads the next stage ("step_01", "step_02", ...) of the survival file named
// by desc.mLevelFile into `desc`. With `first` it also sets the fixed goal and
// reads the root's background, second music, bonus slots and locked bricks.
// Once a stage is missing, later calls return at once without reading.
CSurvivalStage ReadSurvivalStage(bool first, CLevelDesc& desc, CCarriedLevelValues& carried);

// Level number -> boss number for every level_1..35 whose own file has a true
// "boss_level" ("boss_number" 0 when absent); unreadable files are left out.
std::map<int, int> ScanBossLevels(const std::string& levelsFolder = kLevelsFolder);

}  // namespace zorvik
