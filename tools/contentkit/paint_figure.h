// Characters drawn as parametric figures: every frame of a sequence is the
// same set of body parts in a new pose, so a walk, a turn or a fall reads as
// one creature moving. A right-facing frame is the left-facing pose mirrored,
// but its shading still comes from the top left of the picture.
//
//   WriteBossPair(out, 2, "walk", 24, {90, 100}, 45, [](Figure& f, int frame) {
//     f.Push(45, 60 + Bob(frame, 24));
//     f.Ellipse(0, 0, 30, 26, Hex(0x6DAA3C));
//     f.Pop();
//   });
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"

namespace zorvik_tools::paint {

// ---------------------------------------------------------------- timing

// Position of `frame` in a looping sequence of `count` frames, 0 <= t < 1,
// so the last frame flows into the first.
double LoopPhase(int frame, int count);
// Position of `frame` in a sequence played once, 0 at the first frame and 1
// at the last, so it ends exactly in its final pose.
double OnceProgress(int frame, int count);
// 0 below `from`, 1 above `to`, a smooth S between.
double Ease(double t, double from = 0.0, double to = 1.0);
double Lerp(double a, double b, double t);
// sin(2 pi t): one full swing per unit of t.
double Swing(double t);
// Horizontal scale of a figure turning round over t = 0..1: 1 facing as it
// started, -1 facing the other way, never thinner than `narrowest` so the
// figure does not vanish edge-on.
double TurnScale(double t, double narrowest = 0.5);
// The strength of a blow over t = 0..1: a quick rise to 1 by `peak`, then a
// slow recovery to 0.
double BlowCurve(double t, double peak = 0.2);

// ---------------------------------------------------------------- names

// "images/boses/boss_0N/<sequence>/boss_0N_<sequence without '_'>_NNNN.png":
// the pattern of every character sequence of boss N ("walk_left",
// "shield_down_left", "stand_right", ...).
std::string BossFramePath(int boss, std::string_view sequence, int number);
// "images/boses/boss_0N/<name>.png" for the single pictures of a boss.
std::string BossPicturePath(int boss, std::string_view name);
// "<folder>/<name>_NNNN.png" for sequences named after their folder.
std::string PlainFramePath(std::string_view folder, std::string_view name, int number);

// ---------------------------------------------------------------- figure

// Draws body parts into a frame. Push/Pop nest part spaces (a leg inside the
// hip inside the body); every shape is built in the current part space, and
// mirrored about `axisX` when the figure faces right, then filled and lit in
// the picture's own space.
class Figure final {
 public:
  Figure(cairo_t* cr, double axisX, bool mirrored);

  cairo_t* Cr() const { return mCr; }
  bool Mirrored() const { return mMirrored; }

  // Enters a part space: origin at (x, y) of the current one, turned by
  // `degrees` (clockwise on screen as the left-facing figure sees it), scaled.
  void Push(double x, double y, double degrees = 0.0, double sx = 1.0, double sy = 1.0);
  void Pop();
  // Picture coordinates of a point of the current part space.
  void ToPicture(double& x, double& y) const;

  // Leaves the path built by `shape` (in part space) on the context, in
  // picture space, for the caller to fill or stroke with picture-space patterns.
  void Path(const std::function<void(cairo_t*)>& shape);
  // A solid part: filled, lit from the top left, outlined in a darker shade.
  void Solid(const std::function<void(cairo_t*)>& shape, Rgb fill, double outline = 2.0);
  // A flat part: filled only, for markings painted onto a body.
  void Flat(const std::function<void(cairo_t*)>& shape, Rgb fill, double alpha = 1.0);
  // Fills the current path (kept) with `texture`, its top-left corner at
  // (x, y) of the current part space, so a pre-painted texture (wood grain)
  // moves and turns with the part.
  void FillTexture(cairo_surface_t* texture, double x, double y);
  // An open stroke (mouths, brows, stitches) of `width` picture pixels.
  void Stroke(const std::function<void(cairo_t*)>& shape, Rgb colour, double width, double alpha = 1.0);

  void Ellipse(double cx, double cy, double rx, double ry, Rgb fill, double outline = 2.0);
  // A rounded limb from (x1, y1) to (x2, y2), `width` thick.
  void Limb(double x1, double y1, double x2, double y2, double width, Rgb fill, double outline = 2.0);
  // A cartoon eye: white, a pupil looking along (lookX, lookY) in -1..1, a
  // glint at the top left. `open` 1 is wide open, 0 a closed lid line.
  void Eye(double x, double y, double radius, double lookX, double lookY, double open = 1.0);
  // A knocked-out eye: a small cross.
  void CrossEye(double x, double y, double radius);
  // A soft dark patch on the ground below the figure, in picture space.
  void GroundShadow(double cx, double groundY, double halfWidth, double alpha = 0.3);

 private:
  cairo_matrix_t Current() const;

  cairo_t* mCr;
  bool mMirrored;
  cairo_matrix_t mBase;  // the picture's own space, mirrored when facing right
  std::vector<cairo_matrix_t> mStack;
};

// Three little gold stars circling a dazed head at (cx, cy) on an ellipse of
// radii rx, ry; `phase` 0..1 is one turn, so a loop of frames closes.
void DizzyStars(cairo_t* cr, double cx, double cy, double rx, double ry, double size, double phase);

// ---------------------------------------------------------------- sequences

struct FrameSize {
  int width = 0;
  int height = 0;
};

using PoseDrawer = std::function<void(Figure& figure, int frame)>;

// Writes "<action>_left" as drawn and "<action>_right" mirrored about axisX,
// both with `count` frames, under the boss's folder.
void WriteBossPair(ContentOutput& out, int boss, std::string_view action, int count, FrameSize size,
                   double axisX, const PoseDrawer& draw);

// The same, for a figure drawn by `draw(figure, pose)` with the pose of frame
// i of `count` given by `pose(i, count)`.
template <typename Draw, typename Pose>
void WritePosedPair(ContentOutput& out, int boss, std::string_view action, int count, FrameSize size,
                    double axisX, Draw draw, Pose pose) {
  WriteBossPair(out, boss, action, count, size, axisX, [&](Figure& f, int i) { draw(f, pose(i, count)); });
}

// The result dialogs show a beaten boss in a 244 x 160 story picture.
inline constexpr FrameSize kStoryPictureSize{244, 160};
// "images/mainmenu/story_menuparts/boss_NN_defeat.png".
std::string StoryPicturePath(int boss);
// A sunny jungle clearing with the beaten boss on its grass: `draw` draws in
// the boss's own frame space, whose point (frameX, frameGround) lands on the
// picture's bottom centre area, enlarged by `scale`.
vantor::RawImage StoryPicture(double scale, double frameX, double frameGround,
                              const std::function<void(Figure&)>& draw);

}  // namespace zorvik_tools::paint
