// The world map: the painted islands with the trail through the 35 level
// points, the animated water under them, the frame and its panel, the point
// markers, the bobbing arrow and the medal stars.
//
// The trail follows the map points of "data/gameSettings.xml" (the first
// argument is the content/data folder), so moving a point in the settings
// moves the painted trail with it.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_screens.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

// A full turn in radians; angles below are written as parts of it, so kTau / 4 is a quarter turn.
constexpr double kTau = 6.283185307179586;
constexpr int kWidth = 800, kHeight = 600;
// Prefix of every picture name written below; sub-folders and frame numbers are appended to it.
const std::string kDir = "images/mainmenu/worldmap_menuparts/";

struct Point {
  double x = 0;
  double y = 0;
};

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// ---------------------------------------------------------------- the trail

std::vector<Point> ReadMapPoints(ContentOutput& out, const std::string& dataDir) {
  // Reads the settings through the output object, parses them with TinyXML in legacy encoding, and
  // keeps each point element of map_setting in document order, which is the order the trail visits
  // them.
  const std::string text = out.ReadSource(dataDir + "/gameSettings.xml");
  TiXmlDocument document;
  document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
  const TiXmlElement* root = document.RootElement();
  const TiXmlElement* map = root != nullptr ? root->FirstChildElement("map_setting") : nullptr;
  if (map == nullptr) throw std::runtime_error("gameSettings.xml has no map_setting");
  std::vector<Point> points;
  for (const TiXmlElement* p = map->FirstChildElement("point"); p != nullptr;
       p = p->NextSiblingElement("point")) {
    // A missing x or y attribute reads as "0", and text that atof cannot parse also gives 0, so a
    // broken point goes to the canvas edge rather than stopping the run.
    points.push_back({std::atof(p->Attribute("x") ? p->Attribute("x") : "0"),
                      std::atof(p->Attribute("y") ? p->Attribute("y") : "0")});
  }
  // SampleTrail and the land both need at least one segment between two points, so fewer points
  // end the run here.
  if (points.size() < 2) throw std::runtime_error("the map needs at least two points");
  return points;
}

// A Catmull-Rom curve through every point, sampled finely; each sample keeps
// its position along the trail in level units (0 at the first point).
struct TrailSample {
  // p is in canvas pixels; level is the segment index plus the fraction along it, e.g. 3.5 halfway
  // between the fourth and fifth points.
  Point p;
  double level;
};

// Each segment between neighbours yields 12 samples and the last point is added once, so n points
// give 12(n - 1) + 1 samples; 3 points give 25.
std::vector<TrailSample> SampleTrail(const std::vector<Point>& points) {
  std::vector<TrailSample> samples;
  const int n = int(points.size());
  constexpr int kSteps = 12;
  for (int i = 0; i + 1 < n; ++i) {
    // At the ends the missing neighbour is replaced by the end point itself (p0 = p1 on the first
    // segment, p3 = p2 on the last), so the curve still starts and ends on the points.
    const Point p0 = points[std::max(0, i - 1)], p1 = points[i], p2 = points[i + 1];
    const Point p3 = points[std::min(n - 1, i + 2)];
    for (int s = 0; s < kSteps; ++s) {
      const double t = double(s) / kSteps, t2 = t * t, t3 = t2 * t;
      auto blend = [&](double a, double b, double c, double d) {
        // The uniform Catmull-Rom polynomial; at t = 0 it reduces to b, so each segment's first
        // sample lies on its own point and the curve passes through every point.
        return 0.5 *
               (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      // level = i + s / 12, e.g. segment 2, step 3 gives 2.25.
      samples.push_back({{blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)}, i + t});
    }
  }
  samples.push_back({points.back(), double(n - 1)});
  return samples;
}

// distance is in pixels to the closest spot on the trail; level is that spot's level.
struct Nearest {
  double distance;
  double level;
};

// Projects (x, y) onto each straight piece between consecutive samples, clamped to the piece's
// ends, and keeps the closest; the level is interpolated along that piece, so a spot beside the
// middle of a piece gets the level halfway between its ends.
Nearest NearestOnTrail(const std::vector<TrailSample>& trail, double x, double y) {
  // The starting distance only stands until the first piece is measured; the trail here always has
  // at least two samples.
  Nearest best{1e9, 0};
  for (size_t i = 0; i + 1 < trail.size(); ++i) {
    const Point a = trail[i].p, b = trail[i + 1].p;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length piece (two equal samples) is measured from its start instead of dividing by
    // zero.
    const double t = length2 > 0 ? Clamp01(((x - a.x) * dx + (y - a.y) * dy) / length2) : 0;
    const double d = std::hypot(a.x + dx * t - x, a.y + dy * t - y);
    if (d < best.distance) best = {d, trail[i].level + (trail[i + 1].level - trail[i].level) * t};
  }
  return best;
}

// Builds, but does not stroke, one polyline through the samples; it clears any earlier path first,
// so callers can rebuild it before each stroke.
void TrailPath(cairo_t* cr, const std::vector<TrailSample>& trail) {
  cairo_new_path(cr);
  for (size_t i = 0; i < trail.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr, trail[i].p.x, trail[i].p.y);
    else
      cairo_line_to(cr, trail[i].p.x, trail[i].p.y);
  }
}

// ---------------------------------------------------------------- the islands

