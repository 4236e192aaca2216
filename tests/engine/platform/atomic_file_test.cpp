#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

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
  ASSERT_TRUE(WriteFileAtomically(path, std::string("new\0bytes", 9)));
  EXPECT_EQ(ReadFile(path), std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 1);
}

TEST(AtomicFile, FailsInAMissingFolder) {
  zorvik_test::TempDir dir;
  EXPECT_FALSE(WriteFileAtomically(dir.Path("no/such/folder/saved.xml"), "x"));
}

}  // namespace
}  // namespace vantor
