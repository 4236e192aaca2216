// The board's dialogs and the tutorial of the first two levels. A dialog
// interrupts whatever the board was doing and gives it back once it has
// faded out. On the first level a script of stages opens dialogs, points at
// the parts of the screen it explains and steers the drops until the player
// has turned a brick, won a spell, used it and collected coins for a life.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/spell_bar.h"
#include "game/play/spell_kinds.h"

namespace zorvik {

namespace {

constexpr float kTick = 0.01f;
constexpr float kStartDialogAt = 2.0f;  // seconds into the intro
// At 0.02 a tick, a time scale of 1.0 drops to zero in 50 updates.
constexpr float kSlowDownStep = 0.02f;  // of the time scale, before the brick help
// The step for hint panels and highlights: an alpha goes from 0 to 255 in 102 ticks (255 / 2.5).
constexpr float kRise = 2.5f;
// Pulses move 5.5 a tick, so one sweep from 0 to 255 takes 47 ticks before PulseBy turns it back.
constexpr float kPulseFast = 5.5f;
// The most that FollowBy moves a follower toward its leader in one tick.
constexpr float kFollowStep = 5.0f;
// nextDropSoon sets the release timer this far below the interval. At a time scale of 1,
// UpdateDropTimer then releases a drop after about 50 ticks instead of a full interval.
constexpr float kNextDropSoon = 0.5f;
// The coin hint stays wanted while mTutorialTimer is below this. The timer only runs while no
// dialog is open.
constexpr float kCoinHintSeconds = 5.5f;
// The first-ball hint is wanted only while the front ball's y lies strictly between these two
// bounds.
constexpr float kFirstBallTop = 105.0f;
constexpr float kFirstBallBottom = 390.0f;
constexpr CMotionPoint kBrickHelpAt{260.0f, 185.0f};
constexpr CMotionPoint kSpellArrowAt{300.0f, 460.0f};
// The text numbers of the three hint panels, indexed by the enum below. DrawTutorialPanels hands
// them to CSpellHints::DrawPanel.
constexpr int kHintTexts[3] = {71, 72, 76};
enum { kHintFirstBall = 0, kHintUseSpell = 1, kHintCoins = 2 };

// Stages of the first level, in their order.
constexpr const char* kStartHelp = "start_help_started";
// Stages are compared as strings. UpdateDimming and UpdateTimeScale test "need_enable_bonus_slots"
// and "was_cotact_with_brick" by literal, so any change of spelling must be made there too.
constexpr const char* kTouchedBrick = "was_cotact_with_brick";
constexpr const char* kBrickHelp = "was_brick_help";
constexpr const char* kEnableSlots = "need_enable_bonus_slots";
constexpr const char* kSlotsHelp = "bnus_slots_help_started";
constexpr const char* kCollectBonus = "need_collect_bonus";
constexpr const char* kBonusCollected = "bonus_collected";
constexpr const char* kUseBonus = "need_use_bonus";
constexpr const char* kBonusUsed = "player_use_bonus";
constexpr const char* kAfterUseBonus = "dialog_after_use_bonus";
constexpr const char* kCollectCoins = "need_collect_coins";
constexpr const char* kCoinsCollected = "coins_collected";

// Rise and Fall keep a value within 0..255, so repeated calls at either end leave it there.
void Rise(float& value, float step) { value = std::min(255.0f, value + step); }
void Fall(float& value, float step) { value = std::max(0.0f, value - step); }

template <typename Pulse>
void PulseBy(Pulse& pulse, float step) {
  // The value bounces between the ends. For example, 252 rising by 5.5 gives 257.5, which is
  // clamped to 255, and the direction flips to -1.
  pulse.mValue += pulse.mDirection * step;
  if (pulse.mValue >= 255.0f) {
    pulse.mValue = 255.0f;
    pulse.mDirection = -1.0f;
  } else if (pulse.mValue <= 0.0f) {
    pulse.mValue = 0.0f;
    pulse.mDirection = 1.0f;
  }
}

void FollowBy(float& value, float target, float most) {
  // The value moves toward the target by at most `most`. Value 10, target 30, most 5 gives 15;
  // value 28 gives 30.
  value += std::clamp(target - value, -most, most);
}

void DrawTintedAt(vantor::Graphics* g, vantor::Image* image, float x, float y, float alpha) {
  // A null image or an alpha of zero or less draws nothing. The alpha is clamped to 255, and
  // colorizing is switched off again so later draws are untinted.
  if (image == nullptr || alpha <= 0.0f) return;
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, int(std::min(255.0f, alpha))));
  g->DrawImageF(image, x, y);
  g->SetColorizeImages(false);
}

}  // namespace

