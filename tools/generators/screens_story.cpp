// The opening and closing stories: the frame with its paper for the page
// text, five pictures of three layers each (the middle layer drifts sideways
// and so tiles), the waterfall of the first picture, the enchantress's
// curtain with its ".anm" mesh, and the two small pictures of the defeat
// dialogs.
//
// Pictures are shown at (59, 65) in a 682 x 330 window. The first picture's
// front layer slides 180 pixels left as the page is read, carrying the
// waterfall (drawn additively at its left edge, 116 pixels down) out of view.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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
constexpr int kPictureW = 682, kPictureH = 330;
constexpr int kSlide = 180;  // how far the first picture's front layer travels
const std::string kDir = "images/mainmenu/story_menuparts/";

const Rgb kDew[] = {Hex(0xE0302A), Hex(0xF2B632), Hex(0x4EB83A), Hex(0x2E7AD8)};

std::string LayerName(int picture, int layer) {
  char name[64];
  std::snprintf(name, sizeof name, "stoty_pic_%.2d_layer_%.2d", picture, layer);
  return kDir + name;
}

// ---------------------------------------------------------------- the frame

void WriteFrame(ContentOutput& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  // Wood all round the picture window, paper below it for the text (from
  // (57, 410), 682 wide) and the hint at y 580.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, 800, 600);
  RoundedRect(cr, 59, 65, kPictureW, kPictureH, 6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  WoodStyle wood;
  wood.seed = 1;
  FillWood(cr, wood);
  LightFromTopLeft(cr, 0.2, 0.25);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundedRect(cr, 55, 61, kPictureW + 8, kPictureH + 8, 9);
  SetSource(cr, kBrass);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  PaperSheet(c, 40, 402, 720, 190, 2);
  HangingVine(cr, {{0, 40}, {60, 30}, {140, 50}, {240, 36}, {340, 52}, {420, 40}}, 4, Hex(0x4E7A2A), 3, 24);
  HangingVine(cr, {{800, 30}, {720, 48}, {640, 36}, {560, 54}}, 4, Hex(0x4E7A2A), 4, 24);
  WritePicture(out, kDir + "story_dialog", c);
}

// ---------------------------------------------------------------- scenery pieces

// The drifting middle layer of a picture: a row of clouds that tiles sideways.
struct CloudRow {
  int count;
  double firstX, spacing;  // centres
  double y, yJitter;
  double width, height;
  Rgb colour;
  double alpha;
  uint32_t seed;
};

void WriteCloudLayer(ContentOutput& out, int picture, const CloudRow& row) {
  Canvas c(kPictureW, kPictureH);
  for (int i = 0; i < row.count; ++i) {
    Cloud(c.Cr(), row.firstX + i * row.spacing, row.y + row.yJitter * Hash01(row.seed, i), row.width,
          row.height, row.colour, row.alpha, row.seed + 1 + uint32_t(i), kPictureW);
  }
  WritePicture(out, LayerName(picture, 2), c);
}

// A pool of coloured dew with a soft glow above it.
void Spring(cairo_t* cr, double x, double y, double w, Rgb dew) {
  RadialGlow(cr, x, y - 6, w * 0.9, Lighter(dew, 0.4), 0.45);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 2, w / 7);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_restore(cr);
  FillShape(cr, Hex(0x8E9184), 2);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y - 1);
  cairo_scale(cr, w / 2 - 6, w / 7 - 4);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_restore(cr);
  Gradient::Linear(0, y - w / 7, 0, y + w / 7, {{0, Lighter(dew, 0.45)}, {1, Darker(dew, 0.1)}}).Fill(cr);
  for (int i = 0; i < 3; ++i) GlossySphere(cr, x - w * 0.25 + i * w * 0.25, y - 18 - 10 * (i % 2), 5, dew);
}

void Ground(cairo_t* cr, double width, double top, Rgb colour, uint32_t seed) {
  Hills(cr, width, top, 10, kPictureH, colour, seed);
}