// The ground of each stretch of the campaign: jungle, river bank, mountain
// pass, misty temple grounds.
Rgb GroundAt(double level) {
  // Between stretches the colour blends over one level, e.g. level 7.5 is half jungle, half bank;
  // the blends start at levels 7, 18.5 and 24.5.
  const Rgb jungle = Hex(0x5E9E3A), bank = Hex(0x8AB04A), pass = Hex(0x9A8E62), temple = Hex(0x4E7E4E);
  if (level < 7) return jungle;
  if (level < 8) return Mix(jungle, bank, level - 7);
  if (level < 18.5) return bank;
  if (level < 19.5) return Mix(bank, pass, level - 18.5);
  if (level < 24.5) return pass;
  if (level < 25.5) return Mix(pass, temple, level - 24.5);
  return temple;
}

// With no noise, a spot 20 pixels from the trail has height 46 - 20 = 26, and the shore lies where
// the distance reaches 46.
constexpr double kLandReach = 46;  // the shore's distance from the trail, before noise

// The land: a strip along the trail, filled out inside each bend of it, with
// a lake in the bends that open upwards.
struct Land {
  // The sampled trail, with the meadow and lake centres MakeLand finds along it.
  std::vector<TrailSample> trail;
  std::vector<Point> meadows;  // centres of the filled-out bends
  std::vector<Point> lakes;
  ValueNoise shore{71};
  ValueNoise lakeShore{74};

  // kMeadow is the radius of a meadow disk; three quarters of kLake (15) is a lake's radius along
  // y, and along x it is 1.5 times wider.
  static constexpr double kMeadow = 64, kLake = 20;

  // Above 0 on land, rising inland; below 0 in the water.
  double Height(double x, double y, double trailDistance) const {
    // Shore noise centred on 0, between -0.5 and 0.5, so the strip's reach varies by up to 30
    // pixels either way and a meadow's by 15.
    const double wobble = (shore.Fractal(x / 90.0, y / 90.0, 3) - 0.5);
    double h = kLandReach + wobble * 60 - trailDistance;
    // Meadows take the maximum, so they only add land to the strip and never cut it back.
    for (const Point& m : meadows) h = std::max(h, kMeadow + wobble * 30 - std::hypot(x - m.x, y - m.y));
    for (const Point& l : lakes) {
      // Wider than deep, with a ragged bank.
      const double bank = (lakeShore.Fractal(x / 26.0, y / 26.0, 3) - 0.5) * 18;
      // Lakes take the minimum, so they cut through strip and meadow alike; at a lake's centre
      // with a flat bank the height is -15, that is water.
      h = std::min(h, std::hypot((x - l.x) / 1.5, y - l.y) - kLake * 0.75 - bank);
    }
    // Heights are in pixels: 0 is the shoreline, 10 the inner edge of the sand, 30 where slope
    // shading has faded out.
    return h;
  }
};

// Samples the trail, then looks for bends at the inner points: a point lower on screen than the
// one before and not above the next is a bottom bend, the reverse a top bend; the first and last
// points are never bends.
Land MakeLand(const std::vector<Point>& points) {
  Land land;
  land.trail = SampleTrail(points);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    // The strict test on the previous point and the non-strict one on the next mean a flat run at
    // one y marks only its first point.
    const bool bottom = points[i].y > points[i - 1].y && points[i].y >= points[i + 1].y;
    const bool top = points[i].y < points[i - 1].y && points[i].y <= points[i + 1].y;
    if (!bottom && !top) continue;
    // A bottom bend opens upwards, so its meadow goes 80 pixels above the point, inside the bend;
    // a top bend's meadow goes 72 below. Only bottom bends may get a lake, and only if its centre
    // is more than 50 pixels from the trail.
    const Point centre{points[i].x, points[i].y + (bottom ? -80 : 72)};
    land.meadows.push_back(centre);
    // A lake only where it keeps clear of the trail and its markers.
    if (bottom && NearestOnTrail(land.trail, centre.x, centre.y).distance > Land::kLake + 30)
      land.lakes.push_back(centre);
  }
  return land;
}

