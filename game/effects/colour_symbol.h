// Colour-blind play: each ball colour has a shape of its own (red a triangle,
// green a square, blue a disc, yellow a star), drawn over its balls, its
// basket and its collect spell when the player has asked for it, so that the
// four colours are told apart without seeing their hue.
#pragma once

#include <string>

namespace vantor {
class Graphics;
}

namespace zorvik {

class CImageCache;

// Small for a ball, large for a basket or a spell button.
enum class CSymbolSize { Ball, Large };

// The symbol picture of a ball colour ("red", "green", "blue", "yellow");
// empty for any other name.
std::string ColourSymbolPicture(const std::string& colour, CSymbolSize size);

// The colour's symbol centred on (x, y), upright, at the opacity (0..255);
// nothing for a name that is not a ball colour.
void DrawColourSymbol(vantor::Graphics* g, CImageCache& images, const std::string& colour, CSymbolSize size,
                      float x, float y, int alpha = 255);

}  // namespace zorvik
