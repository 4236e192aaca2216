// Integer points and rectangles in pixel coordinates.
#pragma once

#include <algorithm>

namespace vantor {

struct Point final {
  int mX = 0;
  int mY = 0;

  constexpr Point() = default;
  constexpr Point(int x, int y) : mX(x), mY(y) {}
  constexpr bool operator==(const Point&) const = default;
};

// A rectangle with a half-open extent: it covers columns mX up to but not including mX + mWidth,
// and a size of zero or less makes it empty.
struct Rect final {
  int mX = 0;
  int mY = 0;
  int mWidth = 0;
  int mHeight = 0;

  constexpr Rect() = default;
  constexpr Rect(int x, int y, int width, int height) : mX(x), mY(y), mWidth(width), mHeight(height) {}

  constexpr bool IsEmpty() const { return mWidth <= 0 || mHeight <= 0; }

  constexpr bool Contains(int x, int y) const {
    return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
  }

  // Touching edges do not count as an intersection.
  constexpr bool Intersects(const Rect& other) const {
    // Empty rectangles never intersect anything, even when their corner lies inside the other.
    return !IsEmpty() && !other.IsEmpty() && other.mX < mX + mWidth && other.mX + other.mWidth > mX &&
           other.mY < mY + mHeight && other.mY + other.mHeight > mY;
  }

  // Empty (size 0) when either size ends up <= 0.
  constexpr Rect Intersection(const Rect& other) const {
    int left = std::max(mX, other.mX);
    int top = std::max(mY, other.mY);
    int right = std::min(mX + mWidth, other.mX + other.mWidth);
    int bottom = std::min(mY + mHeight, other.mY + other.mHeight);
    // The corner kept on an empty result is the overlap's top-left, e.g. (0,0,5,5) with (10,0,5,5)
    // gives left 10 and right 5, so (10,0,0,0).
    if (right <= left || bottom <= top) return Rect(left, top, 0, 0);
    return Rect(left, top, right - left, bottom - top);
  }

  // Unlike Intersects, the union does not skip empty rectangles: a zero-size rectangle at
  // (100,100) still stretches the result to reach that point.
  constexpr Rect Union(const Rect& other) const {
    int left = std::min(mX, other.mX);
    int top = std::min(mY, other.mY);
    int right = std::max(mX + mWidth, other.mX + other.mWidth);
    int bottom = std::max(mY + mHeight, other.mY + other.mHeight);
    return Rect(left, top, right - left, bottom - top);
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vantor
