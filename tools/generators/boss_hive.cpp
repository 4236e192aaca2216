// The hive cart boss (boss number 1): a little beekeeper in a straw hat
// pushing a handcart that carries a straw beehive. The hive is what the
// bombs hit; when it bursts, the beekeeper sits down in a daze.
//
// Every picture of this boss is 190 x 100 and drawn top-left at the boss
// position: the hive sequences, the cart, the man's sequences. Only the wheel
// is a picture of its own, which the game turns about its centre at (59, 73)
// and (130, 73). The ground is y 94; the cart is symmetric about x 95, so the
// man pushes from the right when going left and from the left going right.
#include <cmath>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr int kBoss = 1;
constexpr FrameSize kSize{190, 100};
constexpr double kAxis = 95;
constexpr double kGround = 94;
constexpr double kWheelRadius = 21;
constexpr double kBoxTop = 49;
constexpr double kGripX = 158;  // the right handle's grip; the left one mirrors it
constexpr double kGripY = 51;
constexpr double kPushX = 172;  // where the man stands while pushing left

constexpr Rgb kStraw = Hex(0xE0B45A);
constexpr Rgb kCartWood = Hex(0x9A6232);
constexpr Rgb kShirt = Hex(0xD8483A);
constexpr Rgb kOveralls = Hex(0x3E6EB8);
constexpr Rgb kSkinTone = Hex(0xF2C29A);
constexpr Rgb kBoots = Hex(0x6A4028);
constexpr Rgb kBeeYellow = Hex(0xF4C430);
constexpr Rgb kSoot = Hex(0x4A3A30);

// ---------------------------------------------------------------- bees

void DrawBee(cairo_t* cr, double x, double y, double wingPhase, double alpha = 1.0) {
  cairo_save(cr);
  cairo_push_group(cr);
  const double wing = 0.5 + 0.5 * std::sin(wingPhase);
  cairo_save(cr);
  cairo_translate(cr, x + 0.5, y - 2.5);
  cairo_scale(cr, 2.6, 1.6 + 1.4 * wing);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, Hex(0xEAF6FF), 0.85);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 3.6, 2.6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillShape(cr, kBeeYellow, 1.0);
  cairo_rectangle(cr, x - 0.6, y - 2.6, 1.3, 5.2);
  SetSource(cr, Hex(0x3A2A18));
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- hive

struct HivePose {
  double squash = 1;  // vertical scale from the bottom
  double shakeX = 0;
  double lean = 0;    // degrees
  double scorch = 0;  // 0 clean straw, 1 sooty
  double burst = 0;   // 0 whole, 1 the dome blown off
  double smoke = 0;   // smoke puffs rising, 0..1
  double smokePhase = 0;
};

constexpr double kHiveX = 95;
constexpr double kHiveBase = 56;  // the hive stands on the cart's floor, hidden by the box

// A straw skep: stacked coils narrowing to a dome, with a dark entrance.
void SkepPath(cairo_t* cr, double height) {
  cairo_move_to(cr, -29, 0);
  cairo_curve_to(cr, -31, -height * 0.55, -18, -height, 0, -height);
  cairo_curve_to(cr, 18, -height, 31, -height * 0.55, 29, 0);
  cairo_close_path(cr);
}

