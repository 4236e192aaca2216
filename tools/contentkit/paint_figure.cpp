/*
 * Computes animation timing curves, builds the output paths for frame files and draws character
 * body parts through Figure. Figure keeps a stack of part matrices on top of a base matrix, and
 * the base is mirrored about axisX for right-facing frames. Each shape is built under the combined
 * matrix, and then the context's own matrix is back in force for filling and stroking.
 * WriteBossPair calls WriteFrames twice, once plain and once mirrored, and each frame gets a fresh
 * canvas and Figure so no part stack carries over. StoryPicture paints a clearing, draws the
 * figure under a scale and offset, then paints corner leaves on top.
 */
#include "tools/contentkit/paint_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/contentkit/paint_gradient.h"

namespace zorvik_tools::paint {

// ---------------------------------------------------------------- timing

double LoopPhase(int frame, int count) {
  // Divides by count, not count - 1, so t never reaches 1: with count 24, frame 12 gives 0.5 and
  // frame 23 gives about 0.958. A count of zero or less returns 0 instead of dividing by zero.
  return count > 0 ? double(frame) / count : 0.0;
}

double OnceProgress(int frame, int count) {
  // With count 5, frames 0..4 give 0, 0.25, 0.5, 0.75 and 1. A sequence of one frame returns 1 so
  // that it shows its end pose.
  return count > 1 ? double(frame) / (count - 1) : 1.0;
}

double Ease(double t, double from, double to) {
  // Maps t onto 0..1 between from and to, clamps it, then applies 3x² - 2x³. For example, t 0.25
  // over 0..1 gives 0.15625.
  const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

double Swing(double t) {
  return std::sin(2.0 * M_PI * t);
}

double TurnScale(double t, double narrowest) {
  // cos(pi t) runs from 1 through 0 to -1. Its size is floored at narrowest while its sign is
  // kept. With narrowest 0.5, t 0.5 gives +0.5 and t 0.6 (cos -0.31) gives -0.5, so the scale
  // flips straight from +0.5 to -0.5.
  const double c = std::cos(M_PI * std::clamp(t, 0.0, 1.0));
  return (c >= 0 ? 1.0 : -1.0) * std::max(std::abs(c), narrowest);
}

double BlowCurve(double t, double peak) {
  // With peak 0.2, t 0.1 is halfway up the rise and gives 0.5. Then t 0.6 is halfway through the
  // fall over 0.2..1 and also gives 0.5.
  return t < peak ? Ease(t, 0, peak) : 1 - Ease(t, peak, 1);
}

// ---------------------------------------------------------------- names

std::string BossFramePath(int boss, std::string_view sequence, int number) {
  // Only the file stem loses its underscores, so "shield_down_left" is the folder and
  // "shielddownleft" is the stem. The boss number follows a literal '0', so boss 2 gives "boss_02"
  // and boss 12 gives "boss_012". The frame number is padded to four digits, so 7 gives "0007".
  // Longer results are cut to the buffer size.
  std::string stem(sequence);
  std::erase(stem, '_');
  char name[160];
  std::snprintf(name, sizeof name, "images/boses/boss_0%d/%.*s/boss_0%d_%s_%.4d.png", boss,
                int(sequence.size()), sequence.data(), boss, stem.c_str(), number);
  return name;
}

std::string BossPicturePath(int boss, std::string_view name) {
  char path[160];
  // %.*s prints the string_view by its length, because it need not be null-terminated.
  std::snprintf(path, sizeof path, "images/boses/boss_0%d/%.*s.png", boss, int(name.size()), name.data());
  return path;
}

std::string PlainFramePath(std::string_view folder, std::string_view name, int number) {
  char path[200];
  // Gives "folder/name_0003.png" for number 3. Results are cut at 199 characters.
  std::snprintf(path, sizeof path, "%.*s/%.*s_%.4d.png", int(folder.size()), folder.data(), int(name.size()),
                name.data(), number);
  return path;
}

// ---------------------------------------------------------------- figure

Figure::Figure(cairo_t* cr, double axisX, bool mirrored) : mCr(cr), mMirrored(mirrored) {
  // mBase starts as the context's current matrix. The flip maps x to 2·axisX - x, so axisX stays
  // in place: with axisX 45, x 30 lands at 60. The flip is applied before the context's matrix.
  // The identity at the bottom of the stack makes Current() equal mBase outside any Push.
  cairo_get_matrix(cr, &mBase);
  if (mirrored) {
    cairo_matrix_t flip;
    cairo_matrix_init(&flip, -1, 0, 0, 1, 2 * axisX, 0);
    cairo_matrix_multiply(&mBase, &flip, &mBase);
  }
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  mStack.push_back(identity);
}

void Figure::Push(double x, double y, double degrees, double sx, double sy) {
  cairo_matrix_t local;
  // Points are scaled first, then rotated, then translated to (x, y). After that they go through
  // the enclosing part's matrix, which is why multiply takes local before the stack top.
  cairo_matrix_init_translate(&local, x, y);
  cairo_matrix_rotate(&local, degrees * M_PI / 180.0);
  cairo_matrix_scale(&local, sx, sy);
  cairo_matrix_t combined;
  cairo_matrix_multiply(&combined, &local, &mStack.back());
  mStack.push_back(combined);
}

void Figure::Pop() {
  // The bottom identity entry is never removed, so an extra Pop does nothing.
  if (mStack.size() > 1) mStack.pop_back();
}

cairo_matrix_t Figure::Current() const {
  cairo_matrix_t m;
  // Part space goes through the part stack, then through mBase (mirror included) to device space.
  cairo_matrix_multiply(&m, &mStack.back(), &mBase);
  return m;
}

void Figure::ToPicture(double& x, double& y) const {
  // The point goes to device space and is then brought back through the inverse of the context's
  // matrix at call time. The result is in the context's user space, mirrored if the figure is.
  const cairo_matrix_t m = Current();
  cairo_matrix_transform_point(&m, &x, &y);
  cairo_matrix_t base;
  cairo_get_matrix(mCr, &base);
  cairo_matrix_invert(&base);
  cairo_matrix_transform_point(&base, &x, &y);
}

void Figure::Path(const std::function<void(cairo_t*)>& shape) {
  // The path keeps the coordinates it was built in; restoring the picture's
  // matrix afterwards makes gradients and line widths picture-space again.
  cairo_save(mCr);
  // Any transform made inside shape is also undone by the restore. The path itself survives,
  // because cairo does not save the current path as part of its state.
  const cairo_matrix_t m = Current();
  cairo_set_matrix(mCr, &m);
  shape(mCr);
  cairo_restore(mCr);
}

void Figure::Solid(const std::function<void(cairo_t*)>& shape, Rgb fill, double outline) {
  // The path is handed to FillShape with the fill colour and outline width, in picture space.
  Path(shape);
  FillShape(mCr, fill, outline);
}

void Figure::Flat(const std::function<void(cairo_t*)>& shape, Rgb fill, double alpha) {
  // cairo_fill uses up the path.
  Path(shape);
  SetSource(mCr, fill, alpha);
  cairo_fill(mCr);
}

void Figure::FillTexture(cairo_surface_t* texture, double x, double y) {
  // A pattern's matrix maps the user space in force at cairo_set_source to
  // the texture; the inverse of the part's placement does exactly that.
  cairo_matrix_t toTexture = Current();
  // cairo_matrix_translate applies the (x, y) offset before the part matrix, so the texture's
  // origin sits at (x, y) in part space. The later inverse maps user-space points to texture
  // pixels. PAD repeats edge pixels beyond the texture. fill_preserve keeps the path, which the
  // caller must already have built, for an outline.
  cairo_matrix_translate(&toTexture, x, y);
  cairo_matrix_t base;
  cairo_get_matrix(mCr, &base);
  cairo_matrix_t partInPicture;
  cairo_matrix_invert(&base);
  cairo_matrix_multiply(&partInPicture, &toTexture, &base);
  cairo_matrix_invert(&partInPicture);
  const PatternPtr pattern(cairo_pattern_create_for_surface(texture));
  cairo_pattern_set_matrix(pattern.get(), &partInPicture);
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  cairo_set_source(mCr, pattern.get());
  cairo_fill_preserve(mCr);
}

void Figure::Stroke(const std::function<void(cairo_t*)>& shape, Rgb colour, double width, double alpha) {
  Path(shape);
  // The save/restore keeps the width, caps, joins and source from leaking into later parts. The
  // width is in the context's user space, because Path has restored that matrix.
  cairo_save(mCr);
  SetSource(mCr, colour, alpha);
  cairo_set_line_width(mCr, width);
  cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(mCr);
  cairo_restore(mCr);
}

void Figure::Ellipse(double cx, double cy, double rx, double ry, Rgb fill, double outline) {
  Solid(
      [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, cx, cy);
        // The radii are floored at 0.01 because a zero scale would make the matrix singular. The
        // inner save/restore undoes this scale inside the part space.
        cairo_scale(c, std::max(rx, 0.01), std::max(ry, 0.01));
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
      },
      fill, outline);
}

void Figure::Limb(double x1, double y1, double x2, double y2, double width, Rgb fill, double outline) {
  // Builds a stadium shape. A half circle at the end point sweeps through the side facing away
  // from the start, cairo_arc adds a straight side to the start cap, and close_path adds the other
  // side. From (0,0) to (10,0) with width 4, the caps have radius 2 and are centred on x 10 and x
  // 0.
  const double angle = std::atan2(y2 - y1, x2 - x1);
  const double r = width / 2;
  Solid(
      [&](cairo_t* c) {
        cairo_arc(c, x2, y2, r, angle - M_PI / 2, angle + M_PI / 2);
        cairo_arc(c, x1, y1, r, angle + M_PI / 2, angle + 3 * M_PI / 2);
        cairo_close_path(c);
      },
      fill, outline);
}

void Figure::Eye(double x, double y, double radius, double lookX, double lookY, double open) {
  const Rgb white = Hex(0xFFFDF4);
  const Rgb ink = Hex(0x2A1A10);
  // A nearly shut eye is drawn as a single lid curve with no white, pupil or glint.
  if (open < 0.15) {
    Stroke(
        [&](cairo_t* c) {
          cairo_move_to(c, x - radius, y);
          cairo_curve_to(c, x - radius * 0.4, y + radius * 0.5, x + radius * 0.4, y + radius * 0.5,
                         x + radius, y);
        },
        ink, 1.8);
    return;
  }
  const double ry = radius * open;
  Ellipse(x, y, radius, ry, white, 1.4);
  // The pupil moves by up to 0.4 of the eye's radius each way, using ry vertically. With radius 10
  // and lookX 1, px is x + 4.
  const double px = x + lookX * radius * 0.4;
  const double py = y + lookY * ry * 0.4;
  const double pr = radius * 0.5;
  Flat(
      [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, px, py);
        // The vertical radius is capped at 0.9 of the open height so the pupil fits a half-shut
        // eye. With radius 10 and open 0.3, it is 2.7 instead of 5.
        cairo_scale(c, pr, std::min(pr, ry * 0.9));
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
      },
      ink);
  // The glint sits at the top left of the pupil whichever way the figure faces.
  double gx = px;
  double gy = py;
  ToPicture(gx, gy);
  SetSource(mCr, white, 0.95);
  // The glint is built in the context's own space, so its up-left offset does not flip. pr is used
  // in those units, not scaled by any Push, and the glint radius never drops below 0.8.
  cairo_arc(mCr, gx - pr * 0.35, gy - pr * 0.35, std::max(0.8, pr * 0.3), 0, 2 * M_PI);
  cairo_fill(mCr);
}

