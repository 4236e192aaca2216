// Painting helpers shared by the picture generators, so every family follows
// the same look: light from the top left, soft shadows below right, clean
// outlines in a darker shade of the fill, glossy gem-like balls, warm wood.
//
// Everything here is deterministic: the noise takes a seed, nothing reads a
// clock, so the same generator gives the same bytes on every run.
//
// Most helpers take a cairo context and work on its current path or at given
// coordinates, so they compose with plain cairo calls:
//
//   paint::Canvas canvas(64, 64);
//   cairo_t* cr = canvas.Cr();
//   paint::SoftShadow(canvas, [](cairo_t* c) { cairo_arc(c, 30, 30, 24, 0, 2 * M_PI); });
//   cairo_arc(cr, 30, 30, 24, 0, 2 * M_PI);
//   paint::FillShape(cr, paint::Hex(0x3A8FD8));
//   out.WritePng(Destination::Pak, "images/x.png", canvas.ToImage());
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "engine/util/raw_image.h"
#include "tools/contentkit/cairo_handles.h"

namespace zorvik_tools::paint {

// ---------------------------------------------------------------- colours

// A colour with channels in 0..1.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

// 0xRRGGBB.
constexpr Rgb Hex(uint32_t rgb) {
  return {double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0, double(rgb & 0xFF) / 255.0};
}

// `t` = 0 gives `a`, 1 gives `b`.
Rgb Mix(Rgb a, Rgb b, double t);
// Towards white by `t` (0..1).
Rgb Lighter(Rgb c, double t);
// Towards a deeper shade of the same hue by `t` (0..1): channels scale down and
// saturation rises a little, so an outline never turns grey or black.
Rgb Darker(Rgb c, double t);
// The shade used for outlines of a fill.
Rgb OutlineOf(Rgb fill);
// Keeps the hue, scales saturation (0 = grey, 1 = unchanged, >1 = richer).
Rgb Saturate(Rgb c, double factor);

void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);

// ---------------------------------------------------------------- canvas

// A transparent cairo ARGB32 surface with its context.
class Canvas final {
 public:
  Canvas(int width, int height);

  cairo_t* Cr() const { return mCr.get(); }
  cairo_surface_t* Surface() const { return mSurface.get(); }
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }

  // Straight (not premultiplied) ARGB pixels, ready for WritePng.
  vantor::RawImage ToImage() const;
  // Makes every pixel transparent again.
  void Clear();

 private:
  int mWidth;
  int mHeight;
  SurfacePtr mSurface;
  ContextPtr mCr;
};

// A cairo surface holding a copy of the picture (premultiplied ARGB32), for
// drawing built pictures with cairo: the way back from ToImage.
SurfacePtr SurfaceFromImage(const vantor::RawImage& image);

// Blurs an ARGB32 or A8 image surface in place (three box passes, close to a
// Gaussian with this radius). Radius below 0.5 does nothing.
void Blur(cairo_surface_t* surface, double radius);

// ---------------------------------------------------------------- paths

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
void Circle(cairo_t* cr, double cx, double cy, double radius);

// ---------------------------------------------------------------- shading

struct ShadowStyle {
  double dx = 2.0;  // light from the top left: the shadow falls below right
  double dy = 3.0;
  double blur = 3.0;
  double alpha = 0.4;
  Rgb colour = Hex(0x1E1208);  // a warm dark brown, never plain black
};

// Draws the blurred silhouette of `shape` (a function that builds a path on
// the context it gets) offset below right. Call it before drawing the object.
void SoftShadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape,
                const ShadowStyle& style = {});

// Over the current path (kept): a soft light from the top left fading to a
// soft shade at the bottom right. `highlight` and `shade` are alphas.
void LightFromTopLeft(cairo_t* cr, double highlight = 0.35, double shade = 0.3);

// Strokes the current path (kept) in the outline shade of `fill`.
void Outline(cairo_t* cr, Rgb fill, double width = 2.0);

// The usual way to draw a solid object: fills the current path with `fill`,
// lights it from the top left, outlines it, and clears the path.
void FillShape(cairo_t* cr, Rgb fill, double outlineWidth = 2.0);

// A soft round light, strongest at the centre, fading to nothing at `radius`.
// With CAIRO_OPERATOR_ADD set by the caller it brightens (for additive pictures).
void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha = 1.0);

struct SphereStyle {
  double highlight = 1.0;  // strength of the specular spot, 0..1
  double rim = 1.2;        // outline width; 0 for none
  double alpha = 1.0;      // the body's opacity (glassy balls are below 1)
};

// A polished gem ball: a gradient body lit from the top left, a deeper rim
// shade, a crisp specular spot, a soft bounce light at the bottom right and a
// thin darker rim.
void GlossySphere(cairo_t* cr, double cx, double cy, double radius, Rgb base, const SphereStyle& style = {});

// ---------------------------------------------------------------- textures

// Smooth deterministic value noise in 0..1.
class ValueNoise final {
 public:
  explicit ValueNoise(uint32_t seed) : mSeed(seed) {}

  // One octave; features are about one unit apart.
  double At(double x, double y) const;
  // `octaves` octaves, each at twice the frequency and half the weight of the one before.
  double Fractal(double x, double y, int octaves = 4) const;

 private:
  double Lattice(int32_t x, int32_t y) const;
  uint32_t mSeed;
};

// A stable hash of a few integers, for per-item variation (0..1).
double Hash01(uint32_t seed, int32_t a, int32_t b = 0);

struct WoodStyle {
  Rgb base = Hex(0x9A6232);  // warm brown
  double grainScale = 1.0;   // larger: wider grain
  bool vertical = false;     // grain running up and down instead of across
  uint32_t seed = 1;
};

// Fills the current path (kept) with wood: streaks of lighter and darker
// brown with a wavy grain. The caller adds light and outline on top.
void FillWood(cairo_t* cr, const WoodStyle& style = {});

// Fills the current path (kept) with a brushed metal gradient (brass, iron):
// bright at the top left, deeper at the bottom right, with faint streaks.
void FillMetal(cairo_t* cr, Rgb base, uint32_t seed = 1);

// A metal part: fills the current path with FillMetal, outlines it and
// clears the path.
void FillMetalShape(cairo_t* cr, Rgb base, uint32_t seed = 1, double outlineWidth = 1.5);

// Common materials of the art direction.
inline constexpr Rgb kBrass = Hex(0xC89B3C);
inline constexpr Rgb kIron = Hex(0x6E7480);
inline constexpr Rgb kWood = Hex(0x9A6232);
inline constexpr Rgb kIce = Hex(0xBFEFFF);

}  // namespace zorvik_tools::paint