void DrawHive(Figure& f, const HivePose& p) {
  cairo_t* cr = f.Cr();
  const double height = 50;
  const double cut = height * (1 - 0.55 * p.burst);  // what is left standing
  f.Push(kHiveX + p.shakeX, kHiveBase, p.lean, 1, p.squash);
  cairo_save(cr);
  // The top that was blown off is gone: clip to what is left.
  f.Path([&](cairo_t* c) { cairo_rectangle(c, -40, -cut, 80, cut + 2); });
  cairo_clip(cr);
  const Rgb straw = Mix(kStraw, kSoot, 0.55 * p.scorch);
  f.Solid([&](cairo_t* c) { SkepPath(c, height); }, straw, 2.0);
  // Coil lines.
  for (int i = 1; i < 6; ++i) {
    const double y = -height * i / 6.0;
    const double half = 29 * std::sqrt(1 - std::pow(i / 6.2, 2.2));
    f.Stroke(
        [&](cairo_t* c) {
          cairo_move_to(c, -half, y);
          cairo_curve_to(c, -half * 0.5, y + 3, half * 0.5, y + 3, half, y);
        },
        Darker(straw, 0.35), 1.4, 0.8);
  }
  f.Ellipse(-4, -12, 5, 4, Hex(0x3A2412), 1.2);  // entrance
  cairo_restore(cr);
  if (p.burst > 0) {
    // The jagged, sooty rim of what remains.
    f.Stroke(
        [&](cairo_t* c) {
          const double half = 29 * std::sqrt(std::max(0.0, 1 - std::pow(cut / height / 1.03, 2.2)));
          for (int i = 0; i <= 8; ++i) {
            const double x = -half + 2 * half * i / 8.0;
            const double y = -cut + (i % 2 ? 3 : -1);
            i == 0 ? cairo_move_to(c, x, y) : cairo_line_to(c, x, y);
          }
        },
        kSoot, 2.2);
  }
  f.Pop();
  for (int i = 0; i < 5 && p.smoke > 0; ++i) {
    const double rise = std::fmod(p.smokePhase + i / 5.0, 1.0);
    const double x = kHiveX - 10 + 20 * Hash01(71, i) + 8 * std::sin(2 * M_PI * rise + i);
    const double y = kHiveBase - cut - 4 - 40 * rise;
    RadialGlow(cr, x, y, 6 + 10 * rise, Hex(0x8A8078), 0.6 * p.smoke * (1 - rise));
  }
}

// Bees buzzing round the hive in loops that close after one cycle.
void DrawHiveBees(cairo_t* cr, double t, double scatter, int count) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * M_PI * (t * (i % 2 ? 1 : -1) + Hash01(72, i));
    const double rx = 34 + 8 * Hash01(73, i) + 30 * scatter;
    const double ry = 10 + 6 * Hash01(74, i) + 20 * scatter;
    const double x = kHiveX + std::cos(a) * rx;
    const double y = kHiveBase - 36 + std::sin(a) * ry + 3 * std::sin(4 * a);
    DrawBee(cr, x, y, 2 * M_PI * 6 * t + i);
  }
}

// The hive sits in the cart: nothing of it shows below the box's top edge.
vantor::RawImage HiveFrame(const HivePose& pose, double beeT, double scatter, int bees) {
  Canvas canvas(kSize.width, kSize.height);
  cairo_t* cr = canvas.Cr();
  Figure figure(cr, kAxis, false);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kSize.width, kBoxTop + 1);
  cairo_clip(cr);
  DrawHive(figure, pose);
  cairo_restore(cr);
  DrawHiveBees(cr, beeT, scatter, bees);
  return canvas.ToImage();
}

void WriteHive(ContentOutput& out) {
  const auto path = [](const char* name, int n) {
    return PlainFramePath(std::string("images/boses/boss_01/") + name, name, n);
  };
  constexpr int kStand = 24;
  for (int i = 0; i < kStand; ++i) {
    const double t = LoopPhase(i, kStand);
    HivePose p;
    p.squash = 1 + 0.015 * Swing(2 * t);
    out.WritePng(Destination::Pak, path("hive_stand", i + 1), HiveFrame(p, t, 0, 3));
  }
  constexpr int kHit = 12;
  for (int i = 0; i < kHit; ++i) {
    const double t = OnceProgress(i, kHit);
    const double k = BlowCurve(t, 0.15);
    HivePose p;
    p.squash = 1 - 0.18 * k;
    p.shakeX = 4 * std::sin(6 * M_PI * t) * (1 - t);
    p.lean = 8 * std::sin(4 * M_PI * t) * (1 - t);
    // The bees scatter angrily and come back to where the idle loop starts.
    out.WritePng(Destination::Pak, path("hive_hit", i + 1), HiveFrame(p, 0.3 * t, std::sin(M_PI * t), 3));
  }
  constexpr int kEnd = 20;
  for (int i = 0; i < kEnd; ++i) {
    const double t = OnceProgress(i, kEnd);
    HivePose p;
    p.scorch = 0.6 + 0.4 * Ease(t, 0, 0.3);
    p.burst = Ease(t, 0.05, 0.3);
    p.squash = 1 - 0.1 * std::sin(M_PI * Ease(t, 0, 0.3));
    p.smoke = Ease(t, 0.05, 0.25) * (1 - 0.7 * Ease(t, 0.5, 1));
    p.smokePhase = 1.5 * t;
    out.WritePng(Destination::Pak, path("hive_end", i + 1), HiveFrame(p, 0, 0, 0));
  }
}

// ---------------------------------------------------------------- cart

