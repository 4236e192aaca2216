/*
 * Loads and saves the player profiles, the hall of fame and the three survival tables.
 * LoadProfiles first settles the four save files with RecoverSaveFiles, then reads
 * best_results.dat, then the profiles XML (falling back to the backup copy when the main one does
 * not parse), the names file and the hall of fame. The XML holds no profile names: ReadNames pairs
 * profiles with lines of the names file by position, and the first line is the current player's
 * name. The mutators find the current profile by comparing names with mCurrentName and then call
 * SaveProfiles, which rebuilds all four files and commits them in a single CommitSaveFiles call.
 */
#include "game/data/profile_store.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/data/number_parse.h"
#include "game/data/xml_node.h"
#include "game/data/xml_tree.h"
#include "game/data/profile_text_files.h"

namespace zorvik {

namespace {

constexpr const char* kProfilesXml = "profiles.xml";
constexpr const char* kProfilesNames = "profiles.names";
constexpr const char* kBestResults = "best_results.dat";
// A copy of the last profiles.xml written, saved with it, for the day the
// real one is found damaged; it always matches the names file.
constexpr const char* kProfilesXmlBackup = "profiles.xml.bak";

// Survival tables are padded to ten rows and cut at ten; the hall of fame is cut at ten but never
// padded.
constexpr int kSurvivalRows = 10;
constexpr int kHallOfFameRows = 10;

// Binary mode lets the UTF-16 bytes of the names and results files arrive unaltered; false only
// when the file cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream content;
  content << file.rdbuf();
  bytes = content.str();
  return true;
}

// Default rows have score 0 and the name "empty", so each table shows ten lines even before any
// result.
void PadSurvivalTable(std::vector<CSurvivalResult>& rows) {
  while (static_cast<int>(rows.size()) < kSurvivalRows) rows.emplace_back();
}

std::string LevelKey(int level) {
  return std::to_string(level);
}

}  // namespace

CProfileStore::CProfileStore(std::string folder, std::unique_ptr<CSaveFileSystem> files)
    : mFolder(std::move(folder)), mFiles(std::move(files)) {
  // Padding here covers a store that is queried before LoadProfiles has run.
  PadSurvivalTable(mSurvivalSmall);
  PadSurvivalTable(mSurvivalMedium);
  PadSurvivalTable(mSurvivalBig);
}

std::string CProfileStore::Path(const std::string& name) const {
  return mFolder.empty() ? name : (std::filesystem::path(mFolder) / name).string();
}

void CProfileStore::LoadProfiles() {
  // Settles any commit of the four files left unfinished before any of them is read, so the reads
  // below see either the previous save or the new one.
  RecoverSaveFiles(*mFiles, mFolder, {kProfilesXml, kProfilesNames, kBestResults, kProfilesXmlBackup});

  // The tables are emptied before reading and padded afterwards, so a missing or short
  // best_results.dat still leaves ten rows in each.
  mSurvivalSmall.clear();
  mSurvivalMedium.clear();
  mSurvivalBig.clear();
  std::string bytes;
  if (ReadWholeFile(Path(kBestResults), bytes)) {
    CSurvivalTables tables = ParseBestResults(bytes);
    mSurvivalBig = std::move(tables.mBig);
    mSurvivalMedium = std::move(tables.mMedium);
    mSurvivalSmall = std::move(tables.mSmall);
  }
  PadSurvivalTable(mSurvivalSmall);
  PadSurvivalTable(mSurvivalMedium);
  PadSurvivalTable(mSurvivalBig);

  // With no readable profiles XML the store ends with no profiles and an empty hall of fame;
  // mCurrentName keeps its earlier value and the names file is not read.
  mProfiles.clear();
  mHallOfFame.clear();
  std::unique_ptr<CXmlNode> root = ReadProfilesXml();
  if (root == nullptr) return;
  // ReadNames fills names by index into the profiles ReadProfiles has just appended, so this order
  // is required.
  ReadProfiles(*root);
  ReadNames();
  ReadHallOfFame(*root);
}

std::unique_ptr<CXmlNode> CProfileStore::ReadProfilesXml() {
  std::string bytes;
  // A missing file returns null without trying the backup; only a file that exists but does not
  // parse falls back.
  if (!std::filesystem::exists(Path(kProfilesXml)) || !ReadWholeFile(Path(kProfilesXml), bytes))
    return nullptr;
  if (auto root = ParseXmlTree(bytes)) return root;

  // The damaged file is kept for whoever wants to look at it, and the next
  // save must not overwrite it; the copy written with the last save stands in.
  SetDamagedFileAside(*mFiles, Path(kProfilesXml));
  // If the backup cannot be read or parsed either, the load ends with no profiles.
  if (!ReadWholeFile(Path(kProfilesXmlBackup), bytes)) return nullptr;
  return ParseXmlTree(bytes);
}

