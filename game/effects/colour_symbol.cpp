/*
 * Maps the four ball colour names to a shape picture path and draws that picture centred on a
 * point. Any other colour name, or an alpha of zero or below, draws nothing.
 */
#include "game/effects/colour_symbol.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/data/image_cache.h"

namespace zorvik {

namespace {

const char* ShapeOf(const std::string& colour) {
  if (colour == "red") return "triangle";
  if (colour == "green") return "square";
  if (colour == "blue") return "circle";
  if (colour == "yellow") return "star";
  return nullptr;
}

}  // namespace

std::string ColourSymbolPicture(const std::string& colour, CSymbolSize size) {
  const char* shape = ShapeOf(colour);
  if (shape == nullptr) return "";
  // For example, "red" at Large gives "images/balls/symbol_triangle_large", and at Ball size the
  // same path without "_large".
  return std::string("images/balls/symbol_") + shape + (size == CSymbolSize::Large ? "_large" : "");
}

void DrawColourSymbol(vantor::Graphics* g, CImageCache& images, const std::string& colour, CSymbolSize size,
                      float x, float y, int alpha) {
  const std::string path = ColourSymbolPicture(colour, size);
  if (path.empty() || alpha <= 0) return;
  vantor::Image* symbol = images.GetImage(path);
  if (symbol == nullptr) return;
  // Only a partly transparent draw switches colourising on and sets the colour. The caller's
  // previous colourise setting is restored afterwards.
  const bool fading = alpha < 255;
  const bool wasColorizing = g->GetColorizeImages();
  if (fading) {
    g->SetColorizeImages(true);
    g->SetColor(vantor::Color(255, 255, 255, alpha));
  }
  g->DrawImageF(symbol, x - float(symbol->GetWidth()) / 2.0f, y - float(symbol->GetHeight()) / 2.0f);
  if (fading) g->SetColorizeImages(wasColorizing);
}

}  // namespace zorvik
