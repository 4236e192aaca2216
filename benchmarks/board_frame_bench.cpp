// What one frame of the game board costs on the renderer the headless game
// uses (SDL's software renderer on a surface), next to the plainest full
// frame there is: one opaque 800 x 600 picture copied onto the screen.
//
// The board is the real game's, booted on the headless window with the
// built data tree: the big field of level 4 in play with 40 balls of every
// kind on it, explosions, floating texts, a life and a coin animation
// running, bees hunting, fog wisps flying to the slots (the field shaking
// after each fog burst), and every HUD text. Between two frames the game
// ticks once (outside the timing) and the field is topped up again, so every
// frame shows something new, as in play.
//
// Run: build/benchmarks/bench_board_frame (reads this build's game folder).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/vantor_app_base.h"
#include "engine/graphics/dd_image.h"
#include "engine/graphics/dd_interface.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/platform_window.h"
#include "engine/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/play/ball.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"
#include "tests/support/game_board_fixture.h"
#include "tools/sim/sim_player.h"
#include "tools/sim/sim_session.h"

namespace {

using zorvik::CGameBoard;
using zorvik::CGameBoardTestAccess;

constexpr int kBalls = 40;
constexpr int kBees = 4;
constexpr int kWarmUpFrames = 400;
constexpr const char* kKinds[] = {"red",   "green", "blue", "yellow", "red",  "green", "blue", "yellow",
                                  "bonus", "ice",   "fog",  "key",    "bomb", "red",   "blue", "green"};
constexpr const char* kExplosions[] = {"red_ball_explosion", "blue_ball_explosion", "color_ball_explosion",
                                       "bonus_ball_explosion"};

// The game in play on the headless window, kept busy.
class BusyBoard {
 public:
  BusyBoard() {
    // Settings and saves go to a folder of the run's own.
    std::string folder = (std::filesystem::temp_directory_path() / "zorvik-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
      mError = "no temporary folder";
      return;
    }
    mUserFolder = folder;
    zorvik_sim::CSimSetup setup;
    setup.mLevel = "data/levels/level_4.xml";
    setup.mGameFolder = ZORVIK_BENCH_GAME_DIR;
    setup.mUserFolder = mUserFolder;
    setup.mDrawing = true;
    std::string error;
    if (!mSession.Start(setup, error)) {
      mError = error;
      return;
    }
    // Through the intro, the start banner and the level's first tutorial dialogs.
    for (int i = 0; i < 3000 && Board() != nullptr; ++i) Tick();
    if (Board() == nullptr || Board()->GetState() != zorvik::CBoardState::Play) {
      mError = "the level is not in play";
      return;
    }
    // The game preloads every picture before play; the harness loads each
    // when first drawn. A few seconds of the busy field load what it shows
    // (every frame of every explosion), so the timing sees only drawing.
    for (int i = 0; i < kWarmUpFrames && Board() != nullptr; ++i) {
      Advance();
      DrawFrame();
    }
  }

  ~BusyBoard() {
    std::error_code ignored;
    if (!mUserFolder.empty()) std::filesystem::remove_all(mUserFolder, ignored);
  }
  BusyBoard(const BusyBoard&) = delete;
  BusyBoard& operator=(const BusyBoard&) = delete;

  const std::string& Error() const { return mError; }
  CGameBoard* Board() const { return mSession.GetBoard(); }
  zorvik::CGameApp& App() { return mSession.GetApp(); }

