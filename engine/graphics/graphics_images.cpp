// Graphics: drawing images — plain, cut out, stretched, mirrored, rotated,
// through matrices and transforms, as textured triangles and as nine-grids.
#include <climits>
#include <cmath>

#include "engine/graphics/graphics.h"

namespace vantor {

namespace {

// Rejects a null image and any source rectangle that `GetRect().ContainsRect` does not accept, so
// no blit below reads outside the image.
bool InsideImage(Image* image, const Rect& srcRect) {
  return image != nullptr && image->GetRect().ContainsRect(srcRect);
}

}  // namespace

void Graphics::DrawImage(Image* image, int x, int y) {
  if (image == nullptr) return;
  DrawImage(image, x, y, image->GetRect());
}

void Graphics::DrawImage(Image* image, int x, int y, const Rect& srcRect) {
  if (!InsideImage(image, srcRect)) return;
  // With scaling, the scaled rectangle is handed to StretchBlt together with the clip. For
  // example, with a 10x10 source, scale 1.5, scale origin 0 and translated x 4, the width is
  // ceil(15) = 15 and the left edge is floor(4 * 1.5) + 0 = 6.
  if (mScaleX != 1.0f || mScaleY != 1.0f) {
    // Scaled: stretch to the scaled rectangle about the scale origin.
    double width = std::ceil(double(srcRect.mWidth) * mScaleX),
           height = std::ceil(double(srcRect.mHeight) * mScaleY);
    double left = std::floor((TransX(x) - double(mScaleOrigX)) * mScaleX) + mScaleOrigX;
    double top = std::floor((TransY(y) - double(mScaleOrigY)) * mScaleY) + mScaleOrigY;
    Rect dest(ClampToInt(left), ClampToInt(top), ClampToInt(width), ClampToInt(height));
    if (dest.IsEmpty()) return;
    mDestImage->StretchBlt(image, dest, srcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
    return;
  }
  // Without scaling, the destination is clipped here, and the source is cut by the same amounts.
  // For example, dest x -3 against clip x 0 gives clipped x 0, a source x 3 further on, and a
  // width 3 smaller.
  Rect dest(TransX(x), TransY(y), srcRect.mWidth, srcRect.mHeight);
  Rect clipped = dest.Intersection(mClipRect);
  if (clipped.IsEmpty()) return;
  Rect source(srcRect.mX + (clipped.mX - dest.mX), srcRect.mY + (clipped.mY - dest.mY), clipped.mWidth,
              clipped.mHeight);
  mDestImage->Blt(image, clipped.mX, clipped.mY, source, ImageColor(), mDrawMode);
}

void Graphics::DrawImage(Image* image, int x, int y, int width, int height) {
  if (image == nullptr) return;
  DrawImage(image, Rect(x, y, width, height), image->GetRect());
}

// Only the translation is applied here; clipping happens inside StretchBlt, which also receives
// mClipRect.
void Graphics::DrawImage(Image* image, const Rect& destRect, const Rect& srcRect) {
  if (!InsideImage(image, srcRect) || destRect.IsEmpty()) return;
  Rect dest(TransX(destRect.mX), TransY(destRect.mY), destRect.mWidth, destRect.mHeight);
  mDestImage->StretchBlt(image, dest, srcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageF(Image* image, float x, float y) {
  if (image == nullptr) return;
  DrawImageF(image, x, y, image->GetRect());
}

// The translation is added as floats rather than through TransX, so fractional positions reach
// BltF, which does its own clipping.
void Graphics::DrawImageF(Image* image, float x, float y, const Rect& srcRect) {
  if (!InsideImage(image, srcRect)) return;
  mDestImage->BltF(image, x + mTransX, y + mTransY, srcRect, mClipRect, ImageColor(), mDrawMode);
}

// Cels are numbered row by row, as GetCelRect defines it.
void Graphics::DrawImageCel(Image* image, int x, int y, int cel) {
  if (image == nullptr) return;
  DrawImage(image, x, y, image->GetCelRect(cel));
}

void Graphics::DrawImageCel(Image* image, int x, int y, int col, int row) {
  if (image == nullptr) return;
  DrawImage(image, x, y, image->GetCelRect(col, row));
}

void Graphics::DrawImageMirror(Image* image, int x, int y) {
  if (image == nullptr) return;
  DrawImageMirror(image, x, y, image->GetRect());
}

void Graphics::DrawImageMirror(Image* image, int x, int y, const Rect& srcRect) {
  if (!InsideImage(image, srcRect)) return;
  Rect dest(TransX(x), TransY(y), srcRect.mWidth, srcRect.mHeight);
  Rect clipped = dest.Intersection(mClipRect);
  if (clipped.IsEmpty()) return;
  // Cutting the left of a mirrored picture cuts the right of its source.
  int rightCut = int(dest.Right() - clipped.Right());
  Rect source(srcRect.mX + rightCut, srcRect.mY + (clipped.mY - dest.mY), clipped.mWidth, clipped.mHeight);
  mDestImage->BltMirror(image, clipped.mX, clipped.mY, source, ImageColor(), mDrawMode);
}

void Graphics::DrawImageMirror(Image* image, const Rect& destRect, const Rect& srcRect, bool mirror) {
  // When mirror is false this is an ordinary stretched draw.
  if (!mirror) return DrawImage(image, destRect, srcRect);
  if (!InsideImage(image, srcRect) || destRect.IsEmpty()) return;
  Rect dest(TransX(destRect.mX), TransY(destRect.mY), destRect.mWidth, destRect.mHeight);
  mDestImage->StretchBltMirror(image, dest, srcRect, mClipRect, ImageColor(), mDrawMode, mFastStretch);
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double angle) {
  if (image == nullptr) return;
  DrawImageRotated(image, x, y, angle, image->GetRect());
}

// The pivot defaults to the centre of srcRect, measured from srcRect's top-left. The F overload
// adds the translation as floats, and its InsideImage check also covers a null image.
void Graphics::DrawImageRotated(Image* image, int x, int y, double angle, const Rect& srcRect) {
  DrawImageRotatedF(image, float(x), float(y), angle, float(srcRect.mWidth) / 2.0f,
                    float(srcRect.mHeight) / 2.0f, srcRect);
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double angle, int cx, int cy) {
  if (image == nullptr) return;
  DrawImageRotated(image, x, y, angle, cx, cy, image->GetRect());
}

void Graphics::DrawImageRotated(Image* image, int x, int y, double angle, int cx, int cy,
                                const Rect& srcRect) {
  if (!InsideImage(image, srcRect)) return;
  // The int form translates with TransX/TransY; the pivot is passed unchanged.
  mDestImage->BltRotated(image, float(TransX(x)), float(TransY(y)), srcRect, mClipRect, ImageColor(),
                         mDrawMode, angle, float(cx), float(cy), mLinearBlend);
}

void Graphics::DrawImageRotatedF(Image* image, float x, float y, double angle) {
  if (image == nullptr) return;
  DrawImageRotatedF(image, x, y, angle, image->GetRect());
}

void Graphics::DrawImageRotatedF(Image* image, float x, float y, double angle, const Rect& srcRect) {
  DrawImageRotatedF(image, x, y, angle, float(srcRect.mWidth) / 2.0f, float(srcRect.mHeight) / 2.0f, srcRect);
}

void Graphics::DrawImageRotatedF(Image* image, float x, float y, double angle, float cx, float cy) {
  if (image == nullptr) return;
  DrawImageRotatedF(image, x, y, angle, cx, cy, image->GetRect());
}

void Graphics::DrawImageRotatedF(Image* image, float x, float y, double angle, float cx, float cy,
                                 const Rect& srcRect) {
  if (!InsideImage(image, srcRect)) return;
  mDestImage->BltRotated(image, x + mTransX, y + mTransY, srcRect, mClipRect, ImageColor(), mDrawMode, angle,
                         cx, cy, mLinearBlend);
}

void Graphics::DrawImageMatrix(Image* image, const Matrix3& matrix, float x, float y) {
  if (image == nullptr) return;
  DrawImageMatrix(image, matrix, image->GetRect(), x, y);
}

void Graphics::DrawImageMatrix(Image* image, const Matrix3& matrix, const Rect& srcRect, float x, float y) {
  if (!InsideImage(image, srcRect)) return;
  // Only (x, y) is translated; the matrix maps source points about the source centre to offsets
  // from that point.
  mDestImage->BltMatrix(image, x + mTransX, y + mTransY, matrix, mClipRect, ImageColor(), mDrawMode, srcRect,
                        mLinearBlend);
}

void Graphics::DrawImageTransform(Image* image, const Transform& transform, float x, float y) {
  DrawImageTransformImpl(image, transform, x, y, false);
}

void Graphics::DrawImageTransformF(Image* image, const Transform& transform, float x, float y) {
  DrawImageTransformImpl(image, transform, x, y, true);
}

// The cheapest operation that gives the transform's result. The integer form
// places at whole pixels (truncating, +0.5 to round); the float form keeps fractions.
void Graphics::DrawImageTransformImpl(Image* image, const Transform& t, float x, float y, bool subPixel) {
  // hw and hh are half the image size; they put the image's centre, not its corner, at the
  // transformed point.
  if (image == nullptr || image->mWidth <= 0 || image->mHeight <= 0) return;
  float hw = float(image->mWidth) / 2.0f, hh = float(image->mHeight) / 2.0f;
  // In the integer form, 0.5 is added before ClampToInt so the placement rounds instead of
  // truncating.
  float round = subPixel ? 0.0f : 0.5f;
  auto place = [subPixel](float v) { return subPixel ? v : float(ClampToInt(v)); };

  // A complex transform goes straight through its matrix, with x, y as the offset.
  if (t.mComplex) {
    DrawImageMatrix(image, t.GetMatrix(), x, y);
  } else if (t.mHaveRot) {
    // The pivot is the image centre moved by the first translation. For example, a 64-wide image
    // with mTransX1 0 has cx 32 and left x + mTransX2 - 32, so the pivot lands on x + mTransX2.
    float cx = hw - t.mTransX1, cy = hh - t.mTransY1;
    DrawImageRotatedF(image, place(x + t.mTransX2 - cx + round), place(y + t.mTransY2 - cy + round), t.mRot,
                      cx, cy);
  } else if (!t.mHaveScale) {
    // Translation only: the image's centre goes to x + mTransX1 + mTransX2. For example, a 20x10
    // image at x 100 gives px 90.5 in the integer form.
    float px = x + t.mTransX1 + t.mTransX2 - hw + round, py = y + t.mTransY1 + t.mTransY2 - hh + round;
    if (subPixel)
      DrawImageF(image, px, py);
    else
      DrawImage(image, ClampToInt(px), ClampToInt(py));
  } else if (t.mScaleX == -1.0f && t.mScaleY == 1.0f) {
    float px = x + t.mTransX1 + t.mTransX2 - hw + round, py = y + t.mTransY1 + t.mTransY2 - hh + round;
    DrawImageMirror(image, ClampToInt(px), ClampToInt(py));
  } else {
    // The remaining scales stretch to the scaled size, centred on x + mTransX2. For example, a
    // 40-wide image at scale 2 is 80 wide and its left edge is at x + mTransX2 - 40 + 0.5.
    int width = ClampToInt(2.0f * hw * t.mScaleX), height = ClampToInt(2.0f * hh * t.mScaleY);
    bool mirror = t.mScaleX == -1.0f;
    // When mirror is set, the width computed from scale -1 is negative, so it is turned positive;
    // StretchBltMirror does the flip instead.
    if (mirror) width = -width;
    Rect dest(ClampToInt(x + t.mTransX2 - float(width) / 2.0f + round),
              ClampToInt(y + t.mTransY2 - float(height) / 2.0f + round), width, height);
    DrawImageMirror(image, dest, image->GetRect(), mirror);
  }
}

void Graphics::DrawTriangleTex(Image* texture, const TriVertex& v1, const TriVertex& v2,
                               const TriVertex& v3) {
  // A single triangle is wrapped as a one-element array for the batch call.
  const TriVertex triangle[1][3] = {{v1, v2, v3}};
  DrawTrianglesTex(texture, triangle, 1);
}

void Graphics::DrawTrianglesTex(Image* texture, const TriVertex (*vertices)[3], int numTriangles) {
  if (texture == nullptr || vertices == nullptr || numTriangles <= 0) return;
  // The translation is passed to the blitter instead of being added to each vertex.
  mDestImage->BltTrianglesTex(texture, vertices, numTriangles, mClipRect, ImageColor(), mDrawMode, mTransX,
                              mTransY, mLinearBlend);
}

void Graphics::TileImage(Image* image, const Rect& srcRect, const Rect& area) {
  // The empty-source check also keeps the divisions below from dividing by zero.
  if (srcRect.IsEmpty() || area.IsEmpty()) return;
  // The clip set for area is undone by PopState, so tiles drawn past area's edges are cut off.
  PushState();
  ClipRect(area);
  // Only the tiles that meet the clip, however large the area.
  long long visLeft = (long long)mClipRect.mX - TransX(0), visTop = (long long)mClipRect.mY - TransY(0);
  long long firstCol = std::max(0LL, (visLeft - area.mX) / srcRect.mWidth);
  long long firstRow = std::max(0LL, (visTop - area.mY) / srcRect.mHeight);
  for (long long ty = area.mY + firstRow * srcRect.mHeight;
       ty < std::min(area.Bottom(), visTop + mClipRect.mHeight); ty += srcRect.mHeight) {
    for (long long tx = area.mX + firstCol * srcRect.mWidth;
         tx < std::min(area.Right(), visLeft + mClipRect.mWidth); tx += srcRect.mWidth)
      DrawImage(image, int(tx), int(ty), srcRect);
  }
  PopState();
}

void Graphics::DrawImageNineGrid(Image* image, const Rect& dest) {
  if (image == nullptr) return;
  DrawImageNineGrid(image, dest, image->GetRect());
}

void Graphics::DrawImageNineGrid(Image* image, const Rect& dest, const Rect& source) {
  if (image == nullptr || source.mWidth <= 0 || source.mHeight <= 0 || dest.IsEmpty()) return;
  // Corners and edges take a third of the source, and the middle takes the remainder. For example,
  // 32 wide gives cw 10 and mw 12.
  int cw = source.mWidth / 3, ch = source.mHeight / 3;
  int mw = source.mWidth - 2 * cw, mh = source.mHeight - 2 * ch;
  // A grid reaching past the int range lies off every image anyway.
  if (dest.Right() > INT_MAX - source.mWidth || dest.Bottom() > INT_MAX - source.mHeight) return;
  // right and bottom are where the right and bottom corners start.
  long long right = dest.Right() - cw, bottom = dest.Bottom() - ch;
  // The inner span is clamped at zero: a dest smaller than two corners draws no middle, and its
  // corners overlap.
  int innerW = int(std::max(0LL, (long long)dest.mWidth - 2 * cw));
  int innerH = int(std::max(0LL, (long long)dest.mHeight - 2 * ch));
  int sx = source.mX, sy = source.mY;

  // The four corners are drawn at their own size.
  DrawImage(image, dest.mX, dest.mY, Rect(sx, sy, cw, ch));
  DrawImage(image, int(right), dest.mY, Rect(sx + cw + mw, sy, cw, ch));
  DrawImage(image, dest.mX, int(bottom), Rect(sx, sy + ch + mh, cw, ch));
  DrawImage(image, int(right), int(bottom), Rect(sx + cw + mw, sy + ch + mh, cw, ch));

  // The edges and the centre are tiled from their source strips, not stretched, so their pattern
  // keeps its pixel size.
  TileImage(image, Rect(sx + cw, sy, mw, ch), Rect(dest.mX + cw, dest.mY, innerW, ch));
  TileImage(image, Rect(sx + cw, sy + ch + mh, mw, ch), Rect(dest.mX + cw, int(bottom), innerW, ch));
  TileImage(image, Rect(sx, sy + ch, cw, mh), Rect(dest.mX, dest.mY + ch, cw, innerH));
  TileImage(image, Rect(sx + cw + mw, sy + ch, cw, mh), Rect(int(right), dest.mY + ch, cw, innerH));
  TileImage(image, Rect(sx + cw, sy + ch, mw, mh), Rect(dest.mX + cw, dest.mY + ch, innerW, innerH));
}

}  // namespace vantor
