// Base of every picture: a size, the path it came from, a grid of cels and an
// optional cel animation. Every drawing call of Graphics ends in one of the
// virtual operations below on the destination image, with translation,
// clipping, the colour to use and the draw mode already applied. The base
// draws nothing; MemoryImage draws in software, DDImage through the display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/graphics/anim_info.h"
#include "engine/graphics/color.h"
#include "engine/graphics/matrix.h"
#include "engine/util/rect.h"

namespace vantor {

enum DrawMode { DRAWMODE_NORMAL = 0, DRAWMODE_ADDITIVE = 1 };

// One corner of a textured triangle: position, texture point as fractions of
// the texture's width and height, and a packed 0xAARRGGBB colour that
// modulates the texture (a zero alpha byte means opaque, as for Color).
struct TriVertex final {
  float x = 0.0f;
  float y = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  uint32_t color = 0xFFFFFFFF;
};

// A horizontal run of pixels for the scan-line fills.
struct Span final {
  int mY = 0;
  int mX = 0;
  int mWidth = 0;
};

class Image {
 public:
  int mWidth = 0;
  int mHeight = 0;
  std::string mFilePath;
  int mNumRows = 1;
  int mNumCols = 1;
  std::optional<AnimInfo> mAnimInfo;

  Image() = default;
  Image(const Image&) = default;
  Image& operator=(const Image&) = default;
  virtual ~Image() = default;

  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  Rect GetRect() const { return Rect(0, 0, mWidth, mHeight); }
  int GetCelWidth() const { return mNumCols > 0 ? mWidth / mNumCols : mWidth; }
  int GetCelHeight() const { return mNumRows > 0 ? mHeight / mNumRows : mHeight; }
  int GetCelCount() const { return std::max(mNumRows, 1) * std::max(mNumCols, 1); }
  // Cels are numbered row by row.
  Rect GetCelRect(int cel) const;
  Rect GetCelRect(int col, int row) const;
  // The cel the animation shows at the time (cel 0 without an animation).
  int GetAnimCel(int time) const { return mAnimInfo ? mAnimInfo->GetCel(time) : 0; }
  Rect GetAnimCelRect(int time) const { return GetCelRect(GetAnimCel(time)); }
  // Makes a cel animation over every cel of the grid.
  void CreateAnimInfo(AnimType type, int frameDelay);

  virtual void FillRect(const Rect& rect, const Color& color, int drawMode) {}
  // Outline covering rect.x .. rect.x + rect.width and rect.y .. rect.y + rect.height inclusive.
  virtual void DrawRect(const Rect& rect, const Color& color, int drawMode) {}
  // Sets the pixels to 0 (transparent black).
  virtual void ClearRect(const Rect& rect) {}
  virtual void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {}
  virtual void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {}
  virtual void FillScanLines(const Span* spans, int count, const Color& color, int drawMode) {}
  // Like FillScanLines with each pixel's alpha scaled by coverage (one byte a
  // pixel, coverWidth x coverHeight, its top-left at coverX, coverY).
  virtual void FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int drawMode,
                                         const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                         int coverHeight) {}
  virtual void Blt(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {}
  virtual void BltF(Image* source, float x, float y, const Rect& srcRect, const Rect& clip,
                    const Color& color, int drawMode) {}
  // Rotated by angle (radians) about (cx, cy), given relative to srcRect;
  // (x, y) is where the source rectangle's top-left would be unrotated.
  // smooth samples bilinearly instead of the nearest pixel.
  virtual void BltRotated(Image* source, float x, float y, const Rect& srcRect, const Rect& clip,
                          const Color& color, int drawMode, double angle, float cx, float cy, bool smooth) {}
  virtual void StretchBlt(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                          const Color& color, int drawMode, bool fastStretch) {}
  // The matrix maps source points, centred on the source rectangle's centre, to offsets from (x, y).
  virtual void BltMatrix(Image* source, float x, float y, const Matrix3& matrix, const Rect& clip,
                         const Color& color, int drawMode, const Rect& srcRect, bool blend) {}
  virtual void BltTrianglesTex(Image* texture, const TriVertex (*vertices)[3], int numTriangles,
                               const Rect& clip, const Color& color, int drawMode, float tx, float ty,
                               bool blend) {}
  virtual void BltMirror(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {
  }
  virtual void StretchBltMirror(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                                const Color& color, int drawMode, bool fastStretch) {}
};

}  // namespace vantor