  // One tick of the game, then the field filled up to a busy moment again.
  void Advance() {
    Tick();
    CGameBoard& board = *Board();
    CGameBoardTestAccess::KeepPlaying(board);
    // New balls come in where there is room, as if from the tubes.
    for (int slot = 0; slot < 40 && int(board.GetBalls().size()) < kBalls; ++slot) {
      const float x = 215.0f + 37.0f * float(slot % 10);
      const float y = 10.0f + 40.0f * float(slot / 10);
      if (IsTaken(board, x, y)) continue;
      CGameBoardTestAccess::AddBall(board, kKinds[size_t(mAdded++) % std::size(kKinds)], x, y);
    }
    if (mTicks % 25 == 0) {
      for (size_t i = 0; i < std::size(kExplosions); ++i) {
        board.SpawnOver(kExplosions[i], 240.0f + 100.0f * float(i), 200.0f + 50.0f * float(i));
      }
      board.AddFloatingText(300.0f, 300.0f, L"100");
      board.AddFloatingText(500.0f, 350.0f, L"300");
    }
    while (int(board.GetBees().size()) < kBees) board.SpawnBees();
    if (board.GetWisps().empty()) board.FogExplosion(400.0f, 250.0f);
    // Every side-panel animation runs; the score keeps counting.
    CGameBoardTestAccess::StartPanelAnimations(board);
    CGameBoardTestAccess::SetScore(board, board.GetScore() + 5);
    ++mTicks;
  }

  // One tick, a tutorial dialog read and closed as the harness's players do.
  void Tick() {
    mInputs.clear();
    if (Board() != nullptr) zorvik_sim::ReadDialogs(*Board(), ++mDialogTicks, mInputs);
    for (const zorvik_sim::CSimInput& input : mInputs) mSession.Apply(input);
    mSession.Tick();
  }

  static bool IsTaken(const CGameBoard& board, float x, float y) {
    for (const auto& ball : board.GetBalls()) {
      const float dx = ball->GetX() - x;
      const float dy = ball->GetY() - y;
      if (dx * dx + dy * dy < 30.0f * 30.0f) return true;
    }
    return false;
  }

  void DrawFrame() {
    vantor::WidgetManager* widgets = App().GetWidgetManager();
    widgets->MarkAllDirty();
    widgets->PaintScreen();
    Finish();
  }

  void Finish() { SDL_RenderFlush(App().GetPlatformWindow()->GetRenderer()); }

 private:
  std::filesystem::path mUserFolder;
  zorvik_sim::CSimSession mSession;
  std::string mError;
  int mTicks = 0;
  int mAdded = 0;
  int mDialogTicks = 0;
  std::vector<zorvik_sim::CSimInput> mInputs;
};

BusyBoard& Shared() {
  static BusyBoard board;
  return board;
}

// Processor time of this thread: the machine is shared, and a frame's cost
// is the work it takes, not how long it waited.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// One opaque full-screen picture onto the screen, as the board's background is drawn.
void CopyFullScreen(BusyBoard& busy) {
  vantor::Image* picture = busy.Board()->GetServices().GetImage("images/mainmenu/menuparts/background_01");
  vantor::Graphics g(busy.App().GetDisplay()->GetScreenImage());
  g.DrawImage(picture, 0, 0);
  busy.Finish();
}

void BM_FullScreenCopy(benchmark::State& state) {
  BusyBoard& busy = Shared();
  if (!busy.Error().empty()) {
    state.SkipWithError(busy.Error().c_str());
    return;
  }
  CopyFullScreen(busy);  // the picture reaches the display before the timing
  for (auto _ : state) CopyFullScreen(busy);
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMicrosecond);

void BM_BoardFrame(benchmark::State& state) {
  BusyBoard& busy = Shared();
  if (!busy.Error().empty()) {
    state.SkipWithError(busy.Error().c_str());
    return;
  }
  busy.Advance();
  busy.DrawFrame();
  CopyFullScreen(busy);
  // Each frame is set against a copy made right beside it, so that both
  // meet the same machine.
  double frames = 0.0, copies = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    busy.Advance();
    const double beforeCopy = ThreadSeconds();
    CopyFullScreen(busy);
    copies += ThreadSeconds() - beforeCopy;
    state.ResumeTiming();
    const double beforeFrame = ThreadSeconds();
    busy.DrawFrame();
    frames += ThreadSeconds() - beforeFrame;
  }
  state.counters["balls"] = double(busy.Board()->GetBalls().size());
  state.counters["bees"] = double(busy.Board()->GetBees().size());
  state.counters["copies_per_frame"] = copies > 0.0 ? frames / copies : 0.0;
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
