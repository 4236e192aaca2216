/*
 * Drives a headless application through window messages and checks their effects on widgets,
 * settings, sound and the window. Messages posted with Window().Post are handled only when
 * RunTicks or Start pumps the loop. HandleWindowMessage without Init leaves messages in the
 * deferred queue, so its collapsing can be counted. Recorder is a focusable widget that logs
 * wheel, key-up and mouse-down events, and each test removes it from the widget manager before it
 * goes out of scope. Tests that store settings use their own key and clear it before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/virtual_keys.h"
#include "engine/sound/sound_manager.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

using testing::HeadlessApp;

class Recorder final : public Widget {
 public:
  std::vector<int> mWheel;
  std::vector<int> mKeysUp;
  std::vector<Point> mDowns;
  Recorder() {
    mAcceptsFocus = true;
    // With these bounds a press at 150,150 lands inside the widget. Positions reach it relative to
    // its corner at 100,100.
    SetBounds(100, 100, 200, 100);
  }
  void MouseWheel(int delta) override { mWheel.push_back(delta); }
  void KeyUp(int key) override { mKeysUp.push_back(key); }
  void MouseDown(int x, int y, int button, int clicks) override { mDowns.emplace_back(x, y); }
};

TEST(AppMessages, TwoCloseRequestsMakeOneShutdownWithCleanSettings) {
  HeadlessApp app("ZorvikTestClose");
  app.ClearSettings();
  app.Init();
  int inProgress = -1;
  // Init stores InProgress = 1. A graceful shutdown is what sets it back.
  ASSERT_TRUE(app.LoadSettingInt("InProgress", inProgress));
  EXPECT_EQ(inProgress, 1);

  app.Window().Post(WindowMessage::Of(MessageKind::Close));
  app.Window().Post(WindowMessage::Of(MessageKind::Close));
  app.Window().Post(WindowMessage::Of(MessageKind::EndSession));
  // Only the first Close shuts down. The second Close and EndSession must not shut down again.
  app.Start();  // returns when the loop ends

  EXPECT_EQ(app.mShutdownCount, 1);
  EXPECT_TRUE(app.mShutdown);
  EXPECT_FALSE(app.Window().IsShown());
  // A Shutdown after the loop has already ended changes nothing, so the count stays 1.
  app.Shutdown();
  EXPECT_EQ(app.mShutdownCount, 1);
  ASSERT_TRUE(app.LoadSettingInt("InProgress", inProgress));
  EXPECT_EQ(inProgress, 0);
  app.ClearSettings();
}

TEST(AppMessages, QueueCollapsesTimersColourChangesAndEverythingAfterAClose) {
  HeadlessApp app;
  // Five timers in a row collapse into a single queued entry.
  for (int i = 0; i < 5; ++i) app.HandleWindowMessage(WindowMessage::Of(MessageKind::Timer));
  EXPECT_EQ(app.GetDeferredMessageCount(), 1u);
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::KeyDown, 'A'));
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::Timer));
  // A timer after a key is kept, so the queue holds timer, key, timer. The colour change, display
  // change and second colour change then add only one entry.
  EXPECT_EQ(app.GetDeferredMessageCount(), 3u);  // a timer after a key is kept
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::ColorChange));
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::DisplayChange));
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::ColorChange));
  EXPECT_EQ(app.GetDeferredMessageCount(), 4u);
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::Close));
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::KeyDown, 'B'));
  app.HandleWindowMessage(WindowMessage::Of(MessageKind::Close));
  // Close adds one entry, and everything after it is dropped, including the key and the second
  // Close.
  EXPECT_EQ(app.GetDeferredMessageCount(), 5u);
}

TEST(AppMessages, WheelNotchesAreDividedBy120TowardZero) {
  HeadlessApp app;
  app.Init();
  Recorder recorder;
  app.GetWidgetManager()->AddChildWidget(&recorder);
  app.GetWidgetManager()->SetFocus(&recorder);
  // Each notch is 120 units and the division truncates toward zero: -360 gives -3, while 60 and
  // -119 both give 0.
  for (int amount : {120, 240, -120, -360, 60, -119})
    app.Window().Post(WindowMessage::Of(MessageKind::MouseWheel, amount));
  app.RunTicks(2);
  EXPECT_EQ(recorder.mWheel, (std::vector<int>{1, 2, -1, -3, 0, 0}));
  app.GetWidgetManager()->RemoveChildWidget(&recorder);
}

TEST(AppMessages, MinimiseMutesAndRestoreUnmutesWithoutTouchingTheSavedMute) {
  HeadlessApp app("ZorvikTestMute");
  app.ClearSettings();
  app.Init();
  // Mute(false) is the player's own mute, the one kept in settings, unlike the automatic mute a
  // minimise adds.
  app.Mute(false);  // the player's own choice
  app.Window().Post(WindowMessage::Of(MessageKind::Size, SIZE_MINIMIZED));
  app.RunTicks(1);
  EXPECT_TRUE(app.mMinimized);
  EXPECT_FALSE(app.mHasFocus);
  EXPECT_GT(app.mAutoMuteCount, 0);
  app.SaveSettings();
  int muted = -1;
  ASSERT_TRUE(app.LoadSettingInt("Muted", muted));
  // The saved Muted value reflects the player's mute, which is still on here.
  EXPECT_EQ(muted, 1);

  app.Window().Post(WindowMessage::Of(MessageKind::Size, SIZE_RESTORED));
  app.RunTicks(1);
  EXPECT_FALSE(app.mMinimized);
  EXPECT_TRUE(app.mHasFocus);
  EXPECT_EQ(app.mAutoMuteCount, 0);
  // Restoring removes only the automatic mute. The player's mute keeps the volume at 0.
  EXPECT_EQ(app.mMuteCount, 1);
  EXPECT_EQ(app.GetSoundManager()->GetVolume(), 0.0);
  app.Unmute(false);
  // The sound volume comes back to the effects volume only once the player's own mute is gone.
  EXPECT_DOUBLE_EQ(app.GetSoundManager()->GetVolume(), app.mSfxVolume);
  app.Window().Post(WindowMessage::Of(MessageKind::Size, SIZE_MINIMIZED));
  app.RunTicks(1);
  app.SaveSettings();
  ASSERT_TRUE(app.LoadSettingInt("Muted", muted));
  // The automatic mute from the second minimise is not stored, so Muted is saved as 0.
  EXPECT_EQ(muted, 0);
  app.ClearSettings();
}

TEST(AppMessages, LosingActivationReleasesKeysAndMouseButtons) {
  HeadlessApp app;
  app.Init();
  Recorder recorder;
  WidgetManager* manager = app.GetWidgetManager();
  manager->AddChildWidget(&recorder);
  manager->SetFocus(&recorder);
  app.Window().Post(WindowMessage::Of(MessageKind::KeyDown, VK_LEFT));
  app.Window().Post(WindowMessage::At(MessageKind::LButtonDown, 150, 150));
  app.RunTicks(1);
  // A left press over the widget captures the mouse both in the window and in the widget manager.
  EXPECT_TRUE(app.Window().IsCaptured());
  EXPECT_EQ(manager->mCaptureWidget, &recorder);

  // Activate with 0 is the window losing activation.
  app.Window().Post(WindowMessage::Of(MessageKind::Activate, 0));
  app.RunTicks(1);
  EXPECT_FALSE(app.mHasFocus);
  // The key still held gets a key-up, and the capture and the widget's down state are released.
  EXPECT_EQ(recorder.mKeysUp, std::vector<int>{VK_LEFT});
  EXPECT_EQ(manager->mCaptureWidget, nullptr);
  EXPECT_FALSE(app.Window().IsCaptured());
  EXPECT_FALSE(recorder.mIsDown);
  manager->RemoveChildWidget(&recorder);
}

TEST(AppMessages, MousePositionsFollowTheMouseMapping) {
  HeadlessApp app;
  app.Init();
  Recorder recorder;
  WidgetManager* manager = app.GetWidgetManager();
  manager->AddChildWidget(&recorder);
  // The back buffer shown at half size, letterboxed 100 pixels from the left.
  manager->SetMouseMapping(Rect(0, 0, 800, 600), Rect(100, 0, 400, 300));
  app.Window().Post(WindowMessage::At(MessageKind::LButtonDown, 100 + 75, 60));
  app.Window().Post(WindowMessage::At(MessageKind::LButtonUp, 100 + 75, 60));
  app.RunTicks(1);
  ASSERT_EQ(recorder.mDowns.size(), 1u);
  EXPECT_EQ(recorder.mDowns[0], Point(150 - 100, 120 - 100));
  manager->RemoveChildWidget(&recorder);
}

TEST(AppMessages, FullScreenWindowCoversTheBackBufferExactly) {
  HeadlessApp app;
  // Setting mIsWindowed to false before Init asks for full screen.
  app.mIsWindowed = false;
  app.Init();
  EXPECT_TRUE(app.Window().GetOptions().mFullScreen);
  EXPECT_FALSE(app.mIsPhysWindowed);
  EXPECT_EQ(app.GetWidgetManager()->mMouseSourceRect, Rect(0, 0, 800, 600));
  // In full screen the mapping is the identity.
  EXPECT_EQ(app.GetWidgetManager()->MapMouseToScreen(400, 300), Point(400, 300));
}

TEST(AppMessages, FramedWindowIsCentredOrKeptOnTheWorkArea) {
  struct Case {
    int mPreferredX, mPreferredY;
    Point mExpected;
  };
  const Case cases[] = {
      {-1, -1, Point(240, int((1024 - 600) * 0.382))},  // centred, a little above the middle
      {50, 60, Point(50, 60)},
      {5000, -5000, Point(1280 - 4, 4 - 600)},  // at least 4 pixels stay reachable
  };
  for (const Case& c : cases) {
    HeadlessApp app;
    app.mPreferredX = c.mPreferredX;
    app.mPreferredY = c.mPreferredY;
    app.Init();
    const WindowOptions& options = app.Window().GetOptions();
    EXPECT_EQ(Point(options.mX, options.mY), c.mExpected) << c.mPreferredX;
    EXPECT_FALSE(options.mFullScreen);
  }
}

}  // namespace
}  // namespace vantor
