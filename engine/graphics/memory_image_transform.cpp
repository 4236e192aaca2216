// The software renderer's resampling operations: sub-pixel placement,
// stretching, mirroring, rotation, matrices and textured triangles. All of them
// visit destination pixels and map each pixel centre back into the source.
#include <algorithm>
#include <cmath>

#include "engine/graphics/memory_image.h"
#include "engine/graphics/pixel_blend.h"

namespace vantor {

namespace {

// Reads a source rectangle by nearest pixel or bilinearly, never outside it.
struct Sampler final {
  const uint32_t* bits;
  size_t pitch;
  // The pixel bounds of the source rectangle; pitch is the source image's row length.
  int left, top, right, bottom;  // right and bottom exclusive

  Sampler(const uint32_t* b, int width, const Rect& r)
      : bits(b),
        pitch(size_t(width)),
        left(r.mX),
        top(r.mY),
        right(r.mX + r.mWidth),
        bottom(r.mY + r.mHeight) {}

  // The test is half-open: a centre that maps exactly onto right or bottom draws nothing rather
  // than repeating the edge pixel.
  bool Inside(double u, double v) const { return u >= left && u < right && v >= top && v < bottom; }

  uint32_t Nearest(double u, double v) const {
    // The clamp keeps the read inside the rectangle even for coordinates on or near its edges.
    int x = std::clamp(int(u), left, right - 1), y = std::clamp(int(v), top, bottom - 1);
    return bits[size_t(y) * pitch + size_t(x)];
  }

  uint32_t Bilinear(double u, double v) const {
    // Pixel centres sit at +0.5, so the point is shifted back to weigh the four nearest centres,
    // in 256ths. For example, u 10.75 gives fx 10.25 and wx 64: column 10 weighs 192 and column 11
    // weighs 64. Neighbours past an edge clamp to the edge pixel.
    double fx = u - 0.5, fy = v - 0.5;
    double baseX = std::floor(fx), baseY = std::floor(fy);
    uint32_t wx = uint32_t((fx - baseX) * 256.0), wy = uint32_t((fy - baseY) * 256.0);
    int x0 = std::clamp(int(baseX), left, right - 1), x1 = std::clamp(int(baseX) + 1, left, right - 1);
    int y0 = std::clamp(int(baseY), top, bottom - 1), y1 = std::clamp(int(baseY) + 1, top, bottom - 1);
    uint32_t p00 = bits[size_t(y0) * pitch + size_t(x0)], p10 = bits[size_t(y0) * pitch + size_t(x1)];
    uint32_t p01 = bits[size_t(y1) * pitch + size_t(x0)], p11 = bits[size_t(y1) * pitch + size_t(x1)];
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      uint32_t top0 = ((p00 >> shift) & 0xFF) * (256 - wx) + ((p10 >> shift) & 0xFF) * wx;
      uint32_t bottom0 = ((p01 >> shift) & 0xFF) * (256 - wx) + ((p11 >> shift) & 0xFF) * wx;
      // Each 8-bit channel, alpha included, is blended on its own. The row blends are at most 255
      // x 256, the column blend multiplies by up to 256 again, and >> 16 brings the result back to
      // 0..255.
      uint32_t channel = (top0 * (256 - wy) + bottom0 * wy) >> 16;
      result |= std::min<uint32_t>(channel, 255) << shift;
    }
    return result;
  }

  uint32_t Sample(double u, double v, bool smooth) const { return smooth ? Bilinear(u, v) : Nearest(u, v); }
};

// The pixels of area that a box of doubles touches; empty for anything not finite.
Rect BoundsWithin(double minX, double minY, double maxX, double maxY, const Rect& area) {
  // A box that is not finite, from NaN or infinite transforms, selects no pixels.
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
    return Rect();
  // Flooring the minimum and ceiling the maximum, clamped to the area, covers every pixel the box
  // touches. For example, x from 2.3 to 5.1 gives x 2 and width 4.
  double left = std::clamp(std::floor(minX), double(area.mX), double(area.Right()));
  double top = std::clamp(std::floor(minY), double(area.mY), double(area.Bottom()));
  double right = std::clamp(std::ceil(maxX), double(area.mX), double(area.Right()));
  double bottom = std::clamp(std::ceil(maxY), double(area.mY), double(area.Bottom()));
  return Rect(int(left), int(top), int(right - left), int(bottom - top));
}

bool IsWhole(float value) {
  // The magnitude limit keeps the int conversions in BltF within range.
  return std::floor(value) == value && std::abs(value) < 1e9f;
}

}  // namespace

