// Painting helpers for the menu screens and dialogs: words in the game's
// typefaces, paper, wood and stone panels, buttons in their four states,
// medals and jungle leaves. Built on paint.h and just as deterministic.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_jungle.h"

namespace zorvik_tools::paint {

// ---------------------------------------------------------------- words

// The free faces the game's fonts are rendered from (Debian packages).
enum class Typeface { Rounded, Serif, SerifBold, SerifItalic, Sans };

// Makes `face` at `size` pixels the context's font.
void UseTypeface(cairo_t* cr, Typeface face, double size);
double TextWidth(cairo_t* cr, std::string_view utf8);
// Adds the text to the current path, its advance centred on `cx`.
void CentredTextPath(cairo_t* cr, std::string_view utf8, double cx, double baseline);

struct LabelStyle {
  Typeface face = Typeface::Rounded;
  double size = 20;
  Rgb top = Hex(0xFFF4D8);     // fill at the top of the letters
  Rgb bottom = Hex(0xF0CF8A);  // fill at the baseline
  Rgb outline = Hex(0x4A2810);
  double outlineWidth = 2.5;  // 0: none
  double shadowAlpha = 0.45;  // soft shadow below right; 0: none
};

// Lettering centred on `cx` with its baseline at `baseline`; it shrinks to
// fit `maxWidth` when that is above 0.
void DrawLabel(const Canvas& canvas, std::string_view utf8, double cx, double baseline, LabelStyle style,
               double maxWidth = 0);

// Gold lettering with a deep brown outline, for titles on wood.
LabelStyle GoldTitle(double size);

// Dark ink on paper, as the dialogs write.
LabelStyle InkLabel(double size, Typeface face = Typeface::SerifBold);

// ---------------------------------------------------------------- panels

// Parchment: warm paper, darker and mottled towards the edges, softly shaded
// below right, with a thin brown edge.
void PaperSheet(const Canvas& canvas, double x, double y, double w, double h, uint32_t seed);

// A board of planks (running across) with a rounded outline, lit from the top left.
void WoodBoard(const Canvas& canvas, double x, double y, double w, double h, double radius, uint32_t seed);

// A carved wooden frame `border` wide around a recess; the recess is left
// transparent for the caller to fill (call first, then paint the recess).
void WoodFrame(const Canvas& canvas, double x, double y, double w, double h, double border, uint32_t seed);

// Mossy grey-green stone with speckles, rounded.
void StoneSlab(const Canvas& canvas, double x, double y, double w, double h, double radius, uint32_t seed);

// A sunken area (a groove in wood or stone): darker inside with an inner
// shadow at the top left and a light lip at the bottom right.
void Recess(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base);

// ---------------------------------------------------------------- buttons

enum class ButtonState { Normal, Over, Down, Disabled };
enum class ButtonMaterial { Wood, Stone, Paper, Leaf };

// The three looks every button has, with the suffix of each picture's name.
struct ButtonLook {
  ButtonState state;
  const char* suffix;
};
inline constexpr ButtonLook kButtonLooks[] = {
    {ButtonState::Normal, ""}, {ButtonState::Over, "_over"}, {ButtonState::Down, "_down"}};

// A button face filling the canvas (less a margin for its shadow) with the
// label centred. Over is lighter with a warm glow, down is darker and pressed
// one pixel towards the bottom right, disabled is faded to grey.
void DrawButton(const Canvas& canvas, ButtonMaterial material, ButtonState state, std::string_view label,
                double textSize, uint32_t seed);

// Writes path + ".png", "_over.png", "_down.png" (and "_disabled.png").
void WriteButtonSet(ContentOutput& out, const std::string& path, int width, int height,
                    ButtonMaterial material, std::string_view label, double textSize,
                    bool withDisabled = false);

enum class ArrowDirection { Up, Down, Left, Right };

// A button carrying a cream arrow head instead of a label (gold when over);
// writes the normal, "_over" and "_down" pictures.
void WriteArrowButtonSet(ContentOutput& out, const std::string& path, int width, int height,
                         ButtonMaterial material, ArrowDirection direction);

// ---------------------------------------------------------------- things

inline constexpr Rgb kGoldMetal = Hex(0xF2B632);
inline constexpr Rgb kSilverMetal = Hex(0xC9D2DC);
inline constexpr Rgb kBronzeMetal = Hex(0xC77A3A);

// A round medal of `metal`: a rim, a sunken face and a shine. The face is left
// for the caller to emboss (its radius is about 0.72 r).
void MedalCoin(cairo_t* cr, double cx, double cy, double r, Rgb metal);

// A tick (check mark) through three points: a light stroke `width` wide on
// a darker one around it.
void TickMark(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double width,
              Rgb fill, Rgb outline);

// A five-pointed star path centred on (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = 0);

// A soft glow (or, in a dark colour, a soft shadow) filling the ellipse with
// radii rx and ry about (cx, cy), strongest in the middle.
void EllipseGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha);

// Writes a picture into the archive tree as path + ".png".
void WritePicture(ContentOutput& out, const std::string& path, const Canvas& canvas);

}  // namespace zorvik_tools::paint
