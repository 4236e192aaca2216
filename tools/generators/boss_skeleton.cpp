// The skeleton boss (boss number 5): a rattling, grinning skeleton with a
// round wooden shield. After every hit it lifts the shield over its head like
// an umbrella, so the bombs burst on the wood, and walks on under it.
//
// Frames are 90 x 100, drawn top-left at the boss position, feet on y 94,
// body centred on x 45. The raised shield lies across the top of the frame,
// where the game moves the bombs' bursting line while the skeleton hides.
#include <cmath>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 5;
constexpr FrameSize kSize{90, 100};
constexpr double kAxis = 45;
constexpr double kGround = 94;
constexpr double kScale = 0.9;  // drawn 100 px tall, fitted under the raised shield

constexpr Rgb kBone = Hex(0xEDE3C8);
constexpr Rgb kSocket = Hex(0x3A2A36);
constexpr Rgb kGlow = Hex(0xFFB23C);
constexpr Rgb kBrassRim = kBrass;
constexpr Rgb kFlower = Hex(0xE85A9A);

struct SkelPose {
  double dx = 0;
  double dy = 0;
  double turn = 1;       // 1 faces left, -1 right
  double lean = 0;       // degrees, positive leans back
  double step = 0;       // walk phase
  double stride = 1;     // 0 stands still
  double shield = 0;     // 0 at its side, 1 held over the head
  double jaw = 0;        // 0 shut, 1 dropped
  double skullLift = 0;  // the skull jumping off the neck
  double skullTilt = 0;
  double eyes = 1;      // glow of the pupils; 0 dark
  bool dizzy = false;   // spiral pupils
  double collapse = 0;  // 0 standing, 1 a heap of bones
};

void DrawShieldFace(Figure& f, double x, double y, double rx, double ry, double degrees) {
  f.Push(x, y, degrees);
  f.Path([&](cairo_t* c) {
    cairo_save(c);
    cairo_scale(c, std::max(rx, 0.5), std::max(ry, 0.5));
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c);
  });
  cairo_t* cr = f.Cr();
  FillWood(cr, {.base = kWood, .grainScale = 0.6, .vertical = true, .seed = 5});
  LightFromTopLeft(cr, 0.3, 0.35);
  SetSource(cr, OutlineOf(kBrassRim));
  cairo_set_line_width(cr, 4.2);
  cairo_stroke_preserve(cr);
  SetSource(cr, kBrassRim);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  f.Ellipse(0, 0, rx * 0.22, ry * 0.22, kBrassRim, 1.4);
  f.Pop();
}

void DrawSkull(Figure& f, const SkelPose& p) {
  // Cranium, cheek and the hinged jaw, facing left.
  f.Ellipse(0, 0, 14, 13, kBone);
  f.Solid(
      [&](cairo_t* c) {
        cairo_move_to(c, -11, 7);
        cairo_line_to(c, -10, 12 + 5 * p.jaw);
        cairo_curve_to(c, -4, 16 + 6 * p.jaw, 5, 15 + 4 * p.jaw, 8, 9);
        cairo_close_path(c);
      },
      kBone, 1.8);
  // Teeth on the upper row.
  for (int i = 0; i < 4; ++i) {
    const double tx = -9 + i * 3.5;
    f.Stroke(
        [&](cairo_t* c) {
          cairo_move_to(c, tx, 7.5);
          cairo_line_to(c, tx, 10.5);
        },
        Darker(kBone, 0.45), 1.0);
  }
  f.Ellipse(-7, -1, 4.2, 4.8, kSocket, 1.0);
  f.Ellipse(3, -2, 3.8, 4.6, kSocket, 1.0);
  if (p.dizzy) {
    for (const double ex : {-7.0, 3.0}) {
      f.Stroke(
          [&](cairo_t* c) {
            for (int i = 0; i <= 12; ++i) {
              const double a = i * 0.9;
              const double r = 0.25 * i;
              i == 0 ? cairo_move_to(c, ex, -1.5)
                     : cairo_line_to(c, ex + std::cos(a) * r, -1.5 + std::sin(a) * r);
            }
          },
          kGlow, 1.0);
    }
  } else if (p.eyes > 0.05) {
    f.Ellipse(-8, -1, 1.6, 1.6 * p.eyes, kGlow, 0);
    f.Ellipse(2, -2, 1.5, 1.5 * p.eyes, kGlow, 0);
  }
  f.Ellipse(-13, 3, 1.4, 2, Darker(kBone, 0.5), 0);  // nose hole
  // A jungle flower tucked behind the "ear": it is a friendly skeleton.
  f.Ellipse(9, -9, 3.5, 3.5, kFlower, 1.2);
  f.Ellipse(9, -9, 1.3, 1.3, Hex(0xFFD84A), 0.8);
}

