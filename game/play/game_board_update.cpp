// The board's tick: the time base, the states, and the play update with its
// field run. Everything counts in ticks of 10 ms; play timers run in time
// scaled by the board's time scale, so slow motion stretches them.
#include <algorithm>

#include "engine/app/vantor_app_base.h"
#include "engine/util/random.h"
#include "game/effects/banner.h"
#include "game/effects/frame_effect_list.h"
#include "game/effects/motion_helpers.h"
#include "game/effects/particle_manager.h"
#include "game/effects/screen_fade.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/physics.h"
#include "game/play/spell_bar.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// One tick in seconds. Every per-tick step below is applied once per Update.
constexpr float kTick = 0.01f;
// The intro waits 2 s before the start dialog and the slide-in, the same wait at which the
// tutorial's first dialog opens.
constexpr float kIntroWait = 2.0f;
// The start tip's dialog box sits at the same point as the tutorial's brick help.
constexpr CMotionPoint kStartTipAt{260.0f, 185.0f};
// Slides move 3 a tick: the field covers 600 in 200 ticks, and each panel covers 350 in 117.
constexpr float kSlideStep = 3.0f;
constexpr float kScoreStep = 2.5f;
constexpr float kGoalNoteRise = 4.0f;
// Slow motion runs while mSlowMotionTimer is below 10 s, with a time-scale target of 0.5.
constexpr float kSlowMotionTime = 10.0f;
constexpr float kSlowMotionScale = 0.5f;
// At 0.01 a tick the scale goes from 1 to 0.5 in 50 ticks. Aiming brings it from 1 to 0 in 50
// ticks at 0.02.
constexpr float kScaleStep = 0.01f;
constexpr float kAimScaleStep = 0.02f;
// A shake timer inside this window shakes the frame by up to kShakeRange each way.
constexpr float kShakeFrom = 0.1f;
constexpr float kShakeTo = 0.3f;
constexpr float kShakeRange = 5.0f;
// Once the level is done and the field is empty, the win banner starts after 1.5 s.
constexpr float kWinBannerWait = 1.5f;
constexpr float kLevelEndStep = 0.03f;
// A click during the win banner sets the goal timer past this.
constexpr float kSkipBannerTime = 100.0f;
// With the interval at 0.25 s, one firework goes off every 25 ticks while celebrating.
constexpr float kFireworksInterval = 0.25f;
constexpr float kFireworksAfterGoal = 0.8f;
// Coins and water run at 25 frames a second: a quarter frame a tick.
constexpr float kCoinFramesPerTick = 25.0f * kTick;
// After a brick click the cursor shows the hammer until 0.05 s, then the hammer-down until 0.2 s.
constexpr float kBrickClickHammer = 0.05f;
constexpr float kBrickClickHammerDown = 0.2f;
constexpr float kWaterFramesPerTick = 25.0f * kTick;
// Dimming reaches its most of 110 in 48 ticks, and fades back at the same rate.
constexpr float kDimmingStep = 2.3f;
constexpr float kDimmingMost = 110.0f;

bool IsApplicationActive() {
  // Without an application object the board counts as active.
  return vantor::gVantorApp == nullptr || vantor::gVantorApp->mActive;
}

}  // namespace

