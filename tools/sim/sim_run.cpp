/*
 * Runs one level in the harness and reports how it went. A replay file, if given, sets the level,
 * difficulty, seed and player, and its recorded inputs take the player's place. Each tick gathers
 * inputs, stamps them with that tick, applies them, advances the session, and hashes the board
 * when recording, replaying or printing hashes. A replay is checked hash by hash and again by its
 * end tick and outcome. The run ends with the record written and one JSON line printed, and
 * returns 0, 1 when a replay diverged, or 2 on a setup or file error.
 */
#include "tools/sim/sim_run.h"

#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "game/play/game_board.h"
#include "tools/sim/sim_describe.h"
#include "tools/sim/sim_player.h"
#include "tools/sim/sim_record.h"
#include "tools/sim/sim_session.h"

namespace zorvik_sim {

namespace {

// A hundred ticks make a game second, so a limit of 60 seconds allows 6000 ticks.
constexpr double kTickSeconds = 0.01;

// A fresh folder for one run's settings and saves, removed afterwards.
class CTemporaryFolder final {
 public:
  CTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-sim-XXXXXX").string();
    // mkdtemp replaces the X's in place and makes the folder; if it fails, the path stays empty,
    // and a run that needs this folder stops with an error.
    if (mkdtemp(pattern.data()) != nullptr) mPath = pattern;
  }
  ~CTemporaryFolder() {
    std::error_code ignored;
    // Errors while removing are ignored, so the destructor never throws.
    if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
  }
  // Copying is forbidden so that only one object removes the folder.
  CTemporaryFolder(const CTemporaryFolder&) = delete;
  CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

// Processor time of the process so far: the wall clock says how long a run
// took on a busy machine, this what it cost.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User and system time are added, with microseconds turned into fractions of a second.
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string Absolute(const std::string& path) {
  // An empty path stays empty, so an option that was not given is still seen as not given.
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

std::string HashText(uint64_t hash) {
  char text[32];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// A quote or backslash gets a backslash before it, and control bytes below 0x20 are dropped rather
// than escaped: a"b becomes "a\"b". The uint8_t cast keeps bytes of 0x80 and above.
std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (uint8_t(c) < 0x20) continue;
    quoted += c;
  }
  return quoted + "\"";
}

// A run that ends without a win or a loss is reported as a timeout, including one whose board went
// away.
const char* OutcomeName(zorvik::CLevelOutcome outcome) {
  switch (outcome) {
    case zorvik::CLevelOutcome::Won:
      return "won";
    case zorvik::CLevelOutcome::Lost:
      return "lost";
    case zorvik::CLevelOutcome::None:
      break;
  }
  return "timeout";
}

}  // namespace

int RunSim(const CSimOptions& given, std::ostream& out, std::ostream& err, CSimResult* resultOut,
           const CSimHooks* hooks) {
  CSimOptions options = given;
  // The game works in its own folder: every path the user gave is taken
  // from where the harness was started.
  options.mRecordFile = Absolute(options.mRecordFile);
  options.mReplayFile = Absolute(options.mReplayFile);
  options.mFramesFolder = Absolute(options.mFramesFolder);
  options.mUserFolder = Absolute(options.mUserFolder);
  options.mDataFolder = Absolute(options.mDataFolder);

  std::string error;
  std::optional<CSimRecord> replay;
  if (!options.mReplayFile.empty()) {
    replay = ReadSimRecord(options.mReplayFile, error);
    if (!replay) {
      err << "zorvik-sim: " << error << "\n";
      return 2;
    }
    // The replay's settings replace those given, and its player name is written to the result
    // although no player runs.
    options.mLevel = replay->mLevel;
    options.mDifficulty = replay->mDifficulty;
    options.mSeed = replay->mSeed;
    options.mPlayer = replay->mPlayer;
  }
  if (!options.mFramesFolder.empty()) {
    std::error_code failed;
    std::filesystem::create_directories(options.mFramesFolder, failed);
    if (failed) {
      err << "zorvik-sim: cannot make " << options.mFramesFolder << "\n";
      return 2;
    }
  }

  // The temporary folder lives until RunSim returns, so the session's saves are kept until the
  // result is reported.
  CTemporaryFolder temporary;
  CSimSetup setup;
  setup.mLevel = options.mLevel;
  setup.mDifficulty = options.mDifficulty;
  setup.mSeed = options.mSeed;
  setup.mDrawing = !options.mFramesFolder.empty();
  setup.mGameFolder = options.mDataFolder.empty() ? DefaultGameFolder() : std::filesystem::path(options.mDataFolder);
  setup.mUserFolder = options.mUserFolder.empty() ? temporary.Path() : std::filesystem::path(options.mUserFolder);
  if (setup.mUserFolder.empty()) {
    err << "zorvik-sim: cannot make a temporary user folder\n";
    return 2;
  }
  CSimSession session;
  if (!session.Start(setup, error)) {
    err << "zorvik-sim: " << error << "\n";
    return 2;
  }

  // When replaying, the "none" player makes the recorded inputs the only ones, apart from the
  // dialog reader, which is skipped too.
  std::unique_ptr<CSimPlayer> player = MakeSimPlayer(replay ? "none" : options.mPlayer, options.mSeed);
  if (player == nullptr) {
    err << "zorvik-sim: unknown player " << options.mPlayer << "\n";
    return 2;
  }
  CSimRecord record;
  record.mLevel = options.mLevel;
  record.mDifficulty = options.mDifficulty;
  record.mSeed = options.mSeed;
  record.mPlayer = options.mPlayer;
  const bool recording = !options.mRecordFile.empty();

  int maxTicks = int(std::ceil(options.mMaxSeconds / kTickSeconds));
  // The run may go one tick past the recorded end, so a replay that fails to finish where it did
  // still shows up as diverging.
  if (replay) maxTicks = std::max(maxTicks, replay->mEndTick + 1);
  CSimResult result;
  zorvik::CLevelOutcome outcome = zorvik::CLevelOutcome::None;
  size_t nextInput = 0;
  std::vector<CSimInput> inputs;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();

  for (int tick = 1; tick <= maxTicks; ++tick) {
    zorvik::CGameBoard* board = session.GetBoard();
    if (board == nullptr) break;
    if (hooks != nullptr && hooks->mBeforeTick) hooks->mBeforeTick(*board, tick);
    // Describe mode prints the field at the first tick the board is in play and stops there with
    // 0; nothing is recorded and no JSON is printed.
    if (options.mDescribe && board->GetState() == zorvik::CBoardState::Play) {
      DescribeField(*board, out);
      // The picture beside it shows what a reader of the screen sees of it.
      if (!options.mFramesFolder.empty() &&
          !session.WriteFrame(std::filesystem::path(options.mFramesFolder) / "frame_described.png", error)) {
        err << "zorvik-sim: " << error << "\n";
        return 2;
      }
      return 0;
    }
    inputs.clear();
    if (replay) {
      // Every recorded input due by this tick is taken, including any from earlier ticks that were
      // not yet used.
      while (nextInput < replay->mInputs.size() && replay->mInputs[nextInput].mTick <= tick) {
        inputs.push_back(replay->mInputs[nextInput++]);
      }
    } else {
      player->Think(*board, tick, inputs);
      ReadDialogs(*board, tick, inputs);
    }
    for (CSimInput& input : inputs) {
      // Inputs are stamped with the tick they are applied at: the dialog reader's clicks carry
      // tick 0 until they get this tick.
      input.mTick = tick;
      session.Apply(input);
      if (recording) record.mInputs.push_back(input);
    }
    // The result is read before the tick that may take the board away.
    result.mTicks = tick;
    // The tick count is set before this call because the tick may end the session, and the loop
    // then stops before any later assignment.
    session.Tick();
    board = session.GetBoard();
    if (board == nullptr) break;

    // A hash is printed every mHashEvery ticks; zero or less turns this off.
    const bool hashEvery = options.mHashEvery > 0 && tick % options.mHashEvery == 0;
    if (recording || replay || hashEvery) {
      // The hash is taken after the tick, so tick 1's hash sits at index 0, matching the record's
      // numbering.
      const uint64_t hash = board->HashState();
      if (recording) record.mHashes.push_back(hash);
      if (hashEvery) out << "tick " << tick << " hash " << HashText(hash) << "\n";
      // Only the first mismatch is reported and kept; later ticks are still hashed but not
      // compared.
      if (replay && result.mDivergedTick == 0) {
        const size_t index = size_t(tick - 1);
        // A replay with fewer hashes than ticks played counts as diverging, shown as "nothing"
        // recorded.
        if (index >= replay->mHashes.size() || replay->mHashes[index] != hash) {
          result.mDivergedTick = tick;
          err << "zorvik-sim: the replay diverges at tick " << tick << ": recorded "
              << (index < replay->mHashes.size() ? HashText(replay->mHashes[index]) : std::string("nothing"))
              << ", played " << HashText(hash) << "\n";
        }
      }
    }
    if (!options.mFramesFolder.empty() && tick % options.mFrameEvery == 0) {
      char name[32];
      // The file name carries the tick in seven zero-padded digits: tick 250 gives
      // frame_0000250.png.
      std::snprintf(name, sizeof name, "frame_%07d.png", tick);
      if (!session.WriteFrame(std::filesystem::path(options.mFramesFolder) / name, error)) {
        err << "zorvik-sim: " << error << "\n";
        return 2;
      }
    }
    // The board's numbers are copied after every tick, so the last values seen remain if the board
    // is gone on the next one.
    result.mScore = board->GetScore();
    result.mLives = board->GetLives();
    result.mBallsCollected = board->GetBallsCollected();
    result.mBallsLost = board->GetLostBalls();
    if (const zorvik::CBossInterface* boss = board->GetBoss()) result.mBossHealth = boss->GetHealth();
    outcome = board->GetOutcome();
    if (outcome != zorvik::CLevelOutcome::None) break;
    // A recorded timeout has no outcome to end the loop, so the replay stops at its end tick
    // instead of running on.
    if (replay && tick == replay->mEndTick && replay->mOutcome == "timeout") break;
  }
  result.mWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  result.mCpuSeconds = CpuSeconds() - cpuStart;
  result.mOutcome = OutcomeName(outcome);
  // This catches a replay whose hashes all matched but which ended at a different tick or with a
  // different outcome. The divergence is put one tick past the shorter run: a recorded win at 400
  // played as a loss at 390 gives 391.
  if (replay && result.mDivergedTick == 0 && (result.mTicks != replay->mEndTick || result.mOutcome != replay->mOutcome)) {
    result.mDivergedTick = std::min(result.mTicks, replay->mEndTick) + 1;
    err << "zorvik-sim: the replay diverges at tick " << result.mDivergedTick << ": recorded " << replay->mOutcome
        << " at tick " << replay->mEndTick << ", played " << result.mOutcome << " at tick " << result.mTicks << "\n";
  }

  // The record is written whenever a record file is given, even while replaying or after a
  // divergence.
  if (recording) {
    record.mEndTick = result.mTicks;
    record.mOutcome = result.mOutcome;
    if (!WriteSimRecord(record, options.mRecordFile, error)) {
      err << "zorvik-sim: " << error << "\n";
      return 2;
    }
  }

  // 3000 ticks make 30.00 game seconds, and speed is game seconds per wall second, or 0 when no
  // wall time was measured.
  const double gameSeconds = result.mTicks * kTickSeconds;
  const double speed = result.mWallSeconds > 0.0 ? gameSeconds / result.mWallSeconds : 0.0;
  char numbers[320];
  std::snprintf(numbers, sizeof numbers,
                "\"ticks\":%d,\"game_seconds\":%.2f,\"score\":%d,\"lives\":%d,\"balls_collected\":%d,"
                "\"balls_lost\":%d,\"boss_health\":%g,\"wall_seconds\":%.3f,\"speed\":%.1f,\"cpu_seconds\":%.3f",
                result.mTicks, gameSeconds, result.mScore, result.mLives, result.mBallsCollected, result.mBallsLost,
                double(result.mBossHealth), result.mWallSeconds, speed, result.mCpuSeconds);
  // Level and player pass through JsonString; the difficulty and outcome names are written as they
  // are.
  out << "{\"level\":" << JsonString(options.mLevel) << ",\"difficulty\":\"" << DifficultyName(options.mDifficulty)
      << "\",\"seed\":" << options.mSeed << ",\"player\":" << JsonString(options.mPlayer) << ",\"outcome\":\""
      << result.mOutcome << "\"," << numbers << "}" << std::endl;
  if (resultOut != nullptr) *resultOut = result;
  // A run that was set up without error gives 1 on divergence and 0 otherwise; errors earlier
  // return 2.
  return result.mDivergedTick != 0 ? 1 : 0;
}

}  // namespace zorvik_sim
