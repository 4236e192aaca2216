// The walking boss without powers of its own (boss number 2): a chubby toad
// king in a crown, waddling to and fro on the bottom strip of the field.
//
// Every frame is one ToadPose; the sequences only say how the pose moves.
// Frames are 90 x 100, drawn top-left at the boss position, with the feet on
// y 94 and the body centred on x 45 so that turning keeps it in place.
#include <cmath>
#include <tuple>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 2;
constexpr FrameSize kSize{90, 100};
constexpr double kAxis = 45;
constexpr double kGround = 94;

constexpr Rgb kSkin = Hex(0x7E9B3A);
constexpr Rgb kSpots = Hex(0x5C7426);
constexpr Rgb kBelly = Hex(0xF0D58C);
constexpr Rgb kMouth = Hex(0x4A3A1A);
constexpr Rgb kGold = Hex(0xE8B830);
constexpr Rgb kRuby = Hex(0xD8343C);

struct ToadPose {
  double dx = 0;      // body shift, picture pixels (positive: backwards)
  double dy = 0;      // body lift, negative is up
  double turn = 1;    // horizontal scale: 1 faces left, -1 faces right
  double lean = 0;    // degrees; positive leans back
  double squash = 1;  // vertical scale of the body
  double step = 0;    // walk phase, one stride per unit
  double lift = 1;    // how high the feet rise while stepping
  double eyes = 1;    // 1 open, 0 shut
  bool knocked = false;
  double armsUp = 0;  // 0 hanging, 1 flung up
  // The crown relative to its seat on the head, and whether it has come off.
  double crownDx = 0;
  double crownDy = 0;
  double crownTilt = 0;
  bool crownOff = false;
};

void DrawCrown(Figure& f, double x, double y, double tilt) {
  f.Push(x, y, tilt);
  f.Solid(
      [](cairo_t* c) {
        cairo_move_to(c, -10, 4);
        cairo_line_to(c, -11, -7);
        cairo_line_to(c, -5, -2);
        cairo_line_to(c, 0, -10);
        cairo_line_to(c, 5, -2);
        cairo_line_to(c, 11, -7);
        cairo_line_to(c, 10, 4);
        cairo_close_path(c);
      },
      kGold, 1.6);
  f.Ellipse(0, 0, 2.2, 2.2, kRuby, 1.0);
  f.Pop();
}

void DrawFoot(Figure& f, double x, double y, Rgb skin) {
  f.Ellipse(x, y, 9, 4.5, skin, 1.8);
}

void DrawToad(Figure& f, const ToadPose& p) {
  f.GroundShadow(kAxis + p.dx, kGround, 36, 0.28);

  // Body space: origin at the belly centre, 32 px above the ground.
  f.Push(kAxis + p.dx, kGround - 32 + p.dy, p.lean, p.turn, p.squash);
  const double nearStep = Swing(p.step);
  const double nearLift = std::max(0.0, std::cos(2 * M_PI * p.step)) * 5 * p.lift;
  const double farLift = std::max(0.0, -std::cos(2 * M_PI * p.step)) * 5 * p.lift;
  const Rgb farSkin = Darker(kSkin, 0.25);

  DrawFoot(f, 6 - 8 * nearStep, 29 - farLift, farSkin);
  const double armSwing = 4 * nearStep;
  f.Limb(-4, 4, Lerp(-14 - armSwing, -10, p.armsUp), Lerp(16, -22, p.armsUp), 7, farSkin, 1.8);

  // Turning squeezes the face and limbs, not the round body.
  f.Ellipse(0, 0, 30 / std::abs(p.turn), 27, kSkin);
  f.Ellipse(-7, 9, 19, 15, kBelly, 1.5);
  f.Flat([](cairo_t* c) { cairo_arc(c, 14, -12, 4, 0, 2 * M_PI); }, kSpots, 0.8);
  f.Flat([](cairo_t* c) { cairo_arc(c, 21, 2, 3, 0, 2 * M_PI); }, kSpots, 0.8);
  f.Flat([](cairo_t* c) { cairo_arc(c, 6, -20, 2.5, 0, 2 * M_PI); }, kSpots, 0.8);

  // Eye domes on top of the head, the near one further forward.
  for (const auto& [x, y, r] : {std::tuple{2.0, -23.0, 8.0}, std::tuple{-15.0, -20.0, 9.0}}) {
    f.Push(x, y, 0, 1 / std::abs(p.turn), 1);
    f.Ellipse(0, 0, r, r, kSkin, 1.8);
    if (p.knocked) {
      f.CrossEye(0, -1, r * 0.45);
    } else {
      f.Eye(0, -1, r * 0.7, -0.7, 0.1, p.eyes);
    }
    f.Pop();
  }
  // A wide, slightly smug grin; an open "o" when knocked out.
  if (p.knocked) {
    f.Ellipse(-20, 2, 4, 3, kMouth, 1.2);
  } else {
    f.Stroke(
        [](cairo_t* c) {
          cairo_move_to(c, -29, -3);
          cairo_curve_to(c, -24, 4, -14, 6, -6, 2);
        },
        kMouth, 2.0);
  }

  DrawFoot(f, -6 + 8 * nearStep, 29 - nearLift, kSkin);
  f.Limb(-14, 5, Lerp(-25 + armSwing, -20, p.armsUp), Lerp(13, -20, p.armsUp), 7.5, kSkin, 1.8);
  if (!p.crownOff) DrawCrown(f, -6 + p.crownDx, -33 + p.crownDy, -8 + p.crownTilt);
  f.Pop();

  if (p.crownOff) DrawCrown(f, kAxis + p.crownDx, kGround - 4 + p.crownDy, p.crownTilt);
}

