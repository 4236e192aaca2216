// One run of zorvik-sim from its options to its exit status: plays the level
// (or replays a record), prints hash lines and the closing JSON line.
#pragma once

#include <functional>
#include <iosfwd>

#include "tools/sim/sim_options.h"

namespace zorvik {
class CGameBoard;
}

namespace zorvik_sim {

// What a run ended with, as the closing line reports it.
struct CSimResult {
  std::string mOutcome;  // "won", "lost" or "timeout"
  int mTicks = 0;
  int mScore = 0;
  int mLives = 0;
  int mBallsCollected = 0;
  int mBallsLost = 0;
  float mBossHealth = -1.0f;  // health the boss has left; -1 on a level without one
  double mWallSeconds = 0.0;
  double mCpuSeconds = 0.0;  // processor time of the play, for speed on a busy machine
  int mDivergedTick = 0;  // replays: the first tick whose state differs, 0 when none
};

// Ways for tests to reach into a run: change a rule of the board from some
// tick on, and see that a replay notices.
struct CSimHooks {
  std::function<void(zorvik::CGameBoard& board, int tick)> mBeforeTick;
};

// 0 when the run went through, 1 when a replay diverged, 2 when it could not run.
int RunSim(const CSimOptions& options, std::ostream& out, std::ostream& err, CSimResult* result = nullptr,
           const CSimHooks* hooks = nullptr);

}  // namespace zorvik_sim
