// What every boss shares: its place and health, the eight frame sequences of
// its folder, walking between two turning points, the slow-down spell, the
// voices at the start and at the death, and the health bar. Each boss class
// adds its own states, powers and drawing.
#pragma once

#include <string>
#include <vector>

#include "game/data/frame_sequence.h"
#include "game/play/boss_interface.h"

namespace zorvik {

// Reads or writes a boss's numbers in a fixed order, for time reversal and
// the board's hash.
class CBossState final {
 public:
  explicit CBossState(std::vector<double>& out) : mOut(&out) {}
  explicit CBossState(const std::vector<double>& in) : mIn(&in) {}

  template <typename T>
  void Field(T& value) {
    if (mOut != nullptr) {
      mOut->push_back(double(value));
    } else if (mAt < mIn->size()) {
      value = static_cast<T>((*mIn)[mAt++]);
    }
  }

 private:
  std::vector<double>* mOut = nullptr;
  const std::vector<double>* mIn = nullptr;
  size_t mAt = 0;
};

class CBaseBoss : public CBossInterface {
 public:
  static constexpr int kMaxFrames = 150;
  static constexpr float kWalkStep = 0.28f;  // pixels a tick at speed 1
  static constexpr float kFramesPerSecond = 25.0f;

  // The eight sequences every boss folder may hold.
  enum Sequence { WalkLeft, WalkRight, HitLeft, HitRight, TurnLeft, TurnRight, EndLeft, EndRight, SequenceCount };

  CBaseBoss(int bossNumber, float animSpeed, CBossHost& host);
  ~CBaseBoss() override = default;

  // The board's interface, as far as every boss behaves the same.
  void Update(bool full) override { PlayVoices(full); }
  void DrawHealthBar(vantor::Graphics* g, float dx, float dy) override;
  void OnHealthBall() override {}
  bool IsShielded() const override { return false; }
  void WatchBall(CBall& /*ball*/) override {}
  bool IsAboveShade() const override { return false; }
  void SetHealth(float health) override { mHealth = mMaxHealth = health; }
  bool IsDead() const override { return mHealth <= 0.0f; }
  float GetDeathTime() const override { return mDeathTime; }
  float GetHealth() const override { return mHealth; }
  void Freeze() override {}
  void Reset() override;
  void SetPosY(int y) override { mStartY = y, mY = float(y); }
  void SetMoveSpeedMult(float mult) override { mMoveSpeedMult = mult; }
  void SetLeftCorner(int x) override { mLeftCorner = x; }
  void SetRightCorner(int x) override { mRightCorner = x; }
  void SetTimeBetweenSpells(float seconds) override { mSpellInterval = mSpellCountdown = seconds; }
  bool BlocksBallRelease() const override { return false; }
  bool IsInHitRange(int x) const override;
  int GetBossNumber() const override { return mBossNumber; }
  void SlowDown() override { mSlowTimer = 0.0f; }
  CMotionPoint GetPos() const override { return {mX, mY}; }
  bool IsWon() const override { return mWon; }
  void Win() override;
  void SaveMoment(std::vector<double>& moment) const override;
  void RestoreMoment(const std::vector<double>& moment) override;

  int GetState() const { return mState; }
  float GetFrame() const { return mFrame; }
  float GetSlowFactor() const { return mSlowFactor; }
  float GetMaxHealth() const { return mMaxHealth; }
  const CFrameSequence& GetSequence(Sequence which) const { return mSequences[which]; }
  // The frames of the current state.
  virtual const CFrameSequence& GetFrames() const = 0;
  // For tests: put the boss somewhere.
  void SetPosX(float x) { mX = x; }

 protected:
  // The sequence of the state numbers most bosses share: walking (0, 1),
  // turning (4, 5), flinching (6, 7) and dying (8, 9); none for the others.
  const CFrameSequence* SharedSequence(int state) const;
  // Where a shared turn or flinch leads once its sequence has played: to
  // walking right from 4 and 7, to walking left from 5 and 6; -1 otherwise.
  static int AfterSharedWrap(int state);
  // Moves on from a shared turn or flinch that has played; false when the
  // state is none of those.
  bool TakeSharedWrap() {
    const int next = AfterSharedWrap(mState);
    if (next < 0) return false;
    SetState(next);
    return true;
  }
  // Moves on from a shared dying sequence that has played to the given
  // states, for bosses that go on moving once dead; false when not dying.
  bool TakeDyingWrap(int deadLeft, int deadRight) {
    if (mState != 8 && mState != 9) return false;
    SetState(mState == 8 ? deadLeft : deadRight);
    return true;
  }
  void SetState(int state) {
    mFrame = 0.0f;
    mState = state;
  }
  void PlayVoices(bool full);
  // The slow-down spell's factor sinks for ten seconds, then recovers.
  void UpdateSlowDown();
  // Advances the frame; true when the sequence wrapped. A dead boss holds
  // its last frame when `holdWhenDead`.
  bool AdvanceFrame(float speed, bool holdWhenDead);
  // One walking step; true when the corner was reached (the boss stands on it).
  bool StepLeft(float speed);
  bool StepRight(float speed);
  void DrawFrame(vantor::Graphics* g, const CFrameSequence& frames) const;
  // The numbers each class adds to the shared ones, in a fixed order.
  virtual void VisitState(CBossState& state);
  // "images/boses/boss_0N/" + the name formatted with the boss number and i,
  // for i = 1.. until the first missing picture.
  CFrameSequence LoadBossSequence(const std::string& name) const;
  // A sequence whose name is formatted with i only, up to the first gap.
  CFrameSequence LoadUntilMissing(const std::string& pattern) const;
  std::string BossFolder() const;
  CGameServices& Services() const;

  CBossHost& mHost;
  float mX = 400.0f;
  float mY = 441.0f;
  float mFrame = 0.0f;
  float mSlowTimer = 100.0f;
  float mSlowFactor = 1.0f;
  float mHealth = 25.0f;
  float mMaxHealth = 25.0f;
  float mDeathTime = 0.0f;
  float mSpellInterval = 25.0f;
  float mSpellCountdown = 25.0f;
  float mAnimSpeed;
  float mMoveSpeedMult = 1.0f;
  int mBossNumber;
  CFrameSequence mSequences[SequenceCount];
  int mStartY = 441;
  int mLeftCorner = 200;
  int mRightCorner = 530;
  bool mWon = false;
  int mHitSpanLeft = -5;
  int mHitSpanRight = 85;
  bool mStartVoicePlayed = false;
  bool mDeathVoicePlayed = false;
  int mState = 0;
};

// The sequence of the given name pattern (formatted with the boss number and
// then the frame number) under the boss's folder. `skipGaps`: every number up
// to the most is tried and the missing ones left out.
CFrameSequence LoadBossFrames(CGameServices& services, int bossNumber, const std::string& name, bool skipGaps,
                              bool grey = false);

// "sounds/boss_voices/boss_NN_<what>".
std::string BossVoice(int bossNumber, const char* what);

}  // namespace zorvik
