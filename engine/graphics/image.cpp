#include "engine/graphics/image.h"

namespace vantor {

Rect Image::GetCelRect(int cel) const {
  int cols = std::max(mNumCols, 1);
  if (cel < 0) cel = 0;
  return GetCelRect(cel % cols, cel / cols);
}

Rect Image::GetCelRect(int col, int row) const {
  // A cel outside the grid is an empty rectangle, which draws nothing.
  if (col < 0 || row < 0 || col >= std::max(mNumCols, 1) || row >= std::max(mNumRows, 1)) return Rect();
  int w = GetCelWidth(), h = GetCelHeight();
  return Rect(col * w, row * h, w, h);
}

void Image::CreateAnimInfo(AnimType type, int frameDelay) {
  mAnimInfo.emplace();
  mAnimInfo->mAnimType = type;
  mAnimInfo->mFrameDelay = frameDelay;
  mAnimInfo->Compute(GetCelCount());
}

}  // namespace vantor
