/*
 * Drives the hive-cart boss. Update lets a bee go whenever the bee timer reaches the interval
 * while the boss is alive, advances the man's frame and the hive animations, and runs the death
 * sequence once dead. StepState then pushes the cart in walking and hit states; other states
 * change on animation wraps through the base's shared and dying steps. Each hit restarts the hive
 * hit animation. At zero health the cart starts dying, and UpdateDeath chains eight blasts before
 * the hive end plays. Draw layers hive, cart, man, wheels, then hive end.
 */
#include "game/bosses/uley_boss.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/transform.h"
#include "engine/util/random.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Passed to CBaseBoss as the boss number; the folder below names the same number.
constexpr int kHiveCart = 1;
constexpr float kTick = 0.01f;
constexpr const char* kFolder = "images/boses/boss_01/";
// Where the hive lets its bees go, and where it bursts, from the cart's corner.
constexpr float kBeeX = 90.0f;
constexpr float kBeeY = 10.0f;
// A blast lands at a random point in a box 40 wide and 20 high, starting 80 right of and 25 below
// the cart's corner.
constexpr float kBlastX = 80.0f;
constexpr float kBlastWidth = 40.0f;
constexpr float kBlastY = 25.0f;
constexpr float kBlastHeight = 20.0f;
// The wheels' positions, from the cart's corner.
constexpr float kFrontWheelX = 59.0f;
constexpr float kBackWheelX = 130.0f;
constexpr float kWheelY = 73.0f;
}  // namespace

CUleyBoss::CUleyBoss(float animSpeed, float beeInterval, CBossHost& host)
    : CBaseBoss(kHiveCart, animSpeed, host), mBeeInterval(beeInterval) {
  SetState(Left);
  mHitSpanLeft = 60;
  mHitSpanRight = 130;
  const std::string folder = kFolder;
  mHiveStand = LoadUntilMissing(folder + "hive_stand/hive_stand_%.4i");
  mHiveHit = LoadUntilMissing(folder + "hive_hit/hive_hit_%.4i");
  mHiveEnd = LoadUntilMissing(folder + "hive_end/hive_end_%.4i");
  mStandLeft = LoadUntilMissing(folder + "stand_left/boss_01_standleft_%.4i");
  mStandRight = LoadUntilMissing(folder + "stand_right/boss_01_standright_%.4i");
  // Either picture may be null; Draw checks each before drawing it.
  mCart = Services().GetImage(folder + "telega");
  mWheel = Services().GetImage(folder + "telega_wheels");
}

// A hit shows on the hive; the man pushes on.
const CFrameSequence& CUleyBoss::GetFrames() const {
  switch (mState) {
    case HitFacingLeft:
      return mSequences[WalkLeft];
    case HitFacingRight:
      return mSequences[WalkRight];
    // A dead cart shows the man standing.
    case DeadLeft:
      return mStandLeft;
    case DeadRight:
      return mStandRight;
    default: {
      const CFrameSequence* shared = SharedSequence(mState);
      return shared != nullptr ? *shared : mSequences[WalkRight];
    }
  }
}

void CUleyBoss::Update(bool full) {
  PlayVoices(full);
  mBeeTimer += kTick;
  // The timer keeps counting after death but lets no bee go. It resets to 0, so any overshoot past
  // the interval is dropped; an interval of 2.0 gives a bee every 200 updates.
  if (mBeeTimer >= mBeeInterval && !IsDead()) {
    mBeeTimer = 0.0f;
    mHost.SpawnRisingBee(mX + kBeeX, mY + kBeeY);
  }
  // Once dead, the animations run at normal speed whatever animSpeed is.
  const float step = kFramesPerSecond * (IsDead() ? 1.0f : mAnimSpeed) * kTick;
  mHiveFrame += step;
  if (IsHiveHitPlaying()) mHiveHitFrame += step;
  mFrame += step;
  if (mHiveFrame >= float(mHiveStand.size())) mHiveFrame = 0.0f;
  bool wrapped = false;
  // The man's frame loops to 0 on each wrap, also while he stands dead.
  if (mFrame >= float(GetFrames().size())) {
    mFrame = 0.0f;
    wrapped = true;
  }
  if (IsDead()) UpdateDeath();
  StepState(wrapped);
}

