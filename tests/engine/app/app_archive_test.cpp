#include <gtest/gtest.h>

#include <filesystem>

#include "engine/pak/pak_file.h"
#include "engine/pak/pak_interface.h"
#include "tests/support/headless_app.h"
#include "tests/support/pak_archive_builder.h"
#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

// Init opens "main.pak" in the working folder it changed to, and every file
// read afterwards looks inside it first; a folder without one reads the disk.
TEST(AppArchive, InitAddsMainPakFromTheWorkingFolder) {
  zorvik_test::TempDir folder;
  folder.Write("main.pak", zorvik_test::PakArchiveBuilder().Add("data\\packed.txt", "from the archive").BuildEncoded());
  folder.Write("data/loose.txt", "from the disk");
  std::filesystem::path previous = std::filesystem::current_path();
  {
    testing::HeadlessApp app;
    app.mChangeDirTo = folder.Path("");
    app.Init();
    ASSERT_EQ(PakInterface::Instance(), app.GetPakInterface());

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PakReadWholeFile("data/packed.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the archive");
    ASSERT_TRUE(PakReadWholeFile("data/loose.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the disk");
  }
  std::filesystem::current_path(previous);
  EXPECT_EQ(PakInterface::Instance(), nullptr);
}

}  // namespace
}  // namespace vantor
