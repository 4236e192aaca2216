#include "tools/contentkit/mesh_animation_writer.h"

#include <cstdio>
#include <stdexcept>

namespace zorvik_tools {

namespace {

constexpr double kReferenceWidth = 1024.0;
constexpr double kReferenceHeight = 768.0;

// Six decimals keep a vertex within a thousandth of a pixel; no exponent
// forms, which the game's atof-style reader would still take, but a person
// reading the file would not expect.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  if (result == "-0") result = "0";
  return result;
}

void AppendPair(std::string& out, double a, double b) {
  out += Number(a);
  out += ' ';
  out += Number(b);
  out += '\n';
}

}  // namespace

std::string WriteMeshAnimation(const MeshAnimation& animation) {
  if (animation.keyframes.empty()) throw std::invalid_argument("a mesh animation needs a keyframe");
  const size_t points = animation.texturePoints.size();
  if (points % 3 != 0) throw std::invalid_argument("texture points must come in threes");
  for (const MeshKeyframe& keyframe : animation.keyframes) {
    if (keyframe.points.size() != points)
      throw std::invalid_argument("every keyframe needs one point per texture point");
  }

  std::string out;
  out += std::to_string(animation.keyframes.size() - 1) + '\n';
  out += Number(animation.speed) + '\n';
  for (const MeshKeyframe& keyframe : animation.keyframes) {
    // Position, angle and scale are not used by the game; they are written so
    // that the alpha is the sixth token.
    out += "0 0 0 1 1 " + Number(keyframe.alpha) + '\n';
  }
  out += std::to_string(points / 3) + '\n';
  for (const MeshPoint& uv : animation.texturePoints) AppendPair(out, uv.x, uv.y);
  for (const MeshKeyframe& keyframe : animation.keyframes) {
    for (const MeshPoint& p : keyframe.points) AppendPair(out, p.x / kReferenceWidth, p.y / kReferenceHeight);
  }
  return out;
}

MeshAnimation LoopingGridAnimation(
    const MeshGrid& grid, int keyframes, double speed,
    const std::function<MeshPoint(double u, double v, double phase)>& displace) {
  // Each cell is split into (top-left, top-right, bottom-left) and
  // (top-right, bottom-right, bottom-left).
  std::vector<MeshPoint> corners;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const double u0 = double(column) / grid.columns, u1 = double(column + 1) / grid.columns;
      const double v0 = double(row) / grid.rows, v1 = double(row + 1) / grid.rows;
      for (const MeshPoint& uv : {MeshPoint{u0, v0}, MeshPoint{u1, v0}, MeshPoint{u0, v1}, MeshPoint{u1, v0},
                                  MeshPoint{u1, v1}, MeshPoint{u0, v1}}) {
        corners.push_back(uv);
      }
    }
  }

  MeshAnimation animation;
  animation.speed = speed;
  animation.texturePoints = corners;
  for (int k = 0; k < keyframes; ++k) {
    const double phase = double(k) / keyframes;
    MeshKeyframe keyframe;
    for (const MeshPoint& uv : corners) {
      const MeshPoint offset = displace(uv.x, uv.y, phase);
      keyframe.points.push_back(
          {grid.origin.x + uv.x * grid.width + offset.x, grid.origin.y + uv.y * grid.height + offset.y});
    }
    animation.keyframes.push_back(std::move(keyframe));
  }
  return animation;
}

}  // namespace zorvik_tools
