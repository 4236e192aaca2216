#include "tools/sim/sim_planner.h"

#include <algorithm>
#include <cmath>

#include "game/data/field_geometry.h"
#include "game/data/game_settings.h"
#include "game/play/ball.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/physics_object.h"

namespace zorvik_sim {

namespace {

constexpr float kLaneWidth = 32.0f;
constexpr float kTurnCost = 1.0f;
constexpr float kGuessCost = 40.0f;  // the ball lands on a brick near level
constexpr float kShareCost = 30.0f;
constexpr float kIceCost = 12.0f;
// Clicking through auto-ice, waiting for it to go and swinging the brick past
// level take about this long.
constexpr int kIceBreakTicks = 200;
constexpr float kForbidden = 1e9f;
// Two balls on one brick less than this apart are likely to touch.
constexpr int kCloseTicks = 90;
// A brick still this close to level sends a ball who knows where.
constexpr float kLevelBand = 0.25f;
// The planner's pace of a ball, in ticks from one line to the next at speed
// 1. Balls take about twice as long, but this pace plans best: it makes the
// planner turn bricks early.
constexpr float kTicksPerLineAtSpeedOne = 45.0f;

int Sign(float value) {
  return value > 0.0f ? 1 : -1;
}

}  // namespace

CPlanField::CPlanField(const zorvik::CGameBoard& board) {
  mSwingStep = std::max(1e-4f, board.GetSettings().mBrickRotSpeed / 100.0f);
  // The world runs faster by the level's speed: balls take fewer ticks.
  const float speed = std::max(0.1f, board.GetLevel().mSpeedMultipler);
  mTicksPerLine = int(std::lround(kTicksPerLineAtSpeedOne / speed));
  for (const auto& brick : board.GetBricks()) {
    CPlanBrick plan;
    plan.mBrick = brick.get();
    plan.mLine = brick->GetLine();
    plan.mX = brick->GetX();
    plan.mY = brick->GetY();
    mLastLine = std::max(mLastLine, plan.mLine);
    mBricks.push_back(plan);
  }
  mLines.resize(size_t(mLastLine) + 1);
  for (size_t i = 0; i < mBricks.size(); ++i) mLines[size_t(mBricks[i].mLine)].push_back(int(i));
  for (auto& line : mLines) {
    std::sort(line.begin(), line.end(), [this](int a, int b) { return mBricks[size_t(a)].mX < mBricks[size_t(b)].mX; });
  }
  mBelow.assign(mBricks.size(), {-1, -1});
  for (size_t i = 0; i < mBricks.size(); ++i) {
    const CPlanBrick& brick = mBricks[i];
    if (brick.mLine >= mLastLine) continue;
    for (int side = 0; side < 2; ++side) {
      const float x = brick.mX + (side == 0 ? -40.0f : 40.0f);
      for (int index : mLines[size_t(brick.mLine + 1)]) {
        if (std::fabs(mBricks[size_t(index)].mX - x) < 1.0f) mBelow[i][size_t(side)] = index;
      }
    }
  }
  Refresh();
}

void CPlanField::Refresh() {
  for (CPlanBrick& plan : mBricks) {
    const zorvik::CBrick& brick = *plan.mBrick;
    plan.mAngle = brick.GetAngle();
    plan.mTarget = brick.GetTargetAngle();
    plan.mBlocked = brick.IsLocked();
    plan.mFixed = brick.IsIcy() || brick.IsAutoFreezePending() || brick.GetFreezeDelay() > 0.0f ||
                  brick.IsFrozen() || brick.IsAutoFrozen();
    plan.mBreakable = brick.IsIcy() && !brick.IsAutoFreezePending() && brick.GetFreezeDelay() <= 0.0f;
    // Ice holds the brick where it stands.
    if (plan.mFixed) plan.mTarget = plan.mAngle;
    plan.mClaimTick = -1;
    plan.mClaimLean = 0;
    plan.mClaimUntil = -1;
    plan.mClicked = false;
  }
}

int CPlanField::LeanAt(const CPlanBrick& brick, int ticks, bool clicked) const {
  const float target = clicked ? -brick.mTarget : brick.mTarget;
  float angle = brick.mAngle;
  const float travel = mSwingStep * float(ticks);
  if (std::fabs(target - angle) <= travel) {
    angle = target;
  } else {
    angle += target > angle ? travel : -travel;
  }
  if (std::fabs(angle) < kLevelBand) return 0;
  return Sign(angle);
}

int CPlanField::NextBrick(const zorvik::CBall& ball) const {
  float x = ball.GetX();
  if (const zorvik::PhysicsObject* body = ball.GetBody()) x += float(body->GetVelocity().x) * 0.15f;
  for (const auto& line : mLines) {
    if (line.empty() || mBricks[size_t(line.front())].mY < ball.GetY() - 8.0f) continue;
    int best = -1;
    float bestDistance = kLaneWidth;
    for (int index : line) {
      const float distance = std::fabs(mBricks[size_t(index)].mX - x);
      if (distance < bestDistance) {
        best = index;
        bestDistance = distance;
      }
    }
    if (best >= 0) return best;
    // Between two bricks of this line: it is still falling towards the next.
  }
  return -1;
}

int CPlanField::ArrivalTicks(const zorvik::CBall& ball, int brick) const {
  return std::max(0, int((mBricks[size_t(brick)].mY - ball.GetY()) / 40.0f * float(mTicksPerLine)));
}

CPlan CPlanField::Plan(int start, int arrival, const CPlanGoal& goal, bool careful) const {
  CPlan best;
  best.mCost = kForbidden;
  std::vector<CPlanStep> road;
  Search(start, arrival, goal, careful, road, 0.0f, best);
  return best;
}

void CPlanField::Search(int index, int arrival, const CPlanGoal& goal, bool careful, std::vector<CPlanStep>& road,
                        float cost, CPlan& best) const {
  if (cost >= best.mCost) return;
  const CPlanBrick& brick = mBricks[size_t(index)];
  if (brick.mBlocked) {
    if (goal.mBrick == brick.mBrick || goal.mAnyPadlock) {
      best.mReaches = true;
      best.mSteps = road;
      best.mCost = cost;
    }
    return;
  }
  for (int lean : {-1, 1}) {
    // As it stands, or with a click (a click of an earlier ball's plan
    // already stands for this one too).
    const bool clickedBefore = brick.mClicked;
    const int asItStands = LeanAt(brick, arrival, clickedBefore);
    const int clicked = brick.mFixed ? asItStands : LeanAt(brick, arrival, !clickedBefore);
    float stepCost = cost;
    bool click = false;
    if (asItStands == lean) {
    } else if (brick.mFixed) {
      // Click the ice away, then turn the brick, if there is time for both.
      if (!brick.mBreakable || arrival < kIceBreakTicks) continue;
      click = true;
      stepCost += kIceCost;
    } else if (clicked == lean) {
      click = true;
      stepCost += kTurnCost;
    } else if (asItStands == 0 || clicked == 0) {
      // Level when the ball comes: it may still go this way.
      click = clicked == 0 && asItStands != 0;
      stepCost += kGuessCost;
    } else {
      continue;
    }
    if (brick.mClaimTick >= 0) {
      // A ball ahead needs the other lean: only once it has left, with time to swing back.
      if (brick.mClaimLean != lean && brick.mClaimUntil + HalfSwingTicks() > arrival) continue;
      if (careful && std::abs(brick.mClaimTick - arrival) < kCloseTicks) stepCost += kShareCost;
    }
    road.push_back({index, lean, arrival, click});
    if (brick.mLine >= mLastLine) {
      const float exit = ExitX(index, lean);
      const bool hit = std::any_of(goal.mExits.begin(), goal.mExits.end(),
                                   [exit](float x) { return std::fabs(x - exit) < 1.0f; });
      if (hit && stepCost < best.mCost) {
        best.mReaches = true;
        best.mSteps = road;
        best.mCost = stepCost;
      }
    } else {
      const int next = Below(index, lean);
      if (next >= 0) {
        Search(next, arrival + mTicksPerLine, goal, careful, road, stepCost, best);
      } else if (goal.mWall && stepCost < best.mCost) {
        best.mReaches = true;
        best.mSteps = road;
        best.mCost = stepCost;
      }
    }
    road.pop_back();
  }
}

void CPlanField::Claim(const CPlan& plan) {
  for (const CPlanStep& step : plan.mSteps) {
    CPlanBrick& brick = mBricks[size_t(step.mBrick)];
    if (brick.mClaimTick < 0 || step.mArrival < brick.mClaimTick) {
      brick.mClaimTick = step.mArrival;
      brick.mClaimLean = step.mLean;
    }
    brick.mClaimUntil = std::max(brick.mClaimUntil, step.mArrival + mTicksPerLine);
    if (step.mClick) brick.mClicked = !brick.mClicked;
  }
}

namespace {

// The boss's line on the big and medium fields, and how fast a ball falls
// from the last line of bricks to it, by the planner's pace.
constexpr float kBossLineY = 478.0f;
constexpr float kTicksPerPixel = 45.0f / 40.0f;

CPlanGoal BossGoalFor(const zorvik::CGameBoard& board, const zorvik::CBall& ball, const CBossWatch& watch) {
  CPlanGoal goal;
  const zorvik::CBossInterface& boss = *board.GetBoss();
  const float ticks = std::max(0.0f, kBossLineY - ball.GetY()) * kTicksPerPixel;
  const float drift = watch.Predict(boss.GetPos().mX, ticks) - boss.GetPos().mX;
  const bool wanted = ball.GetKind() != "health";
  std::vector<float> exits;
  for (const auto& brick : board.GetBricks()) {
    for (float side : {-40.0f, 40.0f}) {
      const float x = brick->GetX() + side;
      if (std::find(exits.begin(), exits.end(), x) == exits.end()) exits.push_back(x);
    }
  }
  for (float x : exits) {
    if (boss.IsInHitRange(int(x - drift)) == wanted) goal.mExits.push_back(x);
  }
  return goal;
}

}  // namespace

float CBossWatch::Predict(float x, float ticks) const {
  float at = x + mDrift * ticks;
  if (mLeftKnown && at < mLeft) at = 2.0f * mLeft - at;
  if (mRightKnown && at > mRight) at = 2.0f * mRight - at;
  return at;
}

CPlanGoal GoalFor(const zorvik::CGameBoard& board, const zorvik::CBall& ball, const CBossWatch& boss) {
  if (board.GetBoss() != nullptr && (ball.GetKind() == "bomb" || ball.GetKind() == "health")) {
    return BossGoalFor(board, ball, boss);
  }
  CPlanGoal goal;
  const std::vector<std::string>& row = board.GetBasketColours();
  const std::string& kind = ball.GetKind();
  auto centre = [&board](const std::string& colour) {
    return board.BasketX(colour) + float(zorvik::BASKET_WIDTH) / 2.0f;
  };
  if (zorvik::CBall::IsColourBall(kind)) {
    if (std::find(row.begin(), row.end(), kind) != row.end()) goal.mExits.push_back(centre(kind));
  } else if (ball.IsCoin() || kind == "key") {
    for (const std::string& colour : row) goal.mExits.push_back(centre(colour));
  }
  // A boss level has no baskets; there, and in the tutorial's coin lesson, a
  // coin is worth most in a slot, whose spell it earns.
  if (ball.IsCoin() && (board.GetBoss() != nullptr || board.GetTutorialStage() == "need_collect_bonus")) {
    goal.mExits.clear();
    goal.mWall = true;
  }
  if (kind == "key") {
    for (const zorvik::CBrick* brick : board.GetBrickField().GetLockedBricks()) {
      if (brick->IsLocked()) {
        goal.mBrick = brick;
        break;
      }
    }
  }
  return goal;
}

}  // namespace zorvik_sim