// A hut whose wall stands on stilts above `floor`; the window (where the
// curtain hangs) is set into the wall afterwards.
void Hut(const Canvas& c, double x, double floor, double w) {
  cairo_t* cr = c.Cr();
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - w * 0.4 + i * w * 0.38, floor - 4, 10, 44);
    FillShape(cr, Hex(0x6A4424), 1.5);
  }
  auto wall = [&](cairo_t* k) { RoundedRect(k, x - w / 2, floor - w * 0.7, w, w * 0.7, 18); };
  SoftShadow(c, wall);
  cairo_new_path(cr);
  wall(cr);
  WoodStyle planks;
  planks.base = Hex(0xA06A3A);
  planks.vertical = true;
  planks.seed = 5;
  FillWood(cr, planks);
  LightFromTopLeft(cr, 0.3, 0.35);
  Outline(cr, planks.base, 2);
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    const double a = kTau / 2 + (i + 0.5) * kTau / 18;
    Leaf(cr, x + std::cos(a) * w * 0.1, floor - w * 0.7 + 6, a, w * 0.62,
         {Mix(Hex(0x7A9A3A), Hex(0x5A7A2A), (i % 3) / 2.0), 0.35});
  }
}

// ---------------------------------------------------------------- the pictures

void Picture01(ContentOutput& out) {
  {
    Canvas c(kPictureW, kPictureH);
    Sky(c.Cr(), 0, 0, kPictureW, kPictureH, Hex(0x7DB6D8), Hex(0xF6E2B0));
    Hills(c.Cr(), kPictureW, 170, 60, kPictureH, Hex(0x8AA6BC), 11, 1.2);
    Hills(c.Cr(), kPictureW, 215, 24, kPictureH, Hex(0x7AA088), 12);
    WritePicture(out, LayerName(1, 1), c);
  }
  WriteCloudLayer(out, 1, {5, 40, 140, 50, 50, 130, 40, Hex(0xFFFFFF), 0.85, 13});
  {
    // A cliff on the left with the waterfall's ledge, then the four springs
    // in a clearing of the jungle.
    Canvas c(kPictureW + kSlide, kPictureH);
    cairo_t* cr = c.Cr();
    Canopy(cr, 200, kPictureW + kSlide - 200, 190, 260, Hex(0x4A7A36), 21);
    Ground(cr, kPictureW + kSlide, 262, Hex(0x6A9A3E), 22);
    auto cliff = [&](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, 0, 60);
      cairo_curve_to(k, 60, 50, 90, 70, 150, 110);
      cairo_line_to(k, 180, kPictureH);
      cairo_line_to(k, 0, kPictureH);
      cairo_close_path(k);
    };
    SoftShadow(c, cliff);
    cairo_new_path(cr);
    cliff(cr);
    FillShape(cr, Hex(0x8A8272), 2);
    // The fall's channel, worn into the rock: the additive frames light it up.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 112);
    cairo_curve_to(cr, 60, 104, 90, 104, 112, 114);
    cairo_curve_to(cr, 120, 200, 126, 280, 134, kPictureH);
    cairo_line_to(cr, 6, kPictureH);
    cairo_curve_to(cr, 14, 260, 22, 180, 30, 112);
    cairo_close_path(cr);
    Gradient::Linear(0, 110, 0, kPictureH, {{0, Hex(0x3A4A5A)}, {1, Hex(0x2A4A6A)}}).FillPreserve(cr);
    Outline(cr, Hex(0x5A6A7A), 1.5);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) Spring(cr, 300 + i * 135, 292 + 8 * (i % 2), 90, kDew[i]);
    for (int i = 0; i < 4; ++i) {
      Frond(cr, 230 + i * 160, kPictureH + 6, 120, -kTau / 4 - 0.6 + 0.3 * (i % 2), 0.6, Hex(0x3E7A2E),
            23 + i);
    }
    WritePicture(out, LayerName(1, 3), c);
  }
}

