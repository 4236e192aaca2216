/*
 * The plain walking boss's tick and drawing. Each update plays the voices, sinks or recovers the
 * slow-down factor, keeps two particle emitters placed, and advances the frame. It then either
 * lets the ice run its course or steps the walking state machine. A hit either starts the dying,
 * cracks the ice a stage, or makes the boss flinch. A frozen boss neither animates nor moves until
 * its freeze time runs out; then a break effect is spawned, and once that effect has finished its
 * spot becomes a frost mark that is drawn from then on.
 */
#include "game/bosses/boss.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/effects/particle_manager.h"
#include "game/effects/particle_system.h"
#include "game/play/field_constants.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

constexpr const char* kFreezePattern = "images/effects/freeze/freeze_%.4i";
constexpr const char* kCrackImages[4] = {
    "images/effects/freeze_damage/freeze_damage_00", "images/effects/freeze_damage/freeze_damage_01",
    "images/effects/freeze_damage/freeze_damage_02", "images/effects/freeze_damage/freeze_damage_03"};
constexpr const char* kIceMark = "images/effects/freeze_explosion/freeze_exp_0015";
constexpr const char* kBossEmitter = "boss_particles/boss_00";
constexpr const char* kFrozenEmitter = "boss_particles/boss_frozen";
constexpr float kOffScreen = -100.0f;
constexpr float kGlowRate = 0.7f;
constexpr float kIceSoundAt = 0.5f;
constexpr float kIceGrowsFrom = 0.5f;
constexpr float kCentre = 40.0f;  // the ice and its emitter sit on the boss's middle

// The names the grey twins share with the coloured sequences.
constexpr const char* kGreyNames[CBaseBoss::SequenceCount] = {
    "walk_left/boss_0%i_walkleft_%.4i", "walk_right/boss_0%i_walkright_%.4i",
    "hit_left/boss_0%i_hitleft_%.4i",   "hit_right/boss_0%i_hitright_%.4i",
    "turn_left/boss_0%i_turnleft_%.4i", "turn_right/boss_0%i_turnright_%.4i",
    "end_left/boss_0%i_endleft_%.4i",   "end_right/boss_0%i_endright_%.4i"};
// Only the grey hit-right and both grey end sequences are loaded with missing frame numbers
// skipped.
constexpr bool kGreySkipsGaps[CBaseBoss::SequenceCount] = {false, false, false, true, false, false, true, true};

// Maps a state to one of the eight shared sequences; Right and any unknown state fall through to
// WalkRight.
CBaseBoss::Sequence SequenceOf(int state) {
  switch (state) {
    case CBoss::Left:
      return CBaseBoss::WalkLeft;
    case CBoss::TurnAtLeft:
      return CBaseBoss::TurnLeft;
    case CBoss::TurnAtRight:
      return CBaseBoss::TurnRight;
    case CBoss::HitFacingLeft:
      return CBaseBoss::HitLeft;
    case CBoss::HitFacingRight:
      return CBaseBoss::HitRight;
    case CBoss::DyingLeft:
      return CBaseBoss::EndLeft;
    case CBoss::DyingRight:
      return CBaseBoss::EndRight;
    default:
      return CBaseBoss::WalkRight;
  }
}

}  // namespace

int CBoss::sLastCrackStage = 0;

// The grey twins are loaded in Sequence order, so the index SequenceOf returns picks the matching
// frames in both mSequences and mGrey.
CBoss::CBoss(int bossNumber, float animSpeed, CBossHost& host) : CBaseBoss(bossNumber, animSpeed, host) {
  SetState(Left);
  CGameServices& services = Services();
  for (int i = 0; i < SequenceCount; ++i) {
    mGrey[i] = LoadBossFrames(services, bossNumber, kGreyNames[i], kGreySkipsGaps[i], true);
  }
  mFreezeFrames = LoadFrameSequence(services, kFreezePattern, 1, kFreezeFrames);
  for (int i = 0; i < 4; ++i) mCracks[i] = services.GetImage(kCrackImages[i]);
  mIceMark = services.GetImage(kIceMark);
}

CBoss::~CBoss() = default;

const CFrameSequence& CBoss::GetFrames() const {
  return mSequences[SequenceOf(mState)];
}

void CBoss::Reset() {
  CBaseBoss::Reset();
  mFreezeTime = 0.0f;
  mFreezeGlow = 0.0f;
  SetState(Left);
  mFrozen = false;
}

