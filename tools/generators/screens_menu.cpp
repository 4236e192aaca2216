// The main menu: four layers of jungle with three bands of cloud between
// them that scroll sideways, the swaying liana, grass and leaves (".anm"
// meshes with their textures), the sliding column of wooden buttons, the
// profile sign and the survival page with its desks and results board.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/mesh_animation_writer.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_scenery.h"
#include "tools/contentkit/paint_screens.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr double kTau = 6.283185307179586;
constexpr int kWidth = 800, kHeight = 600;
const std::string kParts = "images/mainmenu/main_menuparts/";
const std::string kAnimated = kParts + "animated_elements/";

// ---------------------------------------------------------------- the layered background

void WriteLayers(ContentOutput& out) {
  {
    Canvas c(kWidth, kHeight);
    Sky(c.Cr(), 0, 0, kWidth, kHeight, Hex(0x7DB6D8), Hex(0xF2DDA6));
    WritePicture(out, kParts + "mainmenu_background_layer_01", c);
  }
  {
    // Far blue mountains and nearer green hills; the sky shows above.
    Canvas c(kWidth, kHeight);
    Hills(c.Cr(), kWidth, 250, 70, kHeight, Hex(0x8AA6BC), 11, 1.2);
    Hills(c.Cr(), kWidth, 320, 36, kHeight, Hex(0x76A088), 12);
    WritePicture(out, kParts + "mainmenu_background_layer_02", c);
  }
  {
    // The jungle across the middle, with a few palms standing above it.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.Cr();
    for (int i = 0; i < 5; ++i) {
      PalmTree(cr, 60 + i * 170 + 40 * Hash01(21, i), 420, 110 + 40 * Hash01(22, i), Hex(0x4E7E3A), 23 + i);
    }
    // Rows of crowns, farther ones lighter, so the jungle has depth.
    Canopy(cr, 0, kWidth, 380, kHeight, Hex(0x5A8A40), 24);
    Canopy(cr, -30, kWidth + 60, 440, kHeight, Hex(0x4A7A36), 25);
    Canopy(cr, -10, kWidth + 20, 500, kHeight, Hex(0x3E6E30), 26);
    // Calmer and a little hazy: the menu's buttons sit over it.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetSource(cr, Hex(0xC8D8C0), 0.18);
    cairo_paint(cr);
    WritePicture(out, kParts + "mainmenu_background_layer_03", c);
  }
  {
    // The foreground frame: a branch across the top from which the lianas
    // hang (at (437, 112) and (756, 154)), fronds in the bottom corners and a
    // strip of dark undergrowth.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.Cr();
    // Undergrowth: a bank of dark fronds along the bottom edge.
    for (int i = 0; i < 16; ++i) {
      const double x = i * 55 + 20 * Hash01(30, i);
      Frond(cr, x, kHeight + 20, 90 + 40 * Hash01(31, i), -kTau / 4 + (Hash01(38, i) - 0.5) * 1.4, 0.4,
            Mix(Hex(0x2E5A24), Hex(0x3E6E2A), Hash01(39, i)), 40 + i);
    }
    for (int i = 0; i < 6; ++i) {
      Frond(cr, -10, 610 - i * 12, 190 + 30 * Hash01(32, i), -0.35 - i * 0.22, 0.5, Hex(0x3E7A2E), 33 + i);
      Frond(cr, kWidth + 10, 610 - i * 12, 190 + 30 * Hash01(34, i), kTau / 2 + 0.35 + i * 0.22, -0.5,
            Hex(0x3E7A2E), 35 + i);
    }
    WoodStyle bark;
    bark.base = Hex(0x6A4424);
    bark.seed = 36;
    cairo_new_path(cr);
    cairo_move_to(cr, 300, 96);
    cairo_curve_to(cr, 450, 88, 620, 110, kWidth + 10, 150);
    cairo_line_to(cr, kWidth + 10, 176);
    cairo_curve_to(cr, 620, 136, 450, 116, 300, 116);
    cairo_curve_to(cr, 292, 110, 292, 102, 300, 96);
    cairo_close_path(cr);
    FillWood(cr, bark);
    LightFromTopLeft(cr, 0.3, 0.35);
    Outline(cr, bark.base, 2.2);
    cairo_new_path(cr);
    HangingVine(cr, {{320, 100}, {380, 92}, {460, 104}, {540, 100}, {640, 122}, {720, 132}, {800, 150}}, 3,
                Hex(0x4E7A2A), 37, 30);
    WritePicture(out, kParts + "mainmenu_background_layer_04", c);
  }
}

