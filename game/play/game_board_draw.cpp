// Drawing the board: the field still or sliding, the objects on it in their
// layers, the numbers of the heads-up display, and the top layer of
// particles, banners and texts.
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/data/profile_store.h"
#include "game/effects/banner.h"
#include "game/effects/frame_effect_list.h"
#include "game/effects/particle_manager.h"
#include "game/play/ball.h"
#include "game/play/basket.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/physics.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Drawn after the board's own picture and its buttons, and like every
// screen's on-top pass below the dialogs (their priority is 1), which the
// dimming veil and the banners must not cover.
constexpr int kTopLayerPriority = 0;
constexpr float kSmokeBelowTop = 15.0f;
constexpr float kFireBelowTop = 75.0f;
}  // namespace

void CGameBoard::Draw(vantor::Graphics* g) {
  DeferOnTop(kTopLayerPriority);
  if (GetHudValues().mSliding) {
    DrawFieldSliding(g);
  } else {
    DrawPlayPicture(g);
  }
}

void CGameBoard::DrawOnTop(vantor::Graphics* g, int priority) {
  if (priority != kTopLayerPriority) {
    CBaseBoard::DrawOnTop(g, priority);
    return;
  }
  DrawLayerList(g, mOverParticles);
  DrawLayerList(g, mSlotParticles);
  mStartBanner->Draw(g);
  mWinBanner->Draw(g);
  mHud->DrawDimming(g, mDimming);
  if (mBoss && mBoss->IsAboveShade()) mBoss->Draw(g);
  DrawSpellsOnTop(g);
  DrawTutorialOnTop(g);
}

void CGameBoard::DrawPlayPicture(vantor::Graphics* g) {
  DrawField(g);
  DrawBasketRow(g, 0.0f);
  for (const auto& slot : mSlots) slot->Draw(g, 0.0f, 255, mShake.mX, mShake.mY);
  for (const CTube& tube : mTubes) tube.Draw(g, mShake.mY);
  DrawBricks(g, 0.0f);
  DrawBalls(g, 0.0f);
  DrawBees(g);
  DrawSpells(g);
  mHud->DrawHud(g, GetHudValues());
  DrawBossLayers(g, 0.0f);
  DrawBossBottle(g, 0.0f);
  DrawTutorialPanels(g);
  mEffects->DrawEffects(g, mShake.mX, mShake.mY);
  vantor::ImageFont* scores = mServices.GetFont(CGameFont::Scores);
  vantor::Image* death = mServices.GetImage("images/effects/wow_text/death_text");
  for (const CFloatingText& text : mFloatingTexts) text.Draw(g, scores, death);
}

void CGameBoard::DrawField(vantor::Graphics* g) {
  mHud->DrawStillField(g, GetHudValues());
}

// Every piece whole, moved by the offset of the panel it belongs to, with its
// texts; the bottom pieces go over the field's objects.
void CGameBoard::DrawFieldSliding(vantor::Graphics* g) {
  const CHudValues values = GetHudValues();
  const std::vector<CHudText> texts = mHud->Texts(values);
  auto textsOf = [&texts](bool bottom) {
    std::vector<CHudText> some;
    for (const CHudText& text : texts) {
      if ((text.mPanel == CHudPanel::Bottom) == bottom) some.push_back(text);
    }
    return some;
  };
  mHud->DrawPictures(g, mHud->FieldPictures(values, false));
  mHud->DrawTexts(g, textsOf(false));
  DrawBasketRow(g, mFieldOffset);
  for (const auto& slot : mSlots) slot->Draw(g, mFieldOffset, 255, 0.0f, 0.0f);
  DrawBricks(g, mFieldOffset);
  if (mState == CBoardState::Leaving) DrawBalls(g, mFieldOffset);
  mHud->DrawPictures(g, mHud->FieldPictures(values, true));
  mHud->DrawTexts(g, textsOf(true));
  DrawBossBottle(g, mBonusPanelOffset);
}

void CGameBoard::DrawBossBottle(vantor::Graphics* g, float yOffset) const {
  mHud->DrawPictures(g, mHud->BossBottle(GetHudValues(), yOffset));
}

