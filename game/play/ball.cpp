/*
 * Runs one falling object of the field from its kind string. The constructor picks pictures,
 * overlay frames, fuses and animation from the kind, and makes a physics body at the start point.
 * Each tick, Update steps the timers and effects in a fixed order. Unless the ball has been
 * removed, it then runs the fuses, the position (read from the body, or moved toward the host's
 * basket point while flying) and the upward lift. The Draw methods stack the picture, captions,
 * particles and symbol at the shaken screen position. SaveMoment and RestoreMoment copy every
 * changing field for taking play back, and the destructor kills the ball's live effects and takes
 * its body out of the world.
 */
#include "game/play/ball.h"

#include <algorithm>
#include <cmath>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/util/random.h"
#include "game/data/game_settings.h"
#include "game/data/level_desc.h"
#include "game/effects/colour_symbol.h"
#include "game/effects/particle_manager.h"
#include "game/play/brick.h"
#include "game/play/field_constants.h"
#include "game/play/physics.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// Animation and overlay frames advance 25 per second, so the 10-frame bomb or health loop restarts
// every 0.4 s.
constexpr float kFramesPerSecond = 25.0f;
constexpr int kAnimationFrames = 10;
constexpr const char* kBombFrames = "images/balls/ball_bomb/ball_bomb_%.4d";
constexpr const char* kHealthFrames = "images/balls/ball_health/ball_health_%.4d";
constexpr const char* kBombEffect = "boss_particles/bomb";
constexpr const char* kOverlayPattern = "images/effects/slow_effect/slow_ball_effect_%.4i";
constexpr int kOverlayFrames = 20;
constexpr float kOffField = -100.0f;

constexpr float kMagnetSeconds = 0.7f;
constexpr float kFlashStep = 10.5f;
constexpr float kFlashHold = 0.6f;
constexpr float kFlySpeed = 3.5f;  // pixels per tick
// A flying bomb keeps its x and heads down to this y.
constexpr float kBombDropY = 600.0f;
constexpr float kLiftRise = 1.2f;
constexpr float kLiftFall = 0.1f;
constexpr float kLiftRiseSeconds = 1.4f;
constexpr float kLiftMaxStrength = 14.0f;
constexpr float kHammerReach = 200.0f;
// Example: a ice ball 100 pixels from the blow shatters 0.25 s later, and one at 200 pixels, the
// farthest reached, after 0.5 s.
constexpr float kHammerShatterSpeed = 400.0f;  // pixels of distance per second of delay
constexpr float kCaptionBaseline = 7.0f;
constexpr wchar_t kMagnetMark = L'\u043C';

// Colour balls and the coin are the only kinds that load the 20 overlay frames; an empty sequence
// switches both overlay stepping and drawing off.
bool HasOverlay(const std::string& kind) {
  return CBall::IsColourBall(kind) || kind == "bonus";
}

// Extra effects and the main effect belong to the board's manager, which
// deletes finished systems; a ball asks before touching one.
bool Alive(CBallHost& host, const CParticleSystem* system) {
  return system != nullptr && host.GetParticleManager().IsAlive(system);
}

}  // namespace

bool CBall::IsColourBall(const std::string& kind) {
  return kind == "red" || kind == "green" || kind == "blue" || kind == "yellow";
}

