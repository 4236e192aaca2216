// Who plays in the harness: nobody, or one of the automatic players. A
// player looks at the board before each tick and answers with the inputs a
// person would give at that moment. Players draw their own random numbers,
// never the game's, so a session replays from its inputs alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/sim/sim_record.h"

namespace zorvik {
class CGameBoard;
}

namespace zorvik_sim {

class CSimPlayer {
 public:
  virtual ~CSimPlayer() = default;
  // The inputs for this tick, given the board as it stands before it.
  virtual void Think(const zorvik::CGameBoard& board, int tick, std::vector<CSimInput>& inputs) = 0;
};

// Every player reads the board's dialogs: once one is fully shown it is
// clicked twice a second where it listens (the brick help at its brick), so
// pages are written out, turned and the dialog closed.
void ReadDialogs(const zorvik::CGameBoard& board, int tick, std::vector<CSimInput>& inputs);

// "none", "auto", "weak" or "strong"; none for any other name.
std::unique_ptr<CSimPlayer> MakeSimPlayer(const std::string& name, uint32_t seed);

}  // namespace zorvik_sim
