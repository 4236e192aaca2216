// The level backgrounds the level files name: the jungle, the river bank, the
// open water (transparent where the animated water shows through), the
// mountain pass and the misty temple. Each fills the 800 x 600 screen behind
// the field, calmer, darker and less saturated than the objects in play, so
// that play reads first.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_jungle.h"

namespace {

using zorvik_tools::ContentOutput;
using zorvik_tools::Destination;
namespace paint = zorvik_tools::paint;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;
constexpr int kW = 800;
constexpr int kH = 600;

// ---------------------------------------------------------------- scenery

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0) {
  cairo_rectangle(cr, 0, y0, kW, y1 - y0);
  paint::Gradient::Linear(0, y0, 0, y1, {{0, top, alpha}, {1, bottom, alpha}}).Fill(cr);
}

// A far line of hills, treetops or peaks: everything below a noisy edge.
// `sharpness` above 1 gives pointed peaks, below 1 rounded crowns.
void Ridge(cairo_t* cr, double baseY, double height, double scale, double sharpness, Rgb colour,
           uint32_t seed, double alpha = 1.0) {
  const paint::ValueNoise noise(seed);
  cairo_move_to(cr, 0, kH);
  for (int x = 0; x <= kW; x += 4) {
    const double n = noise.Fractal(x / scale, 0.5, 4);
    const double shaped = std::pow(n, sharpness);
    cairo_line_to(cr, x, baseY - height * shaped);
  }
  cairo_line_to(cr, kW, kH);
  cairo_close_path(cr);
  paint::SetSource(cr, colour, alpha);
  cairo_fill(cr);
}

// A tree trunk from the ground up out of the picture, leaning a little.
void Trunk(cairo_t* cr, double x, double groundY, double width, double lean, Rgb colour) {
  cairo_move_to(cr, x - width * 0.75, groundY);
  cairo_curve_to(cr, x - width * 0.5, groundY - 60, x - width / 2 + lean * 0.5, groundY * 0.4,
                 x - width * 0.4 + lean, -10);
  cairo_line_to(cr, x + width * 0.4 + lean, -10);
  cairo_curve_to(cr, x + width / 2 + lean * 0.5, groundY * 0.4, x + width * 0.5, groundY - 60,
                 x + width * 0.75, groundY);
  cairo_close_path(cr);
  paint::SetSource(cr, colour);
  cairo_fill_preserve(cr);
  // Light on the left of the bark.
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  paint::Gradient::Linear(
      x1, 0, x2, 0,
      {{0, Rgb{1, 0.95, 0.8}, 0.18}, {0.5, Rgb{1, 0.95, 0.8}, 0}, {1, paint::Hex(0x000000), 0.2}})
      .Fill(cr);
}

// Clusters of soft leaves, without outlines: foliage further away.
void FoliageBand(cairo_t* cr, double y, double spread, int count, double leafLength, Rgb colour,
                 uint32_t seed, double alpha) {
  for (int i = 0; i < count; ++i) {
    const double x = kW * paint::Hash01(seed, i);
    const double ly = y + spread * (paint::Hash01(seed + 1, i) - 0.5);
    const double angle = 2 * kPi * paint::Hash01(seed + 2, i);
    const Rgb c = paint::Mix(colour, paint::Lighter(colour, 0.25), paint::Hash01(seed + 3, i));
    paint::Leaf(cr, x, ly, angle, leafLength * (0.7 + 0.6 * paint::Hash01(seed + 4, i)),
                {.colour = c, .width = 0.45, .alpha = alpha, .outline = 0});
  }
}

// Soft beams of sunlight slanting down from the top left.
void LightRays(cairo_t* cr, int count, double alpha, uint32_t seed) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int i = 0; i < count; ++i) {
    const double x = -100 + 500 * paint::Hash01(seed, i);
    const double w = 20 + 40 * paint::Hash01(seed + 1, i);
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x + w, -10);
    cairo_line_to(cr, x + w + 520, kH + 10);
    cairo_line_to(cr, x + 420, kH + 10);
    cairo_close_path(cr);
    paint::Gradient::Linear(0, 0, 0, kH, {{0, Rgb{1, 0.95, 0.75}, alpha}, {1, Rgb{1, 0.95, 0.75}, 0}})
        .Fill(cr);
  }
  cairo_restore(cr);
}

