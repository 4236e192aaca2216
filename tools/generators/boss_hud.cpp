// The boss fight's own heads-up pictures: the health bar, the bomb bottle in
// the bottom right corner (its liquid and its glass in two screen-sized
// pictures, so the board can cut the liquid at the bomb level), and the two
// bottles the tutorial dialogs show.
#include <cmath>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_figure.h"
#include "tools/contentkit/paint_gradient.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr Rgb kGreenPotion = Hex(0x52C83A);
constexpr Rgb kHealthPotion = Hex(0xE0405A);
constexpr Rgb kCork = Hex(0xB07A48);
constexpr Rgb kGlassEdge = Hex(0x6FA3A8);

// A round flask: the body is an ellipse whose box is (x, y, w, h); the neck
// rises from its top to `neckTop`, the cork above it to `corkTop`.
struct Flask {
  double x, y, w, h;
  double neckTop;
  double corkTop;

  double Cx() const { return x + w / 2; }
  double Cy() const { return y + h / 2; }
  double NeckHalf() const { return w * 0.16; }
};

void BodyPath(cairo_t* cr, const Flask& f, double inset) {
  cairo_save(cr);
  cairo_translate(cr, f.Cx(), f.Cy());
  cairo_scale(cr, f.w / 2 - inset, f.h / 2 - inset);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The liquid filling the whole body, with a few bubbles and a glow inside.
void DrawLiquid(cairo_t* cr, const Flask& f, Rgb colour) {
  BodyPath(cr, f, 1.5);
  Gradient::Radial(f.Cx() - f.w * 0.15, f.Cy() - f.h * 0.1, f.w * 0.05, f.Cx(), f.Cy(), f.w * 0.55,
                   {{0.0, Lighter(colour, 0.45)}, {0.6, colour}, {1.0, Darker(colour, 0.45)}})
      .FillPreserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const double scale = f.w / 83.0;
  for (int i = 0; i < 9; ++i) {
    const double bx = f.Cx() + (Hash01(7, i) - 0.5) * f.w * 0.7;
    const double by = f.y + f.h * (0.25 + 0.7 * Hash01(8, i));
    const double r = (1.2 + 2.8 * Hash01(9, i)) * scale;
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    SetSource(cr, Lighter(colour, 0.7), 0.55);
    cairo_fill(cr);
    cairo_arc(cr, bx - r * 0.35, by - r * 0.35, r * 0.35, 0, 2 * M_PI);
    SetSource(cr, Hex(0xFFFFFF), 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
}

void GlassPath(cairo_t* cr, const Flask& f) {
  const double n = f.NeckHalf();
  const double a = std::asin(std::clamp(n / (f.w / 2), 0.0, 1.0));
  cairo_move_to(cr, f.Cx() - n, f.neckTop);
  cairo_line_to(cr, f.Cx() - n, f.y + 2);
  cairo_save(cr);
  cairo_translate(cr, f.Cx(), f.Cy());
  cairo_scale(cr, f.w / 2, f.h / 2);
  cairo_arc_negative(cr, 0, 0, 1, -M_PI / 2 - a, -M_PI / 2 + a - 2 * M_PI);
  cairo_restore(cr);
  cairo_line_to(cr, f.Cx() + n, f.neckTop);
  cairo_close_path(cr);
}

// The glass over the liquid: nearly clear, tinted at its edges, with
// highlights from the top left, a lip and a cork.
void DrawGlass(cairo_t* cr, const Flask& f) {
  GlassPath(cr, f);
  Gradient::Radial(f.Cx(), f.Cy(), f.w * 0.25, f.Cx(), f.Cy(), f.w * 0.55,
                   {{0.0, Hex(0xE8FAFF), 0.05}, {1.0, kGlassEdge, 0.45}})
      .FillPreserve(cr);
  Outline(cr, kGlassEdge, 2.2);
  cairo_new_path(cr);

  // Highlights: a long streak on the body's top left and one on the neck.
  cairo_save(cr);
  cairo_translate(cr, f.Cx(), f.Cy());
  cairo_scale(cr, f.w / 2, f.h / 2);
  cairo_arc(cr, 0, 0, 0.78, M_PI * 1.05, M_PI * 1.45);
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, f.w * 0.07);
  SetSource(cr, Hex(0xFFFFFF), 0.75);
  cairo_stroke(cr);
  cairo_arc(cr, f.Cx() + f.w * 0.22, f.Cy() + f.h * 0.22, f.w * 0.05, 0, 2 * M_PI);
  SetSource(cr, Hex(0xFFFFFF), 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, f.Cx() - f.NeckHalf() * 0.45, f.neckTop + 5);
  cairo_line_to(cr, f.Cx() - f.NeckHalf() * 0.45, f.y + 4);
  cairo_set_line_width(cr, f.w * 0.045);
  SetSource(cr, Hex(0xFFFFFF), 0.6);
  cairo_stroke(cr);

  // Lip and cork.
  const double n = f.NeckHalf();
  const double lipH = (f.neckTop - f.corkTop) * 0.35;
  RoundedRect(cr, f.Cx() - n * 1.35, f.neckTop - lipH * 0.5, n * 2.7, lipH, lipH * 0.45);
  SetSource(cr, Hex(0xDDF4F8), 0.7);
  cairo_fill_preserve(cr);
  Outline(cr, kGlassEdge, 1.8);
  cairo_new_path(cr);
  cairo_move_to(cr, f.Cx() - n * 0.95, f.neckTop - lipH * 0.5);
  cairo_line_to(cr, f.Cx() - n * 1.1, f.corkTop + 2);
  cairo_curve_to(cr, f.Cx() - n * 0.6, f.corkTop - 1, f.Cx() + n * 0.6, f.corkTop - 1, f.Cx() + n * 1.1,
                 f.corkTop + 2);
  cairo_line_to(cr, f.Cx() + n * 0.95, f.neckTop - lipH * 0.5);
  cairo_close_path(cr);
  FillShape(cr, kCork, 1.8);
}

// The bottle as the board shows it: the liquid within (702, 519, 83, 77) and
// the glass within (700, 478, 85, 118).
constexpr Flask kBoardFlask{702, 519, 81, 75, 496, 480};

vantor::RawImage ScreenPicture(const std::function<void(cairo_t*)>& draw) {
  Canvas canvas(800, 600);
  draw(canvas.Cr());
  return canvas.ToImage();
}

vantor::RawImage DialogBottle(Rgb liquid) {
  Canvas canvas(96, 128);
  cairo_t* cr = canvas.Cr();
  const Flask flask{6, 42, 84, 80, 18, 3};
  SoftShadow(canvas, [&](cairo_t* c) { GlassPath(c, flask); });
  DrawLiquid(cr, flask, liquid);
  DrawGlass(cr, flask);
  return canvas.ToImage();
}

// The health bar the board cuts from the left: a glossy red tube, 170 x 16,
// narrow enough for the board's bottom-left corner beside the spell buttons.
vantor::RawImage HealthBar() {
  Canvas canvas(170, 16);
  cairo_t* cr = canvas.Cr();
  RoundedRect(cr, 1, 1, 168, 14, 6);
  Gradient::Linear(0, 1, 0, 15, {{0.0, Hex(0xFF8A6A)}, {0.45, Hex(0xE23A2E)}, {1.0, Hex(0x9C1E1C)}})
      .FillPreserve(cr);
  Outline(cr, Hex(0xC8302A), 1.6);
  cairo_new_path(cr);
  RoundedRect(cr, 5, 3, 160, 4, 2);
  SetSource(cr, Hex(0xFFFFFF), 0.45);
  cairo_fill(cr);
  // Notches every tenth, so the loss of health reads at a glance.
  for (int i = 1; i < 10; ++i) {
    const double x = 1 + 16.8 * i;
    cairo_move_to(cr, x, 4);
    cairo_line_to(cr, x, 13);
  }
  cairo_set_line_width(cr, 1.0);
  SetSource(cr, Hex(0x7A1414), 0.35);
  cairo_stroke(cr);
  return canvas.ToImage();
}

void Generate(ContentOutput& out) {
  out.WritePng(Destination::Pak, "images/mainmenu/gui/boss_health.png", HealthBar());
  out.WritePng(Destination::Pak, "images/mainmenu/gui/boss_bottle_level.png",
               ScreenPicture([](cairo_t* cr) { DrawLiquid(cr, kBoardFlask, kGreenPotion); }));
  out.WritePng(Destination::Pak, "images/mainmenu/gui/boss_bottle_top.png",
               ScreenPicture([](cairo_t* cr) { DrawGlass(cr, kBoardFlask); }));
  out.WritePng(Destination::Pak, "images/hud/bottles/hud_bottle_green.png", DialogBottle(kGreenPotion));
  out.WritePng(Destination::Pak, "images/hud/bottles/hud_bottle_health.png", DialogBottle(kHealthPotion));
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, Generate);
}
