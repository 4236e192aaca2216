// The flying boss (boss number 7): half elephant, half fly. A round grey
// elephant head with flapping ears, a curling trunk and two big glossy fly
// eyes, on a fly's striped body with four buzzing wings. It hovers above the
// field, and when beaten it reels, shakes itself and flies off the screen.
//
// Frames are 176 x 120, drawn top-left at the boss position, the body
// centred on x 88 (the bombs hit it between x 30 and 145), its wings reaching
// up to the top of the frame and its head near y 45: the game bursts the
// bombs for this boss 37 px below the frame's top.
#include <cmath>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 7;
constexpr FrameSize kSize{176, 120};
constexpr double kAxis = 88;
constexpr double kBodyY = 72;

constexpr Rgb kHide = Hex(0x8E9CBC);
constexpr Rgb kEar = Hex(0xE8A0B0);
constexpr Rgb kEyes = Hex(0xB8283C);
constexpr Rgb kThorax = Hex(0x3E8C7A);
constexpr Rgb kStripe = Hex(0xF0C848);
constexpr Rgb kWing = Hex(0xDCF2FF);
constexpr Rgb kLegs = Hex(0x2E4A44);
constexpr Rgb kTusk = Hex(0xFFF4DC);

struct FlyPose {
  double dx = 0;
  double dy = 0;
  double turn = 1;      // 1 faces left, -1 right
  double pitch = 0;     // degrees; negative dips the head
  double wing = 0;      // wing beat phase
  double wingSpan = 1;  // how far the beat swings
  double ear = 0;       // -1..1 ear flap
  double trunk = 0;     // -1..1 curl sway
  double eyes = 1;      // lids: 1 open, 0 shut
  bool dizzy = false;
  double stars = 0;
  double legs = 0;  // dangling swing phase
  bool sweat = false;
};

void DrawWing(Figure& f, double x, double y, double angle, double length, double alpha) {
  f.Push(x, y, angle);
  f.Path([&](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_curve_to(c, 10, -length * 0.45, 24, -length * 0.95, 14, -length);
    cairo_curve_to(c, 2, -length * 0.95, -6, -length * 0.5, 0, 0);
    cairo_close_path(c);
  });
  cairo_t* cr = f.Cr();
  SetSource(cr, kWing, 0.55 * alpha);
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0x7AA8C8), 0.9 * alpha);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  f.Stroke(
      [&](cairo_t* c) {
        cairo_move_to(c, 2, -3);
        cairo_curve_to(c, 8, -length * 0.4, 14, -length * 0.7, 13, -length * 0.92);
        cairo_move_to(c, 6, -length * 0.45);
        cairo_line_to(c, 0, -length * 0.7);
      },
      Hex(0x7AA8C8), 0.9, 0.6 * alpha);
  f.Pop();
}

void DrawLegsDangling(Figure& f, double phase) {
  for (int i = 0; i < 3; ++i) {
    const double x = 2 + i * 9;
    const double sway = 10 * std::sin(2 * M_PI * phase + i * 0.9);
    f.Push(x, 10, 15 + sway);
    f.Limb(0, 0, 0, 12, 2.6, kLegs, 1.0);
    f.Limb(0, 12, -4, 20, 2.2, kLegs, 1.0);
    f.Pop();
  }
}

