// The widget tree reaches the application only through WidgetApp, so it runs
// against a double with no application at all.
#include "engine/widgets/widget_app.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/cursor_kinds.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {
namespace {

class CursorRecorder final : public WidgetApp {
 public:
  void SetCursor(int kind) override { mCursors.push_back(kind); }
  bool Is3DAccelerated() const override { return false; }
  PlatformWindow* GetPlatformWindow() const override { return nullptr; }
  std::wstring GetString(const std::string& id, const std::wstring& fallback) const override {
    return fallback;
  }
  DialogListener* GetDefaultDialogListener() override { return nullptr; }
  bool StepApp(bool* didUpdate) override { return false; }
  Widget* FindDialogWidget(int id) override { return nullptr; }
  bool CloseDialog(int id) override { return false; }

  std::vector<int> mCursors;
};

TEST(WidgetApp, AWidgetReachesItsManagersAppElseTheInstalledOne) {
  CursorRecorder handed, installed, other;
  WidgetManager manager(&handed);
  Widget inTree, loose;
  manager.AddChildWidget(&inTree);

  loose.ShowHandCursor(true);  // nothing installed: nobody to tell
  InstallWidgetApp(&installed);
  loose.ShowHandCursor(true);
  inTree.ShowHandCursor(true);
  inTree.ShowHandCursor(false);
  UninstallWidgetApp(&other);  // not the installed one: changes nothing
  loose.ShowHandCursor(false);
  UninstallWidgetApp(&installed);
  loose.ShowHandCursor(true);

  EXPECT_EQ(handed.mCursors, (std::vector<int>{CURSOR_HAND, CURSOR_POINTER}));
  EXPECT_EQ(installed.mCursors, (std::vector<int>{CURSOR_HAND, CURSOR_POINTER}));
  EXPECT_TRUE(other.mCursors.empty());
  manager.RemoveChildWidget(&inTree);
}

}  // namespace
}  // namespace vantor
