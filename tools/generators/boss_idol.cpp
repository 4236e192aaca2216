// The wooden idol boss (boss number 4): a carved, painted totem on stubby
// legs with a crest of leaves. Its long spell gathers violet magic, sends a
// cloud of fog off to the bonus slots on frame 106 and melts away into fog
// itself, for the game hides it for a while after every spell. Also the two
// layers of ground fog of its level, 80-pixel tiles drawn behind (normal) and
// in front of it (additive).
//
// Frames are 90 x 100, drawn top-left at the boss position, feet on y 94,
// body centred on x 45.
#include <cmath>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 4;
constexpr FrameSize kSize{90, 100};
constexpr double kAxis = 45;
constexpr double kGround = 94;
constexpr int kSpellFrames = 120;
constexpr int kFogIndex = 106;  // frame position, counted from 0

constexpr Rgb kIdolWood = Hex(0xA8703C);
constexpr Rgb kPaintRed = Hex(0xC8402E);
constexpr Rgb kPaintTeal = Hex(0x2E9C94);
constexpr Rgb kLeaf = Hex(0x4E9A36);
constexpr Rgb kShell = Hex(0xFFF6E0);
constexpr Rgb kMagic = Hex(0xB070F0);
constexpr Rgb kFog = Hex(0xC8B8D8);

struct IdolPose {
  double dx = 0;
  double dy = 0;
  double turn = 1;  // 1 faces left, -1 right
  double rock = 0;  // degrees of the waddle about the feet
  double step = 0;  // walk phase
  double stride = 1;
  double armsUp = 0;  // 0 at the sides, 1 raised
  double eyes = 1;    // open
  bool knocked = false;
  double glow = 0;   // violet glow of eyes and hands, 0..1
  double swirl = 0;  // magic circling the idol, 0..1 strength
  double swirlPhase = 0;
  double sink = 0;     // 0 standing, 1 driven into the ground up to its eyes
  double opacity = 1;  // melting into fog at the end of a spell
  double mist = 0;     // the fog it melts into, 0..1
};

void DrawLegs(Figure& f, const IdolPose& p, Rgb near, Rgb far) {
  for (const bool isNear : {false, true}) {
    const double phase = p.step + (isNear ? 0.0 : 0.5);
    const double lift = std::max(0.0, std::cos(2 * M_PI * phase)) * 4 * p.stride;
    const double x = (isNear ? -7 : 7) - 4 * Swing(phase) * p.stride;
    f.Limb(x, -14, x, -3 - lift, 8, isNear ? near : far, 1.8);
    f.Ellipse(x - 2, -3 - lift, 6, 3.2, isNear ? near : far, 1.6);
  }
}

void DrawCrest(Figure& f, double sway) {
  for (int i = 0; i < 5; ++i) {
    const double a = -50 + i * 25 + sway;
    f.Push(0, -66, a);
    f.Solid(
        [](cairo_t* c) {
          cairo_move_to(c, 0, 0);
          cairo_curve_to(c, -5, -6, -4, -16, 0, -22);
          cairo_curve_to(c, 4, -16, 5, -6, 0, 0);
          cairo_close_path(c);
        },
        i % 2 ? Darker(kLeaf, 0.15) : kLeaf, 1.4);
    f.Pop();
  }
}

