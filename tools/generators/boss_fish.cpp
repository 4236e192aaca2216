// The fish boss (boss number 3): a round, big-lipped carp that swims to and
// fro half out of the water of its lake level, puffs up when a bomb hits it
// and ends floating belly up. Also the water strip of that level, which the
// board draws over the fish in 80-pixel tiles.
//
// Fish frames are 90 x 100, drawn top-left at the boss position, the body
// centred on x 45 and on y 42, where the water's surface cuts it: the
// strip's surface lies 42 px below its top, as the fish frames do.
#include <cmath>
#include <tuple>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"
#include "tools/contentkit/paint_gradient.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 3;
constexpr FrameSize kSize{90, 100};
constexpr double kAxis = 45;
constexpr double kBodyY = 42;

constexpr Rgb kScales = Hex(0xF07A3A);
constexpr Rgb kBelly = Hex(0xFFE0A8);
constexpr Rgb kFins = Hex(0x7A6CD8);
constexpr Rgb kLips = Hex(0xE8566A);

struct FishPose {
  double dy = 0;
  double turn = 1;      // 1 faces left, -1 right
  double tilt = 0;      // degrees, nose up is negative
  double flip = 1;      // vertical scale: 1 upright, -1 belly up
  double swim = 0;      // fin and tail phase
  double tailBeat = 1;  // strength of the tail's swing
  double puff = 0;      // 0 normal, 1 puffed up round
  double eyes = 1;
  bool knocked = false;
  double mouth = 0;  // 0 pursed, 1 gaping
};

void DrawTail(Figure& f, double swing, Rgb fins) {
  f.Push(26, 0, swing);
  f.Solid(
      [](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, 8, -6, 12, -16, 18, -18);
        cairo_curve_to(c, 14, -6, 14, 6, 18, 18);
        cairo_curve_to(c, 12, 16, 8, 6, 0, 0);
        cairo_close_path(c);
      },
      fins, 1.8);
  f.Stroke(
      [](cairo_t* c) {
        cairo_move_to(c, 4, 0);
        cairo_line_to(c, 14, -10);
      },
      Darker(fins, 0.3), 1.0, 0.6);
  f.Stroke(
      [](cairo_t* c) {
        cairo_move_to(c, 4, 0);
        cairo_line_to(c, 14, 10);
      },
      Darker(fins, 0.3), 1.0, 0.6);
  f.Pop();
}

void DrawFish(Figure& f, const FishPose& p) {
  const double round = 1 / std::abs(p.turn);
  const double rx = Lerp(28, 30, p.puff);
  const double ry = Lerp(21, 29, p.puff);
  f.Push(kAxis, kBodyY + p.dy, 0, p.turn, 1);
  f.Push(0, 0, p.tilt, 1, p.flip);

  const double fin = Swing(p.swim);
  DrawTail(f, 14 * fin * p.tailBeat, kFins);
  // Far pectoral fin behind the body.
  f.Push(-4, 8, 30 + 20 * fin);
  f.Ellipse(6, 0, 8, 4, Darker(kFins, 0.2), 1.5);
  f.Pop();
  // Dorsal fin.
  f.Solid(
      [&](cairo_t* c) {
        cairo_move_to(c, -12, -ry + 4);
        cairo_curve_to(c, -6, -ry - 12 - 2 * fin, 10, -ry - 10, 18, -ry + 8);
        cairo_close_path(c);
      },
      kFins, 1.8);

  f.Ellipse(0, 0, rx * round, ry, kScales);
  f.Flat(
      [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -4, ry * 0.42);
        cairo_scale(c, rx * 0.72, ry * 0.45);
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
      },
      kBelly, 0.9);
  // Scale arcs on the back.
  for (const auto& [sx, sy] : {std::pair{4.0, -10.0}, std::pair{12.0, -4.0}, std::pair{-4.0, -14.0},
                               std::pair{12.0, -14.0}, std::pair{20.0, -8.0}}) {
    f.Stroke([&](cairo_t* c) { cairo_arc(c, sx, sy, 4, M_PI * 0.6, M_PI * 1.4); }, Darker(kScales, 0.35), 1.1,
             0.7);
  }
  // Big eye near the front.
  f.Push(-13, -7, 0, round, 1);
  if (p.knocked) {
    f.Ellipse(0, 0, 7, 7, Hex(0xFFFDF4), 1.4);
    f.CrossEye(0, 0, 3.5);
  } else {
    f.Eye(0, 0, 7 + 2 * p.puff, -0.6, 0.1, p.eyes);
  }
  f.Pop();
  // Pouting lips.
  f.Push(-rx + 1, 5, 0, round, 1);
  f.Ellipse(-2, -2.5 - 2 * p.mouth, 4.5, 2.6, kLips, 1.5);
  f.Ellipse(-2, 2.5 + 2 * p.mouth, 4.5, 2.6, kLips, 1.5);
  f.Pop();
  // Near pectoral fin paddling.
  f.Push(-2, 10, 25 - 25 * fin);
  f.Ellipse(7, 0, 9, 4.5, kFins, 1.6);
  f.Pop();
  f.Pop();
  f.Pop();
}

// Swimming: the tail beats, the body bobs on the surface.
FishPose SwimPose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  FishPose p;
  p.swim = 2 * t;
  p.dy = 2 * Swing(t);
  p.tilt = 3 * Swing(t + 0.25);
  return p;
}

FishPose TurnPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  FishPose p;
  p.turn = TurnScale(t, 0.3);
  p.swim = t;
  p.tailBeat = 1.5;
  p.dy = -6 * std::sin(M_PI * t);
  return p;
}

