// Integer points and rectangles in pixel coordinates.
#pragma once

#include <algorithm>
#include <climits>

namespace vantor {

// Truncates toward zero, saturating at the int range (NaN gives INT_MIN), so
// no coordinate conversion can overflow.
constexpr int ClampToInt(double value) {
  if (!(value > double(INT_MIN))) return INT_MIN;
  if (!(value < double(INT_MAX))) return INT_MAX;
  return int(value);
}

struct Point final {
  int mX = 0;
  int mY = 0;

  constexpr Point() = default;
  constexpr Point(int x, int y) : mX(x), mY(y) {}
  constexpr bool operator==(const Point&) const = default;
};

struct Rect final {
  int mX = 0;
  int mY = 0;
  int mWidth = 0;
  int mHeight = 0;

  constexpr Rect() = default;
  constexpr Rect(int x, int y, int width, int height) : mX(x), mY(y), mWidth(width), mHeight(height) {}

  constexpr bool IsEmpty() const { return mWidth <= 0 || mHeight <= 0; }

  // Edges are computed in 64 bits so that no coordinate, however extreme, overflows.
  constexpr long long Right() const { return (long long)mX + mWidth; }
  constexpr long long Bottom() const { return (long long)mY + mHeight; }

  constexpr bool Contains(int x, int y) const { return x >= mX && x < Right() && y >= mY && y < Bottom(); }

  // True when other lies wholly inside this rectangle (an empty one lies nowhere).
  constexpr bool ContainsRect(const Rect& other) const {
    return !other.IsEmpty() && other.mX >= mX && other.mY >= mY && other.Right() <= Right() &&
           other.Bottom() <= Bottom();
  }

  // Touching edges do not count as an intersection.
  constexpr bool Intersects(const Rect& other) const {
    return !IsEmpty() && !other.IsEmpty() && other.mX < Right() && other.Right() > mX &&
           other.mY < Bottom() && other.Bottom() > mY;
  }

  // Empty (size 0) when either size ends up <= 0.
  constexpr Rect Intersection(const Rect& other) const {
    int left = std::max(mX, other.mX);
    int top = std::max(mY, other.mY);
    long long right = std::min(Right(), other.Right());
    long long bottom = std::min(Bottom(), other.Bottom());
    if (right <= left || bottom <= top) return Rect(left, top, 0, 0);
    return Rect(left, top, int(std::min<long long>(right - left, INT_MAX)),
                int(std::min<long long>(bottom - top, INT_MAX)));
  }

  constexpr Rect Union(const Rect& other) const {
    int left = std::min(mX, other.mX);
    int top = std::min(mY, other.mY);
    long long right = std::max(Right(), other.Right());
    long long bottom = std::max(Bottom(), other.Bottom());
    return Rect(left, top, int(std::min<long long>(right - left, INT_MAX)),
                int(std::min<long long>(bottom - top, INT_MAX)));
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vantor