void MemoryImage::DrawAffine(MemoryImage* source, const Rect& srcRect, const Matrix3& forward,
                             const Rect& clip, const Color& color, int drawMode, bool smooth) {
  uint32_t* bits = GetBits();
  // Nothing is drawn unless srcRect lies wholly inside the source.
  if (source == nullptr || bits == nullptr || !source->GetRect().ContainsRect(srcRect)) return;
  double a = forward.m[0][0], b = forward.m[0][1], c = forward.m[0][2];
  double d = forward.m[1][0], e = forward.m[1][1], f = forward.m[1][2];
  double det = a * e - b * d;
  // A zero or near-zero determinant squashes the source to a line or point and has no inverse, so
  // nothing is drawn.
  if (!std::isfinite(det) || std::abs(det) < 1e-12) return;

  // Destination box of the source rectangle's corners.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of corner picks the right edge and bit 1 the bottom edge.
    double sx = srcRect.mX + ((corner & 1) ? srcRect.mWidth : 0);
    double sy = srcRect.mY + ((corner & 2) ? srcRect.mHeight : 0);
    double dx = a * sx + b * sy + c, dy = d * sx + e * sy + f;
    minX = std::min(minX, dx);
    maxX = std::max(maxX, dx);
    minY = std::min(minY, dy);
    maxY = std::max(maxY, dy);
  }
  // Intersecting the clip with this image keeps every write inside the pixels.
  Rect area = BoundsWithin(minX, minY, maxX, maxY, clip.Intersection(GetRect()));
  if (area.IsEmpty()) return;

  // Inverse mapping: destination pixel centre -> source point.
  double ia = e / det, ib = -b / det, id = -d / det, ie = a / det;
  double ic = -(ia * c + ib * f), iff = -(id * c + ie * f);

  std::vector<uint32_t> snapshot;
  const uint32_t* srcBits = source->GetBits();
  // Reading from a copy stops pixels written earlier in this loop from being sampled again.
  if (source == this) {
    snapshot.assign(mBits.begin(), mBits.end());
    srcBits = snapshot.data();
  }
  Sampler sampler(srcBits, source->mWidth, srcRect);
  blend::Tint tint(color);
  bool plain = tint.IsWhite();
  for (int y = area.mY; y < area.mY + area.mHeight; ++y) {
    double py = y + 0.5;
    uint32_t* row = bits + size_t(y) * size_t(mWidth);
    for (int x = area.mX; x < area.mX + area.mWidth; ++x) {
      double px = x + 0.5;
      double u = ia * px + ib * py + ic, v = id * px + ie * py + iff;
      // Centres that map outside srcRect leave the destination pixel as it was.
      if (!sampler.Inside(u, v)) continue;
      uint32_t pixel = sampler.Sample(u, v, smooth);
      if (!plain) pixel = tint.Apply(pixel);
      row[x] = blend::Apply(row[x], pixel, drawMode);
    }
  }
  BitsChanged();
}

void MemoryImage::BltF(Image* source, float x, float y, const Rect& srcRect, const Rect& clip,
                       const Color& color, int drawMode) {
  // A whole-pixel position uses Blt's run-based copy. Blt clips only against this image, so the
  // clip is applied here and the source part is shifted to match. For example, x 5 with the clip
  // starting at 8 gives dest.mX 8 and part.mX = srcRect.mX + 3.
  if (IsWhole(x) && IsWhole(y)) {
    // A whole-pixel position is a plain copy, clipped first.
    Rect dest = Rect(int(x), int(y), srcRect.mWidth, srcRect.mHeight).Intersection(clip);
    if (dest.IsEmpty()) return;
    Rect part(srcRect.mX + dest.mX - int(x), srcRect.mY + dest.mY - int(y), dest.mWidth, dest.mHeight);
    if (srcRect.ContainsRect(part)) Blt(source, dest.mX, dest.mY, part, color, drawMode);
    return;
  }
  // Otherwise a translation places srcRect's top-left corner at (x, y), with nearest sampling.
  Matrix3 forward = Matrix3::Translation(x - float(srcRect.mX), y - float(srcRect.mY));
  DrawAffine(AsDrawSource(source), srcRect, forward, clip, color, drawMode, false);
}

