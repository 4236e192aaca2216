// A 3 x 3 float matrix for 2D affine transforms of column vectors (x, y, 1).
#pragma once

#include <cmath>

namespace vantor {

struct Vector2 final {
  float mX = 0.0f;
  float mY = 0.0f;
};

class Matrix3 final {
 public:
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  void LoadIdentity() { *this = Matrix3(); }

  Matrix3 operator*(const Matrix3& other) const {
    Matrix3 result;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        result.m[row][col] =
            m[row][0] * other.m[0][col] + m[row][1] * other.m[1][col] + m[row][2] * other.m[2][col];
    return result;
  }

  Vector2 operator*(const Vector2& v) const {
    return Vector2{m[0][0] * v.mX + m[0][1] * v.mY + m[0][2], m[1][0] * v.mX + m[1][1] * v.mY + m[1][2]};
  }

  static Matrix3 Translation(float x, float y) {
    Matrix3 t;
    t.m[0][2] = x;
    t.m[1][2] = y;
    return t;
  }
  static Matrix3 Scale(float sx, float sy) {
    Matrix3 s;
    s.m[0][0] = sx;
    s.m[1][1] = sy;
    return s;
  }
  // A positive angle (radians) turns counter-clockwise as seen on the screen
  // (whose y axis points down).
  static Matrix3 Rotation(float radians) {
    Matrix3 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
  }
};

}  // namespace vantor
