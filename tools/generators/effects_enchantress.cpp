// The enchantress who speaks the big tutorial dialogs: a full-screen picture
// drawn at (0, 0) over the field, and her blink drawn over it. She stands at
// the right edge, clear of the page frame in the middle of the screen, under
// a soft veil that darkens the corners so her pages read well.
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

const Rgb kSkin = Hex(0xF6D2B4);
const Rgb kHair = Hex(0xB5542C);
const Rgb kRobe = Hex(0x7E4DB8);
const Rgb kGold = Hex(0xE8B84A);

// Her face: the eyes' centres and size, shared by the portrait and the blink.
constexpr double kFaceX = 652;
constexpr double kFaceY = 178;
// The eyes sit kEyeDx either side of the face middle, at x 628 and 676, and 4 px above it at y
// 174; EyeShape, Face and Eyelids all read these, so moving the face moves the blink with it.
constexpr double kEyeDx = 24;
constexpr double kEyeY = kFaceY - 4;
constexpr double kEyeWidth = 13;
constexpr double kEyeHeight = 10;

// Builds an open almond path without painting it: from the left corner at cx − 13 over a curve
// whose control points rise 13 px, to the right corner, and back under a curve whose control
// points drop 11 px; callers fill, clip or outline it.
void EyeShape(cairo_t* cr, double cx) {
  cairo_move_to(cr, cx - kEyeWidth, kEyeY);
  cairo_curve_to(cr, cx - kEyeWidth * 0.5, kEyeY - kEyeHeight * 1.3, cx + kEyeWidth * 0.5,
                 kEyeY - kEyeHeight * 1.3, cx + kEyeWidth, kEyeY);
  cairo_curve_to(cr, cx + kEyeWidth * 0.5, kEyeY + kEyeHeight * 1.1, cx - kEyeWidth * 0.5,
                 kEyeY + kEyeHeight * 1.1, cx - kEyeWidth, kEyeY);
  cairo_close_path(cr);
}

// Centred on the 800×600 picture, the gradient is clear within 150 px and reaches half opacity at
// 520 px; a corner lies 500 px out, about (500 − 150) / 370 of the way, so it is darkened at
// roughly 0.47. It goes on first so everything else lies over it.
void Veil(cairo_t* cr) {
  paint::Gradient::Radial(400, 300, 150, 400, 300, 520, {{0, Hex(0x0E1E12), 0.0}, {1, Hex(0x0E1E12), 0.5}})
      .Paint(cr);
}

void Staff(const paint::Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  // A tapered pole leaning right, x 540–552 at the bottom edge and x 556–566 at y 170; the orb's
  // centre x 561 is the middle of its top, set 20 px above its end.
  auto pole = [](cairo_t* c) {
    cairo_move_to(c, 540, 600);
    cairo_line_to(c, 552, 600);
    cairo_line_to(c, 566, 170);
    cairo_line_to(c, 556, 170);
    cairo_close_path(c);
  };
  // The shape is drawn twice, once inside SoftShadow and once on cr for the fill, so the shadow
  // lies beneath the wood.
  paint::SoftShadow(canvas, pole);
  pole(cr);
  paint::FillWood(cr, {.base = Hex(0x8A5530), .vertical = true, .seed = 31});
  paint::LightFromTopLeft(cr);
  paint::Outline(cr, Hex(0x8A5530), 2.0);
  cairo_new_path(cr);
  paint::RadialGlow(cr, 561, 150, 70, Hex(0xA8F08A), 0.55);
  paint::GlossySphere(cr, 561, 150, 22, Hex(0x4FC46A));
  paint::Sparkle(cr, 574, 138, 16, 4, Hex(0xFFFFFF), 0.9, 0.3);
}

