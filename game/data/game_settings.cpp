/*
 * Loads the game's tunable constants and world map markers from the settings XML into a
 * caller-owned record. Only keys the file contains overwrite fields; each child of "map_setting"
 * becomes one marker, appended in file order.
 */
#include "game/data/game_settings.h"

#include "game/data/number_parse.h"
#include "game/data/xml_tree.h"

namespace zorvik {

namespace {

CMapSetting ReadMapSetting(const CXmlNode& node) {
  CMapSetting entry;
  // Marker positions are whole pixels in the file: 12.7 places the marker at 12.
  int x = 0;
  int y = 0;
  // ReadInt writes only when the key is present, so a missing coordinate leaves the marker at 0.
  if (node.ReadInt("x", x)) entry.mX = static_cast<float>(x);
  if (node.ReadInt("y", y)) entry.mY = static_cast<float>(y);
  // Without an "xml" attribute the level file stays empty and the level number stays 0.
  if (node.ReadString("xml", entry.mLevelFile))
    entry.mLevelNumber = LevelNumberFromFileName(entry.mLevelFile);
  return entry;
}

}  // namespace

// "boss_05.xml" loses ".xml" to give "boss_05", then everything up to the last '_' goes, leaving
// "05", which parses to 5. A name without '_' is parsed whole, so "12.xml" gives 12.
int LevelNumberFromFileName(std::string_view fileName) {
  std::string name(fileName);
  if (size_t extension = name.find(".xml"); extension != std::string::npos) name.erase(extension, 4);
  if (size_t underscore = name.rfind('_'); underscore != std::string::npos) name.erase(0, underscore + 1);
  return ParseInt(name);
}

void LoadGameSettings(CGameSettings& settings, const std::string& path) {
  std::unique_ptr<CXmlNode> root = LoadXmlTree(path);
  // An unreadable file returns before any field is touched, leaving every default in place.
  if (root == nullptr) return;

  // Markers are appended, not replaced, so loading into the same record twice lists every marker
  // twice.
  if (const CXmlNode* markers = root->FindChild("map_setting")) {
    for (int i = 0; i < markers->GetChildCount(); ++i) {
      settings.mMapSettings.push_back(ReadMapSetting(*markers->GetChild(i)));
    }
  }

  // Each read leaves its field as it was when the key is absent.
  root->ReadInt("hall_of_fame_text_shift_bronze", settings.mHallOfFameTextShiftBronze);
  root->ReadInt("hall_of_fame_text_shift_silver", settings.mHallOfFameTextShiftSilver);
  root->ReadInt("hall_of_fame_text_shift_gold", settings.mHallOfFameTextShiftGold);
  root->ReadFloat("damping", settings.mDamping);
  root->ReadFloat("skeleton_shield_time_min", settings.mSkeletonShieldTimeMin);
  root->ReadFloat("skeleton_shield_time_max", settings.mSkeletonShieldTimeMax);
  root->ReadFloat("skeleton_block_prob", settings.mSkeletonBlockProb);
  root->ReadFloat("fog_change_spell_fly_speed", settings.mFogChangeSpellFlySpeed);
  root->ReadFloat("fly_bee_max_speed_mult", settings.mFlyBeeMaxSpeedMult);
  root->ReadFloat("fly_bee_min_speed_mult", settings.mFlyBeeMinSpeedMult);
  root->ReadFloat("friction", settings.mFriction);
  root->ReadFloat("elasticity", settings.mElasticity);
  root->ReadFloat("brick_rot_speed", settings.mBrickRotSpeed);
  root->ReadFloat("scores_coeff", settings.mScoresCoeff);
  root->ReadFloat("bonuses_coeff", settings.mBonusesCoeff);
  root->ReadFloat("coins_coeff", settings.mCoinsCoeff);
  root->ReadFloat("skip_balls_coeff", settings.mSkipBallsCoeff);
  root->ReadFloat("locks_coeff", settings.mLocksCoeff);
}

}  // namespace zorvik
