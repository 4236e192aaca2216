/*
 * Implements four result dialogs on top of CResultDialog. Each constructor adds its buttons and
 * passes a timing built by ShownAt, PlaceButtons sets the buttons from the bottom edge,
 * DrawContent draws texts and pictures, and OnButton reacts to a press. The button ids repeat
 * across dialogs (restart and OK are both 1; back-to-map and next-stage are both 2), so they are
 * distinct only within a single dialog. The survival dialog counts the score and then the time
 * from 0 to 1, each under its own counting loop, which stops when the count finishes, is skipped,
 * or the dialog is destroyed.
 */
#include "game/meta/outcome_dialogs.h"

#include <algorithm>
#include <cstdio>

#include "engine/graphics/graphics.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr int kOkButton = 1;
constexpr int kRestartButton = 1;
constexpr int kBackToMapButton = 2;
constexpr int kNextStageButton = 2;
constexpr const char* kPaperShow = "sounds/interface/012_paper_show";

// Builds a Timing with the given delay and the default show sound. The sound is cleared unless
// paper is asked for.
CResultDialog::Timing ShownAt(float delay, bool paper) {
  CResultDialog::Timing timing;
  timing.mShowDelay = delay;
  if (!paper) timing.mShowSound.clear();
  return timing;
}

CResultDialog::Timing BossDefeatTiming() {
  // The defeat timing with fades switched off.
  CResultDialog::Timing timing = ShownAt(0.8f, false);
  timing.mFades = false;
  return timing;
}
}  // namespace

CWinBossDialog::CWinBossDialog(CGameServices& services, int level)
    : CResultDialog(services, "images/mainmenu/win_menuparts/win_menu", DIALOG_BOSS_VICTORY, ShownAt(0.8f, true)) {
  AddButton(kNextStageButton, "images/mainmenu/win_menuparts/button_next_stage");
  // The profile advances as soon as the dialog is built, before any button is pressed.
  services.GetProfileStore().AdvanceLevel(level);
}

void CWinBossDialog::PlaceButtons() {
  PlaceButtonFromBottom(kNextStageButton, 70);
}

void CWinBossDialog::DrawContent(vantor::Graphics* g) {
  DrawCentred(g, mServices.GetText(38), mWidth / 2, 40);
  DrawCentred(g, mServices.GetText(39), mWidth / 2, 65);
  if (mStoryPicture != nullptr) g->DrawImage(mStoryPicture, 38, 76);
}

void CWinBossDialog::OnButton(int id) {
  // Only the next-stage button closes the dialog; it sets no command.
  if (id == kNextStageButton) StartClosing();
}

CLoseDialog::CLoseDialog(CGameServices& services)
    : CLoseDialog(services, DIALOG_DEFEAT, ShownAt(0.8f, false), "images/mainmenu/story_menuparts/level_defeat_01") {}

CLoseDialog::CLoseDialog(CGameServices& services, int id, const Timing& timing, const char* picture)
    : CResultDialog(services, "images/mainmenu/defeat_menuparts/defeat_menu", id, timing), mStoryPicture(picture) {
  AddButton(kRestartButton, "images/mainmenu/defeat_menuparts/button_restart_level");
  AddButton(kBackToMapButton, "images/mainmenu/defeat_menuparts/button_back_to_map");
  // The pointer cursor is set when the dialog is built, so the player can click its buttons.
  services.SetCursor(CGameCursor::Pointer);
}

void CLoseDialog::PlaceButtons() {
  PlaceButtonFromBottom(kRestartButton, 100);
  PlaceButtonFromBottom(kBackToMapButton, 70);
}

void CLoseDialog::OnShown() {
  mServices.PlaySound(CSound::Defeat);
}

void CLoseDialog::DrawContent(vantor::Graphics* g) {
  // The picture's frame begins at y 60, so both lines stand above it, the
  // second one's descenders included.
  DrawCentred(g, mServices.GetText(36), mWidth / 2, 32);
  DrawCentred(g, mServices.GetText(37), mWidth / 2, 55);
  // The picture is looked up by name on every draw; if the image is missing, only the texts show.
  if (vantor::Image* picture = mServices.GetImage(mStoryPicture)) g->DrawImage(picture, 38, 60);
}

void CLoseDialog::OnButton(int id) {
  if (id != kRestartButton && id != kBackToMapButton) return;
  // Any other id is ignored, so the command stays empty until one of these two buttons is pressed.
  mCommand = id == kBackToMapButton ? "to_map" : "restart_level";
  StartClosing();
}

