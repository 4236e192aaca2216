// The snowman boss (boss number 6): three snowballs, a bucket for a hat, a
// carrot nose and twig arms. It hops along instead of walking, stamps the
// ground in its spell so the screen shakes, and falls apart when beaten.
//
// Frames are 90 x 100, drawn top-left at the boss position, ground on y 94,
// body centred on x 45. The spell runs 40 frames and stamps where the game
// shakes the screen: as its frame position passes 24 (the 25th picture).
#include <cmath>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 6;
constexpr FrameSize kSize{90, 100};
constexpr double kAxis = 45;
constexpr double kGround = 94;
constexpr double kScale = 0.84;  // the snowman is drawn at 100 px tall and fitted in
constexpr int kSpellFrames = 40;
constexpr int kStampIndex = 24;  // frame position, counted from 0

constexpr Rgb kSnow = Hex(0xF2F8FF);
constexpr Rgb kCoal = Hex(0x2E2A30);
constexpr Rgb kCarrot = Hex(0xF08A24);
constexpr Rgb kTwig = Hex(0x7A4E2C);
constexpr Rgb kScarf = Hex(0xD6443A);
constexpr Rgb kBucket = Hex(0x5C7FA8);
constexpr Rgb kFrost = Hex(0xBFEFFF);

struct SnowPose {
  double dx = 0;
  double dy = 0;        // the whole snowman, negative is up
  double turn = 1;      // 1 faces left, -1 right
  double lean = 0;      // degrees, positive leans back
  double squash = 1;    // of the bottom ball (landing, melting)
  double roll = 0;      // degrees the bottom ball has rolled
  double armRaise = 0;  // 0 down, 1 raised over the head
  double armWave = 0;   // small twitch of the twigs
  double eyes = 1;      // 1 open, 0 squeezed shut
  bool knocked = false;
  double hatLift = 0;  // the bucket hopping off the head
  double hatTilt = 0;
  double scarfSwing = 0;  // -1..1
  double magic = 0;       // frost glow in the hands, 0..1
  // Falling apart: 0 whole, 1 the head and middle ball lie on the ground.
  double apart = 0;
  double melt = 0;  // 0..1, the bottom ball slumping into a drift
};

void DrawHat(Figure& f, double x, double y, double degrees) {
  f.Push(x, y, degrees);
  f.Solid(
      [](cairo_t* c) {
        cairo_move_to(c, -11, 0);
        cairo_line_to(c, -8, -14);
        cairo_line_to(c, 8, -14);
        cairo_line_to(c, 11, 0);
        cairo_close_path(c);
      },
      kBucket, 1.8);
  f.Limb(-12, 0, 12, 0, 4, Darker(kBucket, 0.2), 1.4);
  f.Pop();
}

void DrawTwigArm(Figure& f, double shoulderX, double shoulderY, double angle, double wave, Rgb colour) {
  f.Push(shoulderX, shoulderY, angle);
  f.Limb(0, 0, -22, 0, 3.5, colour, 1.2);
  f.Limb(-14, 0, -20, -6 + wave, 2.6, colour, 1.0);
  f.Limb(-20, 0, -27, 3 - wave, 2.4, colour, 1.0);
  f.Limb(-21, 0, -27, -4 + wave * 0.5, 2.4, colour, 1.0);
  f.Pop();
}

void DrawHead(Figure& f, double x, double y, const SnowPose& p, double degrees) {
  f.Push(x, y, degrees);
  f.Ellipse(0, 0, 12 / std::abs(p.turn), 12, kSnow);
  if (p.knocked) {
    f.CrossEye(-8, -3, 2.2);
    f.CrossEye(0, -4, 2.2);
  } else if (p.eyes < 0.3) {
    f.Stroke(
        [](cairo_t* c) {
          cairo_move_to(c, -10, -3);
          cairo_line_to(c, -6, -3);
        },
        kCoal, 1.8);
    f.Stroke(
        [](cairo_t* c) {
          cairo_move_to(c, -2, -4);
          cairo_line_to(c, 2, -4);
        },
        kCoal, 1.8);
  } else {
    f.Ellipse(-8, -3, 1.8, 2.2 * p.eyes, kCoal, 0.8);
    f.Ellipse(0, -4, 1.8, 2.2 * p.eyes, kCoal, 0.8);
  }
  // Carrot nose pointing the way it faces.
  f.Solid(
      [](cairo_t* c) {
        cairo_move_to(c, -5, -1);
        cairo_line_to(c, -19, 2);
        cairo_line_to(c, -5, 3);
        cairo_close_path(c);
      },
      kCarrot, 1.4);
  for (int i = 0; i < 4; ++i) {
    const double mx = -10 + i * 3.2;
    const double my = 6 + (i == 0 || i == 3 ? -0.8 : 0.6) * (p.knocked ? -1 : 1);
    f.Flat([&](cairo_t* c) { cairo_arc(c, mx, my, 1.1, 0, 2 * M_PI); }, kCoal);
  }
  f.Pop();
}