CBall::CBall(CBallHost& host, Physics& world, float x, float y, std::string kind)
    : mHost(host), mKind(std::move(kind)), mWorld(world), mX(x), mY(y), mIsCoin(mKind == "bonus") {
  CGameServices& services = host.GetServices();
  if (HasOverlay(mKind)) mOverlay = LoadFrameSequence(services, kOverlayPattern, 1, kOverlayFrames);

  const CCarriedLevelValues& level = CarriedLevelValues();
  if (mKind == "ice") {
    mIsIce = true;
    // The fuse is the level minimum plus a random share of the span to the maximum, so each ice or
    // fog ball gets its own lifetime; other kinds keep the 1000 s default, which UpdateFuses never
    // counts down.
    mFuse = level.mSnowBallTimeMin + vantor::RandFloat(level.mSnowBallTimeMax - level.mSnowBallTimeMin);
  } else if (mKind == "fog") {
    mIsFog = true;
    mFuse = level.mFogBallTimeMin + vantor::RandFloat(level.mFogBallTimeMax - level.mFogBallTimeMin);
  }

  // The body starts at rest at the spawn point; from then on the physics step moves it, and
  // UpdatePosition copies it back.
  MakeBody();
  mBody->SetPosition(cpv(x, y));
  mBody->SetVelocity(cpvzero);

  // Bomb and health take their picture from a frame sequence picked at each draw in
  // CurrentPicture; every other kind uses one picture named after its kind.
  if (mKind == "bomb") {
    mBombAnimation = true;
  } else if (mKind == "health") {
    mHealthAnimation = true;
  } else {
    mPicture = services.GetImage("images/balls/ball_" + mKind);
  }
  // Colour balls get the balls_top highlight, and every other kind except the coin gets coin_top;
  // the coin gets none.
  if (IsColourBall(mKind)) {
    mTopPicture = services.GetImage("images/balls/balls_top");
  } else if (!mIsCoin) {
    mTopPicture = services.GetImage("images/balls/coin_top");
  }
}

CBall::~CBall() {
  // Only effects the manager still holds are killed, because it deletes finished systems itself;
  // the body then leaves the world, which must therefore still exist.
  CParticleManager& particles = mHost.GetParticleManager();
  if (Alive(mHost, mMainEffect)) particles.Kill(mMainEffect);
  for (CParticleSystem* effect : mExtraEffects) {
    if (Alive(mHost, effect)) particles.Kill(effect);
  }
  RemoveBody();
}

void CBall::MakeBody() {
  const CGameSettings& settings = mHost.GetServices().GetSettings();
  // An inner radius of 0 makes cpMomentForCircle treat the ball as a solid disc; elasticity and
  // friction come from the shared settings.
  mBody = mWorld.CreateBody(kMass, float(cpMomentForCircle(kMass, 0.0, kRadius, cpvzero)));
  mBody->AddCircle(kRadius, cpvzero, settings.mElasticity, settings.mFriction);
}

void CBall::RemoveBody() {
  mWorld.RemoveBody(mBody);
  mBody = nullptr;
}

// ---------------------------------------------------------------- operations

void CBall::SaveMoment(Moment& m) const {
  // mKind is written but RestoreMoment never reads it; the ice, fog and animation flags, pictures
  // and effects are not stored, since they follow from the kind.
  m.mSerial = mSerial;
  m.mKind = mKind;
  m.mHasBody = mBody != nullptr;
  // Body fields are written only when a body exists; otherwise mHasBody false tells RestoreMoment
  // to ignore whatever they hold.
  if (mBody != nullptr) {
    m.mBodyPosition = mBody->GetPosition();
    m.mBodyVelocity = mBody->GetVelocity();
    m.mBodyAngle = mBody->GetAngle();
    m.mBodySpin = float(cpBodyGetAngularVelocity(mBody->GetBody()));
  }
  m.mX = mX;
  m.mY = mY;
  m.mAngle = mAngle;
  m.mKnockTimer = mKnockTimer;
  m.mDying = mDying;
  m.mRemoved = mRemoved;
  m.mMagnet = mMagnet;
  m.mAnimationFrame = mAnimationFrame;
  m.mOverlayFrame = mOverlayFrame;
  m.mOverlayAlpha = mOverlayAlpha;
  m.mFlyTarget = mFlyTarget;
  m.mFlyDelay = mFlyDelay;
  m.mLabel = mLabel;
  m.mLabelSound = mLabelSound;
  m.mGroupCount = mGroupCount;
  m.mFuse = mFuse;
  m.mChainDelay = mChainDelay;
  m.mLiftLatched = mLiftLatched;
  m.mLiftTime = mLiftTime;
  m.mLiftStrength = mLiftStrength;
  m.mFlashRising = mFlashRising;
  m.mFlashFalling = mFlashFalling;
  m.mFlashAlpha = mFlashAlpha;
  m.mFlashHold = mFlashHold;
  m.mMagnetContacts.clear();
  // Contacts become (brick, seconds) pairs in touch order, so after a restore the same bricks
  // switch in the same order.
  for (const MagnetContact& contact : mMagnetContacts) m.mMagnetContacts.emplace_back(contact.mBrick, contact.mSeconds);
  m.mMagnetDone = mMagnetDone;
  m.mTouchedSlots = mTouchedSlots;
  m.mFading = mFading;
  m.mAlpha = mAlpha;
}

