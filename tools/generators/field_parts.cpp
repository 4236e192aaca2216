// The fixed pieces of the playing field that are not part of the frame: the
// brick, the drop tube, the padlock with its flash and highlight, and the
// flash of a bonus slot's arrow.
//
// The brick and the padlock are cropped to their collision boxes: the game
// takes the picture size as the box, and half the brick's width as its click
// radius, so there is no transparent margin.
#include <cairo.h>

#include <numbers>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"

namespace {

using zorvik_tools::ContentOutput;
using zorvik_tools::Destination;
namespace paint = zorvik_tools::paint;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;

void Write(ContentOutput& out, const std::string& path, const paint::Canvas& canvas) {
  out.WritePng(Destination::Pak, path, canvas.ToImage());
}

// ---------------------------------------------------------------- brick

// 45 wide (the default the game expects) and thin enough that two 24-pixel
// balls pass between neighbours leaning the same way.
constexpr int kBrickWidth = 45;
constexpr int kBrickHeight = 11;

// A polished wooden bar with brass caps and the brass pivot bolt in the middle.
void DrawBrick(ContentOutput& out) {
  paint::Canvas canvas(kBrickWidth, kBrickHeight);
  cairo_t* cr = canvas.Cr();
  const double w = kBrickWidth, h = kBrickHeight;
  paint::RoundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 3.5);
  paint::FillWood(cr, {.base = paint::Hex(0xA8682E), .grainScale = 0.45, .seed = 7});
  paint::LightFromTopLeft(cr, 0.4, 0.35);
  cairo_new_path(cr);
  // Brass end caps.
  for (double x : {0.75, w - 7.75}) {
    cairo_save(cr);
    paint::RoundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 3.5);
    cairo_clip(cr);
    cairo_rectangle(cr, x, 0, 7, h);
    paint::FillMetal(cr, paint::kBrass, 3);
    cairo_new_path(cr);
    paint::SetSource(cr, paint::OutlineOf(paint::kBrass), 0.8);
    cairo_rectangle(cr, x == 0.75 ? x + 6.5 : x, 0, 0.8, h);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The pivot bolt.
  paint::Circle(cr, w / 2, h / 2, 2.6);
  paint::FillMetalShape(cr, paint::kBrass, 5, 0.9);
  paint::Circle(cr, w / 2 - 0.7, h / 2 - 0.7, 0.8);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
  cairo_fill(cr);
  paint::RoundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 3.5);
  paint::Outline(cr, paint::Hex(0x8A5226), 1.5);
  Write(out, "images/brick.png", canvas);
}

// ---------------------------------------------------------------- tube

// Drawn at (200 + 80i, -40): the top 40 rows are above the screen and the
// mouth opens just below its top edge, where the balls appear.
constexpr int kTubeWidth = 80;
constexpr int kTubeHeight = 60;

void DrawTube(ContentOutput& out) {
  paint::Canvas canvas(kTubeWidth, kTubeHeight);
  cairo_t* cr = canvas.Cr();
  const double cx = kTubeWidth / 2.0;
  // A short brass pipe between the neighbouring tubes, so the five read as one manifold.
  cairo_rectangle(cr, 0, 26, kTubeWidth, 10);
  paint::FillMetalShape(cr, paint::kBrass, 11, 1.2);
  auto body = [cx](cairo_t* c) { cairo_rectangle(c, cx - 15, 0, 30, 44); };
  paint::SoftShadow(canvas, body, {.dx = 2, .dy = 2, .blur = 2, .alpha = 0.35});
  body(cr);
  paint::FillMetalShape(cr, paint::Hex(0x8A7560), 13, 1.5);
  // An iron band and the flared brass mouth.
  paint::RoundedRect(cr, cx - 17, 27, 34, 6, 2);
  paint::FillMetalShape(cr, paint::kIron, 17, 1.0);
  auto mouth = [cx](cairo_t* c) {
    cairo_move_to(c, cx - 16, 42);
    cairo_line_to(c, cx + 16, 42);
    cairo_curve_to(c, cx + 18, 50, cx + 21, 53, cx + 22, 57);
    cairo_line_to(c, cx - 22, 57);
    cairo_curve_to(c, cx - 21, 53, cx - 18, 50, cx - 16, 42);
    cairo_close_path(c);
  };
  paint::SoftShadow(canvas, mouth, {.dx = 2, .dy = 2, .blur = 1.5, .alpha = 0.4});
  mouth(cr);
  paint::FillMetalShape(cr, paint::kBrass, 19, 1.5);
  // The dark opening seen from slightly above.
  cairo_save(cr);
  cairo_translate(cr, cx, 55.5);
  cairo_scale(cr, 1.0, 0.22);
  paint::Circle(cr, 0, 0, 18);
  cairo_restore(cr);
  paint::SetSource(cr, paint::Hex(0x2A1A0E));
  cairo_fill(cr);
  // Rivets on the band.
  for (double x : {cx - 12, cx, cx + 12}) {
    paint::Circle(cr, x, 30, 1.2);
    paint::SetSource(cr, paint::Lighter(paint::kIron, 0.5));
    cairo_fill(cr);
  }
  Write(out, "images/tube.png", canvas);
}

