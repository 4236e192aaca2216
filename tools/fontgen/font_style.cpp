/*
 * Holds the fixed table of the game's fonts and the single character list every one of them is
 * rendered with. Both live in function-local statics that are built on first call and returned by
 * reference, so callers can keep the reference. Several styles share source faces and colour
 * triples from the constants below. The table is an aggregate initializer, so each row's values
 * follow FontStyle's field order: descriptor, purpose, face, pixel size, gradient top and bottom,
 * outline radius and colour, shadow offset and opacity, then tracking.
 */
#include "tools/fontgen/font_style.h"

namespace zorvik_tools {

namespace {

// Face files are relative to the font folder passed to the generator, and each package names where
// that file's licence text comes from.
const SourceFace kComfortaaBold = {"truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"};
const SourceFace kDejaVuSansBold = {"truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
const SourceFace kDejaVuSansCondensedBold = {"truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                                             "fonts-dejavu-extra"};
const SourceFace kLiberationSerif = {"truetype/liberation2/LiberationSerif-Regular.ttf", "fonts-liberation2"};
const SourceFace kLiberationSerifItalic = {"truetype/liberation2/LiberationSerif-Italic.ttf",
                                           "fonts-liberation2"};

// Outlines are a darker shade of the fill, never black (art direction).
constexpr Rgb kCream = {255, 247, 226}, kCreamShade = {240, 214, 160}, kBarkBrown = {62, 34, 14};
constexpr Rgb kLeafLight = {206, 255, 140}, kLeaf = {104, 196, 46}, kLeafDark = {22, 70, 16};
constexpr Rgb kGoldLight = {255, 246, 170}, kGold = {236, 160, 24}, kGoldOutline = {88, 40, 4};
constexpr Rgb kInk = {58, 34, 16}, kInkDeep = {40, 22, 10};
constexpr Rgb kSepia = {96, 62, 28}, kSepiaDeep = {70, 44, 18};
constexpr Rgb kFrost = {245, 255, 255}, kIce = {120, 214, 240}, kIceOutline = {12, 58, 112};
constexpr Rgb kMist = {250, 246, 255}, kLilac = {184, 166, 206}, kFogOutline = {60, 42, 84};
constexpr Rgb kHoney = {255, 232, 138}, kAmber = {226, 130, 26}, kRedBrown = {92, 28, 8};

}  // namespace

const std::vector<FontStyle>& GameFontStyles() {
  // The two serif rows have a zero outline radius and a zero shadow offset, so BuildGlyphSheet
  // gives them no underlay. Rows of 20 pixels or more get the wider sheet there.
  static const std::vector<FontStyle> styles = {
      {"fonts/simplefont.txt", "plain interface text", kComfortaaBold, 17, kCream, kCreamShade, 2.0,
       kBarkBrown, 2, 0.45, 1},
      {"fonts/simpleFont_green.txt", "green interface text", kComfortaaBold, 17, kLeafLight, kLeaf, 2.0,
       kLeafDark, 2, 0.45, 1},
      {"fonts/simplefont_small.txt", "small interface text", kDejaVuSansCondensedBold, 12, kCream,
       kCreamShade, 1.2, kBarkBrown, 1, 0.4, 0},
      {"fonts/simplefont_big.txt", "big numbers", kComfortaaBold, 34, kCream, kCreamShade, 3.0, kBarkBrown, 3,
       0.5, 2},
      {"fonts/simplefont_med.txt", "medium numbers and table rows", kComfortaaBold, 21, kCream, kCreamShade,
       2.0, kBarkBrown, 2, 0.45, 1},
      {"fonts/dialogsFont.txt",
       "dialog text, dark on paper",
       kLiberationSerif,
       16,
       kInk,
       kInkDeep,
       0,
       {},
       0,
       0,
       0},
      {"fonts/tipsFont.txt",
       "tips under dialog and story pages",
       kLiberationSerifItalic,
       15,
       kSepia,
       kSepiaDeep,
       0,
       {},
       0,
       0,
       0},
      {"fonts/scoresFont.txt", "floating scores, gold", kComfortaaBold, 22, kGoldLight, kGold, 2.2,
       kGoldOutline, 2, 0.5, 1},
      {"fonts/snowFont.txt", "ice text", kDejaVuSansBold, 14, kFrost, kIce, 1.6, kIceOutline, 1, 0.35, 1},
      {"fonts/fogFont.txt", "fog text", kDejaVuSansBold, 14, kMist, kLilac, 1.6, kFogOutline, 1, 0.35, 1},
      {"fonts/headlinefont.txt", "headlines", kComfortaaBold, 27, kHoney, kAmber, 2.4, kRedBrown, 3, 0.4, 1},
  };
  return styles;
}

const std::u32string& FontCharacters() {
  // The immediately invoked lambda fills the string once, on first use.
  static const std::u32string characters = [] {
    std::u32string list;
    // 0x20 to 0x7E is 95 characters, and dropping the backslash leaves 94.
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
      if (c != U'\\') list.push_back(c);
    }
    list += U"«»©";
    list.push_back(U'Ё');
    // U+0410 to U+044F holds the 64 basic letters; Ё and ё lie outside that block, which is why
    // they are pushed on their own, just before and just after it.
    for (char32_t c = U'А'; c <= U'я'; ++c) list.push_back(c);
    list.push_back(U'ё');
    list += U"–—…№";
    return list;
  }();
  return characters;
}

}  // namespace zorvik_tools
