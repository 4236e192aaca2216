// The loading screen: its jungle-at-dawn backdrop, the wooden plaque with the
// progress groove, the dew that fills it, its glass and caption, the play
// button and the frames in which the button grows out of the full bar, and
// the title with the ".anm" mesh that makes it sway.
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
const std::string kDir = "images/mainmenu/loading_screen/";

// The progress picture is drawn at (400 - width / 2, 473); the button at (192, 476).
constexpr int kBarWidth = 380, kBarHeight = 26, kBarX = 400 - kBarWidth / 2, kBarY = 473;
constexpr int kButtonX = 192, kButtonY = 476, kButtonWidth = 416, kButtonHeight = 50;

void WriteBackground(ContentOutput& out) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.Cr();
  Sky(cr, 0, 0, kWidth, kHeight, Hex(0x8AB4D4), Hex(0xF6D8A0));
  for (int i = 0; i < 4; ++i) {
    Cloud(cr, 120 + i * 190, 300 - 20 * Hash01(3, i), 160, 40, Hex(0xFFF6E8), 0.7, 4 + i);
  }
  Hills(cr, kWidth, 330, 50, kHeight, Hex(0x8AA4B4), 5, 1.0);
  Hills(cr, kWidth, 380, 30, kHeight, Hex(0x7A9E84), 6);
  MistBand(cr, kWidth, 380, 420, Hex(0xF4EEE0), 0.45, 7);
  Canopy(cr, -20, kWidth + 40, 410, kHeight, Hex(0x54803C), 8);
  Canopy(cr, -40, kWidth + 60, 480, kHeight, Hex(0x446E32), 18);
  for (int i = 0; i < 5; ++i) {
    Frond(cr, -10, 620 - i * 14, 180 + 25 * Hash01(9, i), -0.3 - i * 0.24, 0.5, Hex(0x3A6E2A), 10 + i);
    Frond(cr, kWidth + 10, 620 - i * 14, 180 + 25 * Hash01(11, i), kTau / 2 + 0.3 + i * 0.24, -0.5,
          Hex(0x3A6E2A), 12 + i);
  }
  // Morning light falling in from the top left.
  cairo_save(cr);
  for (int ray = 0; ray < 5; ++ray) {
    const double a = 0.35 + ray * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -40);
    cairo_line_to(cr, -40 + std::cos(a - 0.03) * 1100, -40 + std::sin(a - 0.03) * 1100);
    cairo_line_to(cr, -40 + std::cos(a + 0.03) * 1100, -40 + std::sin(a + 0.03) * 1100);
    cairo_close_path(cr);
    Gradient::Radial(-40, -40, 0, -40, -40, 900, {{0, Hex(0xFFF4C8), 0.22}, {1, Hex(0xFFF4C8), 0}}).Fill(cr);
  }
  cairo_restore(cr);
  WritePicture(out, "images/mainmenu/menuparts/background_04", c);
}

