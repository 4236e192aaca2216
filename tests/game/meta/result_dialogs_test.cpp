/*
 * Drives the result dialogs through a fake service layer and checks three things: what each dialog
 * writes to the profile, how it counts and reveals on update ticks, and which follow-up it reports
 * to the listener once closed. ShowResultDialog takes a CGameResult for level 7. The profile
 * writes are checked at once, before any tick; the dialog is then fetched by its id and stepped
 * with UpdateDialogs. These timings read 100 updates as one second: the score count ends within
 * 100 ticks and each award takes about 50.
 */
#include "game/meta/result_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/profile_store.h"
#include "game/meta/outcome_dialogs.h"
#include "game/meta/replay_dialogs.h"
#include "game/meta/win_dialog.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

// Keeps every follow-up in arrival order, so a test can check both that a dialog reported and that
// it reported only once.
class RecordingListener : public CResultListener {
 public:
  void OnResultDialogClosed(CResultFollowUp followUp) override { mFollowUps.push_back(followUp); }
  std::vector<CResultFollowUp> mFollowUps;
};

class ResultDialogsTest : public ::testing::Test {
 protected:
  ResultDialogsTest() {
    // Both pictures are registered before any dialog opens, since the dialogs look them up by
    // these paths.
    mServices.AddImage("images/mainmenu/statistic_menuparts/statistic_menu", 320, 400);
    mServices.AddImage("images/mainmenu/statistic_menuparts/button_ok", 100, 30);
    mServices.GetProfileStore().CreateProfile(L"player");
    // Level 7 matches the result's level, so a win there is the newest level and moves the profile
    // on to 8.
    Profile().mLevel = 7;
  }

  CProfile& Profile() { return *mServices.GetProfileStore().GetCurrentProfile(); }
  CProfileStore& Profiles() { return mServices.GetProfileStore(); }

  // A won level 7 as the board reports it.
  template <typename Dialog>
  Dialog& Show(CResultKind kind, int lives, std::vector<std::string> awards = {}, int score = 500) {
    CGameResult result;
    result.mKind = kind;
    result.mLevelNumber = 7;
    result.mScore = score;
    result.mLives = lives;
    result.mAwards = std::move(awards);
    result.mSeconds = 125;
    result.mSizeName = "medium";
    mServices.ShowResultDialog(result, mListener);
    // Indexed by the kind's integer value, so this order must match the order of CResultKind; a
    // mismatch makes the cast below fail and the returned reference null.
    const int ids[] = {DIALOG_LEVEL_STATISTICS, DIALOG_BOSS_VICTORY, DIALOG_DEFEAT, DIALOG_BOSS_DEFEAT,
                       DIALOG_SURVIVAL_RESULTS};
    auto* dialog = dynamic_cast<Dialog*>(mServices.GetDialog(ids[int(kind)]));
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) mServices.UpdateDialogs();
  }
  void TickUntilLive(CResultDialog& dialog) {
    // The 200-tick cap stops a dialog that never becomes live from hanging the test; the assert
    // then fails it.
    for (int i = 0; i < 200 && !dialog.IsLive(); ++i) Tick();
    ASSERT_TRUE(dialog.IsLive());
  }
  int CountSoundFiles(const std::string& path) const {
    return int(std::count(mServices.mSoundFiles.begin(), mServices.mSoundFiles.end(), path));
  }

  FakeGameServices mServices;
  RecordingListener mListener;
};

TEST_F(ResultDialogsTest, TheStatisticsRecordTheWinAsTheyOpen) {
  Show<CWinDialog>(CResultKind::LevelStatistics, 4, {"award_ice_lord_gold", "award_unlocker_silver"});
  EXPECT_EQ(Profile().mLevel, 8);
  EXPECT_EQ(Profiles().GetLevelScore(7), 500);
  // Four lives earn the level gold, and it joins the two awards from the board in the stored set.
  EXPECT_EQ(Profiles().GetMedals(7), (std::set<std::string>{"award_ice_lord_gold", "award_level_gold",
                                                            "award_unlocker_silver"}));
  // Nothing is reported while the dialog is still open.
  EXPECT_EQ(mListener.mFollowUps.size(), 0u);
}

