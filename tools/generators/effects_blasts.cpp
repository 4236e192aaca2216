// Flip-book effects of fire and light: the bomb blast, the fireworks of the
// win banner, the health burst, the slow-motion halo on balls, the healing of
// the flying boss, and the life and coin animations of the side panels.
//
// Pictures the game draws additively are painted on black; the bomb blast is
// drawn both ways (normal as the fallback effect), so it is painted on
// transparency. Every sequence played once fades to nothing on its last frame.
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

// ---------------------------------------------------------------- bomb blast

void PaintBlast(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 64;
  const double fade = std::pow(1 - t, 1.5);
  // Smoke first, so the fire sits on it: dark puffs pushed outwards.
  if (t > 0.15) {
    const double smoke = paint::Arch((t - 0.15) / 0.85) * 0.55;
    for (int i = 0; i < 7; ++i) {
      const double a = 2 * kPi * i / 7 + 0.4;
      const double d = 18 + 34 * paint::EaseOut(t);
      paint::SmokePuff(cr, c + std::cos(a) * d, c + std::sin(a) * d, 12 + 12 * t, Hex(0x6B5A50), smoke,
                       uint32_t(30 + i), 5);
    }
  }
  // The fireball: white-hot at first, cooling to orange and red as it grows.
  const double r = 12 + 40 * paint::EaseOut(std::min(1.0, t * 1.4));
  const Rgb fire = paint::Mix(Hex(0xFFE9A8), Hex(0xE0501E), std::min(1.0, t * 1.3));
  paint::RadialGlow(cr, c, c, r * 1.25, fire, 0.9 * fade);
  paint::RadialGlow(cr, c, c, r * 0.6, paint::Lighter(fire, 0.6), fade);
  // Sparks thrown out on straight lines.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * paint::Hash01(7, i);
    const double speed = 0.7 + 0.5 * paint::Hash01(8, i);
    const double d = (14 + 52 * paint::EaseOut(t)) * speed;
    const double x = c + std::cos(a) * d;
    const double y = c + std::sin(a) * d;
    paint::SetSource(cr, Hex(0xFFD27A), fade);
    cairo_set_line_width(cr, 2.0 * (1 - t) + 0.5);
    cairo_move_to(cr, x - std::cos(a) * 8 * (1 - t), y - std::sin(a) * 8 * (1 - t));
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- fireworks

// One rocket bursting into sparks that trail, droop and go out.
void PaintFirework(cairo_t* cr, const FrameTime& time, Rgb colour, uint32_t seed) {
  const double t = time.Once();
  const double c = 96;
  if (t < 0.2) paint::RadialGlow(cr, c, c, 20 + 60 * t, paint::Lighter(colour, 0.7), 1 - t / 0.2);
  const double glow = t < 0.6 ? 1.0 : std::pow((1 - t) / 0.4, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 30; ++i) {
    const double a = 2 * kPi * (i + 0.6 * paint::Hash01(seed, i)) / 30;
    const double speed = 38 + 50 * paint::Hash01(seed, i, 1);
    auto at = [&](double tt) {
      const double d = speed * paint::EaseOut(std::min(1.0, tt * 1.6));
      return std::pair{c + std::cos(a) * d, c + std::sin(a) * d + 22 * tt * tt};
    };
    const auto [x, y] = at(t);
    const auto [tx, ty] = at(std::max(0.0, t - 0.12));
    paint::SetSource(cr, colour, 0.55 * glow);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
    // Heads twinkle: each flickers on its own beat as it burns down.
    const double twinkle = 0.75 + 0.25 * std::sin(time.index * 1.7 + i * 2.3);
    paint::Sparkle(cr, x, y, 6 + 3 * (1 - t), 4, paint::Lighter(colour, 0.5), glow * twinkle, a);
  }
}

// ---------------------------------------------------------------- health burst

void PaintHealthBurst(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 64;
  const Rgb rose = Hex(0xFF6F8E);
  const double fade = 1 - t;
  paint::RadialGlow(cr, c, c, 20 + 30 * t, rose, 0.9 * fade * fade);
  paint::GlowRing(cr, c, c, 10 + 46 * paint::EaseOut(t), 5, paint::Lighter(rose, 0.3), fade);
  // Little healing crosses floating up and out.
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * kPi * i / 8;
    const double d = 12 + 34 * paint::EaseOut(t);
    const double x = c + std::cos(a) * d;
    const double y = c + std::sin(a) * d - 14 * t;
    const double arm = 5 * (1 - 0.4 * t);
    paint::SetSource(cr, paint::Lighter(rose, 0.5), fade);
    cairo_rectangle(cr, x - arm, y - arm / 3, 2 * arm, 2 * arm / 3);
    cairo_rectangle(cr, x - arm / 3, y - arm, 2 * arm / 3, 2 * arm);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- slow motion

// A cool halo around a slowed ball with three motes circling it; a third of a
// turn per loop, so the loop closes on itself.
void PaintSlowHalo(cairo_t* cr, const FrameTime& time) {
  const double c = 32;
  const Rgb cool = Hex(0x7FA8FF);
  const double phase = time.Loop();
  paint::GlowRing(cr, c, c, 19, 6, cool, 0.55 + 0.1 * std::sin(2 * kPi * phase));
  for (int k = 0; k < 3; ++k) {
    const double a = 2 * kPi * (phase / 3 + k / 3.0) - kPi / 2;
    paint::RadialGlow(cr, c + std::cos(a) * 21, c + std::sin(a) * 21, 6, paint::Lighter(cool, 0.5), 0.9);
    // A short fading tail behind each mote.
    for (int j = 1; j <= 4; ++j) {
      const double b = a - 0.12 * j;
      paint::RadialGlow(cr, c + std::cos(b) * 21, c + std::sin(b) * 21, 5 - 0.6 * j, cool, 0.5 - 0.1 * j);
    }
  }
}

// ---------------------------------------------------------------- healing boss

// Green light and crosses rising through the flying boss while it heals.
void PaintHealing(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const Rgb leaf = Hex(0x7CFF8A);
  const double body = paint::Arch(t);
  paint::RadialGlow(cr, 60, 64, 50, leaf, 0.5 * body);
  for (int i = 0; i < 12; ++i) {
    const double start = 0.6 * paint::Hash01(21, i);
    const double u = (t - start) / 0.4;
    if (u < 0 || u > 1) continue;
    const double x = 20 + 80 * paint::Hash01(22, i);
    const double y = 100 - 80 * u;
    const double arm = 4 + 3 * paint::Hash01(23, i);
    paint::SetSource(cr, paint::Lighter(leaf, 0.4), paint::Arch(u));
    cairo_rectangle(cr, x - arm, y - arm / 3, 2 * arm, 2 * arm / 3);
    cairo_rectangle(cr, x - arm / 3, y - arm, 2 * arm / 3, 2 * arm);
    cairo_fill(cr);
    paint::RadialGlow(cr, x, y, arm * 2, leaf, 0.4 * paint::Arch(u));
  }
}

// ---------------------------------------------------------------- side panels

void HeartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 0.95, cy - s * 1.05, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.95, cy - s * 1.05, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

const Rgb kHeartRed = Hex(0xE8344A);

// A glossy heart lit from the top left.
void Heart(cairo_t* cr, double cx, double cy, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  cairo_push_group(cr);
  HeartPath(cr, cx, cy, size);
  paint::FillShape(cr, kHeartRed, 1.8);
  paint::RadialGlow(cr, cx - size * 0.2, cy - size * 0.18, size * 0.16, Hex(0xFFFFFF), 0.85);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// The heart sits left of the lives number (right-aligned at x 71 of the
// frame), so the number stays readable.
constexpr double kHeartX = 26;
constexpr double kHeartY = 36;

void PaintLifeGain(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  // Grows in with an overshoot, peaks at frame 15 when the life is added,
  // then drifts up and fades.
  const double grow = t < 0.5 ? paint::EaseOut(t / 0.5) * 1.15 : 1.15 - 0.15 * (t - 0.5) / 0.5;
  const double alpha = t < 0.7 ? 1.0 : (1 - t) / 0.3;
  paint::GlowRing(cr, kHeartX, kHeartY, 8 + 24 * t, 4, Hex(0xFFE6A0), 0.7 * (1 - t));
  Heart(cr, kHeartX, kHeartY - 8 * std::max(0.0, t - 0.5), 30 * grow, alpha);
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kPi * i / 6 + t * 2;
    const double d = 14 + 16 * t;
    paint::Sparkle(cr, kHeartX + std::cos(a) * d, kHeartY + std::sin(a) * d, 6, 4, Hex(0xFFF2C0),
                   paint::Arch(t), a);
  }
}

void PaintLifeLoss(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double breakAt = 24.0 / 49;  // the heart breaks on frame 25
  if (t < breakAt) {
    // Appears, then trembles harder and harder.
    const double u = t / breakAt;
    const double shake = 2.5 * u * std::sin(time.index * 2.9);
    Heart(cr, kHeartX + shake, kHeartY, 30, std::min(1.0, u * 4));
    return;
  }
  // Two halves part, tip and fall, fading out by the last frame.
  const double u = (t - breakAt) / (1 - breakAt);
  const double alpha = 1 - u;
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, kHeartX + side * (2 + 12 * u), kHeartY + 26 * u * u);
    cairo_rotate(cr, side * 0.8 * u);
    cairo_translate(cr, -kHeartX, -kHeartY);
    // Each half is the heart clipped by a jagged crack line.
    cairo_move_to(cr, kHeartX, kHeartY - 20);
    const double zig[] = {-3, 3, -2, 3, -1};
    for (int k = 0; k < 5; ++k) cairo_line_to(cr, kHeartX + zig[k], kHeartY - 12 + 7 * k);
    cairo_line_to(cr, kHeartX, kHeartY + 22);
    cairo_line_to(cr, kHeartX + side * 24, kHeartY + 22);
    cairo_line_to(cr, kHeartX + side * 24, kHeartY - 20);
    cairo_close_path(cr);
    cairo_clip(cr);
    Heart(cr, kHeartX, kHeartY, 30, alpha);
    cairo_restore(cr);
  }
  if (u < 0.3) paint::RadialGlow(cr, kHeartX, kHeartY, 22, Hex(0xFFD0C0), 0.7 * (1 - u / 0.3));
}

