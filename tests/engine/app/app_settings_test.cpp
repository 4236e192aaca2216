/*
 * Tests how the application reads, writes and clears its stored settings, each test under its own
 * key that names a file given by GetSettingsFile. The stored InProgress flag links one run to the
 * next: Init sets it and Shutdown clears it. LoadSettings maps stored values onto members,
 * SaveSettings writes them back, and ClearSettings removes them so later runs start fresh. A key
 * can also be replaced by a localised string, or be empty and turn storage off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/settings_store.h"
#include "engine/platform/user_folders.h"
#include "tests/support/headless_app.h"

namespace vantor {
namespace {

using testing::HeadlessApp;

TEST(AppSettings, InProgressLeftByAKilledRunMarksTheNextStartUngraceful) {
  const std::string key = "ZorvikTestInProgress";
  {
    HeadlessApp first(key);
    first.ClearSettings();
    first.Init();
    // After ClearSettings no InProgress flag is stored, so this first start counts as graceful.
    EXPECT_TRUE(first.mLastShutdownWasGraceful);
    // Destroyed without Shutdown or Start: as if the process had been killed.
  }
  {
    HeadlessApp second(key);
    second.Init();
    // The first run left InProgress set. This run's Shutdown clears it, so the third start is
    // graceful again.
    EXPECT_FALSE(second.mLastShutdownWasGraceful);
    second.Shutdown();
  }
  HeadlessApp third(key);
  third.Init();
  EXPECT_TRUE(third.mLastShutdownWasGraceful);
  third.ClearSettings();
}

// The copy that holds the single-instance lock clears the temporary files of
// settings writes killed in an earlier run.
TEST(AppSettings, StartClearsWhatKilledSettingsWritesLeftBehind) {
  const std::string key = "ZorvikTestLeftovers";
  const std::filesystem::path file = GetSettingsFile(key);
  std::filesystem::create_directories(file.parent_path());
  // A file beside the settings file whose name extends it, as an interrupted write would leave.
  const std::filesystem::path leftover = file.string() + ".k7Q2zP";
  std::ofstream(leftover) << "MusicVolume=dwo";
  {
    HeadlessApp app(key);
    app.mProductName = "ZorvikTestLeftovers";
    // Only the copy holding the single-instance lock removes such files.
    app.mOnlyOneInstance = true;
    app.Init();
    EXPECT_FALSE(std::filesystem::exists(leftover));
    app.Shutdown();
  }
  HeadlessApp(key).ClearSettings();
}

TEST(AppSettings, StoredValuesReachTheirMembersAndWrongTypesAreIgnored) {
  const std::string key = "ZorvikTestValues";
  SettingsStore store(GetSettingsFile(key));
  std::filesystem::remove(store.GetFile());
  store.WriteInteger("MusicVolume", 40);
  // SfxVolume is stored as a string, so the default 0.85 stays.
  store.WriteString("SfxVolume", "90");  // not an integer: the default stays
  store.WriteInteger("Muted", 1);
  store.WriteInteger("ScreenMode", 0);
  store.WriteInteger("PreferredX", 33);
  store.WriteInteger("PreferredY", 44);
  store.WriteInteger("CustomCursors", 0);
  store.WriteInteger("WaitForVSync", 1);

  HeadlessApp app(key);
  // These preset members are overwritten by the stored values: ScreenMode 0 makes the app windowed
  // and CustomCursors 0 turns custom cursors off.
  app.mIsWindowed = false;
  app.mCustomCursorsEnabled = true;
  app.LoadSettings();
  // Volumes are stored as percentages, so 40 becomes 0.40.
  EXPECT_DOUBLE_EQ(app.mMusicVolume, 0.40);
  EXPECT_DOUBLE_EQ(app.mSfxVolume, 0.85);
  EXPECT_EQ(app.mMuteCount, 1);
  EXPECT_TRUE(app.mIsWindowed);
  EXPECT_EQ(app.mPreferredX, 33);
  EXPECT_EQ(app.mPreferredY, 44);
  EXPECT_FALSE(app.mCustomCursorsEnabled);
  EXPECT_TRUE(app.mWaitForVSync);

  app.mSfxVolume = 0.57;
  app.SaveSettings();
  int32_t value = 0;
  EXPECT_TRUE(store.ReadInteger("SfxVolume", value));
  // 0.57 * 100 comes out slightly under 57 in double arithmetic, so truncation stores 56.
  EXPECT_EQ(value, 56);  // volume x 100, truncated
  EXPECT_TRUE(store.ReadInteger("ScreenMode", value));
  EXPECT_EQ(value, 0);
  std::filesystem::remove(store.GetFile());
}

TEST(AppSettings, EmptyRegistryKeyReadsAndWritesNothing) {
  // With an empty key nothing is read or written. Save and Load report false, and Load leaves the
  // value untouched.
  HeadlessApp app("");
  std::filesystem::path rootFile = GetSettingsFile("");
  std::filesystem::remove(rootFile);
  app.Init();
  app.SaveSettings();
  EXPECT_FALSE(std::filesystem::exists(rootFile));
  int value = 5;
  EXPECT_FALSE(app.SaveSettingInt("Anything", 1));
  EXPECT_FALSE(app.LoadSettingInt("Anything", value));
  EXPECT_EQ(value, 5);
}

TEST(AppSettings, LocalisedRegistryKeyReplacesTheConfiguredOne) {
  HeadlessApp app("ZorvikTestOriginal");
  // During LoadSettings the localised "RegistryKey" string replaces the configured key, and the
  // settings file is created under the new name.
  app.SetString("RegistryKey", L"ZorvikTestLocalised");
  app.LoadSettings();
  EXPECT_EQ(app.mRegistryKey, "ZorvikTestLocalised");
  EXPECT_TRUE(std::filesystem::exists(GetSettingsFile("ZorvikTestLocalised")));
  app.ClearSettings();
}

}  // namespace
}  // namespace vantor