// Clouds scroll sideways and wrap, so each band tiles over the 800 pixels.
void WriteClouds(ContentOutput& out) {
  {
    Canvas c(kWidth, kHeight);
    for (int i = 0; i < 6; ++i) {
      Cloud(c.Cr(), 60 + i * 135 + 30 * Hash01(41, i), 70 + 90 * Hash01(42, i), 150 + 60 * Hash01(43, i),
            50 + 20 * Hash01(44, i), Hex(0xFFFFFF), 0.9, 45 + i, kWidth);
    }
    WritePicture(out, kParts + "mainmenu_background_cloud_01", c);
  }
  {
    Canvas c(kWidth, kHeight);
    MistBand(c.Cr(), kWidth, 300, 360, Hex(0xF4F0E8), 0.5, 51);
    WritePicture(out, kParts + "mainmenu_background_cloud_02", c);
  }
  {
    Canvas c(kWidth, kHeight);
    MistBand(c.Cr(), kWidth, 450, 520, Hex(0xE8F0E0), 0.35, 61);
    WritePicture(out, kParts + "mainmenu_background_cloud_03", c);
  }
}

// ---------------------------------------------------------------- animated elements

// A mesh animation written beside its texture. Geometry is in pixels around
// the point the menu places it at.
void WriteMesh(ContentOutput& out, const std::string& name, const MeshAnimation& animation) {
  out.WriteText(Destination::Loose, kAnimated + name + ".anm", WriteMeshAnimation(animation));
}

void WriteLiana(ContentOutput& out, const std::string& texture, const std::string& mesh, int width,
                int height, double swing, int keyframes, uint32_t seed) {
  Canvas c(width, height);
  std::vector<VinePoint> points;
  for (int y = 0; y <= height - 10; y += 20) {
    points.push_back({width / 2.0 + std::sin(y / 37.0 + seed) * width * 0.12, double(y)});
  }
  HangingVine(c.Cr(), points, width * 0.14, Hex(0x5A7A2A), seed, 22);
  WritePicture(out, kAnimated + texture, c);

  // Hangs from its top: the lower a point, the wider it swings, and the
  // swing reaches the bottom a little after the top (a wave down the vine).
  const MeshGrid grid{1, 10, {-width / 2.0, 0}, double(width), double(height)};
  WriteMesh(out, mesh,
            LoopingGridAnimation(grid, keyframes, keyframes / 4.5, [&](double, double v, double phase) {
              const double sway = swing * std::pow(v, 1.4) * std::sin(kTau * phase - v * 1.3);
              return MeshPoint{sway, -std::abs(sway) * 0.08};
            }));
}

void WriteGrass(ContentOutput& out) {
  constexpr int kW = 170, kH = 90;
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 26; ++i) {
    const double x = 8 + i * 6 + 4 * Hash01(71, i);
    const double h = 40 + 45 * Hash01(72, i);
    const double lean = (Hash01(73, i) - 0.5) * 40;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 3, kH);
    cairo_curve_to(cr, x - 2, kH - h * 0.5, x + lean * 0.5, kH - h * 0.8, x + lean, kH - h);
    cairo_curve_to(cr, x + lean * 0.5 + 1, kH - h * 0.75, x + 2, kH - h * 0.4, x + 3, kH);
    cairo_close_path(cr);
    FillShape(cr, Mix(Hex(0x5AA83A), Hex(0x3E7A28), Hash01(74, i)), 1.2);
  }
  WritePicture(out, kAnimated + "grass", c);
  // Rooted along the bottom; the tips sway in a breeze that runs sideways.
  const MeshGrid grid{6, 3, {-kW / 2.0, -kH + 10.0}, double(kW), double(kH)};
  WriteMesh(out, "grass", LoopingGridAnimation(grid, 20, 5, [](double u, double v, double phase) {
              const double top = std::pow(1.0 - v, 2);
              return MeshPoint{5 * top * std::sin(kTau * phase + u * 2.5),
                               1.5 * top * std::cos(kTau * phase + u * 2.5)};
            }));
}

void WriteLeaves(ContentOutput& out) {
  constexpr int kW = 250, kH = 150;
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  HangingVine(cr, {{0, 8}, {60, 14}, {130, 10}, {200, 20}, {250, 16}}, 4, Hex(0x5A7A2A), 75, 1000);
  for (int i = 0; i < 14; ++i) {
    const double x = 10 + i * 17 + 6 * Hash01(76, i), y = 12 + 4 * Hash01(77, i);
    const double length = 60 + 70 * Hash01(78, i);
    Leaf(cr, x, y, kTau / 4 + (Hash01(79, i) - 0.5) * 0.9, length,
         {Mix(Hex(0x5AA83A), Hex(0x2E6A28), Hash01(80, i)), 0.38});
  }
  WritePicture(out, kAnimated + "leaves", c);
  // Hung from a vine along the top: the tips drift, each column a little
  // out of step with its neighbours.
  const MeshGrid grid{5, 3, {-10, -24}, double(kW), double(kH)};
  WriteMesh(
      out, "leaves", LoopingGridAnimation(grid, 24, 5, [](double u, double v, double phase) {
        return MeshPoint{4 * v * std::sin(kTau * phase + u * 4), 2 * v * std::sin(kTau * phase * 2 + u * 3)};
      }));
}

