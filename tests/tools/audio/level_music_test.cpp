// The level files name their music by path; a name the audio tool does not
// make plays nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "tests/support/content_data.h"
#include "tests/tools/audio/produced_audio.h"

namespace {

namespace fs = std::filesystem;
using zorvik_test::ListProduced;
using zorvik_test::Produced;

TEST(LevelMusicTest, EveryTrackTheLevelsNameIsMade) {
  std::set<std::string> made;
  for (const Produced& item : ListProduced())
    if (item.kind == "music") made.insert(item.path);
  const std::regex musicKey(R"re(\bmusic2?\s*=\s*"([^"]*)")re");
  int named = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(zorvik_test::ContentPath("data/levels"))) {
    const std::string text = zorvik_test::ReadContentFile("data/levels/" + entry.path().filename().string());
    for (std::sregex_iterator it(text.begin(), text.end(), musicKey), end; it != end; ++it) {
      ++named;
      EXPECT_TRUE(made.contains((*it)[1].str())) << entry.path().filename() << " names " << (*it)[1].str();
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