// A dialog may be replaced from inside its own update (the play behind the
// brick help goes on), so the one replaced lives until the next tick.
CDialog* CGameBoard::ShowDialog(const std::string& file) {
  // The old dialog is parked rather than destroyed, and mDialog owns the new one. Callers use the
  // returned pointer to place it or set its arrow.
  mRetiredDialog = std::move(mDialog);
  auto dialog = std::make_unique<CDialog>(mServices, file);
  CDialog* shown = dialog.get();
  mDialog = std::move(dialog);
  // EnterDialogState runs after the new dialog is installed, so the board is in dialog state
  // whenever mDialog was just replaced.
  EnterDialogState();
  return shown;
}

CSmallDialog* CGameBoard::ShowSmallDialog(int textNumber) {
  mRetiredDialog = std::move(mDialog);
  auto dialog = std::make_unique<CSmallDialog>(mServices, *this, textNumber);
  CSmallDialog* shown = dialog.get();
  mDialog = std::move(dialog);
  EnterDialogState();
  return shown;
}

void CGameBoard::EnterDialogState() {
  // Only a non-dialog state is saved. A dialog that replaces another still returns the board to
  // the state before the first one.
  if (mState != CBoardState::Dialog) mReturnState = mState;
  mState = CBoardState::Dialog;
  mServices.SetCursor(CGameCursor::Pointer);
}

void CGameBoard::UpdateDialogState() {
  // The dialog parked by ShowDialog during the last tick is freed here, before anything this tick
  // can replace mDialog again.
  mRetiredDialog.reset();
  // The tutorial advances behind dialogs: stages such as kSlotsHelp wait here for mDialog to
  // become null, and page highlights follow the open dialog.
  UpdateTutorial();
  // The last boss goes on moving behind its dialogs.
  if (mBoss && mBoss->GetBossNumber() == 7) UpdateBoss(false);
  // The calls above may change the state; only a board still in dialog state updates its dialog.
  if (mState != CBoardState::Dialog) return;
  CBaseDialog* updating = mDialog.get();
  // A missing dialog counts as finished, so the board returns to its saved state.
  const bool finished = updating == nullptr || updating->Update();
  // If Update replaced the dialog, the new one stays and the board stays in dialog state. An
  // unfinished dialog is also kept.
  if (mDialog.get() != updating || !finished) return;
  mDialog.reset();
  mState = mReturnState;
}

CMotionPoint CGameBoard::GetDialogClickPoint() const {
  // The brick help dialog answers with the brick's position; every other dialog gives the screen
  // point 400,300.
  const auto* small = dynamic_cast<const CSmallDialog*>(mDialog.get());
  if (small != nullptr && small->GetTextNumber() == CSmallDialog::kBrickHelpText) {
    return {CSmallDialog::kBrickX, CSmallDialog::kBrickY};
  }
  return {400.0f, 300.0f};
}

CBrick* CGameBoard::FindBrickNear(float x, float y, float radius) const {
  return mBrickField->FindBrickNear(x, y, radius);
}

