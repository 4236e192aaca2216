// The falling balls: the four colour gems, the coin, the ice, fog and key
// balls, the looping bomb and health balls, the two additive top pictures and
// the shapes that tell the colours apart for colour-blind play.
//
// The game draws a ball rotated with its body and then its top picture
// additively and unrotated. So the ball pictures carry only shading that is
// the same all round (plus a pattern that shows the spin), and the light from
// the top left lives in the top pictures, on black, which adds nothing.
#include <cairo.h>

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
constexpr int kBallSize = 26;  // the physics circle has radius 12
constexpr double kCentre = kBallSize / 2.0;
constexpr double kRadius = 12.0;

// A ball body shaded the same from every side: lighter inside, deeper at the rim.
void EvenBody(cairo_t* cr, double cx, double cy, double r, Rgb base) {
  paint::Circle(cr, cx, cy, r);
  paint::Gradient::Radial(cx, cy, 0, cx, cy, r,
                          {{0.0, paint::Lighter(base, 0.25)},
                           {0.55, base},
                           {0.9, paint::Darker(base, 0.3)},
                           {1.0, paint::Darker(base, 0.45)}})
      .Fill(cr);
}

void Rim(cairo_t* cr, double cx, double cy, double r, Rgb base, double width = 1.5) {
  paint::SetSource(cr, paint::OutlineOf(base));
  cairo_set_line_width(cr, width);
  paint::Circle(cr, cx, cy, r - width / 2);
  cairo_stroke(cr);
}

// A cut gem seen from above: an octagonal table in the middle and eight
// facets to the girdle, alternately catching and losing the light.
void GemBall(cairo_t* cr, Rgb base) {
  EvenBody(cr, kCentre, kCentre, kRadius, base);
  const double table = kRadius * 0.48;
  for (int i = 0; i < 8; ++i) {
    const double a0 = (i + 0.5) * kPi / 4;
    const double a1 = (i + 1.5) * kPi / 4;
    cairo_move_to(cr, kCentre + table * std::cos(a0), kCentre + table * std::sin(a0));
    cairo_line_to(cr, kCentre + kRadius * std::cos(a0), kCentre + kRadius * std::sin(a0));
    cairo_arc(cr, kCentre, kCentre, kRadius, a0, a1);
    cairo_line_to(cr, kCentre + table * std::cos(a1), kCentre + table * std::sin(a1));
    cairo_close_path(cr);
    if (i % 2 == 0)
      paint::SetSource(cr, paint::Lighter(base, 0.35), 0.28);
    else
      paint::SetSource(cr, paint::Darker(base, 0.4), 0.22);
    cairo_fill(cr);
  }
  // The table: a flat, clear window into the stone.
  for (int i = 0; i < 8; ++i) {
    const double a = (i + 0.5) * kPi / 4;
    const double x = kCentre + table * std::cos(a);
    const double y = kCentre + table * std::sin(a);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  paint::SetSource(cr, paint::Lighter(base, 0.3), 0.5);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Lighter(base, 0.6), 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  Rim(cr, kCentre, kCentre, kRadius, base);
}

void FivePointStar(cairo_t* cr, double cx, double cy, double outer, double inner, double turn) {
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = turn - kPi / 2 + i * kPi / 5;
    i == 0 ? cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
           : cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The coin: a gold disc with a raised rim and a star struck in the middle.
void CoinBall(cairo_t* cr) {
  const Rgb gold = paint::Hex(0xF0B42A);
  EvenBody(cr, kCentre, kCentre, kRadius, gold);
  paint::SetSource(cr, paint::Darker(gold, 0.25));
  cairo_set_line_width(cr, 1.2);
  paint::Circle(cr, kCentre, kCentre, kRadius - 3.2);
  cairo_stroke(cr);
  FivePointStar(cr, kCentre, kCentre, 6.2, 2.7, 0);
  paint::SetSource(cr, paint::Lighter(gold, 0.45));
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Darker(gold, 0.45));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  Rim(cr, kCentre, kCentre, kRadius, gold);
}

// The ice ball: pale translucent ice round a deeper core, so the fuse digit
// drawn on top reads; frost needles at the rim show it turning.
void IceBall(cairo_t* cr) {
  const Rgb ice = paint::Hex(0x8FD8F2);
  paint::Circle(cr, kCentre, kCentre, kRadius);
  paint::Gradient::Radial(kCentre, kCentre, 0, kCentre, kCentre, kRadius,
                          {{0.0, paint::Hex(0x2E7FB8), 0.95},
                           {0.5, paint::Hex(0x4FA9D8), 0.92},
                           {0.85, paint::Lighter(ice, 0.35), 0.9},
                           {1.0, paint::Lighter(ice, 0.6), 0.95}})
      .Fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + 0.2;
    const double c = std::cos(a), s = std::sin(a);
    cairo_move_to(cr, kCentre + 6.5 * c, kCentre + 6.5 * s);
    cairo_line_to(cr, kCentre + 10.5 * c, kCentre + 10.5 * s);
    // A little fork on each needle.
    const double fx = kCentre + 8.8 * c, fy = kCentre + 8.8 * s;
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + 2 * std::cos(a + 0.9), fy + 2 * std::sin(a + 0.9));
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + 2 * std::cos(a - 0.9), fy + 2 * std::sin(a - 0.9));
  }
  cairo_set_source_rgba(cr, 0.93, 0.99, 1.0, 0.85);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  Rim(cr, kCentre, kCentre, kRadius, paint::Hex(0x5AAFD8));
}

