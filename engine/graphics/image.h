// Base of every picture: a size, the path it came from and a grid of cels.
// Every drawing call of Graphics ends in one of the virtual operations below on
// the destination image, with translation, clipping, colour and draw mode
// already applied. The base draws nothing.
#pragma once

#include <string>

#include "engine/graphics/color.h"
#include "engine/graphics/rect.h"

namespace vantor {

enum DrawMode { DRAWMODE_NORMAL = 0, DRAWMODE_ADDITIVE = 1 };

class Image {
 public:
  int mWidth = 0;
  int mHeight = 0;
  std::string mFilePath;
  int mNumRows = 1;
  int mNumCols = 1;

  Image() = default;
  Image(const Image&) = default;
  Image& operator=(const Image&) = default;
  virtual ~Image() = default;

  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  int GetCelWidth() const { return mNumCols > 0 ? mWidth / mNumCols : mWidth; }
  int GetCelHeight() const { return mNumRows > 0 ? mHeight / mNumRows : mHeight; }

  virtual void FillRect(const Rect& rect, const Color& color, int drawMode) {}
  virtual void DrawRect(const Rect& rect, const Color& color, int drawMode) {}
  virtual void ClearRect(const Rect& rect) {}
  virtual void Blt(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {}
};

}  // namespace vantor
