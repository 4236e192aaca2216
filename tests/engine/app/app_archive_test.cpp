/*
 * Checks how Init of a headless application finds files through the archive "main.pak" in the
 * folder named by mChangeDirTo, and how it ends the program when that setup is broken. Each test
 * builds a temporary folder holding an archive encoded by PakArchiveBuilder and loose files on
 * disk. Init changes the process's working directory, so each test saves the previous directory
 * and restores it after the app has gone.
 */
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
  // The archive stores its entry with backslashes while the reads below use forward slashes, so a
  // lookup has to match across both separators.
  folder.Write("main.pak", zorvik_test::PakArchiveBuilder().Add("data\\packed.txt", "from the archive").BuildEncoded());
  folder.Write("data/loose.txt", "from the disk");
  std::filesystem::path previous = std::filesystem::current_path();
  {
    testing::HeadlessApp app;
    app.mChangeDirTo = folder.Path("");
    app.Init();
    // While the app lives, the global PakInterface instance is the app's own.
    ASSERT_EQ(PakInterface::Instance(), app.GetPakInterface());

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(PakReadWholeFile("data/packed.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the archive");
    ASSERT_TRUE(PakReadWholeFile("data/loose.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the disk");
  }
  std::filesystem::current_path(previous);
  // Ending the app in the block above also resets the global instance to null.
  EXPECT_EQ(PakInterface::Instance(), nullptr);
}

// A broken installation is named to the player and the program ends, instead
// of a window that shows nothing.
TEST(AppArchive, AMissingFileOrADamagedArchiveIsNamedAndEndsTheProgram) {
  struct Case {
    const char* name;
    bool archive, damagedArchive, looseFile;
    // The message field is a substring expected in the one message box shown.
    const char* message;  // empty: the program starts
  };
  const Case cases[] = {
      {"all there", true, false, true, ""},
      {"archive only", true, false, false, ""},
      {"loose files only", false, false, true, ""},
      {"file missing, archive there", true, false, false, "\"data/needed.txt\" is missing from"},
      {"file and archive missing", false, false, false, "there is no \"main.pak\" there"},
      {"damaged archive", true, true, true, "\"main.pak\" in"},
  };
  std::filesystem::path previous = std::filesystem::current_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zorvik_test::TempDir folder;
    zorvik_test::PakArchiveBuilder archive;
    archive.Add("data\\packed.txt", "from the archive");
    // The needed file goes into the archive only when the case must start without a loose copy
    // ("archive only"). So in "file missing, archive there" the archive lacks it.
    if (std::string(c.message).empty() && !c.looseFile) archive.Add("data\\needed.txt", "from the archive");
    std::string bytes = archive.BuildEncoded();
    // Flipping bits of the first byte breaks the encoding, so opening fails and the message names
    // "main.pak".
    if (c.damagedArchive) bytes[0] ^= 0x55;
    if (c.archive) folder.Write("main.pak", bytes);
    if (c.looseFile) folder.Write("data/needed.txt", "on disk");
    {
      testing::HeadlessApp app;
      app.mChangeDirTo = folder.Path("");
      // Init checks each listed file through the archive or the disk.
      app.mRequiredFiles = {"data/needed.txt"};
      app.Init();
      const std::vector<std::string>& shown = app.Window().GetMessageBoxes();
      if (std::string(c.message).empty()) {
        EXPECT_TRUE(app.mExitCodes.empty());
        EXPECT_TRUE(shown.empty());
      } else {
        // A failed start records exit code 1 exactly once and shows exactly one message box.
        EXPECT_EQ(app.mExitCodes, std::vector<int>{1});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(c.message), std::string::npos) << shown[0];
      }
    }
    // Restored on each pass, because every Init changed the directory again.
    std::filesystem::current_path(previous);
  }
}

}  // namespace
}  // namespace vantor