TEST_F(ResultDialogsTest, TheLevelAwardFollowsTheLivesLeft) {
  const std::pair<int, const char*> cases[] = {
      {3, "award_level_gold"}, {2, "award_level_silver"}, {1, "award_level_bronze"}, {0, ""}};
  for (const auto& [lives, award] : cases) {
    SCOPED_TRACE(lives);
    // Clears the set left by the previous pass, so each case sees only its own award.
    Profiles().ClearMedals("7");
    CWinDialog& dialog = Show<CWinDialog>(CResultKind::LevelStatistics, lives);
    // An empty string stands for no award at zero lives.
    const std::vector<std::string> expected = *award ? std::vector<std::string>{award} : std::vector<std::string>{};
    EXPECT_EQ(dialog.GetPendingAwards(), expected);
    EXPECT_EQ(Profiles().HasMedal(7, "award_level_gold"), lives >= 3);
  }
}

TEST_F(ResultDialogsTest, AWeakerReplayKeepsTheBestScoreButTheLatestAwards) {
  Show<CWinDialog>(CResultKind::LevelStatistics, 3, {}, 900);
  // The board empties the set before the next win.
  Profiles().ClearMedals("7");
  // The flag entry has no picture, so the map's list below leaves it out while the bronze shows.
  Profiles().AddMedal("7", "level_complete_flag");
  Show<CWinDialog>(CResultKind::LevelStatistics, 1, {}, 400);
  EXPECT_EQ(Profiles().GetLevelScore(7), 900);
  EXPECT_TRUE(Profiles().HasMedal(7, "award_level_bronze"));
  EXPECT_FALSE(Profiles().HasMedal(7, "award_level_gold"));
  // Winning an older level leaves the profile's level where it was.
  EXPECT_EQ(Profile().mLevel, 8);
  CReplayLevelsDialog map(mServices, "images/mainmenu/worldmap_menuparts/level_statistic_menu", 7);
  EXPECT_EQ(map.GetScore(), 900);
  // The map reads the stored best score of 900 but the medals of the latest, weaker win.
  EXPECT_EQ(map.GetAwards(), std::vector<std::string>{"award_level_bronze"});
}

TEST_F(ResultDialogsTest, TheDialogAppearsAfterItsDelayAndOkFirstCompletesTheCount) {
  CWinDialog& dialog = Show<CWinDialog>(CResultKind::LevelStatistics, 3, {"award_rich_man_gold"});
  // The show sound plays on the 60th update and not before.
  Tick(59);
  EXPECT_EQ(CountSoundFiles("sounds/interface/012_paper_show"), 0);
  Tick();
  EXPECT_EQ(CountSoundFiles("sounds/interface/012_paper_show"), 1);
  TickUntilLive(dialog);
  Tick();
  EXPECT_TRUE(mServices.mLoops[CSound::ScoreCounting]);
  // OK while the score counts only completes it.
  dialog.OnButtonClicked(1);
  EXPECT_FALSE(dialog.IsClosing());
  EXPECT_FLOAT_EQ(dialog.GetScoreProgress(), 1.0f);
  EXPECT_FALSE(mServices.mLoops[CSound::ScoreCounting]);
  // The level gold and the one board award appear together.
  EXPECT_EQ(dialog.GetShownAwards().size(), 2u);
}