// The null check comes first, so the manager is never asked about a missing emitter; an emitter
// the manager no longer runs counts as not alive.
bool CBoss::IsAlive(CParticleSystem* system) const {
  return system != nullptr && mHost.GetParticleManager().IsAlive(system);
}

void CBoss::Update(bool full) {
  PlayVoices(full);
  UpdateSlowDown();
  UpdateEmitters();
  // The glow changes by 0.7 per second, so it goes from 0 to 1 in about 1.43 seconds of freezing
  // and fades back just as fast.
  const float glowStep = kGlowRate * TICK_SECONDS;
  bool wrapped = false;
  if (mFrozen) {
    mFreezeGlow += glowStep;
  } else {
    mFrame += kFramesPerSecond * mAnimSpeed * mSlowFactor * TICK_SECONDS;
    mFreezeGlow -= glowStep;
  }
  mFreezeGlow = std::clamp(mFreezeGlow, 0.0f, 1.0f);
  const int count = int(GetFrames().size());
  // A dead boss holds its last frame (0 for an empty sequence); a live one loops to the start.
  if (mFrame >= float(count)) {
    mFrame = IsDead() ? float(std::max(count - 1, 0)) : 0.0f;
    wrapped = true;
  }
  if (IsDead()) mDeathTime += TICK_SECONDS;
  // A frozen boss ends its update here, so it neither walks, changes state nor moves its boss
  // emitter.
  if (UpdateIce()) return;
  StepState(wrapped);
  MoveBossEmitter();
}

void CBoss::UpdateEmitters() {
  // Only boss number 0 gets the boss emitter, spawned once and off-screen until MoveBossEmitter
  // places it.
  if (mBossEmitter == nullptr && mBossNumber == 0) {
    mBossEmitter = mHost.SpawnBossParticles(kBossEmitter, kOffScreen, kOffScreen);
  }
  if (mFrozenEmitter == nullptr) {
    mFrozenEmitter = mHost.SpawnBossParticles(kFrozenEmitter, kOffScreen, kOffScreen);
  } else if (IsAlive(mFrozenEmitter)) {
    mFrozenEmitter->MoveTo(mX + kCentre, mY + kCentre, false);
    mFrozenEmitter->Update(TICK_SECONDS);
    mFrozenEmitter->mAlpha = mFreezeGlow;
  }
}

bool CBoss::UpdateIce() {
  if (mFrozen) {
    const float before = mFreezeTime;
    mFreezeTime += TICK_SECONDS;
    // Comparing before and after the step makes the ice sound play once, on the tick the freeze
    // time crosses half a second.
    if (before < kIceSoundAt && mFreezeTime >= kIceSoundAt) Services().PlaySound(CSound::Ice);
    if (mFreezeTime > kFreezeTime) {
      mIceBreak = mHost.AddBossEffect("freeze", mX + kCentre, mY + kCentre);
      // The effect starts at the boss's middle, but the frost mark is later drawn at the boss's
      // top-left corner.
      mIceBreakAt = {mX, mY};
      Services().PlaySound(CSound::IceBreaking);
      mFrozen = false;
    }
    // True also on the tick the ice breaks, so walking resumes only on the following update.
    return true;
  }
  // The frost mark is added only once the host reports the break effect finished.
  if (mIceBreak != nullptr && !mHost.IsBossEffectRunning(mIceBreak)) {
    mIceMarks.push_back(mIceBreakAt);
    mIceBreak = nullptr;
  }
  return false;
}

// Walking uses the slow-down factor and the move multiplier; every other state waits for its
// sequence to wrap. The dying states 8 and 9 take no shared wrap, so the boss stays in them and
// holds its last frame.
void CBoss::StepState(bool wrapped) {
  const float walk = mAnimSpeed * mSlowFactor * mMoveSpeedMult;
  switch (mState) {
    case Left:
      if (StepLeft(walk)) SetState(TurnAtLeft);
      break;
    case Right:
      if (StepRight(walk)) SetState(TurnAtRight);
      break;
    default:
      if (wrapped) TakeSharedWrap();
      break;
  }
}

void CBoss::MoveBossEmitter() {
  if (!IsAlive(mBossEmitter)) return;
  const CFrameSequence& frames = GetFrames();
  int w = 0;
  int h = 0;
  if (!frames.empty() && frames[0] != nullptr) {
    w = frames[0]->GetWidth();
    h = frames[0]->GetHeight();
  }
  // Integer halves of the first frame's size: an 81 by 60 frame puts the emitter 40 right and 35
  // down from the boss's corner.
  mBossEmitter->MoveTo(mX + float(w / 2), mY + float(h / 2 + 5), false);
}