void DrawElefly(Figure& f, const FlyPose& p) {
  cairo_t* cr = f.Cr();
  const double round = 1 / std::abs(p.turn);
  f.Push(kAxis + p.dx, kBodyY + p.dy, p.pitch, p.turn, 1);
  const double beat = Swing(p.wing);

  // Far wings behind everything.
  DrawWing(f, 6, -14, 20 + 30 * beat * p.wingSpan, 40, 0.7);
  DrawWing(f, 14, -12, 55 + 25 * beat * p.wingSpan, 31, 0.7);
  DrawLegsDangling(f, p.legs + 0.5);

  // Striped abdomen and the thorax.
  f.Push(40, 2, 12);
  f.Ellipse(0, 0, 30 * round, 17, kThorax);
  for (int i = -1; i <= 1; ++i) {
    f.Flat(
        [&](cairo_t* c) {
          cairo_save(c);
          cairo_translate(c, i * 13, 0);
          cairo_scale(c, 4, 15.5 - 3 * std::abs(i));
          cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
          cairo_restore(c);
        },
        kStripe, 0.9);
  }
  f.Pop();
  f.Ellipse(8, 0, 20 * round, 17, Darker(kThorax, 0.1));
  DrawLegsDangling(f, p.legs);

  // Elephant head: far ear, skull, trunk, tusk, near ear, eyes.
  f.Push(-22, -4);
  f.Push(10, -6, -10 - 20 * p.ear);
  f.Ellipse(6, 0, 14 * round, 17, Darker(kEar, 0.15), 1.8);
  f.Pop();
  f.Ellipse(0, 0, 24 * round, 22, kHide);
  // Wrinkles across the trunk's root.
  f.Push(-18, 8, -30 + 12 * p.trunk);
  const double curl = 0.6 + 0.4 * p.trunk;
  f.Solid(
      [&](cairo_t* c) {
        cairo_move_to(c, -6, -7);
        cairo_curve_to(c, -16, 4, -14, 20, -6, 28 * curl + 4);
        cairo_curve_to(c, -2, 32 * curl + 4, 6, 30 * curl, 4, 24 * curl);
        cairo_curve_to(c, 0, 26 * curl, -4, 20, -2, 12);
        cairo_curve_to(c, 0, 4, 6, 0, 7, -5);
        cairo_close_path(c);
      },
      kHide, 1.8);
  for (int i = 0; i < 3; ++i) {
    const double y = 3 + i * 5;
    f.Stroke(
        [&](cairo_t* c) {
          cairo_move_to(c, -12 + i * 0.5, y);
          cairo_line_to(c, -4, y + 1);
        },
        Darker(kHide, 0.35), 1.0, 0.7);
  }
  f.Pop();
  f.Limb(-12, 12, -22, 18, 4, kTusk, 1.4);
  // Big fly eyes, glossy, with lids that close when hurt.
  for (const auto& [ex, ey, er] : {std::tuple{-2.0, -12.0, 9.0}, std::tuple{-14.0, -8.0, 8.0}}) {
    double x = ex;
    double y = ey;
    f.ToPicture(x, y);
    if (p.dizzy) {
      GlossySphere(cr, x, y, er, kEyes, {.highlight = 0.6});
      f.Push(ex, ey, 0, round, 1);
      f.Stroke(
          [&](cairo_t* c) {
            for (int i = 0; i <= 14; ++i) {
              const double a = i * 0.8 + p.stars * 6;
              const double r = er * 0.06 * i;
              i == 0 ? cairo_move_to(c, 0, 0) : cairo_line_to(c, std::cos(a) * r, std::sin(a) * r);
            }
          },
          Hex(0xFFE0E6), 1.2);
      f.Pop();
    } else {
      GlossySphere(cr, x, y, er, kEyes);
      if (p.eyes < 0.95) {
        // The lid comes down from the top.
        f.Push(ex, ey, 0, round, 1);
        f.Solid(
            [&](cairo_t* c) {
              const double lid = -er + 2 * er * (1 - p.eyes);
              cairo_arc(c, 0, 0, er + 0.5, M_PI, 2 * M_PI);
              cairo_line_to(c, er + 0.5, lid);
              cairo_line_to(c, -er - 0.5, lid);
              cairo_close_path(c);
            },
            kHide, 1.4);
        f.Pop();
      }
    }
  }
  // Near ear, in front of the head's far side.
  f.Push(8, 2, 10 + 25 * p.ear);
  f.Ellipse(8, 4, 13 * round, 16, kHide, 1.8);
  f.Ellipse(8, 5, 8 * round, 11, kEar, 1.2);
  f.Pop();
  if (p.sweat) {
    f.Solid(
        [](cairo_t* c) {
          cairo_move_to(c, 8, -24);
          cairo_curve_to(c, 12, -18, 13, -14, 10, -13);
          cairo_curve_to(c, 7, -13, 6, -17, 8, -24);
          cairo_close_path(c);
        },
        Hex(0x8AD4FF), 1.0);
  }
  f.Pop();

  // Near wings over the body.
  DrawWing(f, 4, -16, -5 + 35 * beat * p.wingSpan, 46, 1);
  DrawWing(f, 12, -14, 35 + 30 * beat * p.wingSpan, 34, 1);
  f.Pop();

  if (p.dizzy) {
    double hx = kAxis + p.dx - 26;
    const double hy = kBodyY + p.dy - 34;
    if (f.Mirrored()) hx = 2 * kAxis - hx;
    DizzyStars(cr, hx, hy, 18, 5, 4, p.stars);
  }
}

