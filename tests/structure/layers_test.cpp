// Holds the layer rule: engine/ and game/ include only downward, with no
// circle between their folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/structure/layer_rules.h"
#include "tests/support/temp_dir.h"

namespace zorvik_test {
namespace {

// Formats each violation as "file:line: message" on its own line, to serve as the failure text.
std::string Describe(const std::vector<LayerViolation>& violations) {
  std::string text;
  for (const LayerViolation& v : violations)
    text += v.mFile + ":" + std::to_string(v.mLine) + ": " + v.mMessage + "\n";
  return text;
}

TEST(Layers, EngineAndGameIncludeOnlyTheFoldersBelowThem) {
  // Stops at a circle before checking files, since a looping table cannot define what lies below.
  ASSERT_EQ(FindLayerCircle(ProjectLayers()), std::vector<std::string>());
  // ZORVIK_SOURCE_DIR names the root of the real source tree, so this checks every include of the
  // project.
  const std::vector<LayerViolation> violations = FindLayerViolations(ZORVIK_SOURCE_DIR, ProjectLayers());
  EXPECT_TRUE(violations.empty()) << Describe(violations);
}

TEST(Layers, TheCheckNamesEveryIncludeThatBreaksTheTable) {
  TempDir tree;
  struct Case {
    const char* mFile;
    const char* mInclude;
    bool mAllowed;
  };
  // Each case file is unique and holds a single include, so at most one violation can belong to
  // it.
  const Case cases[] = {
      {"engine/util/a.h", "engine/util/b.h", true},
      {"engine/graphics/a.cpp", "engine/platform/b.h", true},
      {"engine/graphics/decoders/a.cpp", "engine/graphics/b.h", true},  // a sub-folder is its folder
      {"engine/graphics/b.cpp", "engine/app/a.h", false},
      {"engine/graphics/c.cpp", "engine/font/a.h", false},  // beside, not below
      {"engine/util/c.cpp", "game/data/a.h", false},
      {"engine/newfolder/a.cpp", "engine/util/a.h", false},  // not in the table yet
      {"engine/ui/a.cpp", "tests/support/a.h", false},
      {"engine/ui/b.cpp", "SDL_thing.h", true},        // not a project file
      {"engine/platform/a.cpp", "../app/a.h", false},  // relative paths count too
      {"game/data/a.cpp", "engine/app/a.h", true},
      {"game/effects/a.cpp", "game/play/a.h", false},
      {"game/meta/a.cpp", "game/bosses/a.h", true},
      {"game/main.cpp", "game/app/a.h", true},
  };
  // These headers exist so that include targets with a slash resolve beside the including file
  // when they should. For example, "../app/a.h" from engine/platform reaches engine/app/a.h. The
  // headers hold no includes, so they add no violations of their own.
  for (const char* header :
       {"engine/util/a.h", "engine/util/b.h", "engine/platform/b.h", "engine/graphics/b.h", "engine/app/a.h",
        "engine/font/a.h", "game/data/a.h", "game/app/a.h", "game/play/a.h", "game/bosses/a.h"})
    tree.Write(header, "#pragma once\n");
  for (const Case& c : cases)
    tree.Write(c.mFile, std::string("// a file\n#include \"") + c.mInclude + "\"\n");

  std::vector<LayerViolation> violations = FindLayerViolations(tree.Path(""), ProjectLayers());
  for (const Case& c : cases) {
    auto found = std::find_if(violations.begin(), violations.end(),
                              [&](const LayerViolation& v) { return v.mFile == c.mFile; });
    EXPECT_EQ(found == violations.end(), c.mAllowed) << c.mFile << " -> " << c.mInclude;
    if (found != violations.end()) {
      EXPECT_EQ(found->mLine, 2) << c.mFile;
    }
  }
  // In sorted file order, engine/graphics/a.cpp is allowed and engine/graphics/b.cpp comes next.
  // So b.cpp gives the first violation, and the allowed folders are listed alphabetically.
  ASSERT_FALSE(violations.empty());
  EXPECT_EQ(
      Describe({violations.front()}),
      "engine/graphics/b.cpp:2: engine/graphics may not include engine/app (engine/app/a.h); it may include: "
      "engine/pak engine/platform engine/util\n");
}

TEST(Layers, ACircleInTheTableIsFound) {
  LayerTable table = ProjectLayers();
  EXPECT_TRUE(FindLayerCircle(table).empty());
  // engine/app already lists engine/util, so letting engine/util include engine/app closes a loop.
  table["engine/util"].insert("engine/app");
  const std::vector<std::string> circle = FindLayerCircle(table);
  ASSERT_GE(circle.size(), 3u);
  EXPECT_EQ(circle.front(), circle.back());
  // Every neighbouring pair in the returned circle must be a real entry of the table.
  for (size_t i = 0; i + 1 < circle.size(); ++i)
    EXPECT_TRUE(table[circle[i]].contains(circle[i + 1])) << circle[i] << " -> " << circle[i + 1];
}

}  // namespace
}  // namespace zorvik_test
