// The spells a player can hold, by the names levels and slots use for them,
// with the pictures their buttons and slot icons show.
#pragma once

#include <string>

namespace zorvik {

inline constexpr const char* kEmptySpell = "empty";

// "empty" and the empty name hold no spell.
bool IsSpell(const std::string& name);
// The button (and slot icon) picture of a spell, and its picture under the
// mouse; empty for no spell. A name the game does not know still gets a path,
// which then loads nothing.
std::string SpellPicture(const std::string& name);
std::string SpellOverPicture(const std::string& name);
// The ball colour a collect spell gathers ("collect_red": "red"); empty for
// every other spell ("collect_all" included).
std::string SpellColour(const std::string& name);

}  // namespace zorvik
