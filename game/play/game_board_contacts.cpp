// What happens to balls: their contacts after each physics step, their
// judging at the bottom of the field, and what collected and lost balls do to
// the goal, the score and the lives.
#include <algorithm>
#include <cmath>

#include "game/data/field_geometry.h"
#include "game/effects/frame_effect_list.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/padlock_touch.h"
#include "game/play/physics.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// One fixed step per pass: knock timers grow by it unscaled, and the last-life sequence uses it
// both scaled (the kill timer) and unscaled (the wait).
constexpr float kTick = 0.01f;
// A knock sound plays only when more than this much knock time has passed since the ball's
// previous contact, so a ball resting against something stays quiet.
constexpr float kKnockPause = 1.0f;
constexpr int kBallPoints = 100;
constexpr int kCoinPoints = 300;
// Every third collected coin starts the life-gain animation; the counter then starts again from
// zero.
constexpr int kCoinsPerLife = 3;
// The gain animation starts this far before its first picture and adds the
// life half way through.
constexpr float kLifeGainStart = -15.0f;
// From -15 at 0.25 a tick, the frame reaches 15 after 120 ticks, and only then is the life added.
constexpr float kLifeGainHalf = 15.0f;
constexpr float kLifeFramesPerTick = 0.25f;
constexpr float kLastLifeKillInterval = 0.3f;
constexpr float kLastLifeWait = 1.0f;
constexpr float kLastLifeEnd = 25.0f;
// Game texts shown on the field.
constexpr int kTextIceBallsMet = 98;
constexpr int kTextCoinLost = 99;

bool IsKind(const CBall& ball, const char* kind) {
  return ball.GetKind() == kind;
}

// Whether the pair (in either order) is of the kinds a and b.
bool IsPair(const CBall& x, const CBall& y, const char* a, const char* b) {
  return (IsKind(x, a) && IsKind(y, b)) || (IsKind(x, b) && IsKind(y, a));
}

}  // namespace

// Either body may be something other than a ball, giving null; the pair rules below apply only
// when both are balls, and pairs not listed (such as bomb and colour) pass through untouched.
void CGameBoard::OnContact(const PhysicsContact& contact) {
  CBall* a = FindBallByBody(contact.mA);
  CBall* b = FindBallByBody(contact.mB);
  if (a != nullptr && b != nullptr) {
    const float midX = (a->GetX() + b->GetX()) / 2.0f;
    const float midY = (a->GetY() + b->GetY()) / 2.0f;
    if (IsKind(*a, "ice") && IsKind(*b, "ice")) {
      a->Kill();
      b->Kill();
      AddFloatingText(midX, midY, mServices.GetText(kTextIceBallsMet));
    } else if (CBall::IsColourBall(a->GetKind()) && CBall::IsColourBall(b->GetKind())) {
      a->Kill();
      b->Kill();
      ShowDeathAt(midX, midY);
      mServices.PlaySoundFile("sounds/interface/037_ball_death");
    } else if (IsPair(*a, *b, "bomb", "bomb") || IsPair(*a, *b, "bomb", "health")) {
      a->Kill();
      b->Kill();
      mServices.PlaySoundFile("sounds/bomb_miss");
    } else if ((CBall::IsColourBall(a->GetKind()) && b->IsCoin()) ||
               (a->IsCoin() && CBall::IsColourBall(b->GetKind()))) {
      a->Kill();
      b->Kill();
      ShowDeathAt(midX, midY);
      mServices.PlaySoundFile("sounds/interface/037_ball_death");
    } else if (a->IsCoin() && b->IsCoin()) {
      a->Kill();
      b->Kill();
      mServices.PlaySoundFile("sounds/interface/037_ball_death");
    }
  }

  // With two balls, the first is taken as the mover and the second body as its obstacle.
  CBall* ball = a != nullptr ? a : b;
  if (ball == nullptr) return;
  const PhysicsObject* obstacle = a != nullptr ? contact.mB : contact.mA;

  if (ball->GetKnockTimer() > kKnockPause) mServices.PlaySound(CSound::Knock);
  ball->ResetKnockTimer();
  // The stage strings are matched exactly as written.
  if (mLevel.mLevelNumber == 1 && mTutorialStage == "start_help_started") mTutorialStage = "was_cotact_with_brick";

  // Padlock bodies are checked before plain brick bodies, and a padlock contact ends here whatever
  // its outcome.
  if (CBrick* lock = mBrickField->FindBrickByLockBody(obstacle)) {
    switch (TouchPadlock(*lock, *ball)) {
      case CPadlockOutcome::LostCoin:
        AddFloatingText(ball->GetX(), ball->GetY(), mServices.GetText(kTextCoinLost));
        mServices.PlaySoundFile("sounds/interface/038_coin_death");
        break;
      case CPadlockOutcome::LostColour:
        // Lost to a padlock: it counts as destroyed but costs no life.
        mServices.PlaySoundFile("sounds/interface/037_ball_death");
        ++mLostBalls;
        ShowDeathAt(lock->GetX(), lock->GetY());
        break;
      case CPadlockOutcome::Skipped:
      case CPadlockOutcome::Removed:
      case CPadlockOutcome::Opened:
        break;
    }
    return;
  }

  if (CBrick* brick = mBrickField->FindBrickByBody(obstacle)) {
    if (ball->IsMagnet()) ball->OnMagnetTouch(brick);
    return;
  }
  CBonusSlot* slot = FindSlotByBody(obstacle);
  // A coin dies on any slot with a name, "empty" included.
  if (slot == nullptr || !ball->OnSlotTouch(slot->GetArrowBody(), !slot->GetSpell().empty())) return;
  OnSlotHit(*ball, *slot, contact);
}