void CGameBoard::ClickBrickFromHelp(CBrick& brick) {
  // Whether the brick was at rest is read before TryClick, which may change it. The switch
  // particles appear only for a brick that was at rest.
  const bool wasAtRest = brick.IsAtRest();
  if (!brick.TryClick(brick.GetX(), brick.GetY())) return;
  // This restarts the cursor cycle in UpdateCursor: the hammer shows until 0.05 s, then the
  // hammer-down until 0.2 s.
  mBrickClickTime = 0.0f;
  if (wasAtRest) SpawnUnder("brick_switch", brick.GetX(), brick.GetY());
}

void CGameBoard::RunPlayBehindHelp() {
  // Called while in dialog state, UpdatePlay sees behindHelp as true and goes on past the dialog
  // check.
  UpdatePlay();
}

bool CGameBoard::IsTutorialLevel() const {
  // Level 2 gets its intro dialog, but UpdateTutorial and the hooks below return early there.
  return mLevel.mLevelNumber == 1 && !mLevel.mSurvive;
}

// The first dialog opens two seconds into the intro, before the field comes.
void CGameBoard::UpdateTutorialIntro() {
  // This runs once: a non-empty stage blocks any repeat. UpdateIntro stops its slide when the
  // dialog moves the board out of Intro.
  if (!mTutorialStage.empty() || mLevel.mSurvive || mIntroWait < kStartDialogAt) return;
  if (mLevel.mLevelNumber == 1) {
    mTutorialStage = kStartHelp;
    ShowDialog("data/dialogs/dialog_1.xml");
  } else if (mLevel.mLevelNumber == 2) {
    // On level 2 the stage only keeps the dialog from showing twice, since no branch of
    // UpdateTutorial runs there.
    mTutorialStage = "step_1";
    ShowDialog("data/dialogs/dialog_4.xml");
  }
}

void CGameBoard::GiveTutorialSlotSpells(float before, const float (&times)[3], const char* const (&spells)[6]) {
  for (int step = 0; step < 3; ++step) {
    // A step fires only in the tick its time is crossed (before < t <= now), so each step fires
    // once. For example, a timer going from 1.195 to 1.205 fires step 1.
    if (!(before < times[step] && mTutorialTimer >= times[step])) continue;
    // Step k fills slots k and k+3: the step at 1.2 s fills slots 1 and 4. Indices past
    // mSlots.size() are skipped.
    for (int slot : {step, step + 3}) {
      if (size_t(slot) >= mSlots.size()) continue;
      CBonusSlot& target = *mSlots[size_t(slot)];
      target.SetSpell(spells[slot]);
      // Kept in mSlotParticles so RunField steps the system and drops it once it is dead.
      mSlotParticles.push_back(SpawnParticles("enable_bonus_slot", target.GetCentreX(), target.GetCentreY()));
    }
    // The sound plays once per fired step, even when both of its slots were skipped.
    mServices.PlaySoundFile("sounds/interface/031_spell_show");
  }
}

