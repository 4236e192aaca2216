// The mouse cursors. The game draws each picture centred on the mouse, so
// the hot spot (an arrow's tip, a key's bit, a hammer's face, a swatter's
// mesh) sits exactly in the middle of the picture and the rest reaches out
// to the lower right, where it hides the least of the field.
#include <cmath>
#include <numbers>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/frame_sequence.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_fx.h"

namespace {

using namespace zorvik_tools;
using paint::Hex;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;
constexpr int kCursor = 64;
constexpr double kHot = kCursor / 2.0;

const Rgb kGoldWood = Hex(0xE2B45A);
const Rgb kHandle = Hex(0xA8693A);

// Draws `shape` with a soft shadow below right, filled, lit and outlined.
void Solid(const paint::Canvas& canvas, const std::function<void(cairo_t*)>& shape, Rgb fill) {
  paint::SoftShadow(canvas, shape, {.dx = 2, .dy = 2.5, .blur = 2, .alpha = 0.45});
  shape(canvas.Cr());
  paint::FillShape(canvas.Cr(), fill, 2.0);
}

void ArrowShape(cairo_t* cr) {
  cairo_move_to(cr, kHot, kHot);
  cairo_line_to(cr, kHot, kHot + 24);
  cairo_line_to(cr, kHot + 6, kHot + 18.5);
  cairo_line_to(cr, kHot + 11, kHot + 28);
  cairo_line_to(cr, kHot + 15, kHot + 26);
  cairo_line_to(cr, kHot + 10.5, kHot + 17);
  cairo_line_to(cr, kHot + 18, kHot + 17);
  cairo_close_path(cr);
}

void PaintPointer(const paint::Canvas& canvas) {
  Solid(canvas, ArrowShape, kGoldWood);
}

void PaintQuestion(const paint::Canvas& canvas) {
  Solid(canvas, ArrowShape, kGoldWood);
  cairo_t* cr = canvas.Cr();
  auto bubble = [](cairo_t* c) { paint::Circle(c, kHot + 21, kHot + 6, 9); };
  Solid(canvas, bubble, Hex(0x6FA8E8));
  cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "?", &extents);
  cairo_move_to(cr, kHot + 21 - extents.x_advance / 2, kHot + 6 + extents.height / 2);
  cairo_text_path(cr, "?");
  paint::SetSource(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

// An open hand seen from the palm side, palm centre on the hot spot.
void HandShape(cairo_t* cr) {
  cairo_new_sub_path(cr);
  paint::RoundedRect(cr, kHot - 9, kHot - 5, 20, 19, 7);
  const double fingers[4][2] = {{-8, 13}, {-3, 16}, {2.5, 15}, {7.5, 12}};
  for (const auto& finger : fingers) {
    cairo_new_sub_path(cr);
    paint::RoundedRect(cr, kHot + finger[0], kHot - 4 - finger[1], 4.8, finger[1] + 4, 2.4);
  }
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kHot - 9, kHot + 6);
  cairo_rotate(cr, -0.8);
  paint::RoundedRect(cr, -12, -2.6, 14, 5.2, 2.6);
  cairo_restore(cr);
}

void PaintPickup(const paint::Canvas& canvas) {
  cairo_set_fill_rule(canvas.Cr(), CAIRO_FILL_RULE_WINDING);
  Solid(canvas, HandShape, Hex(0xF3C9A0));
}

// A golden key lying diagonally; its bit (the part that turns a lock) is
// on the hot spot and the bow reaches to the lower right.
void PaintKey(const paint::Canvas& canvas) {
  auto key = [](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kHot, kHot);
    cairo_rotate(cr, kPi / 4);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -2, -2.5, 26, 5);  // shaft
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, -3, 2, 4, 7);  // bit tooth
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, 4, 2, 3, 5);  // second tooth
    cairo_new_sub_path(cr);
    paint::Circle(cr, 29, 0, 7.5);  // bow
    cairo_restore(cr);
  };
  cairo_set_fill_rule(canvas.Cr(), CAIRO_FILL_RULE_WINDING);
  Solid(canvas, key, paint::kBrass);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_translate(cr, kHot, kHot);
  cairo_rotate(cr, kPi / 4);
  paint::Circle(cr, 29, 0, 3);
  paint::SetSource(cr, Hex(0x7A5A1E));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A hammer whose striking face is on the hot spot; `swing` turns it about