void Picture02(ContentOutput& out) {
  {
    Canvas c(kPictureW, kPictureH);
    Sky(c.Cr(), 0, 0, kPictureW, kPictureH, Hex(0x4A4478), Hex(0xB08AA0));
    Hills(c.Cr(), kPictureW, 210, 40, kPictureH, Hex(0x5A5A7A), 31, 1.0);
    WritePicture(out, LayerName(2, 1), c);
  }
  WriteCloudLayer(out, 2, {6, 30, 118, 40, 60, 160, 48, Hex(0x8A86A8), 0.9, 32});
  {
    // The Sky Beast: a round, bat-winged shape with big yellow eyes, and
    // its little servants flying off with drops of dew.
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.Cr();
    const double bx = 420, by = 110;
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_move_to(cr, bx + side * 40, by - 10);
      cairo_curve_to(cr, bx + side * 110, by - 80, bx + side * 180, by - 40, bx + side * 200, by + 10);
      for (int scallop = 0; scallop < 3; ++scallop) {
        const double x0 = bx + side * (200 - scallop * 50), x1 = bx + side * (150 - scallop * 50);
        cairo_curve_to(cr, x0 - side * 10, by - 10, x1 + side * 10, by - 10, x1, by + 20);
      }
      cairo_line_to(cr, bx + side * 40, by + 20);
      cairo_close_path(cr);
      FillShape(cr, Hex(0x3A2E5A), 2);
    }
    cairo_new_path(cr);
    Circle(cr, bx, by + 10, 52);
    FillShape(cr, Hex(0x4A3A6E), 2.2);
    for (int side = -1; side <= 1; side += 2) {
      GlossySphere(cr, bx + side * 20, by, 13, Hex(0xF8D838));
      cairo_new_path(cr);
      Circle(cr, bx + side * 20 + 3, by + 2, 5);
      SetSource(cr, Hex(0x2A1A0A));
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, bx, by + 26, 18, 0.2, kTau / 2 - 0.2);
    SetSource(cr, Hex(0x1E1430));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      const double sx = 120 + i * 140, sy = 180 - 40 * (i % 2);
      cairo_new_path(cr);
      Circle(cr, sx, sy, 10);
      FillShape(cr, Hex(0x4A3A6E), 1.5);
      for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, sx + side * 6, sy - 4);
        cairo_line_to(cr, sx + side * 22, sy - 12);
        cairo_line_to(cr, sx + side * 16, sy + 2);
        cairo_close_path(cr);
        FillShape(cr, Hex(0x3A2E5A), 1.2);
      }
      GlossySphere(cr, sx, sy + 16, 5, kDew[i]);
    }
    Canopy(cr, 0, kPictureW, 240, kPictureH, Hex(0x34503A), 34);
    WritePicture(out, LayerName(2, 3), c);
  }
}

constexpr double kCurtainX = 381 - 59, kCurtainY = 287 - 65;  // the curtain's place in the picture

