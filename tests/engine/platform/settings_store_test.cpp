/*
 * Tests SettingsStore, which keeps typed integer and string values in one settings file and treats
 * backslashes in names as subkeys. It also tests GetSettingsFile, which places that file under the
 * config home. Each test works in its own folder there, cleared before and after the test. The
 * checks cover type checks on reads, names that ignore case, strings that must survive a rewrite,
 * damaged lines, and writes that replace the file whole, even when killed partway through.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/atomic_file.h"
#include "engine/platform/user_folders.h"
#include "tests/support/forked_runs.h"

namespace vantor {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so tests do not share a file; it is removed first so that no
    // earlier run's file is read.
    mFolder = GetConfigHome() /
              ("store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(mFolder);
    mFile = mFolder / "settings.ini";
  }
  void TearDown() override { std::filesystem::remove_all(mFolder); }

  void WriteRaw(const std::string& text) {
    std::filesystem::create_directories(mFolder);
    std::ofstream(mFile, std::ios::binary) << text;
  }

  std::filesystem::path mFolder;
  std::filesystem::path mFile;
};

TEST_F(SettingsStoreTest, IntegerReadsOnlyWhatWasStoredAsInteger) {
  SettingsStore store(mFile);
  // -2147483647 - 1 spells the smallest 32-bit integer without writing a literal that is out of
  // range.
  ASSERT_TRUE(store.WriteInteger("Volume", -2147483647 - 1));
  ASSERT_TRUE(store.WriteString("Name", "42"));

  int32_t number = 7;
  EXPECT_TRUE(store.ReadInteger("Volume", number));
  EXPECT_EQ(number, INT32_MIN);
  number = 7;
  EXPECT_FALSE(store.ReadInteger("Name", number));  // a string of digits is still a string
  EXPECT_FALSE(store.ReadInteger("Missing", number));
  // Failed reads leave the output variable untouched.
  EXPECT_EQ(number, 7);

  std::string text = "unchanged";
  EXPECT_FALSE(store.ReadString("Volume", text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(store.ReadString("Name", text));
  EXPECT_EQ(text, "42");

  // Overwriting changes the type.
  ASSERT_TRUE(store.WriteString("Volume", "loud"));
  EXPECT_FALSE(store.ReadInteger("Volume", number));
}

TEST_F(SettingsStoreTest, BackslashesNameSubKeysAndNamesIgnoreCase) {
  SettingsStore store(mFile);
  ASSERT_TRUE(store.WriteInteger("Level", 1));
  ASSERT_TRUE(store.WriteInteger("Profiles\\Anna\\Level", 2));
  ASSERT_TRUE(store.WriteInteger("Profiles\\Level", 3));

  int32_t value = 0;
  EXPECT_TRUE(store.ReadInteger("LEVEL", value));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(store.ReadInteger("profiles\\anna\\level", value));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(store.ReadInteger("Profiles\\Level", value));
  EXPECT_EQ(value, 3);
  // A value is found only under its full key path, so Anna's value is not reached without
  // Profiles.
  EXPECT_FALSE(store.ReadInteger("Anna\\Level", value));

  // Deleting the subkey's value leaves the top-level Level in place.
  EXPECT_TRUE(store.DeleteValue("Profiles\\Anna\\Level"));
  EXPECT_FALSE(store.ReadInteger("Profiles\\Anna\\Level", value));
  EXPECT_TRUE(store.ReadInteger("Level", value));
}

TEST_F(SettingsStoreTest, StringsKeepNewlinesBackslashesAndBracketsAcrossAWrite) {
  SettingsStore store(mFile);
  // Holds a newline, backslashes, brackets, "=", "\r\n" and a leading "#", all of which must come
  // back unchanged.
  const std::string awkward = "line one\nC:\\path\\[x]=y\r\n#not a comment";
  ASSERT_TRUE(store.WriteString("Text", awkward));
  ASSERT_TRUE(store.WriteInteger("After", 5));
  std::string text;
  // A second store on the same file reads back what the first one wrote.
  EXPECT_TRUE(SettingsStore(mFile).ReadString("Text", text));
  EXPECT_EQ(text, awkward);
  int32_t after = 0;
  EXPECT_TRUE(store.ReadInteger("After", after));
  EXPECT_EQ(after, 5);
}

TEST_F(SettingsStoreTest, ValuesUnderALaterEmptySectionStayAtTheTopAcrossAWrite) {
  // The empty section header returns the lines after it to the top level. Rewriting the file must
  // keep Top there and must not move it under Sub.
  WriteRaw("[Sub]\nInSub=dword:1\n[]\nTop=dword:2\n");
  SettingsStore store(mFile);
  ASSERT_TRUE(store.WriteInteger("Other\\New", 3));
  int32_t value = 0;
  EXPECT_TRUE(store.ReadInteger("Top", value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(store.ReadInteger("Sub\\Top", value));
  EXPECT_TRUE(store.ReadInteger("Sub\\InSub", value));
}

TEST_F(SettingsStoreTest, DamagedFilesReadAsDefaultsAndDamageStaysLocal) {
  // Each line is damaged in one way, while the good lines around them still read.
  WriteRaw(
      "Good=dword:12\n"
      "Overflow=dword:99999999999\n"
      "NotANumber=dword:12abc\n"
      "NoType=13\n"
      "BadEscape=sz:a\\q\n"
      "=dword:1\n"
      "\x01\x02\xff garbage\n"
      "[Sub\n"
      "Also=sz:fine\n");
  SettingsStore store(mFile);
  int32_t value = -1;
  EXPECT_TRUE(store.ReadInteger("Good", value));
  EXPECT_EQ(value, 12);
  // A number too large for 32 bits, trailing letters, or a missing type prefix each make the read
  // fail.
  for (const char* name : {"Overflow", "NotANumber", "NoType"})
    EXPECT_FALSE(store.ReadInteger(name, value)) << name;
  std::string text;
  EXPECT_FALSE(store.ReadString("BadEscape", text));
  EXPECT_TRUE(store.ReadString("Also", text));

  // A folder where the file should be: reads fail, writes fail, nothing crashes.
  std::filesystem::remove(mFile);
  std::filesystem::create_directories(mFile);
  EXPECT_FALSE(store.ReadInteger("Good", value));
  EXPECT_FALSE(store.WriteInteger("Good", 1));
}

TEST_F(SettingsStoreTest, WritesReplaceTheFileWithoutLeavingTemporaries) {
  SettingsStore store(mFile);
  // Three writes in a row leave only settings.ini in the folder.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.WriteInteger("Count", i));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(mFolder)) {
    files++;
    EXPECT_EQ(entry.path().filename(), "settings.ini");
  }
  EXPECT_EQ(files, 1);
}

// A write killed as it enters any of its system calls leaves the old or the
// new value, and at worst a temporary file that the next start clears.
TEST_F(SettingsStoreTest, AWriteKilledAtAnyStepLeavesNothingTheNextStartKeeps) {
  // The name extends the target's name but does not have the shape of a temporary file, so
  // clearing must leave it alone.
  const std::filesystem::path decoy = mFolder / "settings.ini.mine";
  int leftovers = 0;
  // Runs the write of Count 2 repeatedly, killing it as it enters one system call after another.
  // The first function sets up the folder with Count 1 and the decoy, and the last one checks each
  // outcome. The return value is the number of kills made, or negative where tracing is not
  // allowed.
  const int kills = zorvik_test::KillAtEverySystemCall(
      [&] {
        std::filesystem::remove_all(mFolder);
        SettingsStore(mFile).WriteInteger("Count", 1);
        std::ofstream(decoy) << "not the game's";
      },
      [] {}, [&] { SettingsStore(mFile).WriteInteger("Count", 2); },
      [&](bool killed) {
        SettingsStore store(mFile);
        // A leftover temporary file is counted before ClearInterruptedWrites removes it;
        // afterwards only the settings file and the decoy remain.
        if (!FindInterruptedWrites(mFile.string()).empty()) ++leftovers;
        store.ClearInterruptedWrites();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder))
          names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"settings.ini", "settings.ini.mine"}));
        int32_t value = 0;
        EXPECT_TRUE(store.ReadInteger("Count", value));
        // A run that was not killed must show 2; a killed run may still show the old 1.
        EXPECT_TRUE(value == 2 || (killed && value == 1)) << value;
      });
  if (kills < 0) GTEST_SKIP() << "this system does not let a process trace its children";
  EXPECT_GT(kills, 5);
  EXPECT_GT(leftovers, 0);  // some kills did leave a temporary file to clear
}

TEST(UserFolders, SettingsFileStaysInsideTheConfigFolder) {
  EXPECT_EQ(GetSettingsFile("Zorvik"), GetConfigHome() / "Zorvik" / "settings.ini");
  // Backslashes in the name become folder levels.
  EXPECT_EQ(GetSettingsFile("Company\\Game"), GetConfigHome() / "Company" / "Game" / "settings.ini");
  // Parent steps in the name are dropped, so the file stays under the config home.
  EXPECT_EQ(GetSettingsFile("..\\..\\etc"), GetConfigHome() / "etc" / "settings.ini");
}

}  // namespace
}  // namespace vantor
