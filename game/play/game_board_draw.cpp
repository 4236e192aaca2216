// Drawing the board: the field still or sliding, the objects on it in their
// layers, the numbers of the heads-up display, and the top layer of
// particles, banners and texts.
#include <cstdio>

#include "engine/font/image_font.h"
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
// Drawn after the board's own picture and before the screen fader.
constexpr int kTopLayerPriority = 500;
constexpr float kSmokeBelowTop = 15.0f;
constexpr float kFireBelowTop = 75.0f;

FieldKind KindOf(const CLevelDesc& level) {
  if (level.mBossLevel) return FieldKind::Boss;
  return level.mSurvive ? FieldKind::Survival : FieldKind::Story;
}

bool IsLeftPiece(FramePiece piece) {
  return piece == FramePiece::LeftSide || piece == FramePiece::BossLeftSide;
}

bool IsRightPiece(FramePiece piece) {
  return piece == FramePiece::RightSide || piece == FramePiece::BossRightSide;
}

bool IsBottomPiece(FramePiece piece) {
  return piece == FramePiece::SpellBar || piece == FramePiece::BossBottom || piece == FramePiece::LevelCorner ||
         piece == FramePiece::ScoreCorner || piece == FramePiece::SurvivalBottom;
}

void DrawText(vantor::Graphics* g, vantor::ImageFont* font, const std::wstring& text, int x, int y, bool centred) {
  if (font == nullptr) return;
  g->SetFont(font);
  g->SetColor(vantor::Color::White);
  const int width = font->StringWidth(text);
  g->DrawString(text, centred ? x - width / 2 : x - width, y);
}
}  // namespace