// that face. Its handle leaves the middle of the head towards the lower right.
void PaintHammer(const paint::Canvas& canvas, double swing, Rgb head) {
  constexpr double kHeadLength = 18;
  auto place = [swing](cairo_t* cr) {
    cairo_translate(cr, kHot, kHot);
    cairo_rotate(cr, swing);
  };
  auto handle = [&](cairo_t* cr) {
    cairo_save(cr);
    place(cr);
    paint::RoundedRect(cr, kHeadLength / 2 - 2.5, 0, 5, 26, 2.5);
    cairo_restore(cr);
  };
  auto hammerHead = [&](cairo_t* cr) {
    cairo_save(cr);
    place(cr);
    paint::RoundedRect(cr, 0, -6, kHeadLength, 12, 3);
    cairo_restore(cr);
  };
  Solid(canvas, handle, kHandle);
  Solid(canvas, hammerHead, head);
}

// A fly swatter: the mesh centred on the hot spot, the handle to the lower
// right. Open: raised and seen at a slant; closed: flat, with motion lines.
void PaintSwatter(const paint::Canvas& canvas, bool closed) {
  cairo_t* cr = canvas.Cr();
  const double squash = closed ? 1.0 : 0.7;
  auto handle = [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, kHot, kHot);
    cairo_rotate(c, -kPi / 4);
    paint::RoundedRect(c, -2, 10 * squash, 4, 26, 2);
    cairo_restore(c);
  };
  auto mesh = [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, kHot, kHot);
    cairo_rotate(c, -kPi / 4);
    cairo_scale(c, 1, squash);
    paint::RoundedRect(c, -11, -12, 22, 23, 6);
    cairo_restore(c);
  };
  Solid(canvas, handle, kHandle);
  Solid(canvas, mesh, Hex(0xE86A4A));
  // The mesh holes.
  cairo_save(cr);
  cairo_translate(cr, kHot, kHot);
  cairo_rotate(cr, -kPi / 4);
  cairo_scale(cr, 1, squash);
  paint::SetSource(cr, Hex(0x9E3A24), 0.8);
  cairo_set_line_width(cr, 1);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * 4, -9);
    cairo_line_to(cr, i * 4, 8);
    cairo_move_to(cr, -8, i * 4);
    cairo_line_to(cr, 8, i * 4);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  if (closed) {
    paint::SetSource(cr, Hex(0xFFFFFF), 0.85);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
      const double a = -kPi / 2 - 0.5 + 0.5 * i;
      cairo_move_to(cr, kHot + std::cos(a) * 19, kHot + std::sin(a) * 19);
      cairo_line_to(cr, kHot + std::cos(a) * 26, kHot + std::sin(a) * 26);
    }
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- hammer spell

const Rgb kIceHead = Hex(0xA9E6FA);

// The ice hammer waiting over the field: a target ring pulses on the hot spot
// and the hammer hovers above it. One pulse and one hover per loop.
constexpr int kSpellCursor = 96;

