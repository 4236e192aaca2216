/*
 * Checks the cursor and window behaviour of a headless application whose fake window reports the
 * shown cursor handle, its creation options, message boxes and its drawn surface. SetCursor
 * chooses among system cursors, drawn cursors, software pictures drawn by the display, and picture
 * cursors made by the window system when it supports them. Mouse state is changed with SetMouse
 * and posted messages, then the loop is ticked. The tests also cover failures in creating the
 * display, the work-area size check, drawing from a widget to the window surface, and which
 * addresses OpenBrowser accepts.
 */
#include <gtest/gtest.h>

#include "engine/graphics/dd_interface.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/memory_image.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

using testing::HeadlessApp;

// Handles of the headless window: system cursors are 100 + kind, drawn ones 200, 201.
constexpr CursorHandle ARROW = 100 + int(SystemCursor::Arrow);
constexpr CursorHandle IBEAM = 100 + int(SystemCursor::IBeam);
// The first drawn cursor handle.
constexpr CursorHandle HAND = 200;

TEST(AppCursor, KindsPickSystemDrawnOrSoftwareCursors) {
  HeadlessApp app;
  app.Init();
  Image picture;
  app.SetCursor(CURSOR_TEXT);
  // The text cursor is only shown once the pointer is over the window.
  EXPECT_EQ(app.Window().GetShownCursor(), ARROW);  // the pointer is not over the window yet

  app.Window().SetMouse(10, 10, true);
  app.Window().Post(WindowMessage::At(MessageKind::MouseMove, 10, 10));
  app.RunTicks(1);
  EXPECT_TRUE(app.mMouseIn);
  EXPECT_EQ(app.Window().GetShownCursor(), IBEAM);

  struct Case {
    int mKind;
    bool mCustom;
    bool mImageSet;
    CursorHandle mShown;
    bool mSoftware;
  };
  // A picture replaces the hand only with custom cursors on, and then it becomes the software
  // cursor with handle 0. CURSOR_NONE shows handle 0 with no picture, and the unknown kind 42
  // falls back to the arrow.
  const Case cases[] = {
      {CURSOR_HAND, false, false, HAND, false},
      {CURSOR_HAND, false, true, HAND, false},  // images only with custom cursors on
      {CURSOR_HAND, true, true, 0, true},
      {CURSOR_CUSTOM, false, true, 0, true},  // kind 12 always shows its image
      {CURSOR_CUSTOM, false, false, 0, false},
      {CURSOR_NONE, true, false, 0, false},
      {42, true, false, ARROW, false},
  };
  for (const Case& c : cases) {
    // Both picture slots are cleared on each pass so a picture from an earlier case does not carry
    // over.
    app.mCursorImages[CURSOR_HAND] = app.mCursorImages[CURSOR_CUSTOM] = nullptr;
    app.EnableCustomCursors(c.mCustom);
    // Kind 42 is outside the cursor table, so no picture is set for it.
    if (c.mImageSet && c.mKind < NUM_CURSORS) app.SetCursorImage(c.mKind, &picture);
    app.mForceRedraw = false;
    app.SetCursor(c.mKind);
    EXPECT_EQ(app.Window().GetShownCursor(), c.mShown) << c.mKind;
    EXPECT_EQ(app.GetSoftwareCursorImage(), c.mSoftware ? &picture : nullptr) << c.mKind;
  }
  // A cursor picture may put the mouse position anywhere in it, e.g. its middle.
  app.SetCursorImage(CURSOR_CUSTOM, &picture, Point(5, 7));
  app.SetCursor(CURSOR_CUSTOM);
  // A software cursor picture goes to the display together with its hot spot.
  EXPECT_EQ(app.GetDisplay()->GetCursorImage(), &picture);
  EXPECT_EQ(app.GetDisplay()->GetCursorHotSpot(), Point(5, 7));

  // Leaving the window: the arrow, and the widgets hear of it with the next timer.
  app.Window().SetMouse(900, 10, false);
  // The app must be marked running for RunFor to run the loop, where the timer notices the pointer
  // has left.
  app.mRunning = true;
  app.RunFor(20);
  EXPECT_FALSE(app.mMouseIn);
  EXPECT_FALSE(app.GetWidgetManager()->mMouseInside);
  EXPECT_EQ(app.Window().GetShownCursor(), ARROW);
}

