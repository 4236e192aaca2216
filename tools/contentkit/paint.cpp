/*
 * Implements the shared cairo painting helpers: colour arithmetic on 0..1 channels, a canvas that
 * owns an ARGB32 surface and its context, a separable box blur, path builders, shaded fills and
 * hash-based value noise. The colour helpers feed the shading ones: Outline and FillShape take
 * their stroke shade from OutlineOf, which is Darker, which in turn goes through Saturate. The
 * texture fills sample a callback per pixel into an RGB24 surface and fill the current path with
 * it. Several helpers keep the caller's path, so light, texture and outline can be layered on one
 * shape before it is cleared.
 */
#include "tools/contentkit/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/png_encoder.h"

namespace zorvik_tools::paint {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// Scrambles all 32 bits with xor-shifts and odd multipliers, so nearby inputs give unrelated
// outputs. Unsigned multiplication wraps instead of overflowing.
uint32_t MixBits(uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

// Folds in the seed, then `a`, then `b`, each weighted by its own constant. Negative ints are
// reinterpreted as unsigned, which keeps the mapping defined.
uint32_t HashInts(uint32_t seed, int32_t a, int32_t b) {
  uint32_t h = MixBits(seed * 0x9E3779B1u + 0x7F4A7C15u);
  h = MixBits(h ^ (uint32_t(a) * 0x85EBCA6Bu));
  h = MixBits(h ^ (uint32_t(b) * 0xC2B2AE35u));
  return h;
}

// A cubic ease with zero slope at 0 and 1, so the noise has no creases along lattice lines. It
// expects `t` in 0..1; 0.5 gives 0.5.
double SmoothStep(double t) {
  return t * t * (3.0 - 2.0 * t);
}

// One box pass of half-width `half` along rows (step 1) or columns, over one
// channel of a pixel buffer. Outside the picture counts as zero, so a shadow
// fades out at the border instead of smearing the edge pixels.
void BoxPass(unsigned char* data, int length, int lines, int pixelStep, int lineStep, int half) {
  // Each line is copied first because the running sum must read the original values after earlier
  // pixels of the same line have been overwritten.
  std::vector<int> line(size_t(length), 0);
  const int window = 2 * half + 1;
  for (int l = 0; l < lines; ++l) {
    unsigned char* base = data + size_t(l) * size_t(lineStep);
    for (int i = 0; i < length; ++i) line[size_t(i)] = base[size_t(i) * size_t(pixelStep)];
    int sum = 0;
    // Primes the window for pixel 0 with values 0..half; positions left of 0 count as zero, and
    // the min guards lines shorter than the window.
    for (int i = 0; i <= std::min(half, length - 1); ++i) sum += line[size_t(i)];
    for (int i = 0; i < length; ++i) {
      // Rounded integer average over the full window even at the edges, which is what fades the
      // border: with half 1, a lone 255 in a 3-pixel line becomes 85, 85, 85.
      base[size_t(i) * size_t(pixelStep)] = static_cast<unsigned char>((sum + window / 2) / window);
      // Slides the window after writing pixel i: it adds the pixel entering at i + half + 1 and
      // drops the one at i - half, so `sum` covers the window of i + 1.
      const int enter = i + half + 1;
      const int leave = i - half;
      if (enter < length) sum += line[size_t(enter)];
      if (leave >= 0) sum -= line[size_t(leave)];
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- colours

Rgb Mix(Rgb a, Rgb b, double t) {
  // Linear per channel; `t` is not clamped, so values outside 0..1 extrapolate.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) {
  return Mix(c, {1, 1, 1}, Clamp01(t));
}

Rgb Saturate(Rgb c, double factor) {
  // Grey is the luma with weights 0.299, 0.587 and 0.114. Each channel moves away from it by
  // `factor` and is clamped, so no factor pushes a channel outside 0..1.
  const double grey = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
  return {Clamp01(grey + (c.r - grey) * factor), Clamp01(grey + (c.g - grey) * factor),
          Clamp01(grey + (c.b - grey) * factor)};
}

Rgb Darker(Rgb c, double t) {
  t = Clamp01(t);
  const Rgb scaled{c.r * (1.0 - t), c.g * (1.0 - t), c.b * (1.0 - t)};
  // OutlineOf's t = 0.55 scales the channels by 0.45 and saturates by 1.1925.
  return Saturate(scaled, 1.0 + 0.35 * t);
}

Rgb OutlineOf(Rgb fill) {
  return Darker(fill, 0.55);
}

void SetSource(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int width, int height)
    : mWidth(width),
      mHeight(height),
      mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      mCr(cairo_create(mSurface.get())) {
  // Cairo reports failure through an error status on the returned objects, for example for an
  // impossible size, so both the surface and the context are checked.
  if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS || cairo_status(Cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a canvas of that size");
}

vantor::RawImage Canvas::ToImage() const {
  return FromCairoSurface(Surface());
}

void Canvas::Clear() {
  cairo_t* cr = Cr();
  cairo_save(cr);
  // The identity matrix and the CLEAR operator wipe the whole surface whatever transform or
  // operator the caller has set; the restore puts both back.
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

SurfacePtr SurfaceFromImage(const vantor::RawImage& image) {
  // RawImage pixels are straight ARGB, but cairo wants premultiplied values. With alpha 128 and
  // red 255, (255 * 128 + 127) / 255 gives 128.
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.mWidth, image.mHeight));
  // Cairo rows may be padded, so rows are addressed through the stride, while the source is packed
  // tightly as width by height.
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.mHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < image.mWidth; ++x) {
      const uint32_t p = image.mBits[size_t(y) * size_t(image.mWidth) + size_t(x)];
      const uint32_t a = p >> 24;
      auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (premultiply((p >> 16) & 0xFF) << 16) | (premultiply((p >> 8) & 0xFF) << 8) |
               premultiply(p & 0xFF);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

void Blur(cairo_surface_t* surface, double radius) {
  if (radius < 0.5) return;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_A8)
    throw std::runtime_error("Blur: only ARGB32 and A8 surfaces");
  // Pending drawing is flushed before the pixels are touched; mark_dirty afterwards tells cairo
  // they changed.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // On ARGB32, each of the four bytes of a pixel is blurred as its own channel.
  const int channels = format == CAIRO_FORMAT_ARGB32 ? 4 : 1;
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Three box passes of this half-width have about the spread of a Gaussian
  // whose sigma is `radius`.
  const int half = std::max(1, int(std::lround((std::sqrt(4.0 * radius * radius + 1.0) - 1.0) / 2.0)));
  // For radius 3, sqrt(37) is about 6.08, which gives a half-width of lround(2.54) = 3, a 7-pixel
  // window. Radius 0.5 rounds to 0 and is raised to 1.
  for (int c = 0; c < channels; ++c) {
    for (int pass = 0; pass < 3; ++pass) {
      // Horizontal pass: the length is the width and lines step by the stride. The vertical pass
      // swaps the roles, stepping by the stride along a column and by `channels` between columns.
      BoxPass(data + c, width, height, channels, stride, half);
      BoxPass(data + c, height, width, stride, channels, half);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// ---------------------------------------------------------------- paths

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // The radius is capped at half of either side, so an oversized radius gives a capsule or circle
  // instead of crossing arcs.
  radius = std::min({radius, width / 2.0, height / 2.0});
  // A new sub-path keeps the first arc from being joined to an earlier current point. The corners
  // then run clockwise from the top right.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -kTau / 4, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kTau / 4);
  cairo_arc(cr, x + radius, y + height - radius, radius, kTau / 4, kTau / 2);
  cairo_arc(cr, x + radius, y + radius, radius, kTau / 2, 3 * kTau / 4);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, kTau);
  cairo_close_path(cr);
}

// ---------------------------------------------------------------- shading

void SoftShadow(const Canvas& canvas, const std::function<void(cairo_t*)>& shape, const ShadowStyle& style) {
  // The silhouette goes into its own alpha-only mask the size of the canvas, so building the shape
  // never touches the canvas path.
  const SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.Width(), canvas.Height()));
  {
    const ContextPtr m(cairo_create(mask.get()));
    cairo_matrix_t matrix;
    // The canvas transform is applied after the offset translation, so the shape lands where it
    // would on the canvas while the offset stays in device pixels.
    cairo_get_matrix(canvas.Cr(), &matrix);
    cairo_translate(m.get(), style.dx, style.dy);
    cairo_transform(m.get(), &matrix);
    shape(m.get());
    cairo_set_source_rgba(m.get(), 0, 0, 0, 1);
    cairo_fill(m.get());
  }
  Blur(mask.get(), style.blur);

  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  // The identity matrix is set because the mask is in device pixels; the shadow colour at
  // `style.alpha` shows through the mask's coverage.
  cairo_identity_matrix(cr);
  SetSource(cr, style.colour, style.alpha);
  cairo_mask_surface(cr, mask.get(), 0, 0);
  cairo_restore(cr);
}

void LightFromTopLeft(cairo_t* cr, double highlight, double shade) {
  double x1, y1, x2, y2;
  // The gradient runs across the path's bounding box from its top-left corner to its bottom-right
  // corner, so it scales with the shape.
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_save(cr);
  // The clip limits the gradient to the path and keeps the path for the caller; the restore
  // removes the clip again.
  cairo_clip_preserve(cr);
  const Rgb sun{1, 1, 0.94};
  Gradient::Linear(
      x1, y1, x2, y2,
      {{0.0, sun, highlight}, {0.45, sun, 0}, {0.55, Hex(0x1E1208), 0}, {1.0, Hex(0x1E1208), shade}})
      .Paint(cr);
  cairo_restore(cr);
}

void Outline(cairo_t* cr, Rgb fill, double width) {
  cairo_save(cr);
  SetSource(cr, OutlineOf(fill));
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke is centred on the path, so half its width covers the edge of the fill. The path is
  // kept.
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
}

void FillShape(cairo_t* cr, Rgb fill, double outlineWidth) {
  // Order matters: the fill goes first, then the light over it, then the outline on top, so the
  // light never tints the stroke.
  SetSource(cr, fill);
  cairo_fill_preserve(cr);
  LightFromTopLeft(cr);
  if (outlineWidth > 0) Outline(cr, fill, outlineWidth);
  cairo_new_path(cr);
}

void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
  cairo_save(cr);
  // Drops any pending path, so only the glow circle is filled.
  cairo_new_path(cr);
  Circle(cr, cx, cy, radius);
  SoftFalloff(cx, cy, 0, radius, colour, alpha).Fill(cr);
  cairo_restore(cr);
}

void GlossySphere(cairo_t* cr, double cx, double cy, double radius, Rgb base, const SphereStyle& style) {
  cairo_save(cr);
  cairo_new_path(cr);
  // A translucent body is drawn into a group and painted once at `style.alpha`, so the body and
  // bounce light fade together. The rim and highlight come afterwards and are not faded by
  // `style.alpha`.
  const bool translucent = style.alpha < 1.0;
  if (translucent) cairo_push_group(cr);

  // Body: lit from the top left, deepening towards the rim.
  Circle(cr, cx, cy, radius);
  Gradient::Radial(
      cx - 0.35 * radius, cy - 0.4 * radius, 0.05 * radius, cx, cy, radius,
      {{0.0, Lighter(base, 0.5)}, {0.35, Lighter(base, 0.1)}, {0.75, base}, {1.0, Darker(base, 0.45)}})
      .FillPreserve(cr);

  // Light bounced up from below right, as in a polished gem.
  cairo_save(cr);
  // Clips to the body circle kept by FillPreserve, so the bounce light cannot spill outside the
  // ball. The clip consumes the path.
  cairo_clip(cr);
  Gradient::Radial(cx + 0.45 * radius, cy + 0.55 * radius, 0, cx + 0.45 * radius, cy + 0.55 * radius,
                   0.6 * radius, {{0.0, Lighter(base, 0.45), 0.45}, {1.0, Lighter(base, 0.45), 0}})
      .Paint(cr);
  cairo_restore(cr);

  if (translucent) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, style.alpha);
  }

  if (style.rim > 0) {
    SetSource(cr, OutlineOf(base), 0.9);
    cairo_set_line_width(cr, style.rim);
    // The radius is shrunk by half the rim width, so the whole stroke lies inside the ball's edge.
    Circle(cr, cx, cy, radius - style.rim / 2);
    cairo_stroke(cr);
  }

  if (style.highlight > 0) {
    // A soft oval sheen and a crisp spot inside it.
    const double sx = cx - 0.38 * radius;
    const double sy = cy - 0.42 * radius;
    cairo_save(cr);
    // Translating, turning an eighth turn anticlockwise and squashing vertically make the circles
    // below an oval centred at sx, sy, with its long axis running from lower left to upper right.
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, -kTau / 8);
    cairo_scale(cr, 1.0, 0.62);
    Circle(cr, 0, 0, 0.42 * radius);
    Gradient::Radial(0, 0, 0, 0, 0, 0.42 * radius,
                     {{0.0, Hex(0xFFFFFF), 0.75 * style.highlight}, {1.0, Hex(0xFFFFFF), 0}})
        .Fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95 * style.highlight);
    // The spot never drops below 0.8 units before the squash, so small balls keep a visible spot:
    // radius 4 gives 0.56, which is raised to 0.8.
    Circle(cr, 0, 0, std::max(0.8, 0.14 * radius));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------- textures

double ValueNoise::Lattice(int32_t x, int32_t y) const {
  // Dividing by 2^32 maps the hash into [0, 1), never reaching 1.
  return HashInts(mSeed, x, y) / 4294967296.0;
}

double ValueNoise::At(double x, double y) const {
  // Floor rather than truncation, so negative coordinates pick the cell below: x = -0.25 gives
  // cell -1 and fraction 0.75.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = int32_t(fx);
  const auto iy = int32_t(fy);
  const double tx = SmoothStep(x - fx);
  const double ty = SmoothStep(y - fy);
  // Bilinear blend of the four corner values with smoothed weights; at integer coordinates the
  // result is exactly the lattice value.
  const double top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
  const double bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

double ValueNoise::Fractal(double x, double y, int octaves) const {
  double sum = 0;
  double weight = 0;
  double amplitude = 1;
  for (int i = 0; i < octaves; ++i) {
    // Each octave is shifted so lattice points do not line up.
    sum += amplitude * At(x + 17.3 * i, y - 9.1 * i);
    weight += amplitude;
    amplitude *= 0.5;
    x *= 2;
    y *= 2;
  }
  // Dividing by the summed weights keeps the result in 0..1, like a single octave; 4 octaves
  // divide by 1.875, and zero octaves give 0.
  return weight > 0 ? sum / weight : 0;
}

double Hash01(uint32_t seed, int32_t a, int32_t b) {
  return HashInts(seed, a, b) / 4294967296.0;
}

namespace {

// Paints `texel(u, v)` over the extents of the current path (kept) and fills
// the path with it.
void FillWithTexture(cairo_t* cr, const std::function<Rgb(double x, double y)>& texel) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  x1 = std::floor(x1);
  y1 = std::floor(y1);
  // The corner is floored and the size rounded up, at least 1: extents 2.5..10.2 give x1 = 2 and
  // width 9, covering 2..11.
  const int width = std::max(1, int(std::ceil(x2 - x1)));
  const int height = std::max(1, int(std::ceil(y2 - y1)));
  // RGB24 has no alpha, so coverage comes only from filling the path.
  const SurfacePtr texture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  unsigned char* data = cairo_image_surface_get_data(texture.get());
  const int stride = cairo_image_surface_get_stride(texture.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < width; ++x) {
      // Each texel is sampled at its pixel centre.
      const Rgb c = texel(x1 + x + 0.5, y1 + y + 0.5);
      // The channels are clamped, rounded to 0..255 and packed as the 0x00RRGGBB word that cairo's
      // RGB24 uses.
      row[x] = (uint32_t(std::lround(Clamp01(c.r) * 255)) << 16) |
               (uint32_t(std::lround(Clamp01(c.g) * 255)) << 8) | uint32_t(std::lround(Clamp01(c.b) * 255));
    }
  }
  cairo_surface_mark_dirty(texture.get());
  cairo_save(cr);
  cairo_set_source_surface(cr, texture.get(), x1, y1);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
}

}  // namespace