void CGameBoard::Update() {
  CBaseBoard::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsApplicationActive()) return;
  // Every active tick is marked for drawing.
  MarkDirty();
  if (mClosing) {
    // The switch to the map waits until the screen fade is idle.
    if (CScreenFade::Get().IsIdle()) mServices.SwitchScreen("data/map.xml");
    return;
  }

  // The spell bar uses the shake of the last tick; the shake is cleared next and set again only by
  // UpdateShake.
  mSpellBar->Follow(mShake.mX, mBonusPanelOffset + mShake.mY);
  mEffects->UpdateEffects();
  mShake = {};
  // Particles stand still while the hammer is aimed.
  if (mState != CBoardState::HammerAim) mParticleManager->UpdateAll(kTick);
  for (auto& [colour, basket] : mBaskets) basket->Animate(1.0f);
  for (CParticleSystem* system : mShowPanel) {
    if (system != nullptr && mParticleManager->IsAlive(system)) system->Update(kTick);
  }
  // A rewind stops everything else: the field shows its past, tick by tick.
  if (mState == CBoardState::TimeReversal) {
    // Returning here also freezes the goal note, water, lives, score and play timers during the
    // rewind.
    UpdateRewind();
    return;
  }

  // The goal note shows for four seconds, then fades.
  mGoalNoteTimer += kTick;
  // The alpha moves 0.02 a tick: 50 ticks to fade in, and 50 to fade out after the 4 s.
  if (mGoalNoteTimer <= kGoalNoteRise) {
    if (mGoalNoteAlpha == 0.0f) mServices.PlaySoundFile("sounds/interface/012_paper_show");
    mGoalNoteAlpha = std::min(1.0f, mGoalNoteAlpha + 2.0f * kTick);
  } else {
    mGoalNoteAlpha = std::max(0.0f, mGoalNoteAlpha - 2.0f * kTick);
  }

  mWaterFrame += kWaterFramesPerTick;
  // The water frame wraps around, keeping it in 0..kWaterFrames.
  if (mWaterFrame >= float(CHud::kWaterFrames)) mWaterFrame -= float(CHud::kWaterFrames);
  UpdateDimming();

  UpdateLives();
  // The coin animation stops advancing once it reaches kCoinFrames.
  if (mCoinFrame < float(kCoinFrames)) mCoinFrame += kCoinFramesPerTick;
  UpdateLayerList(mUnderParticles);
  UpdateBeeSounds();
  UpdateSpellHint();
  // The shown score moves toward the real score by at most 2.5 a tick.
  mDisplayedScore = MoveTowards(mDisplayedScore, float(mScore), kScoreStep);

  switch (mState) {
    case CBoardState::Intro:
      UpdateIntro();
      PlaceCornerButtons();
      break;
    case CBoardState::Dialog:
      UpdateDialogState();
      break;
    case CBoardState::Play:
    case CBoardState::HammerAim:
    case CBoardState::KeyAim:
    case CBoardState::SpecialSpell:
    case CBoardState::ChangeBasket:
      UpdatePlay();
      PlaceCornerButtons();
      break;
    case CBoardState::Leaving:
      UpdateLeaving();
      PlaceCornerButtons();
      break;
    case CBoardState::OptionsClosed:
      UpdateOptionsClosed();
      break;
    case CBoardState::Options:
    case CBoardState::TimeReversal:
      // Options do nothing here; the rewind was handled and returned from above.
      break;
  }
}

// The buttons hang from the side panels and shake with the frame.
void CGameBoard::PlaceCornerButtons() {
  mCornerButtons->Place(GetGeometry(), mSidePanelOffset, mShake);
}

// The screen darkens behind the application's dialogs and the board's own.
void CGameBoard::UpdateDimming() {
  // The tutorial stage is matched by its literal, which must stay equal to the tutorial's
  // kEnableSlots.
  bool dim = mState == CBoardState::Dialog || mState == CBoardState::SpecialSpell ||
             (mBoss && mBoss->IsAboveShade()) ||
             (IsTutorialLevel() && mTutorialStage == "need_enable_bonus_slots");
  for (int id : kDimmingDialogIds) dim = dim || mServices.IsDialogOpen(id);
  // Each tick moves dimming 2.3 toward its target, clamped to 0..110.
  mDimming = std::clamp(mDimming + (dim ? kDimmingStep : -kDimmingStep), 0.0f, kDimmingMost);
}

void CGameBoard::UpdateLayerList(std::vector<CParticleSystem*>& list) {
  // A list entry steps once more than the manager steps it.
  std::erase_if(list, [this](CParticleSystem* system) { return !mParticleManager->IsAlive(system); });
  for (CParticleSystem* system : list) system->Update(1.0f);
}

void CGameBoard::UpdateIntro() {
  mIntroWait += kTick;
  // The tutorial intro may open a dialog. The slide then pauses and resumes once the dialog
  // returns the board to Intro.
  UpdateTutorialIntro();
  if (mState != CBoardState::Intro) return;
  if (mIntroWait < kIntroWait) return;
  // The start dialog is checked once, and its name is cleared from the level so it cannot show
  // again.
  if (!mIntroDialogChecked) {
    mIntroDialogChecked = true;
    if (!mLevel.mStartDialog.empty()) {
      const std::string dialog = mLevel.mStartDialog;
      mLevel.mStartDialog.clear();
      ShowDialog(dialog);
      if (mState != CBoardState::Intro) return;
    }
  }
  // The field slides in, then the bonus panel, then the side panels.
  if (mFieldOffset < 0.0f) {
    // Each slide plays its sound only on the first step, from its exact starting offset.
    if (mFieldOffset == -600.0f) mServices.PlaySoundFile("sounds/interface/013_game_field_show");
    mFieldOffset = std::min(0.0f, mFieldOffset + kSlideStep);
    return;
  }
  if (mBonusPanelOffset > 0.0f) {
    if (mBonusPanelOffset == 350.0f) mServices.PlaySoundFile("sounds/interface/015_bonus_panel_show");
    mBonusPanelOffset = std::max(0.0f, mBonusPanelOffset - kSlideStep);
    return;
  }
  if (mSidePanelOffset == 350.0f) mServices.PlaySoundFile("sounds/interface/017_side_panels_show");
  mSidePanelOffset = std::max(0.0f, mSidePanelOffset - kSlideStep);
  if (mSidePanelOffset > 0.0f) return;
  // The show-panel particles sit higher on boss levels.
  const float y = mLevel.mBossLevel ? 80.0f : 125.0f;
  mShowPanel[0] = SpawnParticles("show_panel", 58.0f, y);
  mShowPanel[1] = SpawnParticles("show_panel", 746.0f, y);
  mState = CBoardState::Play;
}