// The fog ball: soft lilac-grey with a slow swirl, a lighter core for the digit.
void FogBall(cairo_t* cr) {
  const Rgb fog = paint::Hex(0x9C90B8);
  EvenBody(cr, kCentre, kCentre, kRadius, fog);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int arm = 0; arm < 3; ++arm) {
    const double start = arm * 2 * kPi / 3;
    for (int step = 0; step <= 24; ++step) {
      const double t = step / 24.0;
      const double r = 3.0 + 8.0 * t;
      const double a = start + 2.6 * t;
      const double x = kCentre + r * std::cos(a), y = kCentre + r * std::sin(a);
      step == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
  }
  paint::SetSource(cr, paint::Lighter(fog, 0.55), 0.7);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  paint::RadialGlow(cr, kCentre, kCentre, 6, paint::Hex(0x3E3556), 0.55);
  Rim(cr, kCentre, kCentre, kRadius, fog);
}

// A key shape pointing right, bow on the left, centred on (cx, cy).
void KeyShape(cairo_t* cr, double cx, double cy, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  paint::Circle(cr, -4.5, 0, 3.3);
  cairo_rectangle(cr, -1.8, -1.1, 8.5, 2.2);
  cairo_rectangle(cr, 3.6, 1.0, 1.6, 2.4);
  cairo_rectangle(cr, 5.6, 1.0, 1.4, 3.0);
  cairo_restore(cr);
}

// The key ball: violet magic glass holding a golden key.
void KeyBall(cairo_t* cr) {
  const Rgb violet = paint::Hex(0x7A3FC4);
  EvenBody(cr, kCentre, kCentre, kRadius, violet);
  paint::RadialGlow(cr, kCentre, kCentre, 9, paint::Hex(0xD8A8FF), 0.45);
  const Rgb gold = paint::Hex(0xF2C440);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  KeyShape(cr, kCentre, kCentre, 1.15);
  paint::SetSource(cr, gold);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Darker(gold, 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  paint::SetSource(cr, paint::Darker(violet, 0.2));
  paint::Circle(cr, kCentre - 4.5 * 1.15, kCentre, 1.3);
  cairo_fill(cr);
  Rim(cr, kCentre, kCentre, kRadius, violet);
}

// The additive light laid unrotated over a ball: a soft sheen and a crisp
// spot at the top left, a faint rim light at the bottom right.
void TopLight(cairo_t* cr, double sheen, double spot, double bounce) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_save(cr);
  cairo_translate(cr, kCentre - 4.2, kCentre - 4.6);
  cairo_rotate(cr, -kPi / 4);
  cairo_scale(cr, 1.0, 0.62);
  paint::RadialGlow(cr, 0, 0, 6.5, {1, 1, 1}, sheen);
  cairo_restore(cr);
  paint::RadialGlow(cr, kCentre - 4.6, kCentre - 5.0, 2.4, {1, 1, 1}, spot);
  // A crescent of reflected light along the lower right rim.
  cairo_save(cr);
  paint::Circle(cr, kCentre, kCentre, kRadius - 1.2);
  cairo_clip(cr);
  paint::Gradient::Radial(kCentre - 3, kCentre - 3, kRadius - 2, kCentre - 3, kCentre - 3, kRadius + 3,
                          {{0, Rgb{1, 1, 1}, 0}, {0.5, Rgb{1, 1, 1}, bounce}, {1, Rgb{1, 1, 1}, 0}})
      .Paint(cr);
  cairo_restore(cr);
}