void IceHammer(cairo_t* cr, double x, double y, double angle, double alpha) {
  cairo_save(cr);
  cairo_push_group(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  paint::RoundedRect(cr, -3, 0, 6, 34, 3);
  paint::FillShape(cr, kHandle, 1.8);
  paint::RoundedRect(cr, -13, -8, 26, 14, 4);
  paint::FillShape(cr, kIceHead, 2.0);
  paint::SetSource(cr, Hex(0xFFFFFF), 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, -10, -5);
  cairo_line_to(cr, 6, -5);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void SpellCursor(cairo_t* cr, const FrameTime& time) {
  const double phase = time.Loop();
  const double c = kSpellCursor / 2.0;
  const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * phase);
  paint::GlowRing(cr, c, c, 11 + 3 * pulse, 3, kIceHead, 0.6 + 0.3 * pulse);
  paint::Sparkle(cr, c, c, 7, 4, Hex(0xFFFFFF), 0.8, 2 * kPi * phase / 4);
  // The hammer hangs just above and right of the target, its handle up and
  // to the right, ready to strike.
  IceHammer(cr, c + 12, c - 14 + 3 * std::sin(2 * kPi * phase), -3 * kPi / 4, 1.0);
}

// The strike, played once: the hammer draws back, swings down on the hot spot
// (the blow lands on frame 15), frost bursts, and it lifts away and fades.
// It turns about the hand at the end of its handle, down and right of the
// hot spot; `reach` is from the hand to the middle of the head.
constexpr int kStrike = 128;

void Strike(cairo_t* cr, const FrameTime& time) {
  const int frame = time.index + 1;  // numbered 1..30
  const double c = kStrike / 2.0;
  const double handX = c + 34;
  const double handY = c + 22;
  const double reach = std::hypot(34.0, 28.0);
  const double blow = std::atan2(-28.0, -34.0);  // the head's middle 6 px above the hot spot
  double angle;
  if (frame <= 10) {
    angle = blow + 0.3 + 0.9 * paint::EaseOut(frame / 10.0);
  } else if (frame <= 15) {
    const double u = (frame - 10) / 5.0;
    angle = blow + 1.2 * (1 - u * u);  // the swing speeds up into the blow
  } else {
    angle = blow + 0.4 * paint::EaseOut((frame - 15) / 15.0);
  }
  const double alpha = frame <= 22 ? 1.0 : 1.0 - (frame - 22) / 8.0;
  if (frame >= 15) {
    const double u = (frame - 15) / 15.0;
    paint::RadialGlow(cr, c, c, 18 + 30 * u, Hex(0xEAFBFF), 0.9 * (1 - u));
    paint::GlowRing(cr, c, c, 8 + 34 * paint::EaseOut(u), 3, kIceHead, 1 - u);
    for (int i = 0; i < 6; ++i) {
      const double a = 2 * kPi * i / 6;
      const double d = 8 + 30 * paint::EaseOut(u);
      paint::Snowflake(cr, c + std::cos(a) * d, c + std::sin(a) * d, 4, Hex(0xEAFBFF), 1 - u, a);
    }
  }
  // IceHammer draws its handle along its own +y, which a turn of
  // (direction from the hand to the head) + a quarter points at the hand.
  IceHammer(cr, handX + std::cos(angle) * reach, handY + std::sin(angle) * reach, angle + kPi / 2, alpha);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    const std::string folder = "images/hud/cursors/";
    auto write = [&](const char* name, const std::function<void(const paint::Canvas&)>& paintCursor) {
      paint::Canvas canvas(kCursor, kCursor);
      paintCursor(canvas);
      out.WritePng(Destination::Pak, folder + name + ".png", canvas.ToImage());
    };
    write("pointer_cursor", PaintPointer);
    write("pickup_cursor", PaintPickup);
    write("question_cursor", PaintQuestion);
    write("key_cursor", PaintKey);
    write("hammer_cursor", [](const paint::Canvas& c) { PaintHammer(c, -kPi / 5, paint::kIron); });
    write("hammer_down_cursor", [](const paint::Canvas& c) { PaintHammer(c, kPi / 6, paint::kIron); });
    write("hit_open_cursor", [](const paint::Canvas& c) { PaintSwatter(c, false); });
    write("hit_close_cursor", [](const paint::Canvas& c) { PaintSwatter(c, true); });
    WriteSequence(out,
                  {folder + "hammer_spell_cursor/hammer_spell_cursor_", 1, 30, 4, kSpellCursor, kSpellCursor},
                  SpellCursor);
    WriteSequence(out,
                  {folder + "hammer_spell_down_cursor/hammer_spell_down_cursor_", 1, 30, 4, kStrike, kStrike},
                  Strike);
  });
}
