/*
 * Checks that ContentOutput writes text into a pak tree and a loose ("game") tree, removes files
 * an earlier run wrote but this run did not, leaves files with unchanged bytes untouched, and
 * rejects bad paths and repeated writes. It also checks that sources read through it end up in a
 * Make-style depfile. Each test gets its own root under the gtest temp directory, and Finish ends
 * every run.
 */
#include "tools/contentkit/content_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zorvik_tools {
namespace {

namespace fs = std::filesystem;

class ContentOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mRoot = fs::path(::testing::TempDir()) / "content_output" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clearing the root lets a rerun of the test binary start from an empty tree, which the first
    // half of each test relies on.
    fs::remove_all(mRoot);
  }

  ContentOutput MakeOutput() {
    // The arguments are the pak tree, the loose tree, the list file and the depfile;
    // Destination::Pak lands under "pak" and Destination::Loose under "game".
    return ContentOutput(mRoot / "pak", mRoot / "game", mRoot / "list", mRoot / "deps", {});
  }

  fs::path mRoot;
};

TEST_F(ContentOutputTest, ARerunRemovesWhatItNoLongerWrites) {
  ContentOutput first = MakeOutput();
  first.WriteText(Destination::Pak, "images/old.png", "old");
  first.WriteText(Destination::Loose, "data/kept.xml", "kept");
  first.Finish();
  ASSERT_TRUE(fs::exists(mRoot / "pak/images/old.png"));

  ContentOutput second = MakeOutput();
  second.WriteText(Destination::Loose, "data/kept.xml", "kept");
  second.Finish();
  EXPECT_FALSE(fs::exists(mRoot / "pak/images/old.png"));
  EXPECT_TRUE(fs::exists(mRoot / "game/data/kept.xml"));
}

TEST_F(ContentOutputTest, UnchangedBytesLeaveTheFileAlone) {
  ContentOutput first = MakeOutput();
  first.WriteText(Destination::Loose, "fonts/a.txt", "same");
  first.Finish();
  const fs::file_time_type stamp = fs::last_write_time(mRoot / "game/fonts/a.txt");
  // Moving the stamp back an hour means a rewrite would show as a changed time, even on a coarse
  // file clock.
  fs::last_write_time(mRoot / "game/fonts/a.txt", stamp - std::chrono::hours(1));

  ContentOutput second = MakeOutput();
  second.WriteText(Destination::Loose, "fonts/a.txt", "same");
  second.Finish();
  EXPECT_EQ(fs::last_write_time(mRoot / "game/fonts/a.txt"), stamp - std::chrono::hours(1));
}

TEST_F(ContentOutputTest, RefusesPathsOutsideItsTreesAndDoubleWrites) {
  ContentOutput output = MakeOutput();
  // The rejected paths are, in order: an escape through "..", an absolute path, a backslash
  // separator and the empty path.
  for (const char* path : {"../escape.txt", "/etc/passwd", "data\\x.xml", ""}) {
    EXPECT_THROW(output.WriteText(Destination::Loose, path, "x"), std::runtime_error) << path;
  }
  output.WriteText(Destination::Loose, "data/x.xml", "x");
  EXPECT_THROW(output.WriteText(Destination::Loose, "data/x.xml", "y"), std::runtime_error);
}

TEST_F(ContentOutputTest, DepfileNamesTheSourcesRead) {
  fs::create_directories(mRoot);
  std::ofstream(mRoot / "source file.txt") << "authored";
  ContentOutput output = MakeOutput();
  EXPECT_EQ(output.ReadSource(mRoot / "source file.txt"), "authored");
  output.Finish();
  std::ifstream deps(mRoot / "deps");
  const std::string text((std::istreambuf_iterator<char>(deps)), std::istreambuf_iterator<char>());
  // The depfile's target is the list file, and the space in the source's name is escaped with a
  // backslash, as Make requires.
  EXPECT_TRUE(text.starts_with((mRoot / "list").string() + ":")) << text;
  EXPECT_NE(text.find("source\\ file.txt"), std::string::npos) << text;
}

}  // namespace
}  // namespace zorvik_tools