// The bomb: a round iron shell, a fuse cap and a spark that flickers in a
// loop of `frames` pictures.
void BombFrame(cairo_t* cr, double size, int frame, int frames) {
  const double c = size / 2;
  const Rgb iron = paint::Hex(0x3A3F4C);
  EvenBody(cr, c, c + 1, 10.5, iron);
  // Riveted band round the middle.
  paint::SetSource(cr, paint::Hex(0x5C6272));
  cairo_rectangle(cr, c - 10.3, c - 0.5, 20.6, 3);
  cairo_save(cr);
  paint::Circle(cr, c, c + 1, 10.5);
  cairo_clip(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  Rim(cr, c, c + 1, 10.5, iron);
  // Brass cap and fuse.
  cairo_save(cr);
  cairo_translate(cr, c + 5.5, c - 6.5);
  cairo_rotate(cr, kPi / 4);
  paint::RoundedRect(cr, -3, -2.5, 6, 4, 1);
  paint::FillShape(cr, paint::kBrass, 1.0);
  cairo_restore(cr);
  cairo_move_to(cr, c + 7, c - 8);
  cairo_curve_to(cr, c + 8.5, c - 10.5, c + 9.5, c - 11, c + 10.5, c - 11.5);
  paint::SetSource(cr, paint::Hex(0x8A6A3A));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The spark: a glow breathing with the loop, and rays turning.
  const double phase = 2 * kPi * frame / frames;
  const double sx = c + 10.8, sy = c - 11.8;
  paint::RadialGlow(cr, sx, sy, 4.2 + 1.0 * std::sin(phase), paint::Hex(0xFFB040), 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int ray = 0; ray < 4; ++ray) {
    const double a = phase / 2 + ray * kPi / 2;
    const double len = 2.6 + 1.0 * std::sin(phase * 2 + ray);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + len * std::cos(a), sy + len * std::sin(a));
  }
  cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.95);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  paint::RadialGlow(cr, sx, sy, 1.6, {1, 1, 0.9}, 1.0);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + 5.2 * s);
  cairo_curve_to(cr, cx - 7.5 * s, cy - 0.5 * s, cx - 4.5 * s, cy - 6.8 * s, cx, cy - 3.0 * s);
  cairo_curve_to(cr, cx + 4.5 * s, cy - 6.8 * s, cx + 7.5 * s, cy - 0.5 * s, cx, cy + 5.2 * s);
  cairo_close_path(cr);
}

// The health ball: pale glass with a heart that beats once per loop.
void HealthFrame(cairo_t* cr, double size, int frame, int frames) {
  const double c = size / 2;
  const Rgb glass = paint::Hex(0xF4D6E0);
  EvenBody(cr, c, c, kRadius, glass);
  const double beat = std::pow(std::sin(kPi * frame / frames), 2.0);
  paint::RadialGlow(cr, c, c, 7 + 2 * beat, paint::Hex(0xFF5A7A), 0.35 + 0.3 * beat);
  const Rgb red = paint::Hex(0xE02848);
  HeartPath(cr, c, c + 0.5, 1.0 + 0.12 * beat);
  paint::SetSource(cr, red);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::OutlineOf(red));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  Rim(cr, c, c, kRadius, paint::Hex(0xD88AA0));
}

void WriteCanvas(ContentOutput& out, const std::string& path, const paint::Canvas& canvas) {
  out.WritePng(Destination::Pak, path, canvas.ToImage());
}

