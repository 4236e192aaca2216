/*
 * Tests the tutorial dialog against a fake game services object, which records pen and sound
 * requests and supplies the page texts. Each test builds a CDialog from an XML file in a scratch
 * folder, then drives it by calling Update a set number of times and clicking. The page, arrow,
 * frame and timing results are read back through the dialog's getters. The timing checks assume
 * 100 updates per second: a page waits one second, then writes its sixty letters over two seconds.
 */
#include "game/play/tutorial_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/fake_game_services.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;
using zorvik_test::TempDir;

// The sound file that should be logged once each time a page turns.
constexpr const char* kTurnSound = "sounds/interface/023_spell_book_list";

class TutorialDialogTest : public ::testing::Test {
 protected:
  TutorialDialogTest() {
    // Text 200 has sixty letters: two seconds of writing.
    mServices.mTexts.LoadFromText(L"200 " + std::wstring(60, L'x') + L"\n201 Second page\n");
  }
  std::string Write(const std::string& xml) { return mDir.Write("dialog.xml", xml); }
  // Only the last Update result is kept, so mFinished tells whether the final tick reported the
  // dialog as done.
  void Tick(CDialog& dialog, int ticks) {
    for (int i = 0; i < ticks; ++i) mFinished = dialog.Update();
  }
  // Counts how often a path appears in the fake's sound-file log, so a test can require that a
  // sound played exactly once.
  int CountSoundFiles(const std::string& path) const {
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  TempDir mDir;
  FakeGameServices mServices;
  bool mFinished = false;
};

TEST_F(TutorialDialogTest, PageWritesFromOneSecondOnAndClicksCompleteThenTurnIt) {
  // The unknown <skipped/> element between the two pages is ignored, which is why exactly two
  // pages are expected.
  CDialog dialog(mServices, Write(R"(<d><page text="200"/><skipped/><page text="201"/></d>)"));
  ASSERT_EQ(dialog.GetPages().size(), 2u);
  EXPECT_EQ(dialog.GetTop(), CDialog::kDefaultTop);
  EXPECT_FALSE(dialog.IsBig());
  Tick(dialog, 99);
  EXPECT_FALSE(mServices.mPen) << "the writing waits a second";
  EXPECT_EQ(dialog.GetPages()[0].GetShownLength(), 0u);
  // 99 + 102 = 201 ticks: one second of waiting plus about one second of writing, so about 30 of
  // the 60 letters show.
  Tick(dialog, 102);  // one second into the writing
  EXPECT_TRUE(mServices.mPen);
  EXPECT_NEAR(double(dialog.GetPages()[0].GetShownLength()), 30.0, 1.0);
  // At 302 ticks, just over two seconds of writing have passed, so the whole page is written.
  Tick(dialog, 101);
  EXPECT_TRUE(dialog.GetPages()[0].IsWritten()) << "complete two seconds after it began";
  EXPECT_EQ(CountSoundFiles("sounds/interface/012_paper_show"), 1);

  CDialog clicked(mServices, Write(R"(<d><page text="200"/><page text="201"/></d>)"));
  // 150 ticks is half a second into the writing, so the first page is still unfinished when
  // clicked.
  Tick(clicked, 150);
  // A click on an unfinished page completes its text without turning the page, so no turn sound is
  // logged yet.
  clicked.Click(0, 0);
  EXPECT_EQ(clicked.GetPages()[0].GetShownLength(), 60u);
  EXPECT_EQ(clicked.GetPageIndex(), 0);
  EXPECT_EQ(CountSoundFiles(kTurnSound), 0);
  clicked.Click(0, 0);
  Tick(clicked, 1);
  EXPECT_EQ(clicked.GetPageIndex(), 1);
  EXPECT_EQ(CountSoundFiles(kTurnSound), 1);
  // The last page turned, the dialog fades out and finishes.
  clicked.Click(0, 0);
  clicked.Click(0, 0);
  Tick(clicked, 1);
  EXPECT_TRUE(clicked.IsClosing());
  // The fade is given at most 200 ticks to report that the dialog is finished.
  for (int i = 0; i < 200 && !mFinished; ++i) Tick(clicked, 1);
  EXPECT_TRUE(mFinished);
  EXPECT_FALSE(mServices.mPen);
}

// Without a file there are no pages, and the very first Update already reports the dialog as
// finished.
TEST_F(TutorialDialogTest, MissingFileClosesAtOnce) {
  CDialog dialog(mServices, mDir.Path("missing.xml"));
  EXPECT_TRUE(dialog.GetPages().empty());
  EXPECT_TRUE(dialog.Update());
}

TEST_F(TutorialDialogTest, ArrowsNeedThreeWordsAndAKnownName) {
  struct Case {
    const char* mArrow;
    bool mShown;
  };
  // Only a known arrow name with exactly two numbers after it is shown: a missing number, an
  // unknown name (arrow_5) and a fourth word each hide it.
  for (const Case& c : {Case{"arrow_7 210 145", true}, Case{"arrow_7 210", false}, Case{"arrow_5 1 2", false},
                        Case{"arrow_1 1 2 3", false}}) {
    CDialog dialog(mServices, Write(std::string("<d arrow=\"") + c.mArrow + "\"><p text=\"201\"/></d>"));
    EXPECT_EQ(dialog.HasArrow(), c.mShown) << c.mArrow;
  }
}

TEST_F(TutorialDialogTest, AttributesOfTheRootShapeTheDialog) {
  CDialog dialog(mServices,
                 Write(R"(<d big_dialog="1" pos_y="120" specail_marker="need_draw_bottle"><p text="201"/></d>)"));
  EXPECT_TRUE(dialog.IsBig());
  EXPECT_EQ(dialog.GetTop(), 120.0f);
  EXPECT_EQ(dialog.GetMarker(), "need_draw_bottle");
  // Setting big_dialog switches the page frame to the second frame image.
  EXPECT_EQ(dialog.GetPages()[0].mFrame, "images/hud/dialogs/dialog_frame_02");
  // A big dialog brings in the enchantress before the frame shows.
  Tick(dialog, 50);
  // After 50 ticks the big dialog's frame is still invisible; after 110 ticks it has begun to fade
  // in.
  EXPECT_EQ(dialog.mFrameAlpha, 0.0f);
  Tick(dialog, 60);
  EXPECT_GT(dialog.mFrameAlpha, 0.0f);
}

}  // namespace
}  // namespace zorvik
