// The board's side of a boss fight: the boss made from the level's keys, the
// balls that burst at the boss's line (bombs hurt it, health balls may heal
// it), its pictures among the field's layers, and the end of the fight.
#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/util/random.h"
#include "game/data/level_reader.h"
#include "game/data/profile_store.h"
#include "game/effects/frame_effect_list.h"
#include "game/play/ball.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

// Balls explode once below this line; it moves up on the small field, for
// the flying boss and in front of a shield.
constexpr float kBossLineY = 478.0f;
constexpr float kWatchLineY = 390.0f;
constexpr float kSmallFieldRaise = -40.0f;
constexpr float kFlyingBossRaise = -80.0f;
constexpr float kShieldRaise = -30.0f;
constexpr int kFlyingBoss = 7;
constexpr int kFishBoss = 3;
constexpr int kFogBoss = 4;
constexpr int kWaterLevel = 15;
constexpr int kTextBossDead = 97;
constexpr int kTextBossHitFirst = 90;
constexpr int kBossHitTexts = 5;
constexpr float kDeathDelay = 2.0f;
constexpr float kFlyingBossDeathDelay = 0.6f;
// The flying boss's closing words come as it leaves the field.
constexpr float kLeavingLeft = 60.0f;
constexpr float kLeavingRight = 640.0f;
constexpr const char* kLeavingDialog = "data/dialogs/dialog_in_level_35_end.xml";
constexpr const char* kGoneDialog = "data/dialogs/dialog_in_level_35.xml";
constexpr const char* kFogStrips[2] = {"images/boses/boss_04/boss_fog_01/boss_fog_01_%.4i",
                                       "images/boses/boss_04/boss_fog_02/boss_fog_02_%.4i"};
constexpr int kFogFrames = 30;
constexpr const char* kWaterStrip = "images/boses/boss_03/water/water_%.4i";
constexpr int kWaterFrames = 20;
constexpr float kStripFramesPerTick = 25.0f * 0.01f;
constexpr float kStripY = 440.0f;
constexpr int kFogStripX[] = {200, 280, 360, 440, 520};
constexpr int kWaterStripX[] = {240, 320, 400, 480};

void AdvanceStrip(float& frame, float timeScale, int count) {
  frame += kStripFramesPerTick * timeScale;
  if (frame >= float(count)) frame = 0.0f;
}

}  // namespace

void CGameBoard::CreateBoss() {
  if (!mLevel.mBossLevel || !mBossFactory) return;
  CBossSetup setup;
  setup.mNumber = mLevel.mBossNumber;
  setup.mSpeedMult = mLevel.mBossSpeedMult;
  setup.mBeeInterval = CarriedLevelValues().mBossUleySpawnTime;
  mBoss = mBossFactory(setup, *this);
  if (!mBoss) return;
  const CBossOverrides& keys = mLevel.mBoss;
  if (keys.mHp) mBoss->SetHealth(*keys.mHp);
  if (keys.mPosY) mBoss->SetPosY(*keys.mPosY);
  if (keys.mMoveSpeedMult) mBoss->SetMoveSpeedMult(*keys.mMoveSpeedMult);
  if (keys.mLeftCorner) mBoss->SetLeftCorner(*keys.mLeftCorner);
  if (keys.mRightCorner) mBoss->SetRightCorner(*keys.mRightCorner);
  if (keys.mTimeBetweenSpells) mBoss->SetTimeBetweenSpells(*keys.mTimeBetweenSpells);
}

void CGameBoard::UpdateBoss(bool full) {
  mBoss->Update(full);
  if (!full) return;
  AdvanceStrip(mBossFogFrames[0], mTimeScale, kFogFrames);
  AdvanceStrip(mBossFogFrames[1], mTimeScale, kFogFrames);
  AdvanceStrip(mBossWaterFrame, mTimeScale, kWaterFrames);
}

// The end of the fight, decided before the field runs.
bool CGameBoard::UpdateBossFight() {
  const bool flying = mBoss->GetBossNumber() == kFlyingBoss;
  if (mBoss->IsDead() && !mBoss->IsWon()) mBoss->Win();
  if (flying && mBoss->GetHealth() <= 0.0f && !mBossDialogShown) {
    const float x = mBoss->GetPos().mX;
    if (x < kLeavingLeft || x > kLeavingRight) {
      mBossDialogShown = true;
      ShowDialog(kLeavingDialog);
      return true;
    }
  }
  const float delay = flying ? kFlyingBossDeathDelay : kDeathDelay;
  if (mBoss->IsDead() && mBoss->GetDeathTime() > delay) {
    CProfileStore& profiles = mServices.GetProfileStore();
    profiles.SetTimeToBoss(0);
    profiles.SaveProfiles();
    if (flying && !mBossDialogShown) {
      mBossDialogShown = true;
      ShowDialog(kGoneDialog);
      return true;
    }
    // The level is complete: the banner plays, then the boss victory shows.
    mLevelDone = true;
    mGoalReachedTimer = 0.0f;
    StartWinBanner();
    return true;
  }
  // A boss with no health left is beaten even before it counts as dead: the flying boss
  // struck down by the last bomb is still on its way out when the field empties.
  if (mBombDropsLeft <= 0 && mEffects->GetCount() == 0 && mFloatingTexts.empty() && mBalls.empty() &&
      !mBoss->IsDead() && mBoss->GetHealth() > 0.0f) {
    mServices.PlayMusic("sounds/interface/defeat_melody.ogg");
    OnLevelLost();
    return true;
  }
  return false;
}

