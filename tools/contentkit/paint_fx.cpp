/*
 * Paints self-contained effect shapes onto a cairo context at a given centre, colour and alpha.
 * Sparkle, Snowflake and IceShard wrap their turns and translations in save/restore, so the
 * caller's matrix is back in force afterwards. Sparkle, Snowflake and Flame finish with RadialGlow
 * cores drawn in the caller's space. Arch and EaseOut give clamped 0..1 curves for animating these
 * effects over time.
 */
#include "tools/contentkit/paint_fx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/contentkit/paint_gradient.h"

namespace zorvik_tools::paint {
namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

double Arch(double t) {
  // With t clamped to 0..1, t 0.5 gives 1 and both ends give 0, or next to it.
  return std::sin(std::clamp(t, 0.0, 1.0) * kPi);
}

double EaseOut(double t) {
  t = std::clamp(t, 0.0, 1.0);
  // t 0.5 gives 0.75: fast at first, then slowing to 1.
  return 1 - (1 - t) * (1 - t);
}

void Sparkle(cairo_t* cr, double cx, double cy, double radius, int rays, Rgb colour, double alpha,
             double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Each ray is a thin diamond, bright at the centre and fading to its tip.
  for (int i = 0; i < rays; ++i) {
    // With more than four rays, the odd rays are 0.55 as long, so eight rays alternate long and
    // short. With four or fewer, every ray is full length.
    const double length = radius * (i % 2 == 0 || rays <= 4 ? 1.0 : 0.55);
    const double width = std::max(0.8, radius * 0.12);
    cairo_save(cr);
    // Each ray is built pointing up and then turned by i/rays of a full turn. Its gradient runs
    // from alpha at the centre to 0 at the tip.
    cairo_rotate(cr, 2 * kPi * i / rays);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -width, -length * 0.25);
    cairo_line_to(cr, 0, -length);
    cairo_line_to(cr, width, -length * 0.25);
    cairo_close_path(cr);
    Gradient::Linear(0, 0, 0, -length, {{0, colour, alpha}, {0.4, colour, alpha * 0.45}, {1, colour, 0}})
        .Fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // The cores are drawn after the restore, at (cx, cy) in the caller's space. With no rays, they
  // are all that is drawn.
  RadialGlow(cr, cx, cy, radius * 0.32, colour, alpha);
  RadialGlow(cr, cx, cy, radius * 0.18, Lighter(colour, 0.7), alpha);
}

void GlowRing(cairo_t* cr, double cx, double cy, double radius, double width, Rgb colour, double alpha) {
  // The gradient spans inner..radius + width, and middle is where the radius falls in that span.
  // With radius 20 and width 5, the span is 15..25 and middle is 0.5. A radius smaller than width
  // moves inner to 0 and middle below 0.5.
  const double inner = std::max(0.0, radius - width);
  Gradient ring = Gradient::Radial(cx, cy, inner, cx, cy, radius + width);
  const double middle = (radius - inner) / (radius + width - inner);
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    // Nine stops give full alpha at middle and fall off quadratically to 0 at both ends of the
    // span.
    const double fromMiddle = t < middle ? (middle - t) / middle : (t - middle) / (1 - middle);
    ring.Add(t, colour, alpha * (1 - fromMiddle) * (1 - fromMiddle));
  }
  // Only the band is filled: the inside of a wide ring would cost as much again.
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, cx, cy, radius + width);
  if (inner > 0) {
    cairo_new_sub_path(cr);
    Circle(cr, cx, cy, inner);
  }
  // Even-odd makes the inner circle a hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ring.Fill(cr);
  cairo_restore(cr);
}