void CProfileStore::ReadProfiles(const CXmlNode& root) {
  // Every child except hall_of_fame is read as a profile, whatever its element name.
  for (int i = 0; i < root.GetChildCount(); ++i) {
    const CXmlNode& user = *root.GetChild(i);
    if (user.GetName() == "hall_of_fame") continue;
    CProfile profile;
    // Placeholder until ReadNames assigns the name by position; if profiles.names cannot be read,
    // every profile keeps it.
    profile.mName = L"dummy";
    user.ReadInt("time_to_boss", profile.mTimeToBoss);
    // The key "difficult" matches what BuildProfilesXml writes for the difficulty.
    user.ReadInt("difficult", profile.mDifficulty);
    user.ReadInt("level", profile.mLevel);
    if (const CXmlNode* medals = user.FindChild("medals")) {
      for (int j = 0; j < medals->GetChildCount(); ++j) {
        const CXmlNode& level = *medals->GetChild(j);
        const std::string& element = level.GetName();
        // Element names carry the six-character prefix "level_" that BuildProfilesXml writes, so
        // "level_12" gives key "12" and "level_-1" gives "-1"; a name of six characters or fewer
        // is used whole.
        std::string key = element.size() > 6 ? element.substr(6) : element;
        // The set is created even when the element has no medals, so HasLevelEntry stays true for
        // every level written back.
        std::set<std::string>& set = profile.mMedals[key];
        for (int k = 0; k < level.GetAttributeCount(); ++k) {
          const CXmlAttribute& attribute = *level.GetAttribute(k);
          // The score shares the element with the medals; every other attribute, whatever its
          // name, is taken as a medal value.
          if (attribute.mName == "level_scores") {
            profile.mLevelScores[key] = ParseInt(attribute.mValue);
          } else {
            set.insert(attribute.mValue);
          }
        }
      }
    }
    mProfiles.push_back(std::move(profile));
  }
}

void CProfileStore::ReadNames() {
  std::string bytes;
  if (!ReadWholeFile(Path(kProfilesNames), bytes)) return;
  std::vector<std::wstring> lines = ReadUtf16Lines(bytes);
  mCurrentName = lines.empty() ? std::wstring() : DecodeNameLine(lines[0]);
  for (size_t i = 0; i < mProfiles.size(); ++i) {
    mProfiles[i].mName = i + 1 < lines.size() ? DecodeNameLine(lines[i + 1]) : std::wstring();
  }
}

void CProfileStore::ReadHallOfFame(const CXmlNode& root) {
  const CXmlNode* hall = root.FindChild("hall_of_fame");
  if (hall == nullptr) return;
  for (int i = 0; i < hall->GetChildCount(); ++i) {
    const CXmlNode& result = *hall->GetChild(i);
    CHallOfFameEntry entry;
    result.ReadInt("scores", entry.mScore);
    result.ReadInt("gold", entry.mGold);
    result.ReadInt("silver", entry.mSilver);
    result.ReadInt("bronze", entry.mBronze);
    std::string name;
    // Names are stored as decimal UTF-16 code units; without the attribute the entry keeps
    // "empty".
    if (result.ReadString("name", name)) entry.mName = DecodeCodeUnits(name);
    mHallOfFame.push_back(std::move(entry));
  }
}

// Profiles are written in vector order, so their positions match the names list SaveProfiles
// writes; the hall of fame comes last, where ReadProfiles skips it.
std::unique_ptr<CXmlNode> CProfileStore::BuildProfilesXml() const {
  auto root = std::make_unique<CXmlNode>("root");
  for (const CProfile& profile : mProfiles) {
    CXmlNode* user = root->AddChild("user");
    user->AddAttribute("time_to_boss", std::to_string(profile.mTimeToBoss));
    user->AddAttribute("level", std::to_string(profile.mLevel));
    user->AddAttribute("difficult", std::to_string(profile.mDifficulty));
    CXmlNode* medals = user->AddChild("medals");
    for (const auto& [key, set] : profile.mMedals) {
      // Only keys in mMedals get an element, so a level score is written only when that level also
      // has a medal set.
      CXmlNode* level = medals->AddChild("level_" + key);
      if (auto score = profile.mLevelScores.find(key); score != profile.mLevelScores.end()) {
        level->AddAttribute("level_scores", std::to_string(score->second));
      }
      int index = 0;
      // Medal attributes are numbered from medal_0 in set order; reading ignores these names and
      // keeps only the values.
      for (const std::string& medal : set) level->AddAttribute("medal_" + std::to_string(index++), medal);
    }
  }
  CXmlNode* hall = root->AddChild("hall_of_fame");
  for (const CHallOfFameEntry& entry : mHallOfFame) {
    CXmlNode* result = hall->AddChild("result");
    result->AddAttribute("scores", std::to_string(entry.mScore));
    result->AddAttribute("gold", std::to_string(entry.mGold));
    result->AddAttribute("silver", std::to_string(entry.mSilver));
    result->AddAttribute("bronze", std::to_string(entry.mBronze));
    result->AddAttribute("name", EncodeCodeUnits(entry.mName));
  }
  return root;
}