void DrawLeg(Figure& f, double hipX, double hipY, double phase, double stride, double lift, Rgb bone) {
  const double footX = hipX - 9 * Swing(phase) * stride;
  const double up = std::max(0.0, std::cos(2 * M_PI * phase)) * 5 * stride * lift;
  const double kneeX = (hipX + footX) / 2 - 3;
  const double kneeY = hipY + 16 - up * 0.5;
  f.Limb(hipX, hipY, kneeX, kneeY, 4, bone, 1.6);
  f.Limb(kneeX, kneeY, footX, hipY + 31 - up, 3.6, bone, 1.6);
  f.Limb(footX - 6, hipY + 32 - up, footX + 2, hipY + 32 - up, 4, bone, 1.6);
}

void DrawSkeleton(Figure& f, const SkelPose& p) {
  const double c = p.collapse;
  f.GroundShadow(kAxis + p.dx, kGround, 22 + 10 * c, 0.28);
  f.Push(kAxis + p.dx, kGround + p.dy, 0, p.turn * kScale, kScale);
  const Rgb farBone = Darker(kBone, 0.18);

  // Heap of bones forming as the skeleton collapses.
  const double sink = 26 * Ease(c, 0.1, 0.7);  // how far the pelvis drops
  const double hipY = -32 + sink;

  // Shield in the far hand while it hangs at the side.
  const double s = p.shield;
  const bool overhead = s > 0.5;

  // Far leg and arm.
  if (c < 0.6) DrawLeg(f, 3, hipY, p.step + 0.5, p.stride * (1 - c), 1, farBone);
  f.Push(0, hipY, p.lean * (1 - c) + 25 * Ease(c, 0.3, 0.8));
  // Spine and ribs from the pelvis up.
  f.Limb(0, 0, 0, -26, 3.4, kBone, 1.6);
  f.Ellipse(0, 2, 9, 5, kBone, 1.8);
  for (int i = 0; i < 3; ++i) {
    const double ry = -23 + i * 5.5;
    f.Stroke(
        [&](cairo_t* cc) {
          cairo_move_to(cc, -9 + i, ry);
          cairo_curve_to(cc, -6, ry - 3, 6, ry - 3, 9 - i, ry);
        },
        OutlineOf(kBone), 4.6);
    f.Stroke(
        [&](cairo_t* cc) {
          cairo_move_to(cc, -9 + i, ry);
          cairo_curve_to(cc, -6, ry - 3, 6, ry - 3, 9 - i, ry);
        },
        kBone, 2.6);
  }
  // Arms: swinging while walking, both up under a raised shield.
  const double swing = 30 * Swing(p.step) * p.stride;
  const double farArm = Lerp(-10 - swing, 160, s);
  const double nearArm = Lerp(-10 + swing, 150, s);
  f.Push(5, -24, farArm);
  f.Limb(0, 0, 0, 14, 3.2, farBone, 1.5);
  f.Limb(0, 14, -2, 25, 3, farBone, 1.5);
  f.Pop();
  if (!overhead) {
    // At the side the shield hangs from the far hand, face on.
    DrawShieldFace(f, Lerp(8, 0, s * 2), Lerp(-12, -50, s * 2), Lerp(16, 26, s * 2), Lerp(16, 8, s * 2),
                   Lerp(0, -4, s * 2));
  }
  // The skull sits on the neck unless it has just jumped off it.
  f.Push(-2 + p.skullLift * 0.2, -40 - p.skullLift, p.skullTilt);
  DrawSkull(f, p);
  f.Pop();
  f.Push(-5, -24, nearArm);
  f.Limb(0, 0, 0, 14, 3.4, kBone, 1.6);
  f.Limb(0, 14, -2, 25, 3.2, kBone, 1.6);
  f.Ellipse(-2, 26, 3, 3, kBone, 1.4);
  f.Pop();
  if (overhead) DrawShieldFace(f, 0, Lerp(-50, -58, s * 2 - 1), 26, 8, -4);
  f.Pop();
  if (c < 0.6) DrawLeg(f, -3, hipY, p.step, p.stride * (1 - c), 1, kBone);
  if (c >= 0.6) {
    // Loose leg bones lying in front.
    f.Limb(-24, -4, -6, -3, 4, kBone, 1.6);
    f.Limb(4, -3, 22, -5, 4, farBone, 1.6);
  }
  f.Pop();
}