void MemoryImage::BltRotated(Image* source, float x, float y, const Rect& srcRect, const Rect& clip,
                             const Color& color, int drawMode, double angle, float cx, float cy,
                             bool smooth) {
  // The matrices apply right to left. The pivot, srcRect's corner plus (cx, cy), moves to the
  // origin, is rotated about it, and then moves to (x + cx, y + cy), so the image turns about that
  // point.
  Matrix3 forward = Matrix3::Translation(x + cx, y + cy) * Matrix3::Rotation(float(angle)) *
                    Matrix3::Translation(-(float(srcRect.mX) + cx), -(float(srcRect.mY) + cy));
  DrawAffine(AsDrawSource(source), srcRect, forward, clip, color, drawMode, smooth);
}

void MemoryImage::StretchBlt(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                             const Color& color, int drawMode, bool fastStretch) {
  if (destRect.IsEmpty() || srcRect.IsEmpty()) return;
  // A copy at the same size needs no scaling, and BltF may reduce it further to Blt.
  if (destRect.mWidth == srcRect.mWidth && destRect.mHeight == srcRect.mHeight) {
    BltF(source, float(destRect.mX), float(destRect.mY), srcRect, clip, color, drawMode);
    return;
  }
  // This maps srcRect onto destRect. For example, 10 source columns stretched to 20 give scale 2,
  // so the first destination centre destRect.mX + 0.5 samples u = srcRect.mX + 0.25.
  Matrix3 forward = Matrix3::Translation(float(destRect.mX), float(destRect.mY)) *
                    Matrix3::Scale(float(destRect.mWidth) / float(srcRect.mWidth),
                                   float(destRect.mHeight) / float(srcRect.mHeight)) *
                    Matrix3::Translation(-float(srcRect.mX), -float(srcRect.mY));
  // The clip is cut to destRect so that nothing lands outside it. fastStretch selects nearest
  // sampling; otherwise sampling is bilinear.
  DrawAffine(AsDrawSource(source), srcRect, forward, clip.Intersection(destRect), color, drawMode,
             !fastStretch);
}

void MemoryImage::BltMatrix(Image* source, float x, float y, const Matrix3& matrix, const Rect& clip,
                            const Color& color, int drawMode, const Rect& srcRect, bool blend) {
  // The matrix acts about srcRect's centre, which lands at (x, y); blend selects bilinear
  // sampling.
  Matrix3 forward = Matrix3::Translation(x, y) * matrix *
                    Matrix3::Translation(-(float(srcRect.mX) + float(srcRect.mWidth) / 2.0f),
                                         -(float(srcRect.mY) + float(srcRect.mHeight) / 2.0f));
  DrawAffine(AsDrawSource(source), srcRect, forward, clip, color, drawMode, blend);
}

void MemoryImage::BltMirror(Image* source, int x, int y, const Rect& srcRect, const Color& color,
                            int drawMode) {
  // A same-size mirror is clipped only to this image and always sampled by nearest pixel.
  StretchBltMirror(source, Rect(x, y, srcRect.mWidth, srcRect.mHeight), srcRect, GetRect(), color, drawMode,
                   true);
}

void MemoryImage::StretchBltMirror(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                                   const Color& color, int drawMode, bool fastStretch) {
  if (destRect.IsEmpty() || srcRect.IsEmpty() || destRect.Right() > INT_MAX) return;
  // The negative x scale, anchored at destRect.Right(), maps the source's left edge to the
  // destination's right edge. For example, srcRect x from 0 to 10 onto a 10-wide destRect at x 20
  // sends u 0 to 30 and u 10 to 20.
  Matrix3 forward = Matrix3::Translation(float(destRect.Right()), float(destRect.mY)) *
                    Matrix3::Scale(-float(destRect.mWidth) / float(srcRect.mWidth),
                                   float(destRect.mHeight) / float(srcRect.mHeight)) *
                    Matrix3::Translation(-float(srcRect.mX), -float(srcRect.mY));
  DrawAffine(AsDrawSource(source), srcRect, forward, clip.Intersection(destRect), color, drawMode,
             !fastStretch);
}