void PaintCoinGain(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double cx = 26;  // left of the coin count, which is right-aligned beside it
  const double cy = 36;
  const double alpha = t < 0.75 ? std::min(1.0, t * 6) : (1 - t) / 0.25;
  // Spins (its width follows a cosine) as it drops into place.
  const double spin = std::abs(std::cos(t * 3 * kPi));
  const double y = cy - 18 * std::max(0.0, 1 - t * 2.5);
  cairo_save(cr);
  cairo_push_group(cr);
  cairo_translate(cr, cx, y);
  cairo_scale(cr, std::max(0.08, spin), 1);
  paint::Circle(cr, 0, 0, 14);
  paint::Gradient::Linear(-14, -14, 14, 14, {{0, Hex(0xFFE98A)}, {0.5, Hex(0xF2B632)}, {1, Hex(0xB8741A)}})
      .FillPreserve(cr);
  paint::Outline(cr, Hex(0xD99A28), 2.0);
  cairo_new_path(cr);
  paint::Circle(cr, 0, 0, 9);
  paint::SetSource(cr, Hex(0xFFF4C0), 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  if (t > 0.35) {
    const double u = (t - 0.35) / 0.65;
    paint::GlowRing(cr, cx, cy, 10 + 20 * u, 3, Hex(0xFFE6A0), 0.7 * (1 - u));
    paint::Sparkle(cr, cx + 10, cy - 10, 9, 4, Hex(0xFFFFFF), paint::Arch(u), u);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteSequence(out, {"images/effects/explosion_small/exp_small_", 0, 16, 4, 128, 128}, PaintBlast);
    const struct {
      const char* name;
      Rgb colour;
    } fireworks[] = {
        {"red", Hex(0xFF5A3C)}, {"green", Hex(0x6EEA4A)}, {"blue", Hex(0x4C9BFF)}, {"yellow", Hex(0xFFD23C)}};
    uint32_t seed = 100;
    for (const auto& firework : fireworks) {
      const std::string name = firework.name;
      const uint32_t own = seed++;
      WriteSequence(
          out, {"images/effects/exp_" + name + "/exp_" + name + "_", 0, 31, 4, 192, 192, true},
          [&](cairo_t* cr, const FrameTime& time) { PaintFirework(cr, time, firework.colour, own); });
    }
    WriteSequence(out, {"images/effects/explosion_health/exp_health_", 0, 16, 4, 128, 128, true},
                  PaintHealthBurst);
    WriteSequence(out, {"images/effects/slow_effect/slow_ball_effect_", 1, 20, 4, 64, 64, true},
                  PaintSlowHalo);
    WriteSequence(out, {"images/effects/health_effect/health_effect_", 1, 30, 4, 120, 120, true},
                  PaintHealing);
    WriteSequence(out, {"images/effects/inc_life/inc_life_", 1, 30, 4, 96, 72}, PaintLifeGain);
    WriteSequence(out, {"images/effects/dec_life/dec_life_", 1, 50, 4, 96, 72}, PaintLifeLoss);
    WriteSequence(out, {"images/effects/inc_coin/inc_coin_", 1, 30, 4, 96, 72}, PaintCoinGain);
  });
}