void CGameBoard::OnAfterStep() {
  mBrickField->UpdateBodies();
}

// With a boss, balls are judged at the boss's line instead; a boss level with no boss made judges
// nothing here.
void CGameBoard::RunCollectionPass() {
  for (auto& ball : mBalls) ball->AddKnockTime(kTick);
  if (mBoss) {
    BossLevelBalls();
    return;
  }
  if (mLevel.mBossLevel) return;
  const FieldGeometry& field = GetGeometry();
  const float line = float(field.mBaskets.mCollectionLine);
  // The whole row's width: with four baskets it is four times BASKET_WIDTH.
  const float rowWidth = float(BASKET_WIDTH * int(mBasketColours.size()));

  std::vector<CBall*> gone;
  for (auto& owned : mBalls) {
    CBall& ball = *owned;
    // Fading balls are skipped so that a coin left fading is not judged again on later passes.
    if (ball.IsFading() || ball.GetY() <= line) continue;
    // Coins land in any basket of the row; a key anywhere from the row's
    // first possible place; every other ball only in its own basket.
    float from = BasketX(ball.GetKind());
    float width = float(BASKET_WIDTH);
    if (ball.IsCoin()) {
      from = float(field.mBaskets.mLeft);
      width = rowWidth;
    } else if (IsKind(ball, "key")) {
      from = float(FIELD_ORIGIN_X + 120);
      width = rowWidth;
    }
    const float x = ball.GetX();
    // The basket under the ball may differ from the ball's own, so the wrong-basket effects use
    // this one.
    const std::string under = BasketColourAt(x);
    CBasket* basket = GetBasket(under);
    const CMotionPoint text = BasketTextPosition(x, ball.GetY());
    // Both bounds are strict: a ball exactly on an edge is not collected.
    if (x > from && x < from + width) {
      // A flying ball scores for its whole group; for example a group of 3 gives three times the
      // points.
      OnBallCollected(ball, true, ball.IsFlying() ? ball.GetGroupCount() : 1.0f);
      if (ball.IsFlying() && !ball.GetLabel().empty()) {
        AddFloatingText(x, ball.GetY(), ball.GetLabel(), 0.8f);
        if (!ball.GetLabelSound().empty()) mServices.PlaySoundFile(ball.GetLabelSound());
      }
      if (basket != nullptr) {
        mBasketParticles.push_back(SpawnParticles("collect_in_" + under + "_basket", text.mX, text.mY));
        basket->StartCollect();
      }
      // A coin collected where no basket stands fades out rather than being erased at once.
      if (ball.IsCoin() && basket == nullptr) {
        ball.StartFade();
      } else {
        gone.push_back(&ball);
      }
    } else if (!ball.IsFlying()) {
      OnBallLost(ball, basket != nullptr);
      if (basket != nullptr) {
        mBasketParticles.push_back(SpawnParticles("collect_in_wrong_basket", text.mX, text.mY));
        mLifeLossPoint = {text.mX, text.mY + 80.0f};
        basket->StartCollect();
        if (ball.IsCoin()) {
          ball.StartFade();
        } else {
          gone.push_back(&ball);
        }
      } else {
        ball.Kill();
      }
    }
  }
  // Balls are erased only after the loop, since erasing inside the range-for would break its
  // iteration.
  std::erase_if(mBalls, [&gone](const std::unique_ptr<CBall>& ball) {
    return std::find(gone.begin(), gone.end(), ball.get()) != gone.end();
  });
}

