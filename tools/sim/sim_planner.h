// How the automatic players read the field. The bricks stand in lines 40
// pixels apart, neighbours 80 apart, every other line shifted by 40: a ball
// that lands on a brick rolls off its lower end and falls onto the brick 40
// pixels to that side in the next line, and off the last line it drops into
// the basket row. So a ball's road is a chain of left-or-right choices, one
// per brick, and steering it means setting the lean of each brick on its road
// before the ball gets there. A brick swings at a fixed speed, so a click
// only helps if the swing is past level when the ball arrives.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zorvik {
class CBall;
class CBrick;
class CGameBoard;
}  // namespace zorvik

namespace zorvik_sim {

// One brick as the planner sees it.
struct CPlanBrick {
  const zorvik::CBrick* mBrick = nullptr;
  int mLine = 0;
  float mX = 0.0f;
  float mY = 0.0f;
  float mAngle = 0.0f;   // now
  float mTarget = 0.0f;  // where it is swinging to (the lean it sends balls once there)
  bool mBlocked = false;  // a padlock: a ball touching it dies
  bool mFixed = false;    // iced or about to: it will not turn
  bool mBreakable = false;  // its ice gives way to clicks (then it turns again)
  // The earliest tick some planned ball reaches it, the lean it needs, and
  // the last tick a planned ball is still on it.
  int mClaimTick = -1;
  int mClaimLean = 0;
  int mClaimUntil = -1;
  bool mClicked = false;  // a click of this plan turns it round
};

// Where a ball should end up.
struct CPlanGoal {
  std::vector<float> mExits;               // acceptable x of the drop off the last line
  const zorvik::CBrick* mBrick = nullptr;  // or a brick to reach (a key to its padlock)
  // Any padlock will do: a coloured ball that cannot reach its basket dies
  // there without costing a life, and comes again.
  bool mAnyPadlock = false;
  // Off the side of the lines onto the wall, where the bonus slots' arrows
  // catch it: how the first level's tutorial wants its first coin played.
  bool mWall = false;
};

struct CPlanStep {
  int mBrick = -1;  // index into the field's bricks
  int mLean = 0;
  int mArrival = 0;   // estimated ticks from now
  bool mClick = false;  // the brick must be clicked for it
};

struct CPlan {
  bool mReaches = false;
  std::vector<CPlanStep> mSteps;
  float mCost = 0.0f;
};

class CPlanField final {
 public:

  // The grid of the board's bricks; their state is read by Refresh.
  explicit CPlanField(const zorvik::CGameBoard& board);
  // Reads every brick's angle, lock and ice again and forgets the claims.
  void Refresh();

  // The brick the ball will land on next, or -1 once it is past the last line.
  int NextBrick(const zorvik::CBall& ball) const;
  // Ticks until the ball reaches that brick, by the planner's pace.
  int ArrivalTicks(const zorvik::CBall& ball, int brick) const;
  // The brick a ball rolling off `from` to the lean's side falls onto, or -1.
  int Below(int from, int lean) const { return mBelow[size_t(from)][lean > 0 ? 1 : 0]; }
  // The x a ball falls off the field at after leaving the last line.
  float ExitX(int from, int lean) const { return mBricks[size_t(from)].mX + 40.0f * float(lean); }

  // The lean the brick gives a ball arriving in `ticks`, as it stands or with
  // one click now; 0 when it is still near level then (the ball's way is a
  // guess).
  int LeanAt(const CPlanBrick& brick, int ticks, bool clicked) const;

  // The cheapest road from `start` (reached in `arrival` ticks) to the goal,
  // given what other balls have claimed. `careful` also keeps balls off
  // bricks another ball uses at nearly the same time.
  CPlan Plan(int start, int arrival, const CPlanGoal& goal, bool careful) const;
  // Marks the bricks of a plan as claimed by its ball.
  void Claim(const CPlan& plan);

  // The planner's pace of a ball from one line of bricks to the next.
  int TicksPerLine() const { return mTicksPerLine; }

  std::vector<CPlanBrick>& Bricks() { return mBricks; }
  const std::vector<CPlanBrick>& Bricks() const { return mBricks; }

 private:
  void Search(int brick, int arrival, const CPlanGoal& goal, bool careful, std::vector<CPlanStep>& road, float cost,
              CPlan& best) const;

  // Ticks from one lean to level, with a margin: how long a brick needs
  // between two balls that want it leaning different ways.
  int HalfSwingTicks() const { return int(0.7854f / mSwingStep) + 20; }

  std::vector<CPlanBrick> mBricks;
  std::vector<std::vector<int>> mLines;    // brick indices by line, left to right
  std::vector<std::array<int, 2>> mBelow;  // by brick: where its left and right lean lead, or -1
  int mLastLine = 0;
  float mSwingStep = 0.01f;  // radians a turning brick moves per tick
  int mTicksPerLine = 45;  // the planner's pace from one line of bricks to the next
};

// What a player has seen of a walking boss: how fast it moves now, and the
// turning points it has been seen to turn at.
struct CBossWatch {
  float mDrift = 0.0f;  // pixels a tick
  bool mLeftKnown = false;
  bool mRightKnown = false;
  float mLeft = 0.0f;
  float mRight = 0.0f;
  // Where it will stand in `ticks`, turning at the points known.
  float Predict(float x, float ticks) const;
};

// Where a ball should go: the basket of its colour, any basket for coins,
// a padlock (else any basket) for keys; nothing for other kinds. On a boss
// level a bomb goes where the boss will stand when it arrives, a health
// ball away from it, and a coin to the wall's slots for their spells.
CPlanGoal GoalFor(const zorvik::CGameBoard& board, const zorvik::CBall& ball, const CBossWatch& boss = {});

}  // namespace zorvik_sim
