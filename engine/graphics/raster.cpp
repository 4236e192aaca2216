/*
 * Clips a line segment to a rectangle with Cohen–Sutherland outcodes: each end point gets a bit
 * set of the edges it lies beyond, and the loop keeps moving an outside end point onto the edge
 * its code names until both codes are zero or share a bit.
 */
#include "engine/graphics/raster.h"

namespace vantor::raster {

namespace {

enum : int { INSIDE = 0, LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8 };

int OutCode(double x, double y, double left, double top, double right, double bottom) {
  int code = INSIDE;
  if (x < left) code |= LEFT;
  if (x > right) code |= RIGHT;
  if (y < top) code |= TOP;
  if (y > bottom) code |= BOTTOM;
  return code;
}

}  // namespace

bool ClipLine(double& x1, double& y1, double& x2, double& y2, const Rect& clip) {
  if (clip.IsEmpty()) return false;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  double left = clip.mX, top = clip.mY;
  // Right and bottom are the last pixel column and row, so a clip at x 0 with width 10 keeps x
  // within 0..9.
  double right = double(clip.Right()) - 1.0, bottom = double(clip.Bottom()) - 1.0;
  int code1 = OutCode(x1, y1, left, top, right, bottom);
  int code2 = OutCode(x2, y2, left, top, right, bottom);
  // Each pass settles one edge of one end point, so four passes per end suffice.
  for (int pass = 0; pass < 8; ++pass) {
    if ((code1 | code2) == 0) return true;
    // A shared bit means both ends lie beyond the same edge, so no part of the line can be inside.
    if ((code1 & code2) != 0) return false;
    int out = code1 != 0 ? code1 : code2;
    double x = 0.0, y = 0.0;
    if (out & BOTTOM) {
      x = x1 + (x2 - x1) * (bottom - y1) / (y2 - y1);
      y = bottom;
    } else if (out & TOP) {
      x = x1 + (x2 - x1) * (top - y1) / (y2 - y1);
      y = top;
    } else if (out & RIGHT) {
      y = y1 + (y2 - y1) * (right - x1) / (x2 - x1);
      x = right;
    } else {
      y = y1 + (y2 - y1) * (left - x1) / (x2 - x1);
      x = left;
    }
    if (out == code1) {
      x1 = x;
      y1 = y;
      code1 = OutCode(x1, y1, left, top, right, bottom);
    } else {
      x2 = x;
      y2 = y;
      code2 = OutCode(x2, y2, left, top, right, bottom);
    }
  }
  return (code1 | code2) == 0;
}

}  // namespace vantor::raster