// A zero multiplier still counts the ball toward the goal and coins but adds no score; a coin with
// multiplier 2.5 gives int(750.0) = 750.
void CGameBoard::OnBallCollected(CBall& ball, bool playSound, float multiplier) {
  if (playSound) mServices.PlaySound(ball.IsCoin() ? CSound::CoinCollect : CSound::CollectRight);
  // Survive levels keep no per-kind tally, so there IsGoalReached sees zero for every entry that
  // asks for at least one.
  if (!mLevel.mSurvive) ++mCollected[ball.GetKind()];
  if (CBall::IsColourBall(ball.GetKind())) ++mBallsCollected;
  if (ball.IsCoin()) {
    if (!mLevel.mBossLevel && multiplier != 0.0f) {
      AddScore(int(float(kCoinPoints) * multiplier), ball.GetX(), ball.GetY());
    }
    ++mCoinsCollected;
    mCoinFrame = 0.0f;  // the coins panel shows the gain
    if (++mCoinCounter >= kCoinsPerLife) {
      mCoinCounter = 0;
      mLifeGainFrame = kLifeGainStart;
      mServices.PlaySoundFile("sounds/interface/034_inc_life");
    }
  } else if (!mLevel.mBossLevel && multiplier != 0.0f) {
    AddScore(int(float(kBallPoints) * multiplier), ball.GetX(), ball.GetY());
  }
  // Level 1 never finishes through this path.
  if (IsGoalReached() && mLevel.mLevelNumber != 1) {
    mGoalReachedTimer = 0.0f;
    mLevelDone = true;
    mServices.PlayMusic("sounds/interface/win_melody.ogg");
  }
  OnTutorialGoalReached();
  OnTutorialBallGone();
}

void CGameBoard::OnBallLost(CBall& ball, bool wrongBasket) {
  OnTutorialBallGone();
  // A lost coin costs no life and does not count as a lost ball.
  if (ball.IsCoin()) {
    AddFloatingText(ball.GetX(), ball.GetY(), mServices.GetText(kTextCoinLost));
    mServices.PlaySoundFile("sounds/interface/038_coin_death");
    return;
  }
  if (wrongBasket) {
    mServices.PlaySound(CSound::CollectWrong);
  } else {
    mServices.PlaySoundFile("sounds/interface/037_ball_death");
  }
  // The tutorial forgives its lost balls.
  if (mLevel.mLevelNumber != 1) {
    ++mLostBalls;
    // Setting the frame to 0 starts a loss that UpdateLives carries out on its next call.
    mLifeLossFrame = 0.0f;
    const CMotionPoint at = BasketTextPosition(ball.GetX(), ball.GetY());
    ShowDeathAt(at.mX, at.mY);
  }
  // Lives fall below zero only when the last-life sequence sets them to -1.
  if (mLives < 0) {
    mServices.PlayMusic("sounds/interface/defeat_melody.ogg");
    OnLevelLost();
  }
}

// A level with no needed balls never reaches its goal this way.
bool CGameBoard::IsGoalReached() const {
  if (mLevel.mNeedBalls.empty()) return false;
  return std::all_of(mLevel.mNeedBalls.begin(), mLevel.mNeedBalls.end(), [this](const auto& entry) {
    return GetCollected(entry.first) >= entry.second;
  });
}

