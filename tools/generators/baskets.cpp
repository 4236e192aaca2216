// The baskets: glass cauldrons on brass stands, one per ball colour, that
// fill with liquid of their colour, shake when a ball lands, bubble and glow
// when their goal is met.
//
// The game draws a basket as separate layers at its 80-pixel slot: the body
// (the back of the vessel and its stand), the liquid (only its bottom rows,
// as high as the basket is full, starting 23 pixels below the basket top),
// additive bubbles clipped to the liquid, the front glass, and an additive
// completion glow. All layers of one catch frame share the same wobble, so
// they stay in register.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"

namespace {

using zorvik_tools::ContentOutput;
using zorvik_tools::Destination;
namespace paint = zorvik_tools::paint;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;

constexpr int kWidth = 80;      // the slot width
constexpr int kHeight = 80;     // from the row's top edge down to the field floor
constexpr int kLiquidTop = 23;  // the game draws the liquid this far below the basket top
constexpr int kLiquidHeight = 47;
constexpr int kCatchFrames = 20;
constexpr int kBubbleFrames = 30;
constexpr int kGlowFrames = 50;

struct BasketColour {
  const char* name;
  Rgb liquid;
};

constexpr BasketColour kColours[] = {
    {"red", paint::Hex(0xE0302A)},
    {"green", paint::Hex(0x62CC3C)},
    {"blue", paint::Hex(0x1C5EC4)},
    {"yellow", paint::Hex(0xF7BE22)},
};

// ---------------------------------------------------------------- shape

// The vessel's wobble after a catch: the bowl swells sideways and squats,
// springs back and settles, anchored where it stands. Frame 0 is at rest.
double Squash(int frame) {
  const double t = double(frame) / (kCatchFrames - 1);
  return 0.08 * std::sin(kPi * 3 * t) * (1 - t) * (1 - t);
}

// Applies the wobble of `frame` to the context, for a layer whose top is
// `top` pixels below the basket top.
void ApplyWobble(cairo_t* cr, int frame, double top) {
  const double s = Squash(frame);
  const double pivotY = 70 - top;
  cairo_translate(cr, kWidth / 2.0, pivotY);
  cairo_scale(cr, 1 + s, 1 - 0.6 * s);
  cairo_translate(cr, -kWidth / 2.0, -pivotY);
  cairo_translate(cr, 0, -top);
}

// The bowl in basket coordinates: its outer glass wall, or with `wall` the
// inside where the liquid sits, from 23 down to the bottom.
void BowlPath(cairo_t* cr, double wall = 0) {
  const double in = wall, top = 20 + wall * 0.4, bottom = 72 - wall;
  cairo_move_to(cr, 13 + in, top);
  cairo_curve_to(cr, 13 + in, 30 + in * 0.4, 3 + in, 34 + in * 0.4, 3 + in, 48);
  cairo_curve_to(cr, 3 + in, 62 - in * 0.6, 20 + in * 0.4, bottom, 40, bottom);
  cairo_curve_to(cr, 60 - in * 0.4, bottom, 77 - in, 62 - in * 0.6, 77 - in, 48);
  cairo_curve_to(cr, 77 - in, 34 + in * 0.4, 67 - in, 30 + in * 0.4, 67 - in, top);
  cairo_close_path(cr);
}

constexpr double kGlassWall = 2.5;

void RimEllipse(cairo_t* cr, double from, double to) {
  cairo_save(cr);
  cairo_translate(cr, 40, 20);
  cairo_scale(cr, 30, 5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, from, to);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- layers

// Behind the liquid: the brass stand, the dark inside of the bowl and the
// far half of the rim.
void DrawBody(cairo_t* cr, int frame, Rgb colour, bool picked) {
  cairo_save(cr);
  if (picked) {
    BowlPath(cr);
    cairo_set_line_width(cr, 8);
    paint::SetSource(cr, paint::Hex(0xFFE9A0), 0.35);
    cairo_stroke(cr);
  }
  ApplyWobble(cr, frame, 0);
  // Two legs and a ring under the bowl; the fire burns between the legs.
  for (double x : {14.0, 66.0}) {
    cairo_move_to(cr, x - 2, 60);
    cairo_line_to(cr, x + 2, 60);
    cairo_line_to(cr, x + (x < 40 ? -2.5 : 6.5), 79);
    cairo_line_to(cr, x + (x < 40 ? -6.5 : 2.5), 79);
    cairo_close_path(cr);
    paint::FillMetalShape(cr, paint::kIron, 31, 1.2);
  }
  paint::RoundedRect(cr, 8, 62, 64, 6, 3);
  paint::FillMetalShape(cr, paint::kBrass, 37, 1.2);
  // The empty bowl: dark glass tinted with the basket's colour.
  BowlPath(cr);
  paint::Gradient::Linear(0, 20, 0, 72,
                          {{0, paint::Mix(paint::Hex(0x1E1830), colour, 0.15), 0.55},
                           {1, paint::Mix(paint::Hex(0x1E1830), colour, 0.3), 0.8}})
      .Fill(cr);
  RimEllipse(cr, kPi, 2 * kPi);
  paint::SetSource(cr, paint::Darker(paint::kBrass, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The liquid filling the whole inside; the game shows only its lower rows.
// On a catch it sloshes: the light bands swing and a ripple spreads.
void DrawLiquid(cairo_t* cr, int frame, Rgb colour) {
  cairo_save(cr);
  ApplyWobble(cr, frame, kLiquidTop);
  BowlPath(cr, kGlassWall);
  paint::Gradient::Linear(
      5, 21, 75, 70,
      {{0, paint::Lighter(colour, 0.3), 0.92}, {0.5, colour, 0.92}, {1, paint::Darker(colour, 0.35), 0.95}})
      .FillPreserve(cr);
  cairo_clip(cr);
  const double t = double(frame) / (kCatchFrames - 1);
  const double slosh = 6 * std::sin(kPi * 2 * t) * (1 - t);
  // Soft bands of light drifting through the liquid.
  for (int band = 0; band < 3; ++band) {
    const double y = 32 + 12 * band;
    cairo_move_to(cr, 0, y + slosh * (band % 2 == 0 ? 1 : -1));
    cairo_curve_to(cr, 25, y - 4 + slosh, 55, y + 4 - slosh, 80, y - slosh * (band % 2 == 0 ? 1 : -1));
    paint::SetSource(cr, paint::Lighter(colour, 0.5), 0.16);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  if (frame > 0) {
    // The ripple from the ball that just sank in.
    const double r = 4 + 30 * t;
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    cairo_scale(cr, 1, 0.35);
    paint::Circle(cr, 0, 0, r);
    cairo_restore(cr);
    paint::SetSource(cr, paint::Lighter(colour, 0.7), 0.5 * (1 - t));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// In front of the liquid: the glass's edge and reflections, the near half of
// the rim with the basket's jewel. A catch lights the rim in the basket's colour.
void DrawGlass(cairo_t* cr, int frame, Rgb colour) {
  cairo_save(cr);
  ApplyWobble(cr, frame, 0);
  BowlPath(cr);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.1);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Hex(0x5E7E8E), 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Reflections: a long streak on the left, a spot at the top left, a
  // faint window on the right.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 12, 36);
  cairo_curve_to(cr, 8, 44, 9, 54, 16, 61);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  paint::RadialGlow(cr, 18, 31, 4, {1, 1, 1}, 0.8);
  cairo_move_to(cr, 70, 44);
  cairo_curve_to(cr, 72, 50, 70, 56, 66, 60);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The near half of the rim, in brass.
  RimEllipse(cr, 0, kPi);
  paint::SetSource(cr, paint::OutlineOf(paint::kBrass));
  cairo_set_line_width(cr, 5.2);
  cairo_stroke(cr);
  RimEllipse(cr, 0, kPi);
  paint::SetSource(cr, paint::kBrass);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);
  RimEllipse(cr, 0.25 * kPi, 0.75 * kPi);
  paint::SetSource(cr, paint::Lighter(paint::kBrass, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  const double t = double(frame) / (kCatchFrames - 1);
  const double flash = frame == 0 ? 0 : std::max(0.0, 1 - 2.5 * t);
  if (flash > 0) {
    RimEllipse(cr, 0, 2 * kPi);
    paint::SetSource(cr, paint::Lighter(colour, 0.4), 0.7 * flash);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // The jewel at the front of the rim names the basket's colour.
  paint::GlossySphere(cr, 40, 25, 4.2, colour, {.rim = 1.0});
  cairo_restore(cr);
}

// ---------------------------------------------------------------- shared loops

// Additive bubbles rising through the liquid, on black. Each bubble rises a
// whole number of times per loop, so the last frame leads into the first.
void DrawBubbles(cairo_t* cr, int frame) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -kLiquidTop);
  BowlPath(cr, kGlassWall);
  cairo_clip(cr);
  const double t = double(frame) / kBubbleFrames;
  const double bottom = 68, top = 24;
  for (int i = 0; i < 9; ++i) {
    const double x = 14 + 52 * paint::Hash01(41, i);
    const double phase = paint::Hash01(43, i);
    const int rises = 1 + (i % 3 == 0 ? 1 : 0);
    const double u = std::fmod(phase + rises * t, 1.0);
    const double y = bottom - u * (bottom - top);
    const double r = 1.2 + 1.6 * paint::Hash01(47, i) + 0.8 * u;
    const double sway = 1.5 * std::sin(2 * kPi * (2 * rises * t + phase));
    const double fade = std::min({1.0, u * 6, (1 - u) * 5});
    paint::Circle(cr, x + sway, y, r);
    cairo_set_source_rgba(cr, 0.8, 0.85, 0.9, 0.7 * fade);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    paint::Circle(cr, x + sway - r * 0.35, y - r * 0.35, std::max(0.5, r * 0.3));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * fade);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The additive glow of a basket that has met its goal, on black: a warm
// breath round the rim and sparkles circling the bowl, once round per loop.
void DrawCompleteGlow(cairo_t* cr, int frame) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  const double t = double(frame) / kGlowFrames;
  const double breath = 0.5 + 0.5 * std::sin(2 * kPi * t);
  cairo_save(cr);
  cairo_translate(cr, 40, 24);
  cairo_scale(cr, 1.0, 0.45);
  paint::RadialGlow(cr, 0, 0, 40, paint::Hex(0xFFC850), 0.35 + 0.25 * breath);
  cairo_restore(cr);
  paint::RadialGlow(cr, 40, 46, 34, paint::Hex(0xC88A20), 0.2 + 0.15 * breath);
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * kPi * (t + i / 5.0);
    const double x = 40 + 34 * std::cos(a);
    const double y = 44 + 22 * std::sin(a);
    const double twinkle = 0.5 + 0.5 * std::sin(2 * kPi * (3 * t + i * 0.37));
    paint::RadialGlow(cr, x, y, 4 + 2 * twinkle, paint::Hex(0xFFE9A0), 0.8);
    cairo_move_to(cr, x - 4 * twinkle - 1, y);
    cairo_line_to(cr, x + 4 * twinkle + 1, y);
    cairo_move_to(cr, x, y - 4 * twinkle - 1);
    cairo_line_to(cr, x, y + 4 * twinkle + 1);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- output

std::string FramePath(const std::string& sequence, int number) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "_%.4i.png", number);
  return "images/baskets/" + sequence + "/" + sequence + suffix;
}

template <typename Draw>
void Write(ContentOutput& out, const std::string& path, int width, int height, Draw draw) {
  paint::Canvas canvas(width, height);
  draw(canvas.Cr());
  out.WritePng(Destination::Pak, path, canvas.ToImage());
}

void WriteBasket(ContentOutput& out, const BasketColour& colour) {
  const std::string c = colour.name;
  const Rgb tint = colour.liquid;
  for (int f = 0; f < kCatchFrames; ++f) {
    Write(out, FramePath("basket_" + c + "_collect", f + 1), kWidth, kHeight,
          [&](cairo_t* cr) { DrawBody(cr, f, tint, false); });
    Write(out, FramePath("basket_" + c + "_level_collect", f + 1), kWidth, kLiquidHeight,
          [&](cairo_t* cr) { DrawLiquid(cr, f, tint); });
    Write(out, FramePath("basket_" + c + "_glass_collect", f + 1), kWidth, kHeight,
          [&](cairo_t* cr) { DrawGlass(cr, f, tint); });
  }
  // The still layers show a basket being carried: at rest, with a warm halo.
  Write(out, "images/baskets/basket_" + c + "_over.png", kWidth, kHeight,
        [&](cairo_t* cr) { DrawBody(cr, 0, tint, true); });
  Write(out, "images/baskets/basket_" + c + "_level_over.png", kWidth, kLiquidHeight,
        [&](cairo_t* cr) { DrawLiquid(cr, 0, tint); });
  Write(out, "images/baskets/basket_" + c + "_glass_over.png", kWidth, kHeight,
        [&](cairo_t* cr) { DrawGlass(cr, 0, tint); });
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, [](ContentOutput& out) {
    for (const BasketColour& colour : kColours) WriteBasket(out, colour);
    for (int f = 0; f < kBubbleFrames; ++f)
      Write(out, FramePath("basket_bubbles", f + 1), kWidth, kLiquidHeight,
            [&](cairo_t* cr) { DrawBubbles(cr, f); });
    for (int f = 0; f < kGlowFrames; ++f)
      Write(out, FramePath("basket_complete", f + 1), kWidth, kHeight,
            [&](cairo_t* cr) { DrawCompleteGlow(cr, f); });
  });
}
