/*
 * Checks the include layering of the engine and game trees against a table of which folders may
 * include which. FindLayerViolations collects every .h and .cpp file under engine/ and game/ in
 * sorted order. It scans each line for a quoted include, resolves the target to a root-relative
 * path, and asks Judge whether the including file's folder may reach it. FindLayerCircle runs a
 * depth-first search over the same table and returns the first loop it meets. This is how a test
 * proves that the table is a true ordering.
 */
#include "tests/structure/layer_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace zorvik_test {

namespace fs = std::filesystem;

// The table is built once, on the first call. The "game" row holds the files directly in game/,
// because FolderOf maps "game/main.cpp" to "game".
const LayerTable& ProjectLayers() {
  // Bottom-up; each list names every folder below, not only the next one.
  static const LayerTable table = {
      {"engine/util", {}},
      {"engine/platform", {"engine/util"}},
      {"engine/pak", {"engine/util", "engine/platform"}},
      {"engine/graphics", {"engine/util", "engine/platform", "engine/pak"}},
      {"engine/sound", {"engine/util", "engine/platform", "engine/pak"}},
      {"engine/font", {"engine/util", "engine/platform", "engine/pak", "engine/graphics"}},
      {"engine/widgets",
       {"engine/util", "engine/platform", "engine/pak", "engine/graphics", "engine/sound", "engine/font"}},
      {"engine/ui",
       {"engine/util", "engine/platform", "engine/pak", "engine/graphics", "engine/sound", "engine/font",
        "engine/widgets"}},
      {"engine/app",
       {"engine/util", "engine/platform", "engine/pak", "engine/graphics", "engine/sound", "engine/font",
        "engine/widgets", "engine/ui"}},

      {"game/data", {}},
      {"game/services", {"game/data"}},
      {"game/effects", {"game/data", "game/services"}},
      {"game/play", {"game/data", "game/services", "game/effects"}},
      {"game/bosses", {"game/data", "game/services", "game/effects", "game/play"}},
      {"game/meta", {"game/data", "game/services", "game/effects", "game/play", "game/bosses"}},
      {"game/app", {"game/data", "game/services", "game/effects", "game/play", "game/bosses", "game/meta"}},
      {"game",
       {"game/data", "game/services", "game/effects", "game/play", "game/bosses", "game/meta", "game/app"}},
  };
  return table;
}

namespace {

// "engine/graphics/decoders/png.cpp" lies in "engine/graphics"; a file
// directly in engine/ or game/ lies in that folder itself.
std::string FolderOf(const std::string& relative) {
  const size_t first = relative.find('/');
  // A bare name such as "SDL_thing.h" has no folder part and is returned whole.
  if (first == std::string::npos) return relative;
  const size_t second = relative.find('/', first + 1);
  if (second == std::string::npos) return relative.substr(0, first);
  return relative.substr(0, second);
}

std::string TopOf(const std::string& relative) {
  // When there is no slash, find gives npos and substr keeps the whole string, so "SDL_thing.h" is
  // its own top.
  return relative.substr(0, relative.find('/'));
}

// Where the include points, relative to the root: beside the including file
// when such a file exists there, else from the root (the include path).
std::string ResolveInclude(const fs::path& root, const std::string& file, const std::string& target) {
  const fs::path beside = (fs::path(file).parent_path() / target).lexically_normal();
  // A target without a slash is always taken as lying beside the including file. For example,
  // "SDL_thing.h" in engine/ui/b.cpp becomes engine/ui/SDL_thing.h, which Judge then sees as the
  // file's own folder. A target with a slash is also taken as beside when that file exists:
  // "../app/a.h" from engine/platform/a.cpp becomes engine/app/a.h.
  if (target.find('/') == std::string::npos || fs::exists(root / beside)) return beside.generic_string();
  // Otherwise the target is read as a path from the root, with any "." or ".." parts folded away.
  return fs::path(target).lexically_normal().generic_string();
}

// Empty when allowed, else what is wrong.
std::string Judge(const LayerTable& table, const std::string& from, const std::string& to,
                  const std::string& target) {
  const std::string top = TopOf(to);
  // Checked first, so tools/ and tests/ are refused even for folders that the table allows
  // everything else.
  if (top == "tools" || top == "tests") return from + " may not include " + top + "/ (" + target + ")";
  if (top != "engine" && top != "game") return {};  // a library's header
  const std::string toFolder = FolderOf(to);
  if (toFolder == from) return {};
  // Any game folder may include any engine folder. Engine folders are never given this pass, and
  // no engine row lists a game folder, so engine cannot reach game.
  if (TopOf(from) == "game" && top == "engine") return {};
  auto rule = table.find(from);
  if (rule == table.end())
    return from + " is not in the layer table and may include nothing outside itself (" + target + ")";
  if (rule->second.contains(toFolder)) return {};
  std::string allowed;
  // The set is sorted, so the allowed folders appear in alphabetical order, separated by spaces,
  // e.g. "engine/pak engine/platform engine/util".
  for (const std::string& folder : rule->second) allowed += (allowed.empty() ? "" : " ") + folder;
  return from + " may not include " + toFolder + " (" + target + "); it may include: " +
         (allowed.empty() ? std::string(TopOf(from) == "game" ? "engine only" : "nothing") : allowed);
}

}  // namespace

std::vector<LayerViolation> FindLayerViolations(const fs::path& root, const LayerTable& table) {
  std::vector<std::string> files;
  for (const char* top : {"engine", "game"}) {
    // A missing engine/ or game/ folder is skipped rather than treated as an error.
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
        files.push_back(entry.path().lexically_relative(root).generic_string());
    }
  }
  // Sorting the paths puts the violations in file order, whatever order the directory walk
  // produced.
  std::sort(files.begin(), files.end());

  // Matches only quoted includes, allowing spaces before and after the '#'. Includes in angle
  // brackets never match and are not checked.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<LayerViolation> violations;
  for (const std::string& file : files) {
    const std::string from = FolderOf(file);
    std::ifstream in(root / file);
    std::string line;
    std::smatch match;
    for (int number = 1; std::getline(in, line); ++number) {
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string target = match[1];
      std::string problem = Judge(table, from, ResolveInclude(root, file, target), target);
      if (!problem.empty()) violations.push_back({file, number, std::move(problem)});
    }
  }
  return violations;
}

std::vector<std::string> FindLayerCircle(const LayerTable& table) {
  enum class Mark { None, Open, Closed };
  // Open marks a folder on the current search path and Closed marks a folder fully searched
  // without finding a loop. Any folder not yet seen reads as None, because operator[] inserts it.
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
    Mark& mark = marks[folder];
    if (mark == Mark::Closed) return false;
    path.push_back(folder);
    // Meeting an Open folder again means the path has looped. The folder has already been pushed a
    // second time, so path.back() names the folder where the loop starts and ends.
    if (mark == Mark::Open) return true;
    mark = Mark::Open;
    auto rule = table.find(folder);
    // A folder named only inside a list, with no row of its own, leads nowhere and is closed at
    // once.
    if (rule != table.end()) {
      for (const std::string& below : rule->second)
        if (visit(below)) return true;
    }
    marks[folder] = Mark::Closed;
    path.pop_back();
    return false;
  };
  for (const auto& [folder, below] : table) {
    if (visit(folder)) {
      // Keep only the circle itself, from the first visit of the folder that closed it.
      auto start = std::find(path.begin(), path.end(), path.back());
      return std::vector<std::string>(start, path.end());
    }
  }
  return {};
}

}  // namespace zorvik_test