// ---------------------------------------------------------------- padlock

constexpr int kLockWidth = 30;
constexpr int kLockHeight = 34;

// The padlock outline: iron shackle on top, brass body below. `shackle` and
// `body` build paths; the callers fill them as they need.
void ShacklePath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 15, 12, 8.5, kPi, 2 * kPi);
  cairo_line_to(cr, 23.5, 16);
  cairo_line_to(cr, 19.5, 16);
  cairo_line_to(cr, 19.5, 12);
  cairo_arc_negative(cr, 15, 12, 4.5, 2 * kPi, kPi);
  cairo_line_to(cr, 10.5, 16);
  cairo_line_to(cr, 6.5, 16);
  cairo_close_path(cr);
}

void LockBodyPath(cairo_t* cr) {
  paint::RoundedRect(cr, 1.5, 14, 27, 18.5, 4);
}

void Keyhole(cairo_t* cr) {
  paint::Circle(cr, 15, 21.5, 2.6);
  cairo_move_to(cr, 13.6, 22.5);
  cairo_line_to(cr, 16.4, 22.5);
  cairo_line_to(cr, 17.2, 28.5);
  cairo_line_to(cr, 12.8, 28.5);
  cairo_close_path(cr);
}

void DrawLock(cairo_t* cr) {
  ShacklePath(cr);
  paint::FillMetal(cr, paint::Hex(0x9098A6), 23);
  paint::Outline(cr, paint::kIron, 1.5);
  cairo_new_path(cr);
  LockBodyPath(cr);
  paint::FillMetal(cr, paint::kBrass, 29);
  paint::LightFromTopLeft(cr, 0.3, 0.25);
  paint::Outline(cr, paint::kBrass, 1.8);
  cairo_new_path(cr);
  // Rivets at the corners and the keyhole.
  for (auto [x, y] : {std::pair{5.5, 18.0}, {24.5, 18.0}, {5.5, 28.5}, {24.5, 28.5}}) {
    paint::Circle(cr, x, y, 1.2);
    paint::SetSource(cr, paint::Darker(paint::kBrass, 0.4));
    cairo_fill(cr);
    paint::Circle(cr, x - 0.4, y - 0.4, 0.5);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
    cairo_fill(cr);
  }
  Keyhole(cr);
  paint::SetSource(cr, paint::Hex(0x2A1808));
  cairo_fill(cr);
}

// The silhouette in one colour: the game tints the hit flash white and fades it.
void DrawLockFlash(cairo_t* cr) {
  ShacklePath(cr);
  LockBodyPath(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
}

// The highlight blinked while the key spell waits for a target: a golden
// glow over the padlock, brightest at its rim.
void DrawLockHighlight(const paint::Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  ShacklePath(cr);
  LockBodyPath(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  paint::SetSource(cr, paint::Hex(0xFFE070), 0.45);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Hex(0xFFF4B0), 1.0);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  Keyhole(cr);
  paint::SetSource(cr, paint::Hex(0xFFFFFF), 0.9);
  cairo_fill(cr);
}

void DrawLocks(ContentOutput& out) {
  paint::Canvas lock(kLockWidth, kLockHeight);
  DrawLock(lock.Cr());
  Write(out, "images/hud/locks/lock.png", lock);
  paint::Canvas hit(kLockWidth, kLockHeight);
  DrawLockFlash(hit.Cr());
  Write(out, "images/hud/locks/lock_hit.png", hit);
  paint::Canvas over(kLockWidth, kLockHeight);
  DrawLockHighlight(over);
  Write(out, "images/hud/locks/lock_over.png", over);
}

// ---------------------------------------------------------------- slot arrow

// Drawn top-left at the flash point; the arrow's segment runs from (4, 2) to
// (42, 40) inside it. The right-hand slots use a mirrored copy made in code,
// which lands on their segments because the picture is 46 wide.
void DrawArrowFlash(ContentOutput& out) {
  paint::Canvas canvas(46, 44);
  cairo_t* cr = canvas.Cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double widths[] = {9, 6, 3};
  const double alphas[] = {0.25, 0.5, 1.0};
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 4, 2);
    cairo_line_to(cr, 42, 40);
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, alphas[i]);
    cairo_set_line_width(cr, widths[i]);
    cairo_stroke(cr);
  }
  paint::RadialGlow(cr, 42, 40, 4, {1, 1, 1}, 0.9);
  Write(out, "images/hud/arrows/arrow_over.png", canvas);
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, [](ContentOutput& out) {
    DrawBrick(out);
    DrawTube(out);
    DrawLocks(out);
    DrawArrowFlash(out);
  });
}
