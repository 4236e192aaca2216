// The award medals (80 x 80, one per medal slot of the result dialogs) and
// the awards overview dialog that counts them.
//
// A medal is a coin in the grade's metal hanging from a ribbon in the award's
// colour, with the award's emblem on its face: a heart for the lives kept, a
// snowflake for ice broken, a bee, a coin purse, a key and a wand.
#include <cmath>
#include <functional>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_screens.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

// A full turn in radians; the emblems give their angles as fractions of it, so kTau / 4 is a
// quarter turn.
constexpr double kTau = 6.283185307179586;

// The name becomes the last part of each medal's file name and the metal colours the coin. The
// order matters: WriteAwardsMenu uses kGrades[row], so gold fills the top row and bronze the
// bottom.
struct Grade {
  const char* name;
  Rgb metal;
};
const Grade kGrades[] = {{"gold", kGoldMetal}, {"silver", kSilverMetal}, {"bronze", kBronzeMetal}};

using Emblem = std::function<void(cairo_t*, double cx, double cy, double r)>;

// Two mirrored cubic curves run from the bottom point (cy + 0.9r) up to the notch (cy - 0.4r) and
// back down. A small translucent white dot at the upper left then gives the heart a shine.
void Heart(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + r * 0.9);
  cairo_curve_to(cr, cx - r * 1.3, cy + r * 0.05, cx - r * 0.95, cy - r * 1.05, cx, cy - r * 0.4);
  cairo_curve_to(cr, cx + r * 0.95, cy - r * 1.05, cx + r * 1.3, cy + r * 0.05, cx, cy + r * 0.9);
  cairo_close_path(cr);
  FillShape(cr, colour, 1.6);
  cairo_arc(cr, cx - r * 0.42, cy - r * 0.3, r * 0.2, 0, kTau);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

// The r passed in is already 0.72 of the coin radius. At scale 1 that is 29 * 0.72 = 20.88, so the
// heart is drawn with r of about 12.9.
void LevelEmblem(cairo_t* cr, double cx, double cy, double r) {
  Heart(cr, cx, cy, r * 0.62, Hex(0xE0302A));
}

void LifeKeeperEmblem(cairo_t* cr, double cx, double cy, double r) {
  // A heart held in a green leaf wreath.
  for (int i = 0; i < 7; ++i) {
    // a runs from 0.3 to 0.69 of a turn as i goes 0 to 6. With y pointing down, that sweeps the
    // left side from below the centre to above it.
    const double a = kTau * (0.3 + i * 0.065);
    Leaf(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, a + kTau / 4, r * 0.42,
         {Hex(0x4E9A2E), 0.48});
    // Negating the cosine places each leaf at the matching point on the right side. The heart is
    // drawn after the leaves so it sits over the wreath.
    Leaf(cr, cx - std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, kTau / 4 - a + kTau / 2, r * 0.42,
         {Hex(0x4E9A2E), 0.48});
  }
  Heart(cr, cx, cy - r * 0.05, r * 0.5, Hex(0xE0302A));
}