// Computes a height and a level for every pixel, then writes the ground colour straight into the
// canvas pixels, with alpha following the height so water stays transparent.
void PaintLand(const Canvas& canvas, const Land& land) {
  const std::vector<TrailSample>& trail = land.trail;
  const ValueNoise ground(72), grass(73);
  // The distance to the trail changes smoothly, so it is measured on a
  // coarse lattice and interpolated in between.
  constexpr int kStep = 4;
  // Two extra lattice columns and rows because the blend reads the corners right of and below each
  // cell: pixel x = 799 is in cell 199 and needs lattice column 200. The lattice is 202 by 152
  // points.
  constexpr int kColumns = kWidth / kStep + 2, kRows = kHeight / kStep + 2;
  std::vector<Nearest> lattice(size_t(kColumns) * kRows);
  for (int j = 0; j < kRows; ++j)
    for (int i = 0; i < kColumns; ++i)
      lattice[size_t(j) * kColumns + i] = NearestOnTrail(trail, i * kStep, j * kStep);
  std::vector<double> height(size_t(kWidth) * kHeight);
  std::vector<double> levels(size_t(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int i = x / kStep, j = y / kStep;
      const double fx = double(x % kStep) / kStep, fy = double(y % kStep) / kStep;
      auto at = [&](int di, int dj) { return lattice[size_t(j + dj) * kColumns + i + di]; };
      auto blend = [&](double a, double b, double c, double d) {
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
      };
      // The trail distance is blended from the four corners of the pixel's 4-pixel cell; a pixel
      // at offset (2, 0) in its cell takes half of each top corner.
      const double distance =
          blend(at(0, 0).distance, at(1, 0).distance, at(0, 1).distance, at(1, 1).distance);
      height[size_t(y) * kWidth + x] = land.Height(x, y, distance);
      // The level is not blended but taken from the nearest corner, e.g. offset (1, 3) uses the
      // cell's lower-left corner.
      levels[size_t(y) * kWidth + x] = at(fx < 0.5 ? 0 : 1, fy < 0.5 ? 0 : 1).level;
    }
  }
  cairo_surface_t* surface = canvas.Surface();
  // Flushed before the pixels are touched directly and marked dirty afterwards, as cairo requires
  // for image surfaces changed outside its drawing calls.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const Rgb sand = Hex(0xE6CF96), shoreLine = Hex(0x6A5A2A);
  // The outermost rows and columns are skipped because the slope reads one neighbour on each side;
  // they keep whatever the canvas held.
  for (int y = 1; y < kHeight - 1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 1; x < kWidth - 1; ++x) {
      const double h = height[size_t(y) * kWidth + x];
      // A soft edge one height unit wide: h = -0.5 is fully clear, h = 0 half covered, h = 0.5 and
      // above opaque.
      const double alpha = Clamp01(h + 0.5);
      if (alpha <= 0) continue;
      // The slope towards the shore, lit from the top left.
      const double gx = height[size_t(y) * kWidth + x + 1] - height[size_t(y) * kWidth + x - 1];
      const double gy = height[size_t(y + 1) * kWidth + x] - height[size_t(y - 1) * kWidth + x];
      // Light is positive when the height falls towards the right and the bottom, that is where
      // the slope faces the top left; it fades inland, half strength at h = 15 and none from h =
      // 30.
      const double light = std::clamp((-gx - gy) * 0.25, -1.0, 1.0) * Clamp01(1.0 - h / 30.0);
      Rgb c = GroundAt(levels[size_t(y) * kWidth + x]);
      // Noise darkens or lightens the stretch colour by up to 20 or 15 percent, and sparse bright
      // specks where the second noise passes 0.8 read as grass.
      const double g = ground.Fractal(x / 40.0, y / 40.0, 4);
      c = Mix(Darker(c, 0.2), Lighter(c, 0.15), g);
      if (grass.At(x / 2.5, y / 2.5) > 0.8) c = Lighter(c, 0.12);
      // Sand covers the ground fully up to h = 6 and fades out by h = 10; the dark shoreline below
      // is full under h = 0.7 and gone above 2.2, so it sits just inside the edge.
      c = Mix(c, sand, Clamp01((10 - h) / 4.0));
      c = light > 0 ? Lighter(c, light * 0.25) : Darker(c, -light * 0.3);
      c = Mix(c, shoreLine, Clamp01((2.2 - h) / 1.5));
      // Packed in cairo's ARGB32 layout: alpha in the top byte and each colour already multiplied
      // by alpha, so a half-covered pixel gets half-strength colour.
      const uint32_t a = uint32_t(std::lround(alpha * 255));
      row[x] = (a << 24) | (uint32_t(std::lround(Clamp01(c.r) * alpha * 255)) << 16) |
               (uint32_t(std::lround(Clamp01(c.g) * alpha * 255)) << 8) |
               uint32_t(std::lround(Clamp01(c.b) * alpha * 255));
    }
  }
  cairo_surface_mark_dirty(surface);
}

// margin is in height units; Decorate's 14 puts each decoration inland of where the sand fades out
// at 10.
bool IsLand(const Land& land, double x, double y, double margin) {
  return land.Height(x, y, NearestOnTrail(land.trail, x, y).distance) > margin;
}

// Decorations cast soft shadows on the ground below right of them (the
// full-canvas blur of SoftShadow would cost too much for dozens of them).
constexpr Rgb kGroundShade = Hex(0x1E1208);

// Three overlapping crown circles round the trunk top, each mixed 15 percent further towards dark
// green, so the last one drawn is the darkest.
void Tree(const Canvas& canvas, double x, double y, double size, Rgb leaf) {
  cairo_t* cr = canvas.Cr();
  EllipseGlow(cr, x + 4, y + size * 0.7, size * 1.2, size * 0.6, kGroundShade, 0.45);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - size * 0.15, y, size * 0.3, size * 0.8);
  FillShape(cr, Hex(0x7A4A22), 1.2);
  for (int i = 0; i < 3; ++i) {
    // Crown angles of 0.6, 0.93 and 1.26 turns spread the circles round the trunk top.
    const double a = kTau * (0.6 + i * 0.33);
    cairo_new_path(cr);
    Circle(cr, x + std::cos(a) * size * 0.35, y - size * 0.1 + std::sin(a) * size * 0.3, size * 0.62);
    FillShape(cr, Mix(leaf, Hex(0x2E5A1E), i * 0.15), 1.5);
  }
}

