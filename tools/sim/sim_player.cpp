#include "tools/sim/sim_player.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <random>

#include "game/play/ball.h"
#include "game/play/brick.h"
#include "game/play/fly_bee.h"
#include "game/play/game_board.h"
#include "game/play/physics_object.h"
#include "game/play/spell_bar.h"
#include "tools/sim/sim_planner.h"

namespace zorvik_sim {

namespace {

class CNoPlayer final : public CSimPlayer {
 public:
  void Think(const zorvik::CGameBoard&, int, std::vector<CSimInput>&) override {}
};

// A ball slower than this (pixels per simulated second) lies still; one that
// has for this many ticks is stuck.
constexpr double kStillSpeed = 3.0;
constexpr int kStuckTicks = 150;

// How an automatic player plays.
struct CAutoStyle {
  int mThinkEvery = 1;          // ticks between two looks at the board
  int mReactionTicks = 0;       // from seeing what to do to the click
  double mMisclickChance = 0.0;  // share of clicks that land beside the brick
  bool mCareful = false;         // keeps balls off bricks other balls are about to use
  bool mSacrifice = false;       // sends a ball that cannot reach its basket into a padlock
  bool mSpells = false;          // fires the spells it holds when they help
};

// Spells are fired at most this often, so that each has shown what it did.
constexpr int kSpellPauseTicks = 100;
// A ball that cannot reach its basket is in danger this close to the bottom.
constexpr float kDangerBelowY = 250.0f;
// Ticks between two clicks at the same bee.
constexpr int kSwatPauseTicks = 25;
// The time-reversal spell is worth firing with this much to take back.
constexpr int kRewindWorthTicks = 150;

// Turns bricks to steer each ball to the basket of its colour (coins and
// keys to any basket, keys first to a padlock). Balls nearest the bottom are
// planned first and claim the bricks on their road; later balls find roads
// that fit around those claims.
class CAutoPlayer final : public CSimPlayer {
 public:
  CAutoPlayer(CAutoStyle style, uint32_t seed) : mStyle(style), mRandom(seed ^ 0x5EEDu) {}

  void Think(const zorvik::CGameBoard& board, int tick, std::vector<CSimInput>& inputs) override {
    if (board.GetState() == zorvik::CBoardState::Play && tick % mStyle.mThinkEvery == 0) Plan(board, tick);
    while (!mPending.empty() && mPending.front().mTick <= tick) {
      inputs.push_back(mPending.front());
      mPending.pop_front();
    }
  }

 private:
  void Plan(const zorvik::CGameBoard& board, int tick) {
    if (!mField) mField.emplace(board);
    CPlanField& field = *mField;
    field.Refresh();
    if (const zorvik::CBossInterface* boss = board.GetBoss()) WatchBoss(*boss, tick);
    std::vector<const zorvik::CBall*> balls;
    for (const auto& ball : board.GetBalls()) {
      if (!ball->IsDying() && !ball->IsFlying() && !ball->IsRemoved() && !ball->IsFading()) balls.push_back(ball.get());
    }
    std::stable_sort(balls.begin(), balls.end(),
                     [](const zorvik::CBall* a, const zorvik::CBall* b) { return a->GetY() > b->GetY(); });
    std::vector<const zorvik::CBrick*> wanted;
    std::vector<const zorvik::CBall*> danger;
    for (const zorvik::CBall* ball : balls) {
      const int start = field.NextBrick(*ball);
      if (start < 0) continue;
      const CPlanGoal goal = GoalFor(board, *ball, mBoss);
      if (goal.mExits.empty() && goal.mBrick == nullptr && !goal.mWall) continue;
      const int arrival = field.ArrivalTicks(*ball, start);
      CPlan plan = field.Plan(start, arrival, goal, mStyle.mCareful);
      if (!plan.mReaches && mStyle.mSacrifice && zorvik::CBall::IsColourBall(ball->GetKind())) {
        CPlanGoal sacrifice;
        sacrifice.mAnyPadlock = true;
        plan = field.Plan(start, arrival, sacrifice, mStyle.mCareful);
      }
      if (!plan.mReaches) {
        if (zorvik::CBall::IsColourBall(ball->GetKind()) && ball->GetY() > kDangerBelowY) danger.push_back(ball);
        continue;
      }
      field.Claim(plan);
      for (const CPlanStep& step : plan.mSteps) {
        const CPlanBrick& brick = field.Bricks()[size_t(step.mBrick)];
        if (step.mClick && std::find(wanted.begin(), wanted.end(), brick.mBrick) == wanted.end()) {
          wanted.push_back(brick.mBrick);
        }
      }
    }
    for (const zorvik::CBrick* brick : wanted) Click(*brick, tick);
    SwatBees(board, tick);
    FreeStuckBalls(board, tick);
    // The first level's tutorial waits for a spell to be used on a ball.
    const bool tutorialWantsSpell = board.GetTutorialStage() == "need_use_bonus" && !balls.empty();
    if (mStyle.mSpells || tutorialWantsSpell) UseSpells(board, tick, danger, tutorialWantsSpell);
  }