void DrawCart(cairo_t* cr) {
  // Handles at both ends, so the man can push either way.
  for (const double side : {-1.0, 1.0}) {
    const double x0 = kAxis + side * 48;
    const double x1 = kAxis + side * (kGripX - kAxis);
    cairo_move_to(cr, x0, kBoxTop + 10);
    cairo_line_to(cr, x1, kGripY);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    SetSource(cr, OutlineOf(kCartWood));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.6);
    SetSource(cr, Lighter(kCartWood, 0.1));
    cairo_stroke(cr);
  }
  // The box: planks with grain, iron corner bands.
  RoundedRect(cr, 44, kBoxTop, 102, 28, 4);
  FillWood(cr, {.base = kCartWood, .grainScale = 0.8, .seed = 11});
  LightFromTopLeft(cr, 0.3, 0.3);
  Outline(cr, kCartWood, 2.2);
  cairo_new_path(cr);
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, 45, kBoxTop + i * 9.3);
    cairo_line_to(cr, 145, kBoxTop + i * 9.3);
  }
  cairo_set_line_width(cr, 1.2);
  SetSource(cr, OutlineOf(kCartWood), 0.7);
  cairo_stroke(cr);
  for (const double x : {46.0, 136.0}) {
    RoundedRect(cr, x, kBoxTop - 1, 8, 30, 2);
    FillMetal(cr, kIron, 3);
    Outline(cr, kIron, 1.4);
    cairo_new_path(cr);
    for (const double y : {kBoxTop + 5, kBoxTop + 22}) {
      cairo_arc(cr, x + 4, y, 1.3, 0, 2 * M_PI);
      SetSource(cr, Hex(0xD8DCE4));
      cairo_fill(cr);
    }
  }
  // The axle between the wheels.
  cairo_move_to(cr, 59, 73);
  cairo_line_to(cr, 130, 73);
  cairo_set_line_width(cr, 4);
  SetSource(cr, Darker(kIron, 0.3));
  cairo_stroke(cr);
}

vantor::RawImage Cart() {
  Canvas canvas(kSize.width, kSize.height);
  SoftShadow(canvas, [](cairo_t* c) { RoundedRect(c, 44, kBoxTop, 102, 28, 4); });
  DrawCart(canvas.Cr());
  return canvas.ToImage();
}

// One wheel, centred in its picture: rim, hub and four spokes, so the second
// wheel, turned a further 90 degrees, looks the same.
void DrawWheel(cairo_t* cr, double c, double degrees) {
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_translate(cr, -c, -c);
  Circle(cr, c, c, kWheelRadius);
  Circle(cr, c, c, kWheelRadius - 5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillWood(cr, {.base = Darker(kCartWood, 0.1), .grainScale = 0.5, .seed = 12});
  LightFromTopLeft(cr, 0.3, 0.3);
  Outline(cr, kCartWood, 2.0);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Circle(cr, c, c, kWheelRadius + 0.5);
  cairo_set_line_width(cr, 2.2);
  SetSource(cr, kIron);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2 + M_PI / 4;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + std::cos(a) * (kWheelRadius - 5), c + std::sin(a) * (kWheelRadius - 5));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4.5);
  SetSource(cr, OutlineOf(kCartWood));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.6);
  SetSource(cr, kCartWood);
  cairo_stroke(cr);
  Circle(cr, c, c, 4.5);
  FillMetal(cr, kBrass, 4);
  Outline(cr, kBrass, 1.4);
  cairo_new_path(cr);
  cairo_restore(cr);
}

vantor::RawImage Wheel() {
  const int side = int(2 * kWheelRadius + 4);
  Canvas canvas(side, side);
  DrawWheel(canvas.Cr(), side / 2.0, 0);
  return canvas.ToImage();
}

// ---------------------------------------------------------------- man

struct ManPose {
  double x = kPushX;  // feet centre, picture x of the left-facing frame
  double dy = 0;
  double turn = 1;   // 1 faces left, -1 right
  double lean = 12;  // degrees forward (pushing)
  double step = 0;
  double stride = 1;
  bool pushing = true;  // hands on the grip
  double armsUp = 0;    // 0..1 flung up in fright
  double sit = 0;       // 0 standing, 1 sitting on the ground
  double hatLift = 0;
  double hatTilt = 0;
  double eyes = 1;
  double stars = -1;   // phase of dizzy stars round the head; none below 0
  double scratch = 0;  // hand scratching the head, 0..1 of its swing
};

