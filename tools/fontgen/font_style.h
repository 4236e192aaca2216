// How each of the game's fonts looks: which free font it is cut from, at what
// size, and the colours of its fill and of the outline and shadow under it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik_tools {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

struct SourceFace {
  std::string file;     // below the system font folder
  std::string package;  // the Debian package that ships it, for its licence
};

struct FontStyle {
  std::string descriptor;  // path in the data tree, case as the game asks for it
  std::string purpose;     // one line for the descriptor's header
  SourceFace face;
  int pixelSize = 16;
  Rgb fillTop, fillBottom;   // vertical gradient from the ascent to the descent
  double outlineRadius = 0;  // 0: no outline
  Rgb outline;
  int shadowOffset = 0;  // down and right; 0: no shadow
  double shadowOpacity = 0;
  int tracking = 0;  // extra advance in pixels, room for the outline
};

// The eleven fonts the game loads, in its loading order.
const std::vector<FontStyle>& GameFontStyles();

// Every character each font carries: printable ASCII but the backslash (the
// descriptor language has no way to quote it), Latin-1 quotes, the Russian
// alphabet with Ё and ё, and the dashes, ellipsis and numero sign the texts use.
const std::u32string& FontCharacters();

}  // namespace zorvik_tools
