/*
 * Paints the screen pieces of the content tool onto a Canvas with cairo and writes finished
 * canvases as PNGs. Text is set with FreeType faces loaded once per process on first use. Textured
 * panels come from FillTexels, which evaluates a per-pixel function into an image surface and
 * fills the current path with it. DrawButton draws a material panel, then the label through
 * DrawLabel, and last applies its state's colour change to every pixel of the canvas with
 * EachPixel, so that pass sees everything drawn. The button-set writers draw one canvas per state
 * and name each file by its suffix.
 */
#include "tools/contentkit/paint_screens.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "tools/contentkit/paint_gradient.h"

namespace zorvik_tools::paint {

namespace {

constexpr double kTau = 6.283185307179586;

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// The faces stay loaded for the life of the generator: cairo keeps using an
// FT_Face for as long as any font made from it is alive.
cairo_font_face_t* LoadedFace(Typeface face) {
  // faces[i] is made from files[i], so a Typeface's numeric value picks its font file by position
  // in the list below.
  struct Loaded {
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, 5> faces{};
  };
  // The function-local static runs the loader on the first call only. If it throws, C++ leaves the
  // static uninitialised and the next call tries again.
  static Loaded loaded = [] {
    Loaded l;
    if (FT_Init_FreeType(&l.library) != 0) throw std::runtime_error("cannot start FreeType");
    const char* files[] = {
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    for (size_t i = 0; i < l.faces.size(); ++i) {
      FT_Face ft = nullptr;
      if (FT_New_Face(l.library, files[i], 0, &ft) != 0)
        throw std::runtime_error(std::string("cannot open ") + files[i]);
      // Neither the FT_Face nor the library is released; both live as long as the static.
      l.faces[i] = cairo_ft_font_face_create_for_ft_face(ft, 0);
    }
    return l;
  }();
  return loaded.faces[size_t(face)];
}

// Straight-alpha pixels from `texel(x, y)` -> (colour, alpha), as a surface
// the caller paints through a path.
SurfacePtr TexelSurface(int width, int height, const std::function<Rgb(int x, int y)>& texel) {
  // In RGB24 each pixel is a 32-bit word with red in bits 16–23, green in 8–15 and blue in 0–7,
  // and the top byte unused. Rows start at multiples of the stride, not width × 4, because cairo
  // may pad them.
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < width; ++x) {
      const Rgb c = texel(x, y);
      // Channels are clamped to 0..1 before scaling, so 0.5 becomes 128 and 1.3 becomes 255.
      row[x] = (uint32_t(std::lround(Clamp01(c.r) * 255)) << 16) |
               (uint32_t(std::lround(Clamp01(c.g) * 255)) << 8) | uint32_t(std::lround(Clamp01(c.b) * 255));
    }
  }
  // The pixels were written directly, so cairo must be told they changed before the surface is
  // used.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// Fills the current path (kept) from a texel function over the rectangle.
void FillTexels(cairo_t* cr, double x, double y, double w, double h,
                const std::function<Rgb(int, int)>& texel) {
  // The size is rounded up to at least one pixel: w = 10.2 gives 11 columns.
  const SurfacePtr surface =
      TexelSurface(std::max(1, int(std::ceil(w))), std::max(1, int(std::ceil(h))), texel);
  cairo_save(cr);
  // The surface's origin is placed at (x, y), so texel (0, 0) lands on the rectangle's top left.
  // The restore brings back the caller's source, and the kept path serves the lighting and outline
  // that follow.
  cairo_set_source_surface(cr, surface.get(), x, y);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
}

// Every pixel of the canvas through `change` (straight colour, alpha kept).
void EachPixel(const Canvas& canvas, const std::function<Rgb(Rgb)>& change) {
  cairo_surface_t* surface = canvas.Surface();
  // The flush makes pending drawing reach memory before the pixels are read.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < canvas.Height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < canvas.Width(); ++x) {
      const uint32_t p = row[x];
      // The top byte is read as alpha and the rest as colour premultiplied by it. Dividing by a
      // gives straight colour for `change`, and the result is multiplied back while the alpha byte
      // is kept. With a = 0.5 and a red byte of 64, the red passed in is about 0.5. Fully
      // transparent pixels are skipped, which also avoids dividing by zero.
      const double a = (p >> 24) / 255.0;
      if (a <= 0) continue;
      const Rgb c =
          change({((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a});
      row[x] = (p & 0xFF000000u) | (uint32_t(std::lround(Clamp01(c.r) * a * 255)) << 16) |
               (uint32_t(std::lround(Clamp01(c.g) * a * 255)) << 8) |
               uint32_t(std::lround(Clamp01(c.b) * a * 255));
    }
  }
  cairo_surface_mark_dirty(surface);
}

double Luma(Rgb c) {
  // The weights sum to 1, so white gives 1 and black gives 0.
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

}  // namespace

// ---------------------------------------------------------------- words

void UseTypeface(cairo_t* cr, Typeface face, double size) {
  cairo_set_font_face(cr, LoadedFace(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Grey antialiasing with no hinting and unhinted metrics means glyph shapes and advances are not
  // snapped to whole pixels.
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, std::string_view utf8) {
  // cairo takes a NUL-terminated string, so the view is copied.
  const std::string text(utf8);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance is used, not the ink width, so centring follows the pen's movement.
  return extents.x_advance;
}

void CentredTextPath(cairo_t* cr, std::string_view utf8, double cx, double baseline) {
  const std::string text(utf8);
  cairo_move_to(cr, cx - TextWidth(cr, utf8) / 2, baseline);
  cairo_text_path(cr, text.c_str());
}

void DrawLabel(const Canvas& canvas, std::string_view utf8, double cx, double baseline, LabelStyle style,
               double maxWidth) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  UseTypeface(cr, style.face, style.size);
  const double width = TextWidth(cr, utf8);
  // Too-wide text is shrunk in proportion. Width 300 against a maxWidth of 240 scales the size by
  // 0.8, and the outline by max(0.6, 0.8) = 0.8. Width 600 scales the size by 0.4 but the outline
  // only to 0.6, so it stays visible. UseTypeface is called again so the new size takes effect.
  if (maxWidth > 0 && width > maxWidth) {
    style.size *= maxWidth / width;
    style.outlineWidth *= std::max(0.6, maxWidth / width);
    UseTypeface(cr, style.face, style.size);
  }
  cairo_new_path(cr);
  CentredTextPath(cr, utf8, cx, baseline);
  // The glyph path is copied so the shadow callback can append the same letters to whatever
  // context SoftShadow hands it. The path itself stays on cr for the stroke and fill below.
  const PathPtr letters(cairo_copy_path(cr));

  if (style.shadowAlpha > 0) {
    ShadowStyle shadow;
    shadow.dx = 1.5;
    shadow.dy = 2.0;
    shadow.blur = 1.8;
    shadow.alpha = style.shadowAlpha;
    SoftShadow(
        canvas, [&](cairo_t* c) { cairo_append_path(c, letters.get()); }, shadow);
  }
  if (style.outlineWidth > 0) {
    SetSource(cr, style.outline);
    // The width is doubled because the fill drawn afterwards covers the inner half of the stroke.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // The gradient runs from 0.75 × size above the baseline down to the baseline. cairo pads linear
  // gradients, so parts outside that band take the end colours.
  Gradient::Linear(0, baseline - style.size * 0.75, 0, baseline, {{0, style.top}, {1, style.bottom}})
      .Fill(cr);
  cairo_restore(cr);
}

LabelStyle GoldTitle(double size) {
  // Face, outline width and shadow keep the LabelStyle defaults.
  LabelStyle style;
  style.size = size;
  style.top = Hex(0xFFF0A8);
  style.bottom = Hex(0xE8A020);
  style.outline = Hex(0x5A2808);
  return style;
}

LabelStyle InkLabel(double size, Typeface face) {
  LabelStyle style;
  style.face = face;
  style.size = size;
  style.top = Hex(0x5A3418);
  style.bottom = Hex(0x3A1E0C);
  // Ink labels have neither outline nor shadow.
  style.outlineWidth = 0;
  style.shadowAlpha = 0;
  return style;
}

// ---------------------------------------------------------------- panels

void PaperSheet(const Canvas& canvas, double x, double y, double w, double h, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  const ValueNoise edge(seed), mottle(seed + 7), fibre(seed + 13);
  // A slightly uneven edge, as of hand-cut paper.
  auto shape = [&](cairo_t* c) {
    // With w + h = 300 this gives 50 steps, so 100 points go round the edge.
    const int steps = int((w + h) / 6);
    cairo_new_sub_path(c);
    for (int i = 0; i < steps * 2; ++i) {
      const double t = double(i) / (steps * 2);
      double px, py, nx, ny;
      // perimeter walks the rectangle clockwise (top, right, bottom, left), and (nx, ny) is the
      // outward normal of the side it is on.
      const double perimeter = t * 2 * (w + h);
      if (perimeter < w) {
        px = x + perimeter, py = y, nx = 0, ny = -1;
      } else if (perimeter < w + h) {
        px = x + w, py = y + perimeter - w, nx = 1, ny = 0;
      } else if (perimeter < 2 * w + h) {
        px = x + w - (perimeter - w - h), py = y + h, nx = 0, ny = 1;
      } else {
        px = x, py = y + h - (perimeter - 2 * w - h), nx = -1, ny = 0;
      }
      // The offset is taken along the outward normal. A noise value of 0.5 gives -1.5, pulling the
      // edge 1.5 inward, and the wobble is never positive while the noise stays within 0..1.
      const double wobble = (edge.Fractal(perimeter / 25.0, 0.5, 2) - 0.5) * 3.0 - 1.5;
      if (i == 0)
        cairo_move_to(c, px + nx * wobble, py + ny * wobble);
      else
        cairo_line_to(c, px + nx * wobble, py + ny * wobble);
    }
    cairo_close_path(c);
  };
  ShadowStyle shadow;
  shadow.dx = 3;
  shadow.dy = 4;
  shadow.blur = 5;
  shadow.alpha = 0.45;
  // The shadow is drawn first so the sheet covers all but its offset.
  SoftShadow(canvas, shape, shadow);

  const Rgb paper = Hex(0xF4E4BE), aged = Hex(0xD9B77C), burnt = Hex(0xA8773E);
  cairo_new_path(cr);
  shape(cr);
  FillTexels(cr, x, y, w + 1, h + 1, [&](int px, int py) {
    // dx and dy are distances to the nearest vertical and horizontal edges, and border is the
    // smaller one.
    const double dx = std::min(px, int(w) - px), dy = std::min(py, int(h) - py);
    const double border = std::min(dx, dy);
    // Only the 38 px nearest the edge darken: at border 19 the weight is 0.5^2.2 ≈ 0.22, and it is
    // 0.55 of that toward the burnt colour.
    const double vignette = std::pow(Clamp01(1.0 - border / 38.0), 2.2);
    const double m = mottle.Fractal(px / 70.0, py / 70.0, 4);
    const double f = fibre.Fractal(px / 3.0, py / 14.0, 2) - 0.5;
    Rgb c = Mix(paper, aged, Clamp01((m - 0.35) * 1.1) * 0.55);
    c = Mix(c, burnt, vignette * 0.55);
    // Fine fibre streaks, stretched vertically by the 3 : 14 scales, lighten or darken by a few
    // per cent.
    return f > 0 ? Lighter(c, f * 0.1) : Darker(c, -f * 0.08);
  });
  // The lighting and the stroke reuse the path kept by FillTexels.
  LightFromTopLeft(cr, 0.18, 0.12);
  SetSource(cr, Hex(0x8A5A2A), 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

namespace {

void PlankSeams(cairo_t* cr, double x, double y, double w, double h, double pitch, Rgb wood) {
  cairo_save(cr);
  // Drawing is clipped to the panel, and the path is then dropped so the seams start fresh.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (double sy = y + pitch; sy < y + h - pitch * 0.5; sy += pitch) {
    SetSource(cr, Darker(wood, 0.55), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, x, sy);
    cairo_line_to(cr, x + w, sy);
    cairo_stroke(cr);
    SetSource(cr, Lighter(wood, 0.35), 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x, sy + 1.5);
    cairo_line_to(cr, x + w, sy + 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void WoodBoard(const Canvas& canvas, double x, double y, double w, double h, double radius, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  auto shape = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
  SoftShadow(canvas, shape, {3, 4, 4, 0.45, Hex(0x1E1208)});
  cairo_new_path(cr);
  shape(cr);
  WoodStyle style;
  style.seed = seed;
  FillWood(cr, style);
  // The pitch divides the height into a whole number of planks of about 42, and is never under 24.
  // With h = 100, round(2.38) = 2 gives a pitch of 50 and one seam. The inner max stops h < 21
  // from dividing by zero.
  PlankSeams(cr, x, y, w, h, std::max(24.0, h / std::max(1.0, std::round(h / 42.0))), kWood);
  LightFromTopLeft(cr, 0.3, 0.3);
  Outline(cr, kWood, 2.2);
  cairo_new_path(cr);
}

void WoodFrame(const Canvas& canvas, double x, double y, double w, double h, double border, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  const double r = border * 0.9;
  auto shape = [&](cairo_t* c) {
    RoundedRect(c, x, y, w, h, r);
    RoundedRect(c, x + border, y + border, w - 2 * border, h - 2 * border, r * 0.4);
  };
  cairo_save(cr);
  // The even-odd rule makes the inner rounded rectangle a hole. The shadow callback sets the same
  // rule on its own context.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SoftShadow(canvas,
             [&](cairo_t* c) {
               cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
               shape(c);
             },
             {3, 4, 4, 0.45, Hex(0x1E1208)});
  cairo_new_path(cr);
  shape(cr);
  WoodStyle style;
  style.seed = seed;
  FillWood(cr, style);
  LightFromTopLeft(cr, 0.32, 0.3);
  Outline(cr, kWood, 2.2);
  cairo_new_path(cr);
  // A bevel: the frame's inner edge catches light at the bottom right and
  // shades at the top left, so the recess reads as lower.
  RoundedRect(cr, x + border - 1.5, y + border - 1.5, w - 2 * border + 3, h - 2 * border + 3, r * 0.4 + 1);
  cairo_set_line_width(cr, 3);
  // The gradient runs diagonally across the opening, dark and fairly opaque at the top left to
  // light at the bottom right.
  Gradient::Linear(
      x + border, y + border, x + w - border, y + h - border,
      {{0, Darker(kWood, 0.6), 0.9}, {0.5, Darker(kWood, 0.3), 0.4}, {1, Lighter(kWood, 0.4), 0.8}})
      .Stroke(cr);
  cairo_restore(cr);
}

void StoneSlab(const Canvas& canvas, double x, double y, double w, double h, double radius, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  auto shape = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
  SoftShadow(canvas, shape, {3, 4, 4, 0.45, Hex(0x1E1208)});
  const ValueNoise grain(seed), moss(seed + 3), speck(seed + 9);
  const Rgb stone = Hex(0x8E9184), dark = Hex(0x63675C), mossy = Hex(0x5E8A32);
  cairo_new_path(cr);
  shape(cr);
  FillTexels(cr, x, y, w + 1, h + 1, [&](int px, int py) {
    const double g = grain.Fractal(px / 26.0, py / 26.0, 4);
    Rgb c = Mix(dark, Lighter(stone, 0.15), g);
    // The fine-scale speck noise adds light specks above 0.82 and dark ones below 0.12.
    const double s = speck.At(px / 1.7, py / 1.7);
    if (s > 0.82) c = Lighter(c, 0.25);
    if (s < 0.12) c = Darker(c, 0.25);
    // Moss gathers on the upper edge and in hollows.
    const double m = moss.Fractal(px / 18.0, py / 18.0, 3) + Clamp01(1.0 - py / (h * 0.35)) * 0.25;
    // Moss begins above 0.68 and reaches its full 0.8 weight at 0.93.
    if (m > 0.68) c = Mix(c, mossy, Clamp01((m - 0.68) * 4.0) * 0.8);
    return c;
  });
  LightFromTopLeft(cr, 0.3, 0.35);
  Outline(cr, stone, 2.2);
  cairo_new_path(cr);
}

void Recess(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb base) {
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x, y, w, h, radius);
  SetSource(cr, Darker(base, 0.35));
  cairo_fill_preserve(cr);
  // The clip confines the inner shadow to the recess, and the path is kept for the rim stroke
  // after reset_clip.
  cairo_clip_preserve(cr);
  // Inner shadow from the top left rim.
  Gradient::Linear(x, y, x + std::min(w, h) * 0.35, y + std::min(w, h) * 0.35,
                   {{0, Hex(0x1E1208), 0.45}, {1, Hex(0x1E1208), 0}})
      .Paint(cr);
  cairo_reset_clip(cr);
  SetSource(cr, Lighter(base, 0.4), 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- buttons

void DrawButton(const Canvas& canvas, ButtonMaterial material, ButtonState state, std::string_view label,
                double textSize, uint32_t seed) {
  cairo_t* cr = canvas.Cr();
  const double margin = 3;
  // A pressed button moves 1 px right and down.
  const double shift = state == ButtonState::Down ? 1 : 0;
  const double x = 1 + shift, y = 1 + shift;
  // Three pixels on the right and bottom are left for the shadow: a 100 × 40 canvas gives x = y =
  // 1, w = 96 and h = 36.
  const double w = canvas.Width() - margin - 1, h = canvas.Height() - margin - 1;
  // h = 36 gives a radius of 11.52, and tall buttons stop at 14.
  const double radius = std::min(h * 0.32, 14.0);

  LabelStyle text;
  text.size = textSize;
  switch (material) {
    case ButtonMaterial::Wood:
      WoodBoard(canvas, x, y, w, h, radius, seed);
      break;
    case ButtonMaterial::Stone:
      StoneSlab(canvas, x, y, w, h, radius, seed);
      break;
    case ButtonMaterial::Paper: {
      auto shape = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
      SoftShadow(canvas, shape, {1.5, 2, 2, 0.35, Hex(0x1E1208)});
      cairo_new_path(cr);
      shape(cr);
      Gradient::Linear(0, y, 0, y + h, {{0, Hex(0xEBCB8E)}, {1, Hex(0xCF9F5C)}}).FillPreserve(cr);
      LightFromTopLeft(cr, 0.35, 0.2);
      Outline(cr, Hex(0xB07A3A), 1.8);
      cairo_new_path(cr);
      // A stitched inner border, as on a bound book.
      RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, std::max(2.0, radius - 3));
      SetSource(cr, Hex(0x7A4A1E), 0.55);
      const double dash[] = {3.0, 2.5};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      // Paper takes the ink label in place of the default style.
      text = InkLabel(textSize);
      break;
    }
    case ButtonMaterial::Leaf: {
      auto shape = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
      SoftShadow(canvas, shape, {2, 3, 3, 0.4, Hex(0x1E1208)});
      cairo_new_path(cr);
      shape(cr);
      const Rgb jade = Hex(0x3E9A3A);
      Gradient::Linear(0, y, 0, y + h, {{0, Lighter(jade, 0.35)}, {0.5, jade}, {1, Darker(jade, 0.3)}})
          .FillPreserve(cr);
      LightFromTopLeft(cr, 0.35, 0.25);
      Outline(cr, jade, 2.0);
      cairo_new_path(cr);
      // A glassy band over the upper half.
      RoundedRect(cr, x + 4, y + 3, w - 8, h * 0.42, std::max(2.0, radius - 3));
      cairo_set_source_rgba(cr, 1, 1, 0.9, 0.22);
      cairo_fill(cr);
      text.outline = Hex(0x1C4A14);
      break;
    }
  }

  if (!label.empty()) {
    // Hover brightens the label colours on every material except paper.
    if (state == ButtonState::Over && material != ButtonMaterial::Paper) {
      text.top = Hex(0xFFFFF0);
      text.bottom = Hex(0xFFE070);
    }
    // The baseline sits 0.36 × textSize below the panel's centre.
    const double baseline = y + h / 2 + textSize * 0.36;
    // The label may use the panel width less 8 on each side before DrawLabel shrinks it.
    DrawLabel(canvas, label, x + w / 2, baseline, text, w - 16);
  }

  // This pass runs last and over the whole canvas, so the shadow and label change along with the
  // panel.
  switch (state) {
    case ButtonState::Normal:
      break;
    case ButtonState::Over:
      EachPixel(canvas, [](Rgb c) { return Lighter(Mix(c, Hex(0xFFD890), 0.08), 0.12); });
      break;
    case ButtonState::Down:
      EachPixel(canvas, [](Rgb c) { return Darker(c, 0.16); });
      break;
    case ButtonState::Disabled:
      EachPixel(canvas, [](Rgb c) {
        // Disabled buttons lose their colour: luma turns each pixel grey, which is then blended
        // toward a fixed stone tone.
        const double l = Luma(c);
        return Mix(Rgb{l, l, l}, Hex(0x9A958A), 0.45);
      });
      break;
  }
}

void WriteButtonSet(ContentOutput& out, const std::string& path, int width, int height,
                    ButtonMaterial material, std::string_view label, double textSize, bool withDisabled) {
  uint32_t seed = 2166136261u;  // FNV-1a of the path: a stable grain per button
  for (unsigned char c : path) seed = (seed ^ c) * 16777619u;
  auto write = [&](ButtonState state, const char* suffix) {
    Canvas canvas(width, height);
    DrawButton(canvas, material, state, label, textSize, seed);
    WritePicture(out, path + suffix, canvas);
  };
  // One picture is written per entry of kButtonLooks, named path plus that entry's suffix.
  for (const auto& [state, suffix] : kButtonLooks) write(state, suffix);
  if (withDisabled) write(ButtonState::Disabled, "_disabled");
}

void WriteArrowButtonSet(ContentOutput& out, const std::string& path, int width, int height,
                         ButtonMaterial material, ArrowDirection direction) {
  for (const auto& [state, suffix] : kButtonLooks) {
    Canvas canvas(width, height);
    // The seed depends only on size, so a 64 × 32 button gets 64 × 31 + 32 = 2016, and arrow
    // buttons of equal size share their grain.
    DrawButton(canvas, material, state, "", 0, uint32_t(width * 31 + height));
    cairo_t* cr = canvas.Cr();
    const double shift = state == ButtonState::Down ? 1 : 0;
    // This matches DrawButton's panel centre: x + w / 2 = 1 + (width - 4) / 2 = (width - 2) / 2,
    // plus the pressed shift.
    const double cx = (width - 2) / 2.0 + shift, cy = (height - 2) / 2.0 + shift;
    const double r = std::min(width, height) * 0.28;
    // The head points along `direction`: (dx, dy) forward, (-dy, dx) across.
    double dx = 0, dy = 0;
    switch (direction) {
      case ArrowDirection::Up:
        dy = -1;
        break;
      case ArrowDirection::Down:
        dy = 1;
        break;
      case ArrowDirection::Left:
        dx = -1;
        break;
      case ArrowDirection::Right:
        dx = 1;
        break;
    }
    cairo_new_path(cr);
    // The tip lies r ahead, and the two base corners lie 0.7 r behind and r to either side. For
    // Right these are (cx + r, cy), (cx - 0.7r, cy + r) and (cx - 0.7r, cy - r).
    cairo_move_to(cr, cx + dx * r, cy + dy * r);
    cairo_line_to(cr, cx - dx * r * 0.7 - dy * r, cy - dy * r * 0.7 + dx * r);
    cairo_line_to(cr, cx - dx * r * 0.7 + dy * r, cy - dy * r * 0.7 - dx * r);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillShape(cr, state == ButtonState::Over ? Hex(0xFFE070) : Hex(0xF4E4BE), 1.6);
    WritePicture(out, path + suffix, canvas);
  }
}

// ---------------------------------------------------------------- things

void MedalCoin(cairo_t* cr, double cx, double cy, double r, Rgb metal) {
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, cx, cy, r);
  // The rim is lit along the diagonal, light at the top left and dark at the bottom right.
  Gradient::Linear(cx - r, cy - r, cx + r, cy + r,
                   {{0, Lighter(metal, 0.55)}, {0.45, metal}, {1, Darker(metal, 0.45)}})
      .FillPreserve(cr);
  Outline(cr, metal, std::max(1.2, r * 0.06));
  cairo_new_path(cr);

  // The face is sunken: shaded the other way round.
  Circle(cr, cx, cy, r * 0.76);
  // The face, at 0.76 r, uses the reversed gradient so it looks sunken.
  Gradient::Linear(cx - r, cy - r, cx + r, cy + r,
                   {{0, Darker(metal, 0.25)}, {0.55, metal}, {1, Lighter(metal, 0.3)}})
      .FillPreserve(cr);
  SetSource(cr, Darker(metal, 0.4), 0.6);
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);

  // A crisp shine at the top left of the rim.
  cairo_arc(cr, cx, cy, r * 0.88, kTau * 0.55, kTau * 0.7);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.75);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void TickMark(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double width,
              Rgb fill, Rgb outline) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, outline);
  // The outline stroke is 1.8 × width and drawn first, so the fill stroke leaves 0.4 × width of it
  // showing on each side.
  cairo_set_line_width(cr, width * 1.8);
  cairo_stroke_preserve(cr);
  SetSource(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // The first vertex points straight up (-τ/4 with y downward) plus rotation. Ten vertices 36°
    // apart alternate between the outer and inner radius. new_sub_path makes the first line_to a
    // move.
    const double a = rotation - kTau / 4 + i * kTau / 10;
    const double radius = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius);
  }
  cairo_close_path(cr);
}

void EllipseGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
  // A zero or negative radius draws nothing, and avoids scaling the matrix by zero.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A unit-radius glow scaled by rx and ry becomes an ellipse of those radii.
  cairo_scale(cr, rx, ry);
  RadialGlow(cr, 0, 0, 1, colour, alpha);
  cairo_restore(cr);
}

void WritePicture(ContentOutput& out, const std::string& path, const Canvas& canvas) {
  // The file goes to the Pak destination with ".png" appended to the path.
  out.WritePng(Destination::Pak, path + ".png", canvas.ToImage());
}

}  // namespace zorvik_tools::paint
