// One brick of the field: a bar pivoting about its centre that leans 45
// degrees one way or the other and swings to the other lean when clicked.
// It can ice over (melting ice from an ice ball's blast, or auto-ice on the
// level's frozen lines), which a few clicks or the hammer break, and it can be
// locked: a padlock then stands in its place until a key ball or the key
// spell opens it. The brick's static body is re-posed by the game after each
// physics step.
#pragma once

#include "game/play/brick_art.h"
#include "game/play/brick_host.h"

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class Physics;
class PhysicsObject;

inline constexpr float BRICK_START_ANGLE = 0.7853982f;
inline constexpr float ICE_SOLID_TIME = 10.0f;
inline constexpr float ICE_CRACK_STEP = 1.0f;
// Derived moments of an ice's age, in seconds.
inline constexpr float ICE_BREAK_AGE = ICE_SOLID_TIME + 4.0f * ICE_CRACK_STEP;  // 14.0
inline constexpr float ICE_LAST_CLICK_AGE = ICE_BREAK_AGE + 0.35f;              // clicks still hit the ice
inline constexpr float ICE_GONE_AGE = ICE_BREAK_AGE + 0.85f;                    // the brick is free again

class CBrick final {
 public:
  // Everything that decides the brick's future, for taking play back to an
  // earlier moment (the time-reversal spell).
  struct Moment {
    float mAngle = 0.0f, mTargetAngle = 0.0f;
    bool mBodyDirty = false, mLocked = false;
    float mLockHitTime = 0.0f, mUnlockTime = 0.0f, mLockBlinkTime = 0.0f, mLockBlinkPhase = 0.0f;
    float mFreezeDelay = 0.0f;
    bool mFrozen = false;
    float mIceAge = 0.0f;
    bool mHammerHit = false, mAutoFreezePending = false, mAutoFrozen = false;
    float mAutoFreezeCountdown = 0.0f, mIceFrame = 0.0f;
    int mIceStage = 0, mPrevIceStage = 0;
    bool mClickCracked = false, mIceBroken = false;
    float mHighlight = 0.0f;
  };

  // Bricks are deleted with their board; the world may already be gone by
  // then, so the destructor leaves the bodies alone (DestroyBodies).
  CBrick(int column, int line, float x, float y, Physics& world, CBrickHost& host, CBrickArt& art);

  // One tick of rotation, timers and ice.
  void Update();
  void Draw(vantor::Graphics* g, float slideOffset);
  // A mouse click at a board point; whether the brick took it.
  bool TryClick(float x, float y);
  // The brick's picture once more, additively in white at `alpha` (0 to
  // 255), as a help box draws over the brick it teaches the player to turn.
  void DrawGlow(vantor::Graphics* g, float alpha, float shakeX, float shakeY) const;
  // The magnet ball's swing: ignored while locked, icing or iced.
  void ForceSwitch();

  bool IsAtRest() const { return mAngle == mTargetAngle; }
  bool IsLocked() const { return mLocked; }
  bool IsIcy() const { return (mFrozen || mAutoFrozen) && mIceAge < ICE_BREAK_AGE; }
  bool IsUnderMouse() const;

  // An ice ball's blast at a board point: bricks within 75 pixels freeze as
  // the ice reaches them at 50 pixels per second.
  void FreezeFrom(float x, float y);
  // The hammer spell's blow; whether it struck this brick's melting ice.
  bool HammerHit(float x, float y);
  void StartAutoFreeze();

  void Lock();
  void Unlock();
  void UnlockWithFade();
  void FlashLockHit() { mLockHitTime = 0.0f; }
  void StartLockBlink();
  void StopLockBlink() { mLockBlinkTime = 100.0f; }

  void SaveMoment(Moment& moment) const;
  // Puts the brick back as it was: a padlock that has opened since stands
  // again, silently, and one locked since is taken away.
  void RestoreMoment(const Moment& moment);

  // Re-applies the rotation to the body after a physics step.
  void UpdateBody();
  void DestroyBodies();

  float GetX() const { return mX; }
  float GetY() const { return mY; }
  int GetColumn() const { return mColumn; }
  int GetLine() const { return mLine; }
  float GetAngle() const { return mAngle; }
  float GetTargetAngle() const { return mTargetAngle; }
  PhysicsObject* GetBody() const { return mBody; }
  PhysicsObject* GetLockBody() const { return mLockBody; }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  bool IsFrozen() const { return mFrozen; }
  bool IsAutoFrozen() const { return mAutoFrozen; }
  bool IsAutoFreezePending() const { return mAutoFreezePending; }
  float GetIceAge() const { return mIceAge; }
  int GetIceStage() const { return mIceStage; }
  float GetFreezeDelay() const { return mFreezeDelay; }
  float GetAutoFreezeCountdown() const { return mAutoFreezeCountdown; }
  float GetHighlight() const { return mHighlight; }
  float GetUnlockTime() const { return mUnlockTime; }
  float GetLockHitTime() const { return mLockHitTime; }
  bool IsLockBlinkShowing() const;

  // The brick's line, set by the board; "frozen_lines" are matched against it.
  int mId = -1;

 private:
  void UpdateRotation();
  void UpdateTimers();
  void UpdateAutoIce();
  void UpdateMeltingIce();
  void UpdateFreezeDelay();
  void AnnounceBreak(bool melting);
  // Clicks on the two kinds of ice.
  void HitMeltingIce();
  void HitAutoIce();
  void DrawLock(vantor::Graphics* g, float x, float y) const;
  void DrawBrick(vantor::Graphics* g, float x, float y) const;
  void DrawIce(vantor::Graphics* g, float x, float y) const;
  PhysicsObject* MakeBox(int width, int height);
  float DistanceTo(float x, float y) const;

  CBrickHost& mHost;
  CBrickArt& mArt;
  vantor::Image* mImage;
  float mX, mY;
  float mAngle = BRICK_START_ANGLE;
  float mTargetAngle = BRICK_START_ANGLE;
  PhysicsObject* mBody = nullptr;
  Physics& mWorld;
  int mWidth = 45;
  int mHeight = 45;
  bool mBodyDirty = true;
  bool mLocked = false;
  PhysicsObject* mLockBody = nullptr;
  float mLockHitTime = 100.0f;
  int mColumn;
  int mLine;
  float mUnlockTime = 10.0f;
  float mLockBlinkTime = 100.0f;
  float mLockBlinkPhase = 0.0f;
  float mFreezeDelay = -1.0f;
  bool mFrozen = false;
  float mIceAge = 0.0f;
  bool mHammerHit = false;
  bool mAutoFreezePending = false;
  bool mAutoFrozen = false;
  float mAutoFreezeCountdown = -1.0f;
  float mIceFrame = 0.0f;
  int mIceStage = 0;
  int mPrevIceStage = 0;
  bool mClickCracked = false;
  bool mIceBroken = false;
  float mHighlight = 0.0f;
};

}  // namespace zorvik
