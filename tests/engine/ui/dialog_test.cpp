#include "engine/ui/dialog.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/font/sys_font.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/control_recorder.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

using Events = std::vector<std::string>;

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    mApp.Init();
    mManager = mApp.GetWidgetManager();
  }

  // A modal OK/CANCEL dialog of the application at (200, 120, 400, 200).
  Dialog* ShowOkCancel(int id = 5) {
    auto* dialog =
        new Dialog(nullptr, nullptr, id, true, L"Header", L"Body text", L"", Dialog::BUTTONS_OK_CANCEL);
    dialog->SetBounds(200, 120, 400, 200);
    mApp.RegisterDialog(dialog);
    return dialog;
  }

  void Click(Widget* widget) {
    Rect bounds = widget->GetBounds();
    int x = bounds.mX + bounds.mWidth / 2, y = bounds.mY + bounds.mHeight / 2;
    mApp.Window().Post(WindowMessage::At(MessageKind::LButtonDown, x, y));
    mApp.Window().Post(WindowMessage::At(MessageKind::LButtonUp, x, y));
  }

  testing::HeadlessApp mApp;
  WidgetManager* mManager;
};

TEST_F(DialogTest, StandardButtonsSitAlongTheBottomInFrontOfTheDialogAndLeaveWithIt) {
  Dialog* dialog = ShowOkCancel();
  DialogButton* ok = dialog->mYesButton.get();
  DialogButton* cancel = dialog->mNoButton.get();
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(ok->mLabel, L"OK");
  EXPECT_EQ(cancel->mLabel, L"CANCEL");
  // (400 - 48 insets - 8 spacing) / 2 = 172 wide, 24 high, 24 above the bottom.
  EXPECT_EQ(ok->GetBounds(), Rect(224, 272, 172, 24));
  EXPECT_EQ(cancel->GetBounds(), Rect(404, 272, 172, 24));
  EXPECT_EQ(mManager->FindWidgetAt(300, 280), ok);  // the modal dialog lets its buttons be clicked

  // Other widgets brought to the front afterwards do not come between them.
  Widget cover;
  mManager->AddChildWidget(&cover);
  mManager->BringToFront(dialog);
  Events order;
  for (Widget* child : mManager->mChildren)
    order.push_back(child == dialog ? "dialog" : child == ok ? "ok" : child == cancel ? "cancel" : "other");
  EXPECT_EQ(order, (Events{"other", "dialog", "ok", "cancel"}));

  // Colours 3 and 4 are the buttons' label colours.
  dialog->SetColor(Dialog::COLOR_BUTTON_TEXT_HILITE, Color(1, 2, 3));
  EXPECT_EQ(cancel->GetColor(ButtonWidget::COLOR_LABEL_HILITE), Color(1, 2, 3));

  EXPECT_TRUE(mApp.CloseDialog(5));
  EXPECT_FALSE(mManager->HasChildWidget(ok));
  EXPECT_FALSE(mManager->HasChildWidget(cancel));
  mManager->RemoveChildWidget(&cover);
}

TEST_F(DialogTest, PressAndClickOfAStandardButtonReachTheListenerAndSetTheResult) {
  testing::ControlRecorder recorder;
  Dialog* dialog = ShowOkCancel();
  dialog->mDialogListener = &recorder;
  dialog->OnButtonPressed(Dialog::ID_NO, 1);
  dialog->OnButtonClicked(77);  // not a standard button
  EXPECT_EQ(dialog->mResult, INT_MAX);
  dialog->OnButtonClicked(Dialog::ID_NO);
  EXPECT_EQ(dialog->mResult, Dialog::ID_NO);
  EXPECT_EQ(recorder.Take(), (Events{"dialog-pressed 5 1001", "dialog-clicked 5 1001"}));
}

