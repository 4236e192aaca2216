// How the automatic players read the field. The bricks stand in lines 40
// pixels apart, neighbours 80 apart, every other line shifted by 40: a ball
// that lands on a brick rolls off its lower end and falls onto the brick 40
// pixels to that side in the next line, and off the last line it drops into
// the basket row. So a ball's road is a chain of left-or-right choices, one
// per brick, and steering it means setting the lean of each brick on its road
// before it gets there.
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
  int mLean = 0;         // where it sends a ball now (its target lean): -1 left, +1 right
  bool mBlocked = false;  // a padlock: a ball touching it dies
  bool mFixed = false;    // iced or about to: its lean cannot change
  // The earliest tick some planned ball reaches it, and the lean that ball needs.
  int mClaimTick = -1;
  int mClaimLean = 0;
  int mClaimUntil = -1;  // the last tick a planned ball is still on it
};

// Where a ball should end up.
struct CPlanGoal {
  std::vector<float> mExits;  // acceptable x of the drop off the last line
  const zorvik::CBrick* mBrick = nullptr;  // or a brick to reach (a key to its padlock)
};

struct CPlanStep {
  int mBrick = -1;  // index into the field's bricks
  int mLean = 0;
  int mArrival = 0;  // estimated tick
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
  // Reads every brick's lean, lock and ice again and forgets the claims.
  void Refresh();

  // The brick the ball will land on next, or -1 once it is past the last line.
  int NextBrick(const zorvik::CBall& ball) const;
  // The brick the ball sits on or falls onto from the lean of brick `from`.
  int Below(int from, int lean) const { return mBelow[size_t(from)][lean > 0 ? 1 : 0]; }
  // The x a ball falls off the field at after leaving the last line.
  float ExitX(int from, int lean) const { return mBricks[size_t(from)].mX + 40.0f * float(lean); }
  bool IsLastLine(int brick) const { return mBricks[size_t(brick)].mLine == mLastLine; }

  // The cheapest road from `start` (reached at tick `arrival`) to the goal,
  // given what other balls have claimed. `strict` refuses roads that share a
  // brick with another ball at nearly the same time.
  CPlan Plan(int start, int arrival, const CPlanGoal& goal, bool careful) const;
  // Marks the bricks of a plan as claimed by its ball.
  void Claim(const CPlan& plan);

  std::vector<CPlanBrick>& Bricks() { return mBricks; }
  const std::vector<CPlanBrick>& Bricks() const { return mBricks; }
  int GetLastLine() const { return mLastLine; }
  // Ticks a ball takes from one line to the next (an estimate).
  static constexpr int kTicksPerLine = 45;

 private:
  void Search(int brick, int arrival, const CPlanGoal& goal, bool careful, std::vector<CPlanStep>& road, float cost,
              CPlan& best) const;

  std::vector<CPlanBrick> mBricks;
  std::vector<std::vector<int>> mLines;  // brick indices by line, left to right
  std::vector<std::array<int, 2>> mBelow;  // by brick: where its left and right lean lead, or -1
  int mLastLine = 0;
};

// The x of every basket slot's centre that accepts the ball, or none.
CPlanGoal GoalFor(const zorvik::CGameBoard& board, const zorvik::CBall& ball);

}  // namespace zorvik_sim
