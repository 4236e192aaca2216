/*
 * Animates and draws one colour's basket. The constructor loads the colour's collect, liquid and
 * glass sequences, the shared bubble and completion sequences, and three still pictures. Animate
 * advances the frame counters, StartCollect plays the collect animation once, and UpdateFill takes
 * the collected count and fades the completion glow in once capacity is met. Draw and DrawStill
 * both stack body, cropped liquid with bubbles, glass, symbol and glow through DrawLayers.
 */
#include "game/play/basket.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/util/random.h"
#include "game/effects/colour_symbol.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kFramesPerTick = 0.25f;
constexpr float kGlowPerTick = 0.01f;
// The liquid picture starts this far below the basket's top edge.
constexpr float kLiquidTop = 23.0f;
// The middle of the pot's glass, where the colour symbol sits.
constexpr float kSymbolX = 40.0f;
constexpr float kSymbolY = 49.0f;

CFrameSequence LoadBasketFrames(CGameServices& services, const std::string& colour, const std::string& kind) {
  const std::string name = "basket_" + colour + kind;
  return LoadFrameSequence(services, "images/baskets/" + name + "/" + name + "_%.4i", 1, CBasket::kCollectFrames);
}

// Out-of-range indices show the first or last picture, and an empty sequence gives none.
vantor::Image* FrameAt(const CFrameSequence& frames, int index) {
  if (frames.empty()) return nullptr;
  return frames[size_t(std::clamp(index, 0, int(frames.size()) - 1))];
}
}  // namespace

CBasket::CBasket(std::string colour, CGameServices& services)
    : mServices(services), mColour(std::move(colour)), mBubblesFrame(vantor::RandFloat(float(kBubbleFrames))) {
  mCollect = LoadBasketFrames(services, mColour, "_collect");
  mLiquid = LoadBasketFrames(services, mColour, "_level_collect");
  mGlass = LoadBasketFrames(services, mColour, "_glass_collect");
  mBubbles = LoadFrameSequence(services, "images/baskets/basket_bubbles/basket_bubbles_%.4i", 1, kBubbleFrames);
  mCompletion =
      LoadFrameSequence(services, "images/baskets/basket_complete/basket_complete_%.4i", 1, kCompletionFrames);
  mStill = services.GetImage("images/baskets/basket_" + mColour + "_over");
  mStillLiquid = services.GetImage("images/baskets/basket_" + mColour + "_level_over");
  mStillGlass = services.GetImage("images/baskets/basket_" + mColour + "_glass_over");
}

void CBasket::StartCollect() {
  // A collect that is already playing is not restarted.
  if (mCollecting) return;
  mCollecting = true;
  mCollectFrame = 0.0f;
}

void CBasket::Animate(float scale) {
  if (mCollecting) {
    mCollectFrame += kFramesPerTick * scale;
    if (mCollectFrame >= float(kCollectFrames)) {
      mCollecting = false;
      mCollectFrame = 0.0f;
    }
  }
  mBubblesFrame += kFramesPerTick * scale;
  // Subtracting the length instead of resetting to 0 keeps the fractional part, so the loop keeps
  // an even pace.
  if (mBubblesFrame >= float(kBubbleFrames)) mBubblesFrame -= float(kBubbleFrames);
  mCompletionFrame += kFramesPerTick * scale;
  if (mCompletionFrame >= float(kCompletionFrames)) mCompletionFrame -= float(kCompletionFrames);
}

void CBasket::UpdateFill(float scale, int collected) {
  mCount = collected;
  // A capacity of 0 or less never counts as full. The full sound plays once, and the glow then
  // rises by 0.01 per tick at scale 1, reaching full after 100 ticks.
  if (mCapacity <= 0 || mCount < mCapacity) return;
  if (!mFullSoundPlayed) {
    mFullSoundPlayed = true;
    mServices.PlaySoundFile("sounds/interface/033_basket_full");
  }
  mCompletionAlpha = std::min(1.0f, mCompletionAlpha + kGlowPerTick * scale);
}

float CBasket::GetFill() const {
  // Without a capacity the liquid is drawn full; for example 3 of 4 gives 0.75, and counts past
  // capacity are capped at 1.
  if (mCapacity <= 0) return 1.0f;
  return std::clamp(float(mCount) / float(mCapacity), 0.0f, 1.0f);
}

int CBasket::CurrentCollectIndex() const {
  // The frame is rounded to the nearest index and capped at the last one; Animate returns
  // mCollectFrame to 0 when the collect ends.
  return std::min(int(std::lround(mCollectFrame)), kCollectFrames - 1);
}

void CBasket::Draw(vantor::Graphics* g, float x, float y) const {
  const int frame = CurrentCollectIndex();
  DrawLayers(g, x, y, FrameAt(mCollect, frame), FrameAt(mLiquid, frame), FrameAt(mGlass, frame));
}

void CBasket::DrawStill(vantor::Graphics* g, float x, float y) const {
  DrawLayers(g, x, y, mStill, mStillLiquid, mStillGlass);
}

void CBasket::DrawLayers(vantor::Graphics* g, float x, float y, vantor::Image* body, vantor::Image* liquid,
                         vantor::Image* glass) const {
  if (body != nullptr) g->DrawImageF(body, x, y);
  // The liquid rises from the bottom: only the lower part of its picture shows.
  const float fill = GetFill();
  if (liquid != nullptr) {
    const int h = liquid->GetHeight();
    // Example: a 100-pixel liquid picture at fill 0.4 shows 40 rows, source rows 60 to 99, drawn
    // from y + 23 + 60, so the surface sits 40 pixels above the picture's bottom.
    const int shown = int(float(h) * fill);
    if (shown > 0) {
      const float top = y + kLiquidTop + float(h - shown);
      g->DrawImageF(liquid, x, top, vantor::Rect(0, h - shown, liquid->GetWidth(), shown));
      if (vantor::Image* bubbles = FrameAt(mBubbles, int(mBubblesFrame))) {
        // Bubbles show their own bottom rows, no taller than the visible liquid, starting at the
        // liquid's surface.
        const int bubbleShown = std::min(shown, bubbles->GetHeight());
        g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
        g->DrawImageF(bubbles, x, top,
                      vantor::Rect(0, bubbles->GetHeight() - bubbleShown, bubbles->GetWidth(), bubbleShown));
        g->SetDrawMode(vantor::DRAWMODE_NORMAL);
      }
    }
  }
  if (glass != nullptr) g->DrawImageF(glass, x, y);
  if (mServices.AreColourSymbolsShown()) {
    DrawColourSymbol(g, mServices, mColour, CSymbolSize::Large, x + kSymbolX, y + kSymbolY);
  }
  if (mCompletionAlpha > 0.0f) {
    // The glow loops through its frames and is drawn additively at mCompletionAlpha.
    if (vantor::Image* glow = FrameAt(mCompletion, int(mCompletionFrame))) {
      g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      g->SetColorizeImages(true);
      g->SetColor(vantor::Color(255, 255, 255, int(255.0f * mCompletionAlpha)));
      g->DrawImageF(glow, x, y);
      g->SetColorizeImages(false);
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
    }
  }
}

}  // namespace zorvik
