// The player's keys, clicks and buttons on the board, and the lookups that
// find what lies under a point or belongs to a physics body.
#include <algorithm>
#include <cstdio>

#include "engine/platform/virtual_keys.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/effects/banner.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/physics.h"
#include "game/play/spell_bar.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Clicking during the win banner pushes the goal timer past the banner's end.
constexpr float kSkipWinBanner = 1000.0f;
// The developer profile, whose F1 wins at once.
constexpr const wchar_t* kDeveloperProfile = L"quorbin";
}  // namespace

void CGameBoard::KeyDown(int key) {
  if (mClosing) return;
  if (key == vantor::VK_F1 && IsDeveloperPlaying()) {
    if (mBoss) {
      mServices.PlayMusic("sounds/interface/win_melody.ogg");
      while (mBoss->GetHealth() > 0.0f) mBoss->Hit();
    } else if (!mLevel.mBossLevel && !mLevelDone) {
      mServices.PlayMusic("sounds/interface/win_melody.ogg");
      mLevelDone = true;
    }
  }
  if (key == vantor::VK_ESCAPE) OpenOptions();
  // Keys 1 to 6 fire the spell buttons of those numbers.
  if (key >= '1' && key <= '6') OnSpellButtonClicked(kFirstSpellButtonId + (key - '1'));
}

// The options dialog holds the game in its own state and hands back the one
// it interrupted. Not while it is already up or still fading out (the state
// to return to would be lost), nor over a tutorial dialog, which keeps the
// state to return to itself.
void CGameBoard::OpenOptions() {
  if (mState == CBoardState::Options || mState == CBoardState::OptionsClosed || mState == CBoardState::Dialog) {
    return;
  }
  mServices.SetCursor(CGameCursor::Pointer);
  mServices.OpenOptionsDialog();
  mReturnState = mState;
  mState = CBoardState::Options;
}

// The book holds the game still until it has faded out.
void CGameBoard::OpenBook() {
  if (mServices.IsDialogOpen(kBookDialogId)) return;
  mPaused = true;
  mServices.OpenBookDialog();
}

void CGameBoard::MouseDown(int x, int y, int signedClicks) {
  if (mClosing) return;
  mMouse = {float(x), float(y)};
  if (IsWinBannerRunning()) mGoalReachedTimer = kSkipWinBanner;
  if (mStartBanner->IsStarted() && !mStartBanner->IsFinished()) mStartBanner->FadeOut();
  if (signedClicks < 0) {
    if (mState == CBoardState::KeyAim) EndKeyAim();
    return;
  }
  if (IsDeveloperPlaying()) TraceClick(x, y);
  switch (mState) {
    case CBoardState::Play:
      if (!ClickBee()) ClickField(x, y);
      break;
    case CBoardState::HammerAim:
      QueueHammerStrike(float(x), float(y));
      mServices.SetCursor(CGameCursor::Pointer);
      mState = CBoardState::Play;
      break;
    case CBoardState::KeyAim:
      ClickKeyAim(x, y);
      break;
    case CBoardState::ChangeBasket:
      ClickChangeBasket(x, y);
      break;
    case CBoardState::Dialog:
      if (mDialog != nullptr) mDialog->Click(x, y);
      break;
    default:
      break;
  }
}

void CGameBoard::ClickField(int x, int y) {
  const CBrickClick click = mBrickField->Click(float(x), float(y));
  if (click.mBrick == nullptr) return;
  mBrickClickTime = 0.0f;
  if (click.mWasAtRest) SpawnUnder("brick_switch", click.mBrick->GetX(), click.mBrick->GetY());
  if (IsDeveloperPlaying()) TraceBrickTurn(*click.mBrick);
}

bool CGameBoard::IsDeveloperPlaying() const {
  return mServices.GetProfileStore().GetCurrentName() == kDeveloperProfile;
}

void CGameBoard::TraceBricks() const {
  for (const auto& brick : mBrickField->GetBricks()) {
    std::fprintf(stderr, "zorvik: brick %d %d at %d %d%s\n", brick->GetColumn(), brick->GetLine(),
                 int(brick->GetX()), int(brick->GetY()), brick->IsLocked() ? " locked" : "");
  }
  std::fflush(stderr);
}

void CGameBoard::TraceClick(int x, int y) const {
  std::fprintf(stderr, "zorvik: click at %d %d %s\n", x, y, mState == CBoardState::Play ? "in play" : "waiting");
  std::fflush(stderr);
}

void CGameBoard::TraceBrickTurn(const CBrick& brick) const {
  std::fprintf(stderr, "zorvik: brick %d %d turns from %g to %g\n", brick.GetColumn(), brick.GetLine(),
               double(brick.GetAngle()), double(brick.GetTargetAngle()));
  std::fflush(stderr);
}

