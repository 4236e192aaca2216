/*
 * Moves each hint's value once a tick and draws the panels whose value is above 0. Update raises
 * the active hint by kStep up to kHigh and lowers the others down to kLow. DrawPanel draws the
 * frame tinted with the value as alpha, then the hint's text wrapped and centred inside it.
 */
#include "game/play/spell_hints.h"

#include <algorithm>

#include "engine/font/image_font.h"
#include "engine/font/text_layout.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kStep = 3.0f;
constexpr int kTop = 20;
constexpr int kTextInset = 25;
// Game texts of the change-basket, key and hammer panels.
constexpr int kTexts[] = {73, 74, 75};
}  // namespace

void CSpellHints::Update(CSpellHint active, CGameServices& services) {
  for (int i = 0; i < int(CSpellHint::Count); ++i) {
    float& value = mValues[i];
    const float before = value;
    // From -300, the active value passes 0 after 100 ticks and reaches 255 after 85 more.
    value = i == int(active) ? std::min(kHigh, value + kStep) : std::max(kLow, value - kStep);
    // The sound plays only on the tick the value first rises above 0, which is when the panel
    // appears.
    if (before <= 0.0f && value > 0.0f) services.PlaySoundFile("sounds/interface/012_paper_show");
  }
}

void CSpellHints::Draw(vantor::Graphics* g, CGameServices& services) const {
  for (int i = 0; i < int(CSpellHint::Count); ++i) {
    if (mValues[i] > 0.0f) DrawPanel(g, services, kTexts[i], mValues[i]);
  }
}

void CSpellHints::DrawPanel(vantor::Graphics* g, CGameServices& services, int text, float alpha) {
  vantor::Image* frame = services.GetImage("images/hud/dialogs/help_frame");
  if (frame == nullptr || alpha <= 0.0f) return;
  // The frame is centred on x 400, the middle of the 800-pixel field.
  const int left = 400 - frame->GetWidth() / 2;
  // Colourising lets SetColor's alpha fade the frame. It is switched off again so later images
  // draw unfaded.
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, int(alpha)));
  g->DrawImage(frame, left, kTop);
  g->SetColorizeImages(false);
  vantor::ImageFont* font = services.GetFont(CGameFont::Dialogs);
  if (font == nullptr) return;
  const std::wstring words = services.GetText(text);
  const int width = frame->GetWidth() - 2 * kTextInset;
  const int height = vantor::MeasureWrappedText(font, width, words);
  g->SetFont(font);
  // The text box is centred vertically: its top is kTop plus half of the frame height left over
  // after the text.
  g->DrawWrappedText(words, vantor::Rect(left + kTextInset, kTop + (frame->GetHeight() - height) / 2, width, height),
                     -1, 0);
}

}  // namespace zorvik
