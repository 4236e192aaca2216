/*
 * Decides what a ball touching a padlocked brick does. A dying ball is skipped; any other ball is
 * killed, flashes the lock unless it is ice, and yields an outcome by kind, with coins checked
 * first.
 */
#include "game/play/padlock_touch.h"

#include "game/play/ball.h"
#include "game/play/brick.h"

namespace zorvik {

CPadlockOutcome TouchPadlock(CBrick& brick, CBall& ball) {
  if (ball.IsDying()) return CPadlockOutcome::Skipped;
  const std::string& kind = ball.GetKind();
  if (kind != "ice") brick.FlashLockHit();
  ball.Kill();
  if (ball.IsCoin()) return CPadlockOutcome::LostCoin;
  if (kind == "key") {
    brick.UnlockWithFade();
    return CPadlockOutcome::Opened;
  }
  if (CBall::IsColourBall(kind)) return CPadlockOutcome::LostColour;
  return CPadlockOutcome::Removed;
}

}  // namespace zorvik
