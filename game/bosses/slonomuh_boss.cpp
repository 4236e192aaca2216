/*
 * Drives the flying boss. Update advances the frame, the heal effect and the white flash, applies
 * pending healing in 0.01 steps, and fades the shade in while the boss is beaten and still on
 * screen. StepState then hovers it, advances states on animation wraps, or flies it off. The last
 * hit plays the struck animation, after which Win is called and the boss reels and flies away.
 * IsDead turns true only once it is past an off-screen bound. OnHealthBall queues one point of
 * healing and starts the flash.
 */
#include "game/bosses/slonomuh_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
// The flash moves 0.02 per update, so rising from 0 to 1 takes 50 updates and fading back takes
// another 50.
constexpr float kFlashRate = 2.0f;
// Flying off moves at half the hover speed.
constexpr float kFlyAwayStep = 0.5f;
// It counts as gone once this far off either side of the screen.
constexpr float kGoneLeft = -100.0f;
constexpr float kGoneRight = 900.0f;
// Offset of the heal effect picture from the boss's corner.
constexpr float kHealX = 27.0f;
constexpr float kHealY = 80.0f;
constexpr const char* kHealEffect = "images/effects/health_effect/health_effect_%.4i";
}  // namespace

CSlonomuhBoss::CSlonomuhBoss(int bossNumber, float animSpeed, CBossHost& host)
    : CBaseBoss(bossNumber, animSpeed, host) {
  SetState(Left);
  mHitSpanLeft = 30;
  mHitSpanRight = 145;
  mFlyLeft = LoadBossSequence("fly_left/boss_0%i_flyleft_%.4i");
  mFlyRight = LoadBossSequence("fly_right/boss_0%i_flyright_%.4i");
  mHealEffect = LoadUntilMissing(kHealEffect);
}

const CFrameSequence& CSlonomuhBoss::GetFrames() const {
  switch (mState) {
    case StruckLeft:
      return mSequences[HitLeft];
    case StruckRight:
      return mSequences[HitRight];
    case AwayLeft:
      return mFlyLeft;
    case AwayRight:
      return mFlyRight;
    default: {
      // Walk, turn and hit states come from the base's shared table; if that gives none, the right
      // walk is shown.
      const CFrameSequence* shared = SharedSequence(mState);
      return shared != nullptr ? *shared : mSequences[WalkRight];
    }
  }
}

bool CSlonomuhBoss::IsDead() const {
  // Struck and beaten states still count as alive. In AwayRight, x = 905 is dead and x = 500 is
  // not.
  return (mState == AwayLeft || mState == AwayRight) && (mX < kGoneLeft || mX > kGoneRight);
}

// It animates (and flashes, and heals) while a dialog holds the fight, but
// hovers sideways only in full updates.
void CSlonomuhBoss::Update(bool full) {
  PlayVoices(full);
  // The same step drives both the boss frame and the heal effect.
  const float step = kFramesPerSecond * mAnimSpeed * kTick;
  mFrame += step;
  if (IsHealing()) mHealFrame += step;
  // mFlashDir is 1 while brightening, -1 while fading and 0 when idle.
  if (mFlashDir == 1) {
    mFlash += kFlashRate * kTick;
    if (mFlash >= 1.0f) mFlashDir = -1;
  } else if (mFlashDir == -1) {
    mFlash -= kFlashRate * kTick;
    if (mFlash <= 0.0f) mFlashDir = 0;
  }
  mFlash = std::clamp(mFlash, 0.0f, 1.0f);
  bool wrapped = false;
  const int count = int(GetFrames().size());
  if (mFrame >= float(count)) {
    // On a wrap, a gone boss holds its last frame and every other state loops to 0. The max keeps
    // an empty sequence at 0 rather than -1.
    mFrame = IsDead() ? float(std::max(count - 1, 0)) : 0.0f;
    wrapped = true;
  }
  // A health ball restores at most one point, over a second. The health is
  // kept on whole hundredths: a hundred steps of 0.01 summed in floats miss a
  // whole point by a little, and a boss healed once would outlive the bomb
  // that takes its last point with a sliver of health no bar shows.
  if (mHealth > 0.0f && mHealPending > 0.0f) {
    const float d = std::min(kTick, mHealPending);
    mHealPending -= d;
    // With 1.0 pending and health 2.37, each update adds 0.01 and rounds, so health ends at
    // exactly 3.37 unless mMaxHealth caps it first. At health 0 nothing is healed and the pending
    // amount stays.
    mHealth = std::min(std::round((mHealth + d) * 100.0f) / 100.0f, mMaxHealth);
  }
  // This relies on BeatenLeft to AwayRight being 8 to 11. The shade climbs 2.3 per update up to
  // 110, about 48 updates, and falls back once the boss is gone.
  const bool leaving = mState >= BeatenLeft && mState <= AwayRight;
  mShade = std::clamp(mShade + (leaving && !IsDead() ? kShadeStep : -kShadeStep), 0.0f, kShadeMost);
  // Counted only in full updates, so a held dialog pauses the death time.
  if (IsDead() && full) mDeathTime += kTick;
  StepState(full, wrapped);
}

