// Every file the game names and whose generator exists is in the built tree:
// loose beside the executable, or inside main.pak.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/pak/pak_interface.h"
#include "engine/pak/pak_name.h"
#include "tests/tools/content/built_tree.h"

namespace zorvik_tools::testing {
namespace {

namespace fs = std::filesystem;

// The first two tab-separated fields of a manifest line; any further fields are dropped.
struct ManifestLine {
  std::string kind;
  std::string path;
};

// Blank lines and lines starting with '#' are skipped; a line without a tab gets the whole text as
// kind and an empty path, and an unreadable file yields an empty list.
std::vector<ManifestLine> ReadManifest(const fs::path& file) {
  std::vector<ManifestLine> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    ManifestLine entry;
    std::getline(fields, entry.kind, '\t');
    std::getline(fields, entry.path, '\t');
    lines.push_back(entry);
  }
  return lines;
}

// Each remaining line is kept verbatim, with no trimming, so stray spaces become part of the
// entry.
std::vector<std::string> ReadBuiltEntries(const fs::path& file) {
  std::vector<std::string> entries;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && !line.starts_with('#')) entries.push_back(line);
  }
  return entries;
}

// An entry without '/' must equal a kind exactly; one with '/' is a plain string prefix of the
// path, so "images/ball" also selects "images/balls/ball_red".
bool Selects(const std::string& entry, const ManifestLine& line) {
  return entry.find('/') == std::string::npos ? line.kind == entry : line.path.starts_with(entry);
}

// Pictures and sounds are named without extension; the loaders try these.
std::vector<std::string> Candidates(const ManifestLine& line) {
  static const std::vector<std::string> kPictures = {".png", ".jpg", ".tga", ".gif"};
  static const std::vector<std::string> kSounds = {".wav", ".ogg", ".au"};
  const std::vector<std::string>* extensions = nullptr;
  if (line.kind == "picture" || line.kind == "frame" || line.kind == "particle-texture")
    extensions = &kPictures;
  if (line.kind == "sound") extensions = &kSounds;
  // Every other kind is looked up under its path exactly as written.
  if (extensions == nullptr) return {line.path};
  std::vector<std::string> names;
  // For example a sound "sounds/pop" yields pop.wav, pop.ogg and pop.au; finding any one of them
  // is enough.
  for (const std::string& extension : *extensions) names.push_back(line.path + extension);
  return names;
}

class ManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(RuntimeDir().empty()) << "ZORVIK_RUNTIME_DIR is not set";
    mManifest = ReadManifest(SourceDir() / "content" / "manifest.tsv");
    mBuilt = ReadBuiltEntries(SourceDir() / "content" / "manifest-built.txt");
    // A missing or unreadable list file shows up here as an empty vector.
    ASSERT_FALSE(mManifest.empty());
    ASSERT_FALSE(mBuilt.empty());
  }

  std::vector<ManifestLine> mManifest;
  std::vector<std::string> mBuilt;
};

// Catches entries in the built list that match no manifest line at all.
TEST_F(ManifestTest, EveryBuiltEntryNamesManifestLines) {
  for (const std::string& entry : mBuilt) {
    const bool used =
        std::ranges::any_of(mManifest, [&](const ManifestLine& line) { return Selects(entry, line); });
    EXPECT_TRUE(used) << "manifest-built.txt: \"" << entry << "\" selects no line of manifest.tsv";
  }
}

TEST_F(ManifestTest, EverySelectedFileIsInTheBuiltTree) {
  const fs::path archive = RuntimeDir() / "main.pak";
  ASSERT_TRUE(fs::exists(archive)) << archive;
  vantor::PakInterface pak;
  ASSERT_TRUE(pak.AddArchive(archive.string()));
  std::set<std::string> archived;
  // Stored names are normalised once here, so lookups below compare normalised forms on both
  // sides.
  for (const vantor::PakEntryInfo& entry : pak.ListArchivedFiles())
    archived.insert(vantor::NormalisePakName(entry.mStoredName));

  size_t checked = 0;
  std::vector<std::string> missing;
  for (const ManifestLine& line : mManifest) {
    // Only lines that some built entry selects are checked; all others are skipped.
    if (std::ranges::none_of(mBuilt, [&](const std::string& entry) { return Selects(entry, line); }))
      continue;
    ++checked;
    // The disk is case-sensitive here, so a loose file must match exactly.
    const bool found = std::ranges::any_of(Candidates(line), [&](const std::string& name) {
      return fs::is_regular_file(RuntimeDir() / name) || archived.contains(vantor::NormalisePakName(name));
    });
    if (!found) missing.push_back(line.kind + " " + line.path);
  }
  std::cout << "manifest: checked " << checked << " of " << mManifest.size() << " lines\n";
  // Guards against a run where the selection matched nothing and the test would pass vacuously.
  EXPECT_GT(checked, 0u);
  std::string list;
  // At most the first 30 missing files are listed; the total count is printed before the list.
  for (size_t i = 0; i < missing.size() && i < 30; ++i) list += "\n  " + missing[i];
  EXPECT_TRUE(missing.empty()) << missing.size() << " files missing:" << list;
}

}  // namespace
}  // namespace zorvik_tools::testing