void Figure::CrossEye(double x, double y, double radius) {
  Stroke(
      [&](cairo_t* c) {
        // The two diagonals are separate subpaths. Each is stroked with round caps, 2 units wide.
        cairo_move_to(c, x - radius, y - radius);
        cairo_line_to(c, x + radius, y + radius);
        cairo_move_to(c, x + radius, y - radius);
        cairo_line_to(c, x - radius, y + radius);
      },
      Hex(0x2A1A10), 2.0);
}

void Figure::GroundShadow(double cx, double groundY, double halfWidth, double alpha) {
  // Only the centre point goes through the part stack and the mirror. The ellipse is built in the
  // context's own space, so Push scales and turns do not change its size. halfWidth 30 gives a
  // patch 5.4 units high whose gradient fades from alpha at the centre to 0 at the rim.
  double x = cx;
  double y = groundY;
  ToPicture(x, y);
  cairo_save(mCr);
  cairo_translate(mCr, x, y);
  cairo_scale(mCr, halfWidth, halfWidth * 0.18);
  cairo_arc(mCr, 0, 0, 1, 0, 2 * M_PI);
  Gradient::Radial(0, 0, 0, 0, 0, 1, {{0.0, Hex(0x1E1208), alpha}, {1.0, Hex(0x1E1208), 0.0}}).Fill(mCr);
  cairo_restore(mCr);
}

