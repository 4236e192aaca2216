/*
 * Lays out a board's bricks on a staggered grid whose shape depends on the field size and level,
 * owns them and the art they share, and answers the board's questions by walking them in creation
 * order. Build creates the bricks, and LockCells then records raw pointers into that same owned
 * list, so the locked list is valid only while the bricks live. Update, body and draw calls are
 * passed on to the bricks in the same order.
 */
#include "game/play/brick_field.h"

#include <cmath>

#include "game/play/field_constants.h"
#include "game/play/physics_object.h"

namespace zorvik {

namespace {

// Bricks in a line sit 80 apart, and odd lines are shifted by half that so they fall between the
// bricks of the even lines. Each line number moves 40 pixels down, so lines of the same parity are
// 80 apart.
constexpr float kBrickSpacing = 80.0f;
constexpr float kLineSpacing = 40.0f;
constexpr float kOddLineShift = 40.0f;
constexpr float kUnlockFadeTicking = 0.6f;

struct CGridShape {
  int mEvenLines;   // lines 0, 2, 4, ...
  int mOddLines;    // lines 1, 3, 5, ...
  int mEvenBricks;  // bricks per even line
  float mFirstX;    // x of column 0 of an even line, from the field origin
  float mFirstY;    // y of line 0, from the field origin
};

// For example, the medium field has 5 even lines of 4 bricks and 4 odd lines of 3, giving 32
// bricks. The big field has 5×5 plus 4×4, giving 41, and the small field 4×4 plus 3×3, giving 25.
// Any unlisted size falls to the big grid.
CGridShape GridShape(BoardSize size, int levelNumber) {
  switch (size) {
    case BOARD_SIZE_MEDIUM:
      return {5, 4, 4, 160.0f, 120.0f};
    case BOARD_SIZE_SMALL:
      return {4, 3, 4, 160.0f, 160.0f};
    case BOARD_SIZE_BIG:
    default:
      // The last level leaves its two lowest lines free for the boss.
      if (levelNumber == 35) return {4, 3, 5, 120.0f, 120.0f};
      return {5, 4, 5, 120.0f, 120.0f};
  }
}

}  // namespace

std::vector<CBrickPlace> BrickPlaces(BoardSize size, int levelNumber) {
  const CGridShape shape = GridShape(size, levelNumber);
  std::vector<CBrickPlace> places;
  // Fills lines first, first+2, and so on, for count lines. The odd lines are given one brick
  // fewer than the even ones and start 40 pixels further right.
  auto addLines = [&](int first, int count, int bricks, float firstX) {
    for (int line = first; line < first + 2 * count; line += 2) {
      for (int column = 0; column < bricks; ++column) {
        places.push_back({column, line, float(FIELD_ORIGIN_X) + firstX + kBrickSpacing * float(column),
                          float(FIELD_ORIGIN_Y) + shape.mFirstY + kLineSpacing * float(line)});
      }
    }
  };
  addLines(0, shape.mEvenLines, shape.mEvenBricks, shape.mFirstX);
  addLines(1, shape.mOddLines, shape.mEvenBricks - 1, shape.mFirstX + kOddLineShift);
  return places;
}

CBrickField::CBrickField(CBrickHost& host, Physics& world)
    : mHost(host), mWorld(world), mArt(host.GetServices()) {}

void CBrickField::Build(BoardSize size, int levelNumber) {
  for (const CBrickPlace& place : BrickPlaces(size, levelNumber)) {
    mBricks.push_back(
        std::make_unique<CBrick>(place.mColumn, place.mLine, place.mX, place.mY, mWorld, mHost, mArt));
    // The id is set to the line so that StartAutoFreezeLine can match a level's frozen line number
    // against it.
    mBricks.back()->mId = place.mLine;
  }
}

void CBrickField::LockCells(const std::vector<CBrickCell>& cells) {
  for (const CBrickCell& cell : cells) {
    // The cell's x is taken as the column and its y as the line.
    CBrick* brick = FindBrickByCell(cell.mX, cell.mY);
    if (brick == nullptr) continue;
    brick->Lock();
    mLockedBricks.push_back(brick);
  }
}

CBrickClick CBrickField::Click(float x, float y) {
  for (const auto& brick : mBricks) {
    // Read before TryClick, because TryClick may set the brick turning.
    const bool wasAtRest = brick->IsAtRest();
    if (brick->TryClick(x, y)) return {brick.get(), wasAtRest};
  }
  return {};
}

CBrick* CBrickField::FindBrickByCell(int column, int line) const {
  for (const auto& brick : mBricks) {
    if (brick->GetColumn() == column && brick->GetLine() == line) return brick.get();
  }
  return nullptr;
}

CBrick* CBrickField::FindBrickNear(float x, float y, float radius) const {
  for (const auto& brick : mBricks) {
    if (std::hypot(brick->GetX() - x, brick->GetY() - y) < radius) return brick.get();
  }
  return nullptr;
}

CBrick* CBrickField::FindBrickByBody(const PhysicsObject* body) const {
  if (body == nullptr) return nullptr;
  for (const auto& brick : mBricks) {
    // A locked brick is skipped here; its padlock is matched by FindBrickByLockBody instead.
    if (!brick->IsLocked() && body->SameBody(brick->GetBody())) return brick.get();
  }
  return nullptr;
}

CBrick* CBrickField::FindBrickByLockBody(const PhysicsObject* body) const {
  if (body == nullptr) return nullptr;
  for (const auto& brick : mBricks) {
    if (body->SameBody(brick->GetLockBody())) return brick.get();
  }
  return nullptr;
}

CBrick* CBrickField::FindIcyBrickUnderMouse() const {
  for (const auto& brick : mBricks) {
    if (brick->IsIcy() && brick->IsUnderMouse()) return brick.get();
  }
  return nullptr;
}

int CBrickField::CountLockedBricks() const {
  int count = 0;
  for (const auto& brick : mBricks) count += brick->IsLocked() ? 1 : 0;
  return count;
}

void CBrickField::StartAutoFreezeLine(int line) {
  for (const auto& brick : mBricks) {
    if (brick->mId == line) brick->StartAutoFreeze();
  }
}

void CBrickField::StartLockBlinkAll() {
  for (const auto& brick : mBricks) {
    if (brick->IsLocked()) brick->StartLockBlink();
  }
}

void CBrickField::StopLockBlinkAll() {
  for (const auto& brick : mBricks) {
    if (brick->IsLocked()) brick->StopLockBlink();
  }
}

void CBrickField::FreezeFrom(float x, float y) {
  for (const auto& brick : mBricks) brick->FreezeFrom(x, y);
}

int CBrickField::HammerHit(float x, float y) {
  int hits = 0;
  // There is no early exit, so the blow reaches every brick and each struck ice is counted.
  for (const auto& brick : mBricks) hits += brick->HammerHit(x, y) ? 1 : 0;
  return hits;
}

void CBrickField::UpdateBricks() {
  for (const auto& brick : mBricks) brick->Update();
}

void CBrickField::UpdateLockedBricks() {
  for (const auto& brick : mBricks) {
    // Opened padlocks that are still fading keep updating until their unlock time reaches 0.6.
    if (brick->IsLocked() || brick->GetUnlockTime() < kUnlockFadeTicking) brick->Update();
  }
}

void CBrickField::UpdateBodies() {
  for (const auto& brick : mBricks) brick->UpdateBody();
}

void CBrickField::DrawBricks(vantor::Graphics* g, float slideOffset) {
  for (const auto& brick : mBricks) brick->Draw(g, slideOffset);
}

void CBrickField::DestroyBodies() {
  for (const auto& brick : mBricks) brick->DestroyBodies();
}

}  // namespace zorvik
