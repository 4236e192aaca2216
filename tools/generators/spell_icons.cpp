// The spell icons: one brass medallion per spell, normal and under the mouse.
// The same normal picture is the spell button, the icon in a bonus slot and
// the icon flying from the slot to its button, so it reads at 42 pixels and
// fits the 53-pixel button spacing and the slots' 40-pixel pockets.
#include <cairo.h>

#include <cmath>
#include <functional>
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

// Draws each spell's 42-pixel icon twice, plain and hovered, and writes each picture as a PNG. For
// every entry in the spell table, main makes a fresh canvas, paints the medallion on it, then
// calls that entry's symbol function on the same cairo context. The symbols draw in canvas
// coordinates around the centre kC and undo any transform they set before returning. Each drawing
// step ends with a fill or stroke before the next one starts its path.
constexpr double kPi = std::numbers::pi;
constexpr int kSize = 42;
// 21, the centre of the icon on both axes; symbol positions such as kC + 10 are offsets from it.
constexpr double kC = kSize / 2.0;

const Rgb kRed = paint::Hex(0xE0302A);
const Rgb kGreen = paint::Hex(0x62CC3C);
const Rgb kBlue = paint::Hex(0x1C5EC4);
const Rgb kYellow = paint::Hex(0xF7BE22);
const Rgb kGold = paint::Hex(0xF2C440);
const Rgb kIceBlue = paint::Hex(0x9FE4FA);

// ---------------------------------------------------------------- medallion

