/*
 * Stateless helpers. Two of them step a value or a point a fixed distance per call towards a
 * target and snap onto it once it is nearer than the step. The other two draw rectangles of an
 * image as pairs of textured triangles, with texture coordinates given as fractions of the image
 * size.
 */
#include "game/effects/motion_helpers.h"

#include <cmath>

#include "engine/graphics/graphics.h"

namespace zorvik {

float MoveTowards(float value, float target, float step) {
  // Strictly less: a gap equal to step moves by step and so still lands on target, e.g. 7 to 10
  // with step 3 gives 10.
  if (std::fabs(value - target) < step) return target;
  return value < target ? value + step : value - step;
}

bool MoveTowardsPoint(CMotionPoint& point, float targetX, float targetY, float step) {
  const float dx = targetX - point.mX;
  const float dy = targetY - point.mY;
  const float distance = std::hypot(dx, dy);
  // This also covers a distance of 0, which the division below could not handle.
  if (step >= distance) {
    point = {targetX, targetY};
    return true;
  }
  // The point moves along the unit direction: from (0, 0) towards (6, 8), distance 10, a step of 5
  // gives (3, 4).
  point.mX += dx / distance * step;
  point.mY += dy / distance * step;
  return false;
}

void DrawQuadTex(vantor::Graphics* g, vantor::Image* image, float srcX, float srcY, float srcWidth,
                 float srcHeight, float destX, float destY, float destWidth, float destHeight) {
  if (image == nullptr || image->GetWidth() <= 0 || image->GetHeight() <= 0) return;
  if (srcWidth <= 0.0f || srcHeight <= 0.0f || destWidth <= 0.0f || destHeight <= 0.0f) return;
  const float width = float(image->GetWidth());
  const float height = float(image->GetHeight());
  // On a 256-wide image, srcX 64 and srcWidth 64 give u from 0.25 to 0.5.
  const float u0 = srcX / width, u1 = (srcX + srcWidth) / width;
  const float v0 = srcY / height, v1 = (srcY + srcHeight) / height;
  const float x1 = destX + destWidth, y1 = destY + destHeight;
  const vantor::TriVertex topLeft{destX, destY, u0, v0};
  const vantor::TriVertex topRight{x1, destY, u1, v0};
  const vantor::TriVertex bottomLeft{destX, y1, u0, v1};
  const vantor::TriVertex bottomRight{x1, y1, u1, v1};
  // The two triangles share the diagonal from top right to bottom left and together cover the
  // rectangle.
  g->DrawTriangleTex(image, topLeft, topRight, bottomLeft);
  g->DrawTriangleTex(image, topRight, bottomRight, bottomLeft);
}

void DrawImageWrapped(vantor::Graphics* g, vantor::Image* image, float x, float y, float fx, float fy) {
  if (image == nullptr) return;
  const float width = float(image->GetWidth());
  const float height = float(image->GetHeight());
  const float splitX = fx * width;
  const float splitY = fy * height;
  const float right = width - splitX;   // width of the part right of the split
  const float lower = height - splitY;  // height of the part below it
  // The image is cut at (splitX, splitY) into four parts that swap places crosswise. With a width
  // of 100 and fx 0.25, columns 25..100 go to x..x+75 and columns 0..25 go to x+75..x+100. With fx
  // or fy at 0, the parts of zero size are skipped by DrawQuadTex.
  DrawQuadTex(g, image, splitX, splitY, right, lower, x, y, right, lower);
  DrawQuadTex(g, image, 0, 0, splitX, splitY, x + right, y + lower, splitX, splitY);
  DrawQuadTex(g, image, 0, splitY, splitX, lower, x + right, y, splitX, lower);
  DrawQuadTex(g, image, splitX, 0, right, splitY, x, y + lower, right, splitY);
}

}  // namespace zorvik