CLoseBossDialog::CLoseBossDialog(CGameServices& services)
    : CLoseDialog(services, DIALOG_BOSS_DEFEAT, BossDefeatTiming(), "images/mainmenu/story_menuparts/level_defeat_02") {}

CSurviveStatsDialog::CSurviveStatsDialog(CGameServices& services)
    : CResultDialog(services, "images/mainmenu/statistic_menuparts/statistic_menu_survival",
                    DIALOG_SURVIVAL_RESULTS, ShownAt(0.6f, false)) {
  AddButton(kOkButton, "images/mainmenu/statistic_menuparts/button_ok");
  services.SetCursor(CGameCursor::Pointer);
}

CSurviveStatsDialog::~CSurviveStatsDialog() {
  StopLoop(0);
  StopLoop(1);
}

// The result goes into the profile store as soon as it is set, not on closing, so calling this
// twice enters it twice.
void CSurviveStatsDialog::SetResult(int seconds, int score, const std::string& sizeName) {
  mSeconds = seconds;
  mScore = score;
  mServices.GetProfileStore().AddSurvivalResult(sizeName, score, seconds);
}

void CSurviveStatsDialog::PlaceButtons() {
  PlaceButtonFromBottom(kOkButton, 49);
}

void CSurviveStatsDialog::StopLoop(int loop) {
  // Both loops play the same ScoreCounting sound. These flags pair each start with at most one
  // stop, and never stop a loop that was not started.
  if (!mLoopStarted[loop] || mLoopStopped[loop]) return;
  mLoopStopped[loop] = true;
  mServices.StopLoopingSound(CSound::ScoreCounting);
}

void CSurviveStatsDialog::UpdateLive() {
  // The score counts first, then the time, each with a count loop of its own.
  if (!mLoopStarted[0]) {
    mLoopStarted[0] = true;
    mServices.StartLoopingSound(CSound::ScoreCounting);
  }
  if (mScoreProgress < 1.0f) {
    mScoreProgress = AdvanceCount(mScoreProgress);
    return;
  }
  // Once the score is full, its loop stops before the time loop starts, so only one counting sound
  // runs at a time.
  StopLoop(0);
  if (!mLoopStarted[1]) {
    mLoopStarted[1] = true;
    mServices.StartLoopingSound(CSound::ScoreCounting);
  }
  mTimeProgress = AdvanceCount(mTimeProgress);
  if (mTimeProgress >= 1.0f) StopLoop(1);
}

void CSurviveStatsDialog::SkipCounting() {
  // Sets both counts full and stops whichever loops have started.
  mScoreProgress = mTimeProgress = 1.0f;
  StopLoop(0);
  StopLoop(1);
}

void CSurviveStatsDialog::MouseDown(int /*x*/, int /*y*/, int /*signedClicks*/) {
  SkipCounting();
}

void CSurviveStatsDialog::OnButton(int id) {
  if (id != kOkButton) return;
  // A press during counting only finishes the counts; a second press closes the dialog.
  if (mScoreProgress < 1.0f || mTimeProgress < 1.0f) {
    SkipCounting();
    return;
  }
  StartClosing();
}

void CSurviveStatsDialog::Draw(vantor::Graphics* g) {
  // The paper sound plays once, when the show time reaches 0.8 allowing for rounding, which is the
  // same check TimeReached makes.
  if (!mPaperPlayed && mShowTime + 0.0001f >= 0.8f) {
    mPaperPlayed = true;
    mServices.PlaySoundFile(kPaperShow);
  }
  CResultDialog::Draw(g);
}

std::wstring CSurviveStatsDialog::GetShownTime() const {
  // The counted seconds are truncated. For example, 125 seconds give "2:05" at full progress and
  // 62 seconds, "1:02", at half.
  const int shown = int(float(mSeconds) * mTimeProgress);
  wchar_t text[32];
  std::swprintf(text, 32, L"%i:%.2i", shown / 60, shown % 60);
  return text;
}

void CSurviveStatsDialog::DrawContent(vantor::Graphics* g) {
  DrawCentred(g, mServices.GetText(15), mWidth / 2, 40);
  DrawCentred(g, mServices.GetText(16), 107, 75);
  DrawCentred(g, mServices.GetText(17), 230, 75);
  // The score and time columns are centred on x 107 and 230, under their headings. Each value
  // shows its final number times its progress, truncated.
  DrawCentred(g, std::to_wstring(int(float(mScore) * mScoreProgress)), 107, 118);
  DrawCentred(g, GetShownTime(), 230, 118);
}

}  // namespace zorvik