// ---------------------------------------------------------------- colour symbols

// With colour symbols on, the game draws one of these over every ball of a
// colour, its basket and its collect spell, so that the four colours are told
// apart by shape alone. Four shapes that stay distinct when small and blurred:
// a triangle, a square, a disc and a star. A light fill inside a dark outline
// reads on the light balls (by the outline) and on the dark ones (by the fill).
const Rgb kSymbolFill = paint::Hex(0xFFFBEE);
const Rgb kSymbolInk = paint::Hex(0x1E1830);

void SymbolShape(cairo_t* cr, const std::string& shape, double c, double r) {
  if (shape == "triangle") {
    // Lowered a little so that its weight sits in the middle.
    const double cy = c + r * 0.12;
    cairo_move_to(cr, c, cy - r * 1.05);
    cairo_line_to(cr, c + r * 1.0, cy + r * 0.72);
    cairo_line_to(cr, c - r * 1.0, cy + r * 0.72);
    cairo_close_path(cr);
  } else if (shape == "square") {
    const double h = r * 0.78;
    cairo_rectangle(cr, c - h, c - h, 2 * h, 2 * h);
  } else if (shape == "circle") {
    paint::Circle(cr, c, c, r * 0.8);
  } else {
    FivePointStar(cr, c, c + r * 0.06, r * 1.08, r * 0.46, 0);
  }
}

void Symbol(ContentOutput& out, const std::string& shape, bool large) {
  const int size = large ? 24 : 18;
  const double c = size / 2.0;
  const double line = large ? 2.6 : 2.0;
  paint::Canvas canvas(size, size);
  cairo_t* cr = canvas.Cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SymbolShape(cr, shape, c, c - line - 0.2);
  paint::SetSource(cr, kSymbolFill);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, kSymbolInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  WriteCanvas(out, "images/balls/symbol_" + shape + (large ? "_large" : "") + ".png", canvas);
}

template <typename Draw>
void Still(ContentOutput& out, const std::string& name, Draw draw) {
  paint::Canvas canvas(kBallSize, kBallSize);
  draw(canvas.Cr());
  WriteCanvas(out, "images/balls/" + name + ".png", canvas);
}

template <typename Draw>
void Loop(ContentOutput& out, const std::string& name, int size, int frames, Draw draw) {
  for (int i = 1; i <= frames; ++i) {
    paint::Canvas canvas(size, size);
    draw(canvas.Cr(), double(size), i - 1, frames);
    char file[96];
    std::snprintf(file, sizeof file, "images/balls/%s/%s_%.4d.png", name.c_str(), name.c_str(), i);
    WriteCanvas(out, file, canvas);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, [](ContentOutput& out) {
    // Told apart by lightness as well as hue: golden and leaf green light,
    // scarlet in the middle, deep sky blue dark.
    Still(out, "ball_red", [](cairo_t* cr) { GemBall(cr, paint::Hex(0xE0302A)); });
    Still(out, "ball_green", [](cairo_t* cr) { GemBall(cr, paint::Hex(0x62CC3C)); });
    Still(out, "ball_blue", [](cairo_t* cr) { GemBall(cr, paint::Hex(0x1C5EC4)); });
    Still(out, "ball_yellow", [](cairo_t* cr) { GemBall(cr, paint::Hex(0xF7BE22)); });
    Still(out, "ball_bonus", CoinBall);
    Still(out, "ball_ice", IceBall);
    Still(out, "ball_fog", FogBall);
    Still(out, "ball_key", KeyBall);
    Still(out, "balls_top", [](cairo_t* cr) { TopLight(cr, 0.75, 1.0, 0.28); });
    Still(out, "coin_top", [](cairo_t* cr) { TopLight(cr, 0.55, 0.85, 0.18); });
    // The bomb's spark reaches past the shell, so its frames are a little larger.
    Loop(out, "ball_bomb", 32, 10, BombFrame);
    Loop(out, "ball_health", kBallSize, 10, HealthFrame);
    for (const char* shape : {"triangle", "square", "circle", "star"}) {
      Symbol(out, shape, false);
      Symbol(out, shape, true);
    }
  });
}
