#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

using testing::HeadlessApp;

// Changes every tick, so every frame has something to draw.
class Ticker final : public Widget {
 public:
  void Update() override {
    Widget::Update();
    MarkDirty();
  }
};

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mApp.Init();
    mTicker.SetBounds(0, 0, 800, 600);
    mApp.GetWidgetManager()->AddChildWidget(&mTicker);
  }
  void TearDown() override { mApp.GetWidgetManager()->RemoveChildWidget(&mTicker); }

  // Ticks (T) and presented frames (D) from now on, in order.
  std::string Trace(size_t from) const {
    std::string trace;
    for (size_t i = from; i < mApp.mEvents.size(); ++i) trace += mApp.mEvents[i].mKind;
    return trace;
  }

  HeadlessApp mApp;
  Ticker mTicker;
};

TEST_F(MainLoopTest, SteadyStateTicksEveryTenMillisecondsAndSleepsBetween) {
  mApp.mLoaded = true;
  mApp.RunFor(100);
  int ticksBefore = mApp.mUpdateCount;
  int sleptBefore = mApp.Time().GetSleptMs();
  mApp.RunFor(1000);
  EXPECT_NEAR(mApp.mUpdateCount - ticksBefore, 100, 1);
  // All the waiting is sleeping: the loop never spins on the clock.
  EXPECT_NEAR(mApp.Time().GetSleptMs() - sleptBefore, 1000, 10);
}

TEST_F(MainLoopTest, AfterAStallTwentyTicksRunWithAFrameAfterEveryNineOnceLoaded) {
  mApp.mLoaded = true;
  mApp.RunFor(100);
  size_t start = mApp.mEvents.size();
  mApp.Time().Advance(1000);
  uint32_t stallEnd = mApp.Time().GetTickMs();
  mApp.RunFor(30);

  std::string trace = Trace(start);
  EXPECT_EQ(trace.substr(0, 23), "TTTTTTTTTDTTTTTTTTTDTTD") << trace;
  // The backlog ran back to back, then one tick per 10 ms again.
  for (size_t i = start; i < start + 23; ++i) EXPECT_EQ(mApp.mEvents[i].mTime, stallEnd);
  EXPECT_EQ(trace.substr(23, 4), "TDTD");
  EXPECT_EQ(mApp.mEvents[start + 23].mTime, stallEnd + 10);
  EXPECT_EQ(mApp.mEvents[start + 25].mTime, stallEnd + 20);
}

TEST_F(MainLoopTest, WhileLoadingTheBacklogRunsWithoutFrames) {
  mApp.RunFor(100);
  size_t start = mApp.mEvents.size();
  mApp.Time().Advance(1000);
  mApp.RunFor(1);
  EXPECT_EQ(Trace(start), std::string(20, 'T') + "D");
}

TEST_F(MainLoopTest, EachStepMovesThePhaseOnAndATickIsFollowedByADraw) {
  mApp.mLoaded = true;
  mApp.RunFor(100);
  while (mApp.mUpdateAppState != UpdateAppState::Done) mApp.StepApp(nullptr);
  size_t start = mApp.mEvents.size();
  std::string phases;
  for (int i = 0; i < 8; ++i) {
    mApp.StepApp(nullptr);
    phases += std::string(UpdateAppStateName(mApp.mUpdateAppState)) + (i < 7 ? ", " : "");
  }
  // Messages end at once with none queued: a step shows the phase that follows them.
  EXPECT_EQ(phases, "tick or draw, after tick, done, tick or draw, done, tick or draw, done, tick or draw");
  // The tick ran in the second step, the frame was drawn in the fifth; the seventh slept.
  EXPECT_EQ(Trace(start), "TD");
}

TEST_F(MainLoopTest, NoTickBurstAfterATimingReset) {
  mApp.mLoaded = true;
  mApp.RunFor(100);
  size_t start = mApp.mEvents.size();
  // Time spent in a modal system loop (a message box over the full screen) is not caught up.
  mApp.mIsPhysWindowed = false;
  mApp.BeginSystemPopup();
  mApp.Time().Advance(1000);
  mApp.EndSystemPopup();
  uint32_t resumed = mApp.Time().GetTickMs();
  mApp.RunFor(35);
  std::string trace = Trace(start);
  EXPECT_EQ(trace.substr(0, 6), "TDTDTD") << trace;
  EXPECT_EQ(mApp.mEvents[start].mTime, resumed + 10);
}