CHudValues CGameBoard::GetHudValues() const {
  CHudValues values;
  values.mLives = mLives;
  values.mCoins = mCoinsCollected;
  values.mDisplayedScore = mDisplayedScore;
  values.mSurvivalTime = mPlayTime;
  values.mLifeGainFrame = mLifeGainFrame;
  values.mLifeLossFrame = mLifeLossFrame;
  values.mCoinFrame = mCoinFrame;
  values.mBombsLeft = mBombDropsLeft;
  values.mBombsTotal = mBombDropsTotal;
  values.mWaterFrame = mWaterFrame;
  values.mShake = mShake;
  CBoardState shown = mState;
  if (shown == CBoardState::Options || shown == CBoardState::OptionsClosed || shown == CBoardState::Dialog) {
    shown = mReturnState;
  }
  values.mSliding = shown == CBoardState::Intro || shown == CBoardState::Leaving;
  values.mFieldOffset = mFieldOffset;
  values.mBottomOffset = mBonusPanelOffset;
  values.mSideOffset = mSidePanelOffset;
  return values;
}

// Each basket of the row at its slot, with a fire burning under it and smoke
// rising over it.
void CGameBoard::DrawBasketRow(vantor::Graphics* g, float yOffset) {
  DrawLayerList(g, mBasketParticles);
  const float top = float(GetGeometry().mBaskets.mTop) + yOffset + mShake.mY;
  auto alive = [this](CParticleSystem* system) { return system != nullptr && mParticleManager->IsAlive(system); };
  for (size_t i = 0; i < mBasketColours.size(); ++i) {
    CBasket* basket = GetBasket(mBasketColours[i]);
    if (basket == nullptr) continue;
    // The basket change_basket drags follows the mouse, lifted a little.
    const bool picked = mBasketColours[i] == mPickedBasket;
    const float left = (picked ? GetPickedBasketX() : BasketX(mBasketColours[i])) + mShake.mX;
    const float basketTop = picked ? top - 10.0f : top;
    const float centre = left + float(BASKET_WIDTH / 2);
    for (size_t f = 0; f < 3; ++f) {
      CParticleSystem* fire = 3 * i + f < mFire.size() ? mFire[3 * i + f] : nullptr;
      if (!alive(fire)) continue;
      fire->MoveTo(centre + 10.0f * (float(f) - 1.0f), top + kFireBelowTop, false);
      fire->Draw(g);
    }
    basket->Draw(g, left, basketTop);
    CParticleSystem* smoke = i < mRedSmoke.size() ? mRedSmoke[i] : nullptr;
    if (alive(smoke)) {
      smoke->MoveTo(centre, top + kSmokeBelowTop, false);
      smoke->Draw(g);
    }
  }
}

void CGameBoard::DrawBricks(vantor::Graphics* g, float yOffset) {
  DrawLayerList(g, mUnderParticles);
  mBrickField->DrawBricks(g, yOffset);
}

void CGameBoard::DrawBalls(vantor::Graphics* g, float yOffset) {
  for (auto& ball : mBalls) {
    if (ball->IsFlying()) {
      ball->DrawFlying(g, yOffset);
    } else {
      ball->Draw(g, yOffset);
    }
  }
}

void CGameBoard::DrawLayerList(vantor::Graphics* g, const std::vector<CParticleSystem*>& list) const {
  for (CParticleSystem* system : list) {
    if (mParticleManager->IsAlive(system)) system->Draw(g);
  }
}

// The developer view of every physics shape, for the developer profile only.
void CGameBoard::DrawShape(PhysicsObject* view, vantor::Graphics* g) {
  for (int i = 0; i < view->GetShapeCount(); ++i) {
    switch (view->GetShapeType(i)) {
      case PhysicsShapeType::Segment: {
        const cpVect a = view->GetSegmentEnd(i, 0);
        const cpVect b = view->GetSegmentEnd(i, 1);
        g->DrawLine(int(a.x), int(a.y), int(b.x), int(b.y));
        break;
      }
      case PhysicsShapeType::Circle:
      case PhysicsShapeType::Polygon:
        break;
    }
  }
}

}  // namespace zorvik