void MemoryImage::BltTrianglesTex(Image* texture, const TriVertex (*vertices)[3], int numTriangles,
                                  const Rect& clip, const Color& color, int drawMode, float tx, float ty,
                                  bool blend) {
  MemoryImage* tex = AsDrawSource(texture);
  uint32_t* bits = GetBits();
  if (tex == nullptr || bits == nullptr || vertices == nullptr) return;
  Rect limit = clip.Intersection(GetRect());
  Sampler sampler(tex->GetBits(), tex->mWidth, tex->GetRect());
  blend::Tint tint(color);
  bool drew = false;

  for (int t = 0; t < numTriangles; ++t) {
    const TriVertex* v = vertices[t];
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
      x[i] = double(v[i].x) + tx;
      y[i] = double(v[i].y) + ty;
    }
    // This is twice the signed area, and its sign gives the winding; degenerate or non-finite
    // triangles are skipped.
    double area2 = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (!std::isfinite(area2) || std::abs(area2) < 1e-12) continue;
    Rect box = BoundsWithin(std::min({x[0], x[1], x[2]}), std::min({y[0], y[1], y[2]}),
                            std::max({x[0], x[1], x[2]}), std::max({y[0], y[1], y[2]}), limit);
    if (box.IsEmpty()) continue;

    // Per-vertex texture point (in texture pixels) and colour (tint applied).
    double u[3], w[3], ch[3][4];
    for (int i = 0; i < 3; ++i) {
      // Multiplying by the texture size puts the texture points in texture pixels, as Sample
      // expects.
      u[i] = double(v[i].u) * tex->mWidth;
      w[i] = double(v[i].v) * tex->mHeight;
      Color vc(v[i].color);
      // The vertex colour is combined with the draw colour's tint before interpolation.
      blend::Tint vt = blend::Tint(vc) * tint;
      ch[i][0] = vt.a;
      ch[i][1] = vt.r;
      ch[i][2] = vt.g;
      ch[i][3] = vt.b;
    }
    // Edge functions normalised so that inside is positive; a pixel centre on an
    // edge belongs to the triangle only for top or left edges, so shared edges
    // are drawn once.
    auto edge = [&](int i, int j, double px, double py) {
      // Dividing by area2 turns each edge value into the barycentric weight of the opposite
      // vertex. The three weights sum to 1 and are all non-negative inside, whichever the winding.
      return ((x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i])) / area2;
    };
    auto ownsEdge = [&](int i, int j) {
      // Multiplying by the sign of area2 makes every triangle read as positively wound. A
      // neighbour then runs a shared edge in the opposite direction, so exactly one of the two
      // triangles owns it.
      double dx = (x[j] - x[i]) * (area2 > 0 ? 1 : -1), dy = (y[j] - y[i]) * (area2 > 0 ? 1 : -1);
      return (dy == 0 && dx < 0) || dy > 0;
    };
    bool own0 = ownsEdge(1, 2), own1 = ownsEdge(2, 0), own2 = ownsEdge(0, 1);
    for (int py = box.mY; py < box.mY + box.mHeight; ++py) {
      uint32_t* row = bits + size_t(py) * size_t(mWidth);
      for (int px = box.mX; px < box.mX + box.mWidth; ++px) {
        double cx = px + 0.5, cy = py + 0.5;
        double b0 = edge(1, 2, cx, cy), b1 = edge(2, 0, cx, cy), b2 = edge(0, 1, cx, cy);
        if (b0 < 0 || b1 < 0 || b2 < 0) continue;
        if ((b0 == 0 && !own0) || (b1 == 0 && !own1) || (b2 == 0 && !own2)) continue;
        double su = b0 * u[0] + b1 * u[1] + b2 * u[2], sv = b0 * w[0] + b1 * w[1] + b2 * w[2];
        // The clamp keeps the point strictly below the texture size, so rounding drift past an
        // edge reads the last texel.
        su = std::clamp(su, 0.0, std::nextafter(double(tex->mWidth), 0.0));
        sv = std::clamp(sv, 0.0, std::nextafter(double(tex->mHeight), 0.0));
        uint32_t texel = sampler.Sample(su, sv, blend);
        blend::Tint mod;
        // Each channel is interpolated with the same weights, rounded, and capped at 255.
        mod.a = uint32_t(b0 * ch[0][0] + b1 * ch[1][0] + b2 * ch[2][0] + 0.5);
        mod.r = uint32_t(b0 * ch[0][1] + b1 * ch[1][1] + b2 * ch[2][1] + 0.5);
        mod.g = uint32_t(b0 * ch[0][2] + b1 * ch[1][2] + b2 * ch[2][2] + 0.5);
        mod.b = uint32_t(b0 * ch[0][3] + b1 * ch[1][3] + b2 * ch[2][3] + 0.5);
        mod.a = std::min<uint32_t>(mod.a, 255);
        mod.r = std::min<uint32_t>(mod.r, 255);
        mod.g = std::min<uint32_t>(mod.g, 255);
        mod.b = std::min<uint32_t>(mod.b, 255);
        row[px] = blend::Apply(row[px], mod.Apply(texel), drawMode);
        drew = true;
      }
    }
  }
  // BitsChanged runs only when a pixel was written, so a call whose triangles were all clipped or
  // degenerate keeps the caches.
  if (drew) BitsChanged();
}

}  // namespace vantor
