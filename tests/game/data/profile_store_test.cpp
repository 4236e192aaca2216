#include "game/data/profile_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/atomic_file.h"
#include "engine/platform/settings_store.h"
#include "tests/support/forked_runs.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string Utf16(const std::wstring& text) {
  std::string bytes;
  for (wchar_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
  }
  return bytes;
}

// Everything a load gives back, in one comparable string.
std::wstring Fingerprint(CProfileStore& store) {
  std::wstringstream out;
  out << L"current=" << store.GetCurrentName() << L";";
  for (int i = 0; i < store.GetProfileCount(); ++i) {
    const CProfile& p = *store.GetProfile(i);
    out << p.mName << L"," << p.mLevel << L"," << p.mDifficulty << L"," << p.mTimeToBoss;
    for (const auto& [key, set] : p.mMedals) {
      out << L"[" << key.c_str();
      for (const auto& medal : set) out << L" " << medal.c_str();
      out << L"]";
    }
    for (const auto& [key, score] : p.mLevelScores) out << L"{" << key.c_str() << L"=" << score << L"}";
    out << L";";
  }
  for (const auto& e : store.GetHallOfFame()) out << L"hof " << e.mName << L" " << e.mScore << L";";
  for (const char* size : {"small", "medium", "big"}) {
    for (const auto& row : *store.GetSurvivalTable(size))
      out << row.mName << L" " << row.mScore << L" " << row.mSeconds << L";";
  }
  return out.str();
}

class ProfileStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<CProfileStore> Reload() {
    auto store = std::make_unique<CProfileStore>(mDir.Path("data/Zorvik"));
    store->LoadProfiles();
    return store;
  }

  zorvik_test::TempDir mDir;
  CProfileStore mStore{mDir.Path("data/Zorvik")};
};

TEST_F(ProfileStoreTest, MissingFilesGiveAnEmptyStoreWithPaddedTables) {
  mStore.LoadProfiles();
  EXPECT_EQ(mStore.GetProfileCount(), 0);
  EXPECT_EQ(mStore.GetCurrentProfile(), nullptr);
  EXPECT_TRUE(mStore.GetHallOfFame().empty());
  for (const char* size : {"small", "medium", "big"}) {
    ASSERT_EQ(mStore.GetSurvivalTable(size)->size(), 10u);
    EXPECT_EQ(mStore.GetSurvivalTable(size)->back().mName, L"empty");
  }
  EXPECT_EQ(mStore.GetCurrentLevelFile(), "data/levels/level_1.xml");
  EXPECT_EQ(mStore.GetTotalScore(), 0);
}

TEST_F(ProfileStoreTest, WritesTheProfileFileInItsFixedShape) {
  mStore.CreateProfile(L"Ab");
  mStore.AddMedal("12", "level_complete_flag");
  mStore.AddMedal("12", "award_level_gold");
  mStore.AddMedal("-1", "dialog_on_hall_of_fame");
  mStore.SetLevelScore(12, 500);
  mStore.AdvanceLevel(1);
  mStore.AddToHallOfFame();

  EXPECT_EQ(ReadFile(mDir.Path("data/Zorvik/profiles.xml")),
            "<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?>\n"
            "<root>\n"
            "    <user time_to_boss=\"0\" level=\"2\" difficult=\"1\">\n"
            "        <medals>\n"
            "            <level_-1 medal_0=\"dialog_on_hall_of_fame\" />\n"
            "            <level_12 level_scores=\"500\" medal_0=\"award_level_gold\" "
            "medal_1=\"level_complete_flag\" />\n"
            "        </medals>\n"
            "    </user>\n"
            "    <hall_of_fame>\n"
            "        <result scores=\"500\" gold=\"1\" silver=\"0\" bronze=\"0\" name=\"65 98 \" />\n"
            "    </hall_of_fame>\n"
            "</root>\n");
  EXPECT_EQ(ReadFile(mDir.Path("data/Zorvik/profiles.names")), Utf16(L"Ab\nAb\n"));
  std::string results = ReadFile(mDir.Path("data/Zorvik/best_results.dat"));
  EXPECT_EQ(results.substr(0, Utf16(L"big empty 0 0 \n").size()), Utf16(L"big empty 0 0 \n"));
  EXPECT_EQ(results.size(), Utf16(L"big empty 0 0 \n").size() * 10 +
                                Utf16(L"medium empty 0 0 \n").size() * 10 +
                                Utf16(L"small empty 0 0 \n").size() * 10);
}

