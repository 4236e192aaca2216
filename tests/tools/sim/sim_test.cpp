#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "game/data/game_settings.h"
#include "game/data/profile_store.h"
#include "game/play/spell_bar.h"
#include "tests/support/game_board_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_record.h"
#include "tools/sim/sim_run.h"

namespace zorvik_sim {
namespace {

using zorvik_test::TempDir;

std::string GameFolder() {
  const char* runtime = std::getenv("ZORVIK_RUNTIME_DIR");
  return runtime != nullptr ? runtime : "";
}

// A run of the harness in this process, its output kept.
struct SimRun {
  explicit SimRun(CSimOptions options, const CSimHooks* hooks = nullptr) {
    options.mDataFolder = GameFolder();
    mStatus = RunSim(options, mOut, mErr, &mResult, hooks);
  }
  std::string LastLine() const {
    std::string text = mOut.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
  }
  int mStatus = -1;
  CSimResult mResult;
  std::ostringstream mOut;
  std::ostringstream mErr;
};

CSimOptions Options(const std::string& level, const std::string& player, uint32_t seed = 7) {
  CSimOptions options;
  options.mLevel = level;
  options.mPlayer = player;
  options.mSeed = seed;
  return options;
}

TEST(SimOptions, TheCommandLineIsReadOrRefusedWithAReason) {
  std::string error;
  auto options = ParseSimOptions({"--difficulty", "hard", "--seed", "42", "--player", "strong", "--hash-every", "50",
                                  "--max-seconds", "90", "--frames", "out", "--frame-every", "25",
                                  "data/levels/level_5.xml"},
                                 error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->mLevel, "data/levels/level_5.xml");
  EXPECT_EQ(options->mDifficulty, 2);
  EXPECT_EQ(options->mSeed, 42u);
  EXPECT_EQ(options->mPlayer, "strong");
  EXPECT_EQ(options->mHashEvery, 50);
  EXPECT_DOUBLE_EQ(options->mMaxSeconds, 90.0);
  EXPECT_EQ(options->mFramesFolder, "out");
  EXPECT_EQ(options->mFrameEvery, 25);

  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--player", "clever", "data/levels/level_1.xml"},
      {"--difficulty", "nightmare", "data/levels/level_1.xml"},
      {"--seed", "-3", "data/levels/level_1.xml"},
      {"--seed", "12x", "data/levels/level_1.xml"},
      {"--hash-every", "0", "data/levels/level_1.xml"},
      {"--max-seconds", "nan", "data/levels/level_1.xml"},
      {"data/levels/level_1.xml", "--seed"},
      {"--record", "a", "--replay", "b", "data/levels/level_1.xml"},
      {"--colour", "red", "data/levels/level_1.xml"},
      {"data/levels/level_1.xml", "data/levels/level_2.xml"},
  };
  for (const auto& args : refused) {
    error.clear();
    EXPECT_FALSE(ParseSimOptions(args, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(Sim, AnUnknownLevelOrGameFolderIsAClearFailure) {
  SimRun missing(Options("data/levels/level_99.xml", "none"));
  EXPECT_EQ(missing.mStatus, 2);
  EXPECT_NE(missing.mErr.str().find("level_99"), std::string::npos);
  // A variant named as the level: the game would look for level_3_easy_easy.xml.
  CSimOptions variant = Options("data/levels/level_3_easy.xml", "none");
  variant.mDifficulty = 0;
  SimRun doubled(variant);
  EXPECT_EQ(doubled.mStatus, 2);
  EXPECT_NE(doubled.mErr.str().find("level_3_easy_easy.xml"), std::string::npos) << doubled.mErr.str();
  CSimOptions options = Options("data/levels/level_3.xml", "none");
  options.mDataFolder = "/nonexistent/zorvik";
  std::ostringstream out, err;
  EXPECT_EQ(RunSim(options, out, err), 2);
  EXPECT_NE(err.str().find("/nonexistent/zorvik"), std::string::npos);
}

// A level of each field size: the automatic player wins it, and the win is
// in the profile (next level open, score, medals); nobody playing loses it.
TEST(Sim, TheAutomaticPlayerWinsAFieldOfEachSizeAndNobodyLosesIt) {
  for (const char* level : {"data/levels/level_4.xml", "data/levels/level_3.xml", "data/levels/level_13.xml"}) {
    SCOPED_TRACE(level);
    const int number = zorvik::LevelNumberFromFileName(level);
    TempDir user;
    CSimOptions options = Options(level, "auto");
    options.mUserFolder = user.Path("home");
    SimRun won(options);
    ASSERT_EQ(won.mStatus, 0) << won.mErr.str();
    EXPECT_EQ(won.mResult.mOutcome, "won");
    EXPECT_NE(won.LastLine().find("\"outcome\":\"won\""), std::string::npos) << won.LastLine();
    EXPECT_EQ(won.LastLine().front(), '{');
    zorvik::CProfileStore profiles(user.Path("home/data/Zorvik"));
    profiles.LoadProfiles();
    ASSERT_NE(profiles.GetCurrentProfile(), nullptr);
    EXPECT_EQ(profiles.GetCurrentProfile()->mLevel, number + 1);
    EXPECT_EQ(profiles.GetLevelScore(number), won.mResult.mScore);
    EXPECT_TRUE(profiles.HasMedal(number, "level_complete_flag"));
    const char* medal = won.mResult.mLives >= 3 ? "award_level_gold" : won.mResult.mLives == 2 ? "award_level_silver"
                                                                                              : "award_level_bronze";
    EXPECT_TRUE(profiles.HasMedal(number, medal)) << won.mResult.mLives;

    SimRun lost(Options(level, "none"));
    EXPECT_EQ(lost.mStatus, 0);
    EXPECT_EQ(lost.mResult.mOutcome, "lost");
    EXPECT_NE(lost.LastLine().find("\"outcome\":\"lost\""), std::string::npos);
  }
}

// The first level is its tutorial: the player reads every dialog, turns the
// brick the help points at, plays a coin into a slot, uses the spell and
// collects coins for a life; only then is the level done.
TEST(Sim, TheAutomaticPlayerFollowsTheTutorialToTheEnd) {
  SimRun run(Options("data/levels/level_1.xml", "auto"));
  ASSERT_EQ(run.mStatus, 0) << run.mErr.str();
  EXPECT_EQ(run.mResult.mOutcome, "won");
  EXPECT_GT(run.mResult.mLives, 3);
}

// What a tool playing the real game from outside is told of the field: the
// first level's lattice, with the brick each lean leads to, and its row.
TEST(Sim, TheFieldIsDescribedOnceThePlayBegins) {
  CSimOptions options = Options("data/levels/level_1.xml", "none");
  options.mDescribe = true;
  SimRun run(options);
  ASSERT_EQ(run.mStatus, 0) << run.mErr.str();
  const std::string line = run.LastLine();
  EXPECT_EQ(line.rfind("{\"level\":1,", 0), 0u) << line;
  // Each brick leans one way or the other (as the seed turned it); the top-left one leads off the field to the left
  // and onto the next line's first brick to the right; the last line leads nowhere.
  EXPECT_TRUE(std::regex_search(line, std::regex(R"(\{"x":280,"y":120,"line":0,"lean":(1|-1),"below":\[-1,16\]\})")))
      << line;
  EXPECT_TRUE(std::regex_search(line, std::regex(R"(\{"x":520,"y":360,"line":6,"lean":(1|-1),"below":\[-1,-1\]\})")))
      << line;
  EXPECT_NE(line.find("\"baskets\":[{\"colour\":\"blue\",\"x\":320},{\"colour\":\"green\",\"x\":400},"
                      "{\"colour\":\"red\",\"x\":480}]"),
            std::string::npos)
      << line;
  EXPECT_NE(line.find("\"slots\":[{\"x\":204,\"y\":183}"), std::string::npos) << line;
}

TEST(Sim, ASurvivalFieldRunsUntilThePlayerLoses) {
  TempDir user;
  CSimOptions options = Options("data/levels/survival_medium.xml", "none");
  options.mUserFolder = user.Path("home");
  SimRun run(options);
  ASSERT_EQ(run.mStatus, 0) << run.mErr.str();
  EXPECT_EQ(run.mResult.mOutcome, "lost");
  zorvik::CProfileStore profiles(user.Path("home/data/Zorvik"));
  profiles.LoadProfiles();
  EXPECT_EQ(profiles.GetSurvivalTable("medium")->front().mScore, run.mResult.mScore);
}

TEST(Sim, ARecordedSessionReplaysBitIdenticallyAndAChangedRuleIsCaught) {
  TempDir files;
  CSimOptions record = Options("data/levels/level_2.xml", "auto", 11);
  record.mRecordFile = files.Path("session.txt");
  record.mMaxSeconds = 40.0;
  SimRun recorded(record);
  ASSERT_EQ(recorded.mStatus, 0) << recorded.mErr.str();
  std::string error;
  const auto session = ReadSimRecord(record.mRecordFile, error);
  ASSERT_TRUE(session) << error;
  EXPECT_EQ(session->mHashes.size(), size_t(recorded.mResult.mTicks));
  EXPECT_FALSE(session->mInputs.empty());

  CSimOptions replay;
  replay.mReplayFile = record.mRecordFile;
  SimRun same(replay);
  EXPECT_EQ(same.mStatus, 0) << same.mErr.str();
  EXPECT_EQ(same.mResult.mDivergedTick, 0);
  EXPECT_EQ(same.mResult.mScore, recorded.mResult.mScore);

  // From tick 1500 balls come a tenth of a second sooner: the first drop
  // after that is where the replay parts from the record.
  CSimHooks changed;
  int firstEarlyDrop = 0;
  changed.mBeforeTick = [&firstEarlyDrop](zorvik::CGameBoard& board, int tick) {
    if (tick < 1500) return;
    zorvik::CGameBoardTestAccess::SetReleaseInterval(board, board.GetLevel().mTimeBetweenBalls - 0.1f);
    if (firstEarlyDrop == 0 && board.GetReleaseTimer() + 0.01f * board.GetTimeScale() > board.GetReleaseInterval()) {
      firstEarlyDrop = tick;
    }
  };
  SimRun diverged(replay, &changed);
  EXPECT_EQ(diverged.mStatus, 1);
  ASSERT_GT(firstEarlyDrop, 0);
  EXPECT_EQ(diverged.mResult.mDivergedTick, firstEarlyDrop);
  EXPECT_NE(diverged.mErr.str().find("diverges at tick " + std::to_string(firstEarlyDrop)), std::string::npos)
      << diverged.mErr.str();
}

// The automatic player takes a lost life back with the time-reversal spell;
// the recorded session, rewind and all, replays tick for tick.
TEST(Sim, ASessionThatTurnsTimeBackReplaysBitIdentically) {
  TempDir files;
  CSimHooks hooks;
  int lifeLostAt = 0;
  int livesAfterRewind = -1;
  bool rewinding = false;
  int playFrom = 0;  // the level's opening dialog comes first
  hooks.mBeforeTick = [&](zorvik::CGameBoard& board, int tick) {
    if (playFrom == 0 && board.GetState() == zorvik::CBoardState::Play) playFrom = tick;
    if (playFrom == 0) return;
    if (rewinding && board.GetState() != zorvik::CBoardState::TimeReversal && livesAfterRewind < 0) {
      livesAfterRewind = board.GetLives();
    }
    rewinding = board.GetState() == zorvik::CBoardState::TimeReversal;
    if (tick == playFrom + 300) zorvik::CGameBoardTestAccess::GiveSpell(board, "revert_time", 0);
    // A red ball dropped straight into the blue basket costs a life.
    if (tick == playFrom + 600) {
      zorvik::CGameBoardTestAccess::AddBall(board, "red", board.BasketX("blue") + 40.0f, 460.0f);
    }
    if (lifeLostAt == 0 && board.GetLives() < zorvik::CGameBoard::kStartLives) lifeLostAt = tick;
  };
  CSimOptions record = Options("data/levels/level_4.xml", "auto", 5);
  record.mRecordFile = files.Path("session.txt");
  record.mMaxSeconds = 40.0;
  SimRun recorded(record, &hooks);
  ASSERT_EQ(recorded.mStatus, 0) << recorded.mErr.str();
  ASSERT_GT(playFrom, 0);
  ASSERT_GT(lifeLostAt, playFrom + 600);
  std::string error;
  const auto session = ReadSimRecord(record.mRecordFile, error);
  ASSERT_TRUE(session) << error;
  const auto fired = std::find_if(session->mInputs.begin(), session->mInputs.end(), [](const CSimInput& input) {
    return input.mKind == CSimInputKind::Button && input.mValue == zorvik::kFirstSpellButtonId;
  });
  ASSERT_NE(fired, session->mInputs.end()) << "the player took the life back";
  EXPECT_LE(fired->mTick, lifeLostAt + 2);
  EXPECT_EQ(livesAfterRewind, zorvik::CGameBoard::kStartLives);

  CSimOptions replay;
  replay.mReplayFile = record.mRecordFile;
  SimRun same(replay, &hooks);
  EXPECT_EQ(same.mStatus, 0) << same.mErr.str();
  EXPECT_EQ(same.mResult.mDivergedTick, 0);
  EXPECT_EQ(same.mResult.mScore, recorded.mResult.mScore);
}

TEST(Sim, HashLinesComeEveryNTicks) {
  CSimOptions options = Options("data/levels/level_3.xml", "none");
  options.mHashEvery = 100;
  options.mMaxSeconds = 5.0;
  SimRun run(options);
  ASSERT_EQ(run.mStatus, 0);
  std::istringstream lines(run.mOut.str());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("tick ", 0) == 0) {
      ++count;
      EXPECT_EQ(line.substr(0, line.find(" hash ")), "tick " + std::to_string(100 * count));
    }
  }
  EXPECT_EQ(count, 5);
  EXPECT_EQ(run.mResult.mOutcome, "timeout");
}

}  // namespace
}  // namespace zorvik_sim
