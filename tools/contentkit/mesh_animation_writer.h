// Writes the ".anm" mesh animation text the game plays over its menu and story
// screens: a textured triangle mesh whose vertices move between keyframes.
//
//   N                       the animation has N + 1 keyframes
//   speed                   keyframes per second
//   "x y angle sx sy alpha"  one line per keyframe; the game uses only the alpha
//   T                       the triangle count
//   3T lines "u v"          texture points, fractions of the texture size
//   3T lines "x y"          per keyframe: vertex points in units of a 1024 x 768 screen
//
// Playback blends keyframe k - 1 into k, and after the first pass the last
// keyframe back into the first, so a looping animation ends near where it began.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zorvik_tools {

struct MeshPoint {
  double x = 0;
  double y = 0;
};

struct MeshKeyframe {
  double alpha = 1.0;
  std::vector<MeshPoint> points;  // screen pixels relative to the owner's offset, 3 per triangle
};

struct MeshAnimation {
  double speed = 1.0;                    // keyframes per second
  std::vector<MeshPoint> texturePoints;  // fractions 0..1, 3 per triangle
  std::vector<MeshKeyframe> keyframes;
};

// The file text. Throws std::invalid_argument when the point counts disagree.
std::string WriteMeshAnimation(const MeshAnimation& animation);

// A texture laid out as a grid of columns x rows cells, two triangles each,
// its top-left corner at `origin` (pixels relative to the owner's offset) and
// `width` x `height` pixels in size at rest.
struct MeshGrid {
  int columns = 1;
  int rows = 1;
  MeshPoint origin;
  double width = 0;
  double height = 0;
};

// A looping animation over a grid: `keyframes` keyframes evenly spaced over one
// cycle; `displace` gives the offset of the grid point at texture position
// (u, v) for the cycle phase in [0, 1), so a displacement periodic in the phase
// loops without a jump.
MeshAnimation LoopingGridAnimation(
    const MeshGrid& grid, int keyframes, double speed,
    const std::function<MeshPoint(double u, double v, double phase)>& displace);

}  // namespace zorvik_tools