void DrawSnowman(Figure& f, const SnowPose& p) {
  const double bottomR = 21;
  f.GroundShadow(kAxis + p.dx, kGround, 26 + 8 * p.melt, 0.25);

  // Turning squeezes the face and twigs, not the round snowballs.
  f.Push(kAxis + p.dx, kGround + p.dy, 0, p.turn * kScale, kScale);
  const double round = 1 / std::abs(p.turn);
  // Bottom ball, squashed from the ground up.
  const double squash = p.squash * (1 - 0.45 * p.melt);
  const double bottomRy = bottomR * squash;
  const double bottomRx = bottomR * (1 + (1 - squash) * 0.6);
  f.Push(0, -bottomRy, p.lean * 0.3);
  f.Ellipse(0, 0, bottomRx * round, bottomRy, kSnow);
  for (int i = 0; i < 3; ++i) {
    const double a = (p.roll + 120 * i) * M_PI / 180;
    const double sx = std::cos(a) * bottomRx * 0.55;
    const double sy = std::sin(a) * bottomRy * 0.55;
    f.Flat([&](cairo_t* c) { cairo_arc(c, sx, sy, 2.0, 0, 2 * M_PI); }, kFrost, 0.8);
  }
  f.Pop();

  // Upper body, pivoting on the top of the bottom ball.
  const double top = -2 * bottomRy + 3;
  f.Push(0, top, p.lean);
  const double armAngle = Lerp(-25, 70, p.armRaise);
  const bool whole = p.apart < 0.05;
  if (whole) DrawTwigArm(f, 8, -15, -armAngle - 10, -p.armWave, Darker(kTwig, 0.2));
  // Middle ball, which slides off backwards when the snowman falls apart.
  const double slide = Ease(p.apart, 0.1, 0.8);
  f.Push(14 * slide, -15 + 13 * slide, 60 * slide);
  f.Ellipse(0, 0, 16 * round, 15, kSnow);
  f.Ellipse(-5, -6, 1.8, 1.8, kCoal, 0.8);
  f.Ellipse(-6, 1, 1.8, 1.8, kCoal, 0.8);
  f.Ellipse(-5, 8, 1.8, 1.8, kCoal, 0.8);
  f.Pop();
  if (whole) {
    // Scarf round the neck, its end fluttering behind.
    f.Limb(-13, -28, 12, -28, 6, kScarf, 1.6);
    f.Push(8, -27, 20 + 25 * p.scarfSwing);
    f.Limb(0, 0, 6, 14, 5.5, Darker(kScarf, 0.1), 1.6);
    f.Pop();
    DrawHead(f, 0, -40, p, 0);
    DrawTwigArm(f, -8, -15, armAngle, p.armWave, kTwig);
    if (p.magic > 0) {
      // Frost gathering between the raised twigs.
      double gx = -14;
      double gy = -42;
      f.ToPicture(gx, gy);
      RadialGlow(f.Cr(), gx, gy, 6 + 10 * p.magic, kFrost, 0.9 * p.magic);
      for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * (i / 5.0 + p.armWave * 0.05);
        const double r = 8 * p.magic;
        SetSource(f.Cr(), Hex(0xFFFFFF), p.magic);
        cairo_arc(f.Cr(), gx + std::cos(a) * r, gy + std::sin(a) * r, 1.4, 0, 2 * M_PI);
        cairo_fill(f.Cr());
      }
    }
    DrawHat(f, 2, -50 - p.hatLift, -10 + p.hatTilt);
  }
  f.Pop();

  if (!whole) {
    // The head rolls off to the front and the hat lands beside it.
    const double fall = Ease(p.apart, 0, 0.7);
    const double hop = std::sin(M_PI * fall) * 26;
    const double hx = Lerp(0, -24, fall);
    const double hy = Lerp(top - 40, -12, fall) - hop;
    DrawTwigArm(f, Lerp(8, 16, fall), Lerp(top - 15, -3, fall), Lerp(-armAngle - 10, -170, fall), 0,
                Darker(kTwig, 0.2));
    DrawHead(f, hx, hy, p, -200 * fall);
    DrawTwigArm(f, Lerp(-8, -6, fall), Lerp(top - 15, -2, fall), Lerp(armAngle, 10, fall), 0, kTwig);
    const double hatFall = Ease(p.apart, 0.1, 0.95);
    DrawHat(f, Lerp(2, 22, hatFall), Lerp(top - 50, -16, hatFall) - std::sin(M_PI * hatFall) * 10,
            Lerp(-10, 185, hatFall));
    f.Limb(Lerp(-13, 2, fall), Lerp(top - 28, -2, fall), Lerp(12, 24, fall), Lerp(top - 28, -3, fall), 5,
           kScarf, 1.6);
  }
  f.Pop();
}

