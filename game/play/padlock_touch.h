// What a ball does to a padlock it touches. The padlock flashes (an ice ball
// just melts into it), the ball is always marked for removal, and a key ball
// opens the lock. The board plays the sounds and counts the loss by the
// outcome.
#pragma once

namespace zorvik {

class CBall;
class CBrick;

enum class CPadlockOutcome {
  Skipped,     // the ball was already marked for removal
  Removed,     // ice, fog, bomb and health balls simply vanish
  Opened,      // a key ball: the lock fades out, no points
  LostCoin,    // a coin is lost (no life)
  LostColour,  // a coloured ball is lost and counts as destroyed
};

CPadlockOutcome TouchPadlock(CBrick& brick, CBall& ball);

}  // namespace zorvik
