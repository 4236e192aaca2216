// Particle systems: one ".psi" definition and one texture per system name.
//
// Textures are white or grey with soft edges (the particle colour tints
// them). Definitions are tuned for how the game runs them: speeds are pixels
// per step, and most systems get two steps per tick (the manager's and their
// owner's), so ages and emission run at about twice the wall-clock rate.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_fx.h"
#include "tools/contentkit/psi_writer.h"

namespace {

using namespace zorvik_tools;
using paint::Canvas;

// Single precision matches the float fields of Tuning, so these angles go into the table without
// narrowing.
constexpr float kPi = std::numbers::pi_v<float>;
// One full turn in radians; it is the default spread, which lets an emitter throw particles in
// every direction.
constexpr float kFull = 2 * kPi;
// Every texture is painted in white or grey so that the colours set in the definition alone decide
// the particle's tint.
const paint::Rgb kWhite = paint::Hex(0xFFFFFF);

// ---------------------------------------------------------------- textures

enum class Texture { Glow, Dot, Spark, Star, Smoke, Flake, Shard, Ring, Flame, Ember };

// Paints one particle texture onto a canvas that is taken to be square: only the width is read,
// and the centre is (s/2, s/2). The seed is used only by Smoke, so other kinds ignore it.
void PaintTexture(Canvas& canvas, Texture kind, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  const double s = canvas.Width();
  const double c = s / 2;
  // The switch has one case for each Texture value. Adding an enumerator without a case leaves its
  // canvas blank.
  switch (kind) {
    // A single glow whose radius is the half-width, so it fades out just at the canvas edge; on a
    // 64 px canvas the radius is 32.
    case Texture::Glow:  // wide and very soft: glows, flashes
      paint::RadialGlow(cr, c, c, c, kWhite, 1.0);
      break;
    // Two glows are stacked: a 0.7-alpha halo over the whole radius and a full-alpha core at 0.45
    // of it. On a 16 px canvas that gives an 8 px halo and a 3.6 px core.
    case Texture::Dot:  // a small round light with a firmer core: trails, dust
      paint::RadialGlow(cr, c, c, c, kWhite, 0.7);
      paint::RadialGlow(cr, c, c, c * 0.45, kWhite, 1.0);
      break;
    case Texture::Spark:  // four-ray glint
      // Rays reach 0.95 of the half-width, which keeps their tips a little inside the canvas.
      paint::Sparkle(cr, c, c, c * 0.95, 4, kWhite, 1.0, 0.0);
      break;
    case Texture::Star:  // eight-ray star for magic
      paint::Sparkle(cr, c, c, c * 0.95, 8, kWhite, 1.0, kPi / 8);
      break;
    case Texture::Smoke:
      // The seed is the only input that varies between smoke textures, so each smoke system gets
      // its own puff shape.
      paint::SmokePuff(cr, c, c, c * 0.9, paint::Hex(0xE8E8E8), 0.85, seed);
      break;
    case Texture::Flake:
      paint::Snowflake(cr, c, c, c * 0.85, kWhite, 1.0, 0.0);
      break;
    case Texture::Shard:
      // The shard is drawn slightly grey rather than white and tilted by -pi/5. Every system that
      // uses it turns additive off, so it reads as solid ice rather than light.
      paint::IceShard(cr, c, c, s * 0.85, s * 0.32, -kPi / 5, paint::Hex(0xD8D8D8), 1.0);
      break;
    case Texture::Ring:
      // Radius 0.68 and width 0.28 of the half-width keep the ring inside the canvas; at 64 px
      // they are about 21.8 and 9.0 px.
      paint::GlowRing(cr, c, c, c * 0.68, c * 0.28, kWhite, 1.0);
      break;
    case Texture::Flame:
      paint::Flame(cr, c, s * 0.72, s * 0.42, s * 0.66, kWhite, 1.0);
      break;
    case Texture::Ember:  // a hot core in a soft halo
      // A dimmer and wider halo than Dot's, with a smaller core at 0.3 of the radius, so the
      // centre reads as hotter.
      paint::RadialGlow(cr, c, c, c, kWhite, 0.45);
      paint::RadialGlow(cr, c, c, c * 0.3, kWhite, 1.0);
      break;
  }
}

// ---------------------------------------------------------------- tuning

struct Rgba {
  // Channels run from 0 to 1, and Definition copies them unchanged into the colour fields of the
  // particle definition.
  float r, g, b, a;
};

// A system's numbers, with defaults that suit a soft endless glow. Table
// entries below set only what differs.
struct Tuning {
  // The same float carries both meanings: -1 marks an endless emitter, and any other value is the
  // length of a burst.
  float lifetime = -1;  // -1: endless (trails and glows), else a burst
  // The comment at the top of the file says that emission and ages run at about twice the
  // wall-clock rate, so these numbers are tuned for that.
  int emission = 60;
  // Each "Min, Max" pair is a range that is copied as is. No code here checks that Min does not
  // exceed Max.
  float lifeMin = 0.5f, lifeMax = 0.8f;
  // Angles are in radians. A full-turn spread makes direction irrelevant; narrower spreads, such
  // as the basket fountains' 0.9, aim around direction 0.
  float direction = 0, spread = kFull;
  bool relative = false;
  float speedMin = 0, speedMax = 0.3f;
  float gravityMin = 0, gravityMax = 0;
  float radialMin = 0, radialMax = 0;
  float tangentialMin = 0, tangentialMax = 0;
  // The defaults shrink a particle from 0.8 to 0.2 while fading it to zero alpha, which gives the
  // soft endless glow these defaults are meant for.
  float sizeStart = 0.8f, sizeEnd = 0.2f, sizeVariation = 0.3f;
  float spinStart = 0, spinEnd = 0, spinVariation = 0;
  Rgba start{1, 1, 1, 0.9f};
  // The end alpha of 0 is what makes particles vanish at the end of their life rather than pop out
  // of sight.
  Rgba end{1, 1, 1, 0};
  float colorVariation = 0.1f, alphaVariation = 0.2f;
  // Additive is the default for light effects. Smoke, fog and shard systems set it to false so
  // they darken or cover what lies beneath them.
  bool additive = true;
};

// One entry per generated system. Its name becomes both images/particles/<name>.png and
// particles/<name>.psi, so a name with a slash, such as boss_particles/bomb, writes into a
// subfolder.
struct System {
  std::string name;
  Texture texture;
  // This value becomes both the width and the height of the canvas, which is what PaintTexture
  // expects.
  int size;  // texture pixels, square
  Tuning tuning;
};

// Copies every tuning field into its counterpart in the particle definition, one for one. Additive
// is the only one set on the definition itself rather than on its info block.
zorvik::ParticleDefinition Definition(const Tuning& t) {
  zorvik::ParticleDefinition definition;
  zorvik::ParticleInfo& info = definition.mInfo;
  info.mEmission = t.emission;
  info.mLifetime = t.lifetime;
  info.mParticleLifeMin = t.lifeMin;
  info.mParticleLifeMax = t.lifeMax;
  info.mDirection = t.direction;
  info.mSpread = t.spread;
  info.mRelative = t.relative;
  info.mSpeedMin = t.speedMin;
  info.mSpeedMax = t.speedMax;
  info.mGravityMin = t.gravityMin;
  info.mGravityMax = t.gravityMax;
  info.mRadialAccelMin = t.radialMin;
  info.mRadialAccelMax = t.radialMax;
  info.mTangentialAccelMin = t.tangentialMin;
  info.mTangentialAccelMax = t.tangentialMax;
  info.mSizeStart = t.sizeStart;
  info.mSizeEnd = t.sizeEnd;
  info.mSizeVariation = t.sizeVariation;
  info.mSpinStart = t.spinStart;
  info.mSpinEnd = t.spinEnd;
  info.mSpinVariation = t.spinVariation;
  // The Rgba values are spread into the definition's colour fields in r, g, b, a order.
  info.mColorStart = {t.start.r, t.start.g, t.start.b, t.start.a};
  info.mColorEnd = {t.end.r, t.end.g, t.end.b, t.end.a};
  info.mColorVariation = t.colorVariation;
  info.mAlphaVariation = t.alphaVariation;
  definition.mAdditive = t.additive;
  return definition;
}

// Ball colours as light: a little paler than the balls so they glow.
constexpr Rgba kRed{1.0f, 0.35f, 0.22f, 0.9f};
// Every ball colour keeps 0.9 alpha; the gold, violet and ice colours are fully opaque, and the
// fog lilac stays faint at 0.55.
constexpr Rgba kGreen{0.5f, 1.0f, 0.35f, 0.9f};
constexpr Rgba kBlue{0.3f, 0.6f, 1.0f, 0.9f};
constexpr Rgba kYellow{1.0f, 0.85f, 0.25f, 0.9f};
constexpr Rgba kGold{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Rgba kViolet{0.75f, 0.45f, 1.0f, 1.0f};
constexpr Rgba kIceLight{0.75f, 0.95f, 1.0f, 1.0f};
constexpr Rgba kFogLilac{0.78f, 0.72f, 0.86f, 0.55f};

// Keeps the hue and replaces only the alpha, so an end colour made with Fade(c) fades a particle
// out without shifting its colour.
Rgba Fade(Rgba c, float alpha = 0) {
  return {c.r, c.g, c.b, alpha};
}

// The soft glowing trail that follows a ball of one colour.
System BallTrail(const char* name, Rgba colour) {
  // No lifetime is set, so the default of -1 makes the trail endless while its ball lives.
  return {name,
          Texture::Dot,
          32,
          {.emission = 70,
           .lifeMin = 0.35f,
           .lifeMax = 0.6f,
           .speedMax = 0.25f,
           .sizeStart = 0.75f,
           .sizeEnd = 0.15f,
           .start = colour,
           .end = Fade(colour)}};
}

// Coloured sparks bursting from a ball that dies.
System BallBurst(const char* name, Rgba colour) {
  // The lifetime of 0.08 makes this a short burst. Gravity of 2 to 4 pulls the sparks down while
  // their spin runs from 0 to 6.
  return {name,
          Texture::Spark,
          24,
          {.lifetime = 0.08f,
           .emission = 1200,
           .lifeMin = 0.5f,
           .lifeMax = 0.9f,
           .speedMin = 0.6f,
           .speedMax = 2.4f,
           .gravityMin = 2,
           .gravityMax = 4,
           .sizeStart = 0.9f,
           .sizeEnd = 0.2f,
           .spinStart = 0,
           .spinEnd = 6,
           .spinVariation = 1,
           .start = colour,
           .end = Fade(colour)}};
}

// A fountain of coloured sparkles rising out of a basket.
System BasketFountain(const char* name, Rgba colour) {
  // A spread of 0.9 narrows the emission around direction 0. The end colour is a pale cream rather
  // than Fade(colour), so the sparkles turn whiter as they fade.
  return {name,
          Texture::Spark,
          24,
          {.lifetime = 0.15f,
           .emission = 500,
           .lifeMin = 0.6f,
           .lifeMax = 1.0f,
           .spread = 0.9f,
           .speedMin = 1.2f,
           .speedMax = 2.6f,
           .gravityMin = 4,
           .gravityMax = 6,
           .sizeStart = 0.9f,
           .sizeEnd = 0.3f,
           .spinEnd = 4,
           .spinVariation = 1,
           .start = colour,
           .end = {1, 1, 0.85f, 0}}};
}

// One system to a few lines reads better than one field to a line.
// clang-format off
std::vector<System> Systems() {
  // Designated initializers must follow Tuning's declaration order in C++20, so any field added to
  // an entry has to be placed in that order.
  std::vector<System> systems = {
      // A ball's own effect, endless, moved with the ball.
      BallTrail("red", kRed),
      BallTrail("green", kGreen),
      BallTrail("blue", kBlue),
      BallTrail("yellow", kYellow),
      {"bonus", Texture::Spark, 24, {.emission = 40, .lifeMin = 0.4f, .lifeMax = 0.8f, .speedMax = 0.35f,
         .sizeStart = 0.9f, .sizeEnd = 0.1f, .spinEnd = 5, .spinVariation = 1, .start = kGold,
         .end = Fade(kGold)}},
      {"ice", Texture::Flake, 24, {.emission = 35, .lifeMin = 0.5f, .lifeMax = 0.9f, .speedMax = 0.3f,
         .gravityMin = 0.5f, .gravityMax = 1.5f, .sizeStart = 0.7f, .sizeEnd = 0.2f, .spinStart = 0,
         .spinEnd = 2, .spinVariation = 1, .start = kIceLight, .end = Fade(kIceLight)}},
      {"fog", Texture::Smoke, 48, {.emission = 30, .lifeMin = 0.8f, .lifeMax = 1.4f, .speedMax = 0.2f,
         .sizeStart = 0.5f, .sizeEnd = 1.3f, .spinEnd = 1, .spinVariation = 1, .start = kFogLilac,
         .end = Fade(kFogLilac), .additive = false}},
      {"key", Texture::Spark, 24, {.emission = 30, .lifeMin = 0.4f, .lifeMax = 0.7f, .speedMax = 0.3f,
         .sizeStart = 0.8f, .sizeEnd = 0.1f, .spinEnd = 4, .spinVariation = 1, .start = {1, 0.9f, 0.5f, 1},
         .end = Fade(kGold)}},
      // Fuse sparks of bomb and health balls.
      {"boss_particles/bomb", Texture::Ember, 16, {.emission = 90, .lifeMin = 0.25f, .lifeMax = 0.5f,
         .spread = 1.6f, .speedMin = 0.6f, .speedMax = 1.4f, .gravityMin = 3, .gravityMax = 5, .sizeStart = 0.9f,
         .sizeEnd = 0.2f, .start = {1, 0.9f, 0.5f, 1}, .end = {1, 0.35f, 0.1f, 0}}},

      // A ball's death.
      BallBurst("red_ball_explosion", kRed),
      BallBurst("green_ball_explosion", kGreen),
      BallBurst("blue_ball_explosion", kBlue),
      BallBurst("yellow_ball_explosion", kYellow),
      BallBurst("bonus_ball_explosion", kGold),
      {"color_ball_explosion", Texture::Glow, 64, {.lifetime = 0.04f, .emission = 300, .lifeMin = 0.2f,
         .lifeMax = 0.3f, .speedMax = 0.2f, .sizeStart = 0.6f, .sizeEnd = 1.6f, .sizeVariation = 0.2f,
         .start = {1, 1, 0.95f, 0.8f}, .end = {1, 1, 0.9f, 0}}},
      // Frost gathering into an ice ball the moment before it bursts.
      {"ice_ball_pre_explosion", Texture::Flake, 24, {.lifetime = 0.1f, .emission = 600, .lifeMin = 0.3f,
         .lifeMax = 0.45f, .speedMin = 0.8f, .speedMax = 1.6f, .radialMin = -60, .radialMax = -40,
         .tangentialMin = 40, .tangentialMax = 60, .sizeStart = 0.9f, .sizeEnd = 0.3f, .spinEnd = 4,
         .spinVariation = 1, .start = kIceLight, .end = Fade(kIceLight)}},
      {"ice_ball_explosion", Texture::Shard, 32, {.lifetime = 0.08f, .emission = 1000, .lifeMin = 0.5f,
         .lifeMax = 0.9f, .speedMin = 1.0f, .speedMax = 2.6f, .gravityMin = 3, .gravityMax = 5,
         .sizeStart = 0.8f, .sizeEnd = 0.3f, .spinStart = -4, .spinEnd = 4, .spinVariation = 1,
         .start = {0.85f, 0.97f, 1, 1}, .end = Fade(kIceLight), .additive = false}},
      {"fog_ball_explosion", Texture::Smoke, 64, {.lifetime = 0.1f, .emission = 400, .lifeMin = 0.8f,
         .lifeMax = 1.3f, .speedMin = 0.4f, .speedMax = 1.2f, .radialMin = -12, .radialMax = -6,
         .sizeStart = 0.6f, .sizeEnd = 1.8f, .spinStart = -1, .spinEnd = 1, .spinVariation = 1,
         .start = {0.8f, 0.74f, 0.88f, 0.7f}, .end = Fade(kFogLilac), .additive = false}},
      {"hammer_spell_explosion", Texture::Shard, 32, {.lifetime = 0.1f, .emission = 1500, .lifeMin = 0.5f,
         .lifeMax = 1.0f, .speedMin = 1.2f, .speedMax = 3.2f, .gravityMin = 4, .gravityMax = 6,
         .sizeStart = 1.0f, .sizeEnd = 0.3f, .spinStart = -5, .spinEnd = 5, .spinVariation = 1,
         .start = {0.9f, 0.98f, 1, 1}, .end = Fade(kIceLight), .additive = false}},

      // Bricks, locks, slots and spells.
      {"brick_switch", Texture::Dot, 16, {.lifetime = 0.05f, .emission = 600, .lifeMin = 0.2f, .lifeMax = 0.35f,
         .speedMin = 0.4f, .speedMax = 1.1f, .sizeStart = 0.8f, .sizeEnd = 0.2f,
         .start = {1, 0.95f, 0.75f, 0.8f}, .end = {1, 0.8f, 0.5f, 0}}},
      {"ice_brick_explosion", Texture::Shard, 24, {.lifetime = 0.06f, .emission = 900, .lifeMin = 0.5f,
         .lifeMax = 0.8f, .speedMin = 0.6f, .speedMax = 1.8f, .gravityMin = 6, .gravityMax = 9,
         .sizeStart = 0.9f, .sizeEnd = 0.4f, .spinStart = -5, .spinEnd = 5, .spinVariation = 1,
         .start = {0.85f, 0.97f, 1, 1}, .end = Fade(kIceLight), .additive = false}},
      {"unlock_lock", Texture::Star, 32, {.lifetime = 0.1f, .emission = 500, .lifeMin = 0.4f, .lifeMax = 0.7f,
         .speedMin = 0.5f, .speedMax = 1.6f, .gravityMin = 1, .gravityMax = 2, .sizeStart = 0.8f,
         .sizeEnd = 0.1f, .spinEnd = 3, .spinVariation = 1, .start = kGold, .end = {1, 0.95f, 0.7f, 0}}},
      {"enable_bonus_slot", Texture::Ring, 64, {.lifetime = 0.03f, .emission = 200, .lifeMin = 0.3f,
         .lifeMax = 0.35f, .speedMax = 0.05f, .sizeStart = 0.3f, .sizeEnd = 1.3f, .sizeVariation = 0,
         .start = {1, 0.9f, 0.6f, 0.9f}, .end = Fade(kViolet)}},
      {"use_bonus", Texture::Star, 32, {.lifetime = 0.12f, .emission = 400, .lifeMin = 0.5f, .lifeMax = 0.8f,
         .spread = 1.4f, .speedMin = 0.8f, .speedMax = 2.0f, .gravityMin = 1, .gravityMax = 2, .sizeStart = 0.8f,
         .sizeEnd = 0.1f, .spinEnd = 4, .spinVariation = 1, .start = kGold, .end = Fade(kViolet),
         .colorVariation = 0.4f}},
      // Trail of a spell icon flying to its button: spread thin behind it.
      {"fly_bonus_particle", Texture::Spark, 24, {.emission = 160, .lifeMin = 0.3f, .lifeMax = 0.55f,
         .direction = 0, .spread = 0.8f, .relative = true, .speedMin = 0.1f, .speedMax = 0.5f, .sizeStart = 0.8f,
         .sizeEnd = 0.1f, .spinEnd = 4, .spinVariation = 1, .start = kGold, .end = Fade(kViolet),
         .colorVariation = 0.3f}},
      {"get_special_spell", Texture::Star, 48, {.lifetime = 0.6f, .emission = 220, .lifeMin = 0.8f,
         .lifeMax = 1.2f, .speedMin = 0.6f, .speedMax = 1.4f, .radialMin = -4, .radialMax = -2,
         .tangentialMin = 10, .tangentialMax = 20, .sizeStart = 0.9f, .sizeEnd = 0.2f, .spinEnd = 3,
         .spinVariation = 1, .start = kGold, .end = Fade(kViolet), .colorVariation = 0.5f}},
      {"get_special_spell_02", Texture::Glow, 64, {.lifetime = 0.5f, .emission = 60, .lifeMin = 0.6f,
         .lifeMax = 0.9f, .speedMax = 0.3f, .sizeStart = 1.0f, .sizeEnd = 2.2f, .start = {0.8f, 0.55f, 1, 0.5f},
         .end = Fade(kViolet)}},

      // Hazards.
      {"fly_bee", Texture::Dot, 16, {.emission = 50, .lifeMin = 0.3f, .lifeMax = 0.5f, .speedMax = 0.15f,
         .gravityMin = 0.5f, .gravityMax = 1, .sizeStart = 0.7f, .sizeEnd = 0.1f,
         .start = {1, 0.95f, 0.6f, 0.6f}, .end = Fade(kYellow)}},
      {"fly_fog", Texture::Smoke, 32, {.emission = 60, .lifeMin = 0.5f, .lifeMax = 0.9f, .speedMax = 0.2f,
         .sizeStart = 0.6f, .sizeEnd = 1.2f, .spinEnd = 1, .spinVariation = 1,
         .start = {0.82f, 0.76f, 0.9f, 0.6f}, .end = Fade(kFogLilac), .additive = false}},

      // Baskets: embers over each basket and fires under it.
      {"red_smoke", Texture::Smoke, 32, {.emission = 14, .lifeMin = 1.2f, .lifeMax = 1.8f, .spread = 0.6f,
         .speedMin = 0.15f, .speedMax = 0.35f, .sizeStart = 0.4f, .sizeEnd = 1.1f, .spinEnd = 1,
         .spinVariation = 1, .start = {1, 0.45f, 0.3f, 0.35f}, .end = {0.6f, 0.3f, 0.3f, 0}}},
      {"fire", Texture::Flame, 32, {.emission = 30, .lifeMin = 0.35f, .lifeMax = 0.55f, .spread = 0.3f,
         .speedMin = 0.25f, .speedMax = 0.5f, .sizeStart = 0.55f, .sizeEnd = 0.15f,
         .start = {1, 0.8f, 0.35f, 0.9f}, .end = {1, 0.25f, 0.05f, 0}}},

      // Screens and banners.
      {"show_panel", Texture::Star, 32, {.lifetime = 0.15f, .emission = 300, .lifeMin = 0.5f, .lifeMax = 0.8f,
         .speedMin = 0.4f, .speedMax = 1.3f, .gravityMin = 1, .gravityMax = 2, .sizeStart = 0.7f,
         .sizeEnd = 0.1f, .spinEnd = 3, .spinVariation = 1, .start = kGold, .end = {1, 0.95f, 0.75f, 0}}},
      {"win_images", Texture::Spark, 24, {.emission = 120, .lifeMin = 0.4f, .lifeMax = 0.7f, .speedMax = 0.4f,
         .sizeStart = 0.9f, .sizeEnd = 0.1f, .spinEnd = 4, .spinVariation = 1, .start = kGold,
         .end = Fade(kGold), .colorVariation = 0.3f}},

      // Bosses and the tutorial bottle: slow glows that hang around their owner.
      {"boss_particles/boss_00", Texture::Dot, 24, {.emission = 40, .lifeMin = 0.8f, .lifeMax = 1.2f,
         .spread = 1.2f, .speedMin = 0.1f, .speedMax = 0.4f, .sizeStart = 0.8f, .sizeEnd = 0.2f,
         .start = kViolet, .end = Fade(kViolet)}},
      {"boss_particles/boss_01", Texture::Dot, 24, {.emission = 40, .lifeMin = 0.8f, .lifeMax = 1.2f,
         .spread = 1.2f, .speedMin = 0.1f, .speedMax = 0.4f, .sizeStart = 0.8f, .sizeEnd = 0.2f,
         .start = {0.6f, 1, 0.4f, 1}, .end = Fade(kYellow)}},
      {"boss_particles/boss_frozen", Texture::Flake, 32, {.emission = 45, .lifeMin = 0.6f, .lifeMax = 1.0f,
         .speedMin = 0.1f, .speedMax = 0.5f, .tangentialMin = 5, .tangentialMax = 10, .sizeStart = 0.9f,
         .sizeEnd = 0.3f, .spinEnd = 2, .spinVariation = 1, .start = kIceLight, .end = Fade(kIceLight)}},
      {"boss_particles/bottle_green", Texture::Star, 24, {.emission = 40, .lifeMin = 0.6f, .lifeMax = 1.0f,
         .spread = 1.8f, .speedMin = 0.2f, .speedMax = 0.5f, .radialMin = 2, .radialMax = 4, .sizeStart = 0.9f,
         .sizeEnd = 0.2f, .spinEnd = 3, .spinVariation = 1, .start = {0.55f, 1, 0.45f, 1},
         .end = {0.9f, 1, 0.6f, 0}}},
  };
  // One fountain for each ball colour, built from the same colours as the trails so a basket
  // matches its balls.
  const std::pair<const char*, Rgba> baskets[] = {
      {"red", kRed}, {"green", kGreen}, {"blue", kBlue}, {"yellow", kYellow}};
  // The temporary string lives until the end of the full expression, and BasketFountain copies it
  // into System::name before then. This gives names such as collect_in_red_basket.
  for (const auto& [colour, tint] : baskets)
    systems.push_back(BasketFountain(("collect_in_" + std::string(colour) + "_basket").c_str(), tint));
  // A sorting mistake gets dull brown smoke instead of sparks. It is non-additive so it dims the
  // scene, and it fades from 0.7 alpha down to 0.
  systems.push_back({"collect_in_wrong_basket",
                     Texture::Smoke,
                     32,
                     {.lifetime = 0.1f,
                      .emission = 250,
                      .lifeMin = 0.6f,
                      .lifeMax = 0.9f,
                      .spread = 1.2f,
                      .speedMin = 0.4f,
                      .speedMax = 1.0f,
                      .sizeStart = 0.5f,
                      .sizeEnd = 1.3f,
                      .spinEnd = 1,
                      .spinVariation = 1,
                      .start = {0.45f, 0.38f, 0.34f, 0.7f},
                      .end = {0.3f, 0.26f, 0.24f, 0},
                      .additive = false}});
  // The order of this vector matters beyond the table: main hands out seeds by position, so
  // reordering systems changes which puff each smoke texture gets.
  return systems;
}
// clang-format on

}  // namespace

// Each system is written as a texture PNG and a PSI definition, both into the package destination.
int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    // Seeds start at 1 and go up by one per system. The fog system is the seventh entry and
    // therefore gets seed 7.
    uint32_t seed = 1;
    for (const System& system : Systems()) {
      // A fresh canvas per system, sized by the entry's square side, so no texture inherits paint
      // from the previous one.
      Canvas texture(system.size, system.size);
      PaintTexture(texture, system.texture, seed++);
      out.WritePng(Destination::Pak, "images/particles/" + system.name + ".png", texture.ToImage());
      // The tuning is turned into a definition and encoded to bytes, which are written under the
      // same name as the texture.
      const std::vector<uint8_t> bytes = EncodePsi(Definition(system.tuning));
      out.Write(Destination::Pak, "particles/" + system.name + ".psi", bytes);
    }
  });
}