void MistBand(cairo_t* cr, double y, double height, Rgb colour, double alpha) {
  cairo_rectangle(cr, 0, y - height / 2, kW, height);
  paint::Gradient::Linear(0, y - height / 2, 0, y + height / 2,
                          {{0, colour, 0}, {0.5, colour, alpha}, {1, colour, 0}})
      .Fill(cr);
}

// Darkens the edges a little so the eye settles on the field.
void Vignette(cairo_t* cr, double alpha) {
  paint::Gradient::Radial(kW / 2.0, kH / 2.0, 200, kW / 2.0, kH / 2.0, 560,
                          {{0, paint::Hex(0x0E0A06), 0}, {1, paint::Hex(0x0E0A06), alpha}})
      .Paint(cr);
}

// Grassy banks coming in from both sides from `top` down, with reeds standing on them.
void BanksWithReeds(cairo_t* cr, double top, double reach, double lowReach, double reedsFrom, uint32_t seed) {
  for (bool right : {false, true}) {
    const double x = right ? kW : 0;
    const double s = right ? -1 : 1;
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + s * reach, top + 70, x + s * lowReach, 440, x + s * (reach + 40), kH);
    cairo_line_to(cr, x, kH);
    cairo_close_path(cr);
    paint::SetSource(cr, paint::Hex(0x5C6C3C));
    cairo_fill(cr);
    for (int i = 0; i < 15; ++i) {
      const double rx = x + s * (12 + reach * paint::Hash01(seed + right, i));
      const double ry = reedsFrom + (kH - 10 - reedsFrom) * paint::Hash01(seed + 2 + right, i);
      paint::Leaf(cr, rx, ry, -kPi / 2 + 0.3 * (paint::Hash01(seed + 4, i) - 0.5),
                  60 + 50 * paint::Hash01(seed + 5, i),
                  {.colour = paint::Hex(0x6A8A48), .width = 0.12, .outline = 0.8});
    }
  }
}

void Ferns(cairo_t* cr, double y, uint32_t seed) {
  for (int i = 0; i < 9; ++i) {
    const double x = -20 + 850 * i / 8.0 + 30 * (paint::Hash01(seed, i) - 0.5);
    paint::LeafFan(cr, x, y + 30, -kPi / 2, 2.0, 7, 70 + 30 * paint::Hash01(seed + 1, i), seed + i);
  }
}

// ---------------------------------------------------------------- scenes

void Jungle(cairo_t* cr) {
  VerticalGradient(cr, 0, kH, paint::Hex(0xA8C8A0), paint::Hex(0x4A6A40));
  Ridge(cr, 230, 120, 160, 0.8, paint::Hex(0x7E9E78), 1);
  MistBand(cr, 260, 120, paint::Hex(0xD8E4C8), 0.35);
  for (int i = 0; i < 6; ++i)
    Trunk(cr, 60 + 140 * i + 40 * paint::Hash01(5, i), 420, 18 + 10 * paint::Hash01(6, i),
          20 * (paint::Hash01(7, i) - 0.5), paint::Hex(0x5E6A48));
  Ridge(cr, 360, 120, 110, 0.7, paint::Hex(0x5C7C4C), 2);
  FoliageBand(cr, 120, 200, 120, 60, paint::Hex(0x5A7E48), 9, 0.55);
  MistBand(cr, 400, 90, paint::Hex(0xC8D8B0), 0.25);
  for (int i = 0; i < 4; ++i)
    Trunk(cr, 100 + 200 * i + 60 * paint::Hash01(11, i), 620, 34 + 12 * paint::Hash01(12, i),
          30 * (paint::Hash01(13, i) - 0.5), paint::Hex(0x4A3A28));
  Ridge(cr, 500, 70, 90, 0.6, paint::Hex(0x3E5A32), 3);
  FoliageBand(cr, 40, 90, 90, 80, paint::Hex(0x3E6A34), 15, 0.85);
  LightRays(cr, 5, 0.12, 17);
  Ferns(cr, 560, 19);
  Vignette(cr, 0.45);
}

