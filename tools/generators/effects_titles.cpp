// Pictures made of words: the letters of the start and victory banners, the
// captions of the death picture and the special spell, and the three logo
// cards of the loading screen. Letters are set in the headline face the
// game's fonts use (Comfortaa), filled with gold and outlined in warm brown.
#include <cmath>
#include <numbers>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_fx.h"
#include "tools/contentkit/paint_gradient.h"

namespace {

using namespace zorvik_tools;
using paint::Hex;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;

struct TextStyle {
  double size = 48;
  Rgb top = Hex(0xFFF1A6);     // fill at the top of the letters
  Rgb bottom = Hex(0xF0A22A);  // fill at the baseline
  Rgb outline = Hex(0x7A3A14);
  double outlineWidth = 3.0;
  double weight = 0;  // extra thickness given to the strokes of the face
};

void SelectFace(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// Sets `text` centred on (cx, cy) by its ink, with a soft shadow, a darker
// outline under a vertical gradient fill, and a shine on the upper half.
void Words(const paint::Canvas& canvas, const std::string& text, double cx, double cy,
           const TextStyle& style) {
  cairo_t* cr = canvas.Cr();
  SelectFace(cr, style.size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text.c_str(), &ink);
  const double x = cx - ink.x_bearing - ink.width / 2;
  const double y = cy - ink.y_bearing - ink.height / 2;
  auto path = [&](cairo_t* c) {
    SelectFace(c, style.size);
    cairo_move_to(c, x, y);
    cairo_text_path(c, text.c_str());
  };
  paint::SoftShadow(canvas, path, {.dx = 2, .dy = 3, .blur = 2.5, .alpha = 0.5});
  path(cr);
  paint::SetSource(cr, style.outline);
  cairo_set_line_width(cr, (style.outlineWidth + style.weight) * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  const double top = cy - ink.height / 2;
  const paint::Gradient fill =
      paint::Gradient::Linear(0, top, 0, top + ink.height, {{0, style.top}, {1, style.bottom}});
  fill.SetSource(cr);
  if (style.weight > 0) {
    // A stroke in the fill itself makes a thin face chunky enough for a banner.
    cairo_set_line_width(cr, style.weight * 2);
    cairo_stroke_preserve(cr);
  }
  cairo_fill_preserve(cr);
  // The shine: the upper part of the letters a little lighter.
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, top, canvas.Width(), ink.height * 0.42);
  paint::SetSource(cr, Hex(0xFFFFFF), 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- banners

// One letter of a banner row; its picture is as wide as its place in the row.
void BannerLetter(ContentOutput& out, const std::string& name, const std::string& letter, int width) {
  paint::Canvas canvas(width, 76);
  Words(canvas, letter, width / 2.0 - 1, 37, {.size = 60, .outlineWidth = 3.0, .weight = 2.6});
  out.WritePng(Destination::Pak, "images/banners/letter_" + name + ".png", canvas.ToImage());
}

// ---------------------------------------------------------------- captions

// The death picture, shown where a ball is lost: "-1" and a cracked heart.
void DeathText(ContentOutput& out) {
  paint::Canvas canvas(120, 56);
  Words(canvas, "-1", 40, 28,
        {.size = 38,
         .top = Hex(0xFF9A8A),
         .bottom = Hex(0xD8283A),
         .outline = Hex(0x5C1420),
         .outlineWidth = 2.6});
  cairo_t* cr = canvas.Cr();
  const double hx = 92;
  const double hy = 28;
  auto heart = [&](cairo_t* c) {
    cairo_move_to(c, hx, hy + 14);
    cairo_curve_to(c, hx - 19, hy + 1, hx - 14, hy - 16, hx, hy - 7);
    cairo_curve_to(c, hx + 14, hy - 16, hx + 19, hy + 1, hx, hy + 14);
    cairo_close_path(c);
  };
  paint::SoftShadow(canvas, heart);
  heart(cr);
  paint::FillShape(cr, Hex(0xE8344A), 2.0);
  paint::SetSource(cr, Hex(0x5C1420));
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, hx, hy - 7);
  cairo_line_to(cr, hx - 3, hy - 1);
  cairo_line_to(cr, hx + 2, hy + 4);
  cairo_line_to(cr, hx - 1, hy + 12);
  cairo_stroke(cr);
  out.WritePng(Destination::Pak, "images/effects/wow_text/death_text.png", canvas.ToImage());
}

void SpecialSpellText(ContentOutput& out) {
  paint::Canvas canvas(420, 80);
  cairo_t* cr = canvas.Cr();
  paint::RadialGlow(cr, 210, 40, 150, Hex(0xB98CFF), 0.35);
  Words(canvas, "Special spell!", 210, 40,
        {.size = 46, .top = Hex(0xFFF6C8), .bottom = Hex(0xE6A531), .weight = 1.5});
  paint::Sparkle(cr, 30, 24, 14, 4, Hex(0xFFFFFF), 0.9, 0.2);
  paint::Sparkle(cr, 392, 54, 12, 4, Hex(0xFFFFFF), 0.9, 0.5);
  out.WritePng(Destination::Pak, "images/effects/wow_text/get_special_spell_text.png", canvas.ToImage());
}

// ---------------------------------------------------------------- logos

// A full-screen card shown before the loading screen: a calm jungle-green
// backdrop with soft light from the top left, a round emblem and two lines.
void LogoCard(ContentOutput& out, int number, const std::string& title, const std::string& subtitle,
              const std::function<void(cairo_t*, double, double)>& emblem) {
  paint::Canvas canvas(800, 600);
  cairo_t* cr = canvas.Cr();
  paint::Gradient::Radial(260, 180, 40, 400, 300, 620, {{0, Hex(0x2F5A32)}, {1, Hex(0x0E1E12)}}).Paint(cr);
  emblem(cr, 400, 240);
  Words(canvas, title, 400, 400, {.size = 52, .weight = 1.5});
  Words(canvas, subtitle, 400, 462,
        {.size = 22,
         .top = Hex(0xF2EAD2),
         .bottom = Hex(0xD9CBA4),
         .outline = Hex(0x203A22),
         .outlineWidth = 2});
  out.WritePng(Destination::Pak, "images/logo/logo_" + std::to_string(number) + ".png", canvas.ToImage());
}

// A gear of brass for the engine card.
void GearEmblem(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const int teeth = 12;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a = kPi * i / teeth;
    const double r = i % 2 == 0 ? 92 : 74;
    const double half = kPi / teeth / 2;
    cairo_line_to(cr, std::cos(a - half) * r, std::sin(a - half) * r);
    cairo_line_to(cr, std::cos(a + half) * r, std::sin(a + half) * r);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  paint::Circle(cr, 0, 0, 34);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  paint::FillShape(cr, paint::kBrass, 2.5);
  cairo_restore(cr);
  paint::GlossySphere(cr, cx, cy, 26, Hex(0x3A8FD8));
}

// The four ball colours round a leaf for the game's own card.
void BallsEmblem(cairo_t* cr, double cx, double cy) {
  paint::RadialGlow(cr, cx, cy, 130, Hex(0xFFF2B0), 0.25);
  const Rgb colours[] = {Hex(0xE8352A), Hex(0xF2C12E), Hex(0x6CC644), Hex(0x2A78D6)};
  for (int i = 0; i < 4; ++i) {
    const double a = -kPi / 2 + i * kPi / 2;
    paint::GlossySphere(cr, cx + std::cos(a) * 62, cy + std::sin(a) * 62, 30, colours[i]);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -kPi / 4);
  cairo_move_to(cr, -30, 0);
  cairo_curve_to(cr, -12, -24, 12, -24, 30, 0);
  cairo_curve_to(cr, 12, 24, -12, 24, -30, 0);
  paint::FillShape(cr, Hex(0x5FA83A), 2.0);
  cairo_restore(cr);
}

// Open pages for the card that thanks the free libraries the game is built on.
void BookEmblem(cairo_t* cr, double cx, double cy) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx, cy - 50);
    cairo_curve_to(cr, cx + side * 40, cy - 70, cx + side * 80, cy - 62, cx + side * 110, cy - 50);
    cairo_line_to(cr, cx + side * 110, cy + 60);
    cairo_curve_to(cr, cx + side * 80, cy + 48, cx + side * 40, cy + 40, cx, cy + 60);
    cairo_close_path(cr);
    paint::FillShape(cr, Hex(0xF4E6C4), 2.2);
    paint::SetSource(cr, Hex(0xB58A52), 0.7);
    cairo_set_line_width(cr, 2);
    for (int line = 0; line < 5; ++line) {
      const double y = cy - 30 + line * 18;
      cairo_move_to(cr, cx + side * 18, y);
      cairo_line_to(cr, cx + side * 92, y - 6);
    }
    cairo_stroke(cr);
  }
  paint::Sparkle(cr, cx + 70, cy - 74, 18, 4, Hex(0xFFF6C8), 1.0, 0.3);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    // The names and widths the banner rows of data/start_images.xml and
    // data/win_images.xml ask for.
    const struct {
      const char* name;
      const char* letter;
      int width;
    } letters[] = {{"s", "S", 58}, {"t", "T", 58}, {"a", "A", 58}, {"r", "R", 58}, {"v", "V", 58},
                   {"i", "I", 34}, {"c", "C", 58}, {"o", "O", 58}, {"y", "Y", 58}, {"exclamation", "!", 34}};
    for (const auto& letter : letters) BannerLetter(out, letter.name, letter.letter, letter.width);
    DeathText(out);
    SpecialSpellText(out);
    LogoCard(out, 1, "Vantor", "a small engine for big adventures", GearEmblem);
    LogoCard(out, 2, "Zorvik", "a jungle of coloured balls", BallsEmblem);
    LogoCard(out, 3, "Free software", "built with SDL, Chipmunk, cairo and FreeType", BookEmblem);
  });
}
