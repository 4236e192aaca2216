#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/dialog.h"
#include "engine/widgets/widget_manager.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

class ButtonRecordingApp final : public testing::HeadlessApp {
 public:
  std::vector<int> mPressed, mClicked;
  int mModalOpened = 0, mModalClosed = 0;
  void OnButtonPressed(int id) override { mPressed.push_back(id); }
  void OnButtonClicked(int id) override { mClicked.push_back(id); }
  void OnModalOpened() override { mModalOpened++; }
  void OnModalClosed() override { mModalClosed++; }
};

class TallDialog final : public Dialog {
 public:
  using Dialog::Dialog;
  int GetPreferredHeight(int width) override { return width / 4; }
};

// Counts its own deletion.
class Tracked final : public Widget {
 public:
  explicit Tracked(int* deletions) : mDeletions(deletions) {}
  ~Tracked() override { ++*mDeletions; }

 private:
  int* mDeletions;
};

TEST(Dialogs, WidthZeroDialogIsHalfTheScreenCentredAtOneFifthDown) {
  ButtonRecordingApp app;
  app.Init();
  auto* dialog = new TallDialog(7, false, &app);
  app.RegisterDialog(dialog);
  EXPECT_EQ(dialog->GetBounds(), Rect(200, 120, 400, 100));
  EXPECT_EQ(app.FindDialog(7), dialog);
  EXPECT_TRUE(app.GetWidgetManager()->HasChildWidget(dialog));

  // A dialog with its own size keeps it.
  Dialog* sized = app.ShowDialog(8, false, L"", L"", L"", 0);
  EXPECT_EQ(sized->mWidth, 400);
  auto* fixed = new Dialog(9, false, &app);
  fixed->SetBounds(10, 20, 30, 40);
  app.RegisterDialog(fixed);
  EXPECT_EQ(fixed->GetBounds(), Rect(10, 20, 30, 40));
  EXPECT_EQ(app.CountDialogs(), 3);
}

TEST(Dialogs, DialogButtonsBecomeOffsetButtonIds) {
  ButtonRecordingApp app;
  app.OnDialogButtonPressed(4, 1000);
  app.OnDialogButtonPressed(4, 1001);
  app.OnDialogButtonPressed(4, 1002);  // other buttons are the dialog's own business
  app.OnDialogButtonClicked(12, 1000);
  app.OnDialogButtonClicked(12, 1001);
  EXPECT_EQ(app.mPressed, (std::vector<int>{2004, 3004}));
  EXPECT_EQ(app.mClicked, (std::vector<int>{2012, 3012}));
}

TEST(Dialogs, ModalDialogPushesTheModalBaseAndClosingPopsAndDefersTheDelete) {
  ButtonRecordingApp app;
  app.Init();
  WidgetManager* manager = app.GetWidgetManager();
  int deletions = 0;
  class CountedDialog final : public Dialog {
   public:
    CountedDialog(int* deletions, VantorAppBase* app) : Dialog(3, true, app), mDeletions(deletions) {}
    ~CountedDialog() override { ++*mDeletions; }
    int* mDeletions;
  };
  auto* dialog = new CountedDialog(&deletions, &app);
  dialog->mResult = -1;
  app.RegisterDialog(dialog);
  EXPECT_EQ(manager->mModalBase, dialog);
  EXPECT_EQ(app.mModalOpened, 1);

  // Registering another under the same id closes the first.
  EXPECT_TRUE(app.CloseDialog(3));
  EXPECT_FALSE(app.CloseDialog(3));
  EXPECT_EQ(dialog->mResult, 0);
  EXPECT_EQ(manager->mModalBase, nullptr);
  EXPECT_EQ(app.mModalClosed, 1);
  EXPECT_FALSE(manager->HasChildWidget(dialog));
  EXPECT_EQ(deletions, 0);  // not while someone may still be dispatching to it
  app.ProcessSafeDeleteList();
  EXPECT_EQ(deletions, 1);
}

TEST(SafeDelete, EntriesWaitUntilTheLoopUnwindsToTheirDepth) {
  // A widget whose tick runs a nested loop, as a dialog waiting for its result does.
  class NestedLoop final : public Widget {
   public:
    testing::HeadlessApp* mApp = nullptr;
    Widget* mInner = nullptr;
    int mDepthSeen = 0;
    bool mDone = false;
    int* mDeletions = nullptr;
    void Update() override {
      Widget::Update();
      if (mDone) return;
      mDone = true;
      mDepthSeen = mApp->mUpdateAppDepth;
      mApp->DeferDelete(mInner);
      mApp->mUpdateAppDepth++;  // inside the nested loop
      auto* deep = new Tracked(mDeletions);
      mApp->DeferDelete(deep);
      mApp->ProcessSafeDeleteList();
      EXPECT_EQ(*mDeletions, 1);  // only the entry made at the nested depth
      mApp->mUpdateAppDepth--;
    }
  };
  testing::HeadlessApp app;
  app.Init();
  int deletions = 0;
  NestedLoop loop;
  loop.mApp = &app;
  loop.mDeletions = &deletions;
  loop.mInner = new Tracked(&deletions);
  loop.SetBounds(0, 0, 10, 10);
  app.GetWidgetManager()->AddChildWidget(&loop);
  app.RunTicks(1);
  EXPECT_EQ(loop.mDepthSeen, 1);
  // The outer entry went with the tick's own pass over the list.
  EXPECT_EQ(deletions, 2);

  auto* early = new Tracked(&deletions);
  app.DeferDelete(early);  // depth 0: waits for the outermost loop to finish
  app.DeferDelete(early);  // queued once only
  app.RunTicks(2);
  EXPECT_EQ(deletions, 2);
  app.ProcessSafeDeleteList();
  EXPECT_EQ(deletions, 3);
  app.GetWidgetManager()->RemoveChildWidget(&loop);
}

}  // namespace
}  // namespace vantor
