/*
 * Drives one fat bee across the field. It hunts a ball the host offers and carries it off a side
 * of the screen; once clicked, it drops or destroys that ball and flees upward. The ball is held
 * only as a serial number and looked up through the host each tick, so a vanished ball sends the
 * bee back to hunting. Update runs the current state's movement, keeps the trail particles on the
 * bee, and reports when the bee has left the screen.
 */
#include "game/play/fly_bee.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/util/random.h"
#include "game/data/game_settings.h"
#include "game/effects/particle_manager.h"
#include "game/effects/particle_system.h"
#include "game/play/ball.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

constexpr float kTick = 0.01f;
constexpr float kFramesPerSecond = 25.0f;
constexpr float kBuzzStep = 0.3f * kTick;
constexpr float kStruckBuzzStep = 1.2f * kTick;
constexpr float kScreenWidth = 800.0f;
// A carried ball is lost once the bee is this far over its side.
constexpr float kLoseRight = 780.0f;
constexpr float kLoseLeft = 20.0f;
constexpr float kGoneRight = 900.0f;
constexpr float kGoneLeft = -100.0f;
constexpr float kGoneUp = -600.0f;
constexpr float kFleeHeight = -500.0f;
constexpr float kRiseHeight = -1700.0f;

// The pictures come from the image cache; each bee keeps its own list.
CFrameSequence Frames(CGameServices& services, const char* folder) {
  return LoadFrameSequence(services, std::string("images/effects/flying_bee/") + folder + "_%.4i", 1,
                           CFlyBee::kFrames);
}

// Truncates the fractional frame and clamps it to the last picture; an empty sequence yields
// nothing to draw.
vantor::Image* FrameAt(const CFrameSequence& frames, float frame) {
  if (frames.empty()) return nullptr;
  return frames[std::clamp(size_t(frame), size_t(0), frames.size() - 1)];
}

}  // namespace

CFlyBee::CFlyBee(CFlyBeeHost& host)
    : mHost(host),
      mWings(Frames(host.GetServices(), "fat_bee_fly_right_wings/fat_bee_fly_right_wings")),
      mBody(Frames(host.GetServices(), "fat_bee_fly_right/fat_bee_fly_right")),
      mStruckWings(Frames(host.GetServices(), "fat_bee_hit_right_wings/fat_bee_hit_right_wings")),
      mStruckBody(Frames(host.GetServices(), "fat_bee_hit_right/fat_bee_hit_right")),
      mCarryBody(Frames(host.GetServices(), "fat_bee_eat_right/fat_bee_eat_right")) {
  // The speed is the settings' minimum multiplier plus a random part of the spread up to the
  // maximum.
  const CGameSettings& settings = host.GetServices().GetSettings();
  mSpeed = settings.mFlyBeeMinSpeedMult +
           vantor::RandFloat(settings.mFlyBeeMaxSpeedMult - settings.mFlyBeeMinSpeedMult);
  mX = -100.0f - float(vantor::Rand(150));
  mY = 150.0f + float(vantor::Rand(150));
  // Some bees start off the right edge and head for x -250, instead of starting off the left edge
  // and heading for x 1000.
  if (vantor::Rand(100) > 50) mDirection = -1;
  mTargetX = 1000.0f;
  mTargetY = 150.0f + float(vantor::Rand(150));
  if (mDirection == -1) {
    mX = 900.0f + float(vantor::Rand(150));
    mTargetX = -250.0f;
  }
  // The hit box takes the size of the first wing frame.
  if (!mWings.empty() && mWings.front() != nullptr) {
    mHitWidth = mWings.front()->GetWidth();
    mHitHeight = mWings.front()->GetHeight();
  }
}

CFlyBee::~CFlyBee() {
  if (mTrail != nullptr && mHost.GetParticleManager().IsAlive(mTrail)) mTrail->Stop(false);
}

// Direction 0 disables the side tests in IsGone and in carrying, so this bee leaves only by
// climbing past -600 on its way to -1700.
void CFlyBee::StartRising(float x, float y) {
  mX = x;
  mY = y;
  mTargetX = x;
  mTargetY = kRiseHeight;
  mDirection = 0;
  mState = Hunting;
}

