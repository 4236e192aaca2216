/*
 * Clips one triangle against an axis-aligned rectangle with four Sutherland-Hodgman passes, one
 * for each side. Position, texture point and colour are carried as doubles, so that cut vertices
 * can be interpolated. The clipped convex polygon is then fanned from its first vertex into
 * triangles appended to out, with colours turned back into clamped, rounded bytes.
 */
#include "engine/graphics/geometry_clip.h"

#include <cmath>

namespace vantor {

namespace {

// A working copy of one vertex; its colour channels stay unclamped until ToVertex.
struct ClipVertex {
  double x, y, u, v, r, g, b, a;
};

// Every attribute is interpolated linearly; t = 0 gives p and t = 1 gives q.
ClipVertex Between(const ClipVertex& p, const ClipVertex& q, double t) {
  auto mix = [t](double from, double to) { return from + (to - from) * t; };
  return {mix(p.x, q.x), mix(p.y, q.y), mix(p.u, q.u), mix(p.v, q.v),
          mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
}

// One edge of Sutherland-Hodgman: keeps the side where distance(vertex) >= 0.
template <typename Distance>
std::vector<ClipVertex> ClipEdge(const std::vector<ClipVertex>& polygon, Distance distance) {
  std::vector<ClipVertex> result;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const ClipVertex& p = polygon[i];
    const ClipVertex& q = polygon[(i + 1) % polygon.size()];
    double dp = distance(p), dq = distance(q);
    // A vertex exactly on the boundary, at distance 0, is kept.
    if (dp >= 0) result.push_back(p);
    // A crossing edge gets a vertex where the distance is zero: dp = 2 and dq = -6 give t = 2 / 8
    // = 0.25. The signs differ here, so dp - dq is never zero.
    if ((dp >= 0) != (dq >= 0)) result.push_back(Between(p, q, dp / (dp - dq)));
  }
  return result;
}

SDL_Vertex ToVertex(const ClipVertex& c) {
  // Interpolated colours are clamped to 0..255 and rounded to the nearest byte.
  auto channel = [](double value) { return Uint8(std::lround(std::fmin(std::fmax(value, 0.0), 255.0))); };
  return SDL_Vertex{{float(c.x), float(c.y)},
                    {channel(c.r), channel(c.g), channel(c.b), channel(c.a)},
                    {float(c.u), float(c.v)}};
}

}  // namespace

void AppendClippedTriangle(const SDL_Vertex (&triangle)[3], const Rect& clip, std::vector<SDL_Vertex>& out) {
  if (clip.IsEmpty()) return;
  std::vector<ClipVertex> polygon;
  for (const SDL_Vertex& v : triangle) {
    // A non-finite position drops the whole triangle, and nothing is appended.
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
    polygon.push_back({v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y, double(v.color.r),
                       double(v.color.g), double(v.color.b), double(v.color.a)});
  }
  double left = clip.mX, top = clip.mY, right = double(clip.Right()), bottom = double(clip.Bottom());
  // Each pass can add at most one vertex, so a triangle ends with at most seven vertices, or none
  // when it lies wholly outside.
  polygon = ClipEdge(polygon, [left](const ClipVertex& c) { return c.x - left; });
  polygon = ClipEdge(polygon, [right](const ClipVertex& c) { return right - c.x; });
  polygon = ClipEdge(polygon, [top](const ClipVertex& c) { return c.y - top; });
  polygon = ClipEdge(polygon, [bottom](const ClipVertex& c) { return bottom - c.y; });
  // A fan of n vertices gives n - 2 triangles, so 5 vertices give 3; with fewer than 3 vertices
  // nothing is appended.
  for (size_t i = 1; i + 1 < polygon.size(); ++i) {
    out.push_back(ToVertex(polygon[0]));
    out.push_back(ToVertex(polygon[i]));
    out.push_back(ToVertex(polygon[i + 1]));
  }
}

}  // namespace vantor