TEST_F(MainLoopTest, FramesStayNearTwentyPerSecondWhileTheLoadingThreadRuns) {
  class LoadingApp final : public HeadlessApp {
   public:
    std::atomic<bool> mRelease{false};
    int mCompletions = 0;
    void LoadingThreadBody() override {
      mNumLoadingThreadTasks = 4;
      mCompletedLoadingThreadTasks = 1;
      while (!mRelease) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void OnLoadingComplete() override { mCompletions++; }
  } app;
  Ticker ticker;
  ticker.SetBounds(0, 0, 800, 600);
  app.Init();
  app.GetWidgetManager()->AddChildWidget(&ticker);
  EXPECT_EQ(app.GetLoadingProgress(), 0.0);
  app.StartLoadingThread();
  while (app.mCompletedLoadingThreadTasks == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(app.GetLoadingProgress(), 0.25);

  app.RunFor(100);
  int framesBefore = app.mDrawCount, ticksBefore = app.mUpdateCount;
  app.RunFor(1000);
  EXPECT_NEAR(app.mDrawCount - framesBefore, 20, 1);
  EXPECT_NEAR(app.mUpdateCount - ticksBefore, 100, 1);

  app.mRelease = true;
  while (!app.mLoadingThreadCompleted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  app.RunTicks(1);
  EXPECT_TRUE(app.mLoaded);
  EXPECT_EQ(app.mCompletions, 1);
  EXPECT_EQ(app.GetLoadingProgress(), 1.0);
  app.GetWidgetManager()->RemoveChildWidget(&ticker);
}

TEST_F(MainLoopTest, UnchangedScreenIsPresentedOnlyOncePerSecond) {
  mApp.GetWidgetManager()->RemoveChildWidget(&mTicker);
  mApp.mLoaded = true;
  mApp.RunFor(100);
  int before = mApp.mDrawCount;
  mApp.RunFor(3000);
  EXPECT_NEAR(mApp.mDrawCount - before, 3, 1);
  mApp.GetWidgetManager()->AddChildWidget(&mTicker);
}

// An application whose screens say whether they may rest.
class RestingApp final : public HeadlessApp {
 public:
  bool mMayRest = true;
  bool CanRest() override { return mMayRest; }
};

TEST(MainLoopRest, OnlyAStillLoadedScreenThatMayRestStopsTicking) {
  struct Case {
    const char* mWhat;
    bool mMayRest, mAnimated, mLoaded;
    int mTicksPerSecond;
  };
  const Case cases[] = {
      {"still, may rest", true, false, true, 0},
      {"still, may not rest", false, false, true, 100},
      {"animated", true, true, true, 100},
      {"still while loading", true, false, false, 100},
  };
  for (const Case& c : cases) {
    RestingApp app;
    Ticker ticker;
    ticker.SetBounds(0, 0, 800, 600);
    app.Init();
    if (c.mAnimated) app.GetWidgetManager()->AddChildWidget(&ticker);
    app.mMayRest = c.mMayRest;
    app.mLoaded = c.mLoaded;
    app.RunFor(200);
    int ticks = app.mUpdateCount, frames = app.mDrawCount;
    app.RunFor(3000);
    EXPECT_NEAR(app.mUpdateCount - ticks, 3 * c.mTicksPerSecond, 1) << c.mWhat;
    // Resting or not, the screen is presented at least once a second.
    EXPECT_GE(app.mDrawCount - frames, 2) << c.mWhat;
    EXPECT_EQ(app.Window().GetWaitCount() > 0, c.mTicksPerSecond == 0) << c.mWhat;
    if (c.mAnimated) app.GetWidgetManager()->RemoveChildWidget(&ticker);
  }
}

TEST(MainLoopRest, AMessageEndsTheRestAndTheRestedTimeIsNotCaughtUp) {
  RestingApp app;
  app.Init();
  app.mLoaded = true;
  app.RunFor(1500);
  const int waits = app.Window().GetWaitCount();
  ASSERT_GT(waits, 0);
  app.Window().Post(WindowMessage::At(MessageKind::MouseMove, 100, 100));
  const int ticks = app.mUpdateCount;
  const size_t start = app.mEvents.size();
  const uint32_t woken = app.Time().GetTickMs();
  app.RunFor(55);
  // One tick every 10 ms from the message on, not a burst for the time rested.
  EXPECT_EQ(app.mUpdateCount - ticks, 5);
  const auto firstTick = std::find_if(app.mEvents.begin() + std::ptrdiff_t(start), app.mEvents.end(),
                                      [](const HeadlessApp::Event& event) { return event.mKind == 'T'; });
  ASSERT_NE(firstTick, app.mEvents.end());
  EXPECT_EQ(firstTick->mTime, woken + 10);
  // Quiet ticks again, then it rests once more.
  app.RunFor(1000);
  EXPECT_GT(app.Window().GetWaitCount(), waits);
  EXPECT_LT(app.mUpdateCount - ticks, 20);
}

}  // namespace
}  // namespace vantor