void DizzyStars(cairo_t* cr, double cx, double cy, double rx, double ry, double size, double phase) {
  for (int i = 0; i < 3; ++i) {
    // The three stars sit a third of a turn apart, so phase 1 puts them where phase 0 does. Each
    // star is also turned by its own angle.
    const double a = 2 * M_PI * (phase + i / 3.0);
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, -size);
    for (int k = 1; k < 10; ++k) {
      // Ten points 36° apart, starting at the top outer point. Odd steps use the inner radius,
      // 0.42 of size, and even steps use the full size.
      const double r = k % 2 ? size * 0.42 : size;
      cairo_line_to(cr, r * std::sin(k * M_PI / 5), -r * std::cos(k * M_PI / 5));
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    // The fill comes after the restore, so it and the outline are applied in the caller's space.
    FillShape(cr, Hex(0xFFD84A), 1.0);
  }
}

// ---------------------------------------------------------------- sequences

namespace {

// Writes frames 1..count of one sequence; `path(number)` names frame `number`.
// `draw` gets the frame index from 0.
void WriteFrames(ContentOutput& out, int count, FrameSize size, double axisX, bool mirrored,
                 const std::function<std::string(int)>& path, const PoseDrawer& draw) {
  // The path callback gets a number starting at 1, so draw's frame 0 is written as "_0001".
  for (int frame = 0; frame < count; ++frame) {
    Canvas canvas(size.width, size.height);
    Figure figure(canvas.Cr(), axisX, mirrored);
    draw(figure, frame);
    out.WritePng(Destination::Pak, path(frame + 1), canvas.ToImage());
  }
}

}  // namespace