void CGameBoard::Draw(vantor::Graphics* g) {
  DeferOnTop(kTopLayerPriority);
  CBoardState shown = mState;
  if (shown == CBoardState::Options || shown == CBoardState::OptionsClosed || shown == CBoardState::Dialog) {
    shown = mReturnState;
  }
  if (shown == CBoardState::Intro || shown == CBoardState::Leaving) {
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
  DrawSpellsOnTop(g);
}

void CGameBoard::DrawPlayPicture(vantor::Graphics* g) {
  DrawField(g);
  DrawBasketRow(g, 0.0f);
  for (const auto& slot : mSlots) slot->Draw(g, 0.0f, 255, mShake.mX, mShake.mY);
  for (const CTube& tube : mTubes) tube.Draw(g, mShake.mY);
  DrawBricks(g, 0.0f);
  DrawBalls(g, 0.0f);
  DrawSpells(g);
  DrawHud(g);
  mEffects->DrawEffects(g, mShake.mX, mShake.mY);
  vantor::ImageFont* scores = mServices.GetFont(CGameFont::Scores);
  vantor::Image* death = mServices.GetImage("images/effects/wow_text/death_text");
  for (const CFloatingText& text : mFloatingTexts) text.Draw(g, scores, death);
}

void CGameBoard::DrawField(vantor::Graphics* g) const {
  const FieldGeometry& field = GetGeometry();
  if (vantor::Image* background = mServices.GetImage("images/mainmenu/menuparts/" + mLevel.mBackground)) {
    g->DrawImage(background, 0, 0);
  }
  const FieldKind kind = KindOf(mLevel);
  for (int i = 0; i < FRAME_PIECE_COUNT; ++i) {
    const FramePiece piece = FramePiece(i);
    if (!FramePieceShown(piece, kind)) continue;
    vantor::Image* picture = mServices.GetImage(FramePiecePicture(field, piece));
    if (picture == nullptr) continue;
    const FieldRect& rect = field.Piece(piece);
    g->DrawImage(picture, int(float(rect.mX) + mShake.mX), int(float(rect.mY) + mShake.mY),
                 vantor::Rect(rect.mX, rect.mY, rect.mWidth, rect.mHeight));
  }
}

// Every piece whole, moved by the offset of the panel it belongs to.
void CGameBoard::DrawFieldSliding(vantor::Graphics* g) {
  const FieldGeometry& field = GetGeometry();
  if (vantor::Image* background = mServices.GetImage("images/mainmenu/menuparts/" + mLevel.mBackground)) {
    g->DrawImage(background, 0, 0);
  }
  const FieldKind kind = KindOf(mLevel);
  auto drawPiece = [&](FramePiece piece) {
    if (!FramePieceShown(piece, kind)) return;
    vantor::Image* picture = mServices.GetImage(FramePiecePicture(field, piece));
    if (picture == nullptr) return;
    float x = 0.0f, y = 0.0f;
    if (IsLeftPiece(piece)) x = -mSidePanelOffset;
    if (IsRightPiece(piece)) x = mSidePanelOffset;
    if (IsBottomPiece(piece)) y = mBonusPanelOffset;
    if (piece == FramePiece::Field) y = mFieldOffset;
    g->DrawImageF(picture, x, y);
  };
  for (FramePiece piece : {FramePiece::LeftSide, FramePiece::RightSide, FramePiece::BossLeftSide,
                           FramePiece::BossRightSide, FramePiece::SpellBar, FramePiece::Field}) {
    drawPiece(piece);
  }
  DrawBasketRow(g, mFieldOffset);
  for (const auto& slot : mSlots) slot->Draw(g, mFieldOffset, 255, 0.0f, 0.0f);
  DrawBricks(g, mFieldOffset);
  if (mState == CBoardState::Leaving) DrawBalls(g, mFieldOffset);
  for (FramePiece piece : {FramePiece::LevelCorner, FramePiece::SurvivalBottom, FramePiece::ScoreCorner,
                           FramePiece::BossBottom}) {
    drawPiece(piece);
  }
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

void CGameBoard::DrawHud(vantor::Graphics* g) const {
  const HudPlaces& hud = GetGeometry().mHud;
  const int sx = int(mShake.mX);
  const int sy = int(mShake.mY);
  vantor::ImageFont* simple = mServices.GetFont(CGameFont::Simple);
  vantor::ImageFont* medium = mServices.GetFont(CGameFont::Medium);
  vantor::ImageFont* big = mServices.GetFont(CGameFont::Big);
  if (!mLevel.mSurvive) {
    DrawText(g, big, std::to_wstring(mLevel.mLevelNumber), hud.mLevelNumber.mX + sx, hud.mLevelNumber.mY + sy, true);
    DrawText(g, simple, mServices.GetText(40), hud.mLevelLabel.mX + sx, hud.mLevelLabel.mY + sy, true);
  }
  if (mLevel.mBossLevel) {
    DrawText(g, simple, mServices.GetText(43), hud.mBossGoal.mX + sx, hud.mBossGoal.mY + sy, true);
  } else {
    DrawText(g, simple, mServices.GetText(44), hud.mLivesLabel.mX + sx, hud.mLivesLabel.mY + sy, true);
    DrawText(g, medium, std::to_wstring(std::max(0, mLives)), hud.mLives.mX + sx, hud.mLives.mY + sy, false);
    const int lifeFrame = int(mLifeGainFrame >= 0.0f && mLifeGainFrame < float(kLifeGainFrames) ? mLifeGainFrame : -1);
    if (lifeFrame >= 0 && size_t(lifeFrame) < mLifeGainPictures.size() && mLifeGainPictures[size_t(lifeFrame)]) {
      g->DrawImage(mLifeGainPictures[size_t(lifeFrame)], hud.mLivesLabel.mX - 46 + sx, 111 + sy);
    }
    const int lossFrame = int(mLifeLossFrame < float(kLifeLossFrames) ? mLifeLossFrame : -1);
    if (lossFrame >= 0 && size_t(lossFrame) < mLifeLossPictures.size() && mLifeLossPictures[size_t(lossFrame)]) {
      g->DrawImage(mLifeLossPictures[size_t(lossFrame)], hud.mLivesLabel.mX - 46 + sx, 111 + sy);
    }
    DrawText(g, medium, std::to_wstring(int(mDisplayedScore)), hud.mScore.mX + sx, hud.mScore.mY + sy, false);
    DrawText(g, simple, mServices.GetText(42), hud.mScoreLabel.mX + sx, hud.mScoreLabel.mY + sy, true);
    DrawText(g, simple, mServices.GetText(45), hud.mCoinsLabel.mX + sx, hud.mCoinsLabel.mY + sy, true);
    DrawText(g, medium, std::to_wstring(mCoinsCollected), hud.mCoins.mX + sx, hud.mCoins.mY + sy, false);
  }
  if (mLevel.mSurvive) {
    const int seconds = int(mPlayTime);
    wchar_t time[32];
    std::swprintf(time, 32, L"%i:%.2i", seconds / 60, seconds % 60);
    DrawText(g, medium, time, hud.mSurvivalTime.mX + sx, hud.mSurvivalTime.mY + sy, true);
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