void CFlyBee::Place(float x, float y, float targetX, float targetY, float speed) {
  mX = x;
  mY = y;
  mTargetX = targetX;
  mTargetY = targetY;
  mSpeed = speed;
  mDirection = targetX >= x ? 1 : -1;
}

bool CFlyBee::Update() {
  switch (mState) {
    case Hunting:
      UpdateHunting();
      break;
    case Carrying:
      // Returns before the trail update, so on this tick the trail stays where it was.
      if (!UpdateCarrying()) return false;  // its ball vanished
      break;
    default:
      UpdateStruck();
      break;
  }
  UpdateTrail();
  return IsGone();
}

void CFlyBee::UpdateHunting() {
  AdvanceFrame(mFrame, int(mWings.size()));
  float aimX = mTargetX;
  float aimY = mTargetY;
  CBall* ball = mBall != 0 ? mHost.FindBallBySerial(mBall) : nullptr;
  // Another bee may have got there first, or the ball is on its way home.
  if (ball != nullptr && (ball->IsRemoved() || ball->IsFlying())) ball = nullptr;
  // The bee searches within kHuntRadius only when it holds no usable target and may still hunt.
  // The found serial is stored, or 0 for none.
  if (ball == nullptr && mCanHunt) ball = mHost.FindBallForBee(mX, mY, kHuntRadius);
  mBall = ball != nullptr ? ball->GetSerial() : 0;
  if (ball != nullptr) {
    aimX = ball->GetX();
    // Aims kCarryDrop above the ball, which is the same gap SetCarriedPosition keeps below the bee
    // while carrying.
    aimY = ball->GetY() - kCarryDrop;
  }
  const bool arrived = MoveTowards(aimX, aimY, mSpeed * kSpeed);
  // The catch happens only on the tick the bee reaches its aim point exactly.
  if (!arrived || ball == nullptr) return;
  ball->Detach();
  mHost.GetServices().PlaySoundFile("sounds/fly_bees/03_fly_bees_catch_say");
  mState = Carrying;
}

bool CFlyBee::UpdateCarrying() {
  CBall* ball = mHost.FindBallBySerial(mBall);
  if (ball == nullptr) {
    mBall = 0;
    mState = Hunting;
    return false;
  }
  AdvanceFrame(mFrame, int(mWings.size()));
  AdvanceFrame(mCarryFrame, int(mCarryBody.size()));
  MoveTowards(mTargetX, mTargetY, mSpeed * kSpeed);
  ball->SetCarriedPosition(mX, mY + kCarryDrop);
  // The ball is lost at x 780 going right or x 20 going left, before the bee itself counts as gone
  // at 900 or -100.
  const bool over = (mDirection == 1 && mX > kLoseRight) || (mDirection == -1 && mX < kLoseLeft);
  if (!over) return true;
  mHost.OnBeeTookBallAway(*ball);
  mBall = 0;
  mState = Hunting;
  // After taking a ball away, the bee flies on empty and does not hunt again.
  mCanHunt = false;
  return true;
}

void CFlyBee::UpdateStruck() {
  AdvanceFrame(mFrame, int(mStruckWings.size()));
  MoveTowards(mTargetX, kFleeHeight, mSpeed * kFleeSpeed);
}

void CFlyBee::UpdateTrail() {
  CParticleManager& particles = mHost.GetParticleManager();
  if (!mTrailStarted) {
    mTrailStarted = true;
    mTrail = mHost.SpawnBeeTrail(mX, mY);
    return;
  }
  if (mTrail != nullptr && particles.IsAlive(mTrail)) mTrail->MoveTo(mX, mY, false);
}

bool CFlyBee::MoveTowards(float x, float y, float step) {
  const float dx = x - mX;
  const float dy = y - mY;
  const float distance = std::sqrt(dx * dx + dy * dy);
  // Snapping to the target when it is within one step prevents overshoot and avoids dividing by a
  // zero distance. For example, moving from (0,0) toward (3,4) with step 2 puts the bee at
  // (1.2,1.6).
  if (distance <= step) {
    mX = x;
    mY = y;
    return true;
  }
  mX += dx / distance * step;
  mY += dy / distance * step;
  return false;
}

bool CFlyBee::IsGone() const {
  return (mDirection == 1 && mX > kGoneRight) || (mDirection == -1 && mX < kGoneLeft) || mY < kGoneUp;
}

