// The board's bees: spawning them on the level's clock, stepping them (at
// full speed whatever the time scale), their buzz, clicks on them, and what
// they ask the board about balls.
#include <algorithm>

#include "engine/util/random.h"
#include "game/play/ball.h"
#include "game/play/fly_bee.h"
#include "game/play/game_board.h"

namespace zorvik {

namespace {

constexpr float kTick = 0.01f;
constexpr int kBeePoints = 50;
// Dialogs under which the bees fall quiet: the level's statistics, defeat,
// the options, the boss victory and the spell book.
constexpr int kQuietDialogs[] = {0, 1, 3, 7, 8};

}  // namespace

void CGameBoard::UpdateBeeTimer() {
  if (mLevel.mFlyBeeSpawnTime <= 0.0f || mLevelDone) return;
  mBeeTimer -= kTick * mTimeScale;
  if (mBeeTimer > 0.0f) return;
  mBeeTimer = mLevel.mFlyBeeSpawnTime;
  SpawnBees();
}

void CGameBoard::SpawnBees() {
  const bool many = vantor::RandFloat(100.0f) <= mLevel.mFlyBeeCountOneTimeProb;
  const int count = many ? mLevel.mFlyBeeCountOneTime : 1;
  for (int i = 0; i < count; ++i) mBees.push_back(std::make_unique<CFlyBee>(*this));
}

void CGameBoard::SpawnRisingBee(float x, float y) {
  mBees.push_back(std::make_unique<CFlyBee>(*this));
  mBees.back()->StartRising(x, y);
}

void CGameBoard::UpdateBees() {
  std::erase_if(mBees, [this](const std::unique_ptr<CFlyBee>& bee) {
    if (!bee->Update()) return false;
    // A boss's bee rises off the top with its ball and never reaches a
    // side: the ball goes with it, or it would hang above the field for
    // ever and the fight could never be lost.
    if (bee->GetState() == CFlyBee::Carrying) {
      if (CBall* ball = FindBallBySerial(bee->GetBallSerial())) ball->Kill();
    }
    return true;
  });
}

void CGameBoard::UpdateBeeSounds() {
  bool audible = false;
  for (const auto& bee : mBees) {
    bee->UpdateBuzz();
    audible = audible || bee->GetBuzzVolume() > 0.0f;
  }
  if (audible == mBuzzing) return;
  mBuzzing = audible;
  if (audible) {
    mServices.StartBeeBuzz();
  } else {
    mServices.StopBeeBuzz();
  }
}

void CGameBoard::DrawBees(vantor::Graphics* g) const {
  for (const auto& bee : mBees) bee->Draw(g);
}

CFlyBee* CGameBoard::FindBeeUnderMouse() const {
  const CMotionPoint mouse = mMouse;
  for (const auto& bee : mBees) {
    if (!bee->IsStruck() && bee->HitTest(mouse.mX, mouse.mY)) return bee.get();
  }
  return nullptr;
}

bool CGameBoard::ClickBee() {
  CFlyBee* bee = FindBeeUnderMouse();
  if (bee == nullptr || IsWinBannerRunning()) return false;
  bee->OnClick();
  ++mBeesHit;
  mBrickClickTime = 0.0f;  // the hammer cursor strikes
  if (!mLevel.mBossLevel) AddScore(kBeePoints, bee->GetX(), bee->GetY());
  return true;
}

CBall* CGameBoard::FindBallBySerial(uint32_t serial) {
  if (serial == 0) return nullptr;
  for (const auto& ball : mBalls) {
    if (ball->GetSerial() == serial && !ball->IsDying()) return ball.get();
  }
  return nullptr;
}

CBall* CGameBoard::FindBallForBee(float x, float y, float radius) {
  for (const auto& ball : mBalls) {
    if (ball->IsRemoved() || ball->IsFlying() || ball->IsDying() || ball->IsFading()) continue;
    const std::string& kind = ball->GetKind();
    if (mLevel.mBossLevel ? kind != "bomb" : !CBall::IsColourBall(kind)) continue;
    const float dx = ball->GetX() - x;
    const float dy = ball->GetY() - y;
    if (dx * dx + dy * dy <= radius * radius) return ball.get();
  }
  return nullptr;
}

void CGameBoard::OnBeeTookBallAway(CBall& ball) {
  ball.Kill();
  OnBallLost(ball, false);
}

bool CGameBoard::IsBuzzMuted() {
  return std::any_of(std::begin(kQuietDialogs), std::end(kQuietDialogs),
                     [this](int id) { return mServices.IsDialogOpen(id); });
}

void CGameBoard::RestoreBees(const std::vector<CFlyBee::Moment>& bees) {
  // Bees gone since are made again (a new bee draws from the generator, so
  // this comes before the generator is put back).
  mBees.resize(std::min(mBees.size(), bees.size()));
  while (mBees.size() < bees.size()) mBees.push_back(std::make_unique<CFlyBee>(*this));
  for (size_t i = 0; i < bees.size(); ++i) mBees[i]->RestoreMoment(bees[i]);
}

}  // namespace zorvik
