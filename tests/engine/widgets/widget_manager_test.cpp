/*
 * Drives WidgetManager with synthetic mouse, key, focus and paint calls, then checks its fields
 * and the order of events that Probe widgets append to a shared log. The fixture owns the log and
 * maps the mouse one-to-one over 800x600; TakeLog empties the log, so each step asserts only its
 * own events. Painting tests swap in a RecordingImage as the screen and use Painter widgets whose
 * fill colour shows who drew, where and in which pass.
 */
#include "engine/widgets/widget_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/platform/virtual_keys.h"
#include "engine/widgets/widget.h"

namespace vantor {
namespace {

// Writes "<name>:<event>" into a shared log.
class Probe : public Widget {
 public:
  // Copies the bounds straight into the geometry fields; acceptsFocus decides whether presses and
  // Tab may hand this widget the focus, as the focus test shows with plain.
  Probe(std::vector<std::string>* log, std::string name, Rect bounds, bool acceptsFocus = false)
      : mLog(log), mName(std::move(name)) {
    mAcceptsFocus = acceptsFocus;
    mX = bounds.mX;
    mY = bounds.mY;
    mWidth = bounds.mWidth;
    mHeight = bounds.mHeight;
  }
  // Forwarding to the base Update, focus and KeyDown handlers keeps Widget's own behaviour
  // running, so the log records the manager's real reactions, such as Tab moving the focus.
  void Update() override {
    Widget::Update();
    Log("update");
  }
  void MouseEnter() override { Log("enter"); }
  void MouseLeave() override { Log("leave"); }
  void MouseDown(int x, int y, int button, int clicks) override {
    Log("down" + std::to_string(button) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseUp(int x, int y, int button, int clicks) override { Log("up" + std::to_string(button)); }
  void MouseDrag(int x, int y) override { Log("drag@" + std::to_string(x) + "," + std::to_string(y)); }
  void OnFocusGained() override {
    Widget::OnFocusGained();
    Log("focus");
  }
  void OnFocusLost() override {
    Widget::OnFocusLost();
    Log("blur");
  }
  void KeyChar(char16_t c) override { Log("char" + std::to_string(int(c))); }
  void KeyDown(int key) override {
    Widget::KeyDown(key);
    Log("keydown" + std::to_string(key));
  }
  void KeyUp(int key) override { Log("keyup" + std::to_string(key)); }

 protected:
  // A null log makes the probe silent, for tests that only check geometry or order.
  void Log(const std::string& event) {
    if (mLog != nullptr) mLog->push_back(mName + ":" + event);
  }

 private:
  std::vector<std::string>* mLog;
  std::string mName;
};

class WidgetManagerTest : public ::testing::Test {
 protected:
  // The manager gets no application; the identical rectangles make mouse coordinates equal screen
  // coordinates.
  WidgetManagerTest() : mManager(nullptr) {
    mManager.SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600));
  }

  // std::exchange returns the collected events and leaves the log empty for the next step.
  std::vector<std::string> TakeLog() { return std::exchange(mLog, {}); }

