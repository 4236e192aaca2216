// A recorded session: the level, difficulty and seed it was played with,
// every input by tick, and the board's state hash after every tick. Replaying
// the inputs from the same start must give the same hashes.
//
// The file is text, one item a line:
//   zorvik-sim record 1
//   level data/levels/level_3.xml
//   difficulty normal
//   seed 42
//   player auto
//   click TICK X Y CLICKS     (a mouse press on the board; CLICKS < 0: right button)
//   key TICK CODE             (a virtual key)
//   button TICK ID            (a button of the board: spells, menu, book)
//   hash TICK HEX             (the state after that tick)
//   end TICK OUTCOME
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvik_sim {

enum class CSimInputKind { Click, Key, Button };

struct CSimInput {
  int mTick = 0;
  CSimInputKind mKind = CSimInputKind::Click;
  int mX = 0;       // click
  int mY = 0;       // click
  int mValue = 1;   // click count, key code or button id
};

struct CSimRecord {
  std::string mLevel;
  int mDifficulty = 1;
  uint32_t mSeed = 1;
  std::string mPlayer;
  std::vector<CSimInput> mInputs;     // in tick order
  std::vector<uint64_t> mHashes;      // index = tick - 1
  int mEndTick = 0;
  std::string mOutcome;
};

bool WriteSimRecord(const CSimRecord& record, const std::string& path, std::string& error);
std::optional<CSimRecord> ReadSimRecord(const std::string& path, std::string& error);

}  // namespace zorvik_sim
