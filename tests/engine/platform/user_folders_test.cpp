#include "engine/platform/user_folders.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

using zorvik_test::TempDir;

// A build tree keeps the archive beside the program; an installation keeps
// it under share/; a folder holding neither is left as it is, so the game's
// own message names the missing file there.
TEST(FindApplicationFolder, PrefersTheProgramsFolderThenTheInstalledShare) {
  TempDir root;
  root.Write("build/game/main.pak", "x");
  root.Write("build/game/zorvik", "x");
  root.Write("usr/bin/zorvik", "x");
  root.Write("usr/share/zorvik/main.pak", "x");
  root.Write("bare/bin/zorvik", "x");
  const struct {
    const char* exe;
    const char* expected;
  } cases[] = {{"build/game", "build/game"}, {"usr/bin", "usr/share/zorvik"}, {"bare/bin", "bare/bin"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exe);
    EXPECT_EQ(FindApplicationFolder(root.Path(c.exe), "zorvik", "main.pak"), std::filesystem::path(root.Path(c.expected)));
  }
  EXPECT_EQ(FindApplicationFolder({}, "zorvik", "main.pak"), std::filesystem::path());
}

}  // namespace
}  // namespace vantor