void FillWood(cairo_t* cr, const WoodStyle& style) {
  // Two noise fields from related seeds, one bending the rings and one making the fibres, so the
  // same style always gives the same wood.
  const ValueNoise warp(style.seed);
  const ValueNoise fibre(style.seed + 101);
  const Rgb dark = Darker(style.base, 0.28);
  const Rgb light = Lighter(style.base, 0.14);
  const double s = style.grainScale;
  FillWithTexture(cr, [&](double x, double y) {
    // `along` and `across` swap for vertical grain, so the rest of the texel is written for
    // horizontal grain.
    const double along = style.vertical ? y : x;
    const double across = style.vertical ? x : y;
    // Growth rings: bands across the grain, bent by low-frequency noise.
    const double bend = warp.Fractal(along / (60.0 * s), across / (18.0 * s), 3) * 3.2;
    // sin(pi * (across / 7s + bend)) has a period of 14 * grainScale pixels across the grain
    // before bending.
    const double ring = 0.5 + 0.5 * std::sin((across / (7.0 * s) + bend) * kTau / 2);
    // Fine fibres running along the grain.
    const double streak = fibre.Fractal(along / (30.0 * s), across / (1.3 * s), 2) - 0.5;
    // A power of 1.6 lowers every ring value below 1, narrowing the light bands.
    Rgb c = Mix(dark, light, std::pow(ring, 1.6));
    // `streak` lies in -0.5..0.5: positive values lighten by up to 9 %, negative values darken by
    // up to 15 %.
    c = streak > 0 ? Lighter(c, streak * 0.18) : Darker(c, -streak * 0.3);
    return c;
  });
}

