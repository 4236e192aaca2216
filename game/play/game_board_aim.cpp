// The spells that wait for the player to point at something: change_basket
// (pick a basket up, drag it along the row, put it down), the key (click a
// padlock; a right click gives up) and the hammer (click where it falls).
#include <algorithm>
#include <cmath>

#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr int kKeyPoints = 100;
constexpr float kKeyReach = 20.0f;
constexpr float kBasketRowTop = 479.0f;
constexpr float kBasketRowBottom = 560.0f;
constexpr float kSmallRowShift = -40.0f;
}  // namespace

void CGameBoard::StartChangeBasket() {
  mState = CBoardState::ChangeBasket;
  mPickedBasket.clear();
  mPickX = mMouse.mX;
  mPickY = mMouse.mY;
}

void CGameBoard::ClickChangeBasket(int x, int y) {
  if (!mPickedBasket.empty()) {
    mServices.PlaySound(CSound::BasketDown);
    mPickedBasket.clear();
    mServices.SetCursor(CGameCursor::Pointer);
    mState = CBoardState::Play;
    return;
  }
  const float dy = mLevel.mBoardSize == BOARD_SIZE_SMALL ? kSmallRowShift : 0.0f;
  const float top = float(FIELD_ORIGIN_Y) + kBasketRowTop + dy;
  const float bottom = float(FIELD_ORIGIN_Y) + kBasketRowBottom + dy;
  if (float(y) <= top || float(y) >= bottom) return;
  const float first = float(GetGeometry().mBaskets.mLeft);
  for (size_t i = 0; i < mBasketColours.size(); ++i) {
    const float left = first + float(BASKET_WIDTH) * float(i);
    if (float(x) <= left || float(x) >= left + float(BASKET_WIDTH)) continue;
    if (GetBasket(mBasketColours[i]) == nullptr) return;
    mPickedBasket = mBasketColours[i];
    mPickX = float(x);
    mPickY = float(y);
    mServices.SetCursor(CGameCursor::Pickup);
    mServices.PlaySound(CSound::BasketUp);
    return;
  }
}

float CGameBoard::GetPickedBasketX() const {
  return BasketX(mPickedBasket) + (mMouse.mX - mPickX);
}

// The picked basket follows the mouse along the row; whenever its middle
// comes over another place, it changes places with its neighbour on that
// side, one place at a time, and the pick moves with it so that it stays
// under the mouse.
void CGameBoard::UpdateChangeBasket() {
  if (mPickedBasket.empty()) return;
  const float first = float(GetGeometry().mBaskets.mLeft);
  const int count = int(mBasketColours.size());
  for (int guard = 0; guard < count; ++guard) {
    auto at = std::find(mBasketColours.begin(), mBasketColours.end(), mPickedBasket);
    if (at == mBasketColours.end()) return;
    const int place = int(at - mBasketColours.begin());
    const float middle = GetPickedBasketX() + float(BASKET_WIDTH) / 2.0f;
    const int over = std::clamp(int(std::floor((middle - first) / float(BASKET_WIDTH))), 0, count - 1);
    if (over == place) return;
    const int step = over > place ? 1 : -1;
    std::swap(mBasketColours[size_t(place)], mBasketColours[size_t(place + step)]);
    mPickX += float(BASKET_WIDTH * step);
    mServices.PlaySound(CSound::BasketChange);
  }
}

void CGameBoard::ClickKeyAim(int x, int y) {
  CBrick* brick = mBrickField->FindBrickNear(float(x), float(y), kKeyReach);
  if (brick == nullptr || !brick->IsLocked()) return;
  ++mKeysUsed;
  brick->UnlockWithFade();
  EndKeyAim();
  if (!mLevel.mBossLevel) AddScore(kKeyPoints, brick->GetX(), brick->GetY());
  SpawnOver("unlock_lock", brick->GetX(), brick->GetY());
}

void CGameBoard::EndKeyAim() {
  mState = CBoardState::Play;
  mBrickField->StopLockBlinkAll();
  mServices.SetCursor(CGameCursor::Pointer);
}

void CGameBoard::MouseMove(int x, int y) {
  mMouse = {float(x), float(y)};
}

void CGameBoard::MouseDrag(int x, int y) {
  mMouse = {float(x), float(y)};
}

}  // namespace zorvik