void CFlyBee::AdvanceFrame(float& frame, int count) {
  // Advances 0.25 frame per tick. The frame resets to 0 once it reaches the count, and a count of
  // 0 never wraps.
  frame += kFramesPerSecond * kTick;
  if (count > 0 && frame >= float(count)) frame = 0.0f;
}

void CFlyBee::UpdateBuzz() {
  // The buzz falls at 0.3 per second when muted, above the screen, faded or past the bee's exit
  // side, and rises at that rate otherwise. A struck bee's buzz falls four times as fast.
  float step = kBuzzStep;
  if (mState == Struck) {
    step = -kStruckBuzzStep;
  } else {
    const bool beyondSide = (mDirection == 1 && mX > kScreenWidth) || (mDirection == -1 && mX < 0.0f);
    if (mHost.IsBuzzMuted() || mY < 0.0f || mHost.GetBeeFade() != 1.0f || beyondSide) step = -kBuzzStep;
  }
  mBuzzVolume = std::clamp(mBuzzVolume + step, 0.0f, 1.0f);
}

void CFlyBee::Draw(vantor::Graphics* g) const {
  const CFrameSequence& wings = mState == Struck ? mStruckWings : mWings;
  const CFrameSequence& body = mState == Struck ? mStruckBody : mState == Carrying ? mCarryBody : mBody;
  const float bodyFrame = mState == Carrying ? mCarryFrame : mFrame;
  const float fade = mHost.GetBeeFade();
  const bool tinted = fade < 1.0f;
  if (tinted) {
    g->SetColorizeImages(true);
    g->SetColor(vantor::Color(255, 255, 255, int(std::clamp(fade, 0.0f, 1.0f) * 255.0f)));
  }
  const auto drawAt = [&](vantor::Image* image) {
    if (image == nullptr) return;
    g->DrawImageF(image, mX - float(image->GetWidth()) / 2.0f, mY - float(image->GetHeight()) / 2.0f);
  };
  vantor::Image* wing = FrameAt(wings, mFrame);
  drawAt(wing);
  // The wing is drawn twice, the second time additively to brighten it. The previous draw mode is
  // restored before the body is drawn on top.
  const int mode = g->GetDrawMode();
  g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
  drawAt(wing);
  g->SetDrawMode(mode);
  drawAt(FrameAt(body, bodyFrame));
  if (tinted) g->SetColorizeImages(false);
}

bool CFlyBee::HitTest(float x, float y) const {
  return std::fabs(x - mX) <= float(mHitWidth) / 2.0f && std::fabs(y - mY) <= float(mHitHeight) / 2.0f;
}

void CFlyBee::OnClick() {
  mFrame = 0.0f;
  mTargetY = kFleeHeight;
  if (mState == Carrying) {
    if (CBall* ball = mHost.FindBallBySerial(mBall)) {
      // A carried bomb is destroyed; any other ball is sent flying with FlyTo to its own kind.
      if (ball->GetKind() == "bomb") {
        ball->Kill();
      } else {
        ball->FlyTo(ball->GetKind(), 0.0f);
      }
    }
  }
  mState = Struck;
  mBall = 0;
  mHost.GetServices().PlaySoundFile("sounds/fly_bees/02_fly_bees_click");
}

void CFlyBee::SaveMoment(Moment& m) const {
  // The aggregate's order must follow the declaration order of Moment's fields. The trail and hit
  // box are not saved, so a restore keeps the current trail.
  m = {mX, mY, mTargetX, mTargetY, mState, mDirection, mBall, mBuzzVolume, mCarryFrame, mFrame, mSpeed, mCanHunt};
}

void CFlyBee::RestoreMoment(const Moment& m) {
  mX = m.mX;
  mY = m.mY;
  mTargetX = m.mTargetX;
  mTargetY = m.mTargetY;
  mState = m.mState;
  mDirection = m.mDirection;
  mBall = m.mBall;
  mBuzzVolume = m.mBuzzVolume;
  mCarryFrame = m.mCarryFrame;
  mFrame = m.mFrame;
  mSpeed = m.mSpeed;
  mCanHunt = m.mCanHunt;
}

}  // namespace zorvik
