/*
 * Tests the level map on five points at x 100 to 500, y 300, with level 4 a boss. It covers the
 * picture chosen for each point state, hovering within a point's radius and pressing points. An
 * active point starts its level after 20 ticks, a completed one opens its statistics dialog and a
 * boss opens the boss dialog. It also covers the handover from a won level, which drives the star
 * and the travelling arrow, plus the awards button and the frame rate. WonUpTo builds profile
 * progress and HandOver fills the handover the map takes when it opens. MouseAt sets the manager's
 * last mouse position, which the map reads on Update, and Tick updates the map and then the
 * dialogs.
 */
#include "game/meta/map_board.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/effects/screen_fade.h"
#include "game/meta/replay_dialogs.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

// The arrow is drawn this far from its point on both axes.
constexpr float kOffset = CMapBoard::ARROW_OFFSET;

// Five points on a line, 100 pixels apart, with a boss at level 4.
class MapBoardTest : public ::testing::Test {
 protected:
  MapBoardTest() : mManager(nullptr) {
    for (int level = 1; level <= 5; ++level) {
      // Each entry holds a file name, a level number, and the point's x and y.
      mServices.mSettings.mMapSettings.push_back(
          {"level_" + std::to_string(level) + ".xml", level, 100.0f * float(level), 300.0f});
    }
    // Marks level 4 as a boss, which WonUpTo gives no medal.
    mServices.mBossLevels[4] = 2;
    mServices.GetProfileStore().CreateProfile(L"player");
  }
  ~MapBoardTest() override {
    if (mMap != nullptr) mManager.RemoveChildWidget(mMap.get());
  }

  CProfile& Profile() { return *mServices.GetProfileStore().GetCurrentProfile(); }
  // Marks the levels below `level` won with the medal and opens `level`.
  void WonUpTo(int level, const std::string& medal = "award_level_gold") {
    CProfileStore& profiles = mServices.GetProfileStore();
    for (int won = 1; won < level; ++won) {
      profiles.AddMedal(std::to_string(won), "level_complete_flag");
      if (!mServices.mBossLevels.count(won)) profiles.AddMedal(std::to_string(won), medal);
      profiles.AdvanceLevel(won);
    }
  }
  CMapBoard& Open() {
    // Unregisters the old map before it is freed.
    if (mMap != nullptr) mManager.RemoveChildWidget(mMap.get());
    mMap = std::make_unique<CMapBoard>("data/map.xml", mServices);
    mManager.AddChildWidget(mMap.get());
    mMap->SetBounds(0, 0, 800, 600);
    return *mMap;
  }
  // What a board leaving a won level hands the map.
  void HandOver(int level, bool firstTime) {
    // Reset first, so that no field from an earlier handover survives.
    mServices.mHandover = CScreenHandover();
    mServices.mHandover.mLevelNumber = level;
    mServices.mHandover.mFirstCompletion = firstTime;
  }
  void MouseAt(float x, float y) {
    // The manager keeps whole pixels, so the position is rounded to the nearest one.
    mManager.mLastMouseX = int(std::lround(x));
    mManager.mLastMouseY = int(std::lround(y));
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      mMap->Update();
      mServices.UpdateDialogs();
    }
  }
  // Until the fade-in has ended.
  void TickUntilFadeIdle() {
    // At most 300 ticks.
    for (int i = 0; i < 300 && !CScreenFade::Get().IsIdle(); ++i) Tick();
  }
  // Settings are zero-based, so level n is entry n - 1.
  std::string Point(int level) const { return mMap->PointPicture(mServices.mSettings.mMapSettings[size_t(level - 1)]); }
  int CountSoundFiles(const std::string& path) const {
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CMapBoard> mMap;
};

