/*
 * Keeps a transform in a cheap decomposed form until both rotation and scale are requested, then
 * folds it into a matrix; later operations are premultiplied so they apply after everything before
 * them.
 */
#include "engine/graphics/transform.h"

namespace vantor {

void Transform::Translate(float x, float y) {
  // In the simple form a translation only adds to the post-translation, which SimpleMatrix applies
  // last.
  if (!mComplex) {
    mTransX2 += x;
    mTransY2 += y;
    return;
  }
  mMatrix = Matrix3::Translation(x, y) * mMatrix;
}

void Transform::Scale(float sx, float sy) {
  mHaveScale = true;
  if (!mComplex && mHaveRot) MakeComplex();
  if (!mComplex) {
    mScaleX *= sx;
    mScaleY *= sy;
    return;
  }
  mMatrix = Matrix3::Scale(sx, sy) * mMatrix;
}

void Transform::RotateRad(float radians) {
  mHaveRot = true;
  if (!mComplex && mHaveScale) MakeComplex();
  if (!mComplex) {
    mRot += radians;
    return;
  }
  mMatrix = Matrix3::Rotation(radians) * mMatrix;
}

Matrix3 Transform::SimpleMatrix() const {
  return Matrix3::Translation(mTransX2, mTransY2) * Matrix3::Rotation(mRot) *
         Matrix3::Scale(mScaleX, mScaleY) * Matrix3::Translation(mTransX1, mTransY1);
}

// The operation that triggers the switch is applied to the matrix afterwards.
void Transform::MakeComplex() {
  mMatrix = SimpleMatrix();
  mComplex = true;
}

const Matrix3& Transform::GetMatrix() const {
  // While simple, the matrix is rebuilt on every read, because the public fields can change
  // without going through these methods.
  if (!mComplex) mMatrix = SimpleMatrix();
  return mMatrix;
}

}  // namespace vantor