void CGameBoard::UpdateOptionsClosed() {
  // Nothing happens until the options dialog has closed.
  if (mServices.IsDialogOpen(kOptionsDialogId)) return;
  // The command is taken and cleared in one step, so it acts only once.
  const std::string command = std::exchange(mCommand, std::string());
  if (command == "to_main_menu") {
    mServices.SwitchScreen("data/mainmenu.xml");
  } else if (command == "restart_game") {
    mServices.SwitchScreen(mFileName);
  } else if (command == "to_map") {
    mServices.SwitchScreen("data/map.xml");
  } else {
    // For any other command, including none, the board returns to its saved state; end_survive
    // also loses the level first.
    if (command == "end_survive") OnLevelLost();
    mState = mReturnState;
  }
}

void CGameBoard::UpdatePlay() {
  if (IsWinBannerRunning()) {
    gLevelEnd = std::max(0.0f, gLevelEnd - kLevelEndStep);
    // While any of dialogs 0, 7 or 10 is open, the banners are stepped here as well.
    if (mServices.IsDialogOpen(0) || mServices.IsDialogOpen(7) || mServices.IsDialogOpen(10)) {
      mWinBanner->Update();
      mStartBanner->Update();
    }
  }
  if (mLevel.mSurvive && mStartBanner->IsStarted() && mServices.IsDialogOpen(10)) mStartBanner->Update();
  UpdateFireworks();
  // A paused board still runs its fireworks, but nothing after this.
  if (mPaused) return;
  // behindHelp is read before UpdateTutorial. If the tutorial opens a dialog during play, play
  // stops this tick; play run behind a help dialog goes on.
  const bool behindHelp = mState == CBoardState::Dialog;
  UpdateTutorial();
  if (!behindHelp && mState == CBoardState::Dialog) return;

  if (mLevel.mSurvive && mScore >= mLevel.mNextStagePoints) ApplySurvivalStage(false);
  mStartBanner->Update();
  if (mLevel.mStartTip) {
    // The tip is copied before the optional is reset, and it shows once.
    const CStartTip tip = *mLevel.mStartTip;
    mLevel.mStartTip.reset();
    CSmallDialog* help = ShowSmallDialog(tip.mTextNumber);
    help->mX = kStartTipAt.mX;
    help->mY = kStartTipAt.mY;
    help->SetArrow(tip.mArrowName, tip.mX, tip.mY);
  }
  // Basket filling runs in scaled time.
  for (auto& [colour, basket] : mBaskets) basket->UpdateFill(mTimeScale, GetCollected(colour));
  UpdateShake();
  UpdateCursor();
  if (mBoss) UpdateBoss(true);

  if (IsWinBannerRunning()) {
    // The hammer is put away once the level is won.
    if (mState == CBoardState::HammerAim) mState = CBoardState::Play;
    mWinBanner->Update();
    mStartBanner->Update();
    // The level is won once no result dialog is open and the banner has finished or been skipped
    // by a click.
    if (!mServices.IsDialogOpen(0) && !mServices.IsDialogOpen(7) &&
        (mWinBanner->IsFinished() || mGoalReachedTimer >= kSkipBannerTime)) {
      OnLevelWon();
    }
    return;
  }

  mPlayTime += kTick;
  UpdateFloatingTexts();
  // A finished level waits for every ball and flying spell to leave, then counts up to the banner,
  // which starts once.
  if (mLevelDone && !AnyBallFlying() && !IsBallOnField() && !mSpellBar->AnyFlying()) {
    mGoalReachedTimer += kTick;
    if (mGoalReachedTimer > kWinBannerWait && !mWinBannerStarted) StartWinBanner();
    return;
  }
  if (mBoss) {
    // When UpdateBossFight returns true, the field does not run this tick.
    if (UpdateBossFight()) return;
    RunField();
    return;
  }
  if (mLevel.mBossLevel) {
    // Without a boss to decide the fight, the level is lost once the bombs
    // are spent and the field has emptied.
    if (mBombDropsLeft <= 0 && mFloatingTexts.empty() && mEffects->GetCount() == 0 && !IsBallOnField()) {
      mServices.PlayMusic("sounds/interface/defeat_melody.ogg");
      OnLevelLost();
      return;
    }
    RunField();
    return;
  }
  // Lives at or above zero keep play going; below zero the level is lost.
  if (mLives >= 0) {
    RunField();
    return;
  }
  mServices.PlayMusic("sounds/interface/defeat_melody.ogg");
  OnLevelLost();
}