bool CProfileStore::SaveProfiles() {
  std::string xml = FormatXmlTree(*BuildProfilesXml());
  bool saved = false;
  // An empty formatted tree writes nothing and counts as a failed save.
  if (!xml.empty()) {
    std::vector<std::wstring> names{EncodeNameLine(mCurrentName)};
    for (const CProfile& profile : mProfiles) names.push_back(EncodeNameLine(profile.mName));

    CSurvivalTables tables{mSurvivalBig, mSurvivalMedium, mSurvivalSmall};
    // All four files go in one commit, and the backup receives the same XML, so it always pairs
    // with this names file.
    saved = CommitSaveFiles(*mFiles, mFolder,
                            {{kProfilesXml, xml},
                             {kProfilesNames, WriteUtf16Lines(names)},
                             {kBestResults, FormatBestResults(tables)},
                             {kProfilesXmlBackup, xml}});
  }
  // Every change saves, so a folder that cannot be written fails again and
  // again: the player hears of it once, until a save succeeds again.
  if (!saved && !mSaveFailing && mSaveFailed) mSaveFailed();
  // A successful save clears the flag, so the handler can fire again on a later failure.
  mSaveFailing = !saved;
  return saved;
}

// Linear search by name: with duplicate names the first one wins, and null means no profile
// matches mCurrentName.
CProfile* CProfileStore::GetCurrentProfile() {
  for (CProfile& profile : mProfiles) {
    if (profile.mName == mCurrentName) return &profile;
  }
  return nullptr;
}

void CProfileStore::SetCurrentName(const std::wstring& name) {
  mCurrentName = name;
  SaveProfiles();
}

CProfile* CProfileStore::GetProfile(int index) {
  if (index < 0 || index >= GetProfileCount()) return nullptr;
  return &mProfiles[static_cast<size_t>(index)];
}

bool CProfileStore::ProfileExists(const std::wstring& name) const {
  return std::any_of(mProfiles.begin(), mProfiles.end(), [&](const CProfile& p) { return p.mName == name; });
}

void CProfileStore::CreateProfile(std::wstring name) {
  CProfile profile;
  // Names are not checked for duplicates here; the new profile becomes current and everything is
  // saved.
  profile.mName = name;
  mProfiles.push_back(std::move(profile));
  mCurrentName = std::move(name);
  SaveProfiles();
}

void CProfileStore::DeleteProfile(std::wstring name) {
  auto found =
      std::find_if(mProfiles.begin(), mProfiles.end(), [&](const CProfile& p) { return p.mName == name; });
  if (found == mProfiles.end()) return;
  mProfiles.erase(found);
  // Deleting the last profile leaves mCurrentName holding the deleted name, which then matches
  // nothing.
  if (mCurrentName == name && !mProfiles.empty()) mCurrentName = mProfiles.front().mName;
  SaveProfiles();
}

void CProfileStore::DifficultyUp() {
  if (CProfile* profile = GetCurrentProfile())
    profile->mDifficulty = profile->mDifficulty + 1 >= 3 ? 0 : profile->mDifficulty + 1;
  SaveProfiles();
}

void CProfileStore::DifficultyDown() {
  if (CProfile* profile = GetCurrentProfile())
    profile->mDifficulty = profile->mDifficulty - 1 < 0 ? 2 : profile->mDifficulty - 1;
  SaveProfiles();
}

void CProfileStore::AdvanceLevel(int level) {
  // Opens the next level only when the finished one is the highest opened, so replaying level 3 at
  // level 7 changes nothing; the save runs either way.
  if (CProfile* profile = GetCurrentProfile(); profile != nullptr && profile->mLevel == level)
    profile->mLevel = level + 1;
  SaveProfiles();
}

void CProfileStore::SetTimeToBoss(int value) {
  CProfile* profile = GetCurrentProfile();
  // With no current profile these two return before saving, unlike the difficulty and level
  // setters.
  if (profile == nullptr) return;
  profile->mTimeToBoss = value;
  SaveProfiles();
}

void CProfileStore::AddTimeToBoss(int value) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return;
  profile->mTimeToBoss += value;
  SaveProfiles();
}