// Hovering: the wings beat four times per loop, the body bobs once.
FlyPose HoverPose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  FlyPose p;
  p.wing = 4 * t;
  p.dy = 3 * Swing(t);
  p.ear = 0.5 * Swing(t + 0.2);
  p.trunk = 0.6 * Swing(t + 0.4);
  p.legs = t;
  p.pitch = 2 * Swing(t);
  return p;
}

FlyPose TurnPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  FlyPose p;
  p.turn = TurnScale(t, 0.3);
  p.wing = 4 * t;
  p.dy = -5 * std::sin(M_PI * t);
  p.trunk = std::sin(M_PI * t);
  p.legs = t;
  return p;
}

FlyPose HitPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  const double k = BlowCurve(t);
  FlyPose p;
  p.wing = 3 * t;
  p.wingSpan = 1 + 0.5 * k;
  p.dx = 6 * k;
  p.dy = -4 * k;
  p.pitch = 14 * k;
  p.eyes = 1 - k;
  p.ear = k;
  p.trunk = -k;
  p.legs = 2 * t;
  return p;
}

// Reeling with stars round its head, then it shakes itself and leans into
// flight, ready to make off: the last frame is the first of the escape.
FlyPose ReelPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  FlyPose p;
  const double daze = Ease(t, 0, 0.1) * (1 - Ease(t, 0.65, 0.75));
  p.dizzy = daze > 0.5;
  p.stars = 2 * t;
  p.wing = 5 * t;
  p.wingSpan = Lerp(1, 0.5, daze);
  p.pitch = 12 * std::sin(4 * M_PI * t) * daze + Lerp(0, -12, Ease(t, 0.75, 1));
  p.dy = 6 * daze + 2 * std::sin(6 * M_PI * t) * daze;
  p.ear = Swing(5 * t) * Ease(t, 0.7, 0.8) * (1 - Ease(t, 0.85, 0.95));
  p.trunk = Lerp(-0.5, 1, Ease(t, 0.75, 1));
  p.legs = t;
  p.sweat = t > 0.8;
  return p;
}

// Making off: head down, trunk streaming back, wings a blur.
FlyPose EscapePose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  FlyPose p;
  p.wing = 6 * t;
  p.wingSpan = 1.2;
  p.pitch = -12 + 2 * Swing(t);
  p.dy = 2 * Swing(2 * t);
  p.trunk = 1;
  p.ear = -0.6 + 0.3 * Swing(2 * t);
  p.legs = 2 * t;
  p.sweat = true;
  return p;
}

void Generate(ContentOutput& out) {
  WritePosedPair(out, kBoss, "walk", 16, kSize, kAxis, DrawElefly, HoverPose);
  WritePosedPair(out, kBoss, "turn", 16, kSize, kAxis, DrawElefly, TurnPose);
  WritePosedPair(out, kBoss, "hit", 12, kSize, kAxis, DrawElefly, HitPose);
  WritePosedPair(out, kBoss, "end", 36, kSize, kAxis, DrawElefly, ReelPose);
  // Beaten, it sits dazed in the clearing.
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss),
               StoryPicture(1.15, kAxis, kBodyY + 34, [](Figure& f) { DrawElefly(f, ReelPose(9, 36)); }));
  WritePosedPair(out, kBoss, "fly", 12, kSize, kAxis, DrawElefly, EscapePose);
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