TEST_F(MapBoardTest, ANewProfileHasOnlyTheFirstPointActiveAndTheArrowOnIt) {
  CMapBoard& map = Open();
  EXPECT_EQ(map.GetLastLevel(), 0);
  EXPECT_EQ(Point(1), "point_active");
  for (int level = 2; level <= 5; ++level) EXPECT_EQ(Point(level), "point_closed") << level;
  // The arrow sits at point 1 plus the offset.
  EXPECT_FLOAT_EQ(map.GetArrowX(), 100.0f + kOffset);
  EXPECT_FLOAT_EQ(map.GetArrowY(), 300.0f + kOffset);
  EXPECT_TRUE(map.IsArrowShown());
  EXPECT_EQ(mServices.mMusic, "music/menu_theme.ogg");
}

TEST_F(MapBoardTest, TheFinishedGameShowsEveryMedalNoActivePointAndNoArrow) {
  // Five points stand for the game here; the arrow goes once level 35 has a result.
  WonUpTo(6, "award_level_silver");
  mServices.GetProfileStore().AddMedal("35", "level_complete_flag");
  // The arrow is hidden only because level 35 has a result and the level counter is past it.
  Profile().mLevel = 36;
  CMapBoard& map = Open();
  EXPECT_FALSE(map.IsArrowShown());
  for (int level : {1, 2, 3, 5}) EXPECT_EQ(Point(level), "point_silver") << level;
  EXPECT_EQ(Point(4), "point_red");
  // No level score was set, so the total is 0.
  EXPECT_EQ(map.GetTotalScore(), 0);
}

TEST_F(MapBoardTest, APointIsHoveredOnlyCloserThanItsRadiusAndOnlyWhenOpen) {
  WonUpTo(3);
  CMapBoard& map = Open();
  // 14 pixels from the centre is inside the radius.
  MouseAt(300.0f + 14.0f, 300.0f);  // the active point, level 3
  Tick();
  EXPECT_EQ(map.GetHoverLevel(), 3);
  EXPECT_EQ(CountSoundFiles("sounds/interface/046_blue_button_over"), 1);
  EXPECT_EQ(Point(3), "point_active_over");
  MouseAt(200.0f, 300.0f + 15.0f);  // completed level 2, on the radius
  Tick();
  // Exactly on the radius, at 15 pixels, does not count as a hover.
  EXPECT_EQ(map.GetHoverLevel(), -1);
  MouseAt(200.0f, 300.0f);
  Tick();
  EXPECT_EQ(map.GetHoverLevel(), 2);
  EXPECT_EQ(Point(2), "point_gold_over");
  MouseAt(500.0f, 300.0f);  // closed
  Tick();
  EXPECT_EQ(map.GetHoverLevel(), -1);
  map.MouseDown(500, 300, 1);
  // Pressing a closed point still starts the click timer.
  EXPECT_GT(map.GetClickTimer(), 0.0f);
}

TEST_F(MapBoardTest, PressingTheActivePointFadesOutAndStartsItsLevelWithoutADialog) {
  WonUpTo(2);
  CMapBoard& map = Open();
  // Tests that press a point first let the opening fade end.
  TickUntilFadeIdle();
  MouseAt(200.0f, 300.0f);
  Tick();
  map.MouseDown(200, 300, 1);
  EXPECT_EQ(CountSoundFiles("sounds/interface/045_blue_button_click"), 1);
  // The point shows its pressed picture.
  EXPECT_EQ(Point(2), "point_active_down");
  Tick(19);
  EXPECT_TRUE(map.GetCommand().empty());
  Tick();
  // The command is set on the 20th tick after the press.
  EXPECT_EQ(map.GetCommand(), "to_game");
  // The active point starts its level without a statistics dialog.
  EXPECT_FALSE(mServices.IsDialogOpen(DIALOG_MAP_LEVEL_STATISTICS));
  for (int i = 0; i < 200 && mServices.mScreens.empty(); ++i) Tick();
  ASSERT_FALSE(mServices.mScreens.empty());
  // The screen path comes from the point's file name.
  EXPECT_EQ(mServices.mScreens.back(), "data/levels/level_2.xml");
}

