/*
 * Maps a data file name to the board that shows it by testing substrings in turn, and sends a
 * player who is still on the first level through the opening story on the way to the map.
 */
#include "game/app/screen_factory.h"

#include "game/bosses/boss_factory.h"
#include "game/meta/hall_of_fame_board.h"
#include "game/meta/load_screen.h"
#include "game/meta/map_board.h"
#include "game/meta/menu_board.h"
#include "game/meta/story_board.h"
#include "game/play/game_board.h"

namespace zorvik {

namespace {
bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}
}  // namespace

std::unique_ptr<CBaseBoard> CreateScreen(const std::string& fileName, CGameServices& services) {
  if (Contains(fileName, "mainmenu.xml")) return std::make_unique<CMenuBoard>(fileName, services);
  if (Contains(fileName, "map.xml")) return std::make_unique<CMapBoard>(fileName, services);
  if (Contains(fileName, "start_story.xml")) return std::make_unique<CStoryBoard>(fileName, services);
  if (Contains(fileName, "end_story.xml")) return std::make_unique<CEndStoryBoard>(fileName, services);
  if (Contains(fileName, "loadscreen.xml")) return std::make_unique<CLoadScreen>(fileName, services);
  if (Contains(fileName, "hall_of_fame.xml")) return std::make_unique<CHallOfFameBoard>(fileName, services);
  // Any other name, such as "data/levels/level_3.xml", becomes a game board that builds its boss
  // through CreateBoss.
  return std::make_unique<CGameBoard>(fileName, services, CreateBoss);
}

std::string ApplyStoryCheck(const std::string& fileName, const std::string& currentLevelFile) {
  // Only these exact strings match. "data/map.xml" with current level "data/levels/level_1.xml"
  // becomes the story; any other pair comes back unchanged.
  if (currentLevelFile == "data/levels/level_1.xml" && fileName == "data/map.xml")
    return "data/start_story.xml";
  return fileName;
}

}  // namespace zorvik