// The trunk curve is stroked twice, dark and wide then light and narrow, so a dark rim shows on
// each side; five leaves fan out round straight up, 0.75 radians apart, every second one tilted
// 0.2 further.
void Palm(const Canvas& canvas, double x, double y, double size) {
  cairo_t* cr = canvas.Cr();
  EllipseGlow(cr, x + 4, y + size, size * 0.8, size * 0.25, kGroundShade, 0.45);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + size);
  cairo_curve_to(cr, x + size * 0.2, y + size * 0.5, x - size * 0.1, y + size * 0.2, x + size * 0.05, y);
  SetSource(cr, Hex(0x5A3A1A));
  cairo_set_line_width(cr, size * 0.2);
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0x9A6A3A));
  cairo_set_line_width(cr, size * 0.12);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = -kTau / 4 + (i - 2) * 0.75;
    Leaf(cr, x + size * 0.05, y, a + (i % 2) * 0.2, size * 0.9, {Hex(0x4E9A2E), 0.33});
  }
}

// y is the base line; the peak stands 1.1 size above it, a little left of centre, and the snow cap
// shares that peak vertex so it meets the outline.
void Mountain(const Canvas& canvas, double x, double y, double size) {
  cairo_t* cr = canvas.Cr();
  auto shape = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, x - size, y);
    cairo_line_to(c, x - size * 0.1, y - size * 1.1);
    cairo_line_to(c, x + size, y);
    cairo_close_path(c);
  };
  EllipseGlow(cr, x + size * 0.3, y, size * 1.1, size * 0.25, kGroundShade, 0.45);
  cairo_new_path(cr);
  shape(cr);
  FillShape(cr, Hex(0x8A8272), 1.8);
  cairo_new_path(cr);
  cairo_move_to(cr, x - size * 0.38, y - size * 0.68);
  cairo_line_to(cr, x - size * 0.1, y - size * 1.1);
  cairo_line_to(cr, x + size * 0.3, y - size * 0.75);
  cairo_line_to(cr, x + size * 0.05, y - size * 0.8);
  cairo_line_to(cr, x - size * 0.15, y - size * 0.66);
  cairo_close_path(cr);
  FillShape(cr, Hex(0xF2F6FA), 1.2);
}

// Walls, then a roof whose eaves overhang the walls by 0.3 size on each side, then a dark door
// reaching down from y.
void Hut(const Canvas& canvas, double x, double y, double size) {
  cairo_t* cr = canvas.Cr();
  EllipseGlow(cr, x + 3, y + size * 0.6, size * 1.3, size * 0.4, kGroundShade, 0.45);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - size * 0.7, y - size * 0.5, size * 1.4, size * 1.1);
  FillShape(cr, Hex(0xA07040), 1.5);
  cairo_new_path(cr);
  cairo_move_to(cr, x - size, y - size * 0.4);
  cairo_line_to(cr, x, y - size * 1.3);
  cairo_line_to(cr, x + size, y - size * 0.4);
  cairo_close_path(cr);
  FillShape(cr, Hex(0xD2A848), 1.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - size * 0.2, y, size * 0.4, size * 0.6);
  SetSource(cr, Hex(0x3A2210));
  cairo_fill(cr);
}

void Temple(const Canvas& canvas, double x, double y, double size) {
  cairo_t* cr = canvas.Cr();
  EllipseGlow(cr, x + 3, y, size * 1.3, size * 0.35, kGroundShade, 0.45);
  for (int step = 0; step < 3; ++step) {
    const double w = size * (1.0 - step * 0.28), top = y - size * 0.4 * (step + 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w, top, w * 2, size * 0.4);
    FillShape(cr, Hex(0x9A9A84), 1.4);
  }
  cairo_new_path(cr);
  cairo_rectangle(cr, x - size * 0.15, y - size * 0.4, size * 0.3, size * 0.4);
  SetSource(cr, Hex(0x2A2A1E));
  cairo_fill(cr);
}