// Where the window system can show a picture as its pointer, it does: the
// display draws no cursor, so moving the mouse presents nothing. One cursor
// is made per picture, and made again for another size on screen.
TEST(AppCursor, PicturesBecomeTheWindowSystemsCursorWhereItCanShowThem) {
  HeadlessApp app;
  // Picture-cursor support has to be set before Init.
  app.Window().SetImageCursorsSupported(true);
  app.Init();
  app.Window().SetMouse(10, 10, true);
  app.Window().Post(WindowMessage::At(MessageKind::MouseMove, 10, 10));
  app.RunTicks(1);
  MemoryImage hand, custom;
  hand.Create(8, 8);
  custom.Create(4, 4);
  app.EnableCustomCursors(true);
  app.SetCursorImage(CURSOR_HAND, &hand, Point(4, 4));
  app.SetCursorImage(CURSOR_CUSTOM, &custom);
  app.SetCursor(CURSOR_HAND);
  // Window-system picture cursors get handles from 300 in order of creation: hand 300, custom 301.
  EXPECT_EQ(app.Window().GetShownCursor(), 300);
  EXPECT_EQ(app.GetSoftwareCursorImage(), nullptr);
  EXPECT_EQ(app.GetDisplay()->GetCursorImage(), nullptr);
  EXPECT_TRUE(app.IsCursorImageShown(&hand));
  EXPECT_FALSE(app.IsCursorImageShown(&custom));
  app.SetCursor(CURSOR_CUSTOM);
  EXPECT_EQ(app.Window().GetShownCursor(), 301);
  app.SetCursor(CURSOR_HAND);
  EXPECT_EQ(app.Window().GetShownCursor(), 300);
  // Going back to the hand reuses its cursor, so only two were made.
  EXPECT_EQ(app.Window().GetImageCursorCount(), 2);
  app.SetCursor(CURSOR_TEXT);
  EXPECT_FALSE(app.IsCursorImageShown(&hand));
}

TEST(AppWindow, FailedFullScreenFallsBackToAWindowAndAFailedWindowEndsWithCodeOne) {
  HeadlessApp fullScreen;
  fullScreen.mIsWindowed = false;
  // The full-screen creation fails, and Init falls back to a window without ending the program.
  fullScreen.Window().FailNextCreate();
  fullScreen.Init();
  EXPECT_TRUE(fullScreen.mForceWindowed);
  EXPECT_TRUE(fullScreen.mIsPhysWindowed);
  EXPECT_TRUE(fullScreen.mExitCodes.empty());
  EXPECT_EQ(fullScreen.Window().GetCreateCount(), 1);

  HeadlessApp framed;
  // A framed window has no fallback. It ends with code 1 and a message box that starts with the
  // fatal error text.
  framed.Window().FailNextCreate();
  framed.Init();
  EXPECT_EQ(framed.mExitCodes, std::vector<int>{1});
  ASSERT_EQ(framed.Window().GetMessageBoxes().size(), 1u);
  EXPECT_EQ(framed.Window().GetMessageBoxes()[0].rfind(
                "FATAL ERROR: Failed to initialize the display: RESULT_DD_CREATE_FAIL", 0),
            0u);
}

TEST(AppWindow, TooLargeForTheWorkAreaForcesFullScreen) {
  HeadlessApp app;
  // A work area 570 pixels high cannot hold the 600-pixel window, so full screen is forced.
  app.Window().SetWorkArea(Rect(0, 0, 800, 570));
  app.Init();
  EXPECT_TRUE(app.mForceFullscreen);
  EXPECT_TRUE(app.Window().GetOptions().mFullScreen);
  // Asking for a window leaves a forced full screen in place.
  app.SetScreenMode(true);  // a forced full screen stays
  EXPECT_FALSE(app.mIsWindowed);
}

TEST(AppWindow, DirtyWidgetsReachTheWindowThroughTheBackBuffer) {
  class Square final : public Widget {
   public:
    void Draw(Graphics* g) override {
      g->SetColor(Color(0, 200, 0));
      g->FillRect(0, 0, mWidth, mHeight);
    }
  };
  HeadlessApp app;
  app.Init();
  app.mLoaded = true;
  Square square;
  square.SetBounds(300, 200, 50, 40);
  app.GetWidgetManager()->AddChildWidget(&square);
  app.RunFor(30);
  SDL_Surface* output = app.Window().GetSurface();
  auto pixel = [output](int x, int y) {
    // The pitch counts bytes, so dividing by 4 gives 32-bit pixels per row. The mask drops the top
    // byte.
    return static_cast<uint32_t*>(output->pixels)[y * output->pitch / 4 + x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(320, 220), 0x00C800u);
  // x = 299 and x = 350 lie just outside the square, which spans x from 300 to 349.
  EXPECT_EQ(pixel(299, 220), 0u);
  EXPECT_EQ(pixel(350, 220), 0u);
  app.GetWidgetManager()->RemoveChildWidget(&square);
}

TEST(AppBrowser, OnlyWebAddressesAreHandedToTheBrowser) {
  class App final : public testing::HeadlessApp {
   public:
    std::vector<std::string> mFailed;
    void OnBrowserOpenFailed(const std::string& url) override {
      HeadlessApp::OnBrowserOpenFailed(url);
      mFailed.push_back(url);
    }
  } app;
  // Refused here are schemes other than the web ones, text that starts like a command-line option,
  // and an address with an embedded newline.
  const std::vector<std::string> refused = {"file:///etc/passwd", "javascript:alert(1)", "-n http://x",
                                            "https://example.org/\n--help", "ftp://example.org"};
  for (const std::string& url : refused) EXPECT_FALSE(app.OpenBrowser(url)) << url;
  // Each refused address reaches OnBrowserOpenFailed once, in order.
  EXPECT_EQ(app.mFailed, refused);
}

}  // namespace
}  // namespace vantor
