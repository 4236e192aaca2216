/*
 * Runs the pak tool as a separate process through the shell, packing a temporary folder of six
 * files. Each archive is read back through the engine's PakInterface to compare every byte, the
 * stored backslash names, their order and the fixed file time. Further tests check that repeated
 * packs give identical bytes, that an archive inside the folder is not packed into itself, the
 * list output format, and the exit codes for bad input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/pak/pak_format.h"
#include "engine/pak/pak_interface.h"
#include "tests/support/temp_dir.h"

namespace {

using zorvik_test::TempDir;

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunTool(const std::string& arguments) {
  // The tool's path is wrapped in single quotes, so callers must quote their own arguments; "2>&1"
  // makes output hold stderr as well.
  const std::string command = std::string("'") + ZORVIK_PAK_TOOL + "' " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  // If the process cannot be started, the result keeps exit code -1 and empty output.
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  const int status = ::pclose(pipe);
  // A tool killed by a signal also reports -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ReadArchived(vantor::PakInterface& pak, const std::string& name) {
  vantor::PakFile* file = pak.OpenFile(name.c_str(), "rb");
  if (file == nullptr) return "<missing>";
  // Reads at most 1 MiB, which covers the largest file here (300000 bytes).
  std::string bytes(1 << 20, '\0');
  bytes.resize(pak.ReadBytes(bytes.data(), 1, bytes.size(), file));
  pak.CloseFile(file);
  return bytes;
}

std::string ArbitraryBytes(size_t size) {
  std::string bytes;
  uint32_t seed = 7;
  for (size_t i = 0; i < size; ++i) {
    // A linear congruential step with a fixed seed gives the same bytes on every run; the top byte
    // is used because the low bits of such a generator repeat quickly.
    seed = seed * 1664525u + 1013904223u;
    bytes.push_back(static_cast<char>(seed >> 24));
  }
  return bytes;
}

class PakTool : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  }

  // The files cover CRLF text, a nested folder, a large binary, an empty file, a name with a space
  // and a file at the top level.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"data/gameSettings.xml", "<settings>\r\n</settings>\r\n"},
      {"data/levels/level_1.xml", "<level/>"},
      {"images/Tube.png", ArbitraryBytes(300000)},
      {"images/empty.jpg", ""},
      {"sounds/all bytes.ogg", ArbitraryBytes(256)},
      {"top.txt", "x"},
  };
  TempDir folder;
  TempDir out;
};

TEST_F(PakTool, ArchiveHoldsEveryByteOfTheFolder) {
  const std::string archive = out.Path("main.pak");
  const RunResult run = RunTool("pack '" + folder.Path("") + "' '" + archive + "' --time 1700000000");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  vantor::PakInterface pak;
  ASSERT_TRUE(pak.AddArchive(archive));
  for (const auto& [name, bytes] : files) EXPECT_EQ(ReadArchived(pak, name), bytes) << name;

  const std::vector<vantor::PakEntryInfo> listed = pak.ListArchivedFiles();
  ASSERT_EQ(listed.size(), files.size());
  EXPECT_EQ(listed[0].mStoredName, "data\\gameSettings.xml");
  // Finding images\empty.jpg at index 2, ahead of images\Tube.png, shows that the order is not
  // plain byte order.
  EXPECT_EQ(listed[2].mStoredName, "images\\empty.jpg");
  for (const vantor::PakEntryInfo& entry : listed)
    EXPECT_EQ(entry.mFileTime, vantor::UnixToPakFileTime(1700000000));
}

TEST_F(PakTool, SameFolderGivesTheSameBytes) {
  ASSERT_EQ(RunTool("pack '" + folder.Path("") + "' '" + out.Path("a.pak") + "'").exitCode, 0);
  // Newer modification times must not show in the archive.
  folder.Write("top.txt", "x");
  ASSERT_EQ(RunTool("pack '" + folder.Path("") + "' '" + out.Path("b.pak") + "'").exitCode, 0);
  EXPECT_EQ(ReadFile(out.Path("a.pak")), ReadFile(out.Path("b.pak")));
}

TEST_F(PakTool, ArchiveInsideTheFolderIsNotPackedIntoItself) {
  const std::string archive = folder.Path("main.pak");
  ASSERT_EQ(RunTool("pack '" + folder.Path("") + "' '" + archive + "'").exitCode, 0);
  // The second run finds the first run's main.pak inside the folder; the entry count must still be
  // six.
  ASSERT_EQ(RunTool("pack '" + folder.Path("") + "' '" + archive + "'").exitCode, 0);
  vantor::PakInterface pak;
  ASSERT_TRUE(pak.AddArchive(archive));
  EXPECT_EQ(pak.ListArchivedFiles().size(), files.size());
}

TEST_F(PakTool, ListsAnArchive) {
  const std::string archive = out.Path("main.pak");
  ASSERT_EQ(RunTool("pack '" + folder.Path("") + "' '" + archive + "' --time 0").exitCode, 0);
  const RunResult run = RunTool("list '" + archive + "'");
  ASSERT_EQ(run.exitCode, 0);
  // The size is right-aligned in a ten-character field, and time 0 prints as the Unix epoch.
  EXPECT_NE(run.output.find("    300000  1970-01-01 00:00:00  images\\Tube.png\n"), std::string::npos)
      << run.output;
}

TEST_F(PakTool, RefusesBadInput) {
  const struct {
    const char* what;
    std::string arguments;
    int exitCode;
  } cases[] = {
      {"no command", "", 2},
      {"bad time", "pack '" + folder.Path("") + "' '" + out.Path("x.pak") + "' --time soon", 2},
      {"missing folder", "pack '" + folder.Path("nowhere") + "' '" + out.Path("x.pak") + "'", 1},
      {"list a non-archive", "list '" + folder.Path("top.txt") + "'", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunTool(c.arguments).exitCode, c.exitCode) << c.what;
  // No failed run may leave an archive or a partial ".part" file behind.
  EXPECT_FALSE(std::filesystem::exists(out.Path("x.pak")));
  EXPECT_FALSE(std::filesystem::exists(out.Path("x.pak.part")));
}

}  // namespace