void Picture03(ContentOutput& out) {
  {
    Canvas c(kPictureW, kPictureH);
    Sky(c.Cr(), 0, 0, kPictureW, kPictureH, Hex(0x6A8AC0), Hex(0xF4C890));
    Hills(c.Cr(), kPictureW, 200, 30, kPictureH, Hex(0x7A92A0), 41);
    WritePicture(out, LayerName(3, 1), c);
  }
  {
    Canvas c(kPictureW, kPictureH);
    MistBand(c.Cr(), kPictureW, 150, 230, Hex(0xFFF4E0), 0.5, 42);
    WritePicture(out, LayerName(3, 2), c);
  }
  {
    // Ilva's hut on stilts with the old brass tubes beside it; the curtain
    // hangs in its window.
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.Cr();
    Canopy(cr, 0, kPictureW, 200, kPictureH, Hex(0x4A7A36), 43);
    Ground(cr, kPictureW, 300, Hex(0x6A9A3E), 44);
    Hut(c, kCurtainX + 40, 300, 200);
    // The window: a dark opening behind the curtain.
    Recess(cr, kCurtainX - 6, kCurtainY - 8, 92, 78, 10, Hex(0xA06A3A));
    for (int i = 0; i < 4; ++i) {
      const double tx = 560 + i * 26;
      auto tube = [&](cairo_t* k) { RoundedRect(k, tx, 110 + i * 14, 18, 200 - i * 14, 6); };
      cairo_new_path(cr);
      tube(cr);
      FillMetal(cr, kBrass, 45 + i);
      Outline(cr, kBrass, 1.6);
      GlossySphere(cr, tx + 9, 100 + i * 14, 8, kDew[i]);
    }
    for (int i = 0; i < 3; ++i)
      Frond(cr, 40 + i * 90, kPictureH + 6, 110, -kTau / 4 - 0.5 + 0.4 * i, 0.5, Hex(0x3E7A2E), 46 + i);
    WritePicture(out, LayerName(3, 3), c);
  }
  {
    // The curtain itself, hung from a rod across its top.
    constexpr int kW = 80, kH = 64;
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    cairo_new_path(cr);
    cairo_rectangle(cr, 4, 4, kW - 8, kH - 6);
    Gradient cloth = Gradient::Linear(4, 0, kW - 4, 0);
    for (int fold = 0; fold <= 8; ++fold) cloth.Add(fold / 8.0, fold % 2 ? Hex(0x9A2E3A) : Hex(0xC84A4A));
    cloth.FillPreserve(cr);
    Outline(cr, Hex(0xC84A4A), 1.5);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
      Circle(cr, 9 + i * 9, kH - 8, 2.5);
    }
    SetSource(cr, Hex(0xF2B632));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 0, 0, kW, 7, 3);
    FillShape(cr, Hex(0x6A4424), 1.2);
    WritePicture(out, kDir + "stoty_pic_03_curtain", c);

    // A breeze from the window: the hem stirs while the rod stays put.
    const MeshGrid grid{6, 3, {0, 0}, double(kW), double(kH)};
    const MeshAnimation sway = LoopingGridAnimation(grid, 24, 6, [](double u, double v, double phase) {
      const double depth = v * v;
      return MeshPoint{3.5 * depth * std::sin(kTau * phase + u * 3),
                       1.2 * depth * std::sin(kTau * phase * 2 + u * 5)};
    });
    out.WriteText(Destination::Loose, kDir + "stoty_pic_03_curtain.anm", WriteMeshAnimation(sway));
  }
}

void Picture04(ContentOutput& out) {
  {
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.Cr();
    Sky(cr, 0, 0, kPictureW, kPictureH, Hex(0x6AB0E8), Hex(0xFFF0C8));
    // A rainbow over the hills.
    for (int band = 0; band < 6; ++band) {
      const Rgb colours[] = {Hex(0xE05048), Hex(0xF0A040), Hex(0xF6E060),
                             Hex(0x70C860), Hex(0x5090E0), Hex(0x9070D0)};
      cairo_new_path(cr);
      cairo_arc(cr, 360, 330, 250 - band * 9, kTau / 2, kTau);
      SetSource(cr, colours[band], 0.45);
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
    }
    Hills(cr, kPictureW, 200, 50, kPictureH, Hex(0x86A8BC), 51, 1.0);
    WritePicture(out, LayerName(4, 1), c);
  }
  WriteCloudLayer(out, 4, {4, 80, 170, 60, 40, 140, 40, Hex(0xFFFFFF), 0.9, 52});
  {
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.Cr();
    Canopy(cr, 0, kPictureW, 210, 270, Hex(0x4E8A38), 54);
    Ground(cr, kPictureW, 268, Hex(0x72A83E), 55);
    for (int i = 0; i < 4; ++i) Spring(cr, 120 + i * 150, 296 + 6 * (i % 2), 96, kDew[i]);
    WritePicture(out, LayerName(4, 3), c);
  }
}

