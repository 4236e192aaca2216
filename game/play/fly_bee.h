// A fat bee that crosses the field, snatches a ball within its reach and
// carries it out over the side; a click on it makes it drop what it holds and
// flee upwards. The board owns its bees and answers their questions about
// balls through CFlyBeeHost.
#pragma once

#include <cstdint>

#include "game/data/frame_sequence.h"

namespace vantor {
class Graphics;
}  // namespace vantor

namespace zorvik {

class CBall;
class CGameServices;
class CParticleManager;
class CParticleSystem;

class CFlyBeeHost {
 public:
  virtual ~CFlyBeeHost() = default;
  virtual CGameServices& GetServices() = 0;
  virtual CParticleManager& GetParticleManager() = 0;
  // The "fly_bee" trail, drawn and stepped with the field's particles.
  virtual CParticleSystem* SpawnBeeTrail(float x, float y) = 0;
  // The ball of that serial while it is on the board, else none.
  virtual CBall* FindBallBySerial(uint32_t serial) = 0;
  // The first ball in list order a bee may hunt within radius of (x, y).
  virtual CBall* FindBallForBee(float x, float y, float radius) = 0;
  // A carried ball went out over the side.
  virtual void OnBeeTookBallAway(CBall& ball) = 0;
  // 1 while the board runs; falls to 0 while the level-won banner shows.
  virtual float GetBeeFade() const = 0;
  // Whether a dialog that should quieten the bees is open.
  virtual bool IsBuzzMuted() = 0;
};

class CFlyBee final {
 public:
  enum State : int32_t { Hunting = 0, Carrying = 1, Struck = 2 };

  static constexpr float kSpeed = 0.65f;       // pixels a tick at speed 1
  static constexpr float kFleeSpeed = 2.0f;    // struck
  static constexpr float kHuntRadius = 200.0f;
  static constexpr float kCarryDrop = 39.0f;   // the ball hangs this far below
  static constexpr int kFrames = 30;

  // A bee entering from a random side at a random height.
  explicit CFlyBee(CFlyBeeHost& host);
  ~CFlyBee();
  CFlyBee(const CFlyBee&) = delete;
  CFlyBee& operator=(const CFlyBee&) = delete;

  // A bee a boss lets go: it rises straight up from (x, y).
  void StartRising(float x, float y);
  // One tick; true once the bee has left the screen.
  bool Update();
  void UpdateBuzz();
  void Draw(vantor::Graphics* g) const;
  bool HitTest(float x, float y) const;
  bool IsStruck() const { return mState == Struck; }
  void OnClick();

  // Everything a moment of play keeps of a bee.
  struct Moment {
    float mX = 0.0f, mY = 0.0f, mTargetX = 0.0f, mTargetY = 0.0f;
    int32_t mState = 0, mDirection = 1;
    uint32_t mBall = 0;
    float mBuzzVolume = 0.0f, mCarryFrame = 0.0f, mFrame = 0.0f, mSpeed = 1.0f;
    bool mCanHunt = true;
  };
  void SaveMoment(Moment& moment) const;
  void RestoreMoment(const Moment& moment);

  float GetX() const { return mX; }
  float GetY() const { return mY; }
  float GetTargetX() const { return mTargetX; }
  float GetTargetY() const { return mTargetY; }
  int32_t GetState() const { return mState; }
  int32_t GetDirection() const { return mDirection; }
  uint32_t GetBallSerial() const { return mBall; }
  bool CanHunt() const { return mCanHunt; }
  float GetSpeed() const { return mSpeed; }
  float GetBuzzVolume() const { return mBuzzVolume; }
  float GetFrame() const { return mFrame; }
  // For tests and boss scripts: place the bee and its heading.
  void Place(float x, float y, float targetX, float targetY, float speed);

 private:
  void UpdateHunting();
  // False when the ball carried has gone from the board.
  bool UpdateCarrying();
  void UpdateStruck();
  void UpdateTrail();
  bool MoveTowards(float x, float y, float step);
  bool IsGone() const;
  static void AdvanceFrame(float& frame, int count);

  CFlyBeeHost& mHost;
  float mX = 0.0f, mY = 0.0f;
  float mTargetX = 0.0f, mTargetY = 0.0f;
  int32_t mState = Hunting;
  int32_t mDirection = 1;
  uint32_t mBall = 0;  // serial of the ball chased or carried; 0 for none
  float mBuzzVolume = 0.0f;
  CFrameSequence mWings;
  CFrameSequence mBody;
  CFrameSequence mStruckWings;
  CFrameSequence mStruckBody;
  CFrameSequence mCarryBody;
  float mCarryFrame = 0.0f;
  float mFrame = 0.0f;
  int32_t mHitWidth = 0, mHitHeight = 0;
  bool mCanHunt = true;
  CParticleSystem* mTrail = nullptr;
  bool mTrailStarted = false;
  float mSpeed = 1.0f;
};

}  // namespace zorvik
