// Line clipping and the pixel walks of lines, shared by both renderers so that
// software and display drawing touch the same pixels.
#pragma once

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/util/rect.h"

namespace vantor::raster {

// Moves the end points along the line onto the edges of clip (pixel centres of
// its first and last rows and columns). False when nothing of the line is
// inside, or a coordinate is not finite.
bool ClipLine(double& x1, double& y1, double& x2, double& y2, const Rect& clip);

// Calls plot(x, y) for every pixel of the line between two pixels, both ends included.
template <typename Plot>
void WalkLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

// Calls plot(x, y, coverage 0..255) for the pixels of an anti-aliased line
// (two pixels across the minor axis at each step). Pixels may fall one step
// outside the clipped line's bounding box: plot checks its own bounds.
template <typename Plot>
void WalkLineAA(double x1, double y1, double x2, double y2, Plot&& plot) {
  bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  auto put = [&](int major, int minor, double coverage) {
    int c = int(coverage * 255.0 + 0.5);
    if (c <= 0) return;
    if (c > 255) c = 255;
    if (steep)
      plot(minor, major, c);
    else
      plot(major, minor, c);
  };
  // Pixel centres sit at integer + 0.5: shift so that the walk runs through them.
  x1 -= 0.5;
  y1 -= 0.5;
  x2 -= 0.5;
  y2 -= 0.5;
  double gradient = x2 - x1 > 0.0 ? (y2 - y1) / (x2 - x1) : 0.0;
  int first = int(std::floor(x1 + 0.5)), last = int(std::floor(x2 + 0.5));
  double y = y1 + gradient * (first - x1);
  for (int x = first; x <= last; ++x, y += gradient) {
    double base = std::floor(y);
    double fraction = y - base;
    put(x, int(base), 1.0 - fraction);
    put(x, int(base) + 1, fraction);
  }
}

}  // namespace vantor::raster