// ---------------------------------------------------------------- column and profile sign

void WriteColumn(ContentOutput& out) {
  const struct {
    const char* name;
    const char* label;
  } buttons[] = {{"button_adventure", "Adventure"},   {"button_survival", "Survival"},
                 {"button_hallfame", "Hall of Fame"}, {"button_options", "Options"},
                 {"button_credits", "Credits"},       {"button_quit", "Quit"}};
  // Six of equal height stacked from y 161: 6 x 62 keeps the column on screen.
  for (const auto& b : buttons)
    WriteButtonSet(out, kParts + b.name, 240, 62, ButtonMaterial::Wood, b.label, 24);
}

void WriteProfileSign(ContentOutput& out) {
  const std::string dir = "images/mainmenu/profile_menuparts/";
  // The game writes the greeting and name centred on x 160 at y 129 and the
  // difficulty at y 169, between the arrows at (38, 149) and (260, 149); the
  // change-player button hangs below at (20, 212).
  Canvas c(320, 250);
  cairo_t* cr = c.Cr();
  for (double x : {40.0, 280.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 100);
    SetSource(cr, Hex(0x5A3A1A));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SetSource(cr, Hex(0xC8A060));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  WoodBoard(c, 8, 92, 304, 112, 16, 81);
  Recess(cr, 22, 106, 276, 32, 8, kWood);
  Recess(cr, 64, 148, 192, 30, 8, kWood);
  HangingVine(cr, {{0, 20}, {40, 60}, {36, 96}, {70, 110}}, 3, Hex(0x4E7A2A), 82, 18);
  HangingVine(cr, {{320, 30}, {286, 70}, {290, 100}, {262, 112}}, 3, Hex(0x4E7A2A), 83, 18);
  WritePicture(out, dir + "welcome_player", c);
  WriteButtonSet(out, dir + "welcome_player_button", 280, 38, ButtonMaterial::Wood, "Change player", 18);
  WriteArrowButtonSet(out, dir + "dif_left_button", 24, 26, ButtonMaterial::Wood, ArrowDirection::Left);
  WriteArrowButtonSet(out, dir + "dif_right_button", 24, 26, ButtonMaterial::Wood, ArrowDirection::Right);
}

// ---------------------------------------------------------------- survival page

const std::string kSurvival = "images/mainmenu/survival_menuparts/";

// A lectern with a little picture of the field: more columns of bricks and
// wider baskets for the bigger fields.
void Desk(ContentOutput& out, int size, bool locked) {
  constexpr int kW = 250, kH = 205;
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  WoodBoard(c, 4, 4, kW - 10, kH - 10, 16, 90 + uint32_t(size));
  const double fieldW = 110 + size * 30, fieldX = (kW - 2.0 - fieldW) / 2, fieldY = 20, fieldH = 120;
  Recess(cr, fieldX - 4, fieldY - 4, fieldW + 8, fieldH + 8, 6, kWood);
  cairo_new_path(cr);
  cairo_rectangle(cr, fieldX, fieldY, fieldW, fieldH);
  Gradient::Linear(0, fieldY, 0, fieldY + fieldH, {{0, Hex(0x9CCAE0)}, {1, Hex(0x5E8E5A)}}).Fill(cr);
  const int columns = 2 + size;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < columns + (row % 2); ++col) {
      const double bx = fieldX + (col + (row % 2 ? 0.0 : 0.5)) * fieldW / (columns + 0.5) + 4;
      cairo_new_path(cr);
      RoundedRect(cr, bx, fieldY + 22 + row * 26, fieldW / (columns + 0.5) - 10, 8, 3);
      FillShape(cr, Hex(0xB07A44), 1.0);
    }
  }
  const Rgb colours[] = {Hex(0xE0302A), Hex(0xF2B632), Hex(0x4EB83A), Hex(0x2E7AD8)};
  const int baskets = 2 + size;
  for (int b = 0; b < baskets; ++b) {
    const double bw = fieldW / baskets;
    cairo_new_path(cr);
    RoundedRect(cr, fieldX + b * bw + 2, fieldY + fieldH - 14, bw - 4, 12, 3);
    FillShape(cr, colours[b % 4], 1.0);
  }
  for (int ball = 0; ball < 3; ++ball) {
    GlossySphere(cr, fieldX + fieldW * (0.3 + 0.2 * ball), fieldY + 12 + ball * 9, 4,
                 colours[(ball + size) % 4]);
  }
  const char* names[] = {"", "Small field", "Medium field", "Big field"};
  LabelStyle label;
  label.size = 20;
  DrawLabel(c, names[size], kW / 2.0 - 1, 176, label, kW - 30);

  if (locked) {
    cairo_surface_flush(c.Surface());
    // Faded to grey with a padlock over the field and the level that opens it.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetSource(cr, Hex(0x7A7468), 0.55);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    const double px = kW / 2.0 - 1, py = 80;
    cairo_new_path(cr);
    cairo_arc(cr, px, py - 8, 14, kTau / 2, kTau);
    SetSource(cr, Hex(0x4E5866));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, px - 22, py - 8, 44, 36, 6);
    FillShape(cr, kBrass, 2);
    Circle(cr, px, py + 6, 4);
    SetSource(cr, Hex(0x3A2210));
    cairo_fill(cr);
    char text[32];
    std::snprintf(text, sizeof text, "Win level %d", size * 10);
    LabelStyle note;
    note.size = 15;
    note.top = Hex(0xFFE0A0);
    note.bottom = Hex(0xE8B060);
    DrawLabel(c, text, px, 134, note);
  }
  char name[64];
  std::snprintf(name, sizeof name, "desk_%.2d%s", size, locked ? "_disabled" : "");
  WritePicture(out, kSurvival + name, c);
}