void DrawFace(Figure& f, const IdolPose& p) {
  // Brow, eyes of inlaid shell, a nose ridge and a wide toothy mouth.
  f.Limb(-20, -48, 6, -48, 5, Darker(kIdolWood, 0.25), 1.4);
  for (const double ex : {-14.0, 1.0}) {
    f.Ellipse(ex, -41, 5.5, 5, kShell, 1.4);
    if (p.knocked) {
      f.CrossEye(ex, -41, 3);
    } else if (p.glow > 0.05) {
      double gx = ex;
      double gy = -41;
      f.ToPicture(gx, gy);
      RadialGlow(f.Cr(), gx, gy, 4 + 6 * p.glow, kMagic, p.glow);
      f.Ellipse(ex - 1, -41, 2.2, 2.2 * p.eyes, p.glow > 0.5 ? Hex(0xF0D8FF) : Hex(0x3A2440), 0.6);
    } else {
      f.Ellipse(ex - 1.5, -41, 2.2, 2.4 * p.eyes, Hex(0x3A2440), 0.6);
    }
  }
  f.Limb(-7, -44, -10, -33, 4, Lighter(kIdolWood, 0.1), 1.4);
  f.Solid(
      [](cairo_t* c) {
        cairo_move_to(c, -21, -28);
        cairo_curve_to(c, -14, -22, 0, -22, 6, -28);
        cairo_line_to(c, 4, -21);
        cairo_curve_to(c, -2, -16, -14, -16, -19, -21);
        cairo_close_path(c);
      },
      Hex(0x4A2418), 1.4);
  for (int i = 0; i < 5; ++i) {
    const double tx = -17 + i * 4.5;
    f.Flat([&](cairo_t* c) { cairo_rectangle(c, tx, -26.5, 3, 3); }, kShell);
  }
}

// The grain of the carved block, painted once and carried by every frame.
cairo_surface_t* WoodTexture() {
  static Canvas wood(42, 54);
  static bool painted = false;
  if (!painted) {
    cairo_rectangle(wood.Cr(), 0, 0, 42, 54);
    FillWood(wood.Cr(), {.base = kIdolWood, .grainScale = 0.7, .vertical = true, .seed = 4});
    cairo_new_path(wood.Cr());
    painted = true;
  }
  return wood.Surface();
}

void DrawIdolBody(Figure& f, const IdolPose& p) {
  const Rgb far = Darker(kIdolWood, 0.2);
  DrawLegs(f, p, kIdolWood, far);
  // Far arm.
  f.Push(10, -34, Lerp(-15, 160, p.armsUp) + 10);
  f.Limb(0, 0, 0, 16, 7, far, 1.6);
  f.Pop();
  // The carved block.
  f.Path([](cairo_t* c) { RoundedRect(c, -22, -66, 42, 54, 9); });
  cairo_t* cr = f.Cr();
  f.FillTexture(WoodTexture(), -22, -66);
  LightFromTopLeft(cr, 0.3, 0.35);
  Outline(cr, kIdolWood, 2.0);
  cairo_new_path(cr);
  // Painted bands.
  f.Flat([](cairo_t* c) { cairo_rectangle(c, -21, -19, 40, 3); }, kPaintRed, 0.85);
  f.Flat([](cairo_t* c) { cairo_rectangle(c, -21, -15, 40, 2); }, kPaintTeal, 0.85);
  f.Flat([](cairo_t* c) { cairo_rectangle(c, -21, -60, 40, 2.5); }, kPaintTeal, 0.85);
  DrawFace(f, p);
  DrawCrest(f, 4 * Swing(p.step));
  // Near arm, and the magic in its hand.
  f.Push(-14, -34, -Lerp(-15, 160, p.armsUp) - 10);
  f.Limb(0, 0, 0, 16, 7, kIdolWood, 1.8);
  if (p.glow > 0.05) {
    double hx = 0;
    double hy = 18;
    f.ToPicture(hx, hy);
    RadialGlow(f.Cr(), hx, hy, 6 + 8 * p.glow, kMagic, 0.9 * p.glow);
  }
  f.Pop();
}