// Bony strides; the skull bobs and the jaw clacks.
SkelPose WalkPose(double t, double shield) {
  SkelPose p;
  p.step = t;
  p.shield = shield;
  p.dy = -2 * std::abs(std::sin(2 * M_PI * t));
  p.jaw = 0.3 * std::max(0.0, Swing(2 * t));
  p.skullTilt = 4 * Swing(t);
  p.lean = -3;
  return p;
}

SkelPose TurnPose(double t, double shield) {
  SkelPose p;
  p.turn = TurnScale(t);
  p.stride = 0;
  p.shield = shield;
  p.dy = -5 * std::sin(M_PI * t);
  p.skullTilt = 10 * std::sin(M_PI * t);
  return p;
}

// The bones rattle: the skull hops off the neck, the jaw drops, eyes spin.
SkelPose HitPose(double t) {
  const double k = BlowCurve(t);
  SkelPose p;
  p.stride = 0;
  p.dx = 4 * k;
  p.lean = 14 * k;
  p.skullLift = 12 * std::sin(M_PI * Ease(t, 0, 0.6));
  p.skullTilt = 25 * k;
  p.jaw = k;
  p.dizzy = t > 0.1 && t < 0.75;
  return p;
}

// The skeleton sags into a heap; the skull lands on top, grinning dizzily.
SkelPose EndPose(double t) {
  SkelPose p;
  p.stride = 0;
  p.collapse = Ease(t, 0.15, 0.85);
  p.jaw = 0.5 + 0.5 * std::sin(M_PI * Ease(t, 0, 0.3));
  p.skullLift = 16 * std::sin(M_PI * Ease(t, 0.2, 0.7));
  p.skullTilt = Lerp(0, -35, Ease(t, 0.2, 0.9));
  p.dizzy = t > 0.3;
  return p;
}

void Generate(ContentOutput& out) {
  auto pair = [&](std::string_view action, int count, auto pose) {
    WritePosedPair(out, kBoss, action, count, kSize, kAxis, DrawSkeleton, pose);
  };
  pair("walk", 24, [](int i, int n) { return WalkPose(LoopPhase(i, n), 0); });
  pair("turn", 16, [](int i, int n) { return TurnPose(OnceProgress(i, n), 0); });
  pair("hit", 12, [](int i, int n) { return HitPose(OnceProgress(i, n)); });
  pair("end", 30, [](int i, int n) { return EndPose(OnceProgress(i, n)); });
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss),
               StoryPicture(1.5, kAxis, kGround, [](Figure& f) { DrawSkeleton(f, EndPose(1)); }));
  pair("shield_walk", 24, [](int i, int n) { return WalkPose(LoopPhase(i, n), 1); });
  pair("shield_turn", 16, [](int i, int n) { return TurnPose(OnceProgress(i, n), 1); });
  // "Down" brings the shield down over the head; "up" takes it away again.
  pair("shield_down", 12, [](int i, int n) {
    SkelPose p = WalkPose(0, Ease(OnceProgress(i, n)));
    p.stride = 0;
    return p;
  });
  pair("shield_up", 12, [](int i, int n) {
    SkelPose p = WalkPose(0, 1 - Ease(OnceProgress(i, n)));
    p.stride = 0;
    return p;
  });
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
