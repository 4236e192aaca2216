/*
 * Plays a caption as a row of pictures. Each picture is launched in turn, steered towards its slot
 * by a damped velocity, flashed once it settles, and sent off the screen with a particle trail.
 * One shared timer paces the launches and later triggers the departure. A global alpha factor
 * fades the whole row when asked to or when a result dialog opens. Start must come first: Update
 * and IsFinished do nothing until it has.
 */
#include "game/effects/banner.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/transform.h"
#include "engine/util/random.h"
#include "game/effects/effect_tick.h"
#include "game/effects/particle_manager.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// The next picture is launched once the timer passes 0.2 s, which is roughly every 20 ticks of 10
// ms.
constexpr float kLaunchInterval = 0.2f;
// The timer is reset on every launch, so this is first reached 4.5 s after the last picture was
// launched.
constexpr float kLeaveAfter = 4.5f;
// Past kLeaveAfter, so that every picture still in the row leaves in the same tick.
constexpr float kLeavingTimer = 4.9f;
constexpr float kLaunchY = 500.0f;
constexpr float kLaunchOffsetX = -15.0f;
constexpr float kAlphaStep = 2.5f;
constexpr float kFlashStep = 0.03f;
constexpr float kFlashHoldSeconds = 0.5f;
constexpr float kWobbleScale = 1.5f;
constexpr int kLevelStatisticsDialog = 0;
constexpr int kBossVictoryDialog = 7;

// Gives -1, 0 or 1, with 0 only for exactly zero, so a velocity of zero never matches a direction.
int Sign(float value) {
  return (value > 0.0f) - (value < 0.0f);
}

}  // namespace

CBanner::CBanner(CBannerKind kind, const CBannerRows& rows, CGameServices& services, CParticleManager& particles)
    : mKind(kind),
      mRow(kind == CBannerKind::Start ? rows.mStartRow : rows.mWinRow),
      mRowY(rows.mPosY),
      mServices(services),
      mParticles(particles) {
  float width = 0.0f;
  for (const CBannerImage& entry : mRow) {
    mToFlyIn.push_back(services.GetImage(entry.mImageName));
    width += entry.mWidth;
  }
  // Centres the row on x = 400. For example, picture widths totalling 300 put the first picture at
  // x = 250.
  mStartX = 400.0f - width / 2.0f;
}

// Trails belong to the particle manager; the IsAlive check skips any the manager has already ended
// before Kill is called.
CBanner::~CBanner() {
  for (CBannerPicture& picture : mPictures) {
    if (picture.mTrail != nullptr && mParticles.IsAlive(picture.mTrail)) mParticles.Kill(picture.mTrail);
  }
}

void CBanner::Start() {
  // Repeated calls neither replay the sound nor restart anything.
  if (mStarted) return;
  mServices.PlaySoundFile(mKind == CBannerKind::Start ? "sounds/interface/019_start_text"
                                                       : "sounds/interface/020_win_text");
  mStarted = true;
}

void CBanner::FadeOut() {
  if (mStarted && !mFading) mFading = true;
}

void CBanner::Update() {
  if (!mStarted) return;
  if (mFading) {
    // The factor drops by 0.05 per tick, so the row goes from fully shown to gone in 20 ticks (0.2
    // s).
    mAlphaFactor = std::max(mAlphaFactor - 0.05f, 0.0f);
  } else if (mServices.IsDialogOpen(kLevelStatisticsDialog) || mServices.IsDialogOpen(kBossVictoryDialog)) {
    mFading = true;
  }

  mTimer += kEffectTickSeconds;
  if (mTimer > kLaunchInterval && mLaunched < mToFlyIn.size()) {
    mTimer = 0.0f;
    Launch();
  }
  for (auto picture = mPictures.rbegin(); picture != mPictures.rend(); ++picture) UpdatePicture(*picture);
}

bool CBanner::IsFinished() const {
  if (!mStarted) return false;
  if (mAlphaFactor <= 0.0f) return true;
  // Pictures still waiting to be launched keep the banner unfinished, even if every launched one
  // has already left.
  if (mLaunched < mToFlyIn.size()) return false;
  return std::all_of(mPictures.begin(), mPictures.end(),
                     [](const CBannerPicture& picture) { return picture.mLeaving && picture.mAlpha <= 0.0f; });
}

void CBanner::Launch() {
  CBannerPicture picture;
  picture.mImage = mToFlyIn[mLaunched];
  // Each picture starts 15 px left of its slot at y = 500 and is steered from there to its slot on
  // the row.
  picture.mX = mStartX + mAdvance + kLaunchOffsetX;
  picture.mY = kLaunchY;
  picture.mTargetX = mStartX + mAdvance;
  picture.mTargetY = mRowY;
  picture.mWobble = std::make_unique<CWobble>();
  mAdvance += mRow[mLaunched].mWidth;
  ++mLaunched;
  mPictures.push_back(std::move(picture));
}

