#include "engine/pak/pak_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vantor {
namespace {

TEST(PakFile, ReadsWholeDiskFileWithoutArchive) {
  auto path = std::filesystem::temp_directory_path() / "pak_file_test.bin";
  {
    std::ofstream out(path, std::ios::binary);
    out << "line one\r\nline two";
  }
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(PakReadWholeFile(path.string(), bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "line one\r\nline two");
  std::filesystem::remove(path);

  EXPECT_FALSE(PakReadWholeFile(path.string(), bytes));
  EXPECT_TRUE(bytes.empty());
}

// A name that reaches a folder or a device is no file of the game's: reading
// one whole used to ask for the folder's absurd size at once.
TEST(PakFile, FoldersAndDevicesDoNotOpen) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  for (const std::string& name : {folder, folder + "/", std::string("/"), std::string("/dev/zero")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PakOpen(name.c_str(), "rb"), nullptr);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(PakReadWholeFile(name, bytes));
  }
}

}  // namespace
}  // namespace vantor