// Two hops per cycle; the ball squashes as it lands and rolls on.
SnowPose WalkPose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  SnowPose p;
  const double hop = std::abs(std::sin(2 * M_PI * t));
  p.dy = -5 * hop;
  p.squash = 1 - 0.1 * std::pow(1 - hop, 4);
  p.roll = -360 * t;
  p.lean = 4 * Swing(t);
  p.armWave = 2 * Swing(2 * t);
  p.scarfSwing = Swing(2 * t + 0.25);
  p.hatTilt = 3 * Swing(2 * t);
  return p;
}

SnowPose TurnPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  SnowPose p;
  p.turn = TurnScale(t, 0.15);
  p.dy = -6 * std::sin(M_PI * t);
  p.hatLift = 3 * std::sin(M_PI * t);
  p.scarfSwing = -std::sin(M_PI * t);
  return p;
}

SnowPose HitPose(int frame, int count) {
  const double k = BlowCurve(OnceProgress(frame, count));
  SnowPose p;
  p.dx = 5 * k;
  p.lean = 18 * k;
  p.squash = 1 - 0.12 * k;
  p.eyes = 1 - k;
  p.armRaise = 0.5 * k;
  p.hatLift = 6 * k;
  p.hatTilt = 25 * k;
  p.scarfSwing = k;
  return p;
}

// Twigs up, frost gathers, a hop and a stamp that shakes the ground, then the
// snowman settles again as the ice falls.
SnowPose SpellPose(int frame, int count) {
  const double stamp = double(kStampIndex) / (count - 1);
  const double t = OnceProgress(frame, count);
  SnowPose p;
  p.armRaise = Ease(t, 0, 0.35) * (1 - Ease(t, stamp + 0.05, 0.95));
  p.armWave = 3 * Swing(4 * t) * p.armRaise;
  p.magic = Ease(t, 0.1, 0.4) * (1 - Ease(t, stamp, stamp + 0.15));
  const double jump = Ease(t, 0.35, stamp - 0.08) * (1 - Ease(t, stamp - 0.08, stamp));
  p.dy = -7 * jump;
  const double impact = std::max(0.0, 1 - std::abs(t - stamp) / 0.12);
  p.squash = 1 - 0.22 * impact;
  p.hatLift = 6 * impact;
  p.eyes = 1 - 0.8 * impact;
  p.lean = -6 * p.armRaise;
  p.scarfSwing = Swing(2 * t);
  return p;
}

// Wobbles, loses its head, and slumps into a drift; the last frame is held.
SnowPose EndPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  SnowPose p;
  p.lean = 10 * Swing(2 * Ease(t, 0, 0.3)) * (1 - Ease(t, 0.25, 0.3));
  p.eyes = 1 - Ease(t, 0.1, 0.25) * 0.7;
  p.apart = Ease(t, 0.28, 0.85);
  p.knocked = t > 0.5;
  p.melt = Ease(t, 0.55, 1.0);
  return p;
}

void Generate(ContentOutput& out) {
  WritePosedPair(out, kBoss, "walk", 24, kSize, kAxis, DrawSnowman, WalkPose);
  WritePosedPair(out, kBoss, "turn", 16, kSize, kAxis, DrawSnowman, TurnPose);
  WritePosedPair(out, kBoss, "hit", 12, kSize, kAxis, DrawSnowman, HitPose);
  WritePosedPair(out, kBoss, "end", 30, kSize, kAxis, DrawSnowman, EndPose);
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss),
               StoryPicture(1.5, kAxis, kGround, [](Figure& f) { DrawSnowman(f, EndPose(1, 1)); }));
  WritePosedPair(out, kBoss, "spell", kSpellFrames, kSize, kAxis, DrawSnowman, SpellPose);
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