TEST_F(MapBoardTest, PressingACompletedPointOpensItsStatisticsAndTheReplayStartsIt) {
  WonUpTo(4);
  mServices.GetProfileStore().SetLevelScore(2, 345);
  CMapBoard& map = Open();
  TickUntilFadeIdle();
  MouseAt(200.0f, 300.0f);
  Tick();
  map.MouseDown(200, 300, 1);
  Tick(20);
  ASSERT_TRUE(mServices.IsDialogOpen(DIALOG_MAP_LEVEL_STATISTICS));
  auto* dialog = dynamic_cast<CReplayLevelsDialog*>(mServices.GetDialog(DIALOG_MAP_LEVEL_STATISTICS));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetScore(), 345);
  // The gold medal comes from WonUpTo.
  EXPECT_EQ(dialog->GetAwards(), std::vector<std::string>{"award_level_gold"});
  EXPECT_FLOAT_EQ(map.GetClickTimer(), 10.0f);

  // No other point reacts while the dialog is open.
  MouseAt(100.0f, 300.0f);
  Tick();
  // While the dialog is open the hover stays on the pressed point and the map is shaded.
  EXPECT_EQ(map.GetHoverLevel(), 2);
  EXPECT_GT(map.GetShade(), 0.0f);

  // Replay is clicked only once the dialog is live.
  for (int i = 0; i < 200 && !dialog->IsLive(); ++i) Tick();
  dialog->OnButtonClicked(2);  // replay
  // The map gets its command only after the dialog has closed.
  for (int i = 0; i < 100 && mServices.IsDialogOpen(DIALOG_MAP_LEVEL_STATISTICS); ++i) Tick();
  EXPECT_EQ(map.GetCommand(), "to_game");
  for (int i = 0; i < 200 && mServices.mScreens.empty(); ++i) Tick();
  ASSERT_FALSE(mServices.mScreens.empty());
  EXPECT_EQ(mServices.mScreens.back(), "data/levels/level_2.xml");
}

TEST_F(MapBoardTest, ABossPointOpensTheBossStatisticsAndIsRedInEveryState) {
  WonUpTo(5);
  CMapBoard& map = Open();
  // The boss point is red when idle, hovered and pressed.
  EXPECT_EQ(Point(4), "point_red");
  TickUntilFadeIdle();
  MouseAt(400.0f, 300.0f);
  Tick();
  EXPECT_EQ(Point(4), "point_red_over");
  map.MouseDown(400, 300, 1);
  EXPECT_EQ(Point(4), "point_red_down");
  Tick(20);
  // Boss levels open their own statistics dialog.
  EXPECT_TRUE(mServices.IsDialogOpen(DIALOG_MAP_BOSS_STATISTICS));
}

TEST_F(MapBoardTest, AFirstGoldWinBurstsTheStarAndTheArrowTravelsToTheNextPoint) {
  WonUpTo(3);  // level 2 has just been won for the first time with gold
  // Marks level 2 as won for the first time.
  HandOver(2, true);
  CMapBoard& map = Open();
  EXPECT_EQ(mServices.mHandover.mLevelNumber, 0);  // taken once
  // Animation state 1 holds while the fade runs, and state 2 begins after it.
  EXPECT_EQ(map.GetAnimState(), 1);
  EXPECT_EQ(map.GetStarLevel(), 2);
  // Until the star finishes, level 2 shows "point_open" rather than gold.
  EXPECT_EQ(Point(2), "point_open");
  EXPECT_EQ(Point(3), "point_active");
  EXPECT_FLOAT_EQ(map.GetArrowX(), 200.0f + kOffset);
  // The arrow starts at the won point and aims at the next one.
  EXPECT_FLOAT_EQ(map.GetArrowTargetX(), 300.0f + kOffset);

  // Nothing can be hovered during the scene.
  MouseAt(300.0f, 300.0f);
  TickUntilFadeIdle();
  EXPECT_EQ(map.GetAnimState(), 2);
  // The mouse is over point 3, but no hover registers during the scene.
  EXPECT_EQ(map.GetHoverLevel(), -1);
  // 100 pixels at 1.5 a tick.
  Tick(66);
  // 66 ticks at 1.5 pixels cover 99 pixels, so the arrow is still short.
  EXPECT_LT(map.GetArrowX(), 300.0f + kOffset);
  Tick();
  // The 67th tick reaches the target and stops there.
  EXPECT_FLOAT_EQ(map.GetArrowX(), 300.0f + kOffset);
  EXPECT_LT(map.GetGoldStar(), 50.0f);
  // Waits up to 200 ticks for the scene to end.
  for (int i = 0; i < 200 && map.GetAnimState() != 0; ++i) Tick();
  EXPECT_EQ(map.GetAnimState(), 0);
  EXPECT_EQ(map.GetStarLevel(), -1);
  EXPECT_EQ(CountSoundFiles("sounds/interface/047_map_star"), 1);
  EXPECT_EQ(Point(2), "point_gold");
}