// Layers go back to front: hair, robe, collar, stars, neck, hand and sleeve; Face is painted
// later, so the head hides the hair's middle and the top of the neck.
void Body(const paint::Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  // Hair behind the head and shoulders.
  cairo_save(cr);
  // A 92 px circle centred 70 px below the face middle and stretched 1.55 tall: about y 105 to 391
  // at x 560–744.
  cairo_translate(cr, kFaceX, kFaceY + 70);
  cairo_scale(cr, 1.0, 1.55);
  paint::Circle(cr, 0, 0, 92);
  // Restoring before FillShape keeps the ellipse path but draws its outline unstretched.
  cairo_restore(cr);
  paint::FillShape(cr, kHair, 2.2);
  // The robe, widening to the bottom of the screen, with a golden collar.
  auto robe = [](cairo_t* c) {
    // The robe runs from shoulder points 70 px either side of the face at y 268 out to the
    // picture's bottom and right edges.
    cairo_move_to(c, kFaceX - 70, 268);
    cairo_curve_to(c, kFaceX - 120, 300, kFaceX - 150, 450, kFaceX - 170, 600);
    cairo_line_to(c, 800, 600);
    cairo_line_to(c, 800, 330);
    cairo_curve_to(c, kFaceX + 110, 290, kFaceX + 90, 268, kFaceX + 70, 268);
    cairo_close_path(c);
  };
  paint::SoftShadow(canvas, robe);
  robe(cr);
  paint::FillShape(cr, kRobe, 2.2);
  // The collar follows the neckline between the same shoulder points, then doubles back 30 px
  // inward and 6 px higher to close a band.
  cairo_move_to(cr, kFaceX - 70, 268);
  cairo_curve_to(cr, kFaceX - 30, 300, kFaceX + 30, 300, kFaceX + 70, 268);
  cairo_line_to(cr, kFaceX + 40, 262);
  cairo_curve_to(cr, kFaceX + 20, 280, kFaceX - 20, 280, kFaceX - 40, 262);
  cairo_close_path(cr);
  paint::FillShape(cr, kGold, 1.8);
  // Stars on the robe.
  for (int i = 0; i < 5; ++i) {
    // The i % 2 and i % 3 terms scatter the stars: x 542, 610, 638, 706, 734 against y 380, 435,
    // 490, 380, 435.
    paint::Sparkle(cr, kFaceX - 110 + 48 * i + 20 * (i % 2), 380 + 55 * (i % 3), 10, 4, Hex(0xFFE9A0), 0.8,
                   0.4);
  }
  // The neck and the hand on the staff.
  paint::RoundedRect(cr, kFaceX - 18, kFaceY + 40, 36, 52, 12);
  paint::FillShape(cr, kSkin, 2.0);
  // At y 330 the pole spans about x 550–561, so the hand circle wraps it; the sleeve, starting at
  // x 560, then covers the hand's right side.
  paint::Circle(cr, 556, 330, 17);
  paint::FillShape(cr, kSkin, 2.0);
  paint::RoundedRect(cr, 560, 300, 70, 44, 20);
  paint::FillShape(cr, kRobe, 2.0);
}

