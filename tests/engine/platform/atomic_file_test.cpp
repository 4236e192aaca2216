/*
 * Tests the atomic writer, which replaces a target's contents whole, and the helpers that find and
 * remove the temporary files an interrupted write leaves beside that target.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  zorvik_test::TempDir dir;
  std::string path = dir.Write("saved.xml", "old contents");
  // The contents hold an embedded zero byte, so the length 9 is given explicitly and the write
  // must not stop at that byte.
  ASSERT_TRUE(WriteFileAtomically(path, std::string("new\0bytes", 9)));
  EXPECT_EQ(ReadFile(path), std::string("new\0bytes", 9));
  // Only saved.xml is left in the folder, so no temporary file remains beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 1);
}

TEST(AtomicFile, FailsInAMissingFolder) {
  zorvik_test::TempDir dir;
  EXPECT_FALSE(WriteFileAtomically(dir.Path("no/such/folder/saved.xml"), "x"));
}

// Only the shape the temporary file of a write of this very target has
// counts as a leftover: the target's name, a dot and six letters or digits.
TEST(AtomicFile, FindsAndRemovesOnlyTheTemporaryFilesOfItsTarget) {
  zorvik_test::TempDir dir;
  const std::string target = dir.Write("settings.ini", "kept");
  // mkstemp replaces the six X characters, which yields a name of exactly the shape the writer's
  // temporary files take.
  std::string made = target + ".XXXXXX";
  const int fd = ::mkstemp(made.data());
  ASSERT_GE(fd, 0);
  ::close(fd);
  const std::string leftover = dir.Write("settings.ini.Ab3xY9", "half a wri");
  // Each of these names breaks the shape in one way: seven or three characters, a character that
  // is neither letter nor digit, another target, an extra part, a prefix or a suffix.
  const std::vector<std::string> others = {
      "settings.ini.abcdefg",    "settings.ini.abc",     "settings.ini.ab-dEf",    "other.ini.Ab3xY9",
      "settings.ini.new.Ab3xY9", "xsettings.ini.Ab3xY9", "settings.ini.Ab3xY9.bak"};
  for (const std::string& name : others) dir.Write(name, "someone else's");
  std::filesystem::create_directory(dir.Path("settings.ini.Folder"));

  std::vector<std::string> expected = {made, leftover};
  std::sort(expected.begin(), expected.end());
  // The result is compared with a sorted list, so it must come back in sorted order.
  EXPECT_EQ(FindInterruptedWrites(target), expected);

  RemoveInterruptedWrites(target);
  EXPECT_TRUE(FindInterruptedWrites(target).empty());
  EXPECT_EQ(ReadFile(target), "kept");
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(dir.Path(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("settings.ini.Folder")));
  // A target inside a folder that does not exist gives an empty list.
  EXPECT_TRUE(FindInterruptedWrites(dir.Path("missing/settings.ini")).empty());
}

}  // namespace
}  // namespace vantor