void WriteBossPair(ContentOutput& out, int boss, std::string_view action, int count, FrameSize size,
                   double axisX, const PoseDrawer& draw) {
  // "_left" is drawn as given and "_right" is mirrored, using the same draw and frame count.
  for (const bool right : {false, true}) {
    const std::string sequence = std::string(action) + (right ? "_right" : "_left");
    WriteFrames(
        out, count, size, axisX, right, [&](int n) { return BossFramePath(boss, sequence, n); }, draw);
  }
}

std::string StoryPicturePath(int boss) {
  char path[80];
  // %.2d pads the boss to two digits, so 3 gives "boss_03_defeat".
  std::snprintf(path, sizeof path, "images/mainmenu/story_menuparts/boss_%.2d_defeat.png", boss);
  return path;
}

namespace {

void PaintClearing(cairo_t* cr, FrameSize size, double groundY) {
  const double w = size.width;
  const double h = size.height;
  // The sky gradient spans only from the top to groundY.
  cairo_rectangle(cr, 0, 0, w, h);
  Gradient::Linear(0, 0, 0, groundY, {{0.0, Hex(0xF6E3A8)}, {1.0, Hex(0xB8D890)}}).Fill(cr);
  // Far and near rows of jungle, softer and paler further back.
  const ValueNoise noise(91);
  for (int row = 0; row < 2; ++row) {
    // The near row sits 18 units lower and is drawn over the far one. Each row is a polygon closed
    // along the bottom and traced along a noise ridge sampled every 4 units. The fixed seed gives
    // every picture the same skyline.
    const double base = groundY - 46 + row * 18;
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4) {
      cairo_line_to(cr, x, base - 26 * noise.Fractal(x / 38.0 + row * 7, row * 3.0, 3));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetSource(cr, row == 0 ? Hex(0x8AB87A) : Hex(0x5E9A58), 1.0);
    cairo_fill(cr);
  }
  // Sunbeams from the top left.
  for (int i = 0; i < 3; ++i) {
    // The beams start 22 wide at x 20, 66 and 112, lean right to 40 wide at the ground, and are
    // filled at 0.16 alpha.
    const double x = 20 + i * 46;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 22, 0);
    cairo_line_to(cr, x + 92, groundY);
    cairo_line_to(cr, x + 52, groundY);
    cairo_close_path(cr);
    SetSource(cr, Hex(0xFFF6D0), 0.16);
    cairo_fill(cr);
  }
  // The grass the boss lies on.
  cairo_rectangle(cr, 0, groundY - 4, w, h - groundY + 4);
  Gradient::Linear(0, groundY - 4, 0, h, {{0.0, Hex(0x7CB84A)}, {1.0, Hex(0x4E8A34)}}).Fill(cr);
  // Sixty blades are placed by Hash01 with fixed seeds. All of them are collected into one path
  // and stroked at once.
  for (int i = 0; i < 60; ++i) {
    const double x = Hash01(92, i) * w;
    const double y = groundY - 2 + Hash01(93, i) * (h - groundY);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 2 - 4 * Hash01(94, i), y - 4 - 4 * Hash01(95, i));
  }
  cairo_set_line_width(cr, 1.2);
  SetSource(cr, Hex(0x3E7A2C), 0.7);
  cairo_stroke(cr);
}