void CGameBoard::UpdateTutorial() {
  UpdateTutorialHighlights();
  if (!IsTutorialLevel()) return;
  // A copy is taken because the branches rewrite mTutorialStage. Each tick dispatches on the stage
  // it began with.
  const std::string stage = mTutorialStage;
  const float before = mTutorialTimer;
  auto nextDropSoon = [this] { mReleaseTimer = mReleaseInterval - kNextDropSoon; };

  if (stage == kTouchedBrick) {
    // Everything slows to a halt, and the help shows which brick to turn.
    mTimeScale = std::max(0.0f, mTimeScale - kSlowDownStep);
    // UpdateTimeScale leaves the scale alone in this stage, so only this decrement brings it to
    // zero.
    if (mTimeScale > 0.0f) return;
    mTutorialStage = kBrickHelp;
    CSmallDialog* help = ShowSmallDialog(CSmallDialog::kBrickHelpText);
    help->mX = kBrickHelpAt.mX;
    help->mY = kBrickHelpAt.mY;
  } else if (stage == kEnableSlots) {
    // Counts from zero, as set by OnTutorialGoalReached: the spells come at 1.0, 1.2 and 1.4 s,
    // and the dialog at 2.6 s.
    mTutorialTimer += kTick;
    static constexpr float kTimes[3] = {1.0f, 1.2f, 1.4f};
    static constexpr const char* kSpells[6] = {"collect_red", "collect_red", "collect_red",
                                               "collect_red", "collect_red", "collect_red"};
    GiveTutorialSlotSpells(before, kTimes, kSpells);
    if (mTutorialTimer >= 2.6f) {
      mTutorialStage = kSlotsHelp;
      ShowDialog("data/dialogs/dialog_3.xml")->SetArrow("arrow_7", 210.0f, 145.0f);
    }
  } else if (stage == kSlotsHelp || stage == kBonusCollected || stage == kAfterUseBonus) {
    // Each of these stages was entered with a dialog; nothing moves until that dialog has closed.
    if (mDialog != nullptr) return;
    mTutorialTimer = 0.0f;
    if (stage == kSlotsHelp) {
      mTutorialStage = kCollectBonus;
      nextDropSoon();
    } else if (stage == kBonusCollected) {
      mTutorialStage = kUseBonus;
      nextDropSoon();
    } else {
      // The timer was just reset to 0, which starts the 5.5 s coin hint.
      mTutorialStage = kCollectCoins;
    }
  } else if (stage == kCollectBonus) {
    // The slots flash once a second to draw the eye.
    mTutorialTimer += kTick;
    // Fires when the timer crosses a whole second: 1.0, 2.0 and so on.
    if (std::floor(before) != std::floor(mTutorialTimer)) {
      for (const auto& slot : mSlots) slot->FlashArrow();
    }
  } else if (stage == kBonusUsed) {
    // Dialog 8 waits until every ball and floating text of the spell has gone.
    if (mBalls.empty() && mFloatingTexts.empty()) {
      mTutorialStage = kAfterUseBonus;
      ShowDialog("data/dialogs/dialog_8.xml");
    }
  } else if (stage == kCollectCoins) {
    // While a dialog is open the timer stops, which holds back both the spells and the end of the
    // coin hint.
    if (mDialog == nullptr) {
      mTutorialTimer += kTick;
      static constexpr float kTimes[3] = {0.5f, 0.7f, 0.9f};
      static constexpr const char* kSpells[6] = {"collect_green", "collect_blue", "collect_red",
                                                 "collect_blue",  "collect_red",  "collect_green"};
      GiveTutorialSlotSpells(before, kTimes, kSpells);
    }
    // The stage ends only once a life beyond kStartLives has been gained and its gain animation
    // has played through.
    if (mLives > kStartLives && mLifeGainFrame >= float(kLifeGainFrames)) {
      mTutorialStage = kCoinsCollected;
      ShowDialog("data/dialogs/dialog_9.xml");
    }
  } else if (stage == kCoinsCollected) {
    // The !mLevelDone guard makes this run once. Resetting mGoalReachedTimer lets UpdatePlay count
    // to the win banner from here.
    if (mBalls.empty() && !mLevelDone) {
      mGoalReachedTimer = 0.0f;
      mLevelDone = true;
      mServices.PlayMusic("sounds/interface/win_melody.ogg");
    }
  }
}

