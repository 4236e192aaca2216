// The flying bee: body and wings as separate loops of 30 frames, always
// facing right. The game draws the wings twice (the second time additively),
// so they are pale and thin; it draws every frame centred on the bee, and the
// carried ball hangs 39 px below that centre.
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
constexpr int kFrame = 84;  // the first wings frame is the click box
constexpr double kCentre = kFrame / 2.0;
constexpr int kFrames = 30;

const Rgb kBeeYellow = Hex(0xF6C431);
const Rgb kBeeStripe = Hex(0x4A3222);  // warm dark brown, not black
const Rgb kWing = Hex(0xDDF2FF);

struct BeePose {
  double bob = 0;         // vertical offset of the whole bee
  double tilt = 0;        // body rotation, radians
  double wingBeat = 0;    // 0..1 through one beat
  bool dizzy = false;     // struck: crossed eyes and stars
  double starTurn = 0;    // where the dizzy stars are on their circle
  bool carrying = false;  // legs reach down to hold a ball
};

BeePose FlyingPose(const FrameTime& time) {
  const double phase = time.Loop();
  return {.bob = 2.5 * std::sin(2 * kPi * 2 * phase),
          .tilt = 0.06 * std::sin(2 * kPi * phase),
          .wingBeat = std::fmod(phase * 6, 1.0)};
}

BeePose StruckPose(const FrameTime& time) {
  const double phase = time.Loop();
  return {.bob = 3 * std::sin(2 * kPi * 3 * phase),
          .tilt = 0.35 + 0.15 * std::sin(2 * kPi * 2 * phase),
          .wingBeat = std::fmod(phase * 10, 1.0),
          .dizzy = true,
          .starTurn = phase};
}

BeePose CarryingPose(const FrameTime& time) {
  BeePose pose = FlyingPose(time);
  pose.bob *= 0.6;  // heavier: it bobs less and flaps faster
  pose.wingBeat = std::fmod(time.Loop() * 8, 1.0);
  pose.carrying = true;
  return pose;
}

// Moves the origin to the bee's middle with its bob and tilt.
void PlaceBee(cairo_t* cr, const BeePose& pose) {
  cairo_translate(cr, kCentre, kCentre + pose.bob);
  cairo_rotate(cr, pose.tilt);
}

void Wings(cairo_t* cr, const BeePose& pose) {
  PlaceBee(cr, pose);
  // Each wing swings about its root on the back; the beat is a smooth sine.
  const double swing = std::sin(2 * kPi * pose.wingBeat);
  for (int wing = 0; wing < 2; ++wing) {
    cairo_save(cr);
    cairo_translate(cr, wing == 0 ? -2 : 4, -12);
    cairo_rotate(cr, -0.5 - 0.55 * swing + (wing == 0 ? -0.35 : 0.15));
    cairo_scale(cr, 1.0, 0.55 + 0.45 * std::abs(swing));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -15);
    cairo_scale(cr, 0.55, 1.0);
    paint::Circle(cr, 0, 0, 16);
    cairo_restore(cr);
    paint::Gradient::Linear(0, 0, 0, -31, {{0, kWing, 0.35}, {1, Hex(0xFFFFFF), 0.6}}).FillPreserve(cr);
    paint::SetSource(cr, Hex(0x8FB8D8), 0.7);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Two veins.
    paint::SetSource(cr, Hex(0x9FC4E0), 0.5);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, -2, -26);
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 4, -22);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void Legs(cairo_t* cr, bool carrying) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::SetSource(cr, kBeeStripe);
  cairo_set_line_width(cr, 2.2);
  for (int i = 0; i < 3; ++i) {
    const double x = -6 + 7 * i;
    cairo_move_to(cr, x, 10);
    if (carrying) {
      // Reaching down round the ball (its top is 27 px below the centre).
      const double spread = (i - 1) * 7;
      cairo_curve_to(cr, x, 18, x + spread, 22, x + spread * 1.2, 28);
    } else {
      cairo_curve_to(cr, x - 2, 16, x - 5, 18, x - 6, 21);
    }
  }
  cairo_stroke(cr);
}

