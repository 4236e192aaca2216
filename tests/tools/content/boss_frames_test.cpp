// The bosses load their frame sequences by number from 1 and stop at the
// first number that is missing, so a gap silently cuts a sequence short and a
// missing first frame leaves a state with nothing to draw. Frames are drawn
// by their top-left corner, so a frame of another size makes the boss jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/image_loader.h"
#include "engine/pak/pak_interface.h"
#include "engine/pak/pak_name.h"
#include "tests/tools/content/built_tree.h"

namespace zorvik_tools::testing {
namespace {

constexpr int kMaxFrames = 150;  // the bosses try numbers 1 to 150

struct Sequence {
  std::string pattern;  // printf pattern of the path, taking the frame number
  int minFrames = 1;
  int exactFrames = 0;    // read with a fixed count: 0 when the count is free
  bool character = true;  // drawn at the boss position, one size for all
};

std::string BossPattern(int boss, const std::string& sequence) {
  std::string stem = sequence;
  std::erase(stem, '_');
  char text[200];
  std::snprintf(text, sizeof text, "images/boses/boss_0%d/%s/boss_0%d_%s_%%.4d", boss, sequence.c_str(), boss,
                stem.c_str());
  return text;
}

// Every sequence a boss reads, with the lengths its states rely on.
std::map<int, std::vector<Sequence>> SequencesByBoss() {
  const std::vector<std::string> base = {"walk_left", "walk_right", "turn_left", "turn_right",
                                         "hit_left",  "hit_right",  "end_left",  "end_right"};
  std::map<int, std::vector<Sequence>> bosses;
  for (int boss : {2, 3, 4, 5, 6, 7}) {
    for (const std::string& name : base) bosses[boss].push_back({BossPattern(boss, name)});
  }
  // The hive cart's man is never hit: the hive shows the hits.
  for (const std::string& name : base) {
    if (!name.starts_with("hit")) bosses[1].push_back({BossPattern(1, name)});
  }
  auto add = [&](int boss, const std::vector<std::string>& names, int minFrames = 1) {
    for (const std::string& name : names) bosses[boss].push_back({BossPattern(boss, name), minFrames});
  };
  add(3, {"stand_left", "stand_right"});
  // The idol sends its fog on frame 106 and the snowman stamps on frame 24;
  // a hit on the snowman's frame 30 must still find it casting.
  add(4, {"spell_left", "spell_right"}, 107);
  add(6, {"spell_left", "spell_right"}, 31);
  add(5, {"shield_down_left", "shield_down_right", "shield_up_left", "shield_up_right", "shield_walk_left",
          "shield_walk_right", "shield_turn_left", "shield_turn_right"});
  add(1, {"stand_left", "stand_right"});
  for (const char* hive : {"hive_stand", "hive_hit", "hive_end"}) {
    bosses[1].push_back({std::string("images/boses/boss_01/") + hive + "/" + hive + "_%.4d"});
  }
  add(7, {"fly_left", "fly_right"});
  // The board's strips are read with a fixed count and tiled, not drawn at the boss.
  bosses[3].push_back({"images/boses/boss_03/water/water_%.4d", 20, 20, false});
  bosses[4].push_back({"images/boses/boss_04/boss_fog_01/boss_fog_01_%.4d", 30, 30, false});
  bosses[4].push_back({"images/boses/boss_04/boss_fog_02/boss_fog_02_%.4d", 30, 30, false});
  return bosses;
}

std::string FrameName(const std::string& pattern, int number) {
  char name[220];
  std::snprintf(name, sizeof name, pattern.c_str(), number);
  return name;
}

class BossFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path archive = RuntimeDir() / "main.pak";
    ASSERT_TRUE(mPak.AddArchive(archive.string())) << archive;
    for (const vantor::PakEntryInfo& entry : mPak.ListArchivedFiles())
      mArchived.insert(vantor::NormalisePakName(entry.mStoredName));
  }

  bool Exists(const std::string& picture) const {
    return mArchived.contains(vantor::NormalisePakName(picture + ".png"));
  }

  vantor::PakInterface mPak;
  std::set<std::string> mArchived;
};

bool HasVisiblePixels(const vantor::RawImage& image) {
  return std::ranges::any_of(image.mBits, [](uint32_t argb) { return (argb >> 24) != 0; });
}

TEST_F(BossFramesTest, EverySequenceRunsFromItsFirstNumberWithoutAGap) {
  for (const auto& [boss, sequences] : SequencesByBoss()) {
    std::optional<std::pair<int, int>> bossSize;
    for (const Sequence& sequence : sequences) {
      SCOPED_TRACE(sequence.pattern);
      int count = 0;
      while (count < kMaxFrames && Exists(FrameName(sequence.pattern, count + 1))) ++count;
      EXPECT_GE(count, sequence.minFrames) << "first missing frame: " << count + 1;
      if (sequence.exactFrames > 0) {
        EXPECT_EQ(count, sequence.exactFrames);
      }
      for (int later = count + 2; later <= kMaxFrames; ++later)
        EXPECT_FALSE(Exists(FrameName(sequence.pattern, later))) << "frame " << later << " after a gap";

      for (int number = 1; number <= count; ++number) {
        const std::string name = FrameName(sequence.pattern, number);
        const std::optional<vantor::RawImage> image = vantor::LoadImage(name, false);
        ASSERT_TRUE(image.has_value()) << name << " does not decode";
        EXPECT_TRUE(HasVisiblePixels(*image)) << name << " is empty";
        if (!sequence.character) continue;
        const std::pair<int, int> size{image->mWidth, image->mHeight};
        if (!bossSize) bossSize = size;
        EXPECT_EQ(size, *bossSize) << name << ": every frame of boss " << boss << " has one size";
      }
    }
  }
}

// The bottle pictures are cut by screen rectangles, so they are screen-sized,
// and each holds its part inside its rectangle.
TEST_F(BossFramesTest, BottlePicturesAreScreenSizedWithContentInTheirRectangles) {
  struct Case {
    const char* path;
    int x, y, width, height;
  };
  for (const Case& c : {Case{"images/mainmenu/gui/boss_bottle_level", 702, 519, 83, 77},
                        Case{"images/mainmenu/gui/boss_bottle_top", 700, 478, 85, 118}}) {
    SCOPED_TRACE(c.path);
    const std::optional<vantor::RawImage> image = vantor::LoadImage(c.path, false);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->mWidth, 800);
    ASSERT_EQ(image->mHeight, 600);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if ((image->mBits[y * 800 + x] >> 24) == 0) continue;
        const bool within = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
        ++(within ? inside : outside);
      }
    }
    EXPECT_GT(inside, c.width * c.height / 3);
    EXPECT_EQ(outside, 0);
  }
}

// The result dialogs frame a beaten boss's story picture at a fixed size.
TEST_F(BossFramesTest, EveryBossHasAStoryPictureOfTheDialogFrameSize) {
  for (int boss = 1; boss <= 7; ++boss) {
    char path[80];
    std::snprintf(path, sizeof path, "images/mainmenu/story_menuparts/boss_%.2d_defeat", boss);
    const std::optional<vantor::RawImage> image = vantor::LoadImage(path, false);
    ASSERT_TRUE(image.has_value()) << path;
    EXPECT_EQ(image->mWidth, 244) << path;
    EXPECT_EQ(image->mHeight, 160) << path;
  }
}

}  // namespace
}  // namespace zorvik_tools::testing
