// The field as a player first sees it, in board pixels, for tools that play
// the real game from outside (scripts/newcomer reads it to know where the
// bricks, baskets, slots and spell buttons of a level are, and where each
// lean of each brick leads).
#pragma once

#include <iosfwd>

namespace zorvik {
class CGameBoard;
}

namespace zorvik_sim {

// One line of JSON: "ticks_per_line", "bricks" (x, y, line, the lean it
// swings to, +1 when a ball rolls off to the right, and the brick below each
// lean, -1 for none), "baskets" (colour and centre x), "slots"
// (icon centres) and "spell_buttons" (top-left corners).
void DescribeField(const zorvik::CGameBoard& board, std::ostream& out);

}  // namespace zorvik_sim