void Body(cairo_t* cr, const BeePose& pose) {
  PlaceBee(cr, pose);
  Legs(cr, pose.carrying);
  // Stinger behind.
  cairo_move_to(cr, -22, 2);
  cairo_line_to(cr, -31, 5);
  cairo_line_to(cr, -21, 8);
  cairo_close_path(cr);
  paint::FillShape(cr, Hex(0x6B4A34), 1.5);
  // Round striped abdomen.
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.78);
  paint::Circle(cr, -4, 4, 20);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  paint::SetSource(cr, kBeeYellow);
  cairo_fill(cr);
  paint::SetSource(cr, kBeeStripe);
  for (double x : {-16.0, -6.0, 4.0}) {
    cairo_rectangle(cr, x, -20, 5, 40);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.78);
  paint::Circle(cr, -4, 4, 20);
  cairo_restore(cr);
  paint::LightFromTopLeft(cr, 0.45, 0.3);
  paint::Outline(cr, kBeeYellow, 2.0);
  cairo_new_path(cr);
  // Head with a big friendly eye, and antennae.
  paint::Circle(cr, 17, -2, 11);
  paint::FillShape(cr, Hex(0x5A3C28), 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::SetSource(cr, Hex(0x3A2618));
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, 17, -12);
  cairo_curve_to(cr, 17, -18, 21, -22, 25, -22);
  cairo_move_to(cr, 21, -11);
  cairo_curve_to(cr, 23, -16, 28, -18, 31, -17);
  cairo_stroke(cr);
  paint::Circle(cr, 25, -22, 2);
  paint::Circle(cr, 31, -17, 2);
  cairo_fill(cr);
  if (pose.dizzy) {
    // Crossed-out eye.
    paint::SetSource(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, 18, -6);
    cairo_line_to(cr, 24, 0);
    cairo_move_to(cr, 24, -6);
    cairo_line_to(cr, 18, 0);
    cairo_stroke(cr);
  } else {
    paint::Circle(cr, 21, -3, 4.5);
    paint::SetSource(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    paint::Circle(cr, 22.5, -3, 2.4);
    paint::SetSource(cr, Hex(0x1E140C));
    cairo_fill(cr);
    paint::Circle(cr, 23.3, -4, 0.9);
    paint::SetSource(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  // A smile.
  paint::SetSource(cr, Hex(0xF5D9B8));
  cairo_set_line_width(cr, 1.3);
  cairo_arc(cr, 22, 2, 4, 0.2, kPi * 0.7);
  cairo_stroke(cr);
  if (pose.dizzy) {
    // Three little stars circling the head.
    for (int k = 0; k < 3; ++k) {
      const double a = 2 * kPi * (pose.starTurn + k / 3.0);
      const double x = 14 + std::cos(a) * 13;
      const double y = -24 + std::sin(a) * 4;
      paint::Sparkle(cr, x, y, 5, 4, Hex(0xFFE27A), 1.0, a);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    const std::string folder = "images/effects/flying_bee/";
    auto write = [&](const std::string& name, auto pose, void (*draw)(cairo_t*, const BeePose&)) {
      WriteSequence(out, {folder + name + "/" + name + "_", 1, kFrames, 4, kFrame, kFrame},
                    [&](cairo_t* cr, const FrameTime& time) { draw(cr, pose(time)); });
    };
    write("fat_bee_fly_right_wings", FlyingPose, Wings);
    write("fat_bee_fly_right", FlyingPose, Body);
    write("fat_bee_hit_right_wings", StruckPose, Wings);
    write("fat_bee_hit_right", StruckPose, Body);
    write("fat_bee_eat_right", CarryingPose, Body);
  });
}
