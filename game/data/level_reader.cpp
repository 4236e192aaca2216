/*
 * Reads level XML files into a CLevelDesc and the shared carried-values record. ReadLevelBasics
 * loads the base file for its name, number, survival flag and board size; ReadLevelMain loads the
 * difficulty variant for everything else. ReadSurvivalStage reads one step_NN node of the base
 * file per call, so it relies on mLevelFile already being set. Every reader overwrites only the
 * keys a file contains, leaving defaults or earlier values in place; ScanBossLevels separately
 * maps numbered level files to their boss numbers.
 */
#include "game/data/level_reader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <sstream>
#include <type_traits>
#include <vector>

#include "game/data/game_settings.h"
#include "game/data/number_parse.h"
#include "game/data/xml_tree.h"

namespace zorvik {

namespace {

constexpr int DIFFICULTY_EASY = 0;
constexpr int DIFFICULTY_HARD = 2;
// Inclusive range of level_N.xml numbers that ScanBossLevels probes.
constexpr int FIRST_BOSS_LEVEL_SCAN = 1;
constexpr int LAST_BOSS_LEVEL_SCAN = 35;
// Balls of each colour a survival level asks for.
constexpr int SURVIVAL_GOAL_PER_COLOUR = 10;

// Counts of things created at one moment (bees, balls, spell changes) are
// kept to a number the field can hold, so a typing slip in a level file cannot
// stall the game creating millions of objects.
constexpr int MAX_AT_ONCE = 100;

// A present value below 0 becomes 0 and one above max becomes max; an absent key leaves the value
// unclamped.
void ReadCount(const CXmlNode& node, const char* key, int& value, int max = INT_MAX) {
  if (node.ReadInt(key, value)) value = std::clamp(value, 0, max);
}

// An int option goes through ReadInt and every other type through ReadFloat; an absent key leaves
// the option as it was, even when already set.
template <typename T>
void ReadOptional(const CXmlNode& node, const char* key, std::optional<T>& value) {
  T read{};
  bool present;
  if constexpr (std::is_same_v<T, int>) {
    present = node.ReadInt(key, read);
  } else {
    present = node.ReadFloat(key, read);
  }
  if (present) value = read;
}

// "text x y arrow": exactly four words, or no tip at all.
std::optional<CStartTip> ParseStartTip(const std::string& text) {
  // "12 300 200 arrow_left" gives text 12 at x 300, y 200 with arrow "arrow_left"; three or five
  // words give no tip.
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  if (words.size() != 4) return std::nullopt;
  return CStartTip{ParseInt(words[0]), static_cast<float>(ParseInt(words[1])),
                   static_cast<float>(ParseInt(words[2])), words[3]};
}

void ReadFrozenLines(const CXmlNode& root, CLevelDesc& desc) {
  const CXmlNode* lines = root.FindChild("frozen_lines");
  if (lines == nullptr) return;
  // Every attribute counts, whatever its name, in the order the node keeps them; values are
  // appended to lines already listed.
  for (int i = 0; i < lines->GetAttributeCount(); ++i) {
    desc.mFrozenLines.push_back(ParseInt(lines->GetAttribute(i)->mValue));
  }
}

void ReadBonusSlots(const CXmlNode& root, CLevelDesc& desc) {
  const CXmlNode* slots = root.FindChild("BonusSlots");
  if (slots == nullptr) return;
  for (int i = 0; i < slots->GetChildCount(); ++i) {
    std::string spell;
    // One entry per child keeps slot positions aligned: a child without "name" still takes its
    // place as an empty entry.
    if (slots->GetChild(i)->ReadString("name", spell)) {
      desc.mBonusSlotSpells.emplace_back(spell);
    } else {
      desc.mBonusSlotSpells.emplace_back(std::nullopt);
    }
  }
}

void ReadLockedBricks(const CXmlNode& root, CLevelDesc& desc) {
  const CXmlNode* bricks = root.FindChild("LockedBricks");
  if (bricks == nullptr) return;
  for (int i = 0; i < bricks->GetChildCount(); ++i) {
    CBrickCell cell;
    // A brick missing "x" or "y" keeps -1 in that coordinate.
    bricks->GetChild(i)->ReadInt("x", cell.mX);
    bricks->GetChild(i)->ReadInt("y", cell.mY);
    desc.mLockedBricks.push_back(cell);
  }
}

void ReadNeedBalls(const CXmlNode& root, CLevelDesc& desc) {
  const CXmlNode* needs = root.FindChild("NeedBalls");
  if (needs == nullptr) return;
  for (int i = 0; i < needs->GetChildCount(); ++i) {
    std::string colour;
    int count = 0;
    // A child without "color" records its count under the empty colour name.
    needs->GetChild(i)->ReadString("color", colour);
    ReadCount(*needs->GetChild(i), "count", count);
    desc.mNeedBalls[colour] = count;  // a repeated colour replaces the earlier count
  }
}

void ReadBossKeys(const CXmlNode& root, CLevelDesc& desc, CCarriedLevelValues& carried) {
  // Without a "boss_level" key none of the boss keys are read.
  if (!root.ReadFlag("boss_level", desc.mBossLevel)) return;
  // The drop count is read even when "boss_level" is 0: such a level has no
  // boss but still limits its bomb drops.
  root.ReadInt("boss_number", desc.mBossNumber);
  root.ReadFloat("boss_speed_mult", desc.mBossSpeedMult);
  ReadCount(root, "balls_in_boss_level", desc.mBallsInBossLevel);
  if (!desc.mBossLevel) return;

  // Only boss number 1 reads this spawn time, and it goes into the carried record, so later levels
  // inherit it.
  if (desc.mBossNumber == 1) root.ReadFloat("boss_uley_spawn_time", carried.mBossUleySpawnTime);
  ReadOptional(root, "boss_hp", desc.mBoss.mHp);
  ReadOptional(root, "boss_pos_y", desc.mBoss.mPosY);
  ReadOptional(root, "boss_move_speed_mult", desc.mBoss.mMoveSpeedMult);
  ReadOptional(root, "boss_left_corner", desc.mBoss.mLeftCorner);
  ReadOptional(root, "boss_right_corner", desc.mBoss.mRightCorner);
  ReadOptional(root, "boss_time_between_spells", desc.mBoss.mTimeBetweenSpells);
}

// Shared by the level root and survival stage nodes, so both accept the same bee keys and the same
// count limit.
void ReadBeeKeys(const CXmlNode& node, CLevelDesc& desc) {
  node.ReadFloat("fly_bee_spawn_time", desc.mFlyBeeSpawnTime);
  ReadCount(node, "fly_bee_count_one_time", desc.mFlyBeeCountOneTime, MAX_AT_ONCE);
  node.ReadFloat("fly_bee_count_one_time_prob", desc.mFlyBeeCountOneTimeProb);
}

void SetSurvivalGoal(CLevelDesc& desc) {
  // Replaces any goal read from the file: three colours, plus yellow on the big board, each at 10
  // balls.
  desc.mNeedBalls = {{"red", SURVIVAL_GOAL_PER_COLOUR},
                     {"green", SURVIVAL_GOAL_PER_COLOUR},
                     {"blue", SURVIVAL_GOAL_PER_COLOUR}};
  if (desc.mBoardSize == BOARD_SIZE_BIG) desc.mNeedBalls["yellow"] = SURVIVAL_GOAL_PER_COLOUR;
}

}  // namespace

std::string LevelVariantFile(const std::string& levelFile, int difficulty) {
  // Only easy and hard have variant files; any other difficulty, such as 1, reads the base file
  // itself.
  if (difficulty != DIFFICULTY_EASY && difficulty != DIFFICULTY_HARD) return levelFile;
  // The last four characters are taken as ".xml": "level_7.xml" at easy becomes
  // "level_7_easy.xml", and a name under four characters gives just "_easy.xml".
  std::string base = levelFile.substr(0, levelFile.size() >= 4 ? levelFile.size() - 4 : 0);
  return base + (difficulty == DIFFICULTY_EASY ? "_easy.xml" : "_hard.xml");
}

void ReadLevelBasics(const std::string& levelFile, CLevelDesc& desc) {
  // Name and number are set before loading, so they hold even when the file cannot be read.
  desc.mLevelFile = levelFile;
  desc.mLevelNumber = LevelNumberFromFileName(levelFile);
  std::unique_ptr<CXmlNode> root = LoadXmlTree(levelFile);
  if (root == nullptr) return;
  root->ReadFlag("survive", desc.mSurvive);
  std::string size;
  root->ReadString("board_size", size);
  // A missing or unknown size falls back to the big board, replacing whatever size was there.
  desc.mBoardSize = size == "small"    ? BOARD_SIZE_SMALL
                    : size == "medium" ? BOARD_SIZE_MEDIUM
                                       : BOARD_SIZE_BIG;
}

void ReadLevelMain(const std::string& levelFile, int difficulty, CLevelDesc& desc,
                   CCarriedLevelValues& carried) {
  // The variant file is loaded instead of the base file; if it is missing, nothing more is read
  // and the base file is not tried.
  std::unique_ptr<CXmlNode> root = LoadXmlTree(LevelVariantFile(levelFile, difficulty));
  if (root == nullptr) return;

  root->ReadString("background", desc.mBackground);
  root->ReadString("spell_name_after_key", desc.mSpellNameAfterKey);
  ReadBeeKeys(*root, desc);
  root->ReadString("start_dialog", desc.mStartDialog);
  root->ReadString("dialog_before_start_particles", desc.mDialogBeforeStartParticles);
  if (std::string tip; root->ReadString("start_tip", tip)) {
    // A malformed tip leaves any earlier tip in place.
    if (auto parsed = ParseStartTip(tip)) desc.mStartTip = parsed;
  }
  root->ReadString("music", desc.mMusic);
  root->ReadString("music2", desc.mMusic2);
  root->ReadString("next_level", desc.mNextLevel);
  // Carried values are written into the shared record, so a later level that omits the key plays
  // with this value.
  root->ReadFloat("auto_freeze_time_min", carried.mAutoFreezeTimeMin);
  root->ReadFloat("auto_freeze_time_max", carried.mAutoFreezeTimeMax);
  root->ReadFloat("snow_ball_time_min", carried.mSnowBallTimeMin);
  root->ReadFloat("snow_ball_time_max", carried.mSnowBallTimeMax);
  ReadCount(*root, "snow_ball_count_one_time", desc.mSnowBallCountOneTime, MAX_AT_ONCE);
  ReadCount(*root, "bomb_ball_count_one_time", desc.mBombBallCountOneTime, MAX_AT_ONCE);
  root->ReadFloat("fog_ball_time_min", carried.mFogBallTimeMin);
  root->ReadFloat("fog_time", carried.mFogTime);
  ReadCount(*root, "fog_change_spells_count", carried.mFogChangeSpellsCount, MAX_AT_ONCE);
  root->ReadFloat("fog_ball_time_max", carried.mFogBallTimeMax);
  ReadBossKeys(*root, desc, carried);
  root->ReadInt("bonus_count", desc.mBonusCount);
  root->ReadInt("magnete_ball_every_n_balls", desc.mMagneteBallEveryNBalls);
  root->ReadInt("snow_balls_count", desc.mSnowBallsCount);
  root->ReadInt("fog_balls_count", desc.mFogBallsCount);
  root->ReadInt("key_count", desc.mKeyCount);
  root->ReadFloat("speed_multipler", desc.mSpeedMultipler);
  root->ReadFloat("speed_multipler_then_collect_coins", desc.mSpeedMultiplerThenCollectCoins);
  // Once any read supplies the key the flag stays set, including through later survival stages.
  desc.mTimeBetweenBallsGiven |= root->ReadFloat("time_between_balls", desc.mTimeBetweenBalls);
  root->ReadFloat("time_between_balls_then_collect_coins", desc.mTimeBetweenBallsThenCollectCoins);

  // The lists are appended to and the goal map is merged, so reading twice into one description
  // doubles the lists.
  ReadFrozenLines(*root, desc);
  ReadBonusSlots(*root, desc);
  ReadLockedBricks(*root, desc);
  ReadNeedBalls(*root, desc);
}

CSurvivalStage ReadSurvivalStage(bool first, CLevelDesc& desc, CCarriedLevelValues& carried) {
  CSurvivalStage stage;
  // The goal is set on the first call even when the file cannot be loaded.
  if (first) SetSurvivalGoal(desc);
  // Once a stage has been missing, further calls return an empty stage without advancing the stage
  // number.
  if (desc.mSurvivalStagesEnded) return stage;

  ++desc.mSurvivalStage;
  std::unique_ptr<CXmlNode> root = LoadXmlTree(desc.mLevelFile);
  // Background, music, slots and locked bricks come from the base file only once, on the first
  // call.
  if (root != nullptr && first) {
    root->ReadString("background", desc.mBackground);
    root->ReadString("music2", desc.mMusic2);
    ReadBonusSlots(*root, desc);
    ReadLockedBricks(*root, desc);
  }
  char name[32];
  // Stage 1 looks for "step_01" and stage 12 for "step_12"; numbers past 99 use three digits.
  std::snprintf(name, sizeof name, "step_%.2i", desc.mSurvivalStage);
  const CXmlNode* node = root != nullptr ? root->FindChild(name) : nullptr;
  if (node == nullptr) {
    desc.mSurvivalStagesEnded = true;
    return stage;
  }

  stage.mFound = true;
  node->ReadString("music", stage.mMusic);
  node->ReadFloat("speed_multipler", desc.mSpeedMultipler);
  node->ReadFlag("need_fog_ball", stage.mNeedFogBall);
  // The score threshold for reading the next stage; a stage without "points" keeps the previous
  // threshold.
  node->ReadInt("points", desc.mNextStagePoints);
  desc.mTimeBetweenBallsGiven |= node->ReadFloat("time_between_balls", desc.mTimeBetweenBalls);
  // Survival intervals come from each stage's rates, replacing the goal-based intervals a story
  // level would use.
  node->ReadInt("bonus_balls_rate", desc.mSurvivalIntervals.mBonus);
  node->ReadInt("snow_balls_rate", desc.mSurvivalIntervals.mIce);
  node->ReadInt("fog_balls_rate", desc.mSurvivalIntervals.mFog);
  node->ReadFloat("snow_ball_time_min", carried.mSnowBallTimeMin);
  node->ReadFloat("snow_ball_time_max", carried.mSnowBallTimeMax);
  node->ReadFloat("fog_ball_time_min", carried.mFogBallTimeMin);
  node->ReadFloat("fog_ball_time_max", carried.mFogBallTimeMax);
  node->ReadFloat("fog_time", carried.mFogTime);
  ReadCount(*node, "snow_ball_count_one_time", desc.mSnowBallCountOneTime, MAX_AT_ONCE);
  // Checked before ReadBeeKeys, so only a stage that names a spawn time restarts the bee timer.
  stage.mRestartBeeTimer = node->FindAttribute("fly_bee_spawn_time") != nullptr;
  ReadBeeKeys(*node, desc);
  return stage;
}

std::map<int, int> ScanBossLevels(const std::string& levelsFolder) {
  std::map<int, int> bossLevels;
  // Files that are missing, lack "boss_level" or set it to 0 are skipped; a boss level without
  // "boss_number" maps to 0.
  for (int level = FIRST_BOSS_LEVEL_SCAN; level <= LAST_BOSS_LEVEL_SCAN; ++level) {
    std::unique_ptr<CXmlNode> root = LoadXmlTree(levelsFolder + "/level_" + std::to_string(level) + ".xml");
    bool bossLevel = false;
    if (root == nullptr || !root->ReadFlag("boss_level", bossLevel) || !bossLevel) continue;
    int bossNumber = 0;
    root->ReadInt("boss_number", bossNumber);
    bossLevels[level] = bossNumber;
  }
  return bossLevels;
}

}  // namespace zorvik
