// Flip-book effects of ice: the ice ball's burst and frost wave, the hammer's
// shock wave, the ice that grows over a leaning brick, cracks and shatters,
// the boss ice break with the frost mark it leaves, and the ice block that
// closes over a frozen boss. All drawn normally, on transparency.
#include <algorithm>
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
const Rgb kIce = paint::kIce;
const Rgb kFrost = Hex(0xEAFBFF);

// ---------------------------------------------------------------- ice crust

// Jagged crack lines over an ice shape; `stage` 1..4 adds more of them.
void Cracks(cairo_t* cr, double halfWidth, double halfHeight, int stage, uint32_t seed) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int k = 0; k < stage * 2; ++k) {
    double x = (paint::Hash01(seed, k) - 0.5) * halfWidth * 1.4;
    double y = (paint::Hash01(seed, k, 1) - 0.5) * halfHeight;
    double a = 2 * kPi * paint::Hash01(seed, k, 2);
    cairo_move_to(cr, x, y);
    for (int s = 0; s < 4; ++s) {
      a += (paint::Hash01(seed, k, 10 + s) - 0.5) * 1.4;
      const double step = (halfWidth + halfHeight) * 0.18;
      x = std::clamp(x + std::cos(a) * step, -halfWidth, halfWidth);
      y = std::clamp(y + std::sin(a) * step, -halfHeight, halfHeight);
      cairo_line_to(cr, x, y);
    }
  }
  // A dark line with a bright edge beside it reads as a crack in clear ice.
  cairo_save(cr);
  cairo_translate(cr, 0.8, 0.8);
  paint::SetSource(cr, kFrost, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  paint::SetSource(cr, Hex(0x3F8FB0), 0.9);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// A translucent crust of ice, centred at the origin of the current transform.
void IceCrust(cairo_t* cr, double width, double height, double radius) {
  paint::RoundedRect(cr, -width / 2, -height / 2, width, height, radius);
  paint::Gradient::Linear(-width / 2, -height / 2, width / 2, height / 2,
                          {{0, kFrost, 0.85}, {0.5, kIce, 0.7}, {1, Hex(0x8FD3F0), 0.8}})
      .FillPreserve(cr);
  paint::Outline(cr, Hex(0x9ADCF5), 2.0);
  cairo_new_path(cr);
  // Facets and a glint on the lit side.
  paint::SetSource(cr, Hex(0xFFFFFF), 0.8);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -width / 2 + radius, -height / 2 + 4);
  cairo_line_to(cr, width * 0.1, -height / 2 + 4);
  cairo_stroke(cr);
  paint::SetSource(cr, Hex(0xFFFFFF), 0.35);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 3; ++i) {
    const double x = -width * 0.3 + i * width * 0.28;
    cairo_move_to(cr, x, -height / 2 + 3);
    cairo_line_to(cr, x + height * 0.5, height / 2 - 3);
  }
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- bricks

// The ice over a brick at rest, which leans by pi/4 either way. The game draws
// it unrotated and centred, so the lean is painted in. A brick with a negative
// angle (the game turns counter-clockwise for positive angles) leans like "\".
constexpr int kBrickFrame = 112;
constexpr double kSlabLength = 80;
constexpr double kSlabThickness = 28;

double LeanOf(bool left) {
  return left ? kPi / 4 : -kPi / 4;
}

void BrickIcingOver(cairo_t* cr, const FrameTime& time, bool left) {
  const double t = time.Once();
  const double c = kBrickFrame / 2.0;
  cairo_translate(cr, c, c);
  cairo_rotate(cr, LeanOf(left));
  // Frost creeps out from the middle to both ends, thickening as it goes.
  const double reach = kSlabLength / 2 * paint::EaseOut(std::min(1.0, t * 1.25));
  cairo_save(cr);
  cairo_rectangle(cr, -reach - 2, -kSlabThickness, 2 * reach + 4, 2 * kSlabThickness);
  cairo_clip(cr);
  cairo_push_group(cr);
  IceCrust(cr, kSlabLength, kSlabThickness, 9);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.35 + 0.65 * t);
  cairo_restore(cr);
  // Crystals sparkle at the growing edges.
  if (t < 1) {
    for (int side : {-1, 1}) paint::Snowflake(cr, side * reach, 0, 7, kFrost, 0.9 * (1 - t), t * 2);
  }
}

void BrickCrackedIce(cairo_t* cr, int stage, bool left) {
  const double c = kBrickFrame / 2.0;
  cairo_translate(cr, c, c);
  cairo_rotate(cr, LeanOf(left));
  IceCrust(cr, kSlabLength, kSlabThickness, 9);
  Cracks(cr, kSlabLength / 2 - 4, kSlabThickness / 2 - 3, stage, 40);
}