void SmokePuff(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha, uint32_t seed,
               int puffs) {
  // Blobs are grouped first so their overlap does not darken the cloud unevenly.
  cairo_save(cr);
  cairo_push_group(cr);
  for (int i = 0; i < puffs; ++i) {
    const double a = 2 * kPi * Hash01(seed, i, 1);
    // The square root spreads blob centres evenly over the disc of 0.45 radius instead of crowding
    // the middle. Blob radii range from 0.38 to 0.60 of radius.
    const double d = radius * 0.45 * std::sqrt(Hash01(seed, i, 2));
    const double r = radius * (0.38 + 0.22 * Hash01(seed, i, 3));
    const double x = cx + std::cos(a) * d;
    const double y = cy + std::sin(a) * d;
    // Lit from the top left: a lighter spot offset that way inside each blob.
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    // The gradient's focus sits 0.3 r up and left of the centre, and the blob fades to transparent
    // at its rim.
    Gradient::Radial(x - r * 0.3, y - r * 0.3, 0, x, y, r,
                     {{0, Lighter(colour, 0.35), 1}, {0.55, colour, 0.8}, {1, Darker(colour, 0.15), 0}})
        .Fill(cr);
  }
  cairo_pop_group_to_source(cr);
  // alpha is applied once to the whole cloud.
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Snowflake(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double width = std::max(1.0, radius * 0.12);
  for (int arm = 0; arm < 6; ++arm) {
    cairo_save(cr);
    cairo_rotate(cr, kPi / 3 * arm);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -radius);
    for (double along : {0.45, 0.7}) {
      // Outer branches are shorter. With radius 10, the branches are 3.3 long at 0.45 and 1.8 long
      // at 0.7.
      const double branch = radius * (1.0 - along) * 0.6;
      cairo_move_to(cr, 0, -radius * along);
      cairo_line_to(cr, -branch * 0.8, -radius * along - branch);
      cairo_move_to(cr, 0, -radius * along);
      cairo_line_to(cr, branch * 0.8, -radius * along - branch);
    }
    cairo_restore(cr);
  }
  // A soft halo under crisp lines keeps the crystal readable when small.
  SetSource(cr, colour, alpha * 0.35);
  cairo_set_line_width(cr, width * 2.6);
  cairo_stroke_preserve(cr);
  SetSource(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
  RadialGlow(cr, cx, cy, radius * 0.35, colour, alpha * 0.8);
}

void IceShard(cairo_t* cr, double cx, double cy, double length, double width, double angle, Rgb colour,
              double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Two facets: the upper one catches the light from the top left.
  cairo_move_to(cr, -length / 2, 0);
  cairo_line_to(cr, -length * 0.1, -width / 2);
  cairo_line_to(cr, length / 2, 0);
  cairo_close_path(cr);
  SetSource(cr, Lighter(colour, 0.5), alpha * 0.95);
  cairo_fill(cr);
  cairo_move_to(cr, -length / 2, 0);
  cairo_line_to(cr, length * 0.05, width / 2);
  cairo_line_to(cr, length / 2, 0);
  cairo_close_path(cr);
  SetSource(cr, colour, alpha * 0.75);
  cairo_fill(cr);
  // The outline traces both facets together in a darker shade.
  cairo_move_to(cr, -length / 2, 0);
  cairo_line_to(cr, -length * 0.1, -width / 2);
  cairo_line_to(cr, length / 2, 0);
  cairo_line_to(cr, length * 0.05, width / 2);
  cairo_close_path(cr);
  SetSource(cr, Darker(colour, 0.35), alpha);
  cairo_set_line_width(cr, std::max(0.8, width * 0.12));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Flame(cairo_t* cr, double cx, double cy, double width, double height, Rgb colour, double alpha) {
  const double r = width / 2;
  cairo_save(cr);
  cairo_new_path(cr);
  // The curves run from the tip down to the right edge of the base. The arc from 0 to pi passes
  // under the centre, and the path curves back up to the tip.
  cairo_move_to(cr, cx, cy - height);
  cairo_curve_to(cr, cx + r * 0.3, cy - height * 0.55, cx + r * 1.1, cy - r * 0.6, cx + r, cy);
  cairo_arc(cr, cx, cy, r, 0, kPi);
  cairo_curve_to(cr, cx - r * 1.1, cy - r * 0.6, cx - r * 0.3, cy - height * 0.55, cx, cy - height);
  cairo_close_path(cr);
  // The falloff is centred slightly above the base and reaches out to 0.95 of height.
  SoftFalloff(cx, cy - r * 0.3, 0, height * 0.95, colour, alpha).Fill(cr);
  cairo_restore(cr);
  RadialGlow(cr, cx, cy - r * 0.2, r * 0.9, Lighter(colour, 0.6), alpha * 0.8);
}

}  // namespace zorvik_tools::paint
