// The shipped level files: every story level in its three difficulties and the
// three survival fields, checked against what the field of each size can hold
// and against the keys the game reads, so a slip in the campaign table shows
// up here rather than as a level that cannot be won.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/number_parse.h"
#include "game/data/xml_node.h"
#include "tests/support/content_data.h"

namespace zorvik {
namespace {

using zorvik_test::ContentPath;
using zorvik_test::LoadContentXml;

struct FieldLimits {
  const char* name;
  int slots;
  int maxColours;  // the medium and small rows have room for three baskets
  int lines;
  int evenColumns;
  int oddColumns;
  int dropPoints;
};

constexpr FieldLimits kFields[] = {
    {"big", 8, 4, 9, 5, 4, 5},
    {"medium", 8, 3, 9, 4, 3, 4},
    {"small", 6, 3, 7, 4, 3, 4},
};

const FieldLimits* FindField(const std::string& name) {
  for (const FieldLimits& field : kFields) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

// The big field of level 35 is built without its two lowest lines.
bool BrickExists(const FieldLimits& field, int levelNumber, int column, int line) {
  int lines = (levelNumber == 35 && std::string(field.name) == "big") ? 7 : field.lines;
  if (line < 0 || line >= lines || column < 0) return false;
  return column < (line % 2 == 0 ? field.evenColumns : field.oddColumns);
}

// Survival stages give every value they play with; the story keys are checked
// through the game's own reader (level_files_reader_test.cpp).
const char* const kStageKeys[] = {"speed_multipler",
                                  "need_fog_ball",
                                  "points",
                                  "time_between_balls",
                                  "bonus_balls_rate",
                                  "snow_balls_rate",
                                  "fog_balls_rate",
                                  "snow_ball_time_min",
                                  "snow_ball_time_max",
                                  "fog_ball_time_min",
                                  "fog_ball_time_max",
                                  "fog_time",
                                  "snow_ball_count_one_time",
                                  "fly_bee_spawn_time",
                                  "fly_bee_count_one_time",
                                  "fly_bee_count_one_time_prob"};

// Boss numbers with a class of their own, plus 2 for the generic walker.
const std::set<int> kBossNumbers = {1, 2, 3, 4, 5, 6, 7};

const std::set<std::string> kFieldSpells = {"collect_red", "collect_green", "collect_blue",  "collect_yellow",
                                            "collect_all", "slowmo",        "change_basket", "key",
                                            "hammer",      "empty"};
// These act only on a boss; "revert_time" never appears, since casting it
// leaves the board in a state nothing leads out of.
const std::set<std::string> kBossSpells = {"slowmoboss", "freeze"};

const std::set<std::string> kColours = {"red", "green", "blue", "yellow"};
const std::set<std::string> kArrows = {"arrow_1", "arrow_3", "arrow_7", "arrow_9"};

std::string LevelFile(int number, const char* suffix) {
  return "data/levels/level_" + std::to_string(number) + suffix + ".xml";
}

const char* const kVariants[] = {"_easy", "", "_hard"};

class CLevelFile {
 public:
  explicit CLevelFile(const std::string& path) : mPath(path), mRoot(LoadContentXml(path)) {}

  bool Loaded() const { return mRoot != nullptr; }
  const CXmlNode& Root() const { return *mRoot; }
  bool Has(const char* key) const { return mRoot->FindAttribute(key) != nullptr; }
  std::string Text(const char* key) const {
    const CXmlAttribute* attribute = mRoot->FindAttribute(key);
    return attribute != nullptr ? attribute->mValue : std::string();
  }
  float Float(const char* key) const { return ParseFloat(Text(key)); }
  int Int(const char* key) const { return ParseInt(Text(key)); }
  bool IsBoss() const { return Has("boss_level") && Int("boss_level") != 0; }

  int GoalTotal() const {
    int total = 0;
    if (const CXmlNode* need = mRoot->FindChild("NeedBalls")) {
      for (int i = 0; i < need->GetChildCount(); ++i) {
        int count = 0;
        need->GetChild(i)->ReadInt("count", count);
        total += count;
      }
    }
    return total;
  }

 private:
  std::string mPath;
  std::unique_ptr<CXmlNode> mRoot;
};

void CheckSlots(const CXmlNode& root, const FieldLimits& field, bool boss) {
  const CXmlNode* slots = root.FindChild("BonusSlots");
  ASSERT_NE(slots, nullptr);
  // Every slot is named: a coin that meets a slot without a spell is lost.
  EXPECT_EQ(slots->GetChildCount(), field.slots);
  for (int i = 0; i < slots->GetChildCount(); ++i) {
    std::string spell;
    EXPECT_TRUE(slots->GetChild(i)->ReadString("name", spell)) << "slot " << i;
    bool known = kFieldSpells.count(spell) > 0 || (boss && kBossSpells.count(spell) > 0);
    EXPECT_TRUE(known) << "slot " << i << " holds " << spell;
  }
}

bool SlotsHold(const CXmlNode& root, const std::string& wanted) {
  const CXmlNode* slots = root.FindChild("BonusSlots");
  for (int i = 0; slots != nullptr && i < slots->GetChildCount(); ++i) {
    std::string spell;
    if (slots->GetChild(i)->ReadString("name", spell) && spell == wanted) return true;
  }
  return false;
}

void CheckBricks(const CXmlNode& root, const FieldLimits& field, int levelNumber) {
  std::set<std::pair<int, int>> locked;
  if (const CXmlNode* locks = root.FindChild("LockedBricks")) {
    for (int i = 0; i < locks->GetChildCount(); ++i) {
      int x = -1, y = -1;
      locks->GetChild(i)->ReadInt("x", x);
      locks->GetChild(i)->ReadInt("y", y);
      EXPECT_TRUE(BrickExists(field, levelNumber, x, y)) << "locked brick " << x << "," << y;
      EXPECT_TRUE(locked.insert({x, y}).second) << "locked twice: " << x << "," << y;
    }
  }
  if (const CXmlNode* frozen = root.FindChild("frozen_lines")) {
    for (int i = 0; i < frozen->GetAttributeCount(); ++i) {
      int line = ParseInt(frozen->GetAttribute(i)->mValue);
      EXPECT_TRUE(BrickExists(field, levelNumber, 0, line)) << "frozen line " << line;
    }
  }
}

void CheckGoal(const CXmlNode& root, const FieldLimits& field, bool boss) {
  const CXmlNode* need = root.FindChild("NeedBalls");
  ASSERT_NE(need, nullptr);
  if (boss) {
    EXPECT_EQ(need->GetChildCount(), 0) << "a boss level has no baskets to fill";
    return;
  }
  EXPECT_GE(need->GetChildCount(), 1);
  EXPECT_LE(need->GetChildCount(), field.maxColours) << "more colours than baskets fit on the " << field.name;
  std::set<std::string> seen;
  for (int i = 0; i < need->GetChildCount(); ++i) {
    std::string colour;
    int count = 0;
    need->GetChild(i)->ReadString("color", colour);
    need->GetChild(i)->ReadInt("count", count);
    EXPECT_TRUE(kColours.count(colour)) << colour;
    EXPECT_TRUE(seen.insert(colour).second) << "repeated colour " << colour;
    EXPECT_GT(count, 0) << colour;
  }
}

void CheckTimings(const CLevelFile& level, const FieldLimits& field) {
  for (const char* key : {"time_between_balls", "time_between_balls_then_collect_coins", "speed_multipler",
                          "speed_multipler_then_collect_coins", "fog_time", "snow_ball_time_min",
                          "fog_ball_time_min", "auto_freeze_time_min"}) {
    EXPECT_GT(level.Float(key), 0.0f) << key;
  }
  for (const char* key : {"bonus_count", "snow_balls_count", "fog_balls_count", "key_count"}) {
    EXPECT_GE(level.Int(key), 0) << key;
  }
  EXPECT_LE(level.Float("snow_ball_time_min"), level.Float("snow_ball_time_max"));
  EXPECT_LE(level.Float("fog_ball_time_min"), level.Float("fog_ball_time_max"));
  EXPECT_LE(level.Float("auto_freeze_time_min"), level.Float("auto_freeze_time_max"));
  EXPECT_GE(level.Int("fly_bee_count_one_time"), 1);
  float beeChance = level.Float("fly_bee_count_one_time_prob");
  EXPECT_TRUE(beeChance >= 0.0f && beeChance <= 100.0f) << beeChance;
  // Ice balls of one drop go to different drop points.
  EXPECT_GE(level.Int("snow_ball_count_one_time"), 1);
  EXPECT_LE(level.Int("snow_ball_count_one_time"), field.dropPoints);
  EXPECT_GE(level.Int("bomb_ball_count_one_time"), 1);
  EXPECT_LE(level.Int("bomb_ball_count_one_time"), field.dropPoints);
}

void CheckBoss(const CLevelFile& level, int levelNumber) {
  int number = level.Int("boss_number");
  EXPECT_TRUE(kBossNumbers.count(number)) << "boss " << number;
  EXPECT_EQ(level.Has("boss_uley_spawn_time"), number == 1)
      << "the hive's bee interval belongs to boss 1 only";
  float hp = level.Float("boss_hp");
  EXPECT_GT(hp, 0.0f);
  EXPECT_LT(level.Int("boss_left_corner"), level.Int("boss_right_corner"));
  EXPECT_GT(level.Float("boss_time_between_spells"), 0.0f);
  EXPECT_GT(level.Float("boss_speed_mult"), 0.0f);
  // Enough bombs to win with misses; on the flying boss's level every second
  // drop is a healing ball instead of a bomb.
  float bombs = static_cast<float>(level.Int("balls_in_boss_level")) / (number == 7 ? 2.0f : 1.0f);
  EXPECT_GE(bombs, 1.5f * hp) << "bombs for " << hp << " hit points";
  // The fog shaman moves the key spell from slot to slot.
  if (number == 4) {
    EXPECT_TRUE(SlotsHold(level.Root(), "key"));
  }
  // Boss 7's closing dialogs are those of level 35.
  EXPECT_EQ(number == 7, levelNumber == 35);
}

void CheckOptionalKeys(const CLevelFile& level) {
  if (level.Has("start_dialog")) {
    EXPECT_TRUE(std::filesystem::is_regular_file(ContentPath(level.Text("start_dialog"))))
        << level.Text("start_dialog");
  }
  if (level.Has("start_tip")) {
    std::istringstream words(level.Text("start_tip"));
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    ASSERT_EQ(parts.size(), 4u) << level.Text("start_tip");
    EXPECT_TRUE(kArrows.count(parts[3])) << parts[3];
  }
}

void CheckStoryFile(const std::string& path, int levelNumber, const std::string& baseSize) {
  SCOPED_TRACE(path);
  CLevelFile level(path);
  ASSERT_TRUE(level.Loaded());
  // The field size is read from the level file itself whatever the difficulty.
  EXPECT_EQ(level.Text("board_size"), baseSize);
  const FieldLimits* field = FindField(baseSize);
  ASSERT_NE(field, nullptr) << baseSize;
  EXPECT_FALSE(level.Has("survive"));
  // Backgrounds 00 and 04 are the hall of fame's and the loading screen's.
  EXPECT_NE(level.Text("background"), "background_00");
  EXPECT_NE(level.Text("background"), "background_04");

  bool boss = level.IsBoss();
  if (level.Has("boss_level")) {
    EXPECT_TRUE(boss) << "boss keys on a level without a boss";
    CheckBoss(level, levelNumber);
  }
  CheckSlots(level.Root(), *field, boss);
  CheckBricks(level.Root(), *field, levelNumber);
  CheckGoal(level.Root(), *field, boss);
  CheckTimings(level, *field);
  CheckOptionalKeys(level);

  // Padlocks need keys to open them, and no key is wasted on a field without them.
  const CXmlNode* locks = level.Root().FindChild("LockedBricks");
  bool hasLocks = locks != nullptr && locks->GetChildCount() > 0;
  EXPECT_EQ(hasLocks, level.Int("key_count") > 0);
  EXPECT_EQ(hasLocks, SlotsHold(level.Root(), "key"));
}

TEST(LevelFiles, EveryStoryLevelFitsItsField) {
  for (int n = 1; n <= 35; ++n) {
    CLevelFile base(LevelFile(n, ""));
    ASSERT_TRUE(base.Loaded()) << n;
    for (const char* suffix : kVariants) CheckStoryFile(LevelFile(n, suffix), n, base.Text("board_size"));
  }
}

// The start-up scan reads only the level file itself, so its boss entry must
// agree with what the variants play.
TEST(LevelFiles, BossLevelsAgreeAcrossDifficulties) {
  std::set<int> bosses;
  for (int n = 1; n <= 35; ++n) {
    CLevelFile base(LevelFile(n, ""));
    for (const char* suffix : {"_easy", "_hard"}) {
      CLevelFile variant(LevelFile(n, suffix));
      EXPECT_EQ(variant.IsBoss(), base.IsBoss()) << n << suffix;
      EXPECT_EQ(variant.Int("boss_number"), base.Int("boss_number")) << n << suffix;
    }
    if (base.IsBoss()) bosses.insert(base.Int("boss_number"));
  }
  EXPECT_EQ(bosses, kBossNumbers) << "every boss fights at least once";
}

TEST(LevelFiles, SpecialLevelsHaveWhatTheirScriptsNeed) {
  CLevelFile tutorial(LevelFile(1, ""));
  // The tutorial fills the six slots of the small field in pairs and points at its spell buttons.
  EXPECT_EQ(tutorial.Text("board_size"), "small");
  EXPECT_FALSE(tutorial.IsBoss());

  CLevelFile keys(LevelFile(6, ""));
  EXPECT_GT(keys.Root().FindChild("LockedBricks")->GetChildCount(), 0) << "level 6 awards its special spell";

  CLevelFile fish(LevelFile(15, ""));
  EXPECT_TRUE(fish.IsBoss());
  EXPECT_EQ(fish.Int("boss_number"), 3) << "the water strip and lift line of level 15 belong to the fish";
  EXPECT_EQ(fish.Text("background"), "background_03");

  CLevelFile last(LevelFile(35, ""));
  EXPECT_EQ(last.Int("boss_number"), 7);
  EXPECT_EQ(last.Text("board_size"), "big");
}

// Easy asks for fewer balls at a gentler pace than normal, hard for more at a
// faster one; a boss has fewer hit points and leaves more bombs to spare.
TEST(LevelFiles, DifficultyRisesFromEasyToHard) {
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    CLevelFile easy(LevelFile(n, "_easy")), normal(LevelFile(n, "")), hard(LevelFile(n, "_hard"));
    if (normal.IsBoss()) {
      EXPECT_LT(easy.Float("boss_hp"), normal.Float("boss_hp"));
      EXPECT_LT(normal.Float("boss_hp"), hard.Float("boss_hp"));
      auto spareBombs = [](const CLevelFile& level) {
        return static_cast<float>(level.Int("balls_in_boss_level")) / level.Float("boss_hp");
      };
      EXPECT_GE(spareBombs(easy), spareBombs(normal));
      EXPECT_GE(spareBombs(normal), spareBombs(hard));
      // Coins and keys that fall through burst at the boss like bombs; their drops are spread
      // over the hit points, so easy must not bring them closer together than normal.
      for (const char* key : {"bonus_count", "key_count"}) {
        auto interval = [key](const CLevelFile& level) {
          int count = level.Int(key);
          return count > 0 ? static_cast<int>(level.Float("boss_hp")) / count : 1000;
        };
        EXPECT_GE(interval(easy), interval(normal)) << key;
      }
    } else {
      EXPECT_LT(easy.GoalTotal(), normal.GoalTotal());
      EXPECT_LT(normal.GoalTotal(), hard.GoalTotal());
    }
    EXPECT_GT(easy.Float("time_between_balls"), normal.Float("time_between_balls"));
    EXPECT_GT(normal.Float("time_between_balls"), hard.Float("time_between_balls"));
    EXPECT_LE(easy.Float("speed_multipler"), normal.Float("speed_multipler"));
    EXPECT_LE(normal.Float("speed_multipler"), hard.Float("speed_multipler"));
  }
}

TEST(LevelFiles, SurvivalFieldsRunEndlessStages) {
  for (const FieldLimits& field : kFields) {
    std::string path = std::string("data/levels/survival_") + field.name + ".xml";
    SCOPED_TRACE(path);
    CLevelFile level(path);
    ASSERT_TRUE(level.Loaded());
    EXPECT_EQ(level.Int("survive"), 1);
    EXPECT_EQ(level.Text("board_size"), field.name);
    CheckSlots(level.Root(), field, false);
    CheckBricks(level.Root(), field, 0);

    const CXmlNode* first = level.Root().FindChild("step_01");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->FindAttribute("music"), nullptr) << "the survival root has no music of its own";
    int previousPoints = 0;
    int stages = 0;
    char name[16];
    for (;; ++stages) {
      std::snprintf(name, sizeof name, "step_%.2i", stages + 1);
      const CXmlNode* stage = level.Root().FindChild(name);
      if (stage == nullptr) break;
      for (const char* key : kStageKeys) EXPECT_NE(stage->FindAttribute(key), nullptr) << name << " " << key;
      int points = 0;
      float interval = 0.0f, speed = 0.0f;
      stage->ReadInt("points", points);
      stage->ReadFloat("time_between_balls", interval);
      stage->ReadFloat("speed_multipler", speed);
      EXPECT_GT(points, previousPoints) << name;
      EXPECT_GT(interval, 0.0f) << name;
      EXPECT_GT(speed, 0.0f) << name;
      for (const char* rate : {"bonus_balls_rate", "snow_balls_rate", "fog_balls_rate"}) {
        int value = 0;
        stage->ReadInt(rate, value);
        EXPECT_GT(value, 0) << name << " " << rate;
      }
      previousPoints = points;
    }
    EXPECT_GE(stages, 3);
  }
}

}  // namespace
}  // namespace zorvik