void DrawSwirl(Figure& f, const IdolPose& p) {
  if (p.swirl <= 0.01) return;
  double cx = kAxis + p.dx;
  double cy = kGround - 40 + p.dy;
  cairo_t* cr = f.Cr();
  for (int i = 0; i < 9; ++i) {
    const double a = 2 * M_PI * (p.swirlPhase + i / 9.0);
    const double x = cx + std::cos(a) * 36;
    const double y = cy + std::sin(a) * 12 - 10 * std::sin(a * 0.5 + i);
    const double size = (1.5 + 1.5 * Hash01(44, i)) * (0.6 + 0.4 * p.swirl);
    RadialGlow(cr, x, y, size * 3, kMagic, 0.7 * p.swirl);
    SetSource(cr, Hex(0xFFF0FF), p.swirl);
    cairo_arc(cr, x, y, size * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void DrawMist(Figure& f, const IdolPose& p) {
  if (p.mist <= 0.01) return;
  cairo_t* cr = f.Cr();
  for (int i = 0; i < 7; ++i) {
    const double x = kAxis + (Hash01(45, i) - 0.5) * 50 + (i % 2 ? 8 : -8) * p.mist;
    const double y = kGround - 15 - 60 * Hash01(46, i) - 10 * p.mist;
    RadialGlow(cr, x, y, 12 + 10 * p.mist, kFog, 0.75 * p.mist * (1 - 0.4 * Hash01(47, i)));
  }
}

// The heap of earth thrown up where the idol went in.
void DrawDirt(Figure& f, double amount) {
  const double h = 7 * Ease(amount, 0, 0.4);
  f.Solid(
      [&](cairo_t* c) {
        cairo_move_to(c, kAxis - 32, kGround);
        cairo_curve_to(c, kAxis - 24, kGround - h * 1.4, kAxis - 10, kGround - h, kAxis - 4,
                       kGround - h * 0.6);
        cairo_line_to(c, kAxis + 4, kGround - h * 0.6);
        cairo_curve_to(c, kAxis + 10, kGround - h, kAxis + 24, kGround - h * 1.4, kAxis + 32, kGround);
        cairo_close_path(c);
      },
      Hex(0x8A5A32), 1.8);
  for (int i = 0; i < 4; ++i) {
    const double x = kAxis - 24 + 16 * i + 4 * Hash01(48, i);
    f.Ellipse(x, kGround - 1 - 2 * Hash01(49, i), 2.2, 1.6, Hex(0x6E4424), 1.0);
  }
}

void DrawIdol(Figure& f, const IdolPose& p) {
  cairo_t* cr = f.Cr();
  f.GroundShadow(kAxis + p.dx, kGround, 28, 0.28 * p.opacity);
  DrawSwirl(f, p);
  cairo_push_group(cr);
  if (p.sink > 0) {
    // Whatever has gone into the ground is out of sight.
    cairo_rectangle(cr, 0, 0, kSize.width, kGround - 1);
    cairo_clip(cr);
  }
  f.Push(kAxis + p.dx, kGround + p.dy + 27 * p.sink, p.rock, p.turn, 1);
  DrawIdolBody(f, p);
  f.Pop();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, p.opacity);
  if (p.sink > 0) DrawDirt(f, p.sink);
  DrawMist(f, p);
}

IdolPose WalkPose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  IdolPose p;
  p.step = t;
  p.rock = 5 * Swing(t);
  p.dy = -2 * std::abs(Swing(t));
  return p;
}

IdolPose TurnPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  IdolPose p;
  p.turn = TurnScale(t, 0.3);
  p.stride = 0;
  p.dy = -7 * std::sin(M_PI * t);
  return p;
}

IdolPose HitPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  const double k = BlowCurve(t);
  IdolPose p;
  p.stride = 0;
  p.dx = 5 * k;
  p.rock = 14 * k + 4 * Swing(3 * t) * k;
  p.eyes = 1 - 0.8 * k;
  p.armsUp = 0.5 * k;
  return p;
}

// Arms up, eyes and hands aglow, magic circling faster and faster until the
// fog flies off on frame 106; then the idol melts into the fog.
IdolPose SpellPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  const double burst = double(kFogIndex) / (count - 1);
  IdolPose p;
  p.stride = 0;
  p.armsUp = Ease(t, 0, 0.15);
  p.glow = Ease(t, 0.05, 0.3);
  p.swirl = Ease(t, 0.1, 0.4) * (1 - Ease(t, burst, burst + 0.06));
  p.swirlPhase = 2.5 * t * t;
  p.dy = -6 * Ease(t, 0.15, 0.5) + 2 * Swing(4 * t) * Ease(t, 0.2, 0.4);
  p.rock = 2 * Swing(6 * t) * Ease(t, 0.5, burst);
  p.opacity = 1 - Ease(t, burst, 1.0);
  p.mist = Ease(t, burst - 0.04, burst + 0.06);
  return p;
}