// The round brass-rimmed button with a deep violet field, lit when `over`.
void Medallion(cairo_t* cr, bool over) {
  // Hovering changes three things: a lighter violet field, brass lightened by 0.2 on the rim, and
  // a warm glow laid over the field.
  const Rgb field = over ? paint::Hex(0x5A3A96) : paint::Hex(0x3A2768);
  // A rim radius of 19.5 keeps the 1.5-wide outline ending at 20.25, inside the 21-pixel half
  // width.
  paint::Circle(cr, kC, kC, kC - 1.5);
  paint::FillMetal(cr, over ? paint::Lighter(paint::kBrass, 0.2) : paint::kBrass, 3);
  paint::Outline(cr, paint::kBrass, 1.5);
  // Starts the field on an empty path, so nothing left over from the rim joins the field circle.
  cairo_new_path(cr);
  paint::Circle(cr, kC, kC, kC - 4.5);
  // The gradient's small inner circle sits 5 to 6 pixels up and left of the centre, so the field
  // looks lit from the top left.
  paint::Gradient::Radial(kC - 5, kC - 6, 2, kC, kC, kC - 4.5,
                          {{0, paint::Lighter(field, 0.3)}, {1, paint::Darker(field, 0.35)}})
      .Fill(cr);
  if (over) paint::RadialGlow(cr, kC, kC, kC - 4, paint::Hex(0xFFE9A0), 0.45);
  // The field edge is traced again for a 1-pixel ring in the rim's outline colour, drawn last so
  // it lies over the glow.
  paint::Circle(cr, kC, kC, kC - 4.5);
  paint::SetSource(cr, paint::OutlineOf(paint::kBrass));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- symbols

// A small cauldron at the bottom of the medallion, as the baskets look.
void Cauldron(cairo_t* cr, double cx, double cy, double w) {
  // The bowl runs from the rim line at cy - w/4 and curves down to about cy + 0.3w. The mouth is a
  // unit circle scaled to half-width w/2 + 1 and half-height 2. The transform is restored before
  // FillShape, so the 1.0 outline is not stretched by the scale.
  cairo_move_to(cr, cx - w / 2, cy - w * 0.25);
  cairo_curve_to(cr, cx - w * 0.6, cy + w * 0.3, cx + w * 0.6, cy + w * 0.3, cx + w / 2, cy - w * 0.25);
  cairo_close_path(cr);
  paint::FillShape(cr, paint::Hex(0x6A7488), 1.2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - w * 0.25);
  cairo_scale(cr, w / 2 + 1, 2);
  paint::Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  paint::FillShape(cr, paint::kBrass, 1.0);
}

void BallsIntoCauldron(cairo_t* cr, std::initializer_list<Rgb> colours) {
  // Cauldron at y 31 with width 22, so its rim line is at y 25.5, below the balls.
  Cauldron(cr, kC, kC + 10, 22);
  const size_t n = colours.size();
  size_t i = 0;
  for (const Rgb& c : colours) {
    // One colour gives a single large ball (r 7.5) at (21, 17), and the n == 1 test avoids
    // dividing by n - 1 = 0. Several colours spread from x 13 to 29 on a sine arch. For n = 4 that
    // gives (13, 16), (18.3, 12.5), (23.7, 12.5) and (29, 16).
    const double x = n == 1 ? kC : kC - 8 + 16.0 * double(i) / double(n - 1);
    const double y = n == 1 ? kC - 4 : kC - 5 - 4 * std::sin(kPi * double(i) / double(n - 1));
    const double r = n == 1 ? 7.5 : 4.6;
    // Motion streaks above the ball, falling into the cauldron.
    cairo_move_to(cr, x, y - r - 1);
    cairo_line_to(cr, x, y - r - 6);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paint::GlossySphere(cr, x, y, r, c, {.rim = 1.0});
    ++i;
  }
}

void Hourglass(cairo_t* cr, double cx, double cy, double h) {
  // The glass is w = 0.6h wide (14.4 for h = 24) and pinches to a 4-pixel neck at cy. It is filled
  // with faint translucent blue, then the same path is stroked in pale blue.
  const double w = h * 0.6;
  cairo_move_to(cr, cx - w / 2, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy - h / 2);
  cairo_curve_to(cr, cx + w / 2, cy - h * 0.1, cx + 2, cy - 1, cx + 2, cy);
  cairo_curve_to(cr, cx + 2, cy + 1, cx + w / 2, cy + h * 0.1, cx + w / 2, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy + h / 2);
  cairo_curve_to(cr, cx - w / 2, cy + h * 0.1, cx - 2, cy + 1, cx - 2, cy);
  cairo_curve_to(cr, cx - 2, cy - 1, cx - w / 2, cy - h * 0.1, cx - w / 2, cy - h / 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.35);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Hex(0xCFE6F0));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Sand: a little left on top, a heap below, a thread between.
  cairo_move_to(cr, cx - w * 0.28, cy - h * 0.22);
  cairo_line_to(cr, cx + w * 0.28, cy - h * 0.22);
  cairo_line_to(cr, cx, cy - 1);
  cairo_close_path(cr);
  cairo_move_to(cr, cx - w * 0.42, cy + h / 2 - 1);
  cairo_curve_to(cr, cx - w * 0.2, cy + h * 0.22, cx + w * 0.2, cy + h * 0.22, cx + w * 0.42, cy + h / 2 - 1);
  cairo_close_path(cr);
  paint::SetSource(cr, paint::Hex(0xF2C86A));
  cairo_fill(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy + h * 0.3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Wooden caps centred 1.5 pixels beyond each end of the glass, 3 pixels wider than it on each
  // side.
  for (double y : {cy - h / 2 - 1.5, cy + h / 2 + 1.5}) {
    paint::RoundedRect(cr, cx - w / 2 - 3, y - 1.8, w + 6, 3.6, 1.5);
    paint::FillShape(cr, paint::Hex(0x9A6232), 1.0);
  }
}

void SlowMotion(cairo_t* cr) {
  Hourglass(cr, kC, kC, 24);
}

// A snail: the slow spell aimed at the boss.
void Snail(cairo_t* cr) {
  // The foot and eye stalks are drawn first, so the shell, filled afterwards, covers the back of
  // the foot.
  cairo_move_to(cr, 8, 30);
  cairo_curve_to(cr, 14, 32, 28, 32, 34, 30);
  cairo_curve_to(cr, 36, 26, 34, 20, 31, 19);
  cairo_line_to(cr, 30, 26);
  cairo_line_to(cr, 10, 27);
  cairo_close_path(cr);
  paint::FillShape(cr, paint::Hex(0xA8D070), 1.2);
  for (double dx : {0.0, 3.5}) {
    cairo_move_to(cr, 31 + dx * 0.3, 20);
    cairo_line_to(cr, 31 + dx, 13);
    paint::SetSource(cr, paint::OutlineOf(paint::Hex(0xA8D070)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paint::Circle(cr, 31 + dx, 13, 1.4);
    cairo_fill(cr);
  }
  paint::Circle(cr, 19, 20, 9);
  paint::FillShape(cr, paint::Hex(0xC87A3A), 1.4);
  cairo_new_path(cr);
  // 31 points stepping 0.42 rad turn about 12.6 rad, roughly two turns. The radius shrinks from
  // 7.5 to 7.5 × (1 − 30/34) ≈ 0.88.
  for (int i = 0; i <= 30; ++i) {
    const double a = i * 0.42;
    const double r = 7.5 * (1 - i / 34.0);
    const double x = 19 + r * std::cos(a), y = 20 + r * std::sin(a);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  paint::SetSource(cr, paint::OutlineOf(paint::Hex(0xC87A3A)));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Snowflake(cairo_t* cr) {
  // Each pass traces the same six arms. The first strokes them 3.4 wide in the dark outline
  // colour, the second 1.8 wide in ice blue on top, which leaves a dark edge.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 6; ++i) {
      // Starting at −π/2 points the first arm straight up. Each arm carries barbs 0.8 rad to
      // either side: 3.5 long at 5.5 from the centre and 2.6 long at 8.8.
      const double a = i * kPi / 3 - kPi / 2;
      const double c = std::cos(a), s = std::sin(a);
      cairo_move_to(cr, kC, kC);
      cairo_line_to(cr, kC + 12 * c, kC + 12 * s);
      for (double at : {5.5, 8.8}) {
        const double bx = kC + at * c, by = kC + at * s;
        const double len = at < 6 ? 3.5 : 2.6;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + len * std::cos(a + 0.8), by + len * std::sin(a + 0.8));
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + len * std::cos(a - 0.8), by + len * std::sin(a - 0.8));
      }
    }
    paint::SetSource(cr, pass == 0 ? paint::OutlineOf(kIceBlue) : kIceBlue);
    cairo_set_line_width(cr, pass == 0 ? 3.4 : 1.8);
    cairo_stroke(cr);
  }
  paint::RadialGlow(cr, kC, kC, 5, {1, 1, 1}, 0.9);
}

// Two cauldrons trading places.
void SwapBaskets(cairo_t* cr) {
  Cauldron(cr, kC - 8, kC + 10, 13);
  Cauldron(cr, kC + 8, kC + 10, 13);
  // With sign 1, the upper arrow runs at y 13 from x 12 to 29, bulging upward, with its head near
  // x 32. With sign −1 it mirrors to y 21, running from x 30 to 13, bulging downward, with its
  // head near x 10.
  for (int dir = 0; dir < 2; ++dir) {
    const double sign = dir == 0 ? 1 : -1;
    const double y = kC - 4 + (dir == 0 ? -4 : 4);
    cairo_move_to(cr, kC - 9 * sign, y);
    cairo_curve_to(cr, kC - 4 * sign, y - 6 * sign, kC + 4 * sign, y - 6 * sign, kC + 8 * sign, y);
    paint::SetSource(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, kC + 11 * sign, y + 1);
    cairo_line_to(cr, kC + 5.5 * sign, y + 2.5 * sign);
    cairo_line_to(cr, kC + 8.5 * sign, y - 4 * sign);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void Key(cairo_t* cr) {
  // The key is built along the x axis and then turned 45° about the centre. Bow, shaft and both
  // teeth are filled together under the winding rule, so their overlaps merge into one shape
  // before the bow's hole is painted over it.
  cairo_save(cr);
  cairo_translate(cr, kC, kC);
  cairo_rotate(cr, -kPi / 4);
  paint::Circle(cr, -8, 0, 5.5);
  cairo_rectangle(cr, -3.5, -1.6, 15, 3.2);
  cairo_rectangle(cr, 6, 1.4, 2.2, 4);
  cairo_rectangle(cr, 9.5, 1.4, 2.2, 5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  paint::FillShape(cr, kGold, 1.3);
  paint::Circle(cr, -8, 0, 2.2);
  paint::SetSource(cr, paint::Hex(0x3A2768));
  cairo_fill(cr);
  cairo_restore(cr);
}

void IceHammer(cairo_t* cr) {
  // Rotated π/5 about the centre, the handle is filled first and the iron head over it. The
  // restore puts the splinters back in plain canvas coordinates: x 10, 14, 18 at y 28, 31, 28.
  cairo_save(cr);
  cairo_translate(cr, kC, kC);
  cairo_rotate(cr, kPi / 5);
  paint::RoundedRect(cr, -1.8, -6, 3.6, 20, 1.5);
  paint::FillShape(cr, paint::Hex(0xA8682E), 1.1);
  paint::RoundedRect(cr, -9, -12, 18, 8, 2);
  paint::FillMetalShape(cr, paint::kIron, 9, 1.3);
  cairo_restore(cr);
  // Ice splinters flying off the blow.
  for (int i = 0; i < 3; ++i) {
    const double x = 10 + 4 * i, y = 28 + 3 * (i % 2);
    cairo_move_to(cr, x, y - 4);
    cairo_line_to(cr, x + 2.5, y);
    cairo_line_to(cr, x, y + 3);
    cairo_line_to(cr, x - 2.5, y);
    cairo_close_path(cr);
    paint::FillShape(cr, kIceBlue, 0.8);
  }
}

void RevertTime(cairo_t* cr) {
  // Face of radius 11. The twelve dots sit at radius 8.5, and those with i % 3 == 0, the quarter
  // hours, are twice the size.
  paint::Circle(cr, kC, kC, 11);
  paint::FillShape(cr, paint::Hex(0xF4ECD8), 1.4);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    paint::Circle(cr, kC + 8.5 * std::cos(a), kC + 8.5 * std::sin(a), i % 3 == 0 ? 1.0 : 0.5);
    paint::SetSource(cr, paint::Hex(0x5A3A20));
    cairo_fill(cr);
  }
  cairo_move_to(cr, kC, kC);
  cairo_line_to(cr, kC, kC - 7);
  cairo_move_to(cr, kC, kC);
  cairo_line_to(cr, kC - 5, kC + 1);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // An arrow turning back round the clock.
  cairo_new_sub_path(cr);
  // The arc has radius 14.5, outside the face. cairo_arc_negative sweeps toward decreasing angles,
  // from −0.3 to −1.35π, about 3.94 rad, so the arrow turns back.
  cairo_arc_negative(cr, kC, kC, 14.5, -0.3, -kPi * 1.35);
  paint::SetSource(cr, kGold);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // The arrowhead is placed at the arc's end point, using the same angle and radius as the sweep.
  const double a = -kPi * 1.35;
  const double tx = kC + 14.5 * std::cos(a), ty = kC + 14.5 * std::sin(a);
  cairo_move_to(cr, tx - 1, ty + 5);
  cairo_line_to(cr, tx + 4.5, ty - 1);
  cairo_line_to(cr, tx - 3.5, ty - 3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// ---------------------------------------------------------------- output

struct Spell {
  // Base file name; the "_over" suffix and ".png" are added in main.
  const char* picture;
  // Draws the spell's symbol on top of the medallion, on the caller's context.
  std::function<void(cairo_t*)> symbol;
};

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, [](ContentOutput& out) {
    const Spell spells[] = {
        {"collect_red", [](cairo_t* cr) { BallsIntoCauldron(cr, {kRed}); }},
        {"collect_green", [](cairo_t* cr) { BallsIntoCauldron(cr, {kGreen}); }},
        {"collect_blue", [](cairo_t* cr) { BallsIntoCauldron(cr, {kBlue}); }},
        {"collect_yellow", [](cairo_t* cr) { BallsIntoCauldron(cr, {kYellow}); }},
        {"collect_all",
         [](cairo_t* cr) {
           BallsIntoCauldron(cr, {kRed, kGreen, kBlue, kYellow});
         }},
        {"slowmo", SlowMotion},
        {"slowmoboss", Snail},
        {"freeze", Snowflake},
        {"change_basket", SwapBaskets},
        {"key", Key},
        {"ice_hammer", IceHammer},
        {"revert_time", RevertTime},
    };
    // 12 spells × 2 states give 24 pictures.
    for (const Spell& spell : spells) {
      for (bool over : {false, true}) {
        paint::Canvas canvas(kSize, kSize);
        Medallion(canvas.Cr(), over);
        spell.symbol(canvas.Cr());
        // For example "images/hud/buttons/freeze_over.png".
        const std::string name =
            std::string("images/hud/buttons/") + spell.picture + (over ? "_over" : "") + ".png";
        out.WritePng(Destination::Pak, name, canvas.ToImage());
      }
    }
  });
}