void Picture05(ContentOutput& out) {
  {
    Canvas c(kPictureW, kPictureH);
    Sky(c.Cr(), 0, 0, kPictureW, kPictureH, Hex(0x78BCE8), Hex(0xF8E8B8));
    Hills(c.Cr(), kPictureW, 190, 40, kPictureH, Hex(0x80AC90), 61);
    WritePicture(out, LayerName(5, 1), c);
  }
  WriteCloudLayer(out, 5, {5, 60, 140, 50, 40, 120, 36, Hex(0xFFFFFF), 0.85, 62});
  {
    // The jungle in flower, with bees and birds about.
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.Cr();
    for (int i = 0; i < 4; ++i) PalmTree(cr, 60 + i * 190, 280, 150, Hex(0x4E9A2E), 64 + i);
    Canopy(cr, 0, kPictureW, 230, kPictureH, Hex(0x4E8A38), 68);
    for (int i = 0; i < 26; ++i) {
      const double fx = 20 + Hash01(69, i) * (kPictureW - 40), fy = 250 + Hash01(70, i) * 70;
      for (int petal = 0; petal < 5; ++petal) {
        const double a = petal * kTau / 5;
        cairo_new_path(cr);
        Circle(cr, fx + std::cos(a) * 4, fy + std::sin(a) * 4, 3.5);
        SetSource(cr, kDew[i % 4]);
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      Circle(cr, fx, fy, 2.5);
      SetSource(cr, Hex(0xFFF0A0));
      cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
      const double bx = 100 + i * 120, by = 80 + 50 * Hash01(71, i);
      for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, bx + side * 5, by - 7);
        cairo_scale(cr, 5, 7);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        SetSource(cr, Hex(0xE8F6FF), 0.85);
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, bx, by);
      cairo_scale(cr, 9, 6);
      cairo_arc(cr, 0, 0, 1, 0, kTau);
      cairo_restore(cr);
      FillShape(cr, Hex(0xF5C01E), 1.3);
      for (int stripe = -1; stripe <= 1; stripe += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, bx + stripe * 3 - 1, by - 5, 2.5, 10);
        SetSource(cr, Hex(0x3A2410));
        cairo_fill(cr);
      }
    }
    WritePicture(out, LayerName(5, 3), c);
  }
}

// ---------------------------------------------------------------- waterfall

// Falling streaks that repeat every 21 frames: each streak moves down by a
// whole number of pattern heights per loop. Drawn additively, so black is
// clear water-less rock and white is spray.
void WriteWaterfall(ContentOutput& out) {
  constexpr int kW = 120, kH = 214, kFrames = 21;
  constexpr double kPattern = 107;  // two repeats over the height
  for (int frame = 0; frame < kFrames; ++frame) {
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const double fall = double(frame) / kFrames * kPattern;
    for (int i = 0; i < 40; ++i) {
      const double x = 12 + Hash01(81, i) * (kW - 24);
      const double speed = 1 + (i % 2);  // one or two pattern heights per loop
      const double length = 20 + 40 * Hash01(82, i);
      for (double base = -kPattern; base < kH + kPattern; base += kPattern) {
        const double y = base + Hash01(83, i) * kPattern + fall * speed;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + length);
        cairo_set_line_width(cr, 2 + 3 * Hash01(85, i));
        Gradient::Linear(
            0, y, 0, y + length,
            {{0, Hex(0x6A9AB8), 0}, {0.6, Hex(0xB8DCF0), 0.5 + 0.4 * Hash01(84, i)}, {1, Hex(0x6A9AB8), 0}})
            .Stroke(cr);
      }
    }
    // Spray where the water meets the pool, pulsing with the loop.
    const double pulse = 0.5 + 0.5 * std::sin(kTau * frame / kFrames);
    EllipseGlow(cr, kW / 2.0, kH - 12, kW * 0.55, 22, Hex(0xD8F0FF), 0.6 + 0.2 * pulse);
    char name[96];
    std::snprintf(name, sizeof name, "waterfall/waterfall_%.4d", frame);
    WritePicture(out, kDir + name, c);
  }
}