// The hive plays its hit once more, then bursts eight times a sixth of a
// second apart; the death counts from the eighth burst.
void CUleyBoss::UpdateDeath() {
  // The death time starts only after the eighth blast.
  if (mBlastCount >= kBlasts) mDeathTime += kTick;
  // The blasts wait for the hive hit restarted by the killing hit. After that, one blast fires
  // each time the timer passes 1/6 s, which is every 17 updates (0.17 > 0.1667).
  if (!IsHiveHitPlaying()) {
    mBlastTimer += kTick;
    if (mBlastTimer > kBlastInterval) {
      mBlastTimer = 0.0f;
      ++mBlastCount;
      // mBlastCount keeps climbing past 8, but only the first eight add an explosion.
      if (mBlastCount <= kBlasts) {
        const float x = mX + kBlastX + vantor::RandFloat(kBlastWidth);
        const float y = mY + kBlastY + vantor::RandFloat(kBlastHeight);
        mHost.AddBossEffect("explosion_small", x, y);
      }
    }
    if (mBlastCount >= kBlasts) mHiveEndFrame += kFramesPerSecond * kTick;
  }
  // Holds the hive end on its last frame. The max keeps an empty sequence at 0.
  if (mHiveEndFrame >= float(mHiveEnd.size())) mHiveEndFrame = float(std::max(int(mHiveEnd.size()) - 1, 0));
}

void CUleyBoss::StepState(bool wrapped) {
  const float push = mMoveSpeedMult * mAnimSpeed;
  switch (mState) {
    case Left:
    case HitFacingLeft:
      // The wheels turn one way going left and the other going right. The hit states keep the cart
      // moving, as the hit shows on the hive.
      mWheelAngle += push;
      if (StepLeft(push)) SetState(TurnAtLeft);
      return;
    case Right:
    case HitFacingRight:
      mWheelAngle -= push;
      if (StepRight(push)) SetState(TurnAtRight);
      return;
    default:
      break;
  }
  if (!wrapped) return;
  // Shared wraps such as turns and hits come first; otherwise a dying wrap ends in the matching
  // dead state.
  if (!TakeSharedWrap()) TakeDyingWrap(DeadLeft, DeadRight);
}

void CUleyBoss::Hit() {
  mHealth -= 1.0f;
  if (mHealth <= 0.0f) {
    mHealth = 0.0f;
    // A hit while dying or dead (states 8 to 11) changes nothing further, and health stays 0.
    if (mState >= DyingLeft && mState <= DeadRight) return;
    // Restarting the hive hit also holds off the first blast until it has played.
    mHiveHitFrame = 0.0f;
    SetState(FacesLeft() ? DyingLeft : DyingRight);
    return;
  }
  SetState(FacesLeft() ? HitFacingLeft : HitFacingRight);
  mHiveHitFrame = 0.0f;
}

void CUleyBoss::Draw(vantor::Graphics* g) {
  const int x = int(mX);
  const int y = int(mY);
  vantor::Image* hive = nullptr;
  if (IsHiveHitPlaying()) {
    hive = mHiveHit[size_t(mHiveHitFrame)];
  } else if (!IsDead() && int(mHiveFrame) < int(mHiveStand.size())) {
    hive = mHiveStand[size_t(mHiveFrame)];
  }
  if (hive != nullptr) g->DrawImage(hive, x, y);
  if (mCart != nullptr) g->DrawImage(mCart, x, y);
  DrawFrame(g, GetFrames());
  if (mWheel != nullptr) {
    vantor::Transform turn;
    turn.RotateDeg(mWheelAngle);
    g->DrawImageTransformF(mWheel, turn, float(int(mX + kFrontWheelX)), float(int(mY + kWheelY)));
    // The back wheel is drawn after a further 90 degree rotation of the same transform.
    turn.RotateDeg(90.0f);
    g->DrawImageTransformF(mWheel, turn, float(int(mX + kBackWheelX)), float(int(mY + kWheelY)));
  }
  // The hive end is drawn over the cart once the boss is dead and the hive hit is over.
  if (IsDead() && !IsHiveHitPlaying() && int(mHiveEndFrame) < int(mHiveEnd.size())) {
    g->DrawImage(mHiveEnd[size_t(mHiveEndFrame)], x, y);
  }
}

void CUleyBoss::VisitState(CBossState& state) {
  CBaseBoss::VisitState(state);
  // The hive, wheel, bee and blast fields are visited after the base fields so a restored fight
  // resumes mid-death.
  state.Field(mHiveFrame);
  state.Field(mHiveHitFrame);
  state.Field(mHiveEndFrame);
  state.Field(mWheelAngle);
  state.Field(mBeeTimer);
  state.Field(mBlastTimer);
  state.Field(mBlastCount);
}

}  // namespace zorvik