// Decorations stand on land, clear of the trail and of the point markers.
void Decorate(const Canvas& canvas, const Land& land) {
  // Picks spots from hashed tries, so the same points always give the same layout, then draws at
  // each spot a decoration chosen by the trail level there.
  const std::vector<TrailSample>& trail = land.trail;
  struct Spot {
    double x, y;
  };
  std::vector<Spot> taken;
  // At most 1500 tries and 110 spots; a try that fails any test is simply dropped.
  for (int i = 0; i < 1500 && taken.size() < 110; ++i) {
    // x runs from 20 to 780 and y from 20 to 490, above the bottom board that WriteFrameAndButtons
    // draws from 502 down.
    const double x = 20 + Hash01(81, i) * (kWidth - 40), y = 20 + Hash01(82, i) * 470;
    const Nearest n = NearestOnTrail(trail, x, y);
    // A spot must be 26 pixels from the trail centre, stand at height above 14, and be 24 pixels
    // from every earlier spot.
    if (n.distance < 26 || !IsLand(land, x, y, 14)) continue;
    if (std::any_of(taken.begin(), taken.end(),
                    [&](const Spot& s) { return std::hypot(s.x - x, s.y - y) < 24; }))
      continue;
    taken.push_back({x, y});
  }
  // Drawn from the top down, so nearer things overlap farther ones.
  std::sort(taken.begin(), taken.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
  // Counts spots in the temple grounds (level 25 and up): a count divisible by 4 draws a temple
  // and the rest draw trees, so the grounds go temple, three trees, temple and so on.
  int landmark = 0;
  for (size_t i = 0; i < taken.size(); ++i) {
    const Spot s = taken[i];
    const double level = NearestOnTrail(trail, s.x, s.y).level;
    // Sizes run from 9 to 14 pixels.
    const double size = 9 + 5 * Hash01(83, int(i));
    if (level >= 19 && level < 25) {
      // The base is lowered by size, so the mountain rises round the spot rather than wholly above
      // it.
      Mountain(canvas, s.x, s.y + size, size * 1.4);
    } else if (level >= 25 && landmark % 4 == 0) {
      Temple(canvas, s.x, s.y + size * 0.6, size);
      ++landmark;
    } else if (level >= 7 && level < 19 && Hash01(84, int(i)) < 0.45) {
      // Palms go on the river bank at 45 percent of spots and huts in the jungle at 12 percent;
      // other spots get trees, dark green in the temple grounds.
      Palm(canvas, s.x, s.y - size * 0.5, size * 1.5);
    } else if (level < 7 && Hash01(85, int(i)) < 0.12) {
      Hut(canvas, s.x, s.y, size * 0.9);
    } else {
      if (level >= 25) ++landmark;
      Tree(canvas, s.x, s.y, size, level >= 25 ? Hex(0x3E6E46) : Hex(0x4E9A2E));
    }
  }
}

// The trail itself: packed sand with a darker verge. The markers sit on it.
constexpr uint32_t kTrailSand = 0xE8C98A;

// The shadow is three widening strokes (16, 19, 22 pixels) at 0.12 alpha, offset 1.5 right and 2
// down; where all three overlap near the middle they build to about 0.32.
void PaintTrail(const Canvas& canvas, const std::vector<TrailSample>& trail) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A soft shadow below right: widening strokes of falling strength.
  cairo_translate(cr, 1.5, 2);
  for (int i = 0; i < 3; ++i) {
    TrailPath(cr, trail);
    SetSource(cr, Hex(0x1E1208), 0.12);
    cairo_set_line_width(cr, 16 + i * 3);
    cairo_stroke(cr);
  }
  cairo_translate(cr, -1.5, -2);
  TrailPath(cr, trail);
  SetSource(cr, Hex(0x7A5A2A));
  cairo_set_line_width(cr, 16);
  // The 16-pixel dark verge is kept by stroke_preserve and overdrawn by the 12-pixel sand, leaving
  // 2 pixels of verge on each side.
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(kTrailSand));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void WriteMapTop(ContentOutput& out, const std::vector<Point>& points) {
  // Land first, then decorations over it, then the trail over both.
  const Land land = MakeLand(points);
  Canvas canvas(kWidth, kHeight);
  PaintLand(canvas, land);
  Decorate(canvas, land);
  PaintTrail(canvas, land.trail);
  WritePicture(out, kDir + "world_map_top", canvas);
}

// ---------------------------------------------------------------- water

constexpr int kWaterFrames = 61;

// Waves with whole numbers of crests across the tile and whole numbers of
// cycles over the 61 frames, so the tile repeats in space and in time.
void WriteWater(ContentOutput& out) {
  // kx and ky are crests across the 100-pixel tile in x and y; cycles are turns over the loop,
  // negative ones running the other way.
  struct Wave {
    int kx, ky, cycles;
    double weight;
  };
  // The weights add up to 1, so h stays between -1 and 1.
  const Wave waves[] = {
      {1, 1, 1, 0.35}, {2, -1, 2, 0.25}, {-1, 3, 1, 0.2}, {3, 2, -2, 0.12}, {-4, 1, 3, 0.08}};
  const Rgb deep = Hex(0x1E6A9A), shallow = Hex(0x3AA6C8), foam = Hex(0xD8F4FA);
  for (int frame = 0; frame < kWaterFrames; ++frame) {
    // t never reaches 1; a 62nd frame would equal frame 0, so the loop joins without a repeated
    // frame.
    const double t = double(frame) / kWaterFrames;
    Canvas canvas(100, 100);
    cairo_surface_t* surface = canvas.Surface();
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < 100; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
      for (int x = 0; x < 100; ++x) {
        double h = 0;
        for (const Wave& w : waves)
          h += w.weight * std::sin(kTau * (w.kx * x / 100.0 + w.ky * y / 100.0 - w.cycles * t));
        // h at or below -0.5 gives the deep colour and at or above 0.5 the shallow one; foam
        // starts above 0.55 and reaches its 70 percent cap at about 0.88.
        Rgb c = Mix(deep, shallow, Clamp01(0.5 + h));
        c = Mix(c, foam, Clamp01((h - 0.55) * 3.0) * 0.7);
        // The water is opaque, so the colour needs no premultiplying.
        row[x] = 0xFF000000u | (uint32_t(std::lround(c.r * 255)) << 16) |
                 (uint32_t(std::lround(c.g * 255)) << 8) | uint32_t(std::lround(c.b * 255));
      }
    }
    cairo_surface_mark_dirty(surface);
    char name[96];
    // %.4d pads the frame to four digits, e.g. frame 7 becomes water_tile_0007.
    std::snprintf(name, sizeof name, "water_tile/water_tile_%.4d", frame);
    WritePicture(out, kDir + name, canvas);
  }

  // Deeper towards the edges of the world and lighter near the islands.
  Canvas gradient(kWidth, kHeight);
  cairo_t* cr = gradient.Cr();
  // Clear inside 120 pixels, darkening to 0.6 alpha at 560; the inner circle is centred 20 pixels
  // higher than the outer.
  Gradient::Radial(400, 280, 120, 400, 300, 560, {{0, Hex(0x0A2A4A), 0}, {1, Hex(0x0A2A4A), 0.6}}).Paint(cr);
  WritePicture(out, kDir + "water_gradient", gradient);

  // Added to what lies below: black adds nothing, so only the sun's glare
  // from the top left and a few glints show.
  Canvas reflection(kWidth, kHeight);
  cr = reflection.Cr();
  // Black over the whole picture, so only the glare and glints add light.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  RadialGlow(cr, 120, 60, 420, Hex(0x5A4A2A), 1.0);
  for (int i = 0; i < 60; ++i) {
    const double x = Hash01(91, i) * kWidth, y = Hash01(92, i) * kHeight;
    // Glints near the top can reach 0.75 strength; those near the bottom stay close to 0.25.
    const double strength = 0.25 + 0.5 * Hash01(93, i) * (1 - y / kHeight);
    const double glint = 4 + 4 * Hash01(94, i);
    EllipseGlow(cr, x, y, glint * 3, glint, Hex(0x9AB8C8), strength);
  }
  WritePicture(out, kDir + "water_reflection", reflection);
}