void DrawMan(Figure& f, const ManPose& p) {
  cairo_t* cr = f.Cr();
  f.GroundShadow(p.x, kGround, 14, 0.3);
  f.Push(p.x, kGround + p.dy, 0, p.turn, 1);
  const double hipY = Lerp(-20, -9, p.sit);
  const Rgb farOveralls = Darker(kOveralls, 0.2);

  // Legs: walking, or stretched out in front when sitting.
  for (const bool isNear : {false, true}) {
    const double phase = p.step + (isNear ? 0 : 0.5);
    const double swing = Swing(phase) * p.stride * (1 - p.sit);
    const double lift = std::max(0.0, std::cos(2 * M_PI * phase)) * 4 * p.stride * (1 - p.sit);
    const double footX = Lerp(-8 * swing + (isNear ? -2 : 2), isNear ? -16 : -12, p.sit);
    const double footY = Lerp(-3 - lift, -3, p.sit);
    const Rgb trouser = isNear ? kOveralls : farOveralls;
    f.Limb(isNear ? -2 : 2, hipY, footX, footY - 2, 6.5, trouser, 1.6);
    f.Ellipse(footX - 3, footY, 5, 3, isNear ? kBoots : Darker(kBoots, 0.2), 1.4);
  }

  f.Push(0, hipY, Lerp(-p.lean, 8, p.sit));
  // The hands go to the nearer grip while pushing; otherwise they swing, or
  // fly up.
  double gripX = p.x < kAxis ? 2 * kAxis - kGripX : kGripX;
  if (f.Mirrored()) gripX = 2 * kAxis - gripX;
  auto handTarget = [&](double swing, double& hx, double& hy) {
    if (p.pushing) {
      // Picture position of the grip, back in this part's space.
      hx = gripX;
      hy = kGripY;
      cairo_matrix_t toPart;
      double ox = 0;
      double oy = 0;
      f.ToPicture(ox, oy);
      double ux = 1;
      double uy = 0;
      f.ToPicture(ux, uy);
      double vx = 0;
      double vy = 1;
      f.ToPicture(vx, vy);
      cairo_matrix_init(&toPart, ux - ox, uy - oy, vx - ox, vy - oy, ox, oy);
      cairo_matrix_invert(&toPart);
      cairo_matrix_transform_point(&toPart, &hx, &hy);
      return;
    }
    const double downX = -3 + 5 * swing;
    hx = Lerp(downX, -8, p.armsUp);
    hy = Lerp(-4, -34, p.armsUp);
  };
  const double armSwing = Swing(p.step) * p.stride;
  double hx = 0;
  double hy = 0;
  handTarget(armSwing, hx, hy);
  f.Limb(3, -20, hx + 3, hy, 5, Darker(kShirt, 0.2), 1.5);
  // Body: shirt and the overalls' bib.
  f.Solid([](cairo_t* c) { RoundedRect(c, -8, -24, 16, 25, 6); }, kShirt, 1.8);
  f.Solid([](cairo_t* c) { RoundedRect(c, -7, -14, 14, 15, 4); }, kOveralls, 1.6);
  f.Ellipse(-4, -12, 1.3, 1.3, kBrass, 0.6);
  // Head, nose, moustache, eyes, hat.
  f.Push(-1, -32);
  double headX = 0;
  double headY = -12;
  f.ToPicture(headX, headY);
  f.Ellipse(0, 0, 8.5, 8.5, kSkinTone, 1.8);
  f.Ellipse(-8, 1, 3.2, 2.8, Hex(0xF0A080), 1.2);
  f.Solid(
      [](cairo_t* c) {
        cairo_move_to(c, -10, 4);
        cairo_curve_to(c, -8, 7, -3, 7, -1, 4);
        cairo_curve_to(c, -4, 5, -7, 5, -10, 4);
        cairo_close_path(c);
      },
      Hex(0x6A4020), 1.0);
  f.Eye(-3.5, -2.5, 2.2, -0.6, 0, p.eyes);
  f.Push(1, -7 - p.hatLift, -6 + p.hatTilt);
  f.Ellipse(0, 0, 13, 3.2, kStraw, 1.6);
  f.Solid([](cairo_t* c) { RoundedRect(c, -7, -8, 14, 8, 4); }, kStraw, 1.6);
  f.Flat([](cairo_t* c) { cairo_rectangle(c, -7, -3, 14, 2); }, kShirt);
  f.Pop();
  f.Pop();
  // Near arm, in front.
  if (p.scratch > 0) {
    const double s = std::sin(2 * M_PI * p.scratch);
    hx = 3 + s;
    hy = -38 + s;
  } else {
    handTarget(-armSwing, hx, hy);
  }
  f.Limb(-3, -20, hx, hy, 5.5, kShirt, 1.6);
  f.Ellipse(hx, hy, 3, 3, kSkinTone, 1.2);
  f.Pop();
  f.Pop();

  if (p.stars >= 0) {
    DizzyStars(cr, headX, headY, 11, 3.5, 3.5, p.stars);
  }
}