void CGameBoard::BossLevelBalls() {
  const bool small = mLevel.mBoardSize == BOARD_SIZE_SMALL;
  for (auto it = mBalls.begin(); it != mBalls.end();) {
    CBall& ball = **it;
    float offset = small ? kSmallFieldRaise : 0.0f;
    if (mBoss->GetBossNumber() == kFlyingBoss) offset = kFlyingBossRaise;
    if (ball.GetY() > kWatchLineY + offset) mBoss->WatchBall(ball);
    if (mBoss->IsShielded()) offset = kShieldRaise;
    if (ball.GetY() <= kBossLineY + offset) {
      ++it;
      continue;
    }
    ExplodeAtBoss(ball);
    it = mBalls.erase(it);
  }
}

void CGameBoard::ExplodeAtBoss(CBall& ball) {
  const float x = ball.GetX();
  const float y = ball.GetY();
  const std::string& kind = ball.GetKind();
  if (mBoss->IsInHitRange(int(x))) {
    if (kind == "health") {
      mBoss->OnHealthBall();
      mServices.PlaySoundFile("sounds/bomb_health");
    } else {
      const bool shielded = mBoss->IsShielded();
      if (!shielded) {
        const int text = mBoss->IsDead() ? kTextBossDead : kTextBossHitFirst + vantor::Rand(kBossHitTexts);
        AddFloatingText(x, y, mServices.GetText(text));
      }
      mBoss->Hit();
      if (mBoss->GetBossNumber() == kFishBoss) {
        mServices.PlaySoundFile("sounds/bomb_fish");
      } else if (shielded) {
        mServices.PlaySoundFile("sounds/bomb_miss");
      } else {
        mServices.PlaySound(CSound::Bomb);
      }
    }
  } else if (kind == "bomb" || kind == "health") {
    mServices.PlaySoundFile("sounds/bomb_miss");
  }
  mEffects->AddEffect(kind == "health" ? "explosion_health" : "explosion_small", x, y);
}

// The bar stands where the board's layout puts it.
CMotionPoint CGameBoard::BossHealthBarOffset() const {
  const FieldPoint at = GetGeometry().mHud.mBossHealthBar;
  return {float(at.mX - BOSS_HEALTH_BAR_BASE.mX), float(at.mY - BOSS_HEALTH_BAR_BASE.mY)};
}

void CGameBoard::DrawBossLayers(vantor::Graphics* g, float slideOffset) {
  if (!mBoss) return;
  const bool back = DrawBossStrips(g, slideOffset, false);
  if (!mBoss->IsAboveShade()) mBoss->Draw(g);
  const bool front = DrawBossStrips(g, slideOffset, true);
  // The frame drawn over the strips covered the bottom panel's texts.
  if (back || front) mHud->DrawHud(g, GetHudValues());
  const CMotionPoint bar = BossHealthBarOffset();
  mBoss->DrawHealthBar(g, bar.mX, bar.mY + slideOffset);
}

// The churban's fog round its feet and the fish's water, shown only inside
// the field: the bottom frame piece goes over them again.
bool CGameBoard::DrawBossStrips(vantor::Graphics* g, float slideOffset, bool front) {
  const bool fog = mBoss->GetBossNumber() == kFogBoss;
  const bool water = front && mLevel.mLevelNumber == kWaterLevel;
  if (!fog && !water) return false;
  const int y = int(slideOffset + kStripY);
  if (water) {
    if (mBossWater.empty()) mBossWater = LoadFrameSequence(mServices, kWaterStrip, 1, kWaterFrames);
    vantor::Image* frame = mBossWater[size_t(std::min(int(mBossWaterFrame), kWaterFrames - 1))];
    if (frame != nullptr) {
      for (int x : kWaterStripX) g->DrawImage(frame, x, y);
    }
  }
  if (fog) {
    const int layer = front ? 1 : 0;
    if (mBossFog[layer].empty()) mBossFog[layer] = LoadFrameSequence(mServices, kFogStrips[layer], 1, kFogFrames);
    vantor::Image* frame = mBossFog[layer][size_t(std::min(int(mBossFogFrames[layer]), kFogFrames - 1))];
    if (frame != nullptr) {
      if (front) g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      for (int x : kFogStripX) g->DrawImage(frame, x, y);
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
    }
  }
  const std::string bottom = FramePiecePicture(GetGeometry(), FramePiece::BossBottom);
  for (const CHudPicture& piece : mHud->FieldPictures(GetHudValues(), false)) {
    if (piece.mPath == bottom) mHud->DrawPictures(g, {piece});
  }
  return true;
}

CParticleSystem* CGameBoard::SpawnBossParticles(const std::string& name, float x, float y) {
  return SpawnParticles(name, x, y);
}

const CFrameEffect* CGameBoard::AddBossEffect(const std::string& name, float x, float y) {
  return mEffects->AddEffect(name, x, y);
}

bool CGameBoard::IsBossEffectRunning(const CFrameEffect* effect) const {
  return mEffects->IsEffectRunning(effect);
}

void CGameBoard::DropIceBalls() {
  for (int point = 0; point < int(mDropPoints.size()); ++point) CreateBall("ice", point, false);
}

void CGameBoard::StartBossShake() {
  mShakeTimers[0] = 0.0f;
}

}  // namespace zorvik