TEST_F(DialogTest, DraggingStopsEightPixelsBeyondTheScreenEdges) {
  Dialog* dialog = ShowOkCancel();
  mManager->HandleMouseDown(210, 130, 1);
  mManager->HandleMouseDrag(-500, 130);
  EXPECT_EQ(dialog->mX, -8);
  EXPECT_EQ(dialog->mYesButton->mX, -8 + 24);  // the buttons go along
  mManager->HandleMouseDrag(2000, 2000);
  EXPECT_EQ(dialog->mX + dialog->mWidth, 808);
  EXPECT_EQ(dialog->mY + dialog->mHeight, 608);
  // The grab point was kept 9 pixels inside the right edge, not far out where
  // the pointer went: coming back onto the screen moves the dialog at once.
  mManager->HandleMouseDrag(790, 2000);
  EXPECT_EQ(dialog->mX + dialog->mWidth, 799);
  mManager->HandleMouseUp(790, 2000, 1);
  EXPECT_FALSE(dialog->mDragging);
  mManager->HandleMouseDrag(0, 0);
  EXPECT_EQ(dialog->mX + dialog->mWidth, 799);
}

// Closes a dialog from its update a few ticks in, as a screen would.
class DialogCloser final : public Widget {
 public:
  DialogCloser(VantorAppBase* app, int id) : mApp(app), mDialogId(id) {}
  void Update() override {
    Widget::Update();
    if (mUpdateCount == 3) mApp->CloseDialog(mDialogId);
  }

 private:
  VantorAppBase* mApp;
  int mDialogId;
};

TEST_F(DialogTest, WaitForResultEndsWithTheClickedButtonOrTheLargestIntWhenClosedElsewhere) {
  for (int button : {Dialog::ID_YES, Dialog::ID_NO}) {
    Dialog* dialog = ShowOkCancel();
    Click(button == Dialog::ID_YES ? dialog->mYesButton.get() : dialog->mNoButton.get());
    EXPECT_EQ(dialog->WaitForResult(true), button);
    EXPECT_EQ(mApp.FindDialog(5), nullptr);  // killed on the way out
  }

  Dialog* kept = ShowOkCancel();
  Click(kept->mYesButton.get());
  EXPECT_EQ(kept->WaitForResult(false), Dialog::ID_YES);
  EXPECT_EQ(mApp.FindDialog(5), kept);

  // Closed by someone else inside the loop, and deleted there too.
  Dialog* closed = ShowOkCancel();
  DialogCloser closer(&mApp, 5);
  mManager->AddChildWidget(&closer);
  EXPECT_EQ(closed->WaitForResult(true), INT_MAX);
  EXPECT_EQ(mApp.FindDialog(5), nullptr);
  mManager->RemoveChildWidget(&closer);
}

TEST_F(DialogTest, PreferredHeightCountsOnlyTheBlocksPresent) {
  SysFont header("Arial Unicode MS", 14);
  struct Case {
    std::wstring mHeader, mFooter;
    int mButtonMode;
    int mExpected;
  };
  const int headerBlock = header.GetHeight() - header.GetAscentPadding();
  const Case cases[] = {
      {L"", L"", -1, 48},                                 // insets only
      {L"", L"", Dialog::BUTTONS_YES_NO, 48 + 24 + 8},    // buttons, nothing above them
      {L"", L"Go", Dialog::BUTTONS_FOOTER, 48 + 24 + 8},  // the footer is the button's label
      {L"Title", L"", -1, 48 + headerBlock},              // no space after a header with nothing below
      {L"Title", L"", Dialog::BUTTONS_YES_NO, 48 + headerBlock + 8 + 24 + 8},
      {L"", L"Foot", -1, 48 + header.GetLineSpacing()},
  };
  for (const Case& c : cases) {
    Dialog dialog(nullptr, nullptr, 1, false, c.mHeader, L"", c.mFooter, c.mButtonMode);
    EXPECT_EQ(dialog.GetPreferredHeight(400), c.mExpected) << c.mButtonMode;
  }
}

}  // namespace
}  // namespace vantor
