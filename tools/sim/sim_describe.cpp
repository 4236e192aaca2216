/*
 * Writes the first view of a level as one line of JSON, reading brick positions, leans and links
 * from a CPlanField built from the board, and baskets, bonus slots and spell buttons from the
 * board itself. The JSON is streamed by hand in a fixed order, with a comma written before every
 * item but the first.
 */
#include "tools/sim/sim_describe.h"

#include <ostream>

#include "game/data/field_geometry.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/spell_bar.h"
#include "tools/sim/sim_planner.h"

namespace zorvik_sim {

void DescribeField(const zorvik::CGameBoard& board, std::ostream& out) {
  const CPlanField field(board);
  out << "{\"level\":" << board.GetLevel().mLevelNumber << ",\"ticks_per_line\":" << field.TicksPerLine()
      << ",\"bricks\":[";
  const std::vector<CPlanBrick>& bricks = field.Bricks();
  for (size_t i = 0; i < bricks.size(); ++i) {
    // The lean is 1 only when the target angle is above zero; a target of exactly zero is written
    // as -1. The "below" pair lists the brick reached by the -1 lean first, then the brick reached
    // by the +1 lean.
    out << (i ? "," : "") << "{\"x\":" << bricks[i].mX << ",\"y\":" << bricks[i].mY << ",\"line\":" << bricks[i].mLine
        << ",\"lean\":" << (bricks[i].mTarget > 0.0f ? 1 : -1) << ",\"below\":[" << field.Below(int(i), -1) << ","
        << field.Below(int(i), 1) << "]}";
  }
  out << "],\"baskets\":[";
  const std::vector<std::string>& colours = board.GetBasketColours();
  for (size_t i = 0; i < colours.size(); ++i) {
    out << (i ? "," : "") << "{\"colour\":\"" << colours[i]
        << "\",\"x\":" << board.BasketX(colours[i]) + float(zorvik::BASKET_WIDTH) / 2.0f << "}";
  }
  out << "],\"slots\":[";
  const auto& slots = board.GetSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    out << (i ? "," : "") << "{\"x\":" << slots[i]->GetCentreX() << ",\"y\":" << slots[i]->GetCentreY() << "}";
  }
  out << "],\"spell_buttons\":[";
  const zorvik::CSpellBar& bar = board.GetSpellBar();
  for (int i = 0; i < bar.GetCount(); ++i) {
    const zorvik::CMotionPoint at = bar.GetPosition(i);
    out << (i ? "," : "") << "{\"x\":" << at.mX << ",\"y\":" << at.mY << "}";
  }
  // std::endl flushes the stream, so a script reading through a pipe gets the line as soon as it
  // is written.
  out << "]}" << std::endl;
}

}  // namespace zorvik_sim
