/*
 * Checks the story boards, which read page text ids from an XML file, write each page letter by
 * letter, turn pages on clicks and then fade to a screen. The fixture owns the board through a
 * base pointer and registers it with a widget manager. Each tick updates the shared screen fade
 * first and the board second. The timings assume 100 ticks a second and 30 letters written per
 * second.
 */
#include "game/meta/story_board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/widget_manager.h"
#include "game/effects/screen_fade.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;
using zorvik_test::TempDir;

constexpr const char* kTurnSound = "sounds/interface/023_spell_book_list";

class StoryBoardTest : public ::testing::Test {
 protected:
  StoryBoardTest() : mManager(nullptr) {
    // Thirty letters write in a second.
    mServices.mTexts.LoadFromText(
        L"100 abcdefghijklmnopqrstuvwxyz0123\n101 A second page\n102 The end of it all, thirty letters\n");
    // Text 100 has exactly thirty letters, so page 0 lasts one second, and text 101 has 13. The
    // attribute names b, a and page_9 do not sort into 100, 101, 102, so the expected order can
    // only come from the file.
    mFile = mDir.Write("story.xml", "<story b=\"100\" a=\"101\" page_9=\"102\"/>");
  }
  ~StoryBoardTest() override {
    // The destructor body runs before the members are destroyed, so the board leaves the manager
    // before mStory, declared after it, frees the board.
    if (mStory != nullptr) mManager.RemoveChildWidget(mStory.get());
  }

  template <typename Board>
  Board& Open(const std::string& file) {
    auto board = std::make_unique<Board>(file, mServices);
    Board& result = *board;
    // Replacing mStory destroys any earlier board, so callers must first remove that board from
    // the manager, as the case loop below does.
    mStory = std::move(board);
    mManager.AddChildWidget(mStory.get());
    return result;
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      CScreenFade::Get().Update();
      mStory->Update();
    }
  }
  void Click() { mStory->MouseDown(400, 300, 1); }
  int CountSoundFiles(const std::string& path) const {
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  TempDir mDir;
  std::string mFile;
  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CStoryBoardBase> mStory;
};

TEST_F(StoryBoardTest, PagesAreTheAttributeValuesInFileOrder) {
  EXPECT_EQ(CStoryBoardBase::ReadPageTexts(mFile), (std::vector<int>{100, 101, 102}));
  EXPECT_TRUE(CStoryBoardBase::ReadPageTexts(mDir.Path("missing.xml")).empty());
  CStoryBoard& story = Open<CStoryBoard>(mFile);
  ASSERT_EQ(story.GetPages().size(), 3u);
  EXPECT_EQ(story.GetPages()[1], L"A second page");
  EXPECT_NEAR(story.GetDuration(), 1.0f, 1e-5f);  // thirty letters
}

TEST_F(StoryBoardTest, PageWritesItselfWithThePenAndAClickCompletesItWithoutTurning) {
  CStoryBoard& story = Open<CStoryBoard>(mFile);
  Tick(30);
  // The pen sound runs while letters are being written.
  EXPECT_TRUE(mServices.mPen);
  EXPECT_NEAR(double(story.GetVisibleLength()), 9.0, 1.0);  // 0.3 s of 30 letters a second
  EXPECT_EQ(story.GetHintAlpha(), 0.0f);
  Click();
  EXPECT_EQ(story.GetPage(), 0);
  EXPECT_TRUE(story.IsPageComplete());
  // The click fills in the whole page but keeps the page index and plays no turn sound.
  EXPECT_EQ(story.GetVisibleLength(), story.GetPages()[0].size());
  EXPECT_EQ(CountSoundFiles(kTurnSound), 0);
  Tick(60);
  EXPECT_FALSE(mServices.mPen) << "the pen stops once the page is written";
  EXPECT_EQ(story.GetHintAlpha(), 255.0f);
  Click();
  EXPECT_EQ(story.GetPage(), 1);
  // Turning resets the page clock and sets the new length: 13 letters at 30 a second.
  EXPECT_EQ(story.GetElapsed(), 0.0f);
  EXPECT_NEAR(story.GetDuration(), 13.0f / 30.0f, 1e-5f);
  EXPECT_EQ(CountSoundFiles(kTurnSound), 1);
}

TEST_F(StoryBoardTest, AfterTheLastPageEachStoryFadesToItsScreen) {
  struct Case {
    bool mEnd;
    const char* mScreen;
  };
  for (const Case& c : {Case{false, "data/map.xml"}, Case{true, "data/hall_of_fame.xml"}}) {
    mServices.mScreens.clear();
    mServices.mSoundFiles.clear();
    if (mStory != nullptr) mManager.RemoveChildWidget(mStory.get());
    CStoryBoardBase& story = c.mEnd ? static_cast<CStoryBoardBase&>(Open<CEndStoryBoard>(mFile))
                                    : static_cast<CStoryBoardBase&>(Open<CStoryBoard>(mFile));
    for (int page = 0; page < 3; ++page) {
      Click();  // completes the page
      // Each page takes two clicks, so six clicks go through all three pages and leave the command
      // set.
      Click();  // turns it
    }
    EXPECT_EQ(story.GetCommand(), "to_game");
    EXPECT_EQ(CountSoundFiles(kTurnSound), 3);
    Click();
    EXPECT_EQ(CountSoundFiles(kTurnSound), 3) << "no more pages to turn";
    // The screen changes only when the fade ends, so the loop ticks until a screen is requested,
    // at most 500 times.
    for (int i = 0; i < 500 && mServices.mScreens.empty(); ++i) Tick();
    EXPECT_EQ(mServices.mScreens, std::vector<std::string>{c.mScreen});
  }
  EXPECT_EQ(mServices.mMusic, "sounds/interface/win_melody.ogg");
}

TEST_F(StoryBoardTest, AStoryWithoutPagesLeavesOnTheFirstClick) {
  Open<CStoryBoard>(mDir.Path("missing.xml"));
  Tick(150);
  Click();
  // With no pages nothing is written, and the first click sets the leave command.
  EXPECT_EQ(mStory->GetVisibleLength(), 0u);
  EXPECT_EQ(static_cast<CStoryBoardBase&>(*mStory).GetCommand(), "to_game");
}

TEST_F(StoryBoardTest, WaterfallRockSlidesToItsEndAndStops) {
  CStoryBoard& story = Open<CStoryBoard>(mFile);
  Tick(6000);
  // The slide is clamped at 180 however long the board runs.
  EXPECT_EQ(story.GetWaterfallSlide(), 180.0f);
}

}  // namespace
}  // namespace zorvik
