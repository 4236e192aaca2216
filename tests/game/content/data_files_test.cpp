// The shipped settings, book, banner, story, dialog and credits files, read
// the way the game reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/data/game_settings.h"
#include "tests/support/content_data.h"

namespace zorvik {
namespace {

using zorvik_test::ContentPath;
using zorvik_test::LoadContentXml;
using zorvik_test::ReadContentFile;

TEST(DataFiles, SettingsGiveEveryKeyAndAPointForEachLevel) {
  auto root = LoadContentXml("data/gameSettings.xml");
  ASSERT_NE(root, nullptr);
  for (const char* key :
       {"damping", "friction", "elasticity", "brick_rot_speed", "fly_bee_min_speed_mult",
        "fly_bee_max_speed_mult", "fog_change_spell_fly_speed", "skeleton_shield_time_min",
        "skeleton_shield_time_max", "hall_of_fame_text_shift_gold", "hall_of_fame_text_shift_silver",
        "hall_of_fame_text_shift_bronze", "skeleton_block_prob", "scores_coeff", "bonuses_coeff",
        "coins_coeff", "skip_balls_coeff", "locks_coeff"}) {
    EXPECT_NE(root->FindAttribute(key), nullptr) << key;
  }

  CGameSettings settings;
  LoadGameSettings(settings, ContentPath("data/gameSettings.xml"));
  EXPECT_LE(settings.mFlyBeeMinSpeedMult, settings.mFlyBeeMaxSpeedMult);
  EXPECT_LT(settings.mSkeletonShieldTimeMin, settings.mSkeletonShieldTimeMax);

  // One point per level, in level order, on the map above its bottom panel,
  // and far enough apart that hovering one (radius 15) never finds another.
  const std::vector<CMapSetting>& points = settings.mMapSettings;
  ASSERT_EQ(points.size(), 35u);
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].mLevelNumber, static_cast<int>(i) + 1) << points[i].mLevelFile;
    EXPECT_TRUE(points[i].mX >= 30 && points[i].mX <= 770) << i + 1;
    EXPECT_TRUE(points[i].mY >= 50 && points[i].mY <= 480) << i + 1;
    for (size_t j = i + 1; j < points.size(); ++j) {
      EXPECT_GE(std::hypot(points[i].mX - points[j].mX, points[i].mY - points[j].mY), 30.0f)
          << "points " << i + 1 << " and " << j + 1;
    }
  }
}

size_t PageCount(const char* dialog) {
  auto root = LoadContentXml(std::string("data/dialogs/") + dialog);
  if (root == nullptr) return 0;
  size_t pages = 0;
  for (int i = 0; i < root->GetChildCount(); ++i)
    pages += root->GetChild(i)->FindAttribute("text") != nullptr;
  return pages;
}

TEST(DataFiles, DialogsTheGameOpensHaveTheirPages) {
  struct Case {
    const char* file;
    size_t minPages;
  } cases[] = {
      {"dialog_1.xml", 1},
      {"dialog_3.xml", 1},
      {"dialog_4.xml", 1},
      {"dialog_5.xml", 1},
      // Pages 0 to 3 of this one drive the tutorial's highlights.
      {"dialog_6.xml", 4},
      {"dialog_7.xml", 1},
      {"dialog_8.xml", 1},
      {"dialog_9.xml", 1},
      {"dialog_in_hall_of_fame.xml", 1},
      {"dialog_in_level_35.xml", 1},
      {"dialog_in_level_35_end.xml", 1},
      {"dialog_in_level_6_add_spell.xml", 1},
  };
  for (const Case& c : cases) EXPECT_GE(PageCount(c.file), c.minPages) << c.file;
}

// The opening story shows its second and third pictures from pages 1 and 2 on,
// the closing story its second picture from page 1 on.
TEST(DataFiles, StoriesHaveEnoughPagesForTheirPictures) {
  auto start = LoadContentXml("data/start_story.xml");
  auto end = LoadContentXml("data/end_story.xml");
  ASSERT_NE(start, nullptr);
  ASSERT_NE(end, nullptr);
  EXPECT_GE(start->GetAttributeCount(), 3);
  EXPECT_GE(end->GetAttributeCount(), 2);
}

TEST(DataFiles, BookAndBannerRowsNamePictures) {
  auto book = LoadContentXml("data/book.xml");
  ASSERT_NE(book, nullptr);
  for (const char* list : {"Spells", "Awards"}) {
    const CXmlNode* pages = book->FindChild(list);
    ASSERT_NE(pages, nullptr) << list;
    EXPECT_GT(pages->GetChildCount(), 0) << list;
    for (int i = 0; i < pages->GetChildCount(); ++i) {
      std::string icon;
      EXPECT_TRUE(pages->GetChild(i)->ReadString("icon", icon)) << list << " " << i;
      EXPECT_EQ(icon.find('.'), std::string::npos)
          << "the image cache keys pictures without extension: " << icon;
    }
  }
  for (const char* file : {"data/start_images.xml", "data/win_images.xml"}) {
    auto row = LoadContentXml(file);
    ASSERT_NE(row, nullptr) << file;
    float width = 0.0f;
    for (int i = 0; i < row->GetChildCount(); ++i) {
      float picture = 0.0f;
      EXPECT_TRUE(row->GetChild(i)->FindAttribute("name") != nullptr) << file << " " << i;
      EXPECT_TRUE(row->GetChild(i)->ReadFloat("width", picture)) << file << " " << i;
      width += picture;
    }
    EXPECT_GT(width, 0.0f) << file;
    EXPECT_LT(width, 800.0f) << file << " must fit the screen";
  }
}

// Credit lines are centred and never wrapped, so each must fit the 480-pixel
// column; the dialogs font is drawn at about 10 pixels a character.
TEST(DataFiles, CreditLinesFitTheColumn) {
  std::string credits = ReadContentFile("data/credits.txt");
  ASSERT_FALSE(credits.empty());
  EXPECT_EQ(credits.find('\r'), std::string::npos) << "a carriage return would be drawn";
  EXPECT_NE(credits.substr(0, 3), "\xEF\xBB\xBF") << "the build adds the byte-order mark";
  size_t start = 0;
  while (start < credits.size()) {
    size_t end = credits.find('\n', start);
    if (end == std::string::npos) end = credits.size();
    EXPECT_LE(end - start, 44u) << credits.substr(start, end - start);
    start = end + 1;
  }
}

}  // namespace
}  // namespace zorvik