// ---------------------------------------------------------------- the defeat dialogs' pictures

constexpr int kDefeatW = 244, kDefeatH = 160;

void WriteDefeatPictures(ContentOutput& out) {
  {
    // A lost level: the basket tipped over and the dew rolling away.
    Canvas c(kDefeatW, kDefeatH);
    cairo_t* cr = c.Cr();
    Sky(cr, 0, 0, kDefeatW, kDefeatH, Hex(0x8A9AB8), Hex(0xD8C8A8));
    Hills(cr, kDefeatW, 110, 8, kDefeatH, Hex(0x6A8A4A), 91);
    cairo_save(cr);
    cairo_translate(cr, 90, 112);
    cairo_rotate(cr, -0.5);
    auto basket = [](cairo_t* k) {
      cairo_new_path(k);
      cairo_move_to(k, -34, -30);
      cairo_line_to(k, 34, -30);
      cairo_line_to(k, 26, 20);
      cairo_line_to(k, -26, 20);
      cairo_close_path(k);
    };
    basket(cr);
    const Rgb wicker = Hex(0xC8944E);
    SetSource(cr, wicker);
    cairo_fill_preserve(cr);
    // Woven bands across the basket, then its light and outline.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int band = 0; band < 5; ++band) {
      const double y = -24 + band * 10;
      for (int stitch = 0; stitch < 8; ++stitch) {
        const double x = -36 + stitch * 9 + (band % 2) * 4.5;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 2, y - 3, x + 5, y - 3, x + 7, y);
      }
    }
    SetSource(cr, Darker(wicker, 0.45));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    basket(cr);
    LightFromTopLeft(cr, 0.3, 0.3);
    Outline(cr, wicker, 2);
    // The open mouth, facing the dew it spilled.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -30);
    cairo_scale(cr, 34, 7);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    SetSource(cr, Darker(wicker, 0.6));
    cairo_fill_preserve(cr);
    Outline(cr, wicker, 2);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) GlossySphere(cr, 140 + i * 22, 128 + (i % 2) * 6, 7, kDew[i]);
    Cloud(cr, 60, 34, 110, 34, Hex(0x9AA0B4), 0.85, 93);
    Cloud(cr, 185, 26, 100, 30, Hex(0x9AA0B4), 0.8, 94);
    WritePicture(out, kDir + "level_defeat_01", c);
  }
  {
    // A lost guardian fight: the guardian's storm cloud grins over the field.
    Canvas c(kDefeatW, kDefeatH);
    cairo_t* cr = c.Cr();
    Sky(cr, 0, 0, kDefeatW, kDefeatH, Hex(0x4A4478), Hex(0xA88AA0));
    Hills(cr, kDefeatW, 125, 8, kDefeatH, Hex(0x4E6A4A), 101);
    Cloud(cr, 122, 64, 190, 70, Hex(0x6A6490), 1.0, 102);
    for (int side = -1; side <= 1; side += 2) {
      GlossySphere(cr, 122 + side * 22, 58, 9, Hex(0xF8D838));
      cairo_new_path(cr);
      Circle(cr, 122 + side * 22 + 2, 60, 3.5);
      SetSource(cr, Hex(0x2A1A0A));
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 122, 74, 16, 0.3, kTau / 2 - 0.3);
    SetSource(cr, Hex(0x2A1A3A));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 80, 96);
    cairo_line_to(cr, 70, 118);
    cairo_line_to(cr, 80, 116);
    cairo_line_to(cr, 72, 138);
    SetSource(cr, Hex(0xF8E870));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    WritePicture(out, kDir + "level_defeat_02", c);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteFrame(out);
    Picture01(out);
    Picture02(out);
    Picture03(out);
    Picture04(out);
    Picture05(out);
    WriteWaterfall(out);
    WriteDefeatPictures(out);
  });
}