TEST_F(ProfileStoreTest, CyrillicNamesRoundTripThroughAllThreeFiles) {
  const std::wstring ivan = L"Иван";
  mStore.CreateProfile(L"Ab");
  mStore.CreateProfile(ivan);
  mStore.SetLevelScore(3, 70);
  mStore.AddMedal("3", "level_complete_flag");
  mStore.AddToHallOfFame();
  mStore.AddSurvivalResult("medium", 900, 61);

  EXPECT_NE(ReadFile(mDir.Path("data/Zorvik/profiles.xml")).find("name=\"1048 1074 1072 1085 \""),
            std::string::npos);
  EXPECT_NE(ReadFile(mDir.Path("data/Zorvik/profiles.names")).find(Utf16(ivan + L"\n")), std::string::npos);

  auto loaded = Reload();
  EXPECT_EQ(Fingerprint(*loaded), Fingerprint(mStore));
  EXPECT_EQ(loaded->GetCurrentName(), ivan);
  EXPECT_EQ(loaded->GetHallOfFame().at(0).mName, ivan);
  EXPECT_EQ(loaded->GetSurvivalTable("medium")->at(0).mName, ivan);
  EXPECT_EQ(loaded->GetLevelScore(3), 70);
}

TEST_F(ProfileStoreTest, NamesOutsideTheBasicPlaneAndWithSpacesSurvive) {
  const std::wstring name = L"Ann \U0001F600 Lee";
  mStore.CreateProfile(name);
  mStore.AddSurvivalResult("big", 10, 3);
  mStore.AddToHallOfFame();
  auto loaded = Reload();
  EXPECT_EQ(loaded->GetCurrentName(), name);
  EXPECT_EQ(loaded->GetSurvivalTable("big")->at(0).mName, name);
  EXPECT_EQ(loaded->GetHallOfFame().at(0).mName, name);
}

TEST_F(ProfileStoreTest, AnEmptyNameDoesNotShiftTheNamesOfLaterProfiles) {
  mStore.CreateProfile(L"first");
  mStore.CreateProfile(L"");
  mStore.CreateProfile(L"third");
  mStore.SetCurrentName(L"");
  auto loaded = Reload();
  ASSERT_EQ(loaded->GetProfileCount(), 3);
  EXPECT_EQ(loaded->GetProfile(0)->mName, L"first");
  EXPECT_EQ(loaded->GetProfile(1)->mName, L"");
  EXPECT_EQ(loaded->GetProfile(2)->mName, L"third");
  EXPECT_EQ(loaded->GetCurrentName(), L"");
}

