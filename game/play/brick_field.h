// The bricks of one board: the staggered grid for the field size, the art
// they share, the padlocked ones in the level's order, and the look-ups and
// walks the board makes over them. Searches go in creation order (even lines
// first, then odd lines, each from left to right), which decides ties.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/level_desc.h"
#include "game/play/brick.h"

namespace zorvik {

// One brick position of the grid.
struct CBrickPlace {
  int mColumn;
  int mLine;
  float mX;
  float mY;
};

// The grid of a field size in creation order; on the big field of level 35
// the two lowest lines are left out.
std::vector<CBrickPlace> BrickPlaces(BoardSize size, int levelNumber);

// The answer to a click: the brick that took it, and whether it stood at rest
// before (the board then throws "brick_switch" particles under it).
struct CBrickClick {
  CBrick* mBrick = nullptr;
  bool mWasAtRest = false;
};

class CBrickField final {
 public:
  CBrickField(CBrickHost& host, Physics& world);

  // Builds the grid; each brick's id is its line.
  void Build(BoardSize size, int levelNumber);
  // Locks the bricks of the level's "LockedBricks" cells in order; a cell
  // that names no brick is skipped.
  void LockCells(const std::vector<CBrickCell>& cells);

  // Offered to the bricks in order; the first that takes it stops the walk.
  CBrickClick Click(float x, float y);

  CBrick* FindBrickByCell(int column, int line) const;
  // The first brick whose centre is strictly closer than radius.
  CBrick* FindBrickNear(float x, float y, float radius) const;
  // The first unlocked brick whose brick body this is.
  CBrick* FindBrickByBody(const PhysicsObject* body) const;
  CBrick* FindBrickByLockBody(const PhysicsObject* body) const;
  CBrick* FindIcyBrickUnderMouse() const;
  int CountLockedBricks() const;
  bool AnyLockedBrick() const { return CountLockedBricks() > 0; }

  void StartAutoFreezeLine(int line);
  void StartLockBlinkAll();
  void StopLockBlinkAll();
  // An ice ball's blast reaching every brick.
  void FreezeFrom(float x, float y);
  // The hammer's blow on every brick; how many it struck.
  int HammerHit(float x, float y);

  // Normal play: every brick. While the key spell waits for its target only
  // padlocks and fading opened locks move.
  void UpdateBricks();
  void UpdateLockedBricks();
  // The physics listener's after-step call.
  void UpdateBodies();
  void DrawBricks(vantor::Graphics* g, float slideOffset);
  // Board teardown, while the world still stands.
  void DestroyBodies();

  const std::vector<std::unique_ptr<CBrick>>& GetBricks() const { return mBricks; }
  const std::vector<CBrick*>& GetLockedBricks() const { return mLockedBricks; }

 private:
  CBrickHost& mHost;
  Physics& mWorld;
  CBrickArt mArt;
  std::vector<std::unique_ptr<CBrick>> mBricks;
  std::vector<CBrick*> mLockedBricks;  // in the order of "LockedBricks"
};

}  // namespace zorvik