// ---------------------------------------------------------------- frame and panel

void WriteFrameAndButtons(ContentOutput& out) {
  // The outer rectangle plus the inner rounded rectangle, filled even-odd, leave the map window
  // (12 to 788 across, 12 to 502 down) open with wood round it.
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.Cr();
  // A thin carved border round the map and a board along the bottom that
  // carries the buttons (at (417, 520) and (675, 520)) and the score (centred
  // on x 584, baseline 554).
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  RoundedRect(cr, 12, 12, kWidth - 24, 490, 14);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  WoodStyle wood;
  wood.seed = 61;
  // The shape is drawn through the context SoftShadow passes in, so the lambda sets the even-odd
  // rule there too and the shadow also has the window cut out.
  SoftShadow(canvas,
             [&](cairo_t* c) {
               cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
               cairo_rectangle(c, 0, 0, kWidth, kHeight);
               RoundedRect(c, 12, 12, kWidth - 24, 490, 14);
             },
             {0, 0, 6, 0.6, Hex(0x1E1208)});
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  RoundedRect(cr, 12, 12, kWidth - 24, 490, 14);
  // FillWood fills the current frame path with the even-odd rule set above.
  FillWood(cr, wood);
  LightFromTopLeft(cr, 0.2, 0.25);
  cairo_new_path(cr);
  // A dark line along the window's edge.
  RoundedRect(cr, 12, 12, kWidth - 24, 490, 14);
  SetSource(cr, Hex(0x3A2210));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Back to the default winding rule for the drawing that follows.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

  // The recess spans x 526 to 642, centred on the score's x of 584.
  Recess(cr, 526, 526, 116, 38, 10, kWood);
  LabelStyle caption;
  caption.size = 15;
  DrawLabel(canvas, "Score", 584, 522, caption);
  const LabelStyle title = GoldTitle(34);
  DrawLabel(canvas, "World Map", 200, 566, title);
  // Four leaves climbing up the bottom-left corner.
  for (int i = 0; i < 4; ++i) Leaf(cr, 20 + i * 10, 590 - i * 14, -0.9 + i * 0.25, 40, {Hex(0x4E9A2E), 0.4});
  WritePicture(out, kDir + "worldmap_menu", canvas);

  WriteButtonSet(out, kDir + "button_map_awards", 100, 60, ButtonMaterial::Leaf, "Awards", 17);
  WriteButtonSet(out, kDir + "button_map_options", 100, 60, ButtonMaterial::Leaf, "Options", 17);
}

// ---------------------------------------------------------------- markers

constexpr int kPointSize = 34;  // the hover radius is 15: the marker is about that round

// Only the hover look draws a glow; normal and pressed looks have none.
void MarkerGlow(cairo_t* cr, ButtonState look, Rgb colour) {
  if (look == ButtonState::Over) RadialGlow(cr, 17, 17, 17, colour, 0.9);
}

// Over brightens by 20 percent, Down darkens by 18, any other look is unchanged.
Rgb Shade(Rgb c, ButtonState look) {
  if (look == ButtonState::Over) return Lighter(c, 0.2);
  if (look == ButtonState::Down) return Darker(c, 0.18);
  return c;
}

// The pressed look moves the whole marker 1 pixel right and down; the coin has radius 12 and the
// sphere 8, leaving a 4-pixel brass ring.
void Gem(const Canvas& canvas, Rgb colour, ButtonState look) {
  cairo_t* cr = canvas.Cr();
  MarkerGlow(cr, look, Lighter(colour, 0.4));
  const double shift = look == ButtonState::Down ? 1 : 0;
  SoftShadow(canvas, [&](cairo_t* c) { Circle(c, 16 + shift, 16 + shift, 12); },
             {1.5, 2, 2, 0.45, Hex(0x1E1208)});
  MedalCoin(cr, 16 + shift, 16 + shift, 12, Shade(kBrass, look));
  GlossySphere(cr, 16 + shift, 16 + shift, 8, Shade(colour, look));
}