void CGameBoard::RunField() {
  if (!mPlayStarted) {
    // The pre-start dialog opens once, since exchange clears it. Play starts on the first RunField
    // after it closes.
    if (!mLevel.mDialogBeforeStartParticles.empty()) {
      ShowDialog(std::exchange(mLevel.mDialogBeforeStartParticles, std::string()));
    } else {
      mPlayStarted = true;
      mStartBanner->Start();
      mServices.PlaySound(CSound::BoilingWater);
    }
  }

  UpdateSpellsBeforeField();
  UpdateTimeScale();
  // With time stopped, only the history is recorded: the world, balls, drops and bricks freeze.
  if (mTimeScale == 0.0f) {
    RecordHistory();
    return;
  }

  UpdateLayerList(mBasketParticles);
  UpdateLayerList(mOverParticles);
  UpdateLayerList(mSlotParticles);
  for (CTube& tube : mTubes) tube.Update(mTimeScale);

  // Read after UpdateTimeScale has advanced the slow-motion timer for this tick.
  const bool slowMotion = mSlowMotionTimer < kSlowMotionTime;
  mWorld->Step(mSpeedMultiplier * mTimeScale);
  for (auto& ball : mBalls) ball->Update(mTimeScale, mSpeedMultiplier, slowMotion);
  // Faded balls are removed before the drop and bee timers and the collection pass see the list.
  DeleteFadedBalls();

  UpdateDropTimer();
  UpdateBeeTimer();
  UpdateBees();
  UpdateIceExplosionSound();
  UpdateWisps();
  // While a spell waits for its target (or a special spell is announced) the
  // bricks stand still; padlocks go on blinking on their own.
  if (mState == CBoardState::Play || mState == CBoardState::ChangeBasket) mBrickField->UpdateBricks();
  RunCollectionPass();
  UpdateSpellsInField();
  // Dying balls explode after the spells have acted on the field this tick.
  ExplodeDyingBalls();
  RecordHistory();
}

void CGameBoard::UpdateTimeScale() {
  // The tutorial brings everything to a halt before its brick help.
  if (IsTutorialLevel() && mTutorialStage == "was_cotact_with_brick") return;
  float target = 1.0f;
  float step = kScaleStep;
  if (mSlowMotionTimer < kSlowMotionTime) {
    mSlowMotionTimer += kTick;
    mServices.RequestSlowMotionSound();
    target = kSlowMotionScale;
  }
  // Aiming overrides slow motion, since it is assigned afterwards: the target becomes 0 at the
  // faster step.
  if (mState == CBoardState::KeyAim || mState == CBoardState::HammerAim || mState == CBoardState::SpecialSpell) {
    target = 0.0f;
    step = kAimScaleStep;
  }
  mTimeScale = MoveTowards(mTimeScale, target, step);
}

void CGameBoard::UpdateShake() {
  for (float& timer : mShakeTimers) timer += kTick;
  // Either of the two timers inside 0.1..0.3 s shakes the frame. A timer reset to zero shakes for
  // about 20 ticks, starting about 10 ticks later.
  const bool shaking = (mShakeTimers[0] > kShakeFrom && mShakeTimers[0] < kShakeTo) ||
                       (mShakeTimers[1] > kShakeFrom && mShakeTimers[1] < kShakeTo);
  if (!shaking) return;
  // The offsets are RandFloat(10) minus 5, centred on zero.
  mShake.mX = vantor::RandFloat(2.0f * kShakeRange) - kShakeRange;
  mShake.mY = vantor::RandFloat(2.0f * kShakeRange) - kShakeRange;
}

void CGameBoard::UpdateCursor() {
  // The cursor is left alone while aiming or while a basket is picked.
  if (mState == CBoardState::KeyAim || mState == CBoardState::HammerAim) return;
  if (!mPickedBasket.empty()) return;
  mBrickClickTime += kTick;
  if (mBrickClickTime <= kBrickClickHammer) {
    mServices.SetCursor(CGameCursor::Hammer);
  } else if (mBrickClickTime < kBrickClickHammerDown) {
    mServices.SetCursor(CGameCursor::HammerDown);
  } else {
    mServices.SetCursor(IsClickableBrickUnderMouse() ? CGameCursor::Hammer : CGameCursor::Pointer);
  }
}

