// The level-start and level-won captions: a row of pictures that fly in one
// after another from below, swing into place, flash once, sway, and after a
// while fly off the screen again, each leaving a sparkle trail.
#pragma once

#include <memory>
#include <vector>

#include "game/data/banner_rows.h"
#include "game/effects/wobble.h"

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CGameServices;
class CParticleManager;
class CParticleSystem;

enum class CBannerKind { Start, Win };

struct CBannerPicture {
  vantor::Image* mImage = nullptr;
  float mX = 0.0f, mY = 0.0f;  // top-left
  float mTargetX = 0.0f, mTargetY = 0.0f;
  float mVelocityX = 0.0f, mVelocityY = 0.0f;  // pixels per tick
  bool mLeaving = false;
  std::unique_ptr<CWobble> mWobble;
  float mAlpha = 0.0f;                // 0..255
  CParticleSystem* mTrail = nullptr;  // owned by the board's particle manager
  int mCrossings = 0;                 // times it has passed its target height
  float mLastDirection = 0.0f;
  bool mSettled = false;
  bool mFlashStarted = false;
  bool mFlashRising = false;
  float mFlashHold = 0.0f;  // seconds at full flash
  bool mFlashFalling = false;
  float mFlash = 0.0f;  // 0..1
};

class CBanner final {
 public:
  // The row's pictures are fetched now; the trails are started in the board's
  // particle manager.
  CBanner(CBannerKind kind, const CBannerRows& rows, CGameServices& services, CParticleManager& particles);
  ~CBanner();
  CBanner(const CBanner&) = delete;
  CBanner& operator=(const CBanner&) = delete;

  void Start();
  bool IsStarted() const { return mStarted; }
  // Started, and nothing of it shows any more: every picture has flown in
  // and faded away again, or the whole row has faded out.
  bool IsFinished() const;
  // Fades the whole row out (also begun by itself once a result dialog shows).
  void FadeOut();
  void Update();
  void Draw(vantor::Graphics* g) const;

  const std::vector<CBannerPicture>& GetPictures() const { return mPictures; }
  float GetAlphaFactor() const { return mAlphaFactor; }

 private:
  void Launch();
  void UpdatePicture(CBannerPicture& picture);
  static void UpdateFlash(CBannerPicture& picture);

  CBannerKind mKind;
  const std::vector<CBannerImage>& mRow;
  float mRowY;
  CGameServices& mServices;
  CParticleManager& mParticles;
  std::vector<vantor::Image*> mToFlyIn;  // in row order, from mLaunched on
  size_t mLaunched = 0;
  std::vector<CBannerPicture> mPictures;
  bool mStarted = false;
  bool mFading = false;
  float mAlphaFactor = 1.0f;
  float mTimer = 0.0f;    // seconds since the last launch
  float mAdvance = 0.0f;  // widths of the pictures launched so far
  float mStartX = 0.0f;
};

}  // namespace zorvik