void IceLordEmblem(cairo_t* cr, double cx, double cy, double r) {
  const Rgb ice = Hex(0x7FD8F4);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Both passes build the same six-spoke path. The first strokes it wide in the outline colour,
  // and the second strokes it half as wide and lighter on top, which gives every line a dark edge.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
      // The angle starts at -kTau / 4, so the first spoke points straight up in cairo's downward
      // y.
      const double a = i * kTau / 6 - kTau / 4;
      const double ex = cx + std::cos(a) * r * 0.62, ey = cy + std::sin(a) * r * 0.62;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, ex, ey);
      // Each spoke gets two side branches 0.2r long, starting at 0.38r out and turned 45 degrees
      // each way.
      for (int side = -1; side <= 1; side += 2) {
        const double bx = cx + std::cos(a) * r * 0.38, by = cy + std::sin(a) * r * 0.38;
        const double b = a + side * kTau / 8;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(b) * r * 0.2, by + std::sin(b) * r * 0.2);
      }
    }
    if (pass == 0) {
      SetSource(cr, OutlineOf(ice));
      cairo_set_line_width(cr, r * 0.2);
    } else {
      SetSource(cr, Lighter(ice, 0.3));
      cairo_set_line_width(cr, r * 0.1);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void BeesHunterEmblem(cairo_t* cr, double cx, double cy, double r) {
  // Wings first, then the striped body.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + side * r * 0.18, cy - r * 0.32);
    cairo_rotate(cr, side * 0.5);
    // The scale applies only while the arc is added, because cairo fixes path points when they are
    // added. Restoring before the fill keeps the outline width unscaled.
    cairo_scale(cr, r * 0.22, r * 0.34);
    cairo_arc(cr, 0, -0.6, 1, 0, kTau);
    cairo_restore(cr);
    SetSource(cr, Hex(0xE8F6FF), 0.9);
    cairo_fill_preserve(cr);
    Outline(cr, Hex(0x9CC4DA), 1.2);
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * 0.08);
  cairo_scale(cr, r * 0.36, r * 0.5);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_restore(cr);
  // cairo_clip below clears the current path, so the body is copied here and appended again
  // afterwards for the shading and the outline.
  const zorvik_tools::PathPtr body(cairo_copy_path(cr));
  SetSource(cr, Hex(0xF5C01E));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  SetSource(cr, Hex(0x3A2410));
  // Two dark bands 0.13r high, starting at cy - 0.08r and cy + 0.22r. They are clipped to the
  // body, so they appear only inside it.
  for (int i = 0; i < 2; ++i) cairo_rectangle(cr, cx - r, cy - r * 0.08 + i * r * 0.3, 2 * r, r * 0.13);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, body.get());
  LightFromTopLeft(cr, 0.35, 0.25);
  Outline(cr, Hex(0xF5C01E), 1.4);
  cairo_new_path(cr);
}