// A coin of the medal's metal with a lighter star on it, the star half a pixel below the coin's
// centre.
void MedalMarker(const Canvas& canvas, Rgb metal, ButtonState look) {
  cairo_t* cr = canvas.Cr();
  MarkerGlow(cr, look, Hex(0xFFF0A0));
  const double shift = look == ButtonState::Down ? 1 : 0;
  SoftShadow(canvas, [&](cairo_t* c) { Circle(c, 16 + shift, 16 + shift, 13); },
             {1.5, 2, 2, 0.45, Hex(0x1E1208)});
  MedalCoin(cr, 16 + shift, 16 + shift, 13, Shade(metal, look));
  cairo_new_path(cr);
  StarPath(cr, 16 + shift, 16.5 + shift, 7.5, 3.2);
  FillShape(cr, Shade(Lighter(metal, 0.35), look), 1.2);
}

// tick chooses a light tick with a dark edge over the plain dark dot in the middle.
void WoodMarker(const Canvas& canvas, ButtonState look, bool tick) {
  cairo_t* cr = canvas.Cr();
  MarkerGlow(cr, look, Hex(0xFFE0A0));
  const double shift = look == ButtonState::Down ? 1 : 0;
  SoftShadow(canvas, [&](cairo_t* c) { Circle(c, 16 + shift, 16 + shift, 12); },
             {1.5, 2, 2, 0.45, Hex(0x1E1208)});
  cairo_new_path(cr);
  Circle(cr, 16 + shift, 16 + shift, 12);
  WoodStyle wood;
  wood.base = Shade(Hex(0xB07A44), look);
  wood.seed = 3;
  FillWood(cr, wood);
  LightFromTopLeft(cr, 0.35, 0.3);
  Outline(cr, wood.base, 1.8);
  cairo_new_path(cr);
  if (tick) {
    TickMark(cr, 10 + shift, 16 + shift, 14.5 + shift, 21 + shift, 22 + shift, 11 + shift, 2.2, Hex(0xF4E4BE),
             Hex(0x3A2210));
  } else {
    Circle(cr, 16 + shift, 16 + shift, 4);
    SetSource(cr, Hex(0x5A3A1A));
    cairo_fill(cr);
  }
}

void WriteMarkers(ContentOutput& out) {
  // Each marker is drawn on its own 34 by 34 canvas and written under kDir.
  auto write = [&](const std::string& name, const std::function<void(const Canvas&)>& draw) {
    Canvas canvas(kPointSize, kPointSize);
    draw(canvas);
    WritePicture(out, kDir + name, canvas);
  };
  // The closed and open markers are written once, with no hover or pressed looks.
  write("point_closed", [](const Canvas& c) {
    cairo_t* cr = c.Cr();
    SoftShadow(c, [](cairo_t* k) { Circle(k, 16, 16, 10); }, {1.5, 2, 2, 0.4, Hex(0x1E1208)});
    cairo_new_path(cr);
    Circle(cr, 16, 16, 10);
    FillShape(cr, Hex(0x8E9184), 1.8);
    Circle(cr, 16, 16, 4);
    SetSource(cr, Hex(0x5A5C52));
    cairo_fill(cr);
  });
  write("point_open", [](const Canvas& c) { WoodMarker(c, ButtonState::Normal, false); });
  // For each look and suffix in kButtonLooks, six marker kinds are written, each name with that
  // suffix appended.
  for (const auto& [look, suffix] : kButtonLooks) {
    write(std::string("point_active") + suffix, [&](const Canvas& c) { Gem(c, Hex(0x3ACA4A), look); });
    write(std::string("point_red") + suffix, [&](const Canvas& c) { Gem(c, Hex(0xE0302A), look); });
    write(std::string("point_empty") + suffix, [&](const Canvas& c) { WoodMarker(c, look, true); });
    write(std::string("point_gold") + suffix, [&](const Canvas& c) { MedalMarker(c, kGoldMetal, look); });
    write(std::string("point_silver") + suffix, [&](const Canvas& c) { MedalMarker(c, kSilverMetal, look); });
    write(std::string("point_bronze") + suffix, [&](const Canvas& c) { MedalMarker(c, kBronzeMetal, look); });
  }
}

// The arrow is drawn with its top left 45 pixels up and left of the point, so
// the point lies at the picture's centre; the arrow hovers above it and bobs.
void WriteArrow(ContentOutput& out) {
  // 20 frames of a loop: phase runs from 0 to 19/20, so a 21st frame would match the first.
  constexpr int kFrames = 20;
  for (int frame = 1; frame <= kFrames; ++frame) {
    const double phase = double(frame - 1) / kFrames;
    // Lift rises from 4 pixels at phase 0 to 9 at phase 0.5 and back.
    const double lift = 4 + 5 * (0.5 - 0.5 * std::cos(kTau * phase));
    // The tip hangs 16 pixels plus the lift above the centre line at 45: y 25 at rest, 20 at the
    // highest.
    const double tipY = 45 - 16 - lift;
    Canvas canvas(90, 90);
    cairo_t* cr = canvas.Cr();
    // Arrow pointing down: a head 28 pixels wide and 16 tall on a shaft 12 wide and another 12
    // tall.
    auto shape = [&](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, 45, tipY);
      cairo_line_to(c, 31, tipY - 16);
      cairo_line_to(c, 39, tipY - 16);
      cairo_line_to(c, 39, tipY - 28);
      cairo_line_to(c, 51, tipY - 28);
      cairo_line_to(c, 51, tipY - 16);
      cairo_line_to(c, 59, tipY - 16);
      cairo_close_path(c);
    };
    // The shadow stays on the ground and tightens as the arrow comes down.
    EllipseGlow(cr, 49, 45, 9 + lift * 0.4, (9 + lift * 0.4) * 0.4, kGroundShade, 0.5 - lift * 0.02);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillShape(cr, Hex(0xE8342A), 2.0);
    char name[96];
    std::snprintf(name, sizeof name, "arrow/map_arrow_%.4i", frame);
    WritePicture(out, kDir + name, canvas);
  }
}