// The flash rises by 0.03 per tick, reaching 1 after about 34 ticks, holds for 0.5 s, then falls
// at the same rate. It is started only once per picture.
void CBanner::UpdateFlash(CBannerPicture& picture) {
  if (picture.mFlashRising) {
    picture.mFlash += kFlashStep;
    if (picture.mFlash >= 1.0f) {
      picture.mFlash = 1.0f;
      picture.mFlashHold += kEffectTickSeconds;
      if (picture.mFlashHold > kFlashHoldSeconds) {
        picture.mFlashRising = false;
        picture.mFlashFalling = true;
      }
    }
  } else if (picture.mFlashFalling) {
    picture.mFlash -= kFlashStep;
    if (picture.mFlash <= 0.0f) {
      picture.mFlash = 0.0f;
      picture.mFlashFalling = false;
    }
  }
}

void CBanner::UpdatePicture(CBannerPicture& picture) {
  float dx = picture.mTargetX - picture.mX;
  float dy = picture.mTargetY - picture.mY;
  float dist = std::hypot(dx, dy);
  // At zero distance the direction is dx and dy themselves, both 0, which avoids dividing by zero.
  float ux = dist != 0.0f ? dx / dist : dx;
  float uy = dist != 0.0f ? dy / dist : dy;

  picture.mWobble->Step(kEffectTickSeconds);
  // Alpha moves 2.5 per tick, so fading from 0 to 255, or back, takes 102 ticks.
  picture.mAlpha = std::clamp(picture.mAlpha + (picture.mLeaving ? -kAlphaStep : kAlphaStep), 0.0f, 255.0f);
  UpdateFlash(picture);

  // Steering overshoots the row and swings back; from the second pass on it
  // brakes hard, so the picture comes to rest on its place.
  float strength = 7.0f;
  // Braking applies only once the picture has crossed its target height twice and is still moving
  // towards the target. The picture counts as settled once it is within 1 px.
  if (picture.mCrossings >= 2 && !picture.mLeaving && Sign(picture.mVelocityY) == Sign(uy)) {
    uy = -1.0f;
    strength = 1.0f;
    if (dist < 1.0f) picture.mSettled = true;
  }
  // A settled picture rests only until it is sent away; otherwise it would
  // never leave the screen.
  if (picture.mSettled && !picture.mLeaving) {
    picture.mVelocityX = picture.mVelocityY = 0.0f;
    if (!picture.mFlashStarted) picture.mFlashStarted = picture.mFlashRising = true;
  } else {
    // Velocity keeps 97% of its old value and adds 3% of strength times the unit direction, so at
    // strength 7 it tends towards 7 px per tick.
    picture.mVelocityX = picture.mVelocityX * 0.97f + strength * ux * 0.03f;
    picture.mVelocityY = picture.mVelocityY * 0.97f + strength * uy * 0.03f;
  }

  if (mTimer > kLeaveAfter && !picture.mLeaving) {
    picture.mTargetX = float(vantor::Rand(800));
    // The exit target is a random x, and either below or above the screen, chosen at random.
    picture.mTargetY = vantor::Rand(10) <= 5 ? 850.0f : -150.0f;
    picture.mTrail = mParticles.Spawn(mServices, "win_images", picture.mX, picture.mY);
    picture.mLeaving = true;
    // Setting the timer past kLeaveAfter keeps the check true for the remaining pictures, so the
    // whole row leaves together.
    mTimer = kLeavingTimer;
  }

  // A flip in the sign of the vertical direction counts as one crossing. The first tick never
  // counts, since mLastDirection starts at 0.
  if (picture.mLastDirection * uy < 0.0f) ++picture.mCrossings;

  picture.mX += picture.mVelocityX;
  picture.mY += picture.mVelocityY;
  picture.mLastDirection = uy;
  if (picture.mTrail != nullptr && mParticles.IsAlive(picture.mTrail)) {
    picture.mTrail->MoveTo(picture.mX, picture.mY, false);
  }
}

void CBanner::Draw(vantor::Graphics* g) const {
  g->SetColorizeImages(true);
  for (const CBannerPicture& picture : mPictures) {
    if (picture.mImage == nullptr) continue;
    float alpha = mAlphaFactor * picture.mAlpha;
    // Position is the top-left plus half the image size, so the image is drawn around its centre,
    // offset by the scaled sway.
    float x =
        picture.mX + float(picture.mImage->GetWidth() / 2) + picture.mWobble->GetOffsetX() * kWobbleScale;
    float y =
        picture.mY + float(picture.mImage->GetHeight() / 2) + picture.mWobble->GetOffsetY() * kWobbleScale;
    g->SetColor(vantor::Color(255, 255, 255, int(alpha)));
    g->DrawImageTransformF(picture.mImage, vantor::Transform(), x, y);
    // The flash is a second additive pass of the same image whose alpha is the picture's alpha
    // times the flash level.
    if (picture.mFlash != 0.0f) {
      g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      g->SetColor(vantor::Color(255, 255, 255, int(alpha * picture.mFlash)));
      g->DrawImageTransformF(picture.mImage, vantor::Transform(), x, y);
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
    }
  }
  g->SetColorizeImages(false);
}

}  // namespace zorvik
