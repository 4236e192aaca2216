// Small motion and drawing helpers shared by the screens: stepping values and
// points towards a target at a fixed speed, stretching part of a picture with
// textured triangles, and drawing a picture scrolled cyclically within itself.
#pragma once

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

struct CMotionPoint {
  float mX = 0.0f;
  float mY = 0.0f;
};

// value moved by step towards target, or the target once it is nearer than step.
float MoveTowards(float value, float target, float step);

// Moves point step pixels along the straight line to the target; true (with
// the point on the target) once step reaches it.
bool MoveTowardsPoint(CMotionPoint& point, float targetX, float targetY, float step);

// The source rectangle stretched onto the destination rectangle as two
// textured triangles. Nothing without an image or with an empty rectangle.
void DrawQuadTex(vantor::Graphics* g, vantor::Image* image, float srcX, float srcY, float srcWidth,
                 float srcHeight, float destX, float destY, float destWidth, float destHeight);

// The image at (x, y) in its own size, its content scrolled left by fx of its
// width and up by fy of its height (fractions 0..1), wrapping round.
void DrawImageWrapped(vantor::Graphics* g, vantor::Image* image, float x, float y, float fx, float fy);

}  // namespace zorvik