void CSlonomuhBoss::StepState(bool full, bool wrapped) {
  const float hover = mMoveSpeedMult * mAnimSpeed;
  switch (mState) {
    case Left:
      // Hovering waits for full updates. Reaching an edge also plays the boss's fly voice.
      if (full && StepLeft(hover)) {
        SetState(TurnAtLeft);
        Services().PlaySoundFile(BossVoice(mBossNumber, "fly"));
      }
      return;
    case Right:
      if (full && StepRight(hover)) {
        SetState(TurnAtRight);
        Services().PlaySoundFile(BossVoice(mBossNumber, "fly"));
      }
      return;
    // Flying off moves in every update, even partial ones.
    case AwayLeft:
      mX -= hover * kFlyAwayStep;
      return;
    case AwayRight:
      mX += hover * kFlyAwayStep;
      return;
    default:
      break;
  }
  if (!wrapped) return;
  // When the base's shared wrap step takes the state, nothing more happens this update.
  if (TakeSharedWrap()) return;
  switch (mState) {
    case StruckLeft:
      SetState(BeatenLeft);
      // Win comes when the struck animation ends, well before the boss is gone and IsDead turns
      // true.
      Win();
      break;
    case StruckRight:
      SetState(BeatenRight);
      Win();
      break;
    case BeatenLeft:
      SetState(AwayLeft);
      break;
    case BeatenRight:
      SetState(AwayRight);
      break;
    default:
      break;
  }
}

void CSlonomuhBoss::Hit() {
  mHealth -= 1.0f;
  if (mHealth > 0.0f) {
    SetState(FacesLeft() ? HitFacingLeft : HitFacingRight);
    return;
  }
  mHealth = 0.0f;
  // Once struck, beaten or away, a further hit changes no state and health stays 0.
  if (mState == StruckLeft || mState == StruckRight || mState >= BeatenLeft) return;
  SetState(FacesLeft() ? StruckLeft : StruckRight);
  // The death voice plays at most once for this boss.
  if (!mDeathVoicePlayed) {
    mDeathVoicePlayed = true;
    Services().PlaySoundFile(BossVoice(mBossNumber, "death"));
  }
}

void CSlonomuhBoss::OnHealthBall() {
  // Pending healing is set, not added, so two balls close together still heal at most one point.
  mHealPending = 1.0f;
  if (mMaxHealth > mHealth) Services().PlaySoundFile("sounds/healing");
  // A ball arriving during a running heal effect restarts neither the flash nor the effect.
  if (!IsHealing()) {
    mFlashDir = 1;
    mHealFrame = 0.0f;
  }
}

void CSlonomuhBoss::Draw(vantor::Graphics* g) {
  DrawFrame(g, GetFrames());
  if (mFlash != 0.0f) {
    g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
    g->SetColorizeImages(true);
    // The frame is drawn again, additively and in white, at alpha mFlash * 255. For example, 0.5
    // gives 127.
    g->SetColor(vantor::Color(255, 255, 255, int(mFlash * 255.0f)));
    DrawFrame(g, GetFrames());
    g->SetColorizeImages(false);
    g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  }
  if (IsHealing()) {
    // IsHealing guarantees mHealFrame is below the sequence size, and the cast truncates it to a
    // frame index.
    vantor::Image* frame = mHealEffect[size_t(mHealFrame)];
    if (frame != nullptr) {
      g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      g->DrawImage(frame, int(mX + kHealX), int(mY + kHealY));
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
    }
  }
}

void CSlonomuhBoss::VisitState(CBossState& state) {
  CBaseBoss::VisitState(state);
  // The heal, shade and flash fields are visited after the base fields so a restored boss resumes
  // mid-effect.
  state.Field(mHealFrame);
  state.Field(mShade);
  state.Field(mHealPending);
  state.Field(mFlash);
  state.Field(mFlashDir);
}

}  // namespace zorvik
