// Which screen a data file name stands for. Only substrings decide, so a
// name ending in "mainmenu.xml" builds the menu whatever folder it names, and
// every name no screen claims is a level.
#pragma once

#include <memory>
#include <string>

namespace zorvik {

class CBaseBoard;
class CGameServices;

std::unique_ptr<CBaseBoard> CreateScreen(const std::string& fileName, CGameServices& services);

// A player who has not passed the first level sees the opening story on the
// way to the map.
std::string ApplyStoryCheck(const std::string& fileName, const std::string& currentLevelFile);

}  // namespace zorvik