// A medal star bursting on a won point: it pops up, spins and shines, sends
// out sparks and rays, then shrinks into the star on the medal marker that
// the map draws there once the burst is over.
void WriteStars(ContentOutput& out) {
  // 50 frames on a 120-pixel canvas for each of the three grades.
  constexpr int kFrames = 50, kSize = 120;
  const struct {
    const char* name;
    Rgb metal;
  } grades[] = {{"gold", kGoldMetal}, {"silver", kSilverMetal}, {"bronze", kBronzeMetal}};
  for (const auto& grade : grades) {
    for (int frame = 1; frame <= kFrames; ++frame) {
      // t runs from 0 on the first frame to exactly 1 on the last.
      const double t = double(frame - 1) / (kFrames - 1);
      Canvas canvas(kSize, kSize);
      cairo_t* cr = canvas.Cr();
      const double c = kSize / 2.0;
      // pop rises along a quarter sine to 1.25 at t = 0.25, then eases to 1 by t = 0.45 and holds.
      const double pop =
          t < 0.25 ? std::sin(t / 0.25 * kTau / 4) * 1.25 : 1.25 - 0.25 * Clamp01((t - 0.25) / 0.2);
      // settle stays 0 until t = 0.7 and reaches 1 on the last frame.
      const double settle = Clamp01((t - 0.7) / 0.3);
      // The star's size goes from 34 times pop to 8: 42.5 at t = 0.25, 34 from 0.45 to 0.7, 21 at
      // t = 0.85 and 8 at the end.
      const double size = 34 * pop * (1 - settle) + 8 * settle;
      // Rays and glow behind.
      cairo_push_group(cr);
      // The glow widens from 30 to 55 pixels and fades out as the star settles.
      RadialGlow(cr, c, c, 30 + 25 * t, Lighter(grade.metal, 0.5), 0.8 * (1 - settle));
      for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * kTau / 8 + t * 0.8;
        cairo_new_path(cr);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + std::cos(a - 0.08) * (20 + 38 * t), c + std::sin(a - 0.08) * (20 + 38 * t));
        cairo_line_to(cr, c + std::cos(a + 0.08) * (20 + 38 * t), c + std::sin(a + 0.08) * (20 + 38 * t));
        cairo_close_path(cr);
        // Rays lengthen from 20 to 58 pixels while fading to nothing at t = 1.
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.35 * (1 - t));
        cairo_fill(cr);
      }
      // Sparks fly out and fall a little.
      for (int spark = 0; spark < 12; ++spark) {
        const double a = spark * kTau / 12 + Hash01(95, spark) * 0.4;
        // Spark distance grows with the square root of t, so they fly fast at first; the 14 t²
        // term lets them drop 14 pixels by the end.
        const double r = 10 + 50 * std::sqrt(t) * (0.7 + 0.3 * Hash01(96, spark));
        const double sx = c + std::cos(a) * r, sy = c + std::sin(a) * r + 14 * t * t;
        cairo_new_path(cr);
        StarPath(cr, sx, sy, 4 * (1 - t) + 1, 1.6 * (1 - t) + 0.4, t * 3);
        SetSource(cr, Lighter(grade.metal, 0.6), 1 - t);
        cairo_fill(cr);
      }
      // The star itself.
      cairo_new_path(cr);
      // The turn starts at 1.2 radians while pop is 0 and unwinds as the star pops, while t adds a
      // slow half-radian spin.
      StarPath(cr, c, c, size, size * 0.45, (1 - pop / 1.25) * 1.2 + t * 0.5);
      Gradient::Linear(c - size, c - size, c + size, c + size,
                       {{0, Lighter(grade.metal, 0.6)}, {0.5, grade.metal}, {1, Darker(grade.metal, 0.35)}})
          .FillPreserve(cr);
      // The outline thins from 2 to 1 pixel as the star settles.
      Outline(cr, grade.metal, 2.0 - settle);
      cairo_new_path(cr);
      // Everything drawn since push_group is painted onto the canvas in one step.
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      char name[128];
      // Both the folder and the file carry the grade's name, e.g.
      // gold_star_animation/gold_star_0001 for the first gold frame.
      std::snprintf(name, sizeof name, "%s_star_animation/%s_star_%.4i", grade.name, grade.name, frame);
      WritePicture(out, kDir + name, canvas);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    // The first argument must name the folder that holds gameSettings.xml.
    if (out.Arguments().empty())
      throw std::runtime_error("usage: ... DATA_DIR (the folder of gameSettings.xml)");
    // Only the map top depends on the points; the other pictures come out the same for any
    // settings.
    const std::vector<Point> points = ReadMapPoints(out, out.Arguments()[0]);
    WriteMapTop(out, points);
    WriteWater(out);
    WriteFrameAndButtons(out);
    WriteMarkers(out);
    WriteArrow(out);
    WriteStars(out);
  });
}
