// zorvik-icon OUTPUT_FOLDER SIZE...
// Draws the game's icon, a red gem drop falling into a cauldron on a round
// jungle-green badge, as vectors at each size, into
// OUTPUT_FOLDER/SIZExSIZE/apps/zorvik.png (the icon theme's layout).
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"

namespace {

namespace paint = zorvik_tools::paint;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;

// Drawn on a 256-unit square, scaled to the size asked for.
void DrawIcon(cairo_t* cr) {
  // The badge: deep jungle green, lighter towards the top, in a wooden ring.
  paint::Circle(cr, 128, 128, 122);
  paint::Gradient::Linear(0, 6, 0, 250, {{0.0, paint::Hex(0x8a5a2b)}, {1.0, paint::Hex(0x4a2c12)}}).Fill(cr);
  paint::Circle(cr, 128, 128, 106);
  paint::Gradient::Radial(110, 80, 10, 128, 128, 110,
                          {{0.0, paint::Hex(0x6fbf5a)}, {0.6, paint::Hex(0x2f7a3a)}, {1.0, paint::Hex(0x164423)}})
      .Fill(cr);

  // The cauldron, dark iron with a golden rim.
  cairo_move_to(cr, 62, 150);
  cairo_curve_to(cr, 58, 215, 198, 215, 194, 150);
  cairo_close_path(cr);
  paint::Gradient::Linear(0, 150, 0, 205, {{0.0, paint::Hex(0x3b3f4a)}, {1.0, paint::Hex(0x15171c)}}).Fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 128, 150);
  cairo_scale(cr, 70, 14);
  paint::Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  paint::SetSource(cr, paint::Hex(0xe0b040));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 128, 150);
  cairo_scale(cr, 58, 9);
  paint::Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  paint::SetSource(cr, paint::Hex(0xd8344a));
  cairo_fill(cr);

  // The drop: a red gem with a light catching its top left.
  const double cx = 128, cy = 86, r = 40;
  paint::Circle(cr, cx, cy, r);
  paint::Gradient::Radial(cx, cy, 0, cx, cy, r,
                          {{0.0, paint::Hex(0xff6a72)}, {0.6, paint::Hex(0xd8203a)}, {1.0, paint::Hex(0x7a0d1c)}})
      .Fill(cr);
  for (int i = 0; i < 8; i += 2) {
    const double a0 = (i + 0.5) * kPi / 4, a1 = (i + 1.5) * kPi / 4;
    cairo_move_to(cr, cx + r * 0.48 * std::cos(a0), cy + r * 0.48 * std::sin(a0));
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_line_to(cr, cx + r * 0.48 * std::cos(a1), cy + r * 0.48 * std::sin(a1));
    cairo_close_path(cr);
    paint::SetSource(cr, paint::Hex(0xffffff), 0.16);
    cairo_fill(cr);
  }
  paint::Circle(cr, cx - 13, cy - 14, 10);
  paint::SetSource(cr, paint::Hex(0xffffff), 0.75);
  cairo_fill(cr);
}

bool WriteIcon(const std::filesystem::path& folder, int size) {
  const std::filesystem::path dir = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 256.0, size / 256.0);
  DrawIcon(cr);
  cairo_destroy(cr);
  const std::string path = (dir / "zorvik.png").string();
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "zorvik-icon: cannot write %s\n", path.c_str());
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zorvik-icon OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "zorvik-icon: size %s is not between 8 and 1024\n", argv[i]);
      return 2;
    }
    if (!WriteIcon(argv[1], size)) return 1;
  }
  return 0;
}
