// The engine's 2D transform. While it holds only a rotation or only a scale it
// stays simple (a pre-translation, a scale or an angle, a post-translation),
// which lets drawing use the cheap rotated, mirrored and stretched paths. Once
// it gets both it becomes complex and keeps a full matrix.
#pragma once

#include "engine/graphics/matrix.h"

namespace vantor {

class Transform final {
 public:
  bool mComplex = false;
  bool mHaveRot = false;
  bool mHaveScale = false;
  float mTransX1 = 0.0f, mTransY1 = 0.0f;  // added to centred image coordinates first
  float mTransX2 = 0.0f, mTransY2 = 0.0f;  // added last
  float mScaleX = 1.0f, mScaleY = 1.0f;
  float mRot = 0.0f;  // radians

  void Reset() { *this = Transform(); }
  void Translate(float x, float y);
  void Scale(float sx, float sy);
  void RotateRad(float radians);
  void RotateDeg(float degrees) { RotateRad(degrees * 3.14159265358979f / 180.0f); }

  // The whole transform as a matrix, built from the simple form when needed.
  const Matrix3& GetMatrix() const;

 private:
  void MakeComplex();
  Matrix3 SimpleMatrix() const;

  mutable Matrix3 mMatrix;
};

}  // namespace vantor