bool CGameBoard::IsClickableBrickUnderMouse() const {
  const auto& bricks = mBrickField->GetBricks();
  return std::any_of(bricks.begin(), bricks.end(), [](const auto& brick) {
    // Locked bricks and bricks waiting for an automatic freeze do not count as clickable.
    return !brick->IsLocked() && !brick->IsAutoFreezePending() && brick->IsUnderMouse();
  });
}

void CGameBoard::UpdateFireworks() {
  const bool resultOpen = mServices.IsDialogOpen(0) || mServices.IsDialogOpen(7);
  const bool celebrating = IsWinBannerRunning() || (mLevelDone && !IsBallOnField() &&
                                                    mGoalReachedTimer > kFireworksAfterGoal);
  // Leaving the celebration, or opening result dialog 0 or 7, stops the loop, and only if it was
  // started.
  if (!celebrating || resultOpen) {
    if (mFireworksLooping) mServices.StopLoopingSound(CSound::Celebration);
    mFireworksLooping = false;
    return;
  }
  if (!mFireworksLooping) {
    mFireworksLooping = true;
    mServices.StartLoopingSound(CSound::Celebration);
  }
  mFireworksTimer += kTick;
  if (mFireworksTimer < kFireworksInterval) return;
  mFireworksTimer = 0.0f;
  static const char* const kColours[] = {"red", "green", "blue", "yellow"};
  // A random colour is placed at x = 220 + Rand(360) and y = 100 + Rand(200).
  const char* colour = kColours[vantor::Rand(4)];
  const int x = 220 + vantor::Rand(360);
  const int y = 100 + vantor::Rand(200);
  mEffects->AddEffect(colour, float(x), float(y));
}

void CGameBoard::UpdateFloatingTexts() {
  for (CFloatingText& text : mFloatingTexts) text.Update();
  // Texts are updated first, then the finished ones are erased.
  std::erase_if(mFloatingTexts, [](const CFloatingText& text) { return text.IsFinished(); });
}

void CGameBoard::UpdateDropTimer() {
  // Drops wait until the start banner has finished.
  if (!IsStartBannerFinished()) return;
  mReleaseTimer += mTimeScale * kTick;
  // The timer runs in scaled time. On release it resets to zero, so any time past the interval is
  // dropped.
  if (mReleaseTimer <= mReleaseInterval) return;
  mReleaseTimer = 0.0f;
  ReleaseDrop();
}

void CGameBoard::DeleteFadedBalls() {
  std::erase_if(mBalls, [](const std::unique_ptr<CBall>& ball) { return ball->IsFadedOut(); });
}

void CGameBoard::ExplodeDyingBalls() {
  for (auto it = mBalls.begin(); it != mBalls.end();) {
    CBall& ball = **it;
    if (!ball.IsDying()) {
      ++it;
      continue;
    }
    // Kind, position and the hammered flag are copied out before erase destroys the ball.
    const std::string kind = ball.GetKind();
    const float x = ball.GetX();
    const float y = ball.GetY();
    if (CBall::IsColourBall(kind) || kind == "bonus") {
      SpawnOver(kind + "_ball_explosion", x, y);
    } else if (kind == "ice") {
      SpawnOver("ice_ball_pre_explosion", x, y);
    }
    // Every kind but bomb also gets the colour-ball explosion.
    if (kind != "bomb") SpawnOver("color_ball_explosion", x, y);
    const bool hammered = ball.IsHammered();
    // erase returns the next element, so the loop goes on without skipping any ball.
    it = mBalls.erase(it);
    // The wave effects and explosions use the saved position, after the ball has left mBalls.
    if (kind == "ice") {
      mEffects->AddEffect("ice_wave", x, y);
      IceExplosion(x, y, hammered);
    } else if (kind == "fog") {
      mEffects->AddEffect("fog_wave", x, y);
      FogExplosion(x, y);
    } else if (kind == "bomb") {
      mEffects->AddEffect("explosion_small", x, y);
    }
  }
}

bool CGameBoard::IsStartBannerFinished() const {
  // The start banner counts as finished only after it has been started.
  return mStartBanner->IsStarted() && mStartBanner->IsFinished();
}

bool CGameBoard::IsWinBannerRunning() const {
  return mWinBanner->IsStarted();
}

}  // namespace zorvik
