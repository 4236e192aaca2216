// The hall of fame: its evening backdrop, the table that slides in from
// above, the bar under each filled row (with the medal columns), the glow
// behind a new entry, and the button back to the menu.
//
// The board writes each row's text with its baseline at 144 + 40 r: rank and
// name from x 108, the score centred on x 410, and the gold, silver and bronze
// counts from x 545, 618 and 692 (plus the settings' small shifts).
#include <cmath>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_scenery.h"
#include "tools/contentkit/paint_screens.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr double kTau = 6.283185307179586;
constexpr int kWidth = 800, kHeight = 600;
const std::string kDir = "images/mainmenu/hall_of_fame_menuparts/";
const double kCountX[] = {545, 618, 692};
const Rgb kMetals[] = {kGoldMetal, kSilverMetal, kBronzeMetal};

void WriteBackground(ContentOutput& out) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  Sky(cr, 0, 0, kWidth, kHeight, Hex(0x6A6AA0), Hex(0xF0B878));
  for (int i = 0; i < 5; ++i) {
    Cloud(cr, 80 + i * 170, 120 + 60 * Hash01(1, i), 170, 44, Hex(0xF8D8C0), 0.6, 2 + i);
  }
  Hills(cr, kWidth, 360, 60, kHeight, Hex(0x7A78A0), 3, 1.1);
  Hills(cr, kWidth, 420, 30, kHeight, Hex(0x5E7A6A), 4);
  Canopy(cr, -20, kWidth + 40, 450, kHeight, Hex(0x46683C), 5);
  Canopy(cr, -40, kWidth + 60, 520, kHeight, Hex(0x3A5A32), 6);
  // Calm and a little dim, so the table on top reads first.
  SetSource(cr, Hex(0x1E1430), 0.25);
  cairo_paint(cr);
  WritePicture(out, "images/mainmenu/menuparts/background_00", c);
}

void WriteTable(ContentOutput& out) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  const double x = 60, y = 16, w = 680, h = 500;
  cairo_new_path(cr);
  RoundedRect(cr, x + 16, y + 16, w - 32, h - 32, 10);
  WoodStyle inner;
  inner.base = Hex(0x5A3A22);
  inner.seed = 11;
  inner.grainScale = 1.6;
  FillWood(cr, inner);
  SetSource(cr, Hex(0x2A180C), 0.5);
  cairo_fill(cr);
  WoodFrame(c, x, y, w, h, 18, 12);

  const LabelStyle title = GoldTitle(34);
  DrawLabel(c, "Hall of Fame", 400, 74, title);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      Leaf(cr, 400 + side * 130, 62, (side < 0 ? kTau / 2 : 0) + side * (i - 1) * 0.4, 40 - i * 6,
           {Hex(0x5AA83A), 14 / (40.0 - i * 6)});
    }
  }
  WritePicture(out, kDir + "hof_field", c);
}

void WriteRows(ContentOutput& out) {
  {
    // Under every filled row, at (90, 113 + 40 r): a translucent bar (so a
    // highlight drawn first glows through) with a medal before each count.
    Canvas c(620, 36);
    cairo_t* cr = c.Cr();
    cairo_new_path(cr);
    RoundedRect(cr, 1, 1, 618, 34, 9);
    SetSource(cr, Hex(0x8A6040), 0.45);
    cairo_fill_preserve(cr);
    SetSource(cr, Hex(0xC8A070), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) MedalCoin(cr, kCountX[i] - 90 - 14, 18, 10, kMetals[i]);
    WritePicture(out, kDir + "hof_awards_line", c);
  }
  {
    // The new entry's glow at (70, 113 + 40 r), drawn before the bar.
    Canvas c(660, 40);
    cairo_t* cr = c.Cr();
    cairo_new_path(cr);
    RoundedRect(cr, 2, 1, 656, 38, 12);
    Gradient::Linear(0, 0, 0, 40, {{0, Hex(0xFFF0A0), 0.85}, {1, Hex(0xE89A20), 0.75}}).FillPreserve(cr);
    SetSource(cr, Hex(0xFFF8D0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    WritePicture(out, kDir + "hof_result_line", c);
  }
  WriteButtonSet(out, kDir + "button_in_main_menu", 240, 50, ButtonMaterial::Stone, "Main menu", 22);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteBackground(out);
    WriteTable(out);
    WriteRows(out);
  });
}