void CBall::RestoreMoment(const Moment& m) {
  mSerial = m.mSerial;
  // Body presence is matched to the moment first, so the state below lands on the right body; a
  // remade body gets the settings' elasticity and friction, then the saved position, velocity,
  // angle and spin.
  if (m.mHasBody && mBody == nullptr) MakeBody();
  if (!m.mHasBody && mBody != nullptr) RemoveBody();
  if (mBody != nullptr) {
    mBody->SetPosition(m.mBodyPosition);
    mBody->SetVelocity(m.mBodyVelocity);
    mBody->SetAngle(m.mBodyAngle);
    mBody->SetAngularVelocity(m.mBodySpin);
  }
  mX = m.mX;
  mY = m.mY;
  mAngle = m.mAngle;
  mKnockTimer = m.mKnockTimer;
  mDying = m.mDying;
  mRemoved = m.mRemoved;
  mMagnet = m.mMagnet;
  mAnimationFrame = m.mAnimationFrame;
  mOverlayFrame = m.mOverlayFrame;
  mOverlayAlpha = m.mOverlayAlpha;
  mFlyTarget = m.mFlyTarget;
  mFlyDelay = m.mFlyDelay;
  mLabel = m.mLabel;
  mLabelSound = m.mLabelSound;
  mGroupCount = m.mGroupCount;
  mFuse = m.mFuse;
  mChainDelay = m.mChainDelay;
  mLiftLatched = m.mLiftLatched;
  mLiftTime = m.mLiftTime;
  mLiftStrength = m.mLiftStrength;
  mFlashRising = m.mFlashRising;
  mFlashFalling = m.mFlashFalling;
  mFlashAlpha = m.mFlashAlpha;
  mFlashHold = m.mFlashHold;
  mMagnetContacts.clear();
  for (const auto& [brick, seconds] : m.mMagnetContacts) mMagnetContacts.push_back({brick, seconds});
  mMagnetDone = m.mMagnetDone;
  mTouchedSlots = m.mTouchedSlots;
  mFading = m.mFading;
  mAlpha = m.mAlpha;
  // Effects are not in the moment; a still-live main effect jumps with its trail to the restored
  // point, so the rewind draws no streak.
  if (Alive(mHost, mMainEffect)) mMainEffect->MoveTo(mX, mY, true);
}

void CBall::Detach() {
  // A removed ball still has its effects and fade stepped, but Update skips fuses, position and
  // lift, and SetCarriedPosition moves it instead.
  mRemoved = true;
  RemoveBody();
}

void CBall::FlyTo(const std::string& target, float delay) {
  if (target.empty()) return;
  mFlyTarget = target;
  mFlyDelay = delay;
  // Clearing a removal lets Update reach UpdatePosition again, which now steers toward the basket;
  // with the body gone, physics no longer moves it.
  mRemoved = false;
  RemoveBody();
}

void CBall::StartFlash() {
  // The flash restarts from alpha 0 with no hold, even in the middle of a flash; UpdateFlash ramps
  // it.
  mFlashRising = true;
  mFlashAlpha = 0.0f;
  mFlashHold = 0.0f;
}

void CBall::SetCarriedPosition(float x, float y) {
  mX = x;
  mY = y;
}

void CBall::OnMagnetTouch(CBrick* brick) {
  // Non-magnet balls and null bricks are ignored, and a brick this ball already switched is never
  // timed again.
  if (!mMagnet || brick == nullptr) return;
  if (std::find(mMagnetDone.begin(), mMagnetDone.end(), brick) != mMagnetDone.end()) return;
  for (MagnetContact& contact : mMagnetContacts) {
    if (contact.mBrick == brick) {
      // A renewed touch sets this brick's count back to 0, so it switches only once kMagnetSeconds
      // have passed since the latest reported touch.
      contact.mSeconds = 0.0f;
      return;
    }
  }
  mMagnetContacts.push_back({brick, 0.0f});
}

