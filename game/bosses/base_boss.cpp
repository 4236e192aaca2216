/*
 * Holds the logic all bosses share, run once per 0.01-second tick. The constructor loads eight
 * frame sequences per boss from numbered picture files, and SharedSequence picks one by state
 * number. The tick methods move the frame counter, the walking position and the slow-down factor.
 * Voices, the health bar and the win melody go through the host's services. All saved fields pass
 * through one visitor, which writes and reads a moment.
 */
#include "game/bosses/base_boss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/data/field_geometry.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// One logic tick (the shared field constants clash with the geometry's).
constexpr float TICK_SECONDS = 0.01f;
constexpr const char* kHealthBar = "images/mainmenu/gui/boss_health";
constexpr const char* kWinMelody = "sounds/interface/win_melody.ogg";
constexpr float kSlowDownTime = 10.0f;
constexpr float kSlowDownRate = 0.3f;
constexpr float kSlowestFactor = 0.4f;

// The names of the eight shared sequences, formatted with the boss number
// and the frame number; the last three may have gaps.
struct CSequenceName {
  const char* mPattern;
  bool mSkipGaps;
};
// Entry i fills mSequences[i], so this order must match the sequence indices that SharedSequence
// uses.
constexpr CSequenceName kSequenceNames[CBaseBoss::SequenceCount] = {
    {"walk_left/boss_0%i_walkleft_%.4i", false},  {"walk_right/boss_0%i_walkright_%.4i", false},
    {"hit_left/boss_0%i_hitleft_%.4i", false},    {"hit_right/boss_0%i_hitright_%.4i", true},
    {"turn_left/boss_0%i_turnleft_%.4i", false},  {"turn_right/boss_0%i_turnright_%.4i", false},
    {"end_left/boss_0%i_endleft_%.4i", true},     {"end_right/boss_0%i_endright_%.4i", true},
};

// For example, "walk_left/boss_0%i_walkleft_%.4i" with 3 and 12 gives
// "walk_left/boss_03_walkleft_0012". The result is cut at 255 characters.
std::string Format2(const std::string& pattern, int a, int b) {
  char text[256];
  std::snprintf(text, sizeof text, pattern.c_str(), a, b);
  return text;
}

}  // namespace

// Frames are tried from 1 to kMaxFrames. A missing frame ends the sequence, or is skipped when
// skipGaps is set. When grey is set, the colour picture still decides whether a frame exists, and
// the grey copy is stored.
CFrameSequence LoadBossFrames(CGameServices& services, int bossNumber, const std::string& name, bool skipGaps,
                              bool grey) {
  char folder[64];
  std::snprintf(folder, sizeof folder, "images/boses/boss_0%i/", bossNumber);
  CFrameSequence frames;
  for (int i = 1; i <= CBaseBoss::kMaxFrames; ++i) {
    const std::string path = folder + Format2(name, bossNumber, i);
    vantor::Image* image = services.GetImage(path);
    if (image == nullptr) {
      if (skipGaps) continue;
      break;
    }
    frames.push_back(grey ? services.GetGreyImage(path) : image);
  }
  return frames;
}

std::string BossVoice(int bossNumber, const char* what) {
  char path[64];
  // "%.2i" pads the number, so boss 3 and "start" give "sounds/boss_voices/boss_03_start", with no
  // extension added.
  std::snprintf(path, sizeof path, "sounds/boss_voices/boss_%.2i_%s", bossNumber, what);
  return path;
}

CBaseBoss::CBaseBoss(int bossNumber, float animSpeed, CBossHost& host)
    : mHost(host), mAnimSpeed(animSpeed), mBossNumber(bossNumber) {
  for (int i = 0; i < SequenceCount; ++i) {
    mSequences[i] = LoadBossFrames(Services(), bossNumber, kSequenceNames[i].mPattern, kSequenceNames[i].mSkipGaps);
  }
}

CGameServices& CBaseBoss::Services() const {
  return mHost.GetServices();
}

std::string CBaseBoss::BossFolder() const {
  char folder[64];
  std::snprintf(folder, sizeof folder, "images/boses/boss_0%i/", mBossNumber);
  return folder;
}

CFrameSequence CBaseBoss::LoadBossSequence(const std::string& name) const {
  return LoadBossFrames(Services(), mBossNumber, name, false);
}

// Unlike LoadBossFrames, the name comes from FormatFrame with only the frame number and no boss
// folder. The first missing frame ends the list.
CFrameSequence CBaseBoss::LoadUntilMissing(const std::string& pattern) const {
  CFrameSequence frames;
  for (int i = 1; i <= kMaxFrames; ++i) {
    vantor::Image* image = Services().GetImage(FormatFrame(pattern, i));
    if (image == nullptr) break;
    frames.push_back(image);
  }
  return frames;
}

// States 2, 3 and any other number have no shared sequence, so callers get null.
const CFrameSequence* CBaseBoss::SharedSequence(int state) const {
  switch (state) {
    case 0:
      return &mSequences[WalkLeft];
    case 1:
      return &mSequences[WalkRight];
    case 4:
      return &mSequences[TurnLeft];
    case 5:
      return &mSequences[TurnRight];
    case 6:
      return &mSequences[HitLeft];
    case 7:
      return &mSequences[HitRight];
    case 8:
      return &mSequences[EndLeft];
    case 9:
      return &mSequences[EndRight];
    default:
      return nullptr;
  }
}