TEST_F(ResultDialogsTest, TheScoreCountsInOneSecondThenTheAwardsAppearEveryHalfSecond) {
  CWinDialog& dialog = Show<CWinDialog>(CResultKind::LevelStatistics, 3, {"award_rich_man_gold"});
  TickUntilLive(dialog);
  // After 100 updates the count is done and its looping sound has stopped, but no award has shown
  // yet.
  Tick(100);
  EXPECT_FLOAT_EQ(dialog.GetScoreProgress(), 1.0f);
  EXPECT_FALSE(mServices.mLoops[CSound::ScoreCounting]);
  EXPECT_TRUE(dialog.GetShownAwards().empty());
  // 51 updates pass the half-second mark for the first award, and the next 51 pass it for the
  // second.
  Tick(51);
  EXPECT_EQ(dialog.GetShownAwards(), std::vector<std::string>{"award_level_gold"});
  Tick(51);
  EXPECT_EQ(dialog.GetShownAwards(), (std::vector<std::string>{"award_level_gold", "award_rich_man_gold"}));
  EXPECT_EQ(CountSoundFiles("sounds/interface/027_medal_show"), 2);
}

TEST_F(ResultDialogsTest, AClickWhileCountingShowsEverythingAndOkMustBePressedAgain) {
  const std::vector<std::string> awards = {"award_ice_lord_gold", "award_bees_hunter_silver", "award_rich_man_bronze",
                                           "award_unlocker_gold", "award_spell_master_gold"};
  CWinDialog& dialog = Show<CWinDialog>(CResultKind::LevelStatistics, 3, awards);
  TickUntilLive(dialog);
  // Ten updates into the count, well before it ends.
  Tick(10);
  dialog.MouseDown(5, 5, 1);
  EXPECT_FALSE(dialog.IsClosing());
  EXPECT_FLOAT_EQ(dialog.GetScoreProgress(), 1.0f);
  EXPECT_TRUE(dialog.GetPendingAwards().empty());
  ASSERT_EQ(dialog.GetShownAwards().size(), 6u);
  EXPECT_EQ(dialog.GetShownAwards().front(), "award_level_gold");
  EXPECT_EQ(dialog.GetShownAwards().back(), "award_spell_master_gold");
  // Six awards revealed at once play the medal sound a single time.
  EXPECT_EQ(CountSoundFiles("sounds/interface/027_medal_show"), 1);
  EXPECT_FALSE(mServices.mLoops[CSound::ScoreCounting]);

  dialog.OnButtonClicked(1);
  EXPECT_TRUE(dialog.IsClosing());
  dialog.OnButtonClicked(1);  // hidden now: a second press changes nothing
  // Closing takes 60 updates; the dialog stays open until the 60th.
  Tick(59);
  EXPECT_TRUE(mServices.IsDialogOpen(DIALOG_LEVEL_STATISTICS));
  Tick();
  EXPECT_FALSE(mServices.IsDialogOpen(DIALOG_LEVEL_STATISTICS));
  EXPECT_EQ(mListener.mFollowUps, std::vector<CResultFollowUp>{CResultFollowUp::Leave});
  // A single click sound shows that the second press did nothing.
  EXPECT_EQ(CountSoundFiles("sounds/interface/009_paper_button_click"), 1);
}

TEST_F(ResultDialogsTest, AtMostSixAwardsTakeTheMedalSlots) {
  EXPECT_EQ(MedalSlot(0).mX, 40);
  EXPECT_EQ(MedalSlot(2).mX, 200);
  // Slot 5 shares slot 2's x, so the sixth slot lies below the third.
  EXPECT_EQ(MedalSlot(3).mY, 257);
  EXPECT_EQ(MedalSlot(5).mX, 200);
  EXPECT_EQ(AwardPicture("award_ice_lord_silver"), "images/hud/awards/award_ice_lord_silver");
  // An entry that is not an award gets no picture path.
  EXPECT_EQ(AwardPicture("level_complete_flag"), "");
  EXPECT_EQ(AwardTextNumber("award_unlocker_bronze"), 1048);
}

