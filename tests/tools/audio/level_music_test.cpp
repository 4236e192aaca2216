// The level files name their music by path; a name the audio tool does not
// make plays nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/content_data.h"
#include "tests/tools/audio/produced_audio.h"

namespace {

namespace fs = std::filesystem;
using zorvik_test::ListProduced;
using zorvik_test::Produced;

// The "music" and "music2" values of a level file: the root's and each
// survival stage's.
std::vector<std::string> MusicNamedBy(const std::string& levelFile) {
  std::vector<std::string> names;
  const std::unique_ptr<zorvik::CXmlNode> root = zorvik_test::LoadContentXml("data/levels/" + levelFile);
  if (!root) return names;
  std::vector<const zorvik::CXmlNode*> nodes = {root.get()};
  for (int i = 0; i < root->GetChildCount(); ++i) nodes.push_back(root->GetChild(i));
  for (const zorvik::CXmlNode* node : nodes) {
    for (const char* key : {"music", "music2"}) {
      std::string value;
      if (node->ReadString(key, value)) names.push_back(value);
    }
  }
  return names;
}

TEST(LevelMusicTest, EveryTrackTheLevelsNameIsMade) {
  std::set<std::string> made;
  for (const Produced& item : ListProduced())
    if (item.kind == "music") made.insert(item.path);
  int named = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(zorvik_test::ContentPath("data/levels"))) {
    const std::string file = entry.path().filename().string();
    for (const std::string& name : MusicNamedBy(file)) {
      ++named;
      EXPECT_TRUE(made.contains(name)) << file << " names " << name;
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