TEST_F(ProfileStoreTest, ReadsHandWrittenFilesByTheLineAndElementRules) {
  mDir.Write("data/Zorvik/profiles.xml",
             "<root><user level='4' difficult='2'><medals><ab x='m'/><level_7 level_scores='30' medal_0='a'/>"
             "</medals></user><user/><hall_of_fame><result scores='9' name='72 105'/></hall_of_fame></root>");
  // Empty lines vanish, a tab becomes four spaces, "\n" becomes a line feed;
  // the second profile finds no line and gets an empty name.
  mDir.Write("data/Zorvik/profiles.names", Utf16(L"\n\nA\tB\nA\tB\nx\\ny"));
  mDir.Write("data/Zorvik/best_results.dat",
             Utf16(L"small Bo 5 2 \nhuge X 1 1 \nsmall 3 4\nsmall Al 3 1 \n"));
  mStore.LoadProfiles();

  EXPECT_EQ(mStore.GetCurrentName(), L"A    B");
  ASSERT_EQ(mStore.GetProfileCount(), 2);
  EXPECT_EQ(mStore.GetProfile(0)->mName, L"A    B");
  EXPECT_EQ(mStore.GetProfile(1)->mName, L"x\ny");
  EXPECT_EQ(mStore.GetProfile(0)->mLevel, 4);
  EXPECT_EQ(mStore.GetProfile(0)->mDifficulty, 2);
  EXPECT_TRUE(mStore.HasMedal(7, "a"));
  EXPECT_EQ(mStore.GetLevelScore(7), 30);
  EXPECT_EQ(mStore.GetProfile(0)->mMedals.count("ab"), 1u);  // a name of six or fewer is the key itself
  EXPECT_EQ(mStore.GetProfile(1)->mLevel, 1);
  ASSERT_EQ(mStore.GetHallOfFame().size(), 1u);
  EXPECT_EQ(mStore.GetHallOfFame()[0].mName, L"Hi");
  const auto& small = *mStore.GetSurvivalTable("small");
  ASSERT_EQ(small.size(), 10u);
  EXPECT_EQ(small[0].mName, L"Bo");
  EXPECT_EQ(small[1].mName, L"Al");
  EXPECT_EQ(small[2].mName, L"empty");

  std::string noNames = mDir.Path("data/Zorvik/profiles.names");
  std::filesystem::remove(noNames);
  mStore.LoadProfiles();
  EXPECT_EQ(mStore.GetProfile(0)->mName, L"dummy");
  EXPECT_EQ(mStore.GetCurrentProfile(), nullptr);
}

TEST_F(ProfileStoreTest, DeletingTheCurrentProfileSelectsTheFirstAndTheLastLeavesNone) {
  mStore.CreateProfile(L"a");
  mStore.CreateProfile(L"b");
  mStore.CreateProfile(L"c");
  mStore.DeleteProfile(L"nobody");
  EXPECT_EQ(mStore.GetProfileCount(), 3);

  mStore.DeleteProfile(L"c");
  EXPECT_EQ(mStore.GetCurrentName(), L"a");
  mStore.DeleteProfile(L"b");
  EXPECT_EQ(mStore.GetCurrentName(), L"a");
  mStore.DeleteProfile(L"a");
  EXPECT_EQ(mStore.GetCurrentName(), L"a");
  EXPECT_EQ(mStore.GetCurrentProfile(), nullptr);

  auto loaded = Reload();
  EXPECT_EQ(loaded->GetProfileCount(), 0);
  EXPECT_EQ(loaded->GetCurrentProfile(), nullptr);
}

// A dialog passes the name it shows, which is the profile's own string in the
// store: erasing the profile must not change the name being compared.
TEST_F(ProfileStoreTest, DeletingByANameTakenFromTheStoreItself) {
  for (const wchar_t* name : {L"a", L"b", L"c"}) mStore.CreateProfile(name);
  mStore.DeleteProfile(mStore.GetProfile(1)->mName);
  EXPECT_EQ(mStore.GetCurrentName(), L"c");
  ASSERT_EQ(mStore.GetProfileCount(), 2);
  EXPECT_EQ(mStore.GetProfile(1)->mName, L"c");

  mStore.DeleteProfile(mStore.GetCurrentProfile()->mName);  // the current one, by its own name
  EXPECT_EQ(mStore.GetCurrentName(), L"a");

  // A store loaded with one profile has no room for a second: adding one
  // moves the list while the name is still to be read.
  auto loaded = Reload();
  ASSERT_EQ(loaded->GetProfileCount(), 1);
  loaded->CreateProfile(loaded->GetProfile(0)->mName);
  EXPECT_EQ(loaded->GetCurrentName(), L"a");
  EXPECT_EQ(loaded->GetProfile(1)->mName, L"a");
}

TEST_F(ProfileStoreTest, ProgressOnlyAdvancesFromTheLevelReached) {
  mStore.CreateProfile(L"p");
  mStore.AdvanceLevel(1);
  mStore.AdvanceLevel(1);  // replaying an older level
  mStore.AdvanceLevel(5);
  EXPECT_EQ(mStore.GetCurrentProfile()->mLevel, 2);
  EXPECT_EQ(mStore.GetCurrentLevelFile(), "data/levels/level_2.xml");
}