TEST_F(ResultDialogsTest, ASurvivalGameIsStoredInWholeSecondsAndShownAsMinutes) {
  CGameResult result;
  result.mKind = CResultKind::SurvivalResults;
  result.mScore = 777;
  // int() truncates 125.7 to 125 before the dialog sees it.
  result.mSeconds = int(125.7f);
  result.mSizeName = "medium";
  mServices.ShowResultDialog(result, mListener);
  auto* dialog = dynamic_cast<CSurviveStatsDialog*>(mServices.GetDialog(DIALOG_SURVIVAL_RESULTS));
  ASSERT_NE(dialog, nullptr);
  const CSurvivalResult& best = Profiles().GetSurvivalTable("medium")->front();
  EXPECT_EQ(best.mScore, 777);
  EXPECT_EQ(best.mSeconds, 125);
  TickUntilLive(*dialog);
  Tick(100);
  EXPECT_FLOAT_EQ(dialog->GetScoreProgress(), 1.0f);
  // The time count is still running once the score count is done.
  EXPECT_LT(dialog->GetTimeProgress(), 1.0f);
  Tick(101);
  // 125 seconds show as two minutes and five seconds, with the seconds padded to two digits.
  EXPECT_EQ(dialog->GetShownTime(), L"2:05");
  dialog->OnButtonClicked(1);
  Tick(60);
  EXPECT_EQ(mListener.mFollowUps, std::vector<CResultFollowUp>{CResultFollowUp::Leave});
}

TEST_F(ResultDialogsTest, TheDefeatsChangeNothingAndLeadToTheMapOrARestart) {
  CLoseDialog& defeat = Show<CLoseDialog>(CResultKind::Defeat, 0);
  EXPECT_EQ(Profile().mLevel, 7);
  EXPECT_FALSE(Profiles().HasLevelEntry(7));
  // The defeat waits 80 updates before its sound, 20 more than the win dialog.
  Tick(79);
  EXPECT_TRUE(mServices.mSounds.empty());
  Tick();
  EXPECT_EQ(mServices.mSounds, std::vector<CSound>{CSound::Defeat});
  TickUntilLive(defeat);
  // Button 2 leads to the map, which is reported after the 60-update close.
  defeat.OnButtonClicked(2);
  Tick(60);
  EXPECT_EQ(mListener.mFollowUps, std::vector<CResultFollowUp>{CResultFollowUp::ToMap});

  // The boss defeat shows without fades and closes at the press.
  CLoseDialog& boss = Show<CLoseBossDialog>(CResultKind::BossDefeat, 0);
  Tick(80);
  EXPECT_TRUE(boss.IsLive());
  // Button 1 here restarts the level, and the dialog is gone at once with no closing ticks.
  boss.OnButtonClicked(1);
  EXPECT_FALSE(mServices.IsDialogOpen(DIALOG_BOSS_DEFEAT));
  EXPECT_EQ(mListener.mFollowUps.back(), CResultFollowUp::RestartLevel);
}

TEST_F(ResultDialogsTest, ABossVictoryOpensTheNextLevelWithoutScoreOrAwards) {
  CWinBossDialog& dialog = Show<CWinBossDialog>(CResultKind::BossVictory, 3);
  EXPECT_EQ(Profile().mLevel, 8);
  // The boss win records the level advance but neither a score nor medals.
  EXPECT_EQ(Profiles().GetLevelScore(7), 0);
  EXPECT_TRUE(Profiles().GetMedals(7).empty());
  TickUntilLive(dialog);
  dialog.OnButtonClicked(2);
  Tick(60);
  EXPECT_EQ(mListener.mFollowUps, std::vector<CResultFollowUp>{CResultFollowUp::Leave});
}

TEST(ReplayText, TheLevelNumberFillsItsFormat) {
  EXPECT_EQ(FormatText(L"Level %i", 12), L"Level 12");
  // A format without %i comes back unchanged.
  EXPECT_EQ(FormatText(L"Level", 12), L"Level");
  // The boss number is padded to two digits in the path.
  EXPECT_EQ(BossDefeatPicture(3), "images/mainmenu/story_menuparts/boss_03_defeat");
}

}  // namespace
}  // namespace zorvik