void WriteResultsBoard(ContentOutput& out) {
  // Ten rows 40 pixels apart, the first line's top at y 113: rank at x 61,
  // name at x 91, score centred on x 296, time centred on x 419. The top is
  // left plain for the two heading lines the menu writes at y 47 and 72.
  constexpr int kW = 500, kH = 560;
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  RoundedRect(cr, 18, 18, kW - 44, kH - 44, 10);
  WoodStyle inner;
  inner.base = Hex(0x5A3A22);
  inner.seed = 95;
  inner.grainScale = 1.6;
  FillWood(cr, inner);
  SetSource(cr, Hex(0x3A2212), 0.45);
  cairo_fill(cr);
  PaperSheet(c, 30, 26, kW - 68, 62, 96);
  for (int row = 0; row < 10; ++row) {
    const double y = 113 + 40 * row;
    cairo_new_path(cr);
    RoundedRect(cr, 40, y + 2, kW - 88, 34, 8);
    SetSource(cr, row % 2 ? Hex(0x7A5232) : Hex(0x6A4428), 0.55);
    cairo_fill(cr);
  }
  WoodFrame(c, 4, 4, kW - 12, kH - 12, 18, 97);
  WritePicture(out, kSurvival + "best_results_menu", c);

  Canvas line(420, 38);
  cairo_t* l = line.Cr();
  cairo_new_path(l);
  RoundedRect(l, 2, 2, 416, 34, 10);
  Gradient::Linear(0, 2, 0, 36, {{0, Hex(0xFFE88A), 0.55}, {1, Hex(0xE8A020), 0.45}}).FillPreserve(l);
  SetSource(l, Hex(0xFFF0B0), 0.9);
  cairo_set_line_width(l, 2);
  cairo_stroke(l);
  WritePicture(out, kSurvival + "surv_result_line", line);
}

void WriteSurvival(ContentOutput& out) {
  for (int size = 1; size <= 3; ++size) {
    Desk(out, size, false);
    Desk(out, size, true);
  }
  WriteArrowButtonSet(out, kSurvival + "button_prev", 110, 44, ButtonMaterial::Wood, ArrowDirection::Left);
  WriteArrowButtonSet(out, kSurvival + "button_next", 110, 44, ButtonMaterial::Wood, ArrowDirection::Right);
  WriteButtonSet(out, kSurvival + "button_start", 232, 42, ButtonMaterial::Wood, "Start", 22, true);
  WriteButtonSet(out, kSurvival + "button_back", 232, 42, ButtonMaterial::Wood, "Back", 22);
  WriteResultsBoard(out);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteLayers(out);
    WriteClouds(out);
    WriteLiana(out, "liana", "liana", 44, 330, 12, 24, 1);
    WriteLiana(out, "liana_small", "small_liana", 30, 220, 8, 20, 2);
    WriteGrass(out);
    WriteLeaves(out);
    WriteColumn(out);
    WriteProfileSign(out);
    WriteSurvival(out);
  });
}