// The crust splits into pieces that are thrown apart, tumble, fall and melt away.
void BrickIceBreaking(cairo_t* cr, const FrameTime& time, bool left) {
  const double t = time.Once();
  const double c = kBrickFrame / 2.0;
  const double lean = LeanOf(left);
  constexpr int kPieces = 7;
  const double pieceLength = kSlabLength / kPieces;
  for (int i = 0; i < kPieces; ++i) {
    const double along = -kSlabLength / 2 + pieceLength * (i + 0.5);
    const double vx = (paint::Hash01(50, i) - 0.5) * 40 + along * 0.4;
    const double vy = -20 - 25 * paint::Hash01(51, i);
    // Screen position of the piece's centre: its place on the leaning slab,
    // then its flight (thrown up, pulled down).
    const double x = c + std::cos(lean) * along + vx * t;
    const double y = c + std::sin(lean) * along + vy * t + 90 * t * t;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean + (paint::Hash01(52, i) - 0.5) * 6 * t);
    cairo_rectangle(cr, -pieceLength / 2 - 0.5, -kSlabThickness / 2 - 1, pieceLength + 1, kSlabThickness + 2);
    cairo_clip(cr);
    cairo_translate(cr, -along, 0);
    cairo_push_group(cr);
    IceCrust(cr, kSlabLength, kSlabThickness, 9);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::pow(1 - t, 1.2));
    cairo_restore(cr);
  }
  if (t < 0.35) paint::RadialGlow(cr, c, c, 40, kFrost, 0.8 * (1 - t / 0.35));
}

// ---------------------------------------------------------------- ice ball

void Shards(cairo_t* cr, double cx, double cy, double t, int count, double distance, double size,
            uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * (i + paint::Hash01(seed, i)) / count;
    const double d = distance * paint::EaseOut(t) * (0.6 + 0.4 * paint::Hash01(seed, i, 1));
    const double x = cx + std::cos(a) * d;
    const double y = cy + std::sin(a) * d + 20 * t * t;
    paint::IceShard(cr, x, y, size * (1 - 0.4 * t), size * 0.4, a + t * 3 * (paint::Hash01(seed, i, 2) - 0.5),
                    kIce, 1 - t);
  }
}

void IceBallBurst(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 64;
  paint::RadialGlow(cr, c, c, 20 + 30 * t, kFrost, 0.9 * std::pow(1 - t, 2));
  paint::GlowRing(cr, c, c, 8 + 44 * paint::EaseOut(t), 5, kIce, 0.7 * (1 - t));
  Shards(cr, c, c, t, 10, 54, 16, 60);
  for (int i = 0; i < 6; ++i) {
    const double a = 2 * kPi * i / 6 + 0.3;
    const double d = 10 + 30 * paint::EaseOut(t);
    paint::Snowflake(cr, c + std::cos(a) * d, c + std::sin(a) * d, 6, kFrost, paint::Arch(t), a + t);
  }
}

// A frosty ring that spreads to the freezing radius (75 px) and melts away.
void IceWave(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 100;
  const double r = 8 + 70 * paint::EaseOut(t);
  const double fade = t < 0.6 ? 1.0 : (1 - t) / 0.4;
  paint::GlowRing(cr, c, c, r, 8 + 4 * t, kIce, 0.75 * fade);
  paint::GlowRing(cr, c, c, r, 2.5, kFrost, 0.9 * fade);
  for (int i = 0; i < 10; ++i) {
    const double a = 2 * kPi * i / 10 + 0.2;
    paint::Snowflake(cr, c + std::cos(a) * r, c + std::sin(a) * r, 5 + 2 * t, kFrost, fade, a);
  }
}

// The hammer's shock wave: a wide ring of white light over the 200 px it shatters.
void HammerWave(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 200;
  const double r = 12 + 184 * paint::EaseOut(t);
  const double fade = t < 0.45 ? 1.0 : std::pow((1 - t) / 0.55, 1.2);
  if (t < 0.15) paint::RadialGlow(cr, c, c, 70, kFrost, 1 - t / 0.15);
  paint::GlowRing(cr, c, c, r * 0.92, 18 + 10 * t, kIce, 0.7 * fade);
  paint::GlowRing(cr, c, c, r, 6, Hex(0xFFFFFF), fade);
  // Streaks of frost along the ring, like splinters thrown out by the blow.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * kPi * (i + paint::Hash01(70, i)) / 24;
    const double length = 10 + 14 * paint::Hash01(71, i);
    paint::SetSource(cr, kFrost, 0.9 * fade);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, c + std::cos(a) * (r - length), c + std::sin(a) * (r - length));
    cairo_line_to(cr, c + std::cos(a) * (r + 2), c + std::sin(a) * (r + 2));
    cairo_stroke(cr);
  }
}

