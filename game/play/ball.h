// One falling object of the field: a coloured ball bound for the basket of
// its colour, or a special kind (the "bonus" coin, "ice" and "fog" balls with
// their fuses, the "key", the boss levels' "bomb" and "health"). A ball owns
// its physics body, its pictures and particle effects, and the small timers
// that give each kind its behaviour; the board creates, updates, judges and
// deletes it. Delete balls before the board's world and particle manager:
// the destructor hands both their share back.
#pragma once

#include <chipmunk/chipmunk.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/frame_sequence.h"
#include "game/effects/motion_helpers.h"
#include "game/play/ball_host.h"

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CBrick;
class CParticleSystem;
enum class CGameFont;
class Physics;
class PhysicsObject;

class CBall final {
 public:
  // Everything that decides the ball's future, for taking play back to an
  // earlier moment (the time-reversal spell). Pictures and effects are not in
  // it: they follow from the kind and come back by themselves.
  struct Moment {
    uint32_t mSerial = 0;
    std::string mKind;
    bool mHasBody = false;
    cpVect mBodyPosition = {0.0, 0.0};
    cpVect mBodyVelocity = {0.0, 0.0};
    float mBodyAngle = 0.0f;
    float mBodySpin = 0.0f;
    float mX = 0.0f, mY = 0.0f, mAngle = 0.0f, mKnockTimer = 0.0f;
    bool mDying = false, mRemoved = false, mMagnet = false;
    float mAnimationFrame = 0.0f, mOverlayFrame = 0.0f, mOverlayAlpha = 0.0f;
    std::string mFlyTarget;
    float mFlyDelay = 0.0f;
    std::wstring mLabel;
    std::string mLabelSound;
    float mGroupCount = 1.0f, mFuse = 0.0f, mChainDelay = 0.0f;
    bool mLiftLatched = false;
    float mLiftTime = 0.0f, mLiftStrength = 0.0f;
    bool mFlashRising = false, mFlashFalling = false;
    float mFlashAlpha = 0.0f, mFlashHold = 0.0f;
    std::vector<std::pair<CBrick*, float>> mMagnetContacts;
    std::vector<CBrick*> mMagnetDone;
    std::vector<const void*> mTouchedSlots;
    bool mFading = false;
    float mAlpha = 1.0f;
  };

  static constexpr float kRadius = 12.0f;
  static constexpr float kMass = 7.0f;

  // "red", "green", "blue" and "yellow": the balls a basket collects.
  static bool IsColourBall(const std::string& kind);

  CBall(CBallHost& host, Physics& world, float x, float y, std::string kind);
  ~CBall();
  CBall(const CBall&) = delete;
  CBall& operator=(const CBall&) = delete;

  // One play tick: the board's time scale s, the level's speed multiplier m,
  // and whether the slow-motion spell runs.
  void Update(float timeScale, float speedMultiplier, bool slowMotion);

  // On the field; nothing while flying or carried.
  void Draw(vantor::Graphics* g, float yOffset);
  // While flying to a basket or carried by a bee.
  void DrawFlying(vantor::Graphics* g, float yOffset);
  // The main effect and the slow-motion overlay alone (not for fog balls).
  void DrawEffectsOnly(vantor::Graphics* g, float yOffset);

  // Marks the ball; the board explodes and deletes it at the end of its tick.
  void Kill() { mDying = true; }
  // A bee takes the ball: it leaves the physics world.
  void Detach();
  // Sends the ball flying into the basket of the named colour after delay
  // seconds (a bomb drops out of the bottom of the field instead). An empty
  // name changes nothing.
  void FlyTo(const std::string& target, float delay);
  void StartFlash();
  void StartFade() { mFading = true; }
  bool IsFading() const { return mFading; }
  bool IsFadedOut() const { return mFading && mAlpha <= 0.0f; }
  void SetCarriedPosition(float x, float y);
  void SaveMoment(Moment& moment) const;
  // Puts the ball back as it was, its body included (made again or taken
  // out of the world as the moment says). The kind must be the moment's.
  void RestoreMoment(const Moment& moment);
  // Set by the board when it makes the ball; tells balls apart across time.
  void SetSerial(uint32_t serial) { mSerial = serial; }
  uint32_t GetSerial() const { return mSerial; }

  // A magnet ball touching a brick: after 0.7 s of touch the brick swings,
  // once per brick.
  void OnMagnetTouch(CBrick* brick);
  // A coin dies on a slot with a name ("empty" included). Returns whether
  // this ball touches this slot for the first time.
  bool OnSlotTouch(const PhysicsObject* slotBody, bool slotNamed);
  // The hammer spell's blow: an ice ball within 200 pixels shatters after
  // distance/400 seconds. Returns whether it hit this ball.
  bool HammerTest(float x, float y);
  // An effect drawn with the ball and stepped by it until it ends; the
  // system stays the particle manager's.
  void AddEffect(CParticleSystem* system);

