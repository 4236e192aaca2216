// The layer rule of engine/ and game/, read from the sources themselves: each
// folder lists the folders it may include, and a quoted #include that reaches
// any other folder is a violation. The table is a strict order, so a tree
// that keeps it has no circle between folders.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvik_test {

// Folder ("engine/graphics") to the other folders its files may include.
using LayerTable = std::map<std::string, std::set<std::string>>;

// The rule as it stands. Files directly in game/ (the program's entry) are
// under the folder "game", which may include all of game/.
const LayerTable& ProjectLayers();

struct LayerViolation {
  std::string mFile;  // relative to the root, "/" separated
  int mLine = 0;
  std::string mMessage;
};

// Every quoted include of the .h and .cpp files under root/engine and
// root/game that the table does not allow, in file and line order. Any folder
// may include itself. A game folder may include any engine folder; engine may
// include no game folder; neither may include tools/ or tests/. A folder the
// table does not list may include nothing outside itself, so a new folder
// must be placed in the table before it can be used.
std::vector<LayerViolation> FindLayerViolations(const std::filesystem::path& root, const LayerTable& table);

// A chain of folders that leads back to its start, empty when there is none.
std::vector<std::string> FindLayerCircle(const LayerTable& table);

}  // namespace zorvik_test