void FillMetal(cairo_t* cr, Rgb base, uint32_t seed) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_save(cr);
  Gradient::Linear(x1, y1, x2, y2,
                   {{0.0, Lighter(base, 0.5)},
                    {0.3, base},
                    {0.62, Darker(base, 0.25)},
                    {0.8, Lighter(base, 0.15)},
                    {1.0, Darker(base, 0.35)}})
      .FillPreserve(cr);

  // Faint brushed streaks across; the caller's path is put back afterwards.
  const PathPtr shape(cairo_copy_path(cr));
  // The clip consumes the path, which is why the path was copied first; the clip lasts until the
  // restore.
  cairo_clip(cr);
  // One stripe per unit row: rows whose hash is within 0.2 of the middle stay plain, and the
  // others get a light stripe (alpha up to 0.06) or a dark one (up to 0.08).
  for (int row = int(std::floor(y1)); row < int(std::ceil(y2)); ++row) {
    const double v = Hash01(seed, row) - 0.5;
    if (std::abs(v) < 0.2) continue;
    if (v > 0)
      cairo_set_source_rgba(cr, 1, 1, 1, 0.12 * v);
    else
      SetSource(cr, Darker(base, 0.6), -0.16 * v);
    cairo_rectangle(cr, x1, row, x2 - x1, 1);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // cairo_restore does not bring back a path, so the copy is appended to hand the shape back to
  // the caller.
  cairo_append_path(cr, shape.get());
}

void FillMetalShape(cairo_t* cr, Rgb base, uint32_t seed, double outlineWidth) {
  // FillMetal keeps the path, so the outline strokes the same shape before the path is cleared.
  FillMetal(cr, base, seed);
  Outline(cr, base, outlineWidth);
  cairo_new_path(cr);
}

}  // namespace zorvik_tools::paint