void WriteBar(ContentOutput& out) {
  {
    Canvas c(kWidth, kHeight);
    WoodBoard(c, 150, 426, 500, 124, 20, 21);
    Recess(c.Cr(), kBarX - 6, kBarY - 5, kBarWidth + 12, kBarHeight + 10, 12, kWood);
    WritePicture(out, kDir + "loading_bar", c);
  }
  {
    // Coloured dew: the four colours of the game run along the bar.
    Canvas c(kBarWidth, kBarHeight);
    cairo_t* cr = c.Cr();
    cairo_new_path(cr);
    RoundedRect(cr, 1, 1, kBarWidth - 2, kBarHeight - 2, 11);
    Gradient::Linear(0, 0, kBarWidth, 0,
                     {{0, Hex(0xE0302A)}, {0.33, Hex(0xF2B632)}, {0.66, Hex(0x4EB83A)}, {1, Hex(0x2E7AD8)}})
        .FillPreserve(cr);
    Gradient::Linear(0, 1, 0, kBarHeight - 1,
                     {{0, Hex(0xFFFFFF), 0.45}, {0.45, Hex(0xFFFFFF), 0.05}, {1, Hex(0x1E1208), 0.3}})
        .Fill(cr);
    for (int i = 0; i < 14; ++i) {
      cairo_new_path(cr);
      Circle(cr, 14 + i * 26 + 8 * Hash01(22, i), 8 + 10 * Hash01(23, i), 1.5 + 2 * Hash01(24, i));
      cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
      cairo_fill(cr);
    }
    WritePicture(out, kDir + "loading_bar_progress", c);
  }
  {
    // Glass over the groove: a shine along its top and a brass rim, clear in
    // the middle so the dew shows.
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.Cr();
    cairo_new_path(cr);
    RoundedRect(cr, kBarX - 4, kBarY - 3, kBarWidth + 8, kBarHeight + 6, 12);
    SetSource(cr, kBrass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, kBarX + 6, kBarY + 2, kBarWidth - 12, 7, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    for (double x : {double(kBarX - 14), double(kBarX + kBarWidth + 14)}) {
      cairo_new_path(cr);
      Circle(cr, x, kBarY + kBarHeight / 2.0, 4);
      FillShape(cr, kBrass, 1.2);
    }
    WritePicture(out, kDir + "loading_bar_top", c);
  }
  {
    Canvas c(kWidth, kHeight);
    LabelStyle caption;
    caption.size = 20;
    DrawLabel(c, "Loading...", 400, 462, caption);
    WritePicture(out, kDir + "loading_bar_text", c);
  }
}

void WriteButton(ContentOutput& out) {
  WriteButtonSet(out, kDir + "loading_bar_button", kButtonWidth, kButtonHeight, ButtonMaterial::Leaf, "Play",
                 26);

  // The button grows out of the full bar: it swells from the groove's size
  // with a flash and settles, its last frame the button itself.
  Canvas button(kButtonWidth, kButtonHeight);
  DrawButton(button, ButtonMaterial::Leaf, ButtonState::Normal, "Play", 26, 0);
  constexpr int kFrames = 30;
  for (int frame = 1; frame <= kFrames; ++frame) {
    const double t = double(frame) / kFrames;
    const double ease = 1 - std::pow(1 - t, 3);
    // Never beyond the button's own size, which fills the picture.
    const double sx = double(kBarWidth) / kButtonWidth + (1 - double(kBarWidth) / kButtonWidth) * ease;
    const double sy = double(kBarHeight) / kButtonHeight + (1 - double(kBarHeight) / kButtonHeight) * ease;
    Canvas c(kButtonWidth, kButtonHeight);
    cairo_t* cr = c.Cr();
    // The bar sits 3 pixels higher than the button; the growth starts there.
    const double cx = kButtonWidth / 2.0,
                 cy = kButtonHeight / 2.0 - 3 * (1 - ease) - (kButtonY - kBarY) * (1 - ease);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, button.Surface(), -kButtonWidth / 2.0, -kButtonHeight / 2.0);
    cairo_paint_with_alpha(cr, 0.35 + 0.65 * ease);
    cairo_restore(cr);
    const double flash = std::sin(std::min(1.0, t * 1.6) * kTau / 2);
    if (frame < kFrames && flash > 0) {
      EllipseGlow(cr, cx, cy, kButtonWidth / 2.0, kButtonHeight / 2.0, Hex(0xFFF6C0), 0.55 * flash);
    }
    char name[128];
    std::snprintf(name, sizeof name, "loading_bar_button_anim/loading_bar_button_%.4i", frame);
    WritePicture(out, kDir + name, c);
  }
}

// The title, drawn centred on (400, 170) through a mesh that lets it sway.
void WriteTitle(ContentOutput& out) {
  constexpr int kW = 520, kH = 190;
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; ++i) {
      Leaf(cr, kW / 2.0 + side * 200, 108, (side < 0 ? kTau / 2 : 0) + side * (i - 1.5) * 0.35, 70 - i * 8,
           {Mix(Hex(0x5AA83A), Hex(0x2E6A28), i / 3.0), (26.0 - i * 2) / (70 - i * 8)});
    }
  }
  LabelStyle title = GoldTitle(112);
  title.bottom = Hex(0xE8901C);
  title.outlineWidth = 5;
  title.shadowAlpha = 0.6;
  DrawLabel(c, "Zorvik", kW / 2.0, 128, title, 400);
  const Rgb gems[] = {Hex(0xE0302A), Hex(0xF2B632), Hex(0x4EB83A), Hex(0x2E7AD8)};
  for (int i = 0; i < 4; ++i) {
    SoftShadow(c, [&](cairo_t* k) { Circle(k, kW / 2.0 - 66 + i * 44, 160, 12); },
               {1.5, 2, 2, 0.45, Hex(0x1E1208)});
    GlossySphere(cr, kW / 2.0 - 66 + i * 44, 160, 12, gems[i]);
  }
  WritePicture(out, kDir + "game_name", c);

  // A slow wave runs along the letters and back, so the title seems to float.
  const MeshGrid grid{10, 2, {-kW / 2.0, -kH / 2.0}, double(kW), double(kH)};
  const MeshAnimation sway = LoopingGridAnimation(grid, 32, 8, [](double u, double v, double phase) {
    const double wave = std::sin(kTau * phase + u * kTau * 0.8);
    return MeshPoint{1.5 * std::cos(kTau * phase) * (v - 0.5), 4 * wave + 1.5 * (v - 0.5) * wave};
  });
  out.WriteText(Destination::Loose, kDir + "game_name.anm", WriteMeshAnimation(sway));
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteBackground(out);
    WriteBar(out);
    WriteButton(out);
    WriteTitle(out);
  });
}