TEST_F(ProfileStoreTest, DifficultyWrapsBothWays) {
  mStore.DifficultyUp();  // without a profile: nothing to change, nothing breaks
  mStore.CreateProfile(L"p");
  mStore.DifficultyUp();
  EXPECT_EQ(mStore.GetCurrentProfile()->mDifficulty, 2);
  mStore.DifficultyUp();
  EXPECT_EQ(mStore.GetCurrentProfile()->mDifficulty, 0);
  mStore.DifficultyDown();
  EXPECT_EQ(mStore.GetCurrentProfile()->mDifficulty, 2);
  EXPECT_EQ(Reload()->GetCurrentProfile()->mDifficulty, 2);
}

TEST_F(ProfileStoreTest, MedalsScoresAndTheirQueries) {
  mStore.CreateProfile(L"p");
  mStore.AddMedal("3", "award_level_gold");
  mStore.AddMedal("4", "award_level_gold");
  mStore.AddMedal("4", "level_complete_flag");
  mStore.SetLevelScore(3, 10);
  mStore.SetLevelScore(3, 25);
  mStore.SetLevelScore(4, 5);
  mStore.ClearMedals("4");
  mStore.ClearMedals("9");

  EXPECT_EQ(mStore.CountMedal("award_level_gold"), 1);
  EXPECT_TRUE(mStore.HasLevelEntry(4));  // cleared, but won before
  EXPECT_FALSE(mStore.HasLevelEntry(9));
  EXPECT_EQ(mStore.GetTotalScore(), 30);
  EXPECT_EQ(mStore.GetMedals(3), std::set<std::string>{"award_level_gold"});

  mStore.SetCurrentName(L"nobody");
  EXPECT_EQ(mStore.GetTotalScore(), 0);
  EXPECT_FALSE(mStore.HasMedal(3, "award_level_gold"));
  mStore.AddMedal("5", "x");  // ignored without a current profile
  mStore.SetCurrentName(L"p");
  EXPECT_FALSE(mStore.HasLevelEntry(5));
}

TEST_F(ProfileStoreTest, SurvivalRowsEnterOnlyAboveTheTenthAndAfterEqualScores) {
  mStore.CreateProfile(L"old");
  for (int score = 100; score >= 10; score -= 10) mStore.AddSurvivalResult("small", score, 1);
  mStore.SetCurrentName(L"new");

  mStore.AddSurvivalResult("small", 10, 2);  // equal to the tenth: not entered
  EXPECT_EQ(mStore.GetSurvivalTable("small")->back().mName, L"old");
  mStore.AddSurvivalResult("small", 11, 2);
  ASSERT_EQ(mStore.GetSurvivalTable("small")->size(), 10u);
  EXPECT_EQ(mStore.GetSurvivalTable("small")->back().mScore, 11);
  EXPECT_EQ(mStore.GetSurvivalTable("small")->back().mName, L"new");

  mStore.AddSurvivalResult("small", 100, 2);  // ties go after the old row
  EXPECT_EQ(mStore.GetSurvivalTable("small")->at(0).mName, L"old");
  EXPECT_EQ(mStore.GetSurvivalTable("small")->at(1).mName, L"new");
  mStore.AddSurvivalResult("huge", 1000, 2);
  EXPECT_EQ(Fingerprint(*Reload()), Fingerprint(mStore));
}

TEST_F(ProfileStoreTest, HallOfFameKeepsTheTenBestInStableOrder) {
  mStore.CreateProfile(L"p");
  for (int i = 0; i < 10; ++i) {
    mStore.SetLevelScore(1, 100 + i);
    mStore.AddToHallOfFame();
  }
  mStore.SetLevelScore(1, 50);
  mStore.AddToHallOfFame();
  ASSERT_EQ(mStore.GetHallOfFame().size(), 10u);
  EXPECT_EQ(mStore.GetHallOfFame().front().mScore, 109);
  EXPECT_EQ(mStore.GetHallOfFame().back().mScore, 100);
  EXPECT_EQ(mStore.GetLastHallOfFameEntry().mScore, 50);

  mStore.SetLevelScore(1, 109);
  mStore.AddMedal("1", "award_level_silver");
  mStore.AddToHallOfFame();
  EXPECT_EQ(mStore.GetHallOfFame()[0].mSilver, 0);  // the older 109 stays first
  EXPECT_EQ(mStore.GetHallOfFame()[1].mSilver, 1);
}

