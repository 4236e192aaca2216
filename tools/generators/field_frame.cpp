// The frame round the playing field and its panels, for the three field
// sizes: carved wooden pillars with the bonus-slot pockets and their brass
// arrows, hanging signs for lives and coins, the bottom boards for the level
// number, score, survival time and spell buttons, the two stone corner
// buttons, and the tutorial highlights of the slots and the first button.
//
// Every piece is a whole-screen picture, transparent outside its rectangle:
// the game draws just that rectangle when the field stands still and the
// whole picture while it slides. Nothing but the frame's own soft shadow
// covers the playing area, which stays open to the level's background.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "game/data/field_geometry.h"
#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_jungle.h"

namespace {

using zorvik_tools::ContentOutput;
using zorvik_tools::Destination;
namespace paint = zorvik_tools::paint;
using paint::Rgb;

constexpr double kPi = std::numbers::pi;
constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr int kIconSize = 42;  // spell buttons and slot icons
constexpr double kCornerButtonW = 96;
constexpr double kCornerButtonH = 44;

const Rgb kFrameWood = paint::Hex(0x8E5A2E);
const Rgb kBoardWood = paint::Hex(0x9E6A38);
const Rgb kRecess = paint::Hex(0x2A1A10);
const Rgb kStone = paint::Hex(0x8E9686);

struct Point {
  double x, y;
};

struct Rect {
  double x, y, w, h;
};

struct Slot {
  Point icon;  // top-left of the 42-pixel icon
  Point from;  // the arrow, from the wall into the field
  Point to;
};

// What the pictures of one field size depend on, in screen pixels: the
// field's geometry (shared with the game) as doubles for drawing, and the
// shape of the carving, which is the frame's own.
struct Layout {
  const zorvik::FieldGeometry* geometry;
  std::vector<Point> leftWall;  // top to the floor; the right wall mirrors it about x = 400
  double pillarTopOuter;        // the pillar leaves the side signs free above sideBottom
  double sideBottom;
  std::vector<Slot> slots;
  Rect side, sideRight, bossSide, bossSideRight, spellBar, field, bossBottom, levelCorner, scoreCorner,
      survival;
  Point livesLabel, livesNumber, coinsLabel, coinsNumber;
  Point levelNumber, levelLabel, scoreLabel, scoreNumber, time;
  Point bossGoal, bossHealthBar, bossLevelLabel, bossLevelNumber;
  Point firstButton;
  int buttons;
  Point book, menu, bottle;
};

Point Mirror(Point p) {
  return {kScreenW - p.x, p.y};
}

Point ToPoint(zorvik::FieldPoint p) {
  return {double(p.mX), double(p.mY)};
}

Rect ToRect(const zorvik::FieldRect& r) {
  return {double(r.mX), double(r.mY), double(r.mWidth), double(r.mHeight)};
}

Layout LayoutOf(const zorvik::FieldGeometry& g, double pillarTopOuter, double sideBottom) {
  using zorvik::FramePiece;
  Layout l;
  l.geometry = &g;
  for (zorvik::FieldPoint p : g.mLeftWall) l.leftWall.push_back(ToPoint(p));
  l.pillarTopOuter = pillarTopOuter;
  l.sideBottom = sideBottom;
  for (int i = 0; i < g.mSlotCount; ++i) {
    const zorvik::BonusSlotGeometry& s = g.mSlots[size_t(i)];
    l.slots.push_back({ToPoint(s.mIcon), ToPoint(s.mArrowFrom), ToPoint(s.mArrowTo)});
  }
  l.side = ToRect(g.Piece(FramePiece::LeftSide));
  l.sideRight = ToRect(g.Piece(FramePiece::RightSide));
  l.bossSide = ToRect(g.Piece(FramePiece::BossLeftSide));
  l.bossSideRight = ToRect(g.Piece(FramePiece::BossRightSide));
  l.spellBar = ToRect(g.Piece(FramePiece::SpellBar));
  l.field = ToRect(g.Piece(FramePiece::Field));
  l.bossBottom = ToRect(g.Piece(FramePiece::BossBottom));
  l.levelCorner = ToRect(g.Piece(FramePiece::LevelCorner));
  l.scoreCorner = ToRect(g.Piece(FramePiece::ScoreCorner));
  l.survival = ToRect(g.Piece(FramePiece::SurvivalBottom));
  l.livesLabel = ToPoint(g.mHud.mLivesLabel);
  l.livesNumber = ToPoint(g.mHud.mLives);
  l.coinsLabel = ToPoint(g.mHud.mCoinsLabel);
  l.coinsNumber = ToPoint(g.mHud.mCoins);
  l.levelNumber = ToPoint(g.mHud.mLevelNumber);
  l.levelLabel = ToPoint(g.mHud.mLevelLabel);
  l.scoreLabel = ToPoint(g.mHud.mScoreLabel);
  l.scoreNumber = ToPoint(g.mHud.mScore);
  l.time = ToPoint(g.mHud.mSurvivalTime);
  l.bossGoal = ToPoint(g.mHud.mBossGoal);
  l.bossHealthBar = ToPoint(g.mHud.mBossHealthBar);
  l.bossLevelLabel = ToPoint(g.mHud.mBossLevelLabel);
  l.bossLevelNumber = ToPoint(g.mHud.mBossLevelNumber);
  l.firstButton = ToPoint(g.mSpellButtons.mFirst);
  l.buttons = g.mSpellButtons.mCount;
  l.book = ToPoint(g.mBookButton);
  l.menu = ToPoint(g.mMenuButton);
  const zorvik::FieldPoint bottle = g.mBossBottleOffset;
  l.bottle = {double(zorvik::BOSS_BOTTLE_TOP.mX + bottle.mX), double(zorvik::BOSS_BOTTLE_TOP.mY + bottle.mY)};
  return l;
}

std::vector<Layout> Layouts() {
  return {LayoutOf(zorvik::FieldGeometryOf(0), 128, 185), LayoutOf(zorvik::FieldGeometryOf(1), 166, 188),
          LayoutOf(zorvik::FieldGeometryOf(2), 166, 226)};
}

// ---------------------------------------------------------------- paths

// The playing area: between the walls, from above the screen to the floor.
void InteriorPath(cairo_t* cr, const Layout& l) {
  cairo_move_to(cr, l.leftWall.front().x, -40);
  for (const Point& p : l.leftWall) cairo_line_to(cr, p.x, p.y);
  for (auto it = l.leftWall.rbegin(); it != l.leftWall.rend(); ++it) cairo_line_to(cr, Mirror(*it).x, it->y);
  cairo_line_to(cr, Mirror(l.leftWall.front()).x, -40);
  cairo_close_path(cr);
}

void RectPath(cairo_t* cr, const Rect& r) {
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
}

// Limits drawing to a piece's rectangle, leaving the playing area out.
void ClipToPiece(cairo_t* cr, const Layout& l, const Rect& r) {
  RectPath(cr, r);
  cairo_clip(cr);
  cairo_rectangle(cr, -50, -50, kScreenW + 100, kScreenH + 100);
  InteriorPath(cr, l);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The frame: two pillars joined by the beam under the floor, one outline
// round the playing area. The pillars are narrower at the top, where the
// lives and coins signs hang beside them.
void FramePath(cairo_t* cr, const Layout& l) {
  const Rect& f = l.field;
  const double bottom = f.y + f.h;
  const double top = f.y;
  // The frame goes up the walls to its own top edge.
  cairo_move_to(cr, l.pillarTopOuter, top);
  cairo_line_to(cr, l.leftWall.front().x, top);
  for (const Point& p : l.leftWall) cairo_line_to(cr, p.x, std::max(top, p.y));
  for (auto it = l.leftWall.rbegin(); it != l.leftWall.rend(); ++it) {
    cairo_line_to(cr, Mirror(*it).x, std::max(top, it->y));
  }
  cairo_line_to(cr, Mirror(l.leftWall.front()).x, top);
  // Down the right side, along the bottom and up the left: the outer edge.
  // `outer` is counted in from the screen edge on either side: the
  // rectangles of the pieces are not quite symmetric.
  auto outerEdge = [&](auto X, double outer, bool down) {
    const Point points[] = {{l.pillarTopOuter, top},
                            {l.pillarTopOuter, l.sideBottom - 10},
                            {outer, l.sideBottom + 35},
                            {outer, bottom - 6},
                            {outer + 6, bottom}};
    if (down) {
      cairo_line_to(cr, X(points[0].x), points[0].y);
      cairo_line_to(cr, X(points[1].x), points[1].y);
      cairo_curve_to(cr, X(l.pillarTopOuter), l.sideBottom + 15, X(outer), l.sideBottom + 5, X(outer),
                     l.sideBottom + 35);
      cairo_line_to(cr, X(points[3].x), points[3].y);
      cairo_line_to(cr, X(points[4].x), points[4].y);
    } else {
      cairo_line_to(cr, X(points[4].x), points[4].y);
      cairo_line_to(cr, X(points[3].x), points[3].y);
      cairo_line_to(cr, X(points[2].x), points[2].y);
      cairo_curve_to(cr, X(outer), l.sideBottom + 5, X(l.pillarTopOuter), l.sideBottom + 15,
                     X(l.pillarTopOuter), l.sideBottom - 10);
    }
  };
  outerEdge([](double x) { return kScreenW - x; }, kScreenW - (f.x + f.w - 2), true);
  outerEdge([](double x) { return x; }, f.x + 2, false);
  cairo_close_path(cr);
}

// ---------------------------------------------------------------- parts of pieces

void Recess(cairo_t* cr, double x, double y, double w, double h, double radius) {
  paint::RoundedRect(cr, x, y, w, h, radius);
  paint::Gradient::Linear(
      0, y, 0, y + h,
      {{0, paint::Darker(kRecess, 0.4), 0.92}, {0.3, kRecess, 0.85}, {1, paint::Lighter(kRecess, 0.1), 0.8}})
      .FillPreserve(cr);
  // A carved edge: dark along the top left, catching light at the bottom right.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 2);
  paint::Gradient::Linear(x, y, x + w * 0.3, y + h,
                          {{0, paint::Hex(0x140C06), 0.9}, {1, paint::Hex(0xF0D0A0), 0.5}})
      .Stroke(cr);
  cairo_restore(cr);
}

// A recess for a text whose baseline is at `y`: `align` 0 centred on x, 1 ending at x.
void TextRecess(cairo_t* cr, Point at, double width, double height, int align) {
  const double x = align == 0 ? at.x - width / 2 : at.x - width + 6;
  Recess(cr, x, at.y - height + 6, width, height, 6);
}

void Rivet(cairo_t* cr, double x, double y, double r = 2.2) {
  paint::GlossySphere(cr, x, y, r, paint::kBrass, {.highlight = 0.8, .rim = 0.8});
}

void WoodBoard(const paint::Canvas& canvas, const std::function<void(cairo_t*)>& shape, Rgb wood,
               uint32_t seed, bool vertical = false) {
  cairo_t* cr = canvas.Cr();
  paint::SoftShadow(canvas, shape, {.dx = 3, .dy = 4, .blur = 4, .alpha = 0.45});
  shape(cr);
  paint::FillWood(cr, {.base = wood, .grainScale = 1.3, .vertical = vertical, .seed = seed});
  paint::LightFromTopLeft(cr, 0.25, 0.3);
  paint::Outline(cr, wood, 2.2);
  cairo_new_path(cr);
}

void SlotPocket(cairo_t* cr, const Slot& s) {
  const double cx = s.icon.x + kIconSize / 2.0, cy = s.icon.y + kIconSize / 2.0;
  paint::Circle(cr, cx, cy, 25);
  paint::Gradient::Radial(cx + 3, cy + 4, 4, cx, cy, 25,
                          {{0, paint::Hex(0x3A2A20)}, {1, paint::Hex(0x120A06)}})
      .Fill(cr);
  paint::Circle(cr, cx, cy, 25);
  cairo_set_line_width(cr, 4);
  paint::SetSource(cr, paint::OutlineOf(paint::kBrass));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.6);
  paint::SetSource(cr, paint::kBrass);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 25, kPi, 1.5 * kPi);
  paint::SetSource(cr, paint::Lighter(paint::kBrass, 0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void SlotArrow(cairo_t* cr, const Slot& s) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, s.from.x, s.from.y);
  cairo_line_to(cr, s.to.x, s.to.y);
  paint::SetSource(cr, paint::OutlineOf(paint::kBrass));
  cairo_set_line_width(cr, 6.5);
  cairo_stroke_preserve(cr);
  paint::SetSource(cr, paint::kBrass);
  cairo_set_line_width(cr, 4.2);
  cairo_stroke_preserve(cr);
  paint::SetSource(cr, paint::Lighter(paint::kBrass, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // An arrowhead at the field end, pointing the way the ball is sent.
  const double a = std::atan2(s.to.y - s.from.y, s.to.x - s.from.x);
  cairo_move_to(cr, s.to.x + 5 * std::cos(a), s.to.y + 5 * std::sin(a));
  cairo_line_to(cr, s.to.x + 6 * std::cos(a + 2.3), s.to.y + 6 * std::sin(a + 2.3));
  cairo_line_to(cr, s.to.x + 6 * std::cos(a - 2.3), s.to.y + 6 * std::sin(a - 2.3));
  cairo_close_path(cr);
  paint::FillShape(cr, paint::kBrass, 1.2);
  Rivet(cr, s.from.x, s.from.y, 2.6);
}

// ---------------------------------------------------------------- pieces

void DrawFieldFrame(const paint::Canvas& canvas, const Layout& l) {
  cairo_t* cr = canvas.Cr();
  auto shape = [&l](cairo_t* c) { FramePath(c, l); };
  // The frame's shadow falls into the playing area below right.
  paint::SoftShadow(canvas, shape, {.dx = 4, .dy = 5, .blur = 5, .alpha = 0.5});
  shape(cr);
  paint::FillWood(cr, {.base = kFrameWood, .grainScale = 1.5, .vertical = true, .seed = 101});
  cairo_new_path(cr);
  // A bevelled inner edge with a brass trim along the walls.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  InteriorPath(cr, l);
  paint::SetSource(cr, paint::Hex(0x1E1208), 0.45);
  cairo_set_line_width(cr, 14);
  cairo_stroke_preserve(cr);
  paint::SetSource(cr, paint::Darker(paint::kBrass, 0.2));
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  paint::SetSource(cr, paint::kBrass);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // Carved grooves down the middle of each pillar.
  for (bool right : {false, true}) {
    const double wallX = l.leftWall[2].x;
    const double grooveX = (l.field.x + wallX) / 2 - 12;
    const double x = right ? kScreenW - grooveX : grooveX;
    paint::RoundedRect(cr, x - 4, l.sideBottom + 60, 8, l.field.y + l.field.h - l.sideBottom - 100, 4);
    paint::SetSource(cr, paint::Hex(0x2A180C), 0.45);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  shape(cr);
  paint::Outline(cr, kFrameWood, 2.4);
  cairo_new_path(cr);

  for (const Slot& s : l.slots) SlotPocket(cr, s);
  for (const Slot& s : l.slots) SlotArrow(cr, s);
  // Brass corner plates where the walls meet the floor beam.
  const double floorY = l.leftWall.back().y;
  for (double x : {l.leftWall.back().x, kScreenW - l.leftWall.back().x}) {
    Rivet(cr, x + (x < 400 ? -9 : 9), floorY + 9, 3);
  }
  // Vines climbing the pillars.
  const double fx = l.field.x, bottom = l.field.y + l.field.h;
  paint::DrawVine(
      cr, {fx + 14, bottom - 10, fx + 40, bottom - 140, fx - 4, bottom - 260, fx + 24, l.sideBottom + 40}, 9,
      16, 11);
  const double rx = kScreenW - fx;
  paint::DrawVine(
      cr, {rx - 14, bottom - 10, rx - 42, bottom - 160, rx + 2, bottom - 250, rx - 22, l.sideBottom + 50}, 9,
      16, 23);
}

// A sign hanging beside the field: lives on the left, coins on the right;
// on boss levels the level on the left and a carved medallion on the right.
void DrawSideSign(const paint::Canvas& canvas, const Layout& l, const Rect& r, bool right, bool boss) {
  cairo_t* cr = canvas.Cr();
  const Point cornerButton = right ? l.menu : l.book;
  const double top = cornerButton.y + kCornerButtonH - 8;
  const double signTop = top + 36;
  const double x = right ? r.x + 8 : r.x + 6;
  const double w = r.w - 14;
  const double bottom = r.y + r.h - 8;
  // The stone plate behind the corner button.
  auto plate = [&](cairo_t* c) {
    paint::RoundedRect(c, cornerButton.x - 5, std::max(r.y + 1, cornerButton.y - 4), kCornerButtonW + 10,
                       kCornerButtonH + 10, 10);
  };
  paint::SoftShadow(canvas, plate, {.dx = 3, .dy = 4, .blur = 3, .alpha = 0.4});
  plate(cr);
  paint::FillShape(cr, paint::Darker(kStone, 0.2), 2);
  // Ropes from the plate down to the sign.
  for (double rx : {x + 18, x + w - 18}) {
    cairo_move_to(cr, rx, top);
    cairo_line_to(cr, rx, signTop + 6);
    paint::SetSource(cr, paint::Hex(0x5A3E1E));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  auto sign = [&](cairo_t* c) { paint::RoundedRect(c, x, signTop, w, bottom - signTop, 12); };
  WoodBoard(canvas, sign, kBoardWood, right ? 211 : 207);
  for (double rx : {x + 18, x + w - 18}) Rivet(cr, rx, signTop + 7);
  const Point label = right ? l.coinsLabel : l.livesLabel;
  const Point number = right ? l.coinsNumber : l.livesNumber;
  if (!boss) {
    TextRecess(cr, label, 92, 22, 0);
    TextRecess(cr, number, 54, 28, 1);
    // The emblem beside the number: a heart for lives, a coin for coins.
    const double ex = number.x - 66, ey = number.y - 9;
    if (right) {
      paint::GlossySphere(cr, ex, ey, 11, paint::Hex(0xF0B42A), {.rim = 1.5});
    } else {
      cairo_move_to(cr, ex, ey + 10);
      cairo_curve_to(cr, ex - 15, ey - 1, ex - 9, ey - 14, ex, ey - 6);
      cairo_curve_to(cr, ex + 9, ey - 14, ex + 15, ey - 1, ex, ey + 10);
      cairo_close_path(cr);
      paint::FillShape(cr, paint::Hex(0xE02848), 1.6);
    }
  } else if (!right) {
    TextRecess(cr, l.bossLevelLabel, 92, 22, 0);
    TextRecess(cr, l.bossLevelNumber, 54, 32, 0);
  } else {
    const double cx = x + w / 2, cy = (signTop + bottom) / 2 + 4;
    paint::Circle(cr, cx, cy, 26);
    paint::FillShape(cr, paint::Darker(kStone, 0.1), 2);
    paint::Circle(cr, cx, cy, 19);
    paint::FillMetalShape(cr, paint::kBrass, 5, 1.6);
    paint::LeafFan(cr, cx, cy + 12, -kPi / 2, 1.6, 5, 20, right ? 5 : 9);
  }
  // A few leaves over the top corner of the sign.
  paint::LeafFan(cr, right ? x + w - 6 : x + 6, signTop + 4, right ? -kPi * 0.75 : -kPi * 0.25, 1.4, 4, 22,
                 right ? 31 : 37);
}

void SpellBar(const paint::Canvas& canvas, const Layout& l, const Rect& r) {
  cairo_t* cr = canvas.Cr();
  const double top = l.firstButton.y - 16;
  const double left = std::max(r.x + 4, l.firstButton.x - 40);
  const double right = std::min(
      r.x + r.w - 4, l.firstButton.x + zorvik::SPELL_BUTTON_SPACING * (l.buttons - 1) + kIconSize + 40);
  // Down past the foot of the piece, which the screen's edge cuts.
  const double height = std::max(kIconSize + 34.0, r.y + r.h + 20 - top);
  auto bar = [&](cairo_t* c) { paint::RoundedRect(c, left, top, right - left, height, 14); };
  WoodBoard(canvas, bar, kBoardWood, 303);
  for (int i = 0; i < l.buttons; ++i) {
    const double bx = l.firstButton.x + zorvik::SPELL_BUTTON_SPACING * i, by = l.firstButton.y;
    Recess(cr, bx - 3, by - 3, kIconSize + 6, kIconSize + 6, 10);
    paint::RoundedRect(cr, bx - 4, by - 4, kIconSize + 8, kIconSize + 8, 11);
    paint::SetSource(cr, paint::kBrass);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  for (double x : {left + 12, right - 12}) Rivet(cr, x, top + 12);
}

// The board in a bottom corner: `plaque` draws the texts' recesses on it.
void CornerBoard(const paint::Canvas& canvas, const Rect& r, bool right, double top, double inner,
                 uint32_t seed, const std::function<void(cairo_t*)>& plaque) {
  cairo_t* cr = canvas.Cr();
  const double x = right ? inner : r.x + 4;
  const double w = right ? r.x + r.w - 4 - inner : inner - r.x - 4;
  // Big leaves behind the board, growing from the screen corner.
  paint::LeafFan(cr, right ? r.x + r.w - 10 : r.x + 10, r.y + r.h, right ? -kPi * 0.62 : -kPi * 0.38, 1.3, 7,
                 std::min(120.0, r.h * 0.8), seed);
  auto board = [&](cairo_t* c) { paint::RoundedRect(c, x, top, w, r.y + r.h + 20 - top, 14); };
  WoodBoard(canvas, board, kBoardWood, seed);
  Rivet(cr, x + 12, top + 12);
  Rivet(cr, x + w - 12, top + 12);
  plaque(cr);
}

void LevelCorner(const paint::Canvas& canvas, const Layout& l, const Rect& r) {
  CornerBoard(canvas, r, false, l.levelNumber.y - 40, l.levelLabel.x + 52, 401, [&](cairo_t* cr) {
    // The level number in a stone medallion, its label beside it.
    const double cx = l.levelNumber.x, cy = l.levelNumber.y - 12;
    paint::Circle(cr, cx, cy, 25);
    paint::FillShape(cr, kStone, 2);
    Recess(cr, cx - 19, cy - 19, 38, 38, 19);
    TextRecess(cr, l.levelLabel, 80, 22, 0);
  });
}

void ScoreCorner(const paint::Canvas& canvas, const Layout& l, const Rect& r) {
  CornerBoard(canvas, r, true, l.scoreLabel.y - 30, l.scoreLabel.x - 72, 409, [&](cairo_t* cr) {
    TextRecess(cr, l.scoreLabel, 96, 22, 0);
    TextRecess(cr, l.scoreNumber, 96, 28, 1);
  });
}

void SurvivalBottom(const paint::Canvas& canvas, const Layout& l, const Rect& r) {
  CornerBoard(canvas, r, false, l.time.y - 40, l.time.x + 70, 503, [&](cairo_t* cr) {
    TextRecess(cr, l.time, 110, 30, 0);
    // A little hourglass carved beside the clock.
    const double hx = l.time.x - 88, hy = l.time.y - 10;
    cairo_move_to(cr, hx - 9, hy - 13);
    cairo_line_to(cr, hx + 9, hy - 13);
    cairo_line_to(cr, hx - 9, hy + 13);
    cairo_line_to(cr, hx + 9, hy + 13);
    cairo_close_path(cr);
    paint::FillShape(cr, paint::Hex(0xF2C86A), 1.6);
    for (double y : {hy - 14.0, hy + 14.0}) {
      paint::RoundedRect(cr, hx - 12, y - 2, 24, 4, 2);
      paint::FillShape(cr, paint::kBrass, 1.2);
    }
  });
  ScoreCorner(canvas, l, r);
  SpellBar(canvas, l, r);
}

void BossBottom(const paint::Canvas& canvas, const Layout& l, const Rect& r) {
  // The lower frame again, so that what a boss draws stays inside the field.
  DrawFieldFrame(canvas, l);
  cairo_t* cr = canvas.Cr();
  paint::LeafFan(cr, r.x + 10, r.y + r.h, -kPi * 0.38, 1.3, 7, 110, 601);
  paint::LeafFan(cr, r.x + r.w - 10, r.y + r.h, -kPi * 0.62, 1.3, 7, 110, 607);
  SpellBar(canvas, l, r);
  // The board in the bottom left, with the fight's goal over the health bar,
  // clear of the spell buttons.
  const double plaqueRight = l.firstButton.x - 44;
  CornerBoard(canvas, r, false, l.bossGoal.y - 30, plaqueRight, 613, [&](cairo_t* c) {
    TextRecess(c, l.bossGoal, 160, 22, 0);
    Recess(c, l.bossHealthBar.x - 4, l.bossHealthBar.y - 3, zorvik::BOSS_HEALTH_BAR_WIDTH + 8, 16 + 6, 7);
  });
  // A shelf for the boss bottle.
  auto shelf = [&](cairo_t* c) { paint::RoundedRect(c, l.bottle.x - 8, l.bottle.y + 112, 101, 12, 5); };
  WoodBoard(canvas, shelf, kBoardWood, 611);
}

// ---------------------------------------------------------------- output

using PiecePainter = std::function<void(const paint::Canvas&)>;

void WritePiece(ContentOutput& out, const Layout& l, zorvik::FramePiece piece, const PiecePainter& draw,
                bool keepsOutOfField = true) {
  const Rect r = ToRect(l.geometry->Piece(piece));
  paint::Canvas canvas(kScreenW, kScreenH);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  if (keepsOutOfField) {
    ClipToPiece(cr, l, r);
  } else {
    RectPath(cr, r);
    cairo_clip(cr);
  }
  // Drawing happens on a layer so that the clip cuts shadows and leaves alike.
  cairo_push_group(cr);
  draw(canvas);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  out.WritePng(Destination::Pak, zorvik::FramePiecePicture(*l.geometry, piece) + ".png", canvas.ToImage());
}

void WriteField(ContentOutput& out, const Layout& l) {
  using zorvik::FramePiece;
  WritePiece(out, l, FramePiece::LeftSide, [&](auto& c) { DrawSideSign(c, l, l.side, false, false); });
  WritePiece(out, l, FramePiece::RightSide, [&](auto& c) { DrawSideSign(c, l, l.sideRight, true, false); });
  WritePiece(out, l, FramePiece::BossLeftSide, [&](auto& c) { DrawSideSign(c, l, l.bossSide, false, true); });
  WritePiece(out, l, FramePiece::BossRightSide,
             [&](auto& c) { DrawSideSign(c, l, l.bossSideRight, true, true); });
  WritePiece(out, l, FramePiece::SpellBar, [&](auto& c) { SpellBar(c, l, l.spellBar); });
  WritePiece(
      out, l, FramePiece::Field, [&](auto& c) { DrawFieldFrame(c, l); }, false);
  WritePiece(out, l, FramePiece::BossBottom, [&](auto& c) { BossBottom(c, l, l.bossBottom); });
  WritePiece(out, l, FramePiece::LevelCorner, [&](auto& c) { LevelCorner(c, l, l.levelCorner); });
  WritePiece(out, l, FramePiece::ScoreCorner, [&](auto& c) { ScoreCorner(c, l, l.scoreCorner); });
  WritePiece(out, l, FramePiece::SurvivalBottom, [&](auto& c) { SurvivalBottom(c, l, l.survival); });
}

// ---------------------------------------------------------------- buttons and highlights

enum class ButtonState { Normal, Over, Clicked, Disabled };

void StoneButton(cairo_t* cr, ButtonState state, const std::function<void(cairo_t*, Rgb)>& icon) {
  const bool pressed = state == ButtonState::Clicked;
  const double shift = pressed ? 1.0 : 0.0;
  Rgb stone = kStone;
  if (state == ButtonState::Over) stone = paint::Lighter(stone, 0.18);
  if (pressed) stone = paint::Darker(stone, 0.15);
  if (state == ButtonState::Disabled) stone = paint::Saturate(paint::Darker(stone, 0.1), 0.2);
  paint::RoundedRect(cr, 1.5 + shift, 1.5 + shift, kCornerButtonW - 4, kCornerButtonH - 4, 9);
  paint::SetSource(cr, stone);
  cairo_fill_preserve(cr);
  paint::LightFromTopLeft(cr, pressed ? 0.15 : 0.35, pressed ? 0.15 : 0.35);
  paint::Outline(cr, stone, 2);
  cairo_new_path(cr);
  // Moss in the lower corner.
  for (int i = 0; i < 7; ++i) {
    const double mx = 8 + 9 * paint::Hash01(71, i) + shift,
                 my = kCornerButtonH - 8 - 5 * paint::Hash01(73, i);
    paint::Circle(cr, mx + i * 2.2, my + shift, 2.2 + 1.5 * paint::Hash01(79, i));
    paint::SetSource(cr, paint::Hex(0x5E8A3A), state == ButtonState::Disabled ? 0.35 : 0.8);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, shift, shift);
  if (state == ButtonState::Over)
    paint::RadialGlow(cr, kCornerButtonW / 2, kCornerButtonH / 2, 28, paint::Hex(0xFFE080), 0.6);
  icon(cr, state == ButtonState::Disabled ? paint::Hex(0x9A9A90) : paint::Hex(0xF2C440));
  cairo_restore(cr);
}

// Three carved bars: the menu.
void MenuIcon(cairo_t* cr, Rgb colour) {
  for (int i = 0; i < 3; ++i) {
    paint::RoundedRect(cr, kCornerButtonW / 2 - 16, 12 + 7 * i, 32, 4.5, 2);
    paint::FillShape(cr, colour, 1.2);
  }
}

// A closed spell book with a clasp.
void BookIcon(cairo_t* cr, Rgb colour) {
  const double x = kCornerButtonW / 2 - 14, y = 9;
  paint::RoundedRect(cr, x, y, 28, 24, 3);
  paint::FillShape(cr, paint::Mix(paint::Hex(0x7A2E3A), colour, 0.15), 1.6);
  cairo_rectangle(cr, x + 23, y + 2, 4, 20);
  paint::SetSource(cr, paint::Hex(0xF4ECD8));
  cairo_fill(cr);
  paint::Circle(cr, x + 12, y + 12, 5);
  paint::FillShape(cr, colour, 1.2);
}

void WriteCornerButtons(ContentOutput& out) {
  const struct {
    const char* suffix;
    ButtonState state;
  } states[] = {{"", ButtonState::Normal},
                {"_over", ButtonState::Over},
                {"_clicked", ButtonState::Clicked},
                {"_disabled", ButtonState::Disabled}};
  for (const auto& s : states) {
    if (s.state != ButtonState::Disabled) {
      paint::Canvas menu{int(kCornerButtonW), int(kCornerButtonH)};
      StoneButton(menu.Cr(), s.state, MenuIcon);
      out.WritePng(Destination::Pak, std::string("images/mainmenu/gui/part_10_menu") + s.suffix + ".png",
                   menu.ToImage());
    }
    paint::Canvas book{int(kCornerButtonW), int(kCornerButtonH)};
    StoneButton(book.Cr(), s.state, BookIcon);
    out.WritePng(Destination::Pak, std::string("images/mainmenu/gui/part_11_book") + s.suffix + ".png",
                 book.ToImage());
  }
}

void GlowRing(cairo_t* cr, double cx, double cy, double r) {
  paint::Circle(cr, cx, cy, r);
  for (auto [width, alpha] : {std::pair{10.0, 0.25}, {6.0, 0.45}, {2.5, 1.0}}) {
    paint::SetSource(cr, paint::Hex(0xFFE070), alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

void WriteTutorialHighlights(ContentOutput& out, const Layout& small) {
  paint::Canvas slots(kScreenW, kScreenH);
  for (const Slot& s : small.slots)
    GlowRing(slots.Cr(), s.icon.x + kIconSize / 2.0, s.icon.y + kIconSize / 2.0, 26);
  out.WritePng(Destination::Pak, "images/mainmenu/gui/game_field_small/part_01_bonus_slots_small.png",
               slots.ToImage());
  paint::Canvas button(kIconSize, kIconSize);
  cairo_t* cr = button.Cr();
  paint::RoundedRect(cr, 2, 2, kIconSize - 4, kIconSize - 4, 9);
  paint::SetSource(cr, paint::Hex(0xFFE070), 0.2);
  cairo_fill_preserve(cr);
  paint::SetSource(cr, paint::Hex(0xFFF0A0));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  out.WritePng(Destination::Pak, "images/mainmenu/gui/panel_02_over_button.png", button.ToImage());
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, [](ContentOutput& out) {
    const std::vector<Layout> layouts = Layouts();
    for (const Layout& l : layouts) WriteField(out, l);
    WriteCornerButtons(out);
    WriteTutorialHighlights(out, layouts.back());
  });
}