void CGameBoard::UpdateTutorialHighlights() {
  const std::string& stage = mTutorialStage;
  // This runs on every level, so off the tutorial every highlight fades to zero.
  const bool tutorial = IsTutorialLevel();

  // The three hint panels.
  bool hintWanted[3] = {false, false, false};
  if (tutorial && stage == kCollectBonus && !mBalls.empty()) {
    const float y = mBalls.front()->GetY();
    hintWanted[kHintFirstBall] = y > kFirstBallTop && y < kFirstBallBottom;
  }
  if (tutorial && stage == kUseBonus) {
    // The use-spell hint needs both a ball on the field and spell-bar button 0 shown.
    hintWanted[kHintUseSpell] = IsBallOnField() && mSpellBar->IsShown(0);
  }
  if (tutorial && stage == kCollectCoins) hintWanted[kHintCoins] = mTutorialTimer < kCoinHintSeconds;
  for (int i = 0; i < 3; ++i) {
    float& value = mTutorialHints[i];
    if (!hintWanted[i]) {
      Fall(value, kRise);
      continue;
    }
    // The paper sound plays only as a panel starts rising from zero.
    if (value == 0.0f) mServices.PlaySoundFile("sounds/interface/012_paper_show");
    Rise(value, kRise);
  }

  if (tutorial && (stage == kEnableSlots || stage == kSlotsHelp)) {
    Rise(mSlotHighlight.mValue, kRise);
  } else {
    Fall(mSlotHighlight.mValue, kRise);
  }
  if (tutorial && stage == kUseBonus) {
    PulseBy(mSpellFrameHighlight, kPulseFast);
    // At 0.25 frames a tick the arrow wraps at 20, so frames 0..19 are drawn as files 1..20.
    mTutorialArrowFrame += 25.0f * kTick;
    if (mTutorialArrowFrame >= 20.0f) mTutorialArrowFrame = 0.0f;
  } else {
    Fall(mSpellFrameHighlight.mValue, kPulseFast);
  }

  // While dialog 6 explains the spell buttons, each page lights its part.
  auto* dialog = dynamic_cast<CDialog*>(mDialog.get());
  // Outside dialog 6 of kBonusCollected the page is -1, and the default case fades all three
  // highlights.
  const int page = tutorial && stage == kBonusCollected && dialog != nullptr ? dialog->GetPageIndex() : -1;
  switch (page) {
    case 0:
      Rise(mBottomHighlight.mValue, kRise);
      // The spell-button highlight trails the bottom panel by at most 5 a tick.
      FollowBy(mSpellButtonHighlight.mValue, mBottomHighlight.mValue, kFollowStep);
      Fall(mBookHighlight.mValue, kRise);
      break;
    case 1:
      PulseBy(mBottomHighlight, kPulseFast);
      FollowBy(mSpellButtonHighlight.mValue, mBottomHighlight.mValue, kFollowStep);
      Fall(mBookHighlight.mValue, kRise);
      break;
    case 2:
      Fall(mBottomHighlight.mValue, kRise);
      Fall(mSpellButtonHighlight.mValue, kRise);
      PulseBy(mBookHighlight, kPulseFast);
      // The arrow is set again on every tick of page 2, and the book button is enabled for the
      // player to try.
      dialog->SetArrow("arrow_7", 95.0f, 45.0f);
      mCornerButtons->GetBook().SetDisabled(false);
      break;
    case 3:
      Rise(mBottomHighlight.mValue, kRise);
      PulseBy(mSpellButtonHighlight, kPulseFast);
      Fall(mBookHighlight.mValue, kRise);
      break;
    default:
      Fall(mBottomHighlight.mValue, kRise);
      Fall(mSpellButtonHighlight.mValue, kRise);
      Fall(mBookHighlight.mValue, kRise);
      break;
  }
  // The pages that light the panel put the dialog's own arrow away.
  if (dialog != nullptr && (page == 1 || page == 3)) dialog->mArrowAlpha = 0.0f;
}

// A ball that reached a basket or was lost while the tutorial waits for
// something else tells the player what to try.
void CGameBoard::OnTutorialBallGone() {
  if (!IsTutorialLevel()) return;
  if (mTutorialStage == kCollectBonus) {
    // Dialog 5 opens for every ball lost while a spell is still to be collected; dialog 7 opens
    // only once.
    ShowDialog("data/dialogs/dialog_5.xml");
  } else if (mTutorialStage == kUseBonus && !mDialog7Shown) {
    mDialog7Shown = true;
    ShowDialog("data/dialogs/dialog_7.xml");
  }
}