// ---------------------------------------------------------------- bosses

// A boss's ice breaks: shards burst up and fall, and a frost mark stays on
// the ground on the last frame.
void BossIceBreak(cairo_t* cr, const FrameTime& time) {
  const double t = time.Once();
  const double c = 64;
  const double mark = std::clamp((t - 0.3) / 0.7, 0.0, 1.0);
  if (mark > 0) {
    cairo_save(cr);
    cairo_translate(cr, c, 108);
    cairo_scale(cr, 1, 0.32);
    paint::RadialGlow(cr, 0, 0, 50, kIce, 0.9 * mark);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i)
      paint::Snowflake(cr, c - 36 + 18 * i, 108 + (i % 2) * 4 - 2, 5, kFrost, 0.8 * mark, i);
  }
  Shards(cr, c, 70, t, 12, 56, 18, 80);
  if (t < 0.3) paint::RadialGlow(cr, c, 70, 46, kFrost, 0.8 * (1 - t / 0.3));
}

constexpr int kBossWidth = 90;  // the generic boss's frame
constexpr int kBossHeight = 100;

void BossIceBlock(cairo_t* cr, double grown) {
  // Grows from the ground up over the boss.
  const double top = kBossHeight * (1 - grown);
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, kBossWidth, kBossHeight);
  cairo_clip(cr);
  cairo_translate(cr, kBossWidth / 2.0, kBossHeight / 2.0 + 2);
  cairo_push_group(cr);
  IceCrust(cr, kBossWidth - 6, kBossHeight - 8, 14);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.8);
  cairo_restore(cr);
  if (grown < 1) {
    cairo_move_to(cr, 6, top);
    cairo_line_to(cr, kBossWidth - 6, top);
    paint::SetSource(cr, kFrost, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    for (bool left : {true, false}) {
      const std::string side = left ? "left" : "right";
      const std::string folder = "images/effects/freeze_brick_" + side;
      WriteSequence(out, {folder + "/freeze_brick_" + side + "_", 0, 16, 4, kBrickFrame, kBrickFrame},
                    [&](cairo_t* cr, const FrameTime& time) { BrickIcingOver(cr, time, left); });
      WriteSequence(out,
                    {folder + "_damage/freeze_brick_" + side + "_damage_", 0, 4, 2, kBrickFrame, kBrickFrame},
                    [&](cairo_t* cr, const FrameTime& time) { BrickCrackedIce(cr, time.index + 1, left); });
      WriteSequence(
          out,
          {folder + "_explosion/freeze_brick_" + side + "_explosion_", 0, 21, 4, kBrickFrame, kBrickFrame},
          [&](cairo_t* cr, const FrameTime& time) { BrickIceBreaking(cr, time, left); });
    }
    WriteSequence(out, {"images/effects/ball_ice_explosion/ball_ice_explosion_", 0, 16, 4, 128, 128},
                  IceBallBurst);
    WriteSequence(out, {"images/effects/ball_ice_radial_wave/ball_ice_radial_wave_", 1, 30, 4, 200, 200},
                  IceWave);
    WriteSequence(out, {"images/effects/hammer_radial_wave/hammer_radial_wave_", 1, 50, 4, 400, 400},
                  HammerWave);
    WriteSequence(out, {"images/effects/freeze_explosion/freeze_exp_", 0, 16, 4, 128, 128}, BossIceBreak);
    WriteSequence(out, {"images/effects/freeze/freeze_", 1, 15, 4, kBossWidth, kBossHeight},
                  [](cairo_t* cr, const FrameTime& time) { BossIceBlock(cr, paint::EaseOut(time.Once())); });
    // The crack images replace the last freeze frame once the block has
    // grown, so each holds the whole block; stage 00 is still whole.
    for (int stage = 0; stage < 4; ++stage) {
      paint::Canvas canvas(kBossWidth, kBossHeight);
      cairo_t* cr = canvas.Cr();
      BossIceBlock(cr, 1.0);
      cairo_translate(cr, kBossWidth / 2.0, kBossHeight / 2.0);
      Cracks(cr, kBossWidth / 2.0 - 8, kBossHeight / 2.0 - 8, stage, 90);
      out.WritePng(Destination::Pak,
                   "images/effects/freeze_damage/freeze_damage_0" + std::to_string(stage) + ".png",
                   canvas.ToImage());
    }
  });
}