void RiverBank(cairo_t* cr) {
  VerticalGradient(cr, 0, 300, paint::Hex(0xB8D4D0), paint::Hex(0xD8E0C0));
  Ridge(cr, 230, 100, 180, 0.8, paint::Hex(0x88A488), 21);
  Ridge(cr, 290, 90, 120, 0.7, paint::Hex(0x607E58), 22);
  // The river: bands of blue-green with light streaks, darker nearer.
  VerticalGradient(cr, 290, kH, paint::Hex(0x7AA8A8), paint::Hex(0x3A6468));
  cairo_save(cr);
  for (int i = 0; i < 60; ++i) {
    const double y = 300 + 300 * std::pow(paint::Hash01(23, i), 1.4);
    const double x = kW * paint::Hash01(24, i);
    const double len = 20 + 60 * paint::Hash01(25, i) * (y / kH);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_set_source_rgba(cr, 0.9, 0.97, 0.95, 0.12 + 0.1 * paint::Hash01(26, i));
    cairo_set_line_width(cr, 1 + 2 * (y - 300) / 300);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  BanksWithReeds(cr, 330, 150, 120, 420, 27);
  FoliageBand(cr, 20, 60, 70, 80, paint::Hex(0x4A7040), 35, 0.85);
  LightRays(cr, 4, 0.1, 37);
  Vignette(cr, 0.4);
}

// Open water: only the far shore at the top and the banks at the sides are
// painted; the middle is left clear for the game's water underneath, and
// lily pads float on it.
void OpenWater(cairo_t* cr) {
  VerticalGradient(cr, 0, 130, paint::Hex(0xB8D8D8), paint::Hex(0xD8E4C8));
  Ridge(cr, 110, 70, 150, 0.8, paint::Hex(0x7E9C7A), 41);
  Ridge(cr, 140, 50, 90, 0.7, paint::Hex(0x5A7A50), 42);
  // The far shore melts into the water.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_rectangle(cr, 0, 120, kW, kH);
  paint::Gradient::Linear(0, 120, 0, 175, {{0, Rgb{0, 0, 0}, 0}, {1, Rgb{0, 0, 0}, 1}}).Fill(cr);
  cairo_restore(cr);
  FoliageBand(cr, 15, 60, 60, 80, paint::Hex(0x4A7040), 43, 0.85);
  BanksWithReeds(cr, 120, 90, 40, 200, 45);
  // Lily pads drifting on the open water.
  for (int i = 0; i < 9; ++i) {
    const double x = 130 + 540 * paint::Hash01(53, i);
    const double y = 220 + 360 * paint::Hash01(55, i);
    const double r = 14 + 10 * paint::Hash01(57, i);
    const double notch = 2 * kPi * paint::Hash01(59, i);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.55);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, notch + 0.35, notch + 2 * kPi - 0.35);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint::FillShape(cr, paint::Hex(0x5C8A44), 1.2);
    if (i % 3 == 0) {
      paint::Circle(cr, x + 3, y - 2, 3.5);
      paint::FillShape(cr, paint::Hex(0xF0B8C8), 1.0);
    }
  }
}