// States 4 and 7 continue in state 1, and states 5 and 6 continue in state 0. Every other state
// gives -1.
int CBaseBoss::AfterSharedWrap(int state) {
  switch (state) {
    case 4:
    case 7:
      return 1;
    case 5:
    case 6:
      return 0;
    default:
      return -1;
  }
}

// The voice flags, the slow-down timer and factor, and mState keep their values.
void CBaseBoss::Reset() {
  mWon = false;
  mX = 400.0f;
  mY = float(mStartY);
  mFrame = 0.0f;
  mHealth = mMaxHealth;
  mDeathTime = 0.0f;
}

// Both ends are included, measured from the truncated mX. With mX 400.7 and spans -50 and 60, x
// from 350 to 460 hits.
bool CBaseBoss::IsInHitRange(int x) const {
  const int at = int(mX);
  return x >= at + mHitSpanLeft && x <= at + mHitSpanRight;
}

void CBaseBoss::Win() {
  mWon = true;
  Services().PlayMusic(kWinMelody);
}

void CBaseBoss::PlayVoices(bool full) {
  if (!full) return;
  if (!mStartVoicePlayed) {
    mStartVoicePlayed = true;
    Services().PlaySoundFile(BossVoice(mBossNumber, "start"));
  }
  if (IsDead() && !mDeathVoicePlayed) {
    mDeathVoicePlayed = true;
    Services().PlaySoundFile(BossVoice(mBossNumber, "death"));
  }
}

void CBaseBoss::UpdateSlowDown() {
  mSlowTimer += TICK_SECONDS;
  // The factor falls by 0.3 per second for the first 10 seconds, then rises at the same rate.
  // Starting at 1.0, it reaches the 0.4 floor after 2 seconds and is back at 1.0 two seconds after
  // the timer passes 10.
  mSlowFactor += (mSlowTimer < kSlowDownTime ? -kSlowDownRate : kSlowDownRate) * TICK_SECONDS;
  mSlowFactor = std::clamp(mSlowFactor, kSlowestFactor, 1.0f);
}

bool CBaseBoss::AdvanceFrame(float speed, bool holdWhenDead) {
  mFrame += kFramesPerSecond * speed * TICK_SECONDS;
  const int count = int(GetFrames().size());
  if (mFrame < float(count)) return false;
  // At the end of the sequence the frame wraps to 0, or holds the last frame for a dead boss when
  // asked. An empty sequence wraps on every tick.
  mFrame = holdWhenDead && IsDead() ? float(std::max(count - 1, 0)) : 0.0f;
  return true;
}

bool CBaseBoss::StepLeft(float speed) {
  mX -= speed * kWalkStep;
  // Returns true once the corner is reached or passed, with mX clamped onto it.
  if (float(mLeftCorner) < mX) return false;
  mX = float(mLeftCorner);
  return true;
}

bool CBaseBoss::StepRight(float speed) {
  mX += speed * kWalkStep;
  if (float(mRightCorner) > mX) return false;
  mX = float(mRightCorner);
  return true;
}

void CBaseBoss::DrawFrame(vantor::Graphics* g, const CFrameSequence& frames) const {
  const int frame = int(mFrame);
  if (frame < 0 || frame >= int(frames.size()) || frames[size_t(frame)] == nullptr) return;
  g->DrawImage(frames[size_t(frame)], int(mX), int(mY));
}

// The bar's picture is cut at the share of health left.
void CBaseBoss::DrawHealthBar(vantor::Graphics* g, float dx, float dy) {
  vantor::Image* bar = Services().GetImage(kHealthBar);
  if (bar == nullptr || mMaxHealth <= 0.0f) return;
  // For example, a 200-pixel bar with 30 of 120 health keeps 50 pixels. A width that truncates to
  // 0 draws nothing.
  const int width = int(float(bar->GetWidth()) * mHealth / mMaxHealth);
  if (width <= 0) return;
  g->DrawImage(bar, int(float(BOSS_HEALTH_BAR_BASE.mX) + dx), int(float(BOSS_HEALTH_BAR_BASE.mY) + dy),
               vantor::Rect(0, 0, width, bar->GetHeight()));
}

void CBaseBoss::VisitState(CBossState& state) {
  // This order is the layout of a moment. Reordering or inserting fields changes what earlier
  // saved moments mean.
  state.Field(mX);
  state.Field(mY);
  state.Field(mFrame);
  state.Field(mSlowTimer);
  state.Field(mSlowFactor);
  state.Field(mHealth);
  state.Field(mMaxHealth);
  state.Field(mDeathTime);
  state.Field(mSpellInterval);
  state.Field(mSpellCountdown);
  state.Field(mWon);
  state.Field(mStartVoicePlayed);
  state.Field(mDeathVoicePlayed);
  state.Field(mState);
}

// Writing only reads the fields, so the one visitor serves both ways.
void CBaseBoss::SaveMoment(std::vector<double>& moment) const {
  // Cleared first, so the moment holds only these fields, in visitor order.
  moment.clear();
  CBossState writer(moment);
  const_cast<CBaseBoss*>(this)->VisitState(writer);
}

void CBaseBoss::RestoreMoment(const std::vector<double>& moment) {
  CBossState reader(moment);
  VisitState(reader);
}

}  // namespace zorvik