// Fails the n-th file operation and every later one, as a crash at that point
// would; a failing write leaves half its bytes behind.
class CCrashingFiles final : public CSaveFileSystem {
 public:
  explicit CCrashingFiles(int crashAt) : mCrashAt(crashAt), mDisk(MakeDiskSaveFileSystem()) {}

  bool WriteFile(const std::string& path, std::string_view bytes) override {
    if (Crashed()) {
      std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
      return false;
    }
    return mDisk->WriteFile(path, bytes);
  }
  bool RenameFile(const std::string& from, const std::string& to) override {
    return !Crashed() && mDisk->RenameFile(from, to);
  }
  bool RemoveFile(const std::string& path) override { return !Crashed() && mDisk->RemoveFile(path); }

  int mCalls = 0;

 private:
  bool Crashed() { return mCalls++ >= mCrashAt; }
  int mCrashAt;
  std::unique_ptr<CSaveFileSystem> mDisk;
};

// A disk that fills up, or a folder turned read-only, while the game runs:
// writes fail until room is made again.
class CFullDisk final : public CSaveFileSystem {
 public:
  bool WriteFile(const std::string& path, std::string_view bytes) override {
    return !mFull && mDisk->WriteFile(path, bytes);
  }
  bool RenameFile(const std::string& from, const std::string& to) override { return mDisk->RenameFile(from, to); }
  bool RemoveFile(const std::string& path) override { return mDisk->RemoveFile(path); }

  bool mFull = false;

 private:
  std::unique_ptr<CSaveFileSystem> mDisk = MakeDiskSaveFileSystem();
};

TEST_F(ProfileStoreTest, WhenSavesFailTheLastGoodSaveStaysAndThePlayerIsToldOnce) {
  const std::string folder = mDir.Path("full");
  auto files = std::make_unique<CFullDisk>();
  CFullDisk* disk = files.get();
  CProfileStore store(folder, std::move(files));
  int told = 0;
  store.SetSaveFailedHandler([&] { ++told; });
  store.CreateProfile(L"a");
  store.AdvanceLevel(3);
  const std::wstring lastGood = Fingerprint(store);

  disk->mFull = true;
  store.CreateProfile(L"b");
  store.AdvanceLevel(4);
  EXPECT_FALSE(store.SaveProfiles());
  EXPECT_EQ(told, 1);
  CProfileStore reloaded(folder);
  reloaded.LoadProfiles();
  EXPECT_EQ(Fingerprint(reloaded), lastGood);

  disk->mFull = false;
  EXPECT_TRUE(store.SaveProfiles());
  disk->mFull = true;
  store.AdvanceLevel(5);
  EXPECT_EQ(told, 2);  // failing again after a good save is news again
}

TEST_F(ProfileStoreTest, ASaveInterruptedAtAnyStepLeavesTheOldOrTheNewStore) {
  for (int crashAt = 0;; ++crashAt) {
    SCOPED_TRACE(crashAt);
    zorvik_test::TempDir dir;
    const std::string folder = dir.Path("store");
    CProfileStore before(folder);
    before.CreateProfile(L"a");
    before.CreateProfile(L"b");
    const std::wstring oldState = Fingerprint(before);

    auto files = std::make_unique<CCrashingFiles>(crashAt);
    CCrashingFiles* counter = files.get();
    CProfileStore crashing(folder, std::move(files));
    crashing.LoadProfiles();
    // Deleting a profile in the middle is what a mix of old and new files
    // would turn into wrong names.
    crashing.DeleteProfile(L"a");
    const std::wstring newState = Fingerprint(crashing);
    const bool finished = counter->mCalls <= crashAt;

    CProfileStore after(folder);
    after.LoadProfiles();
    const std::wstring loaded = Fingerprint(after);
    EXPECT_TRUE(loaded == oldState || loaded == newState) << std::string(loaded.begin(), loaded.end());
    if (finished) {
      EXPECT_EQ(loaded, newState);
      break;
    }
  }
}

