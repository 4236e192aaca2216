// Everything the game remembers between runs: the player profiles, the hall of
// fame and the three survival tables, kept in "profiles.xml",
// "profiles.names" and "best_results.dat" in the user data folder and written
// back in full after every change.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/profile.h"
#include "game/data/save_files.h"

namespace zorvik {

class CXmlNode;

class CProfileStore final {
 public:
  // `folder` holds the three files (the user data folder in the game, a
  // scratch folder in tests); empty means the working folder.
  explicit CProfileStore(std::string folder,
                         std::unique_ptr<CSaveFileSystem> files = MakeDiskSaveFileSystem());

  void LoadProfiles();
  // False when the new state could not be written; the files then still hold
  // the previous state (or the new one, once the next load finishes it).
  bool SaveProfiles();
  // Called when a save fails (a read-only folder, a full disk) after the
  // last one succeeded, so the player can be told that progress is not kept.
  void SetSaveFailedHandler(std::function<void()> handler) { mSaveFailed = std::move(handler); }

  CProfile* GetCurrentProfile();
  const std::wstring& GetCurrentName() const { return mCurrentName; }
  void SetCurrentName(const std::wstring& name);
  int GetProfileCount() const { return static_cast<int>(mProfiles.size()); }
  CProfile* GetProfile(int index);
  bool ProfileExists(const std::wstring& name) const;
  // Both take the name by value: a caller may well pass a profile's own name
  // from this store, which changing the list would otherwise pull away.
  void CreateProfile(std::wstring name);
  void DeleteProfile(std::wstring name);

  void DifficultyUp();
  void DifficultyDown();
  void AdvanceLevel(int level);
  void SetTimeToBoss(int value);
  void AddTimeToBoss(int value);

  std::set<std::string> GetMedals(int level);
  bool HasMedal(int level, const std::string& medal);
  bool HasLevelEntry(int level);
  int CountMedal(const std::string& medal);
  void ClearMedals(const std::string& levelKey);
  void AddMedal(const std::string& levelKey, const std::string& medal);
  void SetLevelScore(int level, int score);
  int GetLevelScore(int level);
  int GetTotalScore();
  std::string GetCurrentLevelFile();

  // `size` is "small", "medium" or "big".
  void AddSurvivalResult(const std::string& size, int score, int seconds);
  const std::vector<CSurvivalResult>* GetSurvivalTable(const std::string& size) const;

  void AddToHallOfFame();
  const std::vector<CHallOfFameEntry>& GetHallOfFame() const { return mHallOfFame; }
  // Zero score and the name "empty" until an entry is added in this run.
  const CHallOfFameEntry& GetLastHallOfFameEntry() const { return mLastHallOfFameEntry; }
  // The map forgets the fresh entry, so the hall of fame stops pointing at it.
  void ClearLastHallOfFameName() { mLastHallOfFameEntry.mName.clear(); }

 private:
  std::vector<CSurvivalResult>* SurvivalTable(const std::string& size);
  std::unique_ptr<CXmlNode> ReadProfilesXml();
  void ReadProfiles(const CXmlNode& root);
  void ReadNames();
  void ReadHallOfFame(const CXmlNode& root);
  std::unique_ptr<CXmlNode> BuildProfilesXml() const;
  std::string Path(const std::string& name) const;

  std::string mFolder;
  std::unique_ptr<CSaveFileSystem> mFiles;
  std::vector<CSurvivalResult> mSurvivalSmall, mSurvivalMedium, mSurvivalBig;
  std::vector<CHallOfFameEntry> mHallOfFame;
  std::vector<CProfile> mProfiles;
  std::wstring mCurrentName;
  CHallOfFameEntry mLastHallOfFameEntry;
  std::function<void()> mSaveFailed;
  bool mSaveFailing = false;
};

}  // namespace zorvik