void MountainPass(cairo_t* cr) {
  VerticalGradient(cr, 0, kH, paint::Hex(0xB8C8D8), paint::Hex(0xD8D4C0));
  Ridge(cr, 300, 240, 140, 1.8, paint::Hex(0x98A8B8), 61);
  // Snow on the far peaks: a lighter ridge clipped to the tops.
  Ridge(cr, 300, 240, 140, 1.8, paint::Hex(0xE8EEF4), 61, 0.5);
  Ridge(cr, 330, 230, 140, 1.8, paint::Hex(0x98A8B8), 61);
  MistBand(cr, 320, 120, paint::Hex(0xE0E4E8), 0.45);
  Ridge(cr, 420, 200, 110, 1.5, paint::Hex(0x788878), 62);
  Ridge(cr, 500, 140, 90, 1.2, paint::Hex(0x5E6E54), 63);
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + 180 * i + 60 * paint::Hash01(65, i);
    const double y = 480 + 60 * paint::Hash01(66, i);
    // Little pines on the slopes.
    for (int tier = 0; tier < 3; ++tier) {
      const double w = 26 - 6 * tier, ty = y - 20 * tier;
      cairo_move_to(cr, x - w, ty);
      cairo_line_to(cr, x, ty - 30);
      cairo_line_to(cr, x + w, ty);
      cairo_close_path(cr);
      paint::SetSource(cr, paint::Hex(0x3E5A3E));
      cairo_fill(cr);
    }
  }
  Ridge(cr, 590, 60, 70, 0.8, paint::Hex(0x4A5A3E), 67);
  LightRays(cr, 4, 0.1, 69);
  Vignette(cr, 0.4);
}

void MistyTemple(cairo_t* cr) {
  VerticalGradient(cr, 0, kH, paint::Hex(0xB8B0C8), paint::Hex(0x6A6480));
  Ridge(cr, 260, 110, 170, 0.8, paint::Hex(0x908AA4), 81);
  // The temple: a stepped pyramid with a shrine, far off in the mist.
  const Rgb stone = paint::Hex(0x7E7890);
  for (int step = 0; step < 5; ++step) {
    const double w = 300 - 50 * step, h = 34;
    const double y = 400 - h * (step + 1);
    cairo_rectangle(cr, 400 - w / 2, y, w, h);
    paint::SetSource(cr, paint::Darker(stone, 0.05 * step));
    cairo_fill(cr);
    cairo_rectangle(cr, 400 - w / 2, y, w, 3);
    paint::SetSource(cr, paint::Lighter(stone, 0.2));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 365, 180, 70, 50);
  paint::SetSource(cr, paint::Darker(stone, 0.15));
  cairo_fill(cr);
  cairo_rectangle(cr, 388, 198, 24, 32);
  paint::SetSource(cr, paint::Hex(0x3A3448));
  cairo_fill(cr);
  // Stairs up the front.
  cairo_rectangle(cr, 380, 230, 40, 170);
  paint::SetSource(cr, paint::Lighter(stone, 0.1));
  cairo_fill(cr);
  MistBand(cr, 330, 140, paint::Hex(0xD8D0E4), 0.5);
  for (int i = 0; i < 5; ++i) {
    const double x = i < 2 ? 40 + 90 * i : 560 + 90 * (i - 2);
    Trunk(cr, x + 20 * paint::Hash01(83, i), 620, 30 + 10 * paint::Hash01(84, i),
          20 * (paint::Hash01(85, i) - 0.5), paint::Hex(0x4A4058));
  }
  Ridge(cr, 520, 80, 100, 0.6, paint::Hex(0x4E4A5E), 87);
  MistBand(cr, 500, 120, paint::Hex(0xC8C0D8), 0.4);
  FoliageBand(cr, 30, 80, 80, 80, paint::Hex(0x4A6048), 89, 0.8);
  Ferns(cr, 570, 91);
  Vignette(cr, 0.45);
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, [](ContentOutput& out) {
    const struct {
      const char* name;
      std::function<void(cairo_t*)> paint;
    } scenes[] = {
        {"background_01", Jungle},       {"background_02", RiverBank},   {"background_03", OpenWater},
        {"background_05", MountainPass}, {"background_06", MistyTemple},
    };
    for (const auto& scene : scenes) {
      paint::Canvas canvas(kW, kH);
      scene.paint(canvas.Cr());
      out.WritePng(Destination::Pak, std::string("images/mainmenu/menuparts/") + scene.name + ".png",
                   canvas.ToImage());
    }
  });
}