// Broad leaves reaching into the corners frame the scene.
void PaintCornerLeaves(cairo_t* cr, FrameSize size) {
  struct Leaf {
    double x, y, degrees, length;
  };
  // Two leaves sit at each top corner. The right-hand ones are anchored near the width and turned
  // past 90° so they reach back into the picture.
  for (const Leaf& leaf : {Leaf{-6, 8, 30, 52}, Leaf{4, -6, 60, 40}, Leaf{size.width + 6.0, 14, 150, 50},
                           Leaf{size.width - 2.0, -4, 115, 38}}) {
    cairo_save(cr);
    cairo_translate(cr, leaf.x, leaf.y);
    cairo_rotate(cr, leaf.degrees * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    // Two curves form a symmetric leaf along the x axis from its base to its tip at length. It is
    // built under the leaf's transform and filled after the restore.
    cairo_curve_to(cr, leaf.length * 0.3, -leaf.length * 0.28, leaf.length * 0.8, -leaf.length * 0.2,
                   leaf.length, 0);
    cairo_curve_to(cr, leaf.length * 0.8, leaf.length * 0.2, leaf.length * 0.3, leaf.length * 0.28, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillShape(cr, Hex(0x3E8A3A), 1.8);
  }
}

}  // namespace

vantor::RawImage StoryPicture(double scale, double frameX, double frameGround,
                              const std::function<void(Figure&)>& draw) {
  const FrameSize size = kStoryPictureSize;
  // With the 160-unit height, the ground line is at y 134.
  const double groundY = size.height - 26;
  Canvas canvas(size.width, size.height);
  cairo_t* cr = canvas.Cr();
  PaintClearing(cr, size, groundY);
  cairo_save(cr);
  cairo_translate(cr, size.width / 2.0, groundY);
  cairo_scale(cr, scale, scale);
  // The frame point (frameX, frameGround) lands at (122, 134). With scale 1.5, a frame point 10
  // units to its right lands at x 137.
  cairo_translate(cr, -frameX, -frameGround);
  // The figure is never mirrored here. Its base matrix includes the scale and offset above.
  Figure figure(cr, frameX, false);
  draw(figure);
  cairo_restore(cr);
  // The leaves are painted after the restore, in plain picture space, over both the figure and the
  // background.
  PaintCornerLeaves(cr, size);
  return canvas.ToImage();
}

}  // namespace zorvik_tools::paint