void CGameBoard::OnTutorialSpellArrived() {
  // Only the first spell arriving in kCollectBonus moves the stage. Dialog 6's arrow sits where
  // DrawTutorialPanels later draws the tutorial arrow.
  if (!IsTutorialLevel() || mTutorialStage != kCollectBonus) return;
  mTutorialStage = kBonusCollected;
  ShowDialog("data/dialogs/dialog_6.xml")->SetArrow("arrow_1", kSpellArrowAt.mX, kSpellArrowAt.mY);
}

bool CGameBoard::OnTutorialSpellButton() {
  // Returns false only while the tutorial waits for the spell and no ball is on the field. Every
  // other case returns true.
  if (!IsTutorialLevel() || mTutorialStage != kUseBonus) return true;
  if (!IsBallOnField()) return false;
  mTutorialStage = kBonusUsed;
  return true;
}

void CGameBoard::OnTutorialGoalReached() {
  // Reaching the goal during the brick help moves on to enabling the slots, with a fresh timer for
  // their timings.
  if (!IsTutorialLevel() || mTutorialStage != kBrickHelp || !IsGoalReached()) return;
  mTutorialStage = kEnableSlots;
  mTutorialTimer = 0.0f;
}

// The hint panels of the play picture: the help frame at the top of the
// screen with its game text.
void CGameBoard::DrawTutorialPanels(vantor::Graphics* g) const {
  for (int i = 0; i < 3; ++i) {
    if (mTutorialHints[i] > 0.0f) CSpellHints::DrawPanel(g, mServices, kHintTexts[i], mTutorialHints[i]);
  }
  // The arrow is drawn through the whole use stage, even while the hint panel's alpha is zero.
  if (mTutorialHints[kHintUseSpell] > 0.0f || (IsTutorialLevel() && mTutorialStage == kUseBonus)) {
    char path[96];
    // The frame index 0..19 becomes a four-digit suffix 1..20: frame 5.3 gives arrow_1_0006.
    std::snprintf(path, sizeof path, "images/mainmenu/arrows/arrow_1/arrow_1_%.4i", int(mTutorialArrowFrame) + 1);
    DrawTintedAt(g, mServices.GetImage(path), kSpellArrowAt.mX, kSpellArrowAt.mY, 255.0f);
  }
}

void CGameBoard::DrawTutorialOnTop(vantor::Graphics* g) const {
  if (mSlotHighlight.mValue > 0.0f) {
    DrawTintedAt(g, mServices.GetImage("images/mainmenu/gui/game_field_small/part_01_bonus_slots_small"), 0.0f,
                 0.0f, mSlotHighlight.mValue);
    // Slots take the highlight alpha as an int, so they fade with the panel.
    for (const auto& slot : mSlots) slot->Draw(g, 0.0f, int(mSlotHighlight.mValue), mShake.mX, mShake.mY);
  }
  const CMotionPoint button = mSpellBar->GetPosition(0);
  // DrawTintedAt skips alpha zero, so these highlights cost nothing while they are off.
  DrawTintedAt(g, mServices.GetImage("images/mainmenu/gui/panel_02_over_button"), button.mX, button.mY,
               mSpellFrameHighlight.mValue);
  DrawTintedAt(g, mServices.GetImage("images/mainmenu/gui/game_field_small/part_02_small"), 0.0f, 0.0f,
               mBottomHighlight.mValue);
  if (mSpellButtonHighlight.mValue > 0.0f && mSpellBar->IsShown(0)) {
    DrawTintedAt(g, mServices.GetImage(SpellPicture(mSpellBar->GetSpell(0))), button.mX, button.mY,
                 mSpellButtonHighlight.mValue);
  }
  if (mBookHighlight.mValue > 0.0f) {
    const vantor::ButtonWidget& book = mCornerButtons->GetBook();
    DrawTintedAt(g, book.mButtonImage, float(book.mX), float(book.mY), mBookHighlight.mValue);
  }
  // The dialog is drawn last, above every highlight.
  if (mDialog != nullptr) mDialog->Draw(g);
}

}  // namespace zorvik