  // Set by the board's drop and the collect spell.
  void SetMagnet(bool magnet) { mMagnet = magnet; }
  void SetGroup(float count, std::wstring label, std::string labelSound);

  // The knock sound plays at most once a second per ball.
  float GetKnockTimer() const { return mKnockTimer; }
  void AddKnockTime(float seconds) { mKnockTimer += seconds; }
  void ResetKnockTimer() { mKnockTimer = 0.0f; }

  const std::string& GetKind() const { return mKind; }
  float GetX() const { return mX; }
  float GetY() const { return mY; }
  float GetAngle() const { return mAngle; }
  PhysicsObject* GetBody() const { return mBody; }
  bool IsCoin() const { return mIsCoin; }
  bool IsDying() const { return mDying; }
  bool IsRemoved() const { return mRemoved; }
  bool IsMagnet() const { return mMagnet; }
  bool IsIce() const { return mIsIce; }
  bool IsFog() const { return mIsFog; }
  bool IsFlying() const { return !mFlyTarget.empty(); }
  // Shattered by the hammer: its explosion freezes nothing.
  bool IsHammered() const { return mChainDelay > kNoChain; }
  bool IsLiftLatched() const { return mLiftLatched; }
  float GetFuse() const { return mFuse; }
  // The fuse as the ball shows it: whole seconds, never below 0.
  int GetFuseDigit() const;
  float GetGroupCount() const { return mGroupCount; }
  const std::wstring& GetLabel() const { return mLabel; }
  const std::string& GetLabelSound() const { return mLabelSound; }
  const std::string& GetFlyTarget() const { return mFlyTarget; }
  float GetAlpha() const { return mAlpha; }
  float GetFlashAlpha() const { return mFlashAlpha; }
  float GetOverlayAlpha() const { return mOverlayAlpha; }
  float GetLiftStrength() const { return mLiftStrength; }
  CParticleSystem* GetMainEffect() const { return mMainEffect; }

 private:
  static constexpr float kNoChain = -10.0f;

  void UpdateOverlay(bool slowMotion);
  void UpdateMagnet(float scale);
  void UpdateFlash(float scale);
  void UpdateEffects(float scale);
  void UpdateFuses(float scale);
  void UpdatePosition(float scale);
  void UpdateLift(float scale, float speedMultiplier);
  void MakeBody();
  void RemoveBody();

  vantor::Image* CurrentPicture() const;
  void DrawPicture(vantor::Graphics* g, float x, float y) const;
  void DrawSystem(vantor::Graphics* g, CParticleSystem* system, float yOffset) const;
  void DrawExtraEffects(vantor::Graphics* g, float yOffset) const;
  void DrawOverlay(vantor::Graphics* g, float x, float y) const;
  // The colour's symbol, for colour-blind play.
  void DrawSymbol(vantor::Graphics* g, float x, float y) const;
  void DrawCaption(vantor::Graphics* g, CGameFont font, const std::wstring& text, float x, float y) const;
  CMotionPoint ScreenPosition(float yOffset) const;

  CBallHost& mHost;
  uint32_t mSerial = 0;
  std::string mKind;
  Physics& mWorld;
  PhysicsObject* mBody = nullptr;
  vantor::Image* mPicture = nullptr;
  vantor::Image* mTopPicture = nullptr;
  float mX, mY;
  float mAngle = 0.0f;
  float mKnockTimer = 1000.0f;
  bool mIsCoin;
  bool mDying = false;
  bool mRemoved = false;
  bool mMagnet = false;
  bool mBombAnimation = false;
  bool mHealthAnimation = false;
  float mAnimationFrame = 0.0f;
  CParticleSystem* mMainEffect = nullptr;
  std::vector<CParticleSystem*> mExtraEffects;
  CFrameSequence mOverlay;
  float mOverlayFrame = 0.0f;
  float mOverlayAlpha = 0.0f;
  std::string mFlyTarget;
  float mFlyDelay = 0.0f;
  std::wstring mLabel;
  std::string mLabelSound;
  float mGroupCount = 1.0f;
  bool mIsIce = false;
  bool mIsFog = false;
  float mFuse = 1000.0f;
  float mChainDelay = kNoChain;
  bool mLiftLatched = false;
  float mLiftTime = 0.0f;
  float mLiftStrength = 0.0f;
  bool mFlashRising = false;
  bool mFlashFalling = false;
  float mFlashAlpha = 0.0f;
  float mFlashHold = 0.0f;
  // Kept in the order of first touch, so that nothing depends on addresses.
  struct MagnetContact {
    CBrick* mBrick;
    float mSeconds;
  };
  std::vector<MagnetContact> mMagnetContacts;
  std::vector<CBrick*> mMagnetDone;
  std::vector<const void*> mTouchedSlots;
  bool mFading = false;
  float mAlpha = 1.0f;
};

}  // namespace zorvik