// A real save killed as it enters any of its system calls may leave
// temporary files beside the pending files and the commit marker; the next
// load clears them, keeps files that only look alike, and finds the old or
// the new store.
TEST_F(ProfileStoreTest, TheNextStartClearsWhatASaveKilledAtAnyStepLeftBehind) {
  const std::string folder = mDir.Path("killed");
  auto createProfiles = [](CProfileStore& store) {
    for (const wchar_t* name : {L"a", L"b", L"c"}) store.CreateProfile(name);
  };
  CProfileStore model(mDir.Path("model"));
  createProfiles(model);
  const std::wstring oldState = Fingerprint(model);
  model.DeleteProfile(L"a");
  const std::wstring newState = Fingerprint(model);

  const std::vector<std::string> saved = {"best_results.dat", "profiles.names", "profiles.xml",
                                          "profiles.xml.bak"};
  const std::vector<std::string> decoys = {"notes.Ab3xY9", "profiles.xml.mine00"};
  auto listFolder = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  std::vector<std::string> kept = saved;
  kept.insert(kept.end(), decoys.begin(), decoys.end());
  std::sort(kept.begin(), kept.end());

  // The old store is written once and copied before each run.
  const std::string original = mDir.Path("original");
  CProfileStore before(original);
  createProfiles(before);
  for (const std::string& decoy : decoys) std::ofstream(original + "/" + decoy) << "not the game's";

  std::unique_ptr<CProfileStore> store;
  int leftovers = 0;
  const int kills = zorvik_test::KillAtEverySystemCall(
      [&] {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(original, folder);
      },
      [&] {
        store = std::make_unique<CProfileStore>(folder);
        store->LoadProfiles();
      },
      [&] { store->DeleteProfile(L"a"); },
      [&](bool killed) {
        // Anything but the saved files, the decoys, pending files and the
        // marker is a temporary file of a killed write.
        for (const std::string& name : listFolder()) {
          if (std::find(kept.begin(), kept.end(), name) == kept.end() && !name.ends_with(".new") &&
              name != "save.commit")
            ++leftovers;
        }
        CProfileStore after(folder);
        after.LoadProfiles();
        const std::wstring loaded = Fingerprint(after);
        EXPECT_TRUE(loaded == newState || (killed && loaded == oldState))
            << std::string(loaded.begin(), loaded.end());
        EXPECT_EQ(listFolder(), kept);
      });
  if (kills < 0) GTEST_SKIP() << "this system does not let a process trace its children";
  EXPECT_GT(kills, 20);
  EXPECT_GT(leftovers, 0);  // some kills did leave temporary files to clear
}

