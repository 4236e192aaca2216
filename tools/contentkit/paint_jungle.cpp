/*
 * Draws jungle foliage with cairo. Leaf builds a leaf from two mirrored Bézier curves in a
 * translated and rotated frame, fills it, lays a screen-aligned light-to-dark gradient over it,
 * outlines it and adds a midrib, restoring the caller's transform at the end. DrawVine strokes a
 * cubic stem twice, dark and wide and then lighter and narrow, and places leaves at evenly spaced
 * points found with PointAlong, alternating sides. LeafFan spreads leaves round one point. Hash01,
 * keyed by the seed and the leaf's index, varies every angle, length and green.
 */
#include "tools/contentkit/paint_jungle.h"

#include <algorithm>
#include <cmath>

#include "tools/contentkit/paint_gradient.h"

namespace zorvik_tools::paint {

namespace {

// Leaf greens from deep to light; neighbours differ so a cluster reads as many leaves.
constexpr Rgb kGreens[] = {Hex(0x3F8A34), Hex(0x4E9A3A), Hex(0x5DAE40), Hex(0x367A30), Hex(0x6BB84A)};

struct Point {
  double x, y;
};

// Evaluates the cubic Bézier in Bernstein form: t = 0 gives (x0, y0), t = 1 gives (x3, y3), and t
// = 0.5 weights the four points 1/8, 3/8, 3/8, 1/8.
Point PointAlong(const Vine& v, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * v.x0 + b * v.x1 + c * v.x2 + d * v.x3, a * v.y0 + b * v.y1 + c * v.y2 + d * v.y3};
}

}  // namespace

void Leaf(cairo_t* cr, double x, double y, double angle, double length, const LeafStyle& style) {
  const double half = length * style.width / 2;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  // The upper edge's control points bulge to -half × 1.6 and -half × 1.2, and the next curve
  // mirrors them below, so the leaf is symmetric about its x axis with its tip at (length, 0).
  cairo_curve_to(cr, length * 0.25, -half * 1.6, length * 0.7, -half * 1.2, length, 0);
  cairo_curve_to(cr, length * 0.7, half * 1.2, length * 0.25, half * 1.6, 0, 0);
  cairo_close_path(cr);
  SetSource(cr, style.colour, style.alpha);
  cairo_fill_preserve(cr);
  // The light falls from the top left whatever way the leaf points, so the
  // gradient is laid out in screen directions.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Back in device space, the path extents and the gradient run from the top left to the bottom
  // right of the leaf's box on screen. The clip keeps the path, which the outline stroke below
  // still needs.
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  Gradient::Linear(x1, y1, x2, y2,
                   {{0, Rgb{1, 1, 0.85}, 0.3 * style.alpha},
                    {0.5, Rgb{1, 1, 0.85}, 0},
                    {1, Hex(0x102008), 0.3 * style.alpha}})
      .Paint(cr);
  cairo_restore(cr);
  if (style.outline > 0) {
    SetSource(cr, OutlineOf(style.colour), style.alpha);
    cairo_set_line_width(cr, style.outline);
    cairo_stroke(cr);
  } else {
    // With no outline, the leaf path is dropped here; otherwise the midrib below would be added to
    // it.
    cairo_new_path(cr);
  }
  // Midrib.
  cairo_move_to(cr, length * 0.05, 0);
  cairo_curve_to(cr, length * 0.4, -half * 0.15, length * 0.7, -half * 0.1, length * 0.92, 0);
  SetSource(cr, Lighter(style.colour, 0.35), 0.8 * style.alpha);
  cairo_set_line_width(cr, std::max(0.6, length * 0.025));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawVine(cairo_t* cr, const Vine& vine, int leaves, double leafLength, uint32_t seed) {
  cairo_move_to(cr, vine.x0, vine.y0);
  cairo_curve_to(cr, vine.x1, vine.y1, vine.x2, vine.y2, vine.x3, vine.y3);
  const Rgb stem = Hex(0x4A6A22);
  SetSource(cr, OutlineOf(stem));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  SetSource(cr, stem);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (int i = 0; i < leaves; ++i) {
    // Leaves sit at the centres of equal slices of t: with 4 leaves they are at 0.125, 0.375,
    // 0.625 and 0.875. With leaves ≤ 0, no leaves are drawn.
    const double t = (i + 0.5) / leaves;
    const Point p = PointAlong(vine, t);
    // The direction comes from a point 0.01 further on, clamped to 1 so the sample never goes past
    // the curve's end.
    const Point q = PointAlong(vine, std::min(1.0, t + 0.01));
    const double along = std::atan2(q.y - p.y, q.x - p.x);
    const double side = i % 2 == 0 ? 1.0 : -1.0;
    // Even leaves turn one way and odd leaves the other, by 0.9 to 1.3 radians from the stem's
    // direction.
    const double angle = along + side * (0.9 + 0.4 * Hash01(seed, i));
    const double length = leafLength * (0.75 + 0.5 * Hash01(seed + 1, i));
    Leaf(cr, p.x, p.y, angle, length, {.colour = kGreens[(seed + i) % 5]});
  }
}

void LeafFan(cairo_t* cr, double x, double y, double angle, double spread, int count, double length,
             uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    // A fan of 3 gets t = 0, 0.5 and 1, so its leaves point at angle - spread/2, angle and angle +
    // spread/2, each jittered by up to ±0.075. A single leaf gets t = 0.5, which also avoids
    // dividing by zero.
    const double t = count == 1 ? 0.5 : double(i) / (count - 1);
    const double a = angle - spread / 2 + spread * t + 0.15 * (Hash01(seed, i) - 0.5);
    const double l = length * (0.7 + 0.45 * Hash01(seed + 7, i));
    Leaf(cr, x, y, a, l, {.colour = kGreens[(seed + 3 * i) % 5], .width = 0.38});
  }
}

}  // namespace zorvik_tools::paint