// It teeters, hops up and comes down so hard that it drives itself into the
// ground up to its crossed eyes; the last frame holds.
IdolPose EndPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  IdolPose p;
  p.stride = 0;
  p.rock = 8 * Swing(1.5 * Ease(t, 0, 0.3)) * (1 - Ease(t, 0.25, 0.3));
  p.dy = -9 * std::sin(M_PI * Ease(t, 0.28, 0.55));
  p.sink = Ease(t, 0.5, 0.7) - 0.06 * std::sin(M_PI * Ease(t, 0.7, 0.85));
  p.armsUp = Ease(t, 0.3, 0.45);
  p.knocked = t > 0.5;
  return p;
}

// ---------------------------------------------------------------- fog

// Ground fog in 80 x 100 tiles that join side by side and loop over 30
// frames: soft puffs drift one tile width per loop and are drawn again one
// tile to either side, so what leaves one edge enters at the other.
constexpr FrameSize kFogTile{80, 100};
constexpr int kFogFrames = 30;

void DrawFogPuffs(cairo_t* cr, double t, uint32_t seed, Rgb colour, double alpha, int count, double drift) {
  for (int i = 0; i < count; ++i) {
    const double speed = drift * (Hash01(seed, i, 3) < 0.5 ? 1 : 2);
    double x = std::fmod(Hash01(seed, i, 1) * kFogTile.width + speed * t * kFogTile.width, kFogTile.width);
    if (x < 0) x += kFogTile.width;
    const double y = 62 + 30 * Hash01(seed, i, 2);
    const double r = 14 + 14 * Hash01(seed, i, 4);
    // Each puff swells and thins once per loop, out of step with the others.
    const double breathe = 0.75 + 0.25 * std::sin(2 * M_PI * (t + Hash01(seed, i, 5)));
    for (const double shift : {-1.0, 0.0, 1.0}) {
      RadialGlow(cr, x + shift * kFogTile.width, y, r, colour, alpha * breathe);
    }
  }
}

vantor::RawImage BackFog(int frame) {
  const double t = LoopPhase(frame, kFogFrames);
  Canvas canvas(kFogTile.width, kFogTile.height);
  DrawFogPuffs(canvas.Cr(), t, 61, kFog, 0.65, 9, 1);
  return canvas.ToImage();
}

// The front layer is added to the screen: glowing wisps on black.
vantor::RawImage FrontFog(int frame) {
  const double t = LoopPhase(frame, kFogFrames);
  Canvas canvas(kFogTile.width, kFogTile.height);
  cairo_t* cr = canvas.Cr();
  SetSource(cr, Hex(0x000000));
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  DrawFogPuffs(cr, t, 62, Hex(0x4A3C62), 0.9, 7, -1);
  return canvas.ToImage();
}

void Generate(ContentOutput& out) {
  WritePosedPair(out, kBoss, "walk", 24, kSize, kAxis, DrawIdol, WalkPose);
  WritePosedPair(out, kBoss, "turn", 16, kSize, kAxis, DrawIdol, TurnPose);
  WritePosedPair(out, kBoss, "hit", 12, kSize, kAxis, DrawIdol, HitPose);
  WritePosedPair(out, kBoss, "end", 30, kSize, kAxis, DrawIdol, EndPose);
  WritePosedPair(out, kBoss, "spell", kSpellFrames, kSize, kAxis, DrawIdol, SpellPose);
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss),
               StoryPicture(1.5, kAxis, kGround, [](Figure& f) { DrawIdol(f, EndPose(1, 1)); }));
  for (int i = 0; i < kFogFrames; ++i) {
    out.WritePng(Destination::Pak, PlainFramePath("images/boses/boss_04/boss_fog_01", "boss_fog_01", i + 1),
                 BackFog(i));
    out.WritePng(Destination::Pak, PlainFramePath("images/boses/boss_04/boss_fog_02", "boss_fog_02", i + 1),
                 FrontFog(i));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