  std::vector<std::string> mLog;
  WidgetManager mManager;
};

using Log = std::vector<std::string>;

TEST_F(WidgetManagerTest, NewChildGoesAfterItsZOrderGroupAndSendToBackStaysInIt) {
  Probe a(nullptr, "a", {}), b(nullptr, "b", {}), c(nullptr, "c", {}), w(nullptr, "w", {});
  // Children sort by mZOrder group: a and b share 0, w has 1 and c has 2, whatever the order they
  // are added in.
  c.mZOrder = 2;
  w.mZOrder = 1;
  for (Widget* child : {&a, &b, &c}) mManager.AddChildWidget(child);
  mManager.AddChildWidget(&w);
  mManager.AddChildWidget(&w);  // twice: ignored
  auto order = [this] { return std::vector<Widget*>(mManager.mChildren.begin(), mManager.mChildren.end()); };
  // w, added last, lands before c at the end of the zOrder-1 group.
  EXPECT_EQ(order(), (std::vector<Widget*>{&a, &b, &w, &c}));
  // w is alone in its group, so sending it to the back of that group moves nothing.
  mManager.SendToBack(&w);
  EXPECT_EQ(order(), (std::vector<Widget*>{&a, &b, &w, &c}));
  mManager.BringToFront(&a);
  EXPECT_EQ(order(), (std::vector<Widget*>{&b, &a, &w, &c}));
  // Re-ordering never leaves the widget's own group.
  mManager.PlaceInFront(&b, &w);
  // b cannot pass in front of w, which is in a higher group; it goes only as far as the end of its
  // own group.
  EXPECT_EQ(order(), (std::vector<Widget*>{&a, &b, &w, &c}));
  mManager.PlaceBehind(&c, &a);
  // c cannot go behind a, which is in a lower group, and it is already first in its own, so
  // nothing moves.
  EXPECT_EQ(order(), (std::vector<Widget*>{&a, &b, &w, &c}));
  // Within one group the move is plain: b goes directly behind a.
  mManager.PlaceBehind(&b, &a);
  EXPECT_EQ(order(), (std::vector<Widget*>{&b, &a, &w, &c}));
}

TEST_F(WidgetManagerTest, HeldButtonsStayWithTheCaptureWidgetAndHoverReturnsAfterRelease) {
  Probe a(&mLog, "A", {0, 0, 100, 100}), b(&mLog, "B", {200, 0, 100, 100});
  mManager.AddChildWidget(&a);
  mManager.AddChildWidget(&b);
  mManager.HandleMouseMove(10, 10);
  // A positive button argument is logged as button 0; the negative one below is logged as button
  // 1.
  mManager.HandleMouseDown(10, 10, 1);
  EXPECT_EQ(TakeLog(), (Log{"A:enter", "A:down0@10,10"}));

  // While a button is held the move is sent as a drag to the capture widget A, yet the hover still
  // follows the pointer: A leaves and B enters.
  mManager.HandleMouseMove(210, 20);  // a drag while held
  // The second press goes to the capture widget A, although the pointer is over B.
  mManager.HandleMouseDown(210, 20, -1);
  EXPECT_EQ(mManager.mCaptureWidget, &a);
  EXPECT_EQ(TakeLog(), (Log{"A:drag@210,20", "A:leave", "B:enter", "A:down1@210,20"}));

  mManager.HandleMouseUp(210, 20, 1);
  EXPECT_EQ(mManager.mCaptureWidget, &a);  // the right button is still held
  // Capture ends only once every held button is up; the hover already moved to B during the drag,
  // so no new enter is logged.
  mManager.HandleMouseUp(210, 20, -1);
  EXPECT_EQ(mManager.mCaptureWidget, nullptr);
  EXPECT_EQ(mManager.mOverWidget, &b);
  EXPECT_FALSE(a.mIsDown);
  EXPECT_EQ(TakeLog(), (Log{"A:up0", "A:up1"}));
}

TEST_F(WidgetManagerTest, HoverFollowsVisibilityInsetsAndDisabling) {
  Probe board(&mLog, "board", {0, 0, 800, 600});
  Probe button(&mLog, "button", {100, 100, 50, 50});
  // Insets shrink only the area that reacts to the mouse: bounds of 100..150 take hits only in
  // 110..140.
  button.mMouseInsets = Insets{10, 10, 10, 10};
  board.AddChildWidget(&button);
  board.mMouseVisible = false;  // the board ignores the mouse, its children do not
  mManager.AddChildWidget(&board);

  mManager.HandleMouseMove(105, 105);  // inside the bounds, outside the mouse rectangle
  EXPECT_EQ(mManager.mOverWidget, nullptr);
  int localX = 0, localY = 0;
  EXPECT_EQ(mManager.FindWidgetAt(120, 130, &localX, &localY), &button);
  // Local coordinates are measured from the widget's own corner, not from the inset area: 120 -
  // 100 = 20 and 130 - 100 = 30.
  EXPECT_EQ(Point(localX, localY), Point(20, 30));
  mManager.HandleMouseMove(120, 120);
  EXPECT_EQ(TakeLog(), (Log{"button:enter"}));

  // Hiding and showing re-check the hover at the last pointer position, 120,120, without any mouse
  // move.
  button.SetVisible(false);
  EXPECT_EQ(TakeLog(), (Log{"button:leave"}));
  button.SetVisible(true);
  EXPECT_EQ(TakeLog(), (Log{"button:enter"}));

  // Disabling drops the hover; FindAnyWidgetAt still reports disabled widgets while FindWidgetAt
  // skips them.
  button.SetDisabled(true);
  EXPECT_EQ(mManager.mOverWidget, nullptr);
  EXPECT_EQ(mManager.FindAnyWidgetAt(120, 120), &button);
  EXPECT_EQ(mManager.FindWidgetAt(120, 120), nullptr);
  button.SetDisabled(false);  // the pointer already rests on it
  EXPECT_EQ(TakeLog(), (Log{"button:leave", "button:enter"}));

  // Leaving the window clears the hover with a leave for the widget under the pointer.
  mManager.HandleMouseExit();
  EXPECT_EQ(TakeLog(), (Log{"button:leave"}));
}

TEST_F(WidgetManagerTest, FocusMovesOnPressTabAndIsReleasedWithKeysOnAppFocusLoss) {
  Probe first(&mLog, "first", {0, 0, 100, 100}, true), second(&mLog, "second", {100, 0, 100, 100}, true);
  Probe plain(&mLog, "plain", {200, 0, 100, 100});
  // Tab follows mTabNext and Shift+Tab follows mTabPrev; the links are one-way, so each direction
  // is set on its own widget.
  first.mTabNext = &second;
  second.mTabPrev = &first;
  for (Widget* w : {&first, &second, &plain}) mManager.AddChildWidget(w);

  mManager.HandleMouseDown(10, 10, 1);
  mManager.HandleMouseUp(10, 10, 1);
  mManager.HandleMouseDown(210, 10, 1);  // does not take the focus
  mManager.HandleMouseUp(210, 10, 1);
  EXPECT_EQ(mManager.mFocusWidget, &first);
  TakeLog();

  // The focused widget's Widget::KeyDown moves the focus before Probe logs, so first logs keydown9
  // after the blur and focus it caused, and the key up reaches the new focus.
  mManager.HandleKeyDown(VK_TAB);
  mManager.HandleKeyUp(VK_TAB);
  EXPECT_EQ(mManager.mFocusWidget, &second);
  mManager.HandleKeyDown(VK_SHIFT);
  // Shift is recorded as held in mKeyDown, so this Tab goes back through mTabPrev.
  mManager.HandleKeyDown(VK_TAB);
  EXPECT_EQ(mManager.mFocusWidget, &first);
  EXPECT_EQ(TakeLog(), (Log{"first:blur", "second:focus", "first:keydown9", "second:keyup9",
                            "second:keydown16", "second:blur", "first:focus", "second:keydown9"}));

  // Keys still held, the second Tab and Shift but not the released first Tab, get key ups at the
  // focused widget in key-code order (9, then 16), and then it loses the focus.
  mManager.HandleAppFocusLost();
  EXPECT_EQ(TakeLog(), (Log{"first:keyup9", "first:keyup16", "first:blur"}));
  EXPECT_FALSE(mManager.mKeyDown[VK_SHIFT]);
  // SetFocus still sends first a blur, but second's focus gain waits for the application to regain
  // focus.
  mManager.SetFocus(&second);  // gains it only with the application
  EXPECT_EQ(TakeLog(), (Log{"first:blur"}));
  mManager.HandleAppFocusGained();
  EXPECT_EQ(TakeLog(), (Log{"second:focus"}));

  Probe stranger(&mLog, "stranger", {});
  mManager.SetFocus(&stranger);  // not in this tree: the focus is cleared
  EXPECT_EQ(mManager.mFocusWidget, nullptr);
}

TEST_F(WidgetManagerTest, CtrlTabGoesOnlyToItsTargetAndItsReleaseIsSwallowed) {
  Probe focus(&mLog, "focus", {}, true), target(&mLog, "target", {});
  mManager.AddChildWidget(&focus);
  mManager.AddChildWidget(&target);
  mManager.SetFocus(&focus);
  // A Tab character typed while Control is held goes to mCtrlTabTarget instead of the focused
  // widget.
  mManager.mCtrlTabTarget = &target;
  TakeLog();
  mManager.HandleKeyDown(VK_CONTROL);
  mManager.HandleKeyChar(u'\t');
  // This Tab release belongs to the redirected Tab, so no widget sees it.
  mManager.HandleKeyUp(VK_TAB);
  mManager.HandleKeyUp(VK_CONTROL);
  // Control is up again, so the Tab character reaches the focused widget as usual.
  mManager.HandleKeyChar(u'\t');
  mManager.HandleKeyDown(1000);  // outside the key table: delivered, not recorded
  EXPECT_EQ(TakeLog(),
            (Log{"focus:keydown17", "target:char9", "focus:keyup17", "focus:char9", "focus:keydown1000"}));
}

TEST_F(WidgetManagerTest, ModalWidgetShutsMouseAndFocusOffBelowItUntilPopped) {
  Probe board(&mLog, "board", {0, 0, 800, 600});
  Probe button(&mLog, "button", {10, 10, 100, 100}, true);
  Probe dialog(&mLog, "dialog", {200, 200, 300, 200});
  Probe ok(&mLog, "ok", {10, 10, 50, 20});
  board.AddChildWidget(&button);
  dialog.AddChildWidget(&ok);
  mManager.AddChildWidget(&board);
  mManager.SetFocus(&button);
  mManager.HandleMouseMove(20, 20);
  TakeLog();

  mManager.AddChildWidget(&dialog);
  // Pushing shuts off everything below the dialog, so the hovered, focused button gets a leave and
  // a blur.
  mManager.PushModal(&dialog);
  EXPECT_EQ(TakeLog(), (Log{"button:leave", "button:blur"}));
  EXPECT_EQ(mManager.FindWidgetAt(20, 20), nullptr);
  // ok covers 210..260 by 210..230 on screen (dialog corner plus its own offset), so 215,215 hits
  // it.
  EXPECT_EQ(mManager.FindWidgetAt(215, 215), &ok);
  mManager.HandleMouseDown(20, 20, 1);
  mManager.HandleMouseUp(20, 20, 1);
  EXPECT_EQ(TakeLog(), (Log{}));

  // Below the modal widget everything still updates with the default flags.
  mManager.UpdateWidgets();
  EXPECT_EQ(TakeLog(), (Log{"board:update", "button:update", "dialog:update", "ok:update"}));
  mManager.PopModal(&board);  // not on top: ignored
  // mModalBase stays the top of the modal stack; only popping the widget on top has an effect.
  EXPECT_EQ(mManager.mModalBase, &dialog);

  mManager.PopModal(&dialog);
  EXPECT_EQ(mManager.mModalBase, nullptr);
  // Popping restores the focus saved at the push, so button gets the focus back.
  EXPECT_EQ(mManager.mFocusWidget, &button);
  EXPECT_EQ(mManager.FindWidgetAt(20, 20), &button);
  EXPECT_EQ(TakeLog(), (Log{"button:focus"}));

  // A modal mod that stops updates below.
  mManager.PushModal(&dialog, FlagsMod{0, WIDGETFLAG_UPDATE});
  mManager.UpdateWidgets();
  EXPECT_EQ(TakeLog(), (Log{"dialog:update", "ok:update"}));
  mManager.PopModal(&dialog);
}

TEST_F(WidgetManagerTest, RemovedWidgetIsForgottenEverywhereIncludingTheModalStack) {
  Probe board(&mLog, "board", {0, 0, 800, 600}, true), dialog(&mLog, "dialog", {100, 100, 100, 100});
  mManager.AddChildWidget(&board);
  mManager.AddChildWidget(&dialog);
  mManager.SetFocus(&board);
  mManager.HandleMouseMove(50, 50);
  mManager.HandleMouseDown(50, 50, 1);
  // Because nothing is stopped below, board is still the hover, capture and focus widget when it
  // is removed.
  mManager.PushModal(&dialog, FlagsMod{});  // nothing stopped below
  TakeLog();

  // Removal sends what the user would have seen: a leave for the hover, a button-0 up for the held
  // press and a blur for the focus.
  mManager.RemoveChildWidget(&board);
  EXPECT_EQ(mManager.mOverWidget, nullptr);
  EXPECT_EQ(mManager.mCaptureWidget, nullptr);
  EXPECT_EQ(mManager.mFocusWidget, nullptr);
  // The focus saved on the modal stack is cleared too, so popping cannot hand the focus back to a
  // removed widget.
  EXPECT_EQ(mManager.mModalStack.back().mPreviousFocus, nullptr);
  EXPECT_EQ(TakeLog(), (Log{"board:leave", "board:up0", "board:blur"}));
  mManager.PopModal(&dialog);
  EXPECT_EQ(mManager.mFocusWidget, nullptr);
}

TEST_F(WidgetManagerTest, DirtyMarksReachTheRootAndWhatIsDrawnAboveOrShowsThrough) {
  Probe board(nullptr, "board", {0, 0, 800, 600});
  Probe panel(nullptr, "panel", {100, 100, 200, 200});
  Probe label(nullptr, "label", {10, 10, 50, 20});
  Probe apart(nullptr, "apart", {600, 500, 100, 50});
  Probe glass(nullptr, "glass", {150, 150, 50, 50});
  // mHasAlpha makes glass translucent, which decides what must repaint beneath it when it changes.
  glass.mHasAlpha = true;
  panel.AddChildWidget(&label);
  for (Widget* w : {&board, &panel, &apart, &glass}) mManager.AddChildWidget(w);
  // Clears the manager too, so checking mManager.mDirty after a mark shows the mark reached the
  // root.
  auto clean = [&] {
    for (WidgetContainer* c :
         std::initializer_list<WidgetContainer*>{&mManager, &board, &panel, &label, &apart, &glass})
      c->mDirty = false;
  };
  // Lists the marked probes in a fixed order, so each expectation is one plain string.
  auto dirty = [&] {
    std::string names;
    for (Probe* p : {&board, &panel, &label, &apart, &glass})
      if (p->mDirty)
        names += std::string(names.empty() ? "" : " ") + (p == &board   ? "board"
                                                          : p == &panel ? "panel"
                                                          : p == &label ? "label"
                                                          : p == &apart ? "apart"
                                                                        : "glass");
    return names;
  };

  clean();
  label.MarkDirty();  // the panel repaints with it, and the glass drawn over the panel
  EXPECT_EQ(dirty(), "panel label glass");
  EXPECT_TRUE(mManager.mDirty);

  clean();
  board.MarkDirty();  // everything above that overlaps
  // label stays clean: the mark spreads to the board's overlapping siblings drawn later, not into
  // their children.
  EXPECT_EQ(dirty(), "board panel apart glass");

  clean();
  glass.MarkDirty();  // translucent: the opaque panel under it is repainted, not the board below that
  EXPECT_EQ(dirty(), "panel glass");

  clean();
  apart.SetVisible(false);  // the board repaints its area, and so all drawn over the board
  EXPECT_EQ(dirty(), "board panel apart glass");

  clean();
  board.mHasTransparentParts = true;
  panel.SetVisible(false);
  // With mHasTransparentParts set on the board, hiding panel marks only what overlaps panel's
  // 100..300 area; apart, at 600..700, stays clean, unlike when apart itself was hidden.
  EXPECT_EQ(dirty(), "board panel glass");
}

TEST_F(WidgetManagerTest, IsBelowWalksTheTreeDepthFirst) {
  Probe board(nullptr, "board", {}), button(nullptr, "button", {}), dialog(nullptr, "dialog", {});
  Probe ok(nullptr, "ok", {}), loose(nullptr, "loose", {});
  board.AddChildWidget(&button);
  dialog.AddChildWidget(&ok);
  mManager.AddChildWidget(&board);
  mManager.AddChildWidget(&dialog);
  // The depth-first walk meets board, button, dialog, ok in that order; IsBelow(x, y) holds when x
  // is met before y.
  EXPECT_TRUE(mManager.IsBelow(&board, &dialog));
  EXPECT_TRUE(mManager.IsBelow(&button, &dialog));
  EXPECT_TRUE(mManager.IsBelow(&button, &ok));
  EXPECT_FALSE(mManager.IsBelow(&ok, &button));
  EXPECT_FALSE(mManager.IsBelow(&dialog, &dialog));
  EXPECT_TRUE(mManager.IsBelow(&ok, &loose));  // met before one that never comes
  // A widget outside the tree is never met, so it is below nothing.
  EXPECT_FALSE(mManager.IsBelow(&loose, &ok));
}

TEST_F(WidgetManagerTest, MouseMappingScalesFromTheShownRectangleIntoTheBackBuffer) {
  struct Case {
    Rect mDest, mSource;
    Point mIn, mOut;
  };
  // Each point maps as (in - source corner) * dest size / source size + dest corner; letterboxed:
  // (960 - 160) * 800 / 1600 = 400 and 600 * 600 / 1200 = 300.
  const Case cases[] = {
      {{0, 0, 800, 600}, {0, 0, 800, 600}, {123, 456}, {123, 456}},
      {{0, 0, 800, 600}, {160, 0, 1600, 1200}, {160 + 800, 600}, {400, 300}},  // letterboxed, doubled
      {{0, 0, 800, 600}, {0, 60, 400, 300}, {200, 60}, {400, 0}},
      {{112, 84, 800, 600}, {112, 84, 800, 600}, {112, 84}, {112, 84}},  // centred in a larger window
  };
  for (const Case& c : cases) {
    mManager.SetMouseMapping(c.mDest, c.mSource);
    EXPECT_EQ(mManager.MapMouseToScreen(c.mIn.mX, c.mIn.mY), c.mOut);
    // The bounds add the dest offset on both sides: in the last case 800 + 2 * 112 = 1024 wide and
    // 600 + 2 * 84 = 768 high.
    EXPECT_EQ(mManager.GetBounds(),
              Rect(0, 0, c.mDest.mWidth + 2 * c.mDest.mX, c.mDest.mHeight + 2 * c.mDest.mY));
  }
}

TEST_F(WidgetManagerTest, ChildRemovedDuringTheUpdateWalkDoesNotStopItsSiblings) {
  class Remover final : public Probe {
   public:
    using Probe::Probe;
    // Widgets removed from the parent after this widget's own Update; the list is cleared, so a
    // later walk removes nothing more.
    std::vector<Widget*> mVictims;
    void Update() override {
      Probe::Update();
      for (Widget* victim : mVictims) mParent->RemoveChildWidget(victim);
      mVictims.clear();
    }
  };
  Remover first(&mLog, "first", {}), self(&mLog, "self", {});
  Probe second(&mLog, "second", {}), third(&mLog, "third", {}), fourth(&mLog, "fourth", {});
  first.mVictims = {&second};
  // first removes the sibling due to update next; self removes itself while it is being updated.
  self.mVictims = {&self};
  for (Widget* w : {static_cast<Widget*>(&first), static_cast<Widget*>(&second), static_cast<Widget*>(&self),
                    static_cast<Widget*>(&third), static_cast<Widget*>(&fourth)})
    mManager.AddChildWidget(w);
  mManager.UpdateWidgets();
  // second is skipped because it left before its turn, and self leaving during its own update does
  // not stop third and fourth.
  EXPECT_EQ(TakeLog(), (Log{"first:update", "self:update", "third:update", "fourth:update"}));
  mManager.UpdateWidgets();
  EXPECT_EQ(TakeLog(), (Log{"first:update", "third:update", "fourth:update"}));
}

// Records fills as "colour@x,y" to show what was drawn, where, and in which order.
class RecordingImage final : public Image {
 public:
  // Keeps only the fill's red channel and its corner; Painter puts its shade in red, so each entry
  // names which widget drew, where and in which pass.
  std::vector<std::string> mFills;
  RecordingImage() {
    mWidth = 800;
    mHeight = 600;
  }
  void FillRect(const Rect& rect, const Color& color, int drawMode) override {
    mFills.push_back(std::to_string(color.mRed) + "@" + std::to_string(rect.mX) + "," +
                     std::to_string(rect.mY));
  }
};

class Painter final : public Widget {
 public:
  Painter(int shade, Rect bounds, int onTopPriority = -1) : mShade(shade), mOnTopPriority(onTopPriority) {
    mX = bounds.mX;
    mY = bounds.mY;
    mWidth = bounds.mWidth;
    mHeight = bounds.mHeight;
  }
  void Draw(Graphics* g) override {
    g->SetColor(Color(mShade, 0, 0));
    g->FillRect(0, 0, 1, 1);
    // Asks the manager to call DrawOnTop later at this priority; a negative priority means no
    // on-top pass.
    if (mOnTopPriority >= 0) DeferOnTop(mOnTopPriority);
  }
  void DrawOnTop(Graphics* g) override {
    // shade + 1 tells the on-top fill from the normal one: the board draws 10, then 11.
    g->SetColor(Color(mShade + 1, 0, 0));
    g->FillRect(0, 0, 1, 1);
  }