void CBoss::Hit() {
  mHealth -= 1.0f;
  if (mHealth <= 0.0f) {
    mHealth = 0.0f;
    // Once the boss is dying, further lethal hits change nothing.
    if (mState == DyingLeft || mState == DyingRight) return;
    SetState(FacesLeft() ? DyingLeft : DyingRight);
    // The ice breaks at the next update and the dying begins only then.
    if (mFrozen) mFreezeTime = kFreezeTime + 1.0f;
    return;
  }
  // A frozen boss cracks instead of flinching and keeps its state.
  if (mFrozen) {
    AdvanceCrack();
  } else {
    SetState(FacesLeft() ? HitFacingLeft : HitFacingRight);
  }
}

void CBoss::Freeze() {
  // Freezing an already frozen boss starts its ice over from zero.
  mFrozen = true;
  mFreezeTime = 0.0f;
}

// A crack sets the freeze time exactly on a stage's start, which in floats
// may lie a hair below it; without the allowance the third crack would read
// as the second again, and the ice would never crack further.
int CBoss::GetCrackStage() const {
  constexpr float kAllowance = 1e-4f;
  // Each stage lasts (15 - 1.1) / 4 = 3.475 seconds: a freeze time of 8.05 gives 6.95 / 3.475 = 2,
  // stage 2.
  return int((mFreezeTime - kCrackStart) / ((kFreezeTime - kCrackStart) * 0.25f) + kAllowance);
}

// Each hit after the first moments of a freeze takes the ice a quarter of
// the way to breaking.
void CBoss::AdvanceCrack() {
  // Hits in the first 1.1 seconds leave the ice as it is.
  if (!mFrozen || mFreezeTime < kCrackStart) return;
  // Jumps to the start of the next stage: at 2.0 seconds (stage 0) this gives 1.1 + 3.475 = 4.575.
  // A hit in stage 3 gives 1.1 + 4 × 3.475 = 15, and the next update pushes the time past
  // kFreezeTime, so the ice breaks.
  mFreezeTime = kCrackStart + float(GetCrackStage() + 1) * ((kFreezeTime - kCrackStart) * 0.25f);
}

void CBoss::Draw(vantor::Graphics* g) {
  DrawFrame(g, GetFrames());
  const int x = int(mX);
  const int y = int(mY);
  if (mFrozen) {
    // The grey twin of the current frame is drawn over the coloured one.
    DrawFrame(g, mGrey[SequenceOf(mState)]);
    if (mFreezeTime > kIceGrowsFrom) {
      // At 25 frames a second the 15 growth frames run from 0.5 to 1.1 seconds, which ends just as
      // cracking can begin.
      const int i = int((mFreezeTime - kIceGrowsFrom) * kFramesPerSecond);
      if (i < int(mFreezeFrames.size()) && mFreezeFrames[size_t(i)] != nullptr) {
        g->DrawImage(mFreezeFrames[size_t(i)], x, y);
      }
    }
    if (mFreezeTime >= kCrackStart) {
      const int stage = GetCrackStage();
      // Any stage outside 1 to 3 draws the first crack image.
      vantor::Image* crack = stage >= 1 && stage <= 3 ? mCracks[stage] : mCracks[0];
      // The crack sound plays whenever the drawn stage rises above the one drawn last.
      if (stage > sLastCrackStage) Services().PlaySound(CSound::IceHitFirst);
      sLastCrackStage = stage;
      if (crack != nullptr) g->DrawImage(crack, x, y);
    }
  }
  if (mIceMark != nullptr) {
    for (const CMotionPoint& mark : mIceMarks) g->DrawImage(mIceMark, int(mark.mX), int(mark.mY));
  }
  if (IsAlive(mBossEmitter)) mBossEmitter->Draw(g);
  if (IsAlive(mFrozenEmitter) && mFreezeGlow > 0.0f) mFrozenEmitter->Draw(g);
}

void CBoss::VisitState(CBossState& state) {
  CBaseBoss::VisitState(state);
  state.Field(mFreezeGlow);
  state.Field(mFrozen);
  state.Field(mFreezeTime);
  // The mark count goes in before the points; on restore the count read resizes the list, so the
  // pairs that follow fill it, and a negative count leaves it empty.
  int marks = int(mIceMarks.size());
  state.Field(marks);
  mIceMarks.resize(size_t(std::max(marks, 0)));
  for (CMotionPoint& mark : mIceMarks) {
    state.Field(mark.mX);
    state.Field(mark.mY);
  }
}

}  // namespace zorvik
