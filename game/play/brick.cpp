/*
 * A turning brick on the field: a static physics box that balls bounce off, flipped by clicks
 * toward a mirrored target angle and stepped there tick by tick. It can be frozen by nearby blasts
 * into melting ice that ages, cracks and breaks. It can also ice over by itself after a random
 * countdown, and that ice breaks only under clicks. It can be locked, which parks the brick's box
 * off the field and puts a lock box in its place. mBodyDirty marks changes that UpdateBody must
 * copy into the physics. SaveMoment and RestoreMoment capture and restore the whole state for time
 * reversal.
 */
#include "game/play/brick.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/util/random.h"
#include "game/data/game_settings.h"
#include "game/data/level_desc.h"
#include "game/play/field_constants.h"
#include "game/play/physics.h"

namespace zorvik {

namespace {

// Bricks and padlocks stand outside the field while they are not in play.
constexpr cpVect kParking = {-100.0, -100.0};
constexpr float kFreezeRadius = 75.0f;
constexpr float kFreezeSpeed = 50.0f;  // pixels per second the ice spreads
constexpr float kTurningFreezeHold = 0.005f;
constexpr float kHammerRadius = 200.0f;
constexpr float kHammerDepth = 300.0f;  // pixels of distance per second of ice age spared
constexpr float kLastHitAge = 13.9f;
constexpr float kAutoIceClickedAge = 10.01f;
constexpr float kAutoIceLongestAge = 14.1f;
// At 25 ice frames per second.
constexpr float kIceFramesPerTick = 25.0f * TICK_SECONDS;
// At this rate a full highlight fade in or out takes about 0.29 s.
constexpr float kHighlightStep = 3.5f * TICK_SECONDS;
constexpr float kUnderMouseRadius = 23.0f;
constexpr float kTimerLimit = 10.0f;
constexpr float kLocksCheckDelay = 1.1f;
constexpr float kLockBlinkLength = 3.5f;
constexpr float kLockBlinkCycle = 0.6f;
constexpr float kLockBlinkOn = 0.3f;
constexpr float kLockHitLength = 0.3f;
constexpr float kLockFadeLength = 0.5f;

void DrawCentred(vantor::Graphics* g, vantor::Image* image, float x, float y) {
  // A missing picture is simply skipped.
  if (image == nullptr) return;
  g->DrawImageF(image, x - float(image->GetWidth()) / 2.0f, y - float(image->GetHeight()) / 2.0f);
}

void DrawTinted(vantor::Graphics* g, vantor::Image* image, float x, float y, int alpha, bool additive) {
  if (image == nullptr) return;
  g->SetColorizeImages(true);
  // The alpha is clamped, so callers may pass fading values that overshoot 0 or 255.
  g->SetColor(vantor::Color(255, 255, 255, std::clamp(alpha, 0, 255)));
  if (additive) g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
  DrawCentred(g, image, x, y);
  g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  g->SetColorizeImages(false);
}

}  // namespace

CBrick::CBrick(int column, int line, float x, float y, Physics& world, CBrickHost& host, CBrickArt& art)
    : mHost(host), mArt(art), mImage(art.mBrick), mX(x), mY(y), mWorld(world), mColumn(column), mLine(line) {
  if (mImage != nullptr) {
    mWidth = mImage->GetWidth();
    mHeight = mImage->GetHeight();
  }
  // The starting direction is a coin toss. Setting the target angle to match leaves the brick at
  // rest.
  if (vantor::RandFloat(100.0f) > 50.0f) mAngle = -mAngle;
  mTargetAngle = mAngle;
  // Without an image, the width and height keep their defaults.
  mBody = MakeBox(mWidth, mHeight);
}

// Four edges of zero thickness around the body's origin: balls meet the
// outline only, and the box turns with the body.
PhysicsObject* CBrick::MakeBox(int width, int height) {
  const CGameSettings& settings = mArt.GetServices().GetSettings();
  PhysicsObject* body = mWorld.CreateStaticBody();
  // Half extents: a 40-pixel-wide brick gets corners at x = -20 and x = 20.
  const double w = width / 2.0;
  const double h = height / 2.0;
  const cpVect corners[] = {cpv(-w, -h), cpv(w, -h), cpv(w, h), cpv(-w, h)};
  for (int i = 0; i < 4; ++i) {
    body->AddSegment(corners[i], corners[(i + 1) % 4], 0.0f, settings.mElasticity, settings.mFriction);
  }
  body->SetPosition(cpv(mX, mY));
  return body;
}

float CBrick::DistanceTo(float x, float y) const {
  return std::hypot(x - mX, y - mY);
}

bool CBrick::IsUnderMouse() const {
  const CMotionPoint mouse = mHost.GetMousePosition();
  return DistanceTo(mouse.mX, mouse.mY) < kUnderMouseRadius;
}

bool CBrick::IsLockBlinkShowing() const {
  return mLockBlinkTime < kLockBlinkLength && mLockBlinkPhase < kLockBlinkOn;
}

// ---------------------------------------------------------------- clicks

bool CBrick::TryClick(float x, float y) {
  // A refused click returns false, so the caller may try other targets.
  if (mLocked || mFreezeDelay > 0.0f || mAutoFreezePending) return false;
  // The hit area is a circle of half the brick's width, not the box itself.
  if (DistanceTo(x, y) > float(mWidth) / 2.0f) return false;
  // Melting ice takes hits only until ICE_LAST_CLICK_AGE, while auto-ice takes them at any age.
  if (mFrozen && mIceAge <= ICE_LAST_CLICK_AGE) {
    HitMeltingIce();
  } else if (mAutoFrozen) {
    HitAutoIce();
  } else {
    // Only the target flips. UpdateRotation turns the brick over the following ticks.
    mTargetAngle = -mTargetAngle;
    mBodyDirty = true;
    mArt.GetServices().PlaySound(CSound::Switch);
  }
  return true;
}

// The first hit jumps to the first crack, each further one adds a second;
// the crack sound comes with the stage change in Update.
void CBrick::HitMeltingIce() {
  mClickCracked = true;
  // Ice still forming jumps straight to solid; solid ice gets one crack step per hit.
  if (mIceAge < ICE_SOLID_TIME) {
    mIceAge = ICE_SOLID_TIME;
    mHost.OnIceHit(*this, false);
  } else if (mIceAge < ICE_BREAK_AGE) {
    mIceAge += ICE_CRACK_STEP;
    // The last-hit test runs before the clamp, so a hit that overshoots still counts as the last
    // one.
    const bool last = mIceAge >= kLastHitAge;
    mIceAge = std::min(mIceAge, ICE_BREAK_AGE);
    mHost.OnIceHit(*this, last);
  }
}

// Auto-ice does not age by itself, so every hit sounds at once.
void CBrick::HitAutoIce() {
  if (mIceAge < ICE_SOLID_TIME) {
    mHost.OnIceHit(*this, false);
    // Auto-ice never ages by itself, so its first hit moves it to a fixed age rather than to
    // ICE_SOLID_TIME.
    mIceAge = kAutoIceClickedAge;
  } else if (mIceAge < ICE_BREAK_AGE) {
    mIceAge += ICE_CRACK_STEP;
    const bool last = mIceAge >= kLastHitAge;
    mIceAge = std::min(mIceAge, kAutoIceLongestAge);
    mHost.OnIceHit(*this, last);
  }
  // This sound plays on every call, even when the ice is already past breaking.
  mArt.GetServices().PlaySound(mArt.NextIceHitSound());
}

void CBrick::ForceSwitch() {
  // Unlike TryClick, this has no position check and refuses any iced brick.
  if (mLocked || mFreezeDelay > 0.0f || mAutoFreezePending || mFrozen || mAutoFrozen) return;
  mTargetAngle = -mTargetAngle;
  mBodyDirty = true;
  mArt.GetServices().PlaySound(CSound::Switch);
}

// ---------------------------------------------------------------- update

void CBrick::Update() {
  // UpdateFreezeDelay comes last, so ice that forms this tick starts aging on the next one.
  UpdateRotation();
  UpdateTimers();
  UpdateAutoIce();
  UpdateMeltingIce();
  UpdateFreezeDelay();
}

void CBrick::UpdateRotation() {
  if (IsAtRest()) return;
  const float step = mArt.GetRotationStep();
  if (std::fabs(mTargetAngle - mAngle) >= step) {
    // For example, at a step of 0.1 a brick going from -0.5 to 0.5 arrives in about ten ticks. The
    // last gap smaller than a step is snapped.
    mAngle += mTargetAngle > mAngle ? step : -step;
  } else {
    mAngle = mTargetAngle;
  }
  mBodyDirty = true;
}

void CBrick::UpdateTimers() {
  const CMotionPoint mouse = mHost.GetMousePosition();
  // Frozen bricks do not highlight under the mouse.
  const bool hovered =
      !mFrozen && mHost.IsMouseInWindow() && DistanceTo(mouse.mX, mouse.mY) <= float(mWidth) / 2.0f;
  mHighlight = std::clamp(mHighlight + (hovered ? kHighlightStep : -kHighlightStep), 0.0f, 1.0f);

  if (mUnlockTime < kTimerLimit) {
    const float before = mUnlockTime;
    mUnlockTime += TICK_SECONDS;
    // The host is asked once, on the tick the unlock clock passes 1.1 s after UnlockWithFade.
    if (before <= kLocksCheckDelay && mUnlockTime > kLocksCheckDelay) mHost.CheckAllLocksOpened();
  }
  if (mLockHitTime < kTimerLimit) mLockHitTime += TICK_SECONDS;
  if (mLockBlinkTime < kLockBlinkLength) {
    mLockBlinkTime += TICK_SECONDS;
    mLockBlinkPhase += TICK_SECONDS;
    // The phase wraps every 0.6 s, and IsLockBlinkShowing shows the overlay during its first 0.3
    // s, for 3.5 s in total.
    if (mLockBlinkPhase > kLockBlinkCycle) mLockBlinkPhase = 0.0f;
  }
}

// Auto-ice ages only once clicks have brought it to its break; after it has
// gone the brick waits a random while and ices over again when at rest.
void CBrick::UpdateAutoIce() {
  if (mAutoFrozen) {
    mIceFrame += kIceFramesPerTick;
    if (mIceAge >= ICE_BREAK_AGE) {
      mIceAge += TICK_SECONDS;
      if (!mIceBroken) AnnounceBreak(false);
    }
    if (mIceAge > ICE_GONE_AGE) {
      mAutoFrozen = false;
      const CCarriedLevelValues& level = CarriedLevelValues();
      // The countdown is drawn uniformly between the level's minimum and maximum.
      mAutoFreezeCountdown =
          level.mAutoFreezeTimeMin + vantor::RandFloat(level.mAutoFreezeTimeMax - level.mAutoFreezeTimeMin);
      mIceFrame = 0.0f;
    }
  }
  // Ice waits for the brick to finish turning before it forms.
  if (mAutoFreezePending && IsAtRest()) {
    mIceFrame = 0.0f;
    mAutoFrozen = true;
    mIceAge = 0.0f;
    mAutoFreezePending = false;
    // Each new ice breaks with its own sound and splinters.
    mIceBroken = false;
  }
  // A negative countdown means no auto-ice is due.
  if (!mFrozen && !mAutoFrozen && mAutoFreezeCountdown >= 0.0f) {
    mAutoFreezeCountdown -= TICK_SECONDS;
    if (mAutoFreezeCountdown <= 0.0f) mAutoFreezePending = true;
  }
}

void CBrick::UpdateMeltingIce() {
  if (!mFrozen) return;
  mIceAge += TICK_SECONDS;
  mIceFrame += kIceFramesPerTick;
  if (mIceAge >= ICE_BREAK_AGE && !mIceBroken) AnnounceBreak(true);

  // This picks the highest stage whose start has passed: stage 1 after ICE_SOLID_TIME, stage 2 one
  // ICE_CRACK_STEP later, and so on up to 5. Until then, the stage stays as it was.
  for (int stage = 5; stage >= 1; --stage) {
    if (mIceAge > ICE_SOLID_TIME + float(stage - 1) * ICE_CRACK_STEP) {
      mIceStage = stage;
      break;
    }
  }
  // One sound per stage rise. A rise caused by a click uses the hit-sound sequence instead of a
  // random crack sound.
  if (mIceStage > mPrevIceStage) {
    CGameServices& services = mArt.GetServices();
    if (mClickCracked) {
      services.PlaySound(mArt.NextIceHitSound());
      mClickCracked = false;
    } else {
      // Ids 30, 31 and 32 hold "sounds/ice_damage_00", "_01" and "_02".
      services.PlaySound(static_cast<CSound>(static_cast<int>(CSound::IceCrackFirst) + 1 + vantor::Rand(3)));
    }
  }
  mPrevIceStage = mIceStage;

  if (mIceAge > ICE_GONE_AGE) {
    // The hammer flag is cleared with the ice, so the next freeze starts without it.
    mHammerHit = false;
    mFrozen = false;
  }
}

void CBrick::UpdateFreezeDelay() {
  if (mFreezeDelay <= 0.0f) return;
  mFreezeDelay -= TICK_SECONDS;
  // While the brick turns, the delay is held just above zero, so ice only forms at rest.
  if (!IsAtRest()) mFreezeDelay = std::max(mFreezeDelay, kTurningFreezeHold);
  if (mFreezeDelay > 0.0f) return;
  mFrozen = true;
  mIceAge = 0.0f;
  mIceFrame = 0.0f;
  mIceStage = 0;
  mPrevIceStage = 0;
  mIceBroken = false;
}

void CBrick::AnnounceBreak(bool melting) {
  mIceBroken = true;
  if (mHost.IsCurrentScreen()) {
    mArt.GetServices().PlaySound(CSound::IceBreaking);
    // Effects appear only when the host reports it is the current screen. The explosion picture
    // follows the side the brick leans to.
    mHost.AddFrameEffect(mX, mY, mAngle < 0.0f ? mArt.mExplosionLeft : mArt.mExplosionRight);
  }
  // Only melting ice that a hammer reached gets the extra splinters and host call; auto-ice always
  // passes false.
  if (melting && mHammerHit) {
    mHost.SpawnOverParticles("ice_brick_explosion", mX, mY);
    mHost.OnHammerIceBroken(mX, mY);
  }
}

// ---------------------------------------------------------------- ice from outside

void CBrick::FreezeFrom(float x, float y) {
  if (mLocked || mFrozen || mAutoFrozen) return;
  const float distance = DistanceTo(x, y);
  // At least one tick, so a blast right at the centre freezes too.
  if (distance < kFreezeRadius) mFreezeDelay = std::max(distance / kFreezeSpeed, TICK_SECONDS);
}

bool CBrick::HammerHit(float x, float y) {
  if (!mFrozen) return false;
  const float distance = DistanceTo(x, y);
  if (distance > kHammerRadius) return false;
  // Nearer ice is pushed closer to breaking: at 150 pixels, the ice is set 0.5 s short of the
  // break. The max never makes older ice younger.
  mIceAge = std::max(mIceAge, ICE_BREAK_AGE - distance / kHammerDepth);
  mHammerHit = true;
  return true;
}

void CBrick::StartAutoFreeze() {
  mAutoFrozen = true;
  mIceBroken = false;
}

// ---------------------------------------------------------------- locks

void CBrick::Lock() {
  mLocked = true;
  mBodyDirty = true;
  // The lock box is built at the brick's centre and takes the lock picture's size when there is
  // one.
  if (mLockBody == nullptr) {
    const int width = mArt.mLock != nullptr ? mArt.mLock->GetWidth() : mWidth;
    const int height = mArt.mLock != nullptr ? mArt.mLock->GetHeight() : mHeight;
    mLockBody = MakeBox(width, height);
  }
  // Parking the brick's box leaves only the lock box for balls to hit.
  mBody->SetPosition(kParking);
}

void CBrick::Unlock() {
  mLocked = false;
  // Without a lock box there is nothing to restore, so no sound plays.
  if (mLockBody == nullptr) return;
  mWorld.RemoveBody(mLockBody);
  mLockBody = nullptr;
  mBody->SetPosition(cpv(mX, mY));
  mBodyDirty = true;
  mArt.GetServices().PlaySound(CSound::Unlock);
}

void CBrick::UnlockWithFade() {
  // Restarting this clock starts the lock's fade in DrawBrick and the lock check in UpdateTimers.
  mUnlockTime = 0.0f;
  Unlock();
}

void CBrick::SaveMoment(Moment& m) const {
  m.mAngle = mAngle;
  m.mTargetAngle = mTargetAngle;
  m.mBodyDirty = mBodyDirty;
  m.mLocked = mLocked;
  m.mLockHitTime = mLockHitTime;
  m.mUnlockTime = mUnlockTime;
  m.mLockBlinkTime = mLockBlinkTime;
  m.mLockBlinkPhase = mLockBlinkPhase;
  m.mFreezeDelay = mFreezeDelay;
  m.mFrozen = mFrozen;
  m.mIceAge = mIceAge;
  m.mHammerHit = mHammerHit;
  m.mAutoFreezePending = mAutoFreezePending;
  m.mAutoFrozen = mAutoFrozen;
  m.mAutoFreezeCountdown = mAutoFreezeCountdown;
  m.mIceFrame = mIceFrame;
  m.mIceStage = mIceStage;
  m.mPrevIceStage = mPrevIceStage;
  m.mClickCracked = mClickCracked;
  m.mIceBroken = mIceBroken;
  m.mHighlight = mHighlight;
}

void CBrick::RestoreMoment(const Moment& m) {
  // The lock box is made or removed to match the saved state before the fields are copied.
  if (m.mLocked && mLockBody == nullptr) {
    const int width = mArt.mLock != nullptr ? mArt.mLock->GetWidth() : mWidth;
    const int height = mArt.mLock != nullptr ? mArt.mLock->GetHeight() : mHeight;
    mLockBody = MakeBox(width, height);
  } else if (!m.mLocked && mLockBody != nullptr) {
    mWorld.RemoveBody(mLockBody);
    mLockBody = nullptr;
  }
  // Position and angle are applied at once, so the physics matches without waiting for UpdateBody.
  mBody->SetPosition(m.mLocked ? kParking : cpv(mX, mY));
  mBody->SetAngle(m.mAngle);
  mBody->RefreshShapes();
  mAngle = m.mAngle;
  mTargetAngle = m.mTargetAngle;
  mBodyDirty = m.mBodyDirty;
  mLocked = m.mLocked;
  mLockHitTime = m.mLockHitTime;
  mUnlockTime = m.mUnlockTime;
  mLockBlinkTime = m.mLockBlinkTime;
  mLockBlinkPhase = m.mLockBlinkPhase;
  mFreezeDelay = m.mFreezeDelay;
  mFrozen = m.mFrozen;
  mIceAge = m.mIceAge;
  mHammerHit = m.mHammerHit;
  mAutoFreezePending = m.mAutoFreezePending;
  mAutoFrozen = m.mAutoFrozen;
  mAutoFreezeCountdown = m.mAutoFreezeCountdown;
  mIceFrame = m.mIceFrame;
  mIceStage = m.mIceStage;
  mPrevIceStage = m.mPrevIceStage;
  mClickCracked = m.mClickCracked;
  mIceBroken = m.mIceBroken;
  mHighlight = m.mHighlight;
}

void CBrick::StartLockBlink() {
  mLockBlinkTime = 0.0f;
  mLockBlinkPhase = 0.0f;
}

// ---------------------------------------------------------------- bodies

void CBrick::UpdateBody() {
  if (!mBodyDirty || mBody == nullptr) return;
  mBodyDirty = false;
  // A locked brick's box keeps its angle while parked; its shapes are only refreshed.
  if (mLocked) {
    mBody->RefreshShapes();
    if (mLockBody != nullptr) mLockBody->RefreshShapes();
  } else {
    mBody->SetAngle(mAngle);
  }
}

void CBrick::DestroyBodies() {
  mWorld.RemoveBody(mBody);
  mBody = nullptr;
  mWorld.RemoveBody(mLockBody);
  mLockBody = nullptr;
}

// ---------------------------------------------------------------- drawing

void CBrick::Draw(vantor::Graphics* g, float slideOffset) {
  // The host's shake and the slide offset move only the picture, not the physics body.
  const CMotionPoint shake = mHost.GetShakeOffset();
  const float x = mX + shake.mX;
  const float y = mY + shake.mY + slideOffset;
  if (mLocked) {
    DrawLock(g, x, y);
  } else {
    DrawBrick(g, x, y);
  }
}

void CBrick::DrawLock(vantor::Graphics* g, float x, float y) const {
  DrawCentred(g, mArt.mLock, x, y);
  if (mLockHitTime < kLockHitLength) {
    const float t = mLockHitTime;
    float alpha = 255.0f;
    if (t < 0.1f) alpha = 255.0f * t / 0.1f;
    if (t > 0.2f) alpha = 255.0f - (t - 0.2f) * 255.0f / 0.1f;
    DrawTinted(g, mArt.mLockHit, x, y, int(alpha), false);
  }
  // The blink overlay shows only while the host's time scale is exactly zero.
  if (IsLockBlinkShowing() && mHost.GetTimeScale() == 0.0f) DrawCentred(g, mArt.mLockOver, x, y);
}

void CBrick::DrawBrick(vantor::Graphics* g, float x, float y) const {
  if (mImage != nullptr) {
    const float left = x - float(mImage->GetWidth()) / 2.0f;
    const float top = y - float(mImage->GetHeight()) / 2.0f;
    // Pictures turn by -mAngle, opposite to the physics body's angle.
    g->DrawImageRotatedF(mImage, left, top, -mAngle);
    if (mHighlight > 0.0f) {
      g->SetColorizeImages(true);
      g->SetColor(vantor::Color(255, 255, 255, int(mHighlight * 255.0f)));
      g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      g->DrawImageRotatedF(mImage, left, top, -mAngle);
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
      g->SetColorizeImages(false);
    }
  }
  // The fading lock fades as 255 - 500 t: 130 at 0.25 s and 0 at 0.5 s.
  if (mUnlockTime < kLockFadeLength)
    DrawTinted(g, mArt.mLock, x, y, int(255.0f - mUnlockTime * 500.0f), false);
  if (mFrozen || mAutoFrozen) DrawIce(g, x, y);
}

void CBrick::DrawGlow(vantor::Graphics* g, float alpha, float shakeX, float shakeY) const {
  // The glow ignores the slide offset and caps alpha at 255.
  if (mImage == nullptr || alpha <= 0.0f) return;
  const float left = mX + shakeX - float(mImage->GetWidth()) / 2.0f;
  const float top = mY + shakeY - float(mImage->GetHeight()) / 2.0f;
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, int(std::min(255.0f, alpha))));
  g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
  g->DrawImageRotatedF(mImage, left, top, -mAngle);
  g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  g->SetColorizeImages(false);
}

// The icing flip-book holds its last frame; from the first crack the cracked
// picture of the stage stands in, and once the ice has broken nothing shows.
void CBrick::DrawIce(vantor::Graphics* g, float x, float y) const {
  if (mIceAge > ICE_BREAK_AGE) return;
  const bool left = mAngle < 0.0f;
  const CFrameSequence& icing = left ? mArt.mFreezeLeft : mArt.mFreezeRight;
  const CFrameSequence& cracked = left ? mArt.mDamageLeft : mArt.mDamageRight;
  vantor::Image* picture = nullptr;
  if (mIceAge > ICE_SOLID_TIME && mIceAge < ICE_BREAK_AGE) {
    // The crack picture index counts whole seconds past ICE_SOLID_TIME, capped at 3: 1.5 s past
    // gives index 1.
    const size_t stage = std::min(size_t(mIceAge - ICE_SOLID_TIME), size_t(3));
    if (stage < cracked.size()) picture = cracked[stage];
  } else if (!icing.empty()) {
    // The frame index is clamped to the last frame, so the flip-book stops on it.
    picture = icing[std::min(size_t(mIceFrame), icing.size() - 1)];
  }
  DrawCentred(g, picture, x, y);
}

}  // namespace zorvik