  // The boss's pace, and where it turned: a boss walking left that next
  // walks right has just passed its left turning point.
  void WatchBoss(const zorvik::CBossInterface& boss, int tick) {
    const float x = boss.GetPos().mX;
    mBoss.mDrift = 0.0f;
    if (mBossTick >= 0 && tick > mBossTick) mBoss.mDrift = (x - mBossX) / float(tick - mBossTick);
    if (mBoss.mDrift > 0.0f && mLastWalk < 0.0f) {
      mBoss.mLeftKnown = true;
      mBoss.mLeft = x;
    } else if (mBoss.mDrift < 0.0f && mLastWalk > 0.0f) {
      mBoss.mRightKnown = true;
      mBoss.mRight = x;
    }
    if (mBoss.mDrift != 0.0f) mLastWalk = mBoss.mDrift;
    mBossX = x;
    mBossTick = tick;
  }

  // Simple and sensible: a lost life is taken back in time, balls that
  // cannot be steered home are collected or slowed down, a padlock is opened
  // with a key and plenty of ice is hammered. Basket changes are left alone.
  void UseSpells(const zorvik::CGameBoard& board, int tick, const std::vector<const zorvik::CBall*>& danger,
                 bool anySpell = false) {
    const bool lifeLost = mLives >= 0 && board.GetLives() < mLives;
    mLives = board.GetLives();
    if (tick - mLastSpellTick < kSpellPauseTicks) return;
    const zorvik::CSpellBar& bar = board.GetSpellBar();
    const zorvik::CBossInterface* boss = board.GetBoss();
    for (int i = 0; i < bar.GetCount(); ++i) {
      if (!bar.IsShown(i) || bar.GetOpacity(i) != 255.0f) continue;
      const std::string& spell = bar.GetSpell(i);
      std::optional<CSimInput> aim;
      bool fire = false;
      if (spell == "revert_time") {
        fire = lifeLost && board.GetRewindableTicks() >= kRewindWorthTicks;
      } else if (spell == "collect_all") {
        fire = !danger.empty();
      } else if (spell.rfind("collect_", 0) == 0) {
        const std::string colour = spell.substr(8);
        fire = std::any_of(danger.begin(), danger.end(),
                           [&colour](const zorvik::CBall* ball) { return ball->GetKind() == colour; });
      } else if (spell == "slowmo") {
        // A boss behind its shield keeps its own pace while the field slows
        // down, so fewer bombs burst on the shield before it drops.
        const bool hiding = boss != nullptr && !boss->IsDead() && boss->IsShielded();
        fire = (danger.size() >= 2 || hiding) && board.GetSlowMotionTimer() >= 10.0f;
      } else if (spell == "key") {
        for (const auto& brick : board.GetBricks()) {
          if (brick->IsLocked()) {
            aim = ClickAt(brick->GetX(), brick->GetY(), tick + 1);
            break;
          }
        }
        fire = aim.has_value();
      } else if (spell == "hammer") {
        aim = IcePoint(board, tick + 1);
        fire = aim.has_value();
      } else if (spell == "freeze" || spell == "slowmoboss") {
        // A boss that stands still, or walks slowly, is easy to hit; behind
        // its shield it is not hit at all, and slowed it keeps the shield longer.
        fire = boss != nullptr && !boss->IsDead() && !boss->IsShielded();
      }
      fire = fire || (anySpell && !aim);
      if (!fire) continue;
      CSimInput button;
      button.mKind = CSimInputKind::Button;
      button.mTick = tick;
      button.mValue = zorvik::kFirstSpellButtonId + i;
      if (aim) {
        // Until the aim lands every click is the spell's: the bricks wait.
        mPending.clear();
        mPending.push_back(button);
        mPending.push_back(*aim);
      } else {
        mPending.push_front(button);
      }
      mLastSpellTick = tick;
      return;
    }
  }

  static CSimInput ClickAt(float x, float y, int tick) {
    CSimInput input;
    input.mKind = CSimInputKind::Click;
    input.mX = int(std::lround(x));
    input.mY = int(std::lround(y));
    input.mValue = 1;
    input.mTick = tick;
    return input;
  }

  // The middle of the icy bricks, when there are at least three of them.
  static std::optional<CSimInput> IcePoint(const zorvik::CGameBoard& board, int tick) {
    float x = 0.0f, y = 0.0f;
    int count = 0;
    for (const auto& brick : board.GetBricks()) {
      if (!brick->IsIcy()) continue;
      x += brick->GetX();
      y += brick->GetY();
      ++count;
    }
    if (count < 3) return std::nullopt;
    return ClickAt(x / float(count), y / float(count), tick);
  }