bool CBall::OnSlotTouch(const PhysicsObject* slotBody, bool slotNamed) {
  // A coin is marked dying on any named slot, even one it touched before; the first-touch answer
  // below does not depend on this.
  if (mIsCoin && slotNamed) mDying = true;
  // Slots are told apart by the address of their physics body; a null slotBody counts as one slot
  // of its own.
  const void* slot = slotBody != nullptr ? static_cast<const void*>(slotBody->GetBody()) : nullptr;
  if (std::find(mTouchedSlots.begin(), mTouchedSlots.end(), slot) != mTouchedSlots.end()) return false;
  mTouchedSlots.push_back(slot);
  return true;
}

bool CBall::HammerTest(float x, float y) {
  // Only ice balls react; the distance is measured to the ball's last copied position, and exactly
  // 200 pixels still hits.
  if (!mIsIce) return false;
  const float distance = std::hypot(x - mX, y - mY);
  if (distance > kHammerReach) return false;
  // At least one tick: the chain only counts down while above 0.
  mChainDelay = std::max(distance / kHammerShatterSpeed, TICK_SECONDS);
  return true;
}

void CBall::AddEffect(CParticleSystem* system) {
  if (system != nullptr) mExtraEffects.push_back(system);
}

void CBall::SetGroup(float count, std::wstring label, std::string labelSound) {
  mGroupCount = count;
  mLabel = std::move(label);
  mLabelSound = std::move(labelSound);
}

int CBall::GetFuseDigit() const {
  // The fuse is cut toward zero, so 2.9 shows 2, while -1.5 becomes -1 and the max lifts it to 0.
  return std::max(0, int(mFuse));
}

// ---------------------------------------------------------------- update

void CBall::Update(float timeScale, float speedMultiplier, bool slowMotion) {
  const float scale = timeScale;
  UpdateOverlay(slowMotion);
  // Fading lowers alpha by 1 per second of scaled time, so a full fade takes 1 s, and IsFadedOut
  // turns true at 0.
  if (mFading) mAlpha = std::max(0.0f, mAlpha - TICK_SECONDS * scale);
  UpdateMagnet(scale);
  UpdateFlash(scale);
  // These steps run even for removed balls, so a carried ball still times magnet bricks, flashes,
  // and trails particles at its carried position.
  UpdateEffects(scale);
  if (mRemoved) return;
  UpdateFuses(scale);
  UpdatePosition(scale);
  // Position is refreshed before the lift, so latching uses this tick's y.
  UpdateLift(scale, speedMultiplier);
}

void CBall::UpdateOverlay(bool slowMotion) {
  if (mOverlay.empty()) return;
  // The overlay advances at 25 frames per second whatever the time scale, and wraps to frame 0
  // after its last frame.
  mOverlayFrame += kFramesPerSecond * TICK_SECONDS;
  if (mOverlayFrame >= float(mOverlay.size())) mOverlayFrame = 0.0f;
  // While slow motion runs, alpha rises by TICK_SECONDS each tick and falls as fast afterwards; it
  // is kept in 0..1.
  mOverlayAlpha = std::clamp(mOverlayAlpha + (slowMotion ? TICK_SECONDS : -TICK_SECONDS), 0.0f, 1.0f);
}