// Two steps per cycle: the body rises on each.
ToadPose WalkPose(int frame, int count) {
  ToadPose p;
  p.step = LoopPhase(frame, count);
  p.dy = -2.5 * (1 - std::cos(4 * M_PI * p.step)) / 2;
  p.lean = 3 * Swing(p.step);
  p.crownTilt = -2 * Swing(p.step);
  return p;
}

// A hop that flips the toad round in the air.
ToadPose TurnPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  ToadPose p;
  p.turn = TurnScale(t, 0.3);
  p.dy = -9 * std::sin(M_PI * t);
  p.squash = 1 + 0.06 * std::sin(M_PI * t);
  p.lift = 0;
  p.crownDy = -3 * std::sin(M_PI * t);
  return p;
}

// Knocked back, eyes squeezed shut, then shaking it off.
ToadPose HitPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  const double k = BlowCurve(t);
  ToadPose p;
  p.dx = 6 * k;
  p.lean = 16 * k;
  p.squash = 1 - 0.16 * k;
  p.eyes = 1 - k;
  p.armsUp = 0.7 * k;
  p.crownDy = -9 * std::sin(M_PI * Ease(t, 0, 0.7));
  p.crownTilt = 20 * k;
  p.lift = 0;
  return p;
}

// A jump of surprise, a flop onto the back; the crown rolls off.
ToadPose EndPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  ToadPose p;
  p.lift = 0;
  const double jump = std::sin(M_PI * Ease(t, 0, 0.35));
  p.dy = -14 * jump;
  p.armsUp = Ease(t, 0, 0.15) * (1 - Ease(t, 0.5, 0.8));
  p.eyes = 1 + 0.1 * jump;
  const double fall = Ease(t, 0.3, 0.7);
  p.lean = 165 * fall;
  p.dx = 6 * fall;
  p.dy += 4 * fall + -3 * std::sin(M_PI * Ease(t, 0.7, 0.85));
  p.knocked = t > 0.6;
  if (t > 0.25) {
    // The crown leaves the head and lands before the toad.
    const double c = Ease(t, 0.25, 0.9);
    p.crownOff = true;
    p.crownDx = Lerp(-10, -32, c);
    p.crownDy = -48 * std::sin(M_PI * c) * (1 - c * 0.4);
    p.crownTilt = -120 * c;
  }
  return p;
}

void Generate(ContentOutput& out) {
  WritePosedPair(out, kBoss, "walk", 24, kSize, kAxis, DrawToad, WalkPose);
  WritePosedPair(out, kBoss, "turn", 16, kSize, kAxis, DrawToad, TurnPose);
  WritePosedPair(out, kBoss, "hit", 12, kSize, kAxis, DrawToad, HitPose);
  WritePosedPair(out, kBoss, "end", 30, kSize, kAxis, DrawToad, EndPose);
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss),
               StoryPicture(1.5, kAxis, kGround, [](Figure& f) { DrawToad(f, EndPose(1, 1)); }));
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
