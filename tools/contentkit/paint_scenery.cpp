/*
 * Draws layered background scenery into a cairo context: skies, clouds, mist, hills, tree lines,
 * palms, fronds and hanging vines. Shapes are lit with Gradient fills and the shared RadialGlow
 * and EllipseGlow. Their outlines and jitter come from ValueNoise and Hash01, keyed by the
 * caller's seed. Cloud and MistBand draw extra copies one width to either side so layers tile
 * sideways, and Hills can blend its ridge so both ends meet. PalmTree draws a trunk and passes
 * each frond to Frond, which places pairs of Leaf calls along a curling rib. HangingVine strokes a
 * smoothed polyline three times and then places leaves at fixed distances along it.
 */
#include "tools/contentkit/paint_scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_screens.h"

namespace zorvik_tools::paint {

namespace {

// A full turn, 2π, in radians.
constexpr double kTau = 6.283185307179586;

// A ridge height at x: smooth noise that, when seamless, is blended with the
// same noise one width further on, so the ends meet.
double Ridge(const ValueNoise& noise, double x, double width, double scale, bool seamless) {
  const double here = noise.Fractal(x / scale, 0.37, 4);
  if (!seamless) return here;
  // The weight moves from `here` to `there` as x goes from 0 to width. At x = 0 the result is
  // noise at 0. At x = width it is noise at (width - width) / scale = 0 again, so the two ends
  // match. Halfway, the two samples are averaged.
  const double t = x / width;
  const double there = noise.Fractal((x - width) / scale, 0.37, 4);
  return here * (1 - t) + there * t;
}

void CloudPuffs(cairo_t* cr, double cx, double cy, double width, double height, Rgb colour, double alpha,
                uint32_t seed) {
  // The puffs are drawn into a group that is composited once with alpha at the end, so where puffs
  // overlap they do not show through one another.
  cairo_push_group(cr);
  // Wider clouds get more puffs: a width of 200 gives 5 + 5 = 10.
  const int puffs = 5 + int(width / 40);
  // The shaded underside first, then the lit tops over it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < puffs; ++i) {
      const double t = (i + 0.5) / puffs;
      // The radius follows a sine over half a turn, so puffs are largest in the middle (t = 0.5
      // gives 0.6 × height before jitter) and smallest at the ends (about 0.36 × height). The
      // jitter factor is 0.8 to 1.2.
      const double r = height * (0.32 + 0.28 * std::sin(t * kTau / 2)) * (0.8 + 0.4 * Hash01(seed, i));
      const double px = cx - width / 2 + t * width + (Hash01(seed + 1, i) - 0.5) * width * 0.08;
      // Each centre is raised by 0.35 of its radius, so larger puffs stand higher.
      const double py = cy - r * 0.35 + (Hash01(seed + 2, i) - 0.5) * height * 0.15;
      if (pass == 0) {
        // The shadow pass shifts each puff down and to the right, so after the lit pass covers it
        // the shade shows only along the lower edge.
        RadialGlow(cr, px + r * 0.1, py + r * 0.25, r * 1.05, Darker(colour, 0.18), 1.0);
        Circle(cr, px + r * 0.08, py + r * 0.2, r * 0.92);
        SetSource(cr, Darker(colour, 0.12));
        cairo_fill(cr);
      } else {
        Circle(cr, px, py, r);
        // The highlight centre sits up and to the left of the puff, and the last stop is fully
        // transparent, so the rim fades into the group.
        Gradient::Radial(px - r * 0.35, py - r * 0.45, r * 0.1, px, py, r,
                         {{0, Lighter(colour, 0.5)}, {0.7, colour}, {1, colour, 0.0}})
            .Fill(cr);
      }
    }
  }
  // The group becomes the source, and paint_with_alpha lays the whole cloud down with one opacity.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void Sky(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb horizon) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Only y matters for a vertical gradient, so x is passed as 0. The middle stop sits at 0.65 of
  // the height.
  Gradient::Linear(0, y, 0, y + h, {{0, top}, {0.65, Mix(top, horizon, 0.7)}, {1, horizon}}).Fill(cr);
  // Fill consumed the path, so the rectangle is built again to clip the glow to the sky. The
  // restore then removes the clip.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  RadialGlow(cr, x + w * 0.12, y + h * 0.08, std::max(w, h) * 0.55, Hex(0xFFF2C0), 0.55);
  cairo_restore(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double width, double height, Rgb colour, double alpha,
           uint32_t seed, double wrap) {
  CloudPuffs(cr, cx, cy, width, height, colour, alpha, seed);
  // A wrap of 0 or less means a single copy.
  if (wrap <= 0) return;
  // A cloud that reaches past the left edge is drawn again one wrap to the right, and one past the
  // right edge one wrap to the left. With wrap 800, a cloud at cx 50 and width 120 is also drawn
  // at cx 850.
  if (cx - width < 0) CloudPuffs(cr, cx + wrap, cy, width, height, colour, alpha, seed);
  if (cx + width > wrap) CloudPuffs(cr, cx - wrap, cy, width, height, colour, alpha, seed);
}

void MistBand(cairo_t* cr, double width, double top, double bottom, Rgb colour, double alpha, uint32_t seed) {
  // There is about one streak per 60 units of width, and none when the width is under 60.
  const int streaks = int(width / 60);
  for (int i = 0; i < streaks; ++i) {
    const double x = Hash01(seed, i) * width;
    const double y = top + Hash01(seed + 1, i) * (bottom - top);
    const double length = 120 + 160 * Hash01(seed + 2, i);
    const double thickness = 10 + 18 * Hash01(seed + 3, i);
    // Each streak is tried at its place and one width to either side, skipping copies that lie
    // wholly outside 0..width, so a streak cut by one edge carries on from the other.
    for (double offset : {-width, 0.0, width}) {
      if (x + offset + length < 0 || x + offset - length > width) continue;
      EllipseGlow(cr, x + offset, y, length, thickness, colour, alpha * (0.5 + 0.5 * Hash01(seed + 4, i)));
    }
  }
}

void Hills(cairo_t* cr, double width, double ridge, double amplitude, double bottom, Rgb colour,
           uint32_t seed, double peaky, bool seamless) {
  const ValueNoise noise(seed);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, bottom);
  // Samples every 2 units. The + 0.5 lets x = width itself be sampled when width is a multiple of
  // 2.
  for (double x = 0; x <= width + 0.5; x += 2) {
    double n = Ridge(noise, x, width, 140, seamless);
    // peaky raises n to a power and rescales it. With peaky 1, n = 0.8 becomes 0.64 × 1.6 = 1.024
    // while n = 0.4 becomes 0.256, so low ground sinks and peaks stay high.
    if (peaky > 0) n = std::pow(n, 1.0 + peaky) * (1.0 + peaky * 0.6);
    // Noise at 0.5 lies on the ridge line, and each 0.1 above it lifts the ridge by 0.2 ×
    // amplitude (y grows downward).
    cairo_line_to(cr, x, ridge - (n - 0.5) * 2 * amplitude);
  }
  cairo_line_to(cr, width, bottom);
  cairo_close_path(cr);
  double x1, y1, x2, y2;
  // The extents run from the highest peak to `bottom`, so the gradient spans just the hills' own
  // height.
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  Gradient::Linear(0, y1, 0, y2, {{0, Lighter(colour, 0.12)}, {1, Darker(colour, 0.15)}}).FillPreserve(cr);
  SetSource(cr, OutlineOf(colour), 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Canopy(cairo_t* cr, double x0, double width, double top, double bottom, Rgb colour, uint32_t seed) {
  cairo_save(cr);
  struct Crown {
    double x, y, r;
  };
  std::vector<Crown> crowns;
  // Crowns start 20 units left of x0 and continue past x0 + width + 20, each stepping on by 1.3 of
  // its radius, so the row overhangs both ends. Radii lie from 22 to 48, and each centre sits 0.9
  // r below `top`, give or take 12.
  for (double x = x0 - 20; x < x0 + width + 20;) {
    const int i = int(crowns.size());
    const double r = 22 + 26 * Hash01(seed, i);
    crowns.push_back({x, top + r * 0.9 + (Hash01(seed + 1, i) - 0.5) * 24, r});
    x += r * 1.3;
  }
  // Trunks, then a body of foliage that joins the crowns down to the bottom,
  // then the crowns, each a bumpy cluster of lobes.
  for (const Crown& c : crowns) {
    cairo_new_path(cr);
    // Each trunk is 0.16 r wide, centred under its crown and running from the crown's centre down
    // to `bottom`.
    cairo_rectangle(cr, c.x - c.r * 0.08, c.y, c.r * 0.16, bottom - c.y);
    SetSource(cr, Mix(Darker(colour, 0.45), Hex(0x5A3A1A), 0.4));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // The foliage body starts 45 below `top`, so the crowns drawn after it make the visible upper
  // edge.
  cairo_rectangle(cr, x0, top + 45, width, bottom - top - 45);
  SetSource(cr, Darker(colour, 0.25));
  cairo_fill(cr);
  for (size_t i = 0; i < crowns.size(); ++i) {
    const Crown& c = crowns[i];
    const Rgb tint = Mix(colour, Hex(0x6A8A2A), Hash01(seed + 3, int(i)) * 0.25);
    for (int lobe = 0; lobe < 7; ++lobe) {
      // Lobes 0 to 5 fan across the upper half of the crown, at angles from half a turn to about
      // 0.93 of a turn, where the sine is negative (up on screen), with ±0.2 radians of jitter.
      // Lobe 6 has d = 0 and sits at the centre.
      const double a = kTau * (0.5 + lobe / 7.0 * 0.5) + (Hash01(seed + 4, int(i), lobe) - 0.5) * 0.4;
      const double d = lobe == 6 ? 0 : c.r * 0.45;
      // Offsets are stretched 1.2 across and squashed 0.8 down, and shifted down by 0.15 r, so
      // each crown is wider than it is tall.
      const double lx = c.x + std::cos(a) * d * 1.2, ly = c.y + std::sin(a) * d * 0.8 + c.r * 0.15;
      const double lr = c.r * (0.42 + 0.16 * Hash01(seed + 5, int(i), lobe));
      cairo_new_path(cr);
      Circle(cr, lx, ly, lr);
      Gradient::Radial(lx - lr * 0.4, ly - lr * 0.5, lr * 0.1, lx, ly, lr,
                       {{0, Lighter(tint, 0.22)}, {0.8, tint}, {1, Darker(tint, 0.22)}})
          .FillPreserve(cr);
      SetSource(cr, OutlineOf(tint), 0.45);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void PalmTree(cairo_t* cr, double x, double y, double height, Rgb leaf, uint32_t seed) {
  cairo_save(cr);
  // The top leans sideways by up to ±0.15 of the height, and the fronds grow from that leaned top.
  const double lean = (Hash01(seed, 0) - 0.5) * height * 0.3;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + lean * 0.2, y - height * 0.4, x + lean * 0.9, y - height * 0.7, x + lean,
                 y - height);
  const Rgb bark = Hex(0x8A5A2E);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, OutlineOf(bark));
  // The dark stroke is 2 units wider and is drawn first, so 1 unit of it shows on each side of the
  // bark.
  cairo_set_line_width(cr, height * 0.075 + 2);
  cairo_stroke_preserve(cr);
  SetSource(cr, bark);
  cairo_set_line_width(cr, height * 0.075);
  cairo_stroke(cr);
  const int fronds = 7;
  for (int i = 0; i < fronds; ++i) {
    // The seven fronds are spaced 0.55 radians apart about straight up (-τ/4 with y downward),
    // with up to ±0.1 radians of jitter.
    const double a = -kTau / 4 + (i - (fronds - 1) / 2.0) * 0.55 + (Hash01(seed, i + 1) - 0.5) * 0.2;
    // Fronds left of vertical curl one way and the rest the other, so each bends away from the
    // middle.
    const double curl = (a < -kTau / 4 ? -1 : 1) * 0.9;
    Frond(cr, x + lean, y - height, height * 0.45, a, curl, leaf, seed + uint32_t(i));
  }
  cairo_restore(cr);
}

void Frond(cairo_t* cr, double x, double y, double length, double angle, double curl, Rgb colour,
           uint32_t seed) {
  // One leaflet per 9 units of length, with at least 5: a length of 90 gives 10.
  const int leaflets = std::max(5, int(length / 9));
  std::vector<VinePoint> rib;
  double px = x, py = y, a = angle;
  for (int i = 0; i <= leaflets; ++i) {
    rib.push_back({px, py});
    // The heading turns by curl/leaflets before each step, so the rib turns by the whole curl over
    // its leaflets + 1 points.
    a += curl / leaflets;
    px += std::cos(a) * length / leaflets;
    py += std::sin(a) * length / leaflets;
  }
  for (int i = 1; i <= leaflets; ++i) {
    const double t = double(i) / leaflets;
    const double dir = std::atan2(rib[i].y - rib[i - 1].y, rib[i].x - rib[i - 1].x);
    // The sine's argument reaches π/2 near t = 0.42, so leaflets are largest a little before the
    // middle of the rib. The jitter factor is 0.85 to 1.15.
    const double size = length * 0.32 * std::sin(t * kTau / 2 + 0.25) * (0.85 + 0.3 * Hash01(seed, i));
    for (int side = -1; side <= 1; side += 2) {
      // Leaflets are narrow (width 0.3 of their length), and their colour blend weight grows with
      // t toward the tip.
      Leaf(cr, rib[i].x, rib[i].y, dir + side * 0.9, size, {Mix(colour, Darker(colour, 0.2), t), 0.3});
    }
  }
  cairo_save(cr);
  cairo_new_path(cr);
  // The rib is stroked after the leaflets so it lies over their bases. The first line_to on the
  // empty path acts as a move_to.
  for (size_t i = 0; i < rib.size(); ++i) cairo_line_to(cr, rib[i].x, rib[i].y);
  SetSource(cr, Darker(colour, 0.35));
  cairo_set_line_width(cr, std::max(1.2, length * 0.025));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void HangingVine(cairo_t* cr, const std::vector<VinePoint>& points, double width, Rgb colour, uint32_t seed,
                 double leafEvery) {
  // With fewer than two points there is nothing to draw.
  if (points.size() < 2) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each stroke consumes the path, so this lambda rebuilds it before each of the three passes.
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      const double mx = (points[i].x + points[i + 1].x) / 2, my = (points[i].y + points[i + 1].y) / 2;
      // Each inner point becomes the control of a curve that ends at the midpoint to the next
      // point. Corners are therefore rounded, and the line passes through the midpoints rather
      // than the inner points. With only two points the loop is skipped and the vine is straight.
      cairo_curve_to(cr, points[i].x, points[i].y, points[i].x, points[i].y, mx, my);
    }
    cairo_line_to(cr, points.back().x, points.back().y);
  };
  path();
  SetSource(cr, OutlineOf(colour));
  cairo_set_line_width(cr, width + 2.4);
  cairo_stroke(cr);
  path();
  SetSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  path();
  SetSource(cr, Lighter(colour, 0.35), 0.6);
  cairo_set_line_width(cr, width * 0.3);
  cairo_translate(cr, -width * 0.2, -width * 0.1);
  cairo_stroke(cr);
  // The state is restored before the leaves, so Leaf draws with the caller's line settings and
  // transform.
  cairo_restore(cr);

  // Leaves along the vine, alternating sides.
  double travelled = 0;
  int count = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
    const double segment = std::hypot(dx, dy);
    // s starts where the spacing carried over from earlier segments puts the next leaf. With
    // leafEvery 26 and 10 travelled since the last leaf, the first leaf here is 16 in. On the
    // first segment fmod(26, 26) = 0, so a leaf sits on the start point.
    for (double s = std::fmod(leafEvery - travelled, leafEvery); s < segment; s += leafEvery) {
      const double t = s / segment;
      // count runs over the whole vine, so sides keep alternating across segment joins.
      const double side = count % 2 == 0 ? 1 : -1;
      const double a = std::atan2(dy, dx) + side * 1.1 + (Hash01(seed, count) - 0.5) * 0.5;
      const double size = width * (3.0 + 1.5 * Hash01(seed + 1, count));
      Leaf(cr, points[i - 1].x + dx * t, points[i - 1].y + dy * t, a, size,
           {Mix(Hex(0x4E9A2E), Hex(0x3E7A28), Hash01(seed + 2, count)), 0.45});
      ++count;
    }
    // Carries the distance past the last leaf into the next segment. A zero-length segment places
    // no leaf and changes nothing.
    travelled = std::fmod(travelled + segment, leafEvery);
  }
}

}  // namespace zorvik_tools::paint