// The gain runs until kLifeGainFrames and adds its one life when the frame crosses kLifeGainHalf.
void CGameBoard::UpdateLives() {
  if (mLifeGainFrame < float(kLifeGainFrames)) {
    const float before = mLifeGainFrame;
    mLifeGainFrame += kLifeFramesPerTick;
    if (before < kLifeGainHalf && mLifeGainFrame >= kLifeGainHalf) ++mLives;
  }
  // A frame at or past kLifeLossFrames means no loss is under way.
  if (mLifeLossFrame >= float(kLifeLossFrames)) return;
  const float before = mLifeLossFrame;
  if (mLives > 0) {
    // While lives are left, a loss takes one at once.
    --mLives;
    mLifeLossFrame = float(kLifeLossFrames);
  } else {
    UpdateLastLifeSequence();
  }
  // The sound plays only on the call where the loss frame first leaves 0; in the last-life
  // sequence that is after the balls are gone and the wait is over.
  if (before == 0.0f && mLifeLossFrame != 0.0f) mServices.PlaySoundFile("sounds/interface/035_dec_life");
}

// With no life left, the balls still on the field vanish one by one before
// the level is lost.
void CGameBoard::UpdateLastLifeSequence() {
  // At time scale 1, one ball is killed every 30 ticks; this phase ends only once killed balls
  // have left mBalls.
  if (mLifeLossFrame < kLastLifeEnd && !mBalls.empty()) {
    mLastLifeKillTimer += kTick * mTimeScale;
    if (mLastLifeKillTimer >= kLastLifeKillInterval) {
      mLastLifeKillTimer = 0.0f;
      mBalls.front()->Kill();
      mServices.PlaySoundFile("sounds/interface/044_ball_vanish");
    }
    return;
  }
  // The one-unit wait is unscaled: 100 ticks.
  if (!mLastLifeWaited) {
    mLastLifeWait += kTick;
    if (mLastLifeWait < kLastLifeWait) return;
    mLastLifeWaited = true;
  }
  const float before = mLifeLossFrame;
  // Up to 25 the frame climbs 0.25 a tick whatever the time scale, so from 0 it reaches 25 after
  // 100 ticks and lives become -1.
  mLifeLossFrame += before < kLastLifeEnd ? kLifeFramesPerTick : kLifeFramesPerTick * mTimeScale;
  if (before < kLastLifeEnd && mLifeLossFrame >= kLastLifeEnd) mLives = -1;
}

void CGameBoard::AddFloatingText(float x, float y, std::wstring text, float delay, float riseSpeed) {
  mFloatingTexts.emplace_back(x, y, std::move(text), delay, riseSpeed);
}

// The points also rise from the given spot as a floating number.
void CGameBoard::AddScore(int points, float x, float y) {
  mScore += points;
  AddFloatingText(x, y, std::to_wstring(points));
}

void CGameBoard::ShowDeathAt(float x, float y) {
  AddFloatingText(x, y, kDeathText);
}

// A colour never collected reads as 0 rather than being added to the map.
int CGameBoard::GetCollected(const std::string& colour) const {
  auto found = mCollected.find(colour);
  return found == mCollected.end() ? 0 : found->second;
}

bool CGameBoard::AnyBallFlying() const {
  return std::any_of(mBalls.begin(), mBalls.end(), [](const auto& ball) { return ball->IsFlying(); });
}

bool CGameBoard::IsBallOnField() const {
  return !mBalls.empty();
}

}  // namespace zorvik

namespace zorvik {

namespace {
constexpr int kIcePoints = 5;
}

// Every hit restarts the ice-hit timer, but only the last hit counts a broken block and, off boss
// levels, scores 5.
void CGameBoard::OnIceHit(CBrick& brick, bool last) {
  mIceHitTime = 0.0f;
  if (!last) return;
  ++mIceBroken;
  if (!mLevel.mBossLevel) AddScore(kIcePoints, brick.GetX(), brick.GetY());
}

// Hammer-broken ice counts and scores the same as ice broken by the final ball hit.
void CGameBoard::OnHammerIceBroken(float x, float y) {
  ++mIceBroken;
  if (!mLevel.mBossLevel) AddScore(kIcePoints, x, y);
}

void CGameBoard::AddFrameEffect(float x, float y, const CFrameSequence& frames) {
  mEffects->AddFrameEffect(x, y, 0, frames);
}

}  // namespace zorvik