void RichManEmblem(cairo_t* cr, double cx, double cy, double r) {
  // Three coins, stacked and leaning.
  for (int i = 0; i < 3; ++i) {
    // The coins sit at -0.32r, 0 and +0.32r, and the middle one is raised by 0.22r. Each is drawn
    // over the one before it, so the right coin overlaps the middle one.
    const double x = cx + (i - 1) * r * 0.32, y = cy + r * 0.12 - (i == 1 ? r * 0.22 : 0);
    cairo_new_path(cr);
    Circle(cr, x, y, r * 0.34);
    FillShape(cr, Hex(0xFFD23C), 1.4);
    cairo_new_path(cr);
    Circle(cr, x, y, r * 0.2);
    SetSource(cr, Darker(Hex(0xFFD23C), 0.35), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void UnlockerEmblem(cairo_t* cr, double cx, double cy, double r) {
  // Dark iron reads on gold, silver and bronze alike.
  const Rgb brass = Hex(0x4E5866);
  // The save and restore also undo the 45-degree turn and the winding fill rule once the key is
  // done.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -kTau / 8);
  cairo_new_path(cr);
  // The key is the round bow, the shaft and two teeth. The winding rule fills them as one shape,
  // so the overlaps are not cancelled.
  Circle(cr, 0, -r * 0.38, r * 0.26);
  cairo_rectangle(cr, -r * 0.08, -r * 0.2, r * 0.16, r * 0.78);
  cairo_rectangle(cr, r * 0.08, r * 0.3, r * 0.18, r * 0.1);
  cairo_rectangle(cr, r * 0.08, r * 0.45, r * 0.14, r * 0.1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetSource(cr, brass);
  cairo_fill_preserve(cr);
  LightFromTopLeft(cr, 0.4, 0.3);
  Outline(cr, brass, 1.4);
  cairo_new_path(cr);
  Circle(cr, 0, -r * 0.38, r * 0.1);
  SetSource(cr, Darker(brass, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
}

void SpellMasterEmblem(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.5, cy + r * 0.5);
  cairo_line_to(cr, cx + r * 0.15, cy - r * 0.15);
  SetSource(cr, Hex(0x3A1E0C));
  cairo_set_line_width(cr, r * 0.2);
  // The stroke is preserved so the same wand line is stroked again, narrower and purple, over the
  // dark one.
  cairo_stroke_preserve(cr);
  SetSource(cr, Hex(0x8A4FC8));
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  StarPath(cr, cx + r * 0.22, cy - r * 0.22, r * 0.34, r * 0.15);
  FillShape(cr, Hex(0xFFE45A), 1.3);
  for (int i = 0; i < 3; ++i) {
    // The three sparkles sit 0.55r from the star's centre, at 0.02, 0.14 and 0.26 of a turn, which
    // is down and to the right of the star.
    const double a = kTau * (0.02 + i * 0.12);
    cairo_new_path(cr);
    StarPath(cr, cx + r * 0.22 + std::cos(a) * r * 0.55, cy - r * 0.22 + std::sin(a) * r * 0.55, r * 0.1,
             r * 0.04);
    SetSource(cr, Hex(0xFFF6C0));
    cairo_fill(cr);
  }
}

// The name goes into the file names, and WriteAwardsMenu matches it against its column list.
struct Kind {
  const char* name;
  Rgb ribbon;
  Emblem emblem;
};

// These six kinds are each written in all three grades. life_keeper is left out and is written
// only in gold, by WriteAwards.
const Kind kKinds[] = {
    {"level", Hex(0xC8302A), LevelEmblem},
    {"ice_lord", Hex(0x2E86C8), IceLordEmblem},
    {"bees_hunter", Hex(0xE89A1E), BeesHunterEmblem},
    {"rich_man", Hex(0x3E9A3A), RichManEmblem},
    {"unlocker", Hex(0x7A4AA8), UnlockerEmblem},
    {"spell_master", Hex(0x5A3AB8), SpellMasterEmblem},
};

// Ribbon tails hang from the top edge and meet behind the coin.
void Ribbon(const Canvas& canvas, double s, Rgb colour) {
  cairo_t* cr = canvas.Cr();
  for (int side = -1; side <= 1; side += 2) {
    auto tail = [&](cairo_t* c) {
      cairo_new_sub_path(c);
      // Each tail runs from the top edge, between 6s and 24s out from x 40, down to y 38s on the
      // opposite side. At s = 1 the left tail's top spans x 16 to 34 and its bottom x 32 to 46, so
      // the two tails cross.
      cairo_move_to(c, 40 + side * 6 * s, 2 * s);
      cairo_line_to(c, 40 + side * 24 * s, 2 * s);
      cairo_line_to(c, 40 + side * 8 * s, 38 * s);
      cairo_line_to(c, 40 - side * 6 * s, 38 * s);
      cairo_close_path(c);
    };
    // The shadow is laid first so the tail covers it. The right tail is drawn second and darker,
    // so it lies over the left one.
    SoftShadow(canvas, tail, {1, 2, 2, 0.35, Hex(0x1E1208)});
    cairo_new_path(cr);
    tail(cr);
    SetSource(cr, side < 0 ? colour : Darker(colour, 0.18));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Two pale stripes along each tail.
    SetSource(cr, Lighter(colour, 0.55), 0.7);
    cairo_set_line_width(cr, 1.6 * s);
    for (double t : {0.3, 0.7}) {
      cairo_move_to(cr, 40 + side * (6 + 18 * t) * s, 2 * s);
      cairo_line_to(cr, 40 + side * (-6 + 14 * t) * s, 38 * s);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // Restoring drops the stripe clip before the tail is traced again and outlined.
    cairo_restore(cr);
    tail(cr);
    Outline(cr, colour, 1.6 * s);
    cairo_new_path(cr);
  }
}

// One medal in an 80 x 80 frame, drawn at scale `s` from the canvas origin
// (the caller translates).
void DrawAward(const Canvas& canvas, const Kind& kind, Rgb metal, double s) {
  // The ribbon goes first so the coin covers the lower ends of the tails. At s = 1 the coin spans
  // y 18 to 76, centred on x 40.
  Ribbon(canvas, s, kind.ribbon);
  cairo_t* cr = canvas.Cr();
  const double cx = 40 * s, cy = 47 * s, r = 29 * s;
  SoftShadow(canvas, [&](cairo_t* c) { Circle(c, cx, cy, r); }, {2, 3, 3, 0.45, Hex(0x1E1208)});
  MedalCoin(cr, cx, cy, r, metal);
  kind.emblem(cr, cx, cy, r * 0.72);
}

void WriteAwards(ContentOutput& out) {
  // Six kinds times three grades gives 18 files, named like award_ice_lord_silver.
  for (const Kind& kind : kKinds) {
    for (const Grade& grade : kGrades) {
      Canvas canvas(80, 80);
      DrawAward(canvas, kind, grade.metal, 1.0);
      WritePicture(out, std::string("images/hud/awards/award_") + kind.name + "_" + grade.name, canvas);
    }
  }
  Canvas keeper(80, 80);
  DrawAward(keeper, {"life_keeper", Hex(0xD0487A), LifeKeeperEmblem}, kGoldMetal, 1.0);
  WritePicture(out, "images/hud/awards/award_life_keeper_gold", keeper);
}

// The overview: six columns (level, rich man, spell master, bees hunter, ice
// lord, unlocker) and three rows (gold, silver, bronze). The game writes each
// count right-aligned ending at the column's x on the row's baseline; the
// medal stands just right of it.
void WriteAwardsMenu(ContentOutput& out) {
  constexpr int kWidth = 680, kHeight = 440;
  const int columnX[] = {103, 200, 295, 390, 486, 581};
  const char* columnKind[] = {"level", "rich_man", "spell_master", "bees_hunter", "ice_lord", "unlocker"};
  const int rowY[] = {142, 222, 302};

  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.Cr();
  WoodFrame(canvas, 4, 4, kWidth - 12, kHeight - 12, 22, 41);
  cairo_new_path(cr);
  RoundedRect(cr, 26, 26, kWidth - 56, kHeight - 56, 8);
  Gradient::Linear(0, 26, 0, kHeight - 30, {{0, Hex(0x5A3A22)}, {1, Hex(0x3E2616)}}).Fill(cr);

  const LabelStyle title = GoldTitle(30);
  DrawLabel(canvas, "Awards", kWidth / 2.0, 72, title);

  // This loop draws 18 plaques. Each one spans x - 46 to x + 66 and y - 40 to y + 20.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 6; ++column) {
      const int x = columnX[column], y = rowY[row];
      // A plaque pairs each count with its medal.
      cairo_new_path(cr);
      RoundedRect(cr, x - 46, y - 40, 112, 60, 10);
      SetSource(cr, Hex(0x6E4A2C), 0.55);
      cairo_fill_preserve(cr);
      SetSource(cr, Hex(0x2A180C), 0.5);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // The recess ends near x, where the game right-aligns the count.
      Recess(cr, x - 40, y - 22, 42, 30, 6, Hex(0x5A3A22));
      for (const Kind& kind : kKinds) {
        // Only the kind whose name matches this column's entry is drawn, and each name appears
        // once in kKinds.
        if (std::string(kind.name) != columnKind[column]) continue;
        cairo_save(cr);
        // At scale 0.7 the 80 x 80 medal shrinks to 56 x 56. Translated to (x + 4, y - 40), it
        // fills x + 4 to x + 60 inside the plaque.
        cairo_translate(cr, x + 4, y - 40);
        DrawAward(canvas, kind, kGrades[row].metal, 0.7);
        cairo_restore(cr);
      }
    }
  }
  WritePicture(out, "images/mainmenu/hall_of_fame_menuparts/awards_menu", canvas);
  WriteButtonSet(out, "images/mainmenu/hall_of_fame_menuparts/button_back", 170, 46, ButtonMaterial::Stone,
                 "Back", 20);
}

}  // namespace

int main(int argc, char** argv) {
  // Each writer draws into fresh canvases, so the order of these calls only changes the order in
  // which files are written.
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteAwards(out);
    WriteAwardsMenu(out);
  });
}