 private:
  int mShade;
  int mOnTopPriority;
};

TEST_F(WidgetManagerTest, PaintRepaintsDirtyRootChildrenAndOnTopDrawingGoesUnderHigherPriorities) {
  RecordingImage screen;
  mManager.mScreenImage = &screen;
  Painter board(10, {0, 0, 800, 600}, 0);
  Painter piece(20, {5, 5, 10, 10});
  Painter dialog(30, {100, 100, 50, 50});
  // The dialog's priority 1 is above the board's on-top priority 0, which places the board's
  // DrawOnTop before the dialog.
  dialog.mPriority = 1;
  board.AddChildWidget(&piece);
  mManager.AddChildWidget(&board);
  mManager.AddChildWidget(&dialog);

  // The first paint draws every widget and returns true; the second finds nothing marked, draws
  // nothing and returns false.
  EXPECT_TRUE(mManager.PaintScreen());
  // The board's on-top drawing comes after the board's subtree, before the dialog.
  EXPECT_EQ(screen.mFills, (std::vector<std::string>{"10@0,0", "20@5,5", "11@0,0", "30@100,100"}));
  screen.mFills.clear();
  EXPECT_FALSE(mManager.PaintScreen());
  EXPECT_TRUE(screen.mFills.empty());

  dialog.MarkDirty();  // nothing above it, and the board is not touched
  EXPECT_TRUE(mManager.PaintScreen());
  EXPECT_EQ(screen.mFills, (std::vector<std::string>{"30@100,100"}));
  // The screen image is a local, so the manager is cleared of it before it goes out of scope.
  mManager.mScreenImage = nullptr;
}

}  // namespace
}  // namespace vantor