std::set<std::string> CProfileStore::GetMedals(int level) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return {};
  auto found = profile->mMedals.find(LevelKey(level));
  // Returns a copy, so callers cannot change the stored set through it.
  return found == profile->mMedals.end() ? std::set<std::string>() : found->second;
}

bool CProfileStore::HasMedal(int level, const std::string& medal) {
  return GetMedals(level).count(medal) != 0;
}

bool CProfileStore::HasLevelEntry(int level) {
  CProfile* profile = GetCurrentProfile();
  // True once the level has a medals entry at all, even an empty one left behind by ClearMedals.
  return profile != nullptr && profile->mMedals.count(LevelKey(level)) != 0;
}

int CProfileStore::CountMedal(const std::string& medal) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return 0;
  // Counts levels that hold the medal, at most one per level key, the "-1" key included.
  return static_cast<int>(std::count_if(profile->mMedals.begin(), profile->mMedals.end(),
                                        [&](const auto& entry) { return entry.second.count(medal) != 0; }));
}

// Takes a key string, so it can also clear the "-1" one-time flags; the emptied set stays as an
// entry.
void CProfileStore::ClearMedals(const std::string& levelKey) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return;
  if (auto found = profile->mMedals.find(levelKey); found != profile->mMedals.end()) found->second.clear();
  SaveProfiles();
}

void CProfileStore::AddMedal(const std::string& levelKey, const std::string& medal) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return;
  // operator[] creates the level's set on first use.
  profile->mMedals[levelKey].insert(medal);
  SaveProfiles();
}

void CProfileStore::SetLevelScore(int level, int score) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return;
  profile->mLevelScores[LevelKey(level)] = score;
  SaveProfiles();
}

int CProfileStore::GetLevelScore(int level) {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return 0;
  auto found = profile->mLevelScores.find(LevelKey(level));
  return found == profile->mLevelScores.end() ? 0 : found->second;
}

int CProfileStore::GetTotalScore() {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return 0;
  int total = 0;
  // Sums every stored level score, whether or not its level has a medals entry.
  for (const auto& [key, score] : profile->mLevelScores) total += score;
  return total;
}

std::string CProfileStore::GetCurrentLevelFile() {
  CProfile* profile = GetCurrentProfile();
  // Falls back to level 1 when there is no current profile; mLevel 12 gives
  // "data/levels/level_12.xml".
  return "data/levels/level_" + std::to_string(profile == nullptr ? 1 : profile->mLevel) + ".xml";
}

std::vector<CSurvivalResult>* CProfileStore::SurvivalTable(const std::string& size) {
  if (size == "small") return &mSurvivalSmall;
  if (size == "medium") return &mSurvivalMedium;
  if (size == "big") return &mSurvivalBig;
  return nullptr;
}

const std::vector<CSurvivalResult>* CProfileStore::GetSurvivalTable(const std::string& size) const {
  // The const_cast only reaches a lookup that modifies nothing, so one name-to-table mapping
  // serves both overloads.
  return const_cast<CProfileStore*>(this)->SurvivalTable(size);
}

void CProfileStore::AddSurvivalResult(const std::string& size, int score, int seconds) {
  std::vector<CSurvivalResult>* table = SurvivalTable(size);
  if (table == nullptr) return;
  // Inserts before the first strictly lower score, so a tie goes below the earlier equal results:
  // adding 500 to 900, 500, 300 gives 900, 500, new 500, 300.
  auto lower = std::find_if(table->begin(), table->end(),
                            [&](const CSurvivalResult& row) { return row.mScore < score; });
  table->insert(lower, CSurvivalResult{score, seconds, mCurrentName});
  // Cut back to ten rows; a score lower than all ten falls off at once but still triggers a save.
  if (static_cast<int>(table->size()) > kSurvivalRows) table->resize(kSurvivalRows);
  SaveProfiles();
}

void CProfileStore::AddToHallOfFame() {
  CProfile* profile = GetCurrentProfile();
  if (profile == nullptr) return;
  // The score is the sum of level scores, and each medal count is the number of levels holding
  // that award.
  CHallOfFameEntry entry{GetTotalScore(), profile->mName, CountMedal("award_level_gold"),
                         CountMedal("award_level_silver"), CountMedal("award_level_bronze")};
  mLastHallOfFameEntry = entry;
  mHallOfFame.push_back(entry);
  // stable_sort keeps earlier entries ahead of a newcomer with an equal score, so it sits below
  // its ties and is the first cut when the list passes ten.
  std::stable_sort(mHallOfFame.begin(), mHallOfFame.end(),
                   [](const CHallOfFameEntry& a, const CHallOfFameEntry& b) { return a.mScore > b.mScore; });
  if (static_cast<int>(mHallOfFame.size()) > kHallOfFameRows) mHallOfFame.resize(kHallOfFameRows);
  SaveProfiles();
}

}  // namespace zorvik