// The corner buttons sound like stone and open the options dialog and the
// spell book.
void CGameBoard::OnButtonClicked(int id) {
  if (mSpellBar->IndexOfId(id) >= 0) {
    OnSpellButtonClicked(id);
    return;
  }
  if (mClosing) return;
  if (id == CCornerButtons::kMenuId || id == CCornerButtons::kBookId) {
    mServices.PlaySoundFile("sounds/interface/011_stone_button_click");
  }
  if (id == CCornerButtons::kMenuId) OpenOptions();
  if (id == CCornerButtons::kBookId) OpenBook();
}

void CGameBoard::OnButtonEnter(int id) {
  if (id == CCornerButtons::kMenuId || id == CCornerButtons::kBookId) {
    mServices.PlaySoundFile("sounds/interface/010_stone_button_over");
  }
}

void CGameBoard::OnAttached(vantor::WidgetManager* manager) {
  CBaseBoard::OnAttached(manager);
  mSpellBar->AttachTo(*this);
  mCornerButtons->Attach(*this);
}

void CGameBoard::OnDetached(vantor::WidgetManager* manager) {
  // Both dialogs speak to the board; neither may outlive it on screen.
  if (mServices.IsDialogOpen(kOptionsDialogId)) mServices.CloseDialog(kOptionsDialogId);
  if (mServices.IsDialogOpen(kBookDialogId)) mServices.CloseDialog(kBookDialogId);
  mSpellBar->DetachFrom(*this);
  mCornerButtons->Detach(*this);
  CBaseBoard::OnDetached(manager);
}

CParticleSystem* CGameBoard::SpawnOver(const std::string& name, float x, float y) {
  CParticleSystem* system = SpawnParticles(name, x, y);
  if (system != nullptr) mOverParticles.push_back(system);
  return system;
}

CParticleSystem* CGameBoard::SpawnUnder(const std::string& name, float x, float y) {
  CParticleSystem* system = SpawnParticles(name, x, y);
  if (system != nullptr) mUnderParticles.push_back(system);
  return system;
}

CBall* CGameBoard::FindBallByBody(const PhysicsObject* view) const {
  for (const auto& ball : mBalls) {
    if (ball->GetBody() != nullptr && ball->GetBody()->SameBody(view)) return ball.get();
  }
  return nullptr;
}

CMotionPoint CGameBoard::GetMousePosition() const {
  if (mWidgetManager == nullptr) return {-1.0f, -1.0f};
  return {float(mWidgetManager->mLastMouseX), float(mWidgetManager->mLastMouseY)};
}

bool CGameBoard::IsMouseInWindow() const {
  return mWidgetManager != nullptr && mWidgetManager->mMouseInside;
}

CBonusSlot* CGameBoard::FindSlotByBody(const PhysicsObject* view) const {
  for (const auto& slot : mSlots) {
    if (slot->GetArrowBody()->SameBody(view)) return slot.get();
  }
  return nullptr;
}

CBasket* CGameBoard::GetBasket(const std::string& colour) const {
  auto found = mBaskets.find(colour);
  return found == mBaskets.end() ? nullptr : found->second.get();
}

// The medium and small rows start one basket width further in.
float CGameBoard::BasketX(const std::string& colour) const {
  auto found = std::find(mBasketColours.begin(), mBasketColours.end(), colour);
  if (found == mBasketColours.end()) return 0.0f;
  return float(GetGeometry().mBaskets.mLeft + BASKET_WIDTH * int(found - mBasketColours.begin()));
}

CMotionPoint CGameBoard::BasketTarget(const std::string& colour) const {
  return {BasketX(colour) + float(BASKET_WIDTH / 2), float(FIELD_ORIGIN_Y + 520)};
}

std::string CGameBoard::BasketColourAt(float x) const {
  const float first = float(GetGeometry().mBaskets.mLeft);
  for (size_t i = 0; i < mBasketColours.size(); ++i) {
    const float left = first + float(BASKET_WIDTH) * float(i);
    if (x >= left && x <= left + float(BASKET_WIDTH)) return mBasketColours[i];
  }
  return "";
}

CMotionPoint CGameBoard::BasketTextPosition(float x, float y) const {
  const float first = float(GetGeometry().mBaskets.mLeft);
  const float height = mLevel.mBoardSize == BOARD_SIZE_SMALL ? 390.0f : 430.0f;
  for (int i = 0; i < 4; ++i) {
    const float left = first + float(BASKET_WIDTH * i);
    if (x > left && x < left + float(BASKET_WIDTH)) return {left + float(BASKET_WIDTH / 2), height};
  }
  return {x, y};
}

}  // namespace zorvik