TEST_F(MapBoardTest, AFirstBossWinHasNoStarButTheArrowTravels) {
  WonUpTo(5);
  HandOver(4, true);
  CMapBoard& map = Open();
  // A boss win plays no star.
  EXPECT_EQ(map.GetStarLevel(), -1);
  EXPECT_EQ(Point(4), "point_red");
  TickUntilFadeIdle();
  for (int i = 0; i < 200 && map.GetAnimState() != 0; ++i) Tick();
  // The arrow travels from point 4 to point 5.
  EXPECT_FLOAT_EQ(map.GetArrowX(), 500.0f + kOffset);
  EXPECT_EQ(CountSoundFiles("sounds/interface/047_map_star"), 0);
  EXPECT_EQ(Point(4), "point_red");
}

TEST_F(MapBoardTest, AReplayWithoutAMedalLeavesTheMapAsItWas) {
  WonUpTo(4);
  mServices.GetProfileStore().ClearMedals("2");
  // Level 2 keeps only its completion flag, with no medal.
  mServices.GetProfileStore().AddMedal("2", "level_complete_flag");
  HandOver(2, false);
  CMapBoard& map = Open();
  // No medal means no star and no travel, and the arrow stays on the active point 4.
  EXPECT_EQ(map.GetAnimState(), 0);
  EXPECT_EQ(map.GetStarLevel(), -1);
  EXPECT_FLOAT_EQ(map.GetArrowX(), 400.0f + kOffset);
  EXPECT_EQ(Point(2), "point_empty");

  // With a medal the star plays on the point, and the arrow stays.
  mServices.GetProfileStore().AddMedal("2", "award_level_bronze");
  // A replay that earned a medal plays the star at the bronze starting value while the arrow stays
  // put.
  HandOver(2, false);
  CMapBoard& again = Open();
  EXPECT_EQ(again.GetStarLevel(), 2);
  EXPECT_FLOAT_EQ(again.GetBronzeStar(), 0.0f);
  EXPECT_FLOAT_EQ(again.GetArrowX(), 400.0f + kOffset);
}

TEST_F(MapBoardTest, TheAwardsButtonOpensTheOverview) {
  CMapBoard& map = Open();
  // The button must exist before it is clicked.
  ASSERT_NE(map.GetButton(CMapBoard::kAwardsButton), nullptr);
  map.OnButtonClicked(CMapBoard::kAwardsButton);
  EXPECT_TRUE(mServices.IsDialogOpen(DIALOG_AWARDS));
  EXPECT_EQ(CountSoundFiles("sounds/interface/011_stone_button_click"), 1);
}

// The water and the arrow change 25 times a second: the map asks for a frame
// when one of them shows its next picture, not on every tick.
TEST_F(MapBoardTest, DrawsAFrameWhenTheWaterOrTheArrowShowsItsNextPicture) {
  Open();
  TickUntilFadeIdle();
  int frames = 0;
  // A Graphics object with no image target, so each draw produces nothing to inspect.
  vantor::Graphics nowhere(nullptr);
  for (int tick = 0; tick < 100; ++tick) {
    Tick();
    // Only ticks on which the map asked for a frame are counted, drawn and cleared.
    if (!mMap->mDirty) continue;
    ++frames;
    mMap->Draw(&nowhere);
    mMap->mDirty = false;
  }
  // About 25 frames in 100 ticks, one for each picture change at 25 a second.
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 26);
}

}  // namespace
}  // namespace zorvik