// The game saves the store and the settings again and again; killed at any
// moment, it must leave the last complete save or the one before it, whole.
// The child saves two different states in turn, each with its settings value,
// and is killed 1000 times: every load afterwards finds one of the two
// states, never a mix of them and never an empty store or settings file.
TEST_F(ProfileStoreTest, SavesKilledAtRandomMomentsAlwaysLeaveOneWholeState) {
  // SIGKILL loses nothing a process has handed to the system, so a memory
  // file system shows the same as a disk, a thousand times faster.
  zorvik_test::TempDir diskFolder;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm") / ("zorvik-kill-" + std::to_string(getpid()))
                                         : std::filesystem::path(diskFolder.Path("kill"));
  struct RemoveAtEnd {
    std::filesystem::path mPath;
    ~RemoveAtEnd() { std::filesystem::remove_all(mPath); }
  } removeAtEnd{base};
  const std::string folder = (base / "looped").string();
  const std::filesystem::path settingsFile = base / "looped-settings" / "settings.ini";
  auto buildFirst = [](CProfileStore& store) {
    for (const wchar_t* name : {L"Anna", L"Bo", L"Cy"}) store.CreateProfile(name);
    store.AdvanceLevel(7);
    store.AddMedal("7", "gold");
    store.SetLevelScore(7, 1200);
    store.AddSurvivalResult("small", 900, 61);
  };
  auto buildSecond = [](CProfileStore& store) {
    for (const wchar_t* name : {L"Dee", L"Eli"}) store.CreateProfile(name);
    store.DifficultyUp();
    store.AddToHallOfFame();
    store.AddSurvivalResult("big", 40, 9);
  };
  // The two stores are made here; each child inherits them as they stand.
  CProfileStore firstStore(folder), secondStore(folder);
  buildFirst(firstStore);
  buildSecond(secondStore);
  const std::wstring first = Fingerprint(firstStore), second = Fingerprint(secondStore);
  ASSERT_NE(first, second);
  const std::string firstText(300, 'a'), secondText(200, 'b');
  vantor::SettingsStore settings(settingsFile);
  ASSERT_TRUE(settings.WriteInteger("MusicVolume", 70));
  ASSERT_TRUE(settings.WriteString("Sub\\Key\\Note", "kept"));
  auto saveBoth = [&] {
    firstStore.SaveProfiles();
    settings.WriteString("Profile", firstText);
    secondStore.SaveProfiles();
    settings.WriteString("Profile", secondText);
  };
  // Kills fall anywhere in up to two rounds of saving, however fast the disk.
  const auto begin = std::chrono::steady_clock::now();
  saveBoth();
  const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);

  int goodLoads = 0, interruptedSaves = 0;
  const int kills = zorvik_test::KillAtRandomMoments(
      1000, 27, static_cast<int>(2 * round.count()), [] {},
      [&] {
        for (;;) saveBoth();
      },
      [&] {
        // Anything beside the saved files is the trace of a save cut short.
        const std::set<std::string> saved = {"best_results.dat", "profiles.names", "profiles.xml",
                                             "profiles.xml.bak"};
        bool pending = !vantor::FindInterruptedWrites(settingsFile.string()).empty();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
          pending = pending || !saved.contains(entry.path().filename().string());
        if (pending) ++interruptedSaves;

        CProfileStore store(folder);
        store.LoadProfiles();
        const std::wstring loaded = Fingerprint(store);
        settings.ClearInterruptedWrites();
        int32_t volume = 0;
        std::string note, profile;
        const bool settingsWhole = settings.ReadInteger("MusicVolume", volume) && volume == 70 &&
                                   settings.ReadString("Sub\\Key\\Note", note) && note == "kept" &&
                                   settings.ReadString("Profile", profile) &&
                                   (profile == firstText || profile == secondText);
        EXPECT_TRUE(loaded == first || loaded == second) << std::string(loaded.begin(), loaded.end());
        EXPECT_TRUE(settingsWhole) << profile.size();
        if ((loaded == first || loaded == second) && settingsWhole) ++goodLoads;
      });
  EXPECT_EQ(kills, 1000);
  EXPECT_EQ(goodLoads, 1000);
  // How many kills land inside a save depends on the machine's speed (a slow
  // sanitizer build may hit none); the test at every system call above makes
  // sure every point inside a save is killed at least once.
  std::printf("killed %d times, %d good loads, %d kills interrupted a save\n", kills, goodLoads, interruptedSaves);
}

TEST_F(ProfileStoreTest, ADamagedProfileFileIsKeptAsideAndTheLastGoodCopyUsed) {
  mStore.CreateProfile(L"a");
  mStore.CreateProfile(L"b");
  mStore.SetLevelScore(2, 40);
  mStore.AddMedal("2", "level_complete_flag");
  const std::wstring saved = Fingerprint(mStore);
  const std::string damaged = "<root><user level='3'";
  mDir.Write("data/Zorvik/profiles.xml", damaged);

  auto loaded = Reload();
  EXPECT_EQ(Fingerprint(*loaded), saved);
  EXPECT_EQ(ReadFile(mDir.Path("data/Zorvik/profiles.xml.damaged")), damaged);

  mDir.Write("data/Zorvik/profiles.xml", damaged);
  loaded = Reload();
  loaded->AdvanceLevel(1);
  EXPECT_EQ(ReadFile(mDir.Path("data/Zorvik/profiles.xml.damaged")), damaged);
  EXPECT_EQ(ReadFile(mDir.Path("data/Zorvik/profiles.xml.damaged.2")), damaged);
  EXPECT_EQ(Reload()->GetProfile(1)->mLevel, 2);
}

}  // namespace
}  // namespace zorvik
