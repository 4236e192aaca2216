/*
 * Maps a spell name to its button picture paths and its colour. Empty names and kEmptySpell count
 * as no spell and get empty paths. Only collect_ spells of the four listed colours have a colour.
 */
#include "game/play/spell_kinds.h"

#include <string_view>

namespace zorvik {

bool IsSpell(const std::string& name) {
  return !name.empty() && name != kEmptySpell;
}

std::string SpellPicture(const std::string& name) {
  if (!IsSpell(name)) return "";
  // The hammer's picture carries the name of what it breaks.
  return "images/hud/buttons/" + std::string(name == "hammer" ? "ice_hammer" : name);
}

std::string SpellOverPicture(const std::string& name) {
  const std::string picture = SpellPicture(name);
  return picture.empty() ? picture : picture + "_over";
}

std::string SpellColour(const std::string& name) {
  constexpr std::string_view kCollect = "collect_";
  // For example, "collect_blue" gives "blue", while "collect_pink" and "hammer" give an empty
  // string.
  if (!name.starts_with(kCollect)) return "";
  const std::string colour = name.substr(kCollect.size());
  return colour == "red" || colour == "green" || colour == "blue" || colour == "yellow" ? colour : "";
}

}  // namespace zorvik