void Face(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, kFaceX, kFaceY);
  // Stretched 1.16 tall, the 54 px circle gives a head about 108 wide and 125 tall.
  cairo_scale(cr, 1.0, 1.16);
  paint::Circle(cr, 0, 0, 54);
  cairo_restore(cr);
  paint::FillShape(cr, kSkin, 2.2);
  for (int side : {-1, 1}) {
    paint::RadialGlow(cr, kFaceX + side * 34, kFaceY + 22, 16, Hex(0xF28C8C), 0.45);
    const double cx = kFaceX + side * kEyeDx;
    EyeShape(cr, cx);
    paint::SetSource(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    paint::Circle(cr, cx + 1.5, kEyeY, 7.5);
    paint::SetSource(cr, Hex(0x3E9A58));
    cairo_fill(cr);
    paint::Circle(cr, cx + 1.5, kEyeY, 3.8);
    paint::SetSource(cr, Hex(0x1E2A1A));
    cairo_fill(cr);
    paint::Circle(cr, cx - 1, kEyeY - 3, 2);
    paint::SetSource(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // Each cairo_fill above used up its path, so the almond is traced again for the outline, which
    // lies over the iris edge.
    EyeShape(cr, cx);
    paint::Outline(cr, Hex(0x8A4A2A), 2.0);
    cairo_new_path(cr);
    // Brows.
    cairo_move_to(cr, cx - 12, kEyeY - 19);
    cairo_curve_to(cr, cx - 4, kEyeY - 25, cx + 6, kEyeY - 25, cx + 13, kEyeY - 20);
    paint::SetSource(cr, Hex(0x8A3A1C));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Nose and a warm smile.
  paint::SetSource(cr, Hex(0xC98A6A));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, kFaceX + 2, kFaceY + 4);
  cairo_curve_to(cr, kFaceX + 6, kFaceY + 14, kFaceX + 2, kFaceY + 18, kFaceX - 2, kFaceY + 17);
  cairo_stroke(cr);
  cairo_move_to(cr, kFaceX - 16, kFaceY + 30);
  cairo_curve_to(cr, kFaceX - 6, kFaceY + 42, kFaceX + 10, kFaceY + 42, kFaceX + 18, kFaceY + 29);
  paint::SetSource(cr, Hex(0xB8484A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Fringe.
  cairo_move_to(cr, kFaceX - 56, kFaceY - 8);
  cairo_curve_to(cr, kFaceX - 50, kFaceY - 60, kFaceX + 40, kFaceY - 72, kFaceX + 58, kFaceY - 10);
  cairo_curve_to(cr, kFaceX + 40, kFaceY - 36, kFaceX + 10, kFaceY - 40, kFaceX - 6, kFaceY - 26);
  cairo_curve_to(cr, kFaceX - 24, kFaceY - 40, kFaceX - 44, kFaceY - 30, kFaceX - 56, kFaceY - 8);
  cairo_close_path(cr);
  paint::FillShape(cr, kHair, 2.0);
}

// Painted after Face, the brim, centred 48 px above the face middle and squashed to 0.26 of a 110
// px circle (about 220 wide, 57 tall), covers the top of the head.
void Hat(const paint::Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  auto brim = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, kFaceX, kFaceY - 48);
    cairo_scale(c, 1.0, 0.26);
    paint::Circle(c, 0, 0, 110);
    cairo_restore(c);
  };
  paint::SoftShadow(canvas, brim);
  brim(cr);
  paint::FillShape(cr, Hex(0x5E3A92), 2.2);
  // The cone, its tip bent over to the left.
  cairo_move_to(cr, kFaceX - 62, kFaceY - 52);
  cairo_curve_to(cr, kFaceX - 40, kFaceY - 120, kFaceX - 20, kFaceY - 170, kFaceX - 70, kFaceY - 168);
  cairo_curve_to(cr, kFaceX - 30, kFaceY - 200, kFaceX + 30, kFaceY - 140, kFaceX + 62, kFaceY - 52);
  cairo_close_path(cr);
  paint::FillShape(cr, kRobe, 2.2);
  cairo_move_to(cr, kFaceX - 60, kFaceY - 58);
  cairo_curve_to(cr, kFaceX - 20, kFaceY - 48, kFaceX + 20, kFaceY - 48, kFaceX + 60, kFaceY - 58);
  cairo_line_to(cr, kFaceX + 55, kFaceY - 74);
  cairo_curve_to(cr, kFaceX + 20, kFaceY - 66, kFaceX - 20, kFaceY - 66, kFaceX - 55, kFaceY - 74);
  cairo_close_path(cr);
  paint::FillShape(cr, kGold, 1.8);
  // The sparkle sits on the cone's bent tip, the point where its two curves meet.
  paint::Sparkle(cr, kFaceX - 70, kFaceY - 168, 14, 4, Hex(0xFFF2B0), 1.0, 0.2);
}

// One blink frame: the upper lids come down by `closed` (0 open, 1 shut).
void Eyelids(cairo_t* cr, double closed) {
  for (int side : {-1, 1}) {
    const double cx = kFaceX + side * kEyeDx;
    cairo_save(cr);
    EyeShape(cr, cx);
    cairo_clip(cr);
    // The lid is a skin-toned rectangle clipped to the eye, reaching from above the eye down to
    // edge = 161 + 24 × closed: 173 at 0.5, 174.2 at 0.55, the eye's middle, and 185 at 1.0, past
    // the lower curve, so the eye is covered.
    const double top = kEyeY - kEyeHeight * 1.3;
    const double edge = top + (kEyeHeight * 2.4) * closed;
    cairo_rectangle(cr, cx - kEyeWidth - 2, top - 2, 2 * kEyeWidth + 4, edge - top + 2);
    paint::SetSource(cr, paint::Darker(kSkin, 0.08));
    cairo_fill(cr);
    cairo_restore(cr);
    // The lash line along the lid's edge.
    cairo_move_to(cr, cx - kEyeWidth, std::min(edge, kEyeY + kEyeHeight * 0.3) - 1);
    cairo_curve_to(cr, cx - 4, edge + 1, cx + 4, edge + 1, cx + kEyeWidth,
                   std::min(edge, kEyeY + kEyeHeight * 0.3) - 1);
    paint::SetSource(cr, Hex(0x6A2E18));
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    const std::string folder = "images/mainmenu/story_menuparts/";
    paint::Canvas portrait(800, 600);
    // The staff goes before the body so the hand and sleeve lie over it.
    Veil(portrait.Cr());
    Staff(portrait);
    Body(portrait);
    Face(portrait.Cr());
    Hat(portrait);
    out.WritePng(Destination::Pak, folder + "enchantress_01.png", portrait.ToImage());
    // Four pictures played at 9 a second: closing, shut, shut, opening.
    const double closed[] = {0.55, 1.0, 1.0, 0.5};
    // Each blink frame is a separate 800×600 picture, so the lids line up with the portrait's eyes
    // when both are drawn at (0, 0); closed is indexed by time.index and needs one entry per
    // frame.
    WriteSequence(out, {folder + "enchantress_eyes/enchantress_eyes_", 1, 4, 2, 800, 600},
                  [&](cairo_t* cr, const FrameTime& time) { Eyelids(cr, closed[time.index]); });
  });
}
