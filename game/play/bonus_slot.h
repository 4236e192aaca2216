// A bonus slot: a pocket in the field's wall holding a spell icon, guarded by
// a slanted arrow that balls strike. A coin striking the arrow of a slot that
// holds a spell sends that spell on its way to the spell buttons; the slot
// keeps it and can give it again.
#pragma once

#include <string>

#include "game/data/field_geometry.h"
#include "game/play/spell_kinds.h"

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CGameServices;
class Physics;
class PhysicsObject;

class CBonusSlot final {
 public:
  // index: 1-based, left wall top to bottom, then the right wall.
  CBonusSlot(CGameServices& services, Physics& world, int index, const BonusSlotGeometry& geometry);
  ~CBonusSlot();
  CBonusSlot(const CBonusSlot&) = delete;
  CBonusSlot& operator=(const CBonusSlot&) = delete;

  // "empty" or "" hold no spell and show no icon.
  void SetSpell(const std::string& name);
  void ScheduleSpell(const std::string& name, float delay);
  void FlashArrow() { mFlashTime = 0.0f; }
  // One tick; true when a scheduled spell has just arrived.
  bool Update();
  void Draw(vantor::Graphics* g, float slideOffset, int alpha, float shakeX, float shakeY) const;

  const std::string& GetSpell() const { return mSpell; }
  bool HoldsSpell() const { return IsSpell(mSpell); }
  float GetIconX() const { return mX; }
  float GetIconY() const { return mY; }
  float GetPendingDelay() const { return mPendingDelay; }
  const std::string& GetPendingSpell() const { return mPendingSpell; }
  // Puts back what an earlier moment of play had (the time-reversal spell).
  void Restore(const std::string& spell, float flashTime, const std::string& pendingSpell, float pendingDelay);
  int GetIndex() const { return mIndex; }
  float GetFlashTime() const { return mFlashTime; }
  float GetCentreX() const { return mX + 20.0f; }
  float GetCentreY() const { return mY + 20.0f; }
  const PhysicsObject* GetArrowBody() const { return mArrowBody; }
  const BonusSlotGeometry& GetGeometry() const { return mGeometry; }

 private:
  CGameServices& mServices;
  PhysicsObject* mArrowBody;
  int mIndex;
  BonusSlotGeometry mGeometry;
  float mFlashTime = 100.0f;
  std::string mSpell = kEmptySpell;
  vantor::Image* mIcon = nullptr;
  float mX;
  float mY;
  vantor::Image* mArrowImage;  // drawn mirrored on the right wall
  bool mRightWall;
  float mArrowX;
  float mArrowY;
  std::string mPendingSpell;
  float mPendingDelay = 0.0f;
};

}  // namespace zorvik