  // A bee carries balls away: each is clicked where it is seen (a slow
  // player's click lands where it was), one try per bee now and then.
  void SwatBees(const zorvik::CGameBoard& board, int tick) {
    for (const auto& bee : board.GetBees()) {
      if (bee->IsStruck()) continue;
      auto last = mLastSwat.find(bee.get());
      if (last != mLastSwat.end() && tick - last->second < kSwatPauseTicks) continue;
      mLastSwat[bee.get()] = tick;
      mPending.push_back(ClickAt(bee->GetX(), bee->GetY(), tick + mStyle.mReactionTicks));
    }
  }

  // A ball that has lain still for a while is wedged (between a brick and the
  // wall, say): the brick under it is turned, or its ice clicked away.
  void FreeStuckBalls(const zorvik::CGameBoard& board, int tick) {
    std::map<const zorvik::CBall*, int> still;
    for (const auto& ball : board.GetBalls()) {
      const zorvik::PhysicsObject* body = ball->GetBody();
      if (body == nullptr || ball->IsDying()) continue;
      const cpVect velocity = body->GetVelocity();
      if (std::hypot(velocity.x, velocity.y) > kStillSpeed) continue;
      auto before = mStill.find(ball.get());
      const int ticks = (before == mStill.end() ? 0 : before->second) + mStyle.mThinkEvery;
      still[ball.get()] = ticks;
      if (ticks < kStuckTicks) continue;
      for (const auto& brick : board.GetBricks()) {
        const float dx = brick->GetX() - ball->GetX();
        const float dy = brick->GetY() - ball->GetY();
        if (std::fabs(dx) < 35.0f && dy > 0.0f && dy < 35.0f && (brick->IsIcy() || brick->IsAtRest())) {
          Click(*brick, tick);
          break;
        }
      }
    }
    mStill = std::move(still);
  }

  void Click(const zorvik::CBrick& brick, int tick) {
    // A click already on its way changes the brick soon enough.
    auto last = mLastClick.find(&brick);
    if (last != mLastClick.end() && tick - last->second <= mStyle.mReactionTicks + mStyle.mThinkEvery) return;
    mLastClick[&brick] = tick;
    CSimInput input;
    input.mKind = CSimInputKind::Click;
    input.mX = int(std::lround(brick.GetX()));
    input.mY = int(std::lround(brick.GetY()));
    input.mValue = 1;
    if (mStyle.mMisclickChance > 0.0 && std::uniform_real_distribution<double>(0.0, 1.0)(mRandom) < mStyle.mMisclickChance) {
      const double angle = std::uniform_real_distribution<double>(0.0, 6.2831853)(mRandom);
      input.mX += int(std::lround(30.0 * std::cos(angle)));
      input.mY += int(std::lround(30.0 * std::sin(angle)));
    }
    input.mTick = tick + mStyle.mReactionTicks;
    mPending.push_back(input);
  }

  CAutoStyle mStyle;
  std::mt19937 mRandom;
  std::deque<CSimInput> mPending;  // in tick order
  std::optional<CPlanField> mField;  // the board's grid, read again each time
  std::map<const zorvik::CBrick*, int> mLastClick;
  std::map<const zorvik::CBall*, int> mStill;  // ticks each ball has lain still
  std::map<const zorvik::CFlyBee*, int> mLastSwat;  // the tick each bee was last clicked at
  int mLives = -1;
  int mLastSpellTick = -1000000;
  float mBossX = 0.0f;  // where the boss stood at the last look
  int mBossTick = -1;
  CBossWatch mBoss;
  float mLastWalk = 0.0f;  // the last pace seen that was not standing still
};

}  // namespace

void ReadDialogs(const zorvik::CGameBoard& board, int tick, std::vector<CSimInput>& inputs) {
  constexpr int kReadTicks = 50;
  const zorvik::CBaseDialog* dialog = board.GetDialog();
  if (board.GetState() != zorvik::CBoardState::Dialog || dialog == nullptr) return;
  if (dialog->mFrameAlpha < 255.0f || tick % kReadTicks != 0) return;
  const zorvik::CMotionPoint at = board.GetDialogClickPoint();
  CSimInput click;
  click.mKind = CSimInputKind::Click;
  click.mX = int(at.mX);
  click.mY = int(at.mY);
  inputs.push_back(click);
}

std::unique_ptr<CSimPlayer> MakeSimPlayer(const std::string& name, uint32_t seed) {
  if (name == "none") return std::make_unique<CNoPlayer>();
  if (name == "auto") return std::make_unique<CAutoPlayer>(CAutoStyle{1, 0, 0.0, false, false, true}, seed);
  if (name == "weak") return std::make_unique<CAutoPlayer>(CAutoStyle{10, 35, 0.08, false, false}, seed);
  if (name == "strong") return std::make_unique<CAutoPlayer>(CAutoStyle{1, 0, 0.0, true, true, true}, seed);
  return nullptr;
}

}  // namespace zorvik_sim