ManPose PushPose(int frame, int count) {
  ManPose p;
  p.step = LoopPhase(frame, count);
  p.dy = -1.5 * std::abs(Swing(p.step));
  return p;
}

// Lets go of the cart, walks round in front of it to the other handle and
// turns to push the other way.
ManPose WalkRoundPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  ManPose p;
  const double walk = Ease(t, 0.1, 0.85);
  p.x = Lerp(kPushX, 2 * kAxis - kPushX, walk);
  p.pushing = t < 0.08 || t > 0.94;
  p.lean = Lerp(12, 3, Ease(t, 0, 0.1)) + 9 * Ease(t, 0.88, 1);
  p.step = 3 * walk;
  p.stride = std::sin(M_PI * walk);
  p.dy = -1.5 * std::abs(Swing(p.step)) * p.stride;
  p.turn = TurnScale(Ease(t, 0.82, 0.94), 0.3);
  return p;
}

// The hive bursts: a jump of fright, the hat flies, and he sits down hard.
ManPose FrightPose(int frame, int count) {
  const double t = OnceProgress(frame, count);
  ManPose p;
  p.pushing = t < 0.05;
  p.stride = 0;
  p.lean = Lerp(12, -10, Ease(t, 0, 0.15));
  p.armsUp = std::sin(M_PI * Ease(t, 0.05, 0.7));
  p.dy = -10 * std::sin(M_PI * Ease(t, 0.05, 0.35));
  p.sit = Ease(t, 0.35, 0.6);
  p.hatLift = 14 * std::sin(M_PI * Ease(t, 0.08, 0.7));
  p.hatTilt = -30 * Ease(t, 0.08, 0.7);
  p.eyes = 1.2;
  p.stars = t > 0.6 ? 1.5 * (t - 0.6) / 0.4 : -1;
  return p;
}

// Sitting in a daze, scratching his head, stars going round.
ManPose DazedPose(int frame, int count) {
  const double t = LoopPhase(frame, count);
  ManPose p = FrightPose(1, 1);
  p.armsUp = 0;
  p.stars = t;
  p.scratch = 2 * t;
  p.eyes = 0.6;
  return p;
}

void Generate(ContentOutput& out) {
  WriteHive(out);
  out.WritePng(Destination::Pak, BossPicturePath(kBoss, "telega"), Cart());
  out.WritePng(Destination::Pak, BossPicturePath(kBoss, "telega_wheels"), Wheel());
  WritePosedPair(out, kBoss, "walk", 24, kSize, kAxis, DrawMan, PushPose);
  WritePosedPair(out, kBoss, "turn", 30, kSize, kAxis, DrawMan, WalkRoundPose);
  WritePosedPair(out, kBoss, "end", 25, kSize, kAxis, DrawMan, FrightPose);
  out.WritePng(Destination::Pak, StoryPicturePath(kBoss), StoryPicture(1.15, kAxis, kGround, [](Figure& f) {
                 cairo_t* cr = f.Cr();
                 HivePose hive;
                 hive.scorch = 1;
                 hive.burst = 1;
                 hive.smoke = 0.4;
                 cairo_save(cr);
                 cairo_rectangle(cr, 0, 0, kSize.width, kBoxTop + 1);
                 cairo_clip(cr);
                 DrawHive(f, hive);
                 cairo_restore(cr);
                 DrawCart(cr);
                 DrawMan(f, DazedPose(3, 25));
                 for (const double x : {59.0, 130.0}) {
                   cairo_save(cr);
                   cairo_translate(cr, x - kWheelRadius - 2, 73 - kWheelRadius - 2);
                   DrawWheel(cr, kWheelRadius + 2, x);
                   cairo_restore(cr);
                 }
               }));
  WritePosedPair(out, kBoss, "stand", 25, kSize, kAxis, DrawMan, DazedPose);
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