void CBall::UpdateMagnet(float scale) {
  // i advances only when nothing is erased, so the contact that slides into slot i is not skipped.
  for (size_t i = 0; i < mMagnetContacts.size();) {
    MagnetContact& contact = mMagnetContacts[i];
    contact.mSeconds += TICK_SECONDS * scale;
    if (contact.mSeconds > kMagnetSeconds) {
      // Switched bricks move to mMagnetDone, which OnMagnetTouch checks, so each brick is forced
      // at most once per ball; the brick pointer must still be valid here.
      contact.mBrick->ForceSwitch();
      mMagnetDone.push_back(contact.mBrick);
      mMagnetContacts.erase(mMagnetContacts.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
}

void CBall::UpdateFlash(float scale) {
  // Example at scale 1: alpha climbs 10.5 per tick and is clamped to 255 on the 25th tick (24
  // ticks give 252). It then holds while 0.6 s of scaled time pass, and falls 10.5 per tick to 0.
  const float step = kFlashStep * scale;
  if (mFlashRising) {
    mFlashAlpha += step;
    if (mFlashAlpha >= 255.0f) {
      mFlashAlpha = 255.0f;
      mFlashHold += TICK_SECONDS * scale;
      if (mFlashHold >= kFlashHold) {
        mFlashRising = false;
        mFlashFalling = true;
      }
    }
  } else if (mFlashFalling) {
    mFlashAlpha -= step;
    if (mFlashAlpha <= 0.0f) mFlashFalling = false;
  }
  mFlashAlpha = std::clamp(mFlashAlpha, 0.0f, 255.0f);
}

// Effects follow the ball before they step, so that new particles spread
// along the way it travelled since the last tick.
void CBall::UpdateEffects(float scale) {
  const float dt = TICK_SECONDS * scale;
  for (size_t i = 0; i < mExtraEffects.size();) {
    CParticleSystem* effect = mExtraEffects[i];
    // Effects the manager has deleted are dropped from the list, as are stopped ones with no
    // particles left; the manager keeps owning them.
    if (!Alive(mHost, effect) || (effect->IsStopped() && effect->GetParticleCount() == 0)) {
      mExtraEffects.erase(mExtraEffects.begin() + std::ptrdiff_t(i));
      continue;
    }
    effect->MoveTo(mX, mY, false);
    effect->Update(dt);
    ++i;
  }

  if (mBombAnimation || mHealthAnimation) {
    mAnimationFrame += kFramesPerSecond * dt;
    if (mAnimationFrame >= float(kAnimationFrames)) mAnimationFrame = 0.0f;
  }
  // A missing or deleted main effect is spawned again on every tick until one is given. Bomb and
  // health share the bomb effect, and other kinds use an effect named after their kind.
  if (!Alive(mHost, mMainEffect)) {
    const std::string name = mBombAnimation || mHealthAnimation ? kBombEffect : mKind;
    mMainEffect = mHost.GetParticleManager().Spawn(mHost.GetServices(), name, kOffField, kOffField);
    // Brought to the ball with its (still empty) trail, so the first
    // particles do not streak in from off the field.
    if (mMainEffect != nullptr) mMainEffect->MoveTo(mX, mY, true);
  }
  if (mMainEffect != nullptr) {
    mMainEffect->MoveTo(mX, mY, false);
    mMainEffect->Update(dt);
  }
}

void CBall::UpdateFuses(float scale) {
  const float dt = TICK_SECONDS * scale;
  // An ice ball dies when its own fuse or a hammer's chain delay runs out, whichever comes first;
  // the chain counts only while above 0, so the default kNoChain never triggers it.
  if (mIsIce) {
    mFuse -= dt;
    if (mFuse <= 0.0f) mDying = true;
    if (mChainDelay > 0.0f) {
      mChainDelay -= dt;
      if (mChainDelay <= 0.0f) mDying = true;
    }
  } else if (mIsFog) {
    // A fog ball has only its own fuse; the hammer cannot shorten it.
    mFuse -= dt;
    if (mFuse <= 0.0f) mDying = true;
  }
}

void CBall::UpdatePosition(float scale) {
  if (mFlyTarget.empty()) {
    // A detached ball has no body; its position stays wherever SetCarriedPosition left it.
    if (mBody == nullptr) return;
    const cpVect position = mBody->GetPosition();
    mX = float(position.x);
    mY = float(position.y);
    mAngle = mBody->GetAngle();
    return;
  }
  // The delay uses scaled time. Afterwards MoveTowardsPoint steps the ball kFlySpeed toward a
  // target the host is asked for anew on every tick.
  if (mFlyDelay > 0.0f) {
    mFlyDelay -= TICK_SECONDS * scale;
    return;
  }
  // A bomb has no basket: it drops out of the bottom of the field.
  const CMotionPoint target =
      mKind == "bomb" ? CMotionPoint{mX, kBombDropY} : mHost.GetBasketTarget(mFlyTarget);
  CMotionPoint position{mX, mY};
  MoveTowardsPoint(position, target.mX, target.mY, kFlySpeed);
  mX = position.mX;
  mY = position.mY;
}

void CBall::UpdateLift(float scale, float speedMultiplier) {
  // Latching is one-way: once the ball has reached the lift line it stays lifted, even after
  // rising above the line again.
  if (!mLiftLatched && mY >= mHost.GetLiftLine()) mLiftLatched = true;
  if (!mLiftLatched) return;
  mLiftTime += TICK_SECONDS * scale;
  // Example at scale 1: strength gains 1.2 per tick and reaches the 14 cap on the 12th tick (14.4
  // clamped). After 1.4 s of scaled time it loses 0.1 per tick and reaches 0 after 140 more ticks,
  // from which point no impulse is applied.
  mLiftStrength += mLiftTime < kLiftRiseSeconds ? kLiftRise : -kLiftFall;
  mLiftStrength = std::clamp(mLiftStrength, 0.0f, kLiftMaxStrength);
  if (mLiftStrength != 0.0f && mBody != nullptr) {
    // The impulse points to negative y, upward, and its size is the strength times the value
    // mWorld.Sane gives for StepMultiplier from the level's speed multiplier.
    const float multiplier = float(mWorld.Sane(PhysicsValue::StepMultiplier, speedMultiplier));
    mBody->ApplyImpulse(cpv(0.0, -multiplier * mLiftStrength));
  }
}

// ---------------------------------------------------------------- drawing

CMotionPoint CBall::ScreenPosition(float yOffset) const {
  // Every field drawing is moved by the host's shake plus the panel offset.
  const CMotionPoint shake = mHost.GetShakeOffset();
  return {mX + shake.mX, mY + shake.mY + yOffset};
}

vantor::Image* CBall::CurrentPicture() const {
  if (!mBombAnimation && !mHealthAnimation) return mPicture;
  // The sequence is looked up by pattern at every draw; an animation frame past its end yields no
  // picture, and nothing is drawn.
  const CFrameSequence& frames = mHost.GetServices().GetFrames(mBombAnimation ? kBombFrames : kHealthFrames);
  const size_t frame = size_t(mAnimationFrame);
  return frame < frames.size() ? frames[frame] : nullptr;
}

// The picture turned by the ball's angle and, when it flashes, once more
// additively; then the unturned highlight on top.
void CBall::DrawPicture(vantor::Graphics* g, float x, float y) const {
  if (vantor::Image* picture = CurrentPicture()) {
    const float left = x - float(picture->GetWidth()) / 2.0f;
    const float top = y - float(picture->GetHeight()) / 2.0f;
    // A fading ball tints its picture with mAlpha scaled to 0..255; colourising is switched off
    // after the draw either way, so later draws stay untinted.
    if (mAlpha < 1.0f) {
      g->SetColorizeImages(true);
      g->SetColor(vantor::Color(255, 255, 255, int(mAlpha * 255.0f)));
    }
    g->DrawImageRotatedF(picture, left, top, mAngle);
    g->SetColorizeImages(false);
    // A flash draws the same turned picture a second time, additively at mFlashAlpha, which only
    // brightens it.
    if (mFlashAlpha != 0.0f) {
      g->SetColorizeImages(true);
      g->SetColor(vantor::Color(255, 255, 255, int(mFlashAlpha)));
      g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      g->DrawImageRotatedF(picture, left, top, mAngle);
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
      g->SetColorizeImages(false);
    }
  }
  if (mTopPicture != nullptr) {
    g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
    g->DrawImageF(mTopPicture, x - float(mTopPicture->GetWidth()) / 2.0f,
                  y - float(mTopPicture->GetHeight()) / 2.0f);
    g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  }
}

// Last, over the highlight and the glow, which would wash it out, and
// upright, so that it reads while the ball spins.
void CBall::DrawSymbol(vantor::Graphics* g, float x, float y) const {
  CGameServices& services = mHost.GetServices();
  if (services.AreColourSymbolsShown() && IsColourBall(mKind)) {
    // The symbol fades along with the ball, using mAlpha scaled to 0..255.
    DrawColourSymbol(g, services, mKind, CSymbolSize::Ball, x, y, int(mAlpha * 255.0f));
  }
}

// Particles live in field coordinates; the shake and the panel offset move
// the whole drawing.
void CBall::DrawSystem(vantor::Graphics* g, CParticleSystem* system, float yOffset) const {
  if (!Alive(mHost, system)) return;
  const CMotionPoint shake = mHost.GetShakeOffset();
  // Pushing and popping the state keeps this translation out of later drawing.
  g->PushState();
  g->TranslateF(shake.mX, shake.mY + yOffset);
  system->Draw(g);
  g->PopState();
}

void CBall::DrawExtraEffects(vantor::Graphics* g, float yOffset) const {
  for (CParticleSystem* effect : mExtraEffects) DrawSystem(g, effect, yOffset);
}

void CBall::DrawOverlay(vantor::Graphics* g, float x, float y) const {
  if (mOverlayAlpha <= 0.0f || mOverlay.empty()) return;
  // The index is clamped to the last frame, so an overlay frame at or past the end still draws a
  // picture.
  vantor::Image* frame = mOverlay[std::min(size_t(mOverlayFrame), mOverlay.size() - 1)];
  if (frame == nullptr) return;
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, int(mOverlayAlpha * 255.0f)));
  g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
  g->DrawImageF(frame, x - float(frame->GetWidth()) / 2.0f, y - float(frame->GetHeight()) / 2.0f);
  g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  g->SetColorizeImages(false);
}

void CBall::DrawCaption(vantor::Graphics* g, CGameFont font, const std::wstring& text, float x,
                        float y) const {
  vantor::ImageFont* captionFont = mHost.GetServices().GetFont(font);
  if (captionFont == nullptr) return;
  // The caption is centred by moving half the string width left of x (integer division) and sits
  // kCaptionBaseline below the centre.
  const int width = captionFont->StringWidth(text);
  g->SetFont(captionFont);
  g->SetColor(vantor::Color::White);
  g->DrawString(text, int(x) - width / 2, int(y + kCaptionBaseline));
}

void CBall::Draw(vantor::Graphics* g, float yOffset) {
  // Flying and carried balls are drawn by DrawFlying instead.
  if (IsFlying() || mRemoved) return;
  const CMotionPoint at = ScreenPosition(yOffset);
  // A fog ball's cloud goes under its picture and caption so the fuse digit stays readable; other
  // kinds draw their effect over the picture.
  if (mIsFog) DrawSystem(g, mMainEffect, yOffset);
  DrawExtraEffects(g, yOffset);
  DrawPicture(g, at.mX, at.mY);
  // Captions are the magnet mark and the fuse digits: ice uses the Snow font and fog the Fog font.
  if (mMagnet) DrawCaption(g, CGameFont::Snow, std::wstring(1, kMagnetMark), at.mX, at.mY);
  if (mIsIce) DrawCaption(g, CGameFont::Snow, std::to_wstring(GetFuseDigit()), at.mX, at.mY);
  if (mIsFog) DrawCaption(g, CGameFont::Fog, std::to_wstring(GetFuseDigit()), at.mX, at.mY);
  if (!mIsFog) DrawSystem(g, mMainEffect, yOffset);
  DrawSymbol(g, at.mX, at.mY);
}

// Unlike Draw, this shows no captions and no fog-first order, but it adds the slow-motion overlay.
void CBall::DrawFlying(vantor::Graphics* g, float yOffset) {
  const CMotionPoint at = ScreenPosition(yOffset);
  DrawExtraEffects(g, yOffset);
  DrawPicture(g, at.mX, at.mY);
  DrawSystem(g, mMainEffect, yOffset);
  DrawOverlay(g, at.mX, at.mY);
  DrawSymbol(g, at.mX, at.mY);
}

void CBall::DrawEffectsOnly(vantor::Graphics* g, float yOffset) {
  // Fog balls draw their cloud only in Draw.
  if (mIsFog) return;
  const CMotionPoint at = ScreenPosition(yOffset);
  DrawSystem(g, mMainEffect, yOffset);
  DrawOverlay(g, at.mX, at.mY);
  DrawSymbol(g, at.mX, at.mY);
}

}  // namespace zorvik
