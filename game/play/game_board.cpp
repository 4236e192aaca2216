// Building the field for a level, in the order the rest of the board relies
// on: the world, its walls and slots, drop points, tubes and bricks, then the
// level's own data, which locks, freezes and fills what was built.
#include "game/play/game_board.h"

#include "engine/util/random.h"
#include "game/data/game_settings.h"
#include "game/data/level_reader.h"
#include "game/data/profile_store.h"
#include "game/effects/banner.h"
#include "game/effects/frame_effect_list.h"
#include "game/effects/particle_manager.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/physics.h"
#include "game/play/spell_bar.h"
#include "game/play/time_history.h"
#include "game/services/game_services.h"

namespace zorvik {

// Assigned "game" by every CGameBoard constructor; nothing in this file resets it.
std::string gLastScreenKind;

namespace {

// The level whose water lifts balls that sink below this line.
constexpr int kLiftLevel = 15;
// LoadPresentation gives level 15 this lift line and every other level kNoLiftLine.
constexpr float kLiftLine = 440.0f;
constexpr float kNoLiftLine = 800.0f;
// The red smoke and fire systems are spawned at (kOffScreen, kOffScreen), outside the field.
constexpr int kRedSmokeCount = 4;
constexpr int kFireCount = 12;
constexpr float kOffScreen = -100.0f;
// The spell book stays shut on the tutorial level.
constexpr const char* kTutorialLevelFile = "data/levels/level_1.xml";

}  // namespace

CGameBoard::CGameBoard(std::string fileName, CGameServices& services, CBossFactory bossFactory)
    : CBaseBoard(std::move(fileName), services), mBossFactory(std::move(bossFactory)) {
  gLastScreenKind = "game";
  // The effect list gets a frame lookup bound to services and a spawner bound to this board, so it
  // relies on both outliving it; the fog time comes from the carried level values.
  mEffects = std::make_unique<CFrameEffectList>(
      [&services](const std::string& pattern) -> const CFrameSequence& { return services.GetFrames(pattern); },
      [this](const std::string& name, float x, float y) { SpawnOver(name, x, y); }, CarriedLevelValues().mFogTime);

  // Order matters: the world must exist before walls, slots and bricks add bodies to it;
  // ReadLevelBasics fills mLevelNumber and mBoardSize used below; slots and the brick field must
  // exist before ReadLevel sets slot spells, freezes lines and locks cells; ReadLevel fills
  // mNeedBalls and creates the boss, which ChooseBasketColours, ComputeDropIntervals and
  // CreateBaskets then read.
  CreateWorld();
  ReadLevelBasics(mFileName, mLevel);
  // A level counts as completed for the first time when the current profile has no entry for its
  // number.
  mFirstCompletion = !services.GetProfileStore().HasLevelEntry(mLevel.mLevelNumber);
  CreateWalls();
  CreateSlots();
  mSpellBar = std::make_unique<CSpellBar>(services, *mParticleManager, mLevel.mBoardSize, this);
  mHistory = std::make_unique<CTimeHistory>();
  CreateDropPointsAndTubes();
  mBrickField = std::make_unique<CBrickField>(*this, *mWorld);
  mBrickField->Build(mLevel.mBoardSize, mLevel.mLevelNumber);
  ReadLevel();
  if (IsDeveloperPlaying()) TraceBricks();
  ChooseBasketColours();
  ComputeDropIntervals();
  LoadPresentation();
  CreateBaskets();
  mHud = std::make_unique<CHud>(services, CHudLevel{mLevel.mBoardSize, mLevel.mSurvive, mLevel.mBossLevel,
                                                     mLevel.mLevelNumber, mLevel.mBackground});
  // The tutorial test is an exact string comparison with the file name.
  mCornerButtons = std::make_unique<CCornerButtons>(services, this, mFileName != kTutorialLevelFile);
  mWinBanner = std::make_unique<CBanner>(CBannerKind::Win, services.GetBannerRows(), services, *mParticleManager);
  mStartBanner =
      std::make_unique<CBanner>(CBannerKind::Start, services.GetBannerRows(), services, *mParticleManager);
}

CGameBoard::~CGameBoard() {
  // The spell bar is detached and destroyed first, then bees (with their buzz), boss, balls, brick
  // bodies and slots, all while mWorld and the particle manager are still alive.
  mSpellBar->DetachFrom(*this);
  mSpellBar.reset();
  // Balls, bricks and slots release their bodies and particle systems while
  // the world and the manager still exist.
  mBees.clear();
  mBoss.reset();
  if (mBuzzing) mServices.StopBeeBuzz();
  mBalls.clear();
  mBrickField->DestroyBodies();
  mSlots.clear();
  mWinBanner.reset();
  mStartBanner.reset();
  // Cleared only if this board is still the registered listener, so a board built later keeps its
  // own registration.
  if (gPhysicsListener == this) gPhysicsListener = nullptr;
  mWorld.reset();
}

void CGameBoard::CreateWorld() {
  mWorld = std::make_unique<Physics>();
  // Registered before any body is created so contacts from the first step reach this board.
  gPhysicsListener = this;
  ConfigureBoardWorld(*mWorld, mServices.GetSettings().mDamping);
}

void CGameBoard::CreateWalls() {
  const FieldGeometry& field = GetGeometry();
  const CGameSettings& settings = mServices.GetSettings();
  mWalls = mWorld->CreateStaticBody();
  // Joins consecutive points: six points give five segments of zero radius.
  auto join = [&](const std::array<FieldPoint, 6>& wall) {
    for (size_t i = 0; i + 1 < wall.size(); ++i) {
      mWalls->AddSegment(cpv(wall[i].mX, wall[i].mY), cpv(wall[i + 1].mX, wall[i + 1].mY), 0.0f,
                         settings.mElasticity, settings.mFriction);
    }
  };
  const std::array<FieldPoint, 6> right = RightWallOf(field);
  join(field.mLeftWall);
  join(right);
  // The floor closes the field between the last points of the left and right walls.
  const FieldPoint floorLeft = field.mLeftWall.back();
  const FieldPoint floorRight = right.back();
  mWalls->AddSegment(cpv(floorLeft.mX, floorLeft.mY), cpv(floorRight.mX, floorRight.mY), 0.0f, settings.mElasticity,
                     settings.mFriction);
}

void CGameBoard::CreateSlots() {
  const FieldGeometry& field = GetGeometry();
  for (int i = 0; i < field.mSlotCount; ++i) {
    // Slots are numbered from 1: the slot at index i gets i + 1.
    mSlots.push_back(std::make_unique<CBonusSlot>(mServices, *mWorld, i + 1, field.mSlots[size_t(i)]));
  }
}

void CGameBoard::CreateDropPointsAndTubes() {
  const DropRow& drops = GetGeometry().mDrops;
  for (int i = 0; i < drops.mCount; ++i) {
    // Drop points share the first point's y and are spaced evenly: point 2 sits at mFirst.mX + 2 *
    // DROP_POINT_SPACING.
    mDropPoints.push_back({float(drops.mFirst.mX + DROP_POINT_SPACING * i), float(drops.mFirst.mY)});
  }
  vantor::Image* tube = mServices.GetImage("images/tube");
  for (int i = 0; i < drops.mCount; ++i) {
    const FieldPoint at = TubeOver(drops, i);
    mTubes.emplace_back(float(at.mX), float(at.mY), tube);
  }
}

void CGameBoard::ReadLevel() {
  if (mLevel.mSurvive) {
    ApplySurvivalStage(true);
  } else {
    const CProfile* profile = mServices.GetProfileStore().GetCurrentProfile();
    // Without a current profile the difficulty passed is -1.
    ReadLevelMain(mFileName, profile != nullptr ? profile->mDifficulty : -1, mLevel, CarriedLevelValues());
    if (!mLevel.mMusic.empty()) mServices.PlayMusic(mLevel.mMusic);
  }
  // An empty second track stops whatever second track is playing.
  if (mLevel.mMusic2.empty()) {
    mServices.StopMusic2();
  } else {
    mServices.PlayMusic2(mLevel.mMusic2);
  }
  for (int line : mLevel.mFrozenLines) mBrickField->StartAutoFreezeLine(line);
  // Bounded by both sizes, so surplus spells are ignored; an empty entry leaves that slot's spell
  // unchanged.
  for (size_t i = 0; i < mLevel.mBonusSlotSpells.size() && i < mSlots.size(); ++i) {
    if (mLevel.mBonusSlotSpells[i]) mSlots[i]->SetSpell(*mLevel.mBonusSlotSpells[i]);
  }
  mBrickField->LockCells(mLevel.mLockedBricks);
  mSpeedMultiplier = mLevel.mSpeedMultipler;
  mReleaseInterval = mLevel.mTimeBetweenBalls;
  // The first drop comes half a second after the start banner.
  if (mLevel.mTimeBetweenBallsGiven) mReleaseTimer = mLevel.mTimeBetweenBalls - 0.5f;
  // Both counters start at the level's ball count; only the left count changes as bombs fall.
  mBombDropsLeft = mBombDropsTotal = mLevel.mBallsInBossLevel;
  mBeeTimer = mLevel.mFlyBeeSpawnTime;
  // Created here so ComputeDropIntervals, called next by the constructor, can read the boss's
  // health.
  CreateBoss();
}

// Survival reads its playing values stage by stage as the score grows.
void CGameBoard::ApplySurvivalStage(bool first) {
  const CSurvivalStage stage = ReadSurvivalStage(first, mLevel, CarriedLevelValues());
  // When no stage is found, every earlier value stays in force.
  if (!stage.mFound) return;
  if (!stage.mMusic.empty()) mServices.PlayMusic(stage.mMusic);
  if (stage.mNeedFogBall) mNeedFog = true;
  if (stage.mRestartBeeTimer) mBeeTimer = mLevel.mFlyBeeSpawnTime;
  mSchedule.SetIntervals(mLevel.mSurvivalIntervals);
  mSpeedMultiplier = mLevel.mSpeedMultipler;
  mReleaseInterval = mLevel.mTimeBetweenBalls;
}

void CGameBoard::ChooseBasketColours() {
  // The big board always shows these four colours, whatever the level needs; otherwise the needed
  // colours come in the map's key order.
  if (mLevel.mBoardSize == BOARD_SIZE_BIG) {
    mBasketColours = {"red", "yellow", "green", "blue"};
    return;
  }
  for (const auto& [colour, count] : mLevel.mNeedBalls) mBasketColours.push_back(colour);
}

void CGameBoard::ComputeDropIntervals() {
  if (mLevel.mSurvive) {
    // Survival's stage intervals are taken as they stand; keys never come.
    mSchedule.Start(mLevel.mSurvivalIntervals, mLevel.mMagneteBallEveryNBalls);
    return;
  }
  // A live boss's health is used first, the level's declared hit points next, and none on ordinary
  // levels.
  std::optional<float> bossHitPoints;
  if (mBoss) {
    bossHitPoints = mBoss->GetHealth();
  } else if (mLevel.mBossLevel) {
    bossHitPoints = mLevel.mBoss.mHp;
  }
  mSchedule.Start(zorvik::ComputeDropIntervals(mLevel, bossHitPoints), mLevel.mMagneteBallEveryNBalls);
}

void CGameBoard::LoadPresentation() {
  mHammerPictures = LoadFrameSequence(
      mServices, "images/hud/cursors/hammer_spell_down_cursor/hammer_spell_down_cursor_%.4d", 1, 30);
  for (int i = 0; i < kRedSmokeCount; ++i) mRedSmoke.push_back(SpawnParticles("red_smoke", kOffScreen, kOffScreen));
  for (int i = 0; i < kFireCount; ++i) mFire.push_back(SpawnParticles("fire", kOffScreen, kOffScreen));
  mLiftLine = mLevel.mLevelNumber == kLiftLevel ? kLiftLine : kNoLiftLine;
}

void CGameBoard::CreateBaskets() {
  // Boss levels get no baskets, so mBaskets stays empty.
  if (mLevel.mBossLevel) return;
  for (const char* colour : {"red", "green", "blue", "yellow"}) {
    mBaskets[colour] = std::make_unique<CBasket>(colour, mServices);
  }
  for (const auto& [colour, count] : mLevel.mNeedBalls) {
    // Needed colours outside the four are ignored, and baskets of colours not needed keep their
    // default capacity.
    if (auto basket = mBaskets.find(colour); basket != mBaskets.end()) basket->second->SetCapacity(count);
  }
  // The tutorial's baskets show full from the start.
  if (mLevel.mLevelNumber == 1) {
    for (auto& [colour, basket] : mBaskets) basket->SetCapacity(0);
  }
}

}  // namespace zorvik
