// The tutorial and help frames, the bottle frame and the animated hint
// arrows. Frames are parchment in a warm wooden border; the game writes dark
// text onto the parchment at fixed insets, so each frame keeps the paper
// clear where its text goes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/frame_sequence.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_fx.h"
#include "tools/contentkit/paint_gradient.h"

namespace {

using namespace zorvik_tools;
using paint::Hex;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;
const Rgb kPaper = Hex(0xF4E6C4);
const Rgb kPaperEdge = Hex(0xD9BC86);
const Rgb kLeaf = Hex(0x5FA83A);

// Parchment with a soft fibrous grain, darker towards its edges, inside the
// current path (which is consumed).
void Parchment(cairo_t* cr, double x, double y, double width, double height, uint32_t seed) {
  cairo_save(cr);
  cairo_clip(cr);
  const paint::ValueNoise grain(seed);
  // The grain is drawn in small cells; it is too faint to need single pixels.
  for (double cy = y; cy < y + height; cy += 2) {
    for (double cx = x; cx < x + width; cx += 2) {
      const double fibre = grain.Fractal(cx / 40.0, cy / 9.0, 3);
      const double edge = std::min({cx - x, x + width - cx, cy - y, y + height - cy});
      const double burn = std::clamp(1 - edge / 18, 0.0, 1.0);
      paint::SetSource(cr,
                       paint::Mix(paint::Mix(kPaper, kPaperEdge, fibre * 0.7), Hex(0xB58A52), burn * 0.6));
      cairo_rectangle(cr, cx, cy, 2, 2);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// A wooden border round a parchment panel of the whole picture.
void WoodenPanel(const paint::Canvas& canvas, double border, double radius, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  const double w = canvas.Width();
  const double h = canvas.Height();
  const double inset = 3;  // room for the shadow below right
  auto outer = [&](cairo_t* c) {
    paint::RoundedRect(c, inset - 1, inset - 1, w - 2 * inset, h - 2 * inset, radius);
  };
  paint::SoftShadow(canvas, outer, {.dx = 2, .dy = 3, .blur = 2.5, .alpha = 0.35});
  outer(cr);
  paint::FillWood(cr, {.base = paint::kWood, .grainScale = 1.2, .seed = seed});
  paint::LightFromTopLeft(cr, 0.3, 0.3);
  paint::Outline(cr, paint::kWood, 2.2);
  cairo_new_path(cr);
  const double px = inset + border;
  const double py = inset + border;
  const double pw = w - 2 * (inset + border);
  const double ph = h - 2 * (inset + border);
  paint::RoundedRect(cr, px, py, pw, ph, std::max(2.0, radius - border / 2));
  Parchment(cr, px, py, pw, ph, seed + 7);
  paint::RoundedRect(cr, px, py, pw, ph, std::max(2.0, radius - border / 2));
  paint::Outline(cr, Hex(0x7A4E2A), 1.6);
  cairo_new_path(cr);
}

// A little sprig of leaves for the corners of the bigger frames.
void Sprig(cairo_t* cr, double x, double y, double angle, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, -0.6 + 0.6 * i);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -6, 18, -6, 24, 0);
    cairo_curve_to(cr, 18, 6, 6, 6, 0, 0);
    paint::FillShape(cr, paint::Mix(kLeaf, Hex(0x8CCB4E), i * 0.3), 1.5);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// The enchantress's crystal in a brass ring: the round portrait corner of a
// normal dialog page, whose text starts 150 px in.
void CrystalMedallion(const paint::Canvas& canvas, double cx, double cy, double r) {
  cairo_t* cr = canvas.Cr();
  auto ring = [&](cairo_t* c) { paint::Circle(c, cx, cy, r); };
  paint::SoftShadow(canvas, ring);
  ring(cr);
  paint::FillMetal(cr, paint::kBrass, 5);
  paint::LightFromTopLeft(cr);
  paint::Outline(cr, paint::kBrass, 2.0);
  cairo_new_path(cr);
  paint::GlossySphere(cr, cx, cy, r * 0.74, Hex(0x8B5FD6));
  paint::Sparkle(cr, cx + r * 0.15, cy + r * 0.1, r * 0.45, 4, Hex(0xFFF4D0), 0.8, 0.3);
}

void DialogFrame(const paint::Canvas& canvas) {
  WoodenPanel(canvas, 10, 14, 11);
  CrystalMedallion(canvas, 78, canvas.Height() / 2.0, 52);
  Sprig(canvas.Cr(), 10, 10, 0.4, 1.0);
  Sprig(canvas.Cr(), canvas.Width() - 10, canvas.Height() - 12, 0.4 + kPi, 1.0);
}

void BigDialogFrame(const paint::Canvas& canvas) {
  WoodenPanel(canvas, 10, 14, 12);
  Sprig(canvas.Cr(), 10, 10, 0.4, 1.0);
  Sprig(canvas.Cr(), canvas.Width() - 10, 10, kPi - 0.4, 1.0);
  Sprig(canvas.Cr(), canvas.Width() - 10, canvas.Height() - 12, 0.4 + kPi, 1.0);
}

// The round frame behind the tutorial's bottle: a brass ring round a soft
// green glow (the bottle itself is drawn over it).
void BottleFrame(const paint::Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  const double c = canvas.Width() / 2.0;
  auto ring = [&](cairo_t* k) {
    paint::Circle(k, c, c, c - 6);
    cairo_new_sub_path(k);
    paint::Circle(k, c, c, c - 16);
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  paint::RadialGlow(cr, c, c, c - 12, Hex(0x9BE07A), 0.7);
  paint::SoftShadow(canvas, ring);
  ring(cr);
  paint::FillMetal(cr, paint::kBrass, 9);
  paint::LightFromTopLeft(cr);
  paint::Outline(cr, paint::kBrass, 2.0);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i)
    Sprig(cr, c + std::cos(kPi / 4 + i * kPi / 2) * (c - 10), c + std::sin(kPi / 4 + i * kPi / 2) * (c - 10),
          kPi / 4 + i * kPi / 2, 0.6);
}

// ---------------------------------------------------------------- arrows

// A glowing arrow that nudges towards what it points at, once per loop. The
// name's digit is the keypad direction: 1 down-left, 3 down-right, 7 up-left,
// 9 up-right; the tip lies in that corner of the picture.
constexpr int kArrow = 80;

void HintArrow(cairo_t* cr, const FrameTime& time, double direction) {
  const double nudge = 5 * std::sin(2 * kPi * time.Loop());
  const double c = kArrow / 2.0;
  cairo_translate(cr, c + std::cos(direction) * nudge, c + std::sin(direction) * nudge);
  cairo_rotate(cr, direction);
  cairo_scale(cr, 0.9, 0.9);  // keeps the head's corners inside the picture at the far end of the nudge
  // Pointing along +x, tip 30 px from the middle.
  auto shape = [](cairo_t* k) {
    cairo_move_to(k, 30, 0);
    cairo_line_to(k, 8, -17);
    cairo_line_to(k, 8, -7);
    cairo_line_to(k, -26, -7);
    cairo_line_to(k, -26, 7);
    cairo_line_to(k, 8, 7);
    cairo_line_to(k, 8, 17);
    cairo_close_path(k);
  };
  paint::RadialGlow(cr, 4, 0, 34, Hex(0xFFF0A0), 0.35 + 0.15 * std::sin(2 * kPi * time.Loop()));
  shape(cr);
  paint::Gradient::Linear(-26, 0, 30, 0, {{0, Hex(0xF5C842)}, {1, Hex(0xFF9A2E)}}).FillPreserve(cr);
  paint::LightFromTopLeft(cr, 0.4, 0.25);
  paint::Outline(cr, Hex(0xE08A2A), 2.2);
  cairo_new_path(cr);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    const std::string folder = "images/hud/dialogs/";
    auto write = [&](const char* name, int width, int height,
                     const std::function<void(const paint::Canvas&)>& paintFrame) {
      paint::Canvas canvas(width, height);
      paintFrame(canvas);
      out.WritePng(Destination::Pak, folder + name + ".png", canvas.ToImage());
    };
    // Text runs from x 150 for 448 px, lines 20 px apart, the hint at 144 px.
    write("dialog_frame", 640, 176, DialogFrame);
    // Text from 40 px in on both sides.
    write("dialog_frame_02", 600, 176, BigDialogFrame);
    // Text 25 px in on both sides; the small help box sits at x 260, so 280 wide.
    write("help_frame", 280, 140, [](const paint::Canvas& c) { WoodenPanel(c, 8, 12, 13); });
    write("help_frame_small", 240, 72, [](const paint::Canvas& c) { WoodenPanel(c, 7, 10, 14); });
    // Text 35 px in on both sides.
    write("medals_help_frame", 260, 110, [](const paint::Canvas& c) { WoodenPanel(c, 8, 12, 15); });
    write("bonus_frame", 128, 128, BottleFrame);

    const struct {
      const char* name;
      double direction;
    } arrows[] = {
        {"arrow_1", 3 * kPi / 4}, {"arrow_3", kPi / 4}, {"arrow_7", -3 * kPi / 4}, {"arrow_9", -kPi / 4}};
    for (const auto& arrow : arrows) {
      const std::string name = arrow.name;
      WriteSequence(out, {"images/mainmenu/arrows/" + name + "/" + name + "_", 1, 20, 4, kArrow, kArrow},
                    [&](cairo_t* cr, const FrameTime& time) { HintArrow(cr, time, arrow.direction); });
    }
  });
}