// Puffed up with surprise, lips open.
FishPose HitPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  const double k = BlowCurve(t, 0.25);
  FishPose p;
  p.puff = k;
  p.mouth = k;
  p.eyes = 1 + 0.15 * k;
  p.swim = 3 * t;
  p.tailBeat = 1 - k;
  p.dy = -4 * k;
  return p;
}

// A last flap, then rolling over to float belly up.
FishPose EndPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  FishPose p;
  p.swim = 3 * t;
  p.tailBeat = 1 - Ease(t, 0.3, 0.8);
  p.flip = TurnScale(Ease(t, 0.25, 0.8), 0.3);
  p.tilt = -12 * std::sin(M_PI * Ease(t, 0.1, 0.9));
  p.dy = -8 * std::sin(M_PI * Ease(t, 0, 0.5)) + 4 * Ease(t, 0.6, 1);
  p.knocked = t > 0.55;
  p.mouth = 0.5 * Ease(t, 0.6, 1);
  return p;
}

// Floating belly up, bobbing on the ripples; loops from where the end stopped.
FishPose FloatPose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  FishPose p = EndPose(1, 1);
  p.dy = 4 + 1.5 * (1 - std::cos(2 * M_PI * t));
  p.tilt = 3 * Swing(t);
  return p;
}

// ---------------------------------------------------------------- water

// The strip of lake water in front of the fish: 80 x 100 tiles that join
// seamlessly side by side and loop over 20 frames. Every wave has a whole
// number of crests per tile and moves a whole number of cycles per loop.
constexpr FrameSize kWaterTile{80, 100};
constexpr int kWaterFrames = 20;
constexpr double kSurface = 42;

double SurfaceAt(double x, double t) {
  const double u = x / kWaterTile.width;
  return kSurface + 2.2 * std::sin(2 * M_PI * (u - t)) + 1.2 * std::sin(2 * M_PI * (2 * u + t) + 1.3) +
         0.6 * std::sin(2 * M_PI * (3 * u - 2 * t) + 0.4);
}

vantor::RawImage WaterTile(int frame) {
  const double t = LoopPhase(frame, kWaterFrames);
  Canvas canvas(kWaterTile.width, kWaterTile.height);
  cairo_t* cr = canvas.Cr();
  auto surfacePath = [&](double offset) {
    cairo_move_to(cr, 0, SurfaceAt(0, t) + offset);
    for (int x = 1; x <= kWaterTile.width; ++x) cairo_line_to(cr, x, SurfaceAt(x, t) + offset);
  };
  surfacePath(0);
  cairo_line_to(cr, kWaterTile.width, kWaterTile.height);
  cairo_line_to(cr, 0, kWaterTile.height);
  cairo_close_path(cr);
  Gradient::Linear(0, kSurface - 4, 0, kWaterTile.height,
                   {{0.0, Hex(0x6FD0D8), 0.45}, {0.4, Hex(0x2E8FB0), 0.6}, {1.0, Hex(0x1E6A90), 0.82}})
      .Fill(cr);

  // Light ripples under the surface, drifting with the waves.
  for (int i = 0; i < 6; ++i) {
    const double y = kSurface + 9 + i * 8;
    const double phase = Hash01(31, i);
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= kWaterTile.width; x += 2) {
      const double u = double(x) / kWaterTile.width;
      cairo_line_to(cr, x, y + 1.5 * std::sin(2 * M_PI * (2 * u + (i % 2 ? t : -t) + phase)));
    }
    cairo_set_line_width(cr, 1.2);
    SetSource(cr, Hex(0xC8F4FF), 0.18 - i * 0.02);
    cairo_stroke(cr);
  }
  // Foam along the surface, and a glint on each crest.
  surfacePath(0);
  cairo_set_line_width(cr, 2.4);
  SetSource(cr, Hex(0xF4FFFF), 0.9);
  cairo_stroke(cr);
  surfacePath(2.5);
  cairo_set_line_width(cr, 1.4);
  SetSource(cr, Hex(0xA8E8F0), 0.6);
  cairo_stroke(cr);
  for (int crest = 0; crest < 2; ++crest) {
    const double x = std::fmod((crest * 0.5 + 0.25 + t) * kWaterTile.width, kWaterTile.width);
    for (const double shift : {-double(kWaterTile.width), 0.0, double(kWaterTile.width)}) {
      RadialGlow(cr, x + shift, SurfaceAt(x, t) - 0.5, 4, Hex(0xFFFFFF), 0.8);
    }
  }
  return canvas.ToImage();
}

void Generate(ContentOutput& out) {
  WritePosedPair(out, kBoss, "walk", 20, kSize, kAxis, DrawFish, SwimPose);
  WritePosedPair(out, kBoss, "turn", 16, kSize, kAxis, DrawFish, TurnPose);
  WritePosedPair(out, kBoss, "hit", 12, kSize, kAxis, DrawFish, HitPose);
  WritePosedPair(out, kBoss, "end", 30, kSize, kAxis, DrawFish, EndPose);
  WritePosedPair(out, kBoss, "stand", 25, kSize, kAxis, DrawFish, FloatPose);
  // Beaten, the fish lies belly up on the bank.
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss),
               StoryPicture(1.5, kAxis, kBodyY + 30, [](Figure& f) { DrawFish(f, FloatPose(0, 1)); }));
  for (int i = 0; i < kWaterFrames; ++i) {
    out.WritePng(Destination::Pak, PlainFramePath("images/boses/boss_03/water", "water", i + 1),
                 WaterTile(i));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
