// An image whose pixels live in memory: 32-bit ARGB bits (or a palettised
// form), the flags its drawing relies on, and the engine's software renderer
// (memory_image_blit.cpp for fills, lines and copies, memory_image_transform.cpp
// for everything that resamples). A display copy (a texture) is made from the
// bits when the image is first drawn onto the display and refreshed whenever the
// bits change.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/image.h"

namespace vantor {

class NativeTexture;

class MemoryImage : public Image {
 public:
  std::vector<uint32_t> mBits;         // width x height ARGB, row-major; empty while palettised or purged
  std::vector<uint32_t> mColorTable;   // 256 ARGB entries in the palettised form
  std::vector<uint8_t> mColorIndices;  // one index a pixel in the palettised form
  int mBitsChangedCount = 0;
  bool mHasTrans = false;  // some pixel has alpha 0
  bool mHasAlpha = false;  // some pixel has alpha strictly between 0 and 255
  bool mForcedMode = false;
  bool mIsVolatile = false;
  bool mPurgeBits = false;
  bool mWantPal = false;

  MemoryImage();
  // Copies the pixels and the flags; the copy gets its own display copy when drawn.
  MemoryImage(const MemoryImage& other);
  MemoryImage& operator=(const MemoryImage&) = delete;
  ~MemoryImage() override;

  // width x height transparent black pixels.
  void Create(int width, int height);
  // Copies width x height pixels; commits them when asked.
  void SetBits(const uint32_t* bits, int width, int height, bool commit = true);
  // Takes width x height pixels over (no copy); commits them when asked.
  void TakeBits(std::vector<uint32_t>&& bits, int width, int height, bool commit = true);
  // The ARGB pixels, rebuilt from the palettised form or the display when needed;
  // none for an empty image. Call BitsChanged after writing to them.
  virtual uint32_t* GetBits();
  // After every direct change of the pixels: drops what was derived from them.
  virtual void BitsChanged();
  // Scans the alpha channel for mHasTrans / mHasAlpha unless SetImageMode forced them.
  void CommitBits();
  void SetImageMode(bool hasTrans, bool hasAlpha);
  void SetVolatile(bool isVolatile) { mIsVolatile = isVolatile; }
  void SetPurgeBits(bool purge) { mPurgeBits = purge; }
  void SetWantPalette(bool want) { mWantPal = want; }
  // Converts to the palettised form when there are at most 256 distinct colours.
  bool Palletize();
  // Drops the in-memory pixels when they can be rebuilt.
  void PurgeBits();
  // The pixels are those of the picture file at mFilePath, as decoded (until
  // they next change).
  void MarkBitsFromFile() { mFileBitsCount = mBitsChangedCount; }
  bool CanReloadBits() const { return !mFilePath.empty() && mFileBitsCount == mBitsChangedCount; }
  // For a purgeable image whose display copy now holds its pixels: drops them
  // when the file can give them again. GetBits decodes them again for anyone
  // who reads them later (and keeps them from then on). True when dropped.
  bool DropBitsHeldByTexture();
  bool AreBitsDropped() const { return mBitsDropped; }
  // Palettises and purges when wanted (after the display was re-created).
  void ReInit();
  // Drops the display copy; it is made again on the next draw.
  virtual void DeleteNativeData();
  // Drops the software caches and the display copy.
  void DeleteExtraBuffers();

  // The display copy, owned here and kept by the display that made it.
  NativeTexture* GetNativeTexture() const { return mNativeTexture.get(); }
  void SetNativeTexture(std::unique_ptr<NativeTexture> texture);

  // Per pixel: how many pixels from it to the row's end share its alpha class
  // (transparent, partial, opaque), capped at 65535. Rebuilt after a change.
  const std::vector<uint16_t>& GetAlphaRuns();

  // The pixels a blended or added copy can change anything with (alpha above
  // 0): their bounding rectangle, and per row the columns [first, last) from
  // the row's first such pixel to its last (equal when the row has none).
  // Copies skip the rest, which would leave what they cover as it was.
  struct VisibleArea {
    Rect mBounds;
    std::vector<std::pair<int, int>> mRows;
  };
  // Worked out from the bits and kept until they change; none when the bits
  // are not held (dropped for the display copy) and were not scanned before.
  const VisibleArea* GetVisibleArea();

  void FillRect(const Rect& rect, const Color& color, int drawMode) override;
  void DrawRect(const Rect& rect, const Color& color, int drawMode) override;
  void ClearRect(const Rect& rect) override;
  void DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
  void DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) override;
  void FillScanLines(const Span* spans, int count, const Color& color, int drawMode) override;
  void FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int drawMode,
                                 const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                 int coverHeight) override;
  void Blt(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) override;
  void BltF(Image* source, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
            int drawMode) override;
  void BltRotated(Image* source, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                  int drawMode, double angle, float cx, float cy, bool smooth) override;
  void StretchBlt(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                  const Color& color, int drawMode, bool fastStretch) override;
  void BltMatrix(Image* source, float x, float y, const Matrix3& matrix, const Rect& clip, const Color& color,
                 int drawMode, const Rect& srcRect, bool blend) override;
  void BltTrianglesTex(Image* texture, const TriVertex (*vertices)[3], int numTriangles, const Rect& clip,
                       const Color& color, int drawMode, float tx, float ty, bool blend) override;
  void BltMirror(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) override;
  void StretchBltMirror(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                        const Color& color, int drawMode, bool fastStretch) override;

 protected:
  // Draws source pixels mapped by forward (source image coordinates to this
  // image's) into the area, sampling inside srcRect only.
  void DrawAffine(MemoryImage* source, const Rect& srcRect, const Matrix3& forward, const Rect& clip,
                  const Color& color, int drawMode, bool smooth);

 private:
  void ReloadBits();

  std::unique_ptr<NativeTexture> mNativeTexture;
  std::vector<uint16_t> mAlphaRuns;
  VisibleArea mVisible;
  int mVisibleVersion = -1;  // mBitsChangedCount when mVisible was worked out
  int mFileBitsCount = -1;  // mBitsChangedCount when the pixels were the file's
  bool mBitsDropped = false;
};

// The image behind a source pointer when it has pixels to draw from, else none.
MemoryImage* AsDrawSource(Image* image);

}  // namespace vantor
