// The software renderer's fills, lines and straight copies. Every operation
// clips against the image itself, whatever the caller already clipped, so no
// coordinate can reach outside the pixels.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/memory_image.h"
#include "engine/graphics/pixel_blend.h"
#include "engine/graphics/raster.h"

namespace vantor {

namespace {

uint32_t PackColor(const Color& color) {
  blend::Tint t(color);
  return blend::Pack(t.a, t.r, t.g, t.b);
}

// Blends one colour (alpha scaled by coverage) into a pixel.
inline void PlotBlend(uint32_t& pixel, uint32_t color, uint32_t coverage, int drawMode) {
  // Coverage 255 keeps the colour's own alpha; lower coverage scales it down, as the anti-aliased
  // line and the coverage fill need.
  uint32_t alpha = blend::Mul255(blend::Alpha(color), coverage);
  if (drawMode == DRAWMODE_ADDITIVE)
    pixel = blend::Add(pixel, blend::Red(color), blend::Green(color), blend::Blue(color), alpha);
  else
    pixel = blend::Over(pixel, blend::Red(color), blend::Green(color), blend::Blue(color), alpha);
}

void FillRow(uint32_t* row, int count, uint32_t color, int drawMode) {
  // An opaque colour in a non-additive mode is written straight into the row without blending.
  // Additive mode always blends, because it adds to what is already there.
  if (drawMode != DRAWMODE_ADDITIVE && blend::Alpha(color) == 255) {
    std::fill(row, row + count, color);
    return;
  }
  for (int i = 0; i < count; ++i) PlotBlend(row[i], color, 255, drawMode);
}

}  // namespace

void MemoryImage::FillRect(const Rect& rect, const Color& color, int drawMode) {
  Rect area = rect.Intersection(GetRect());
  uint32_t* bits = GetBits();
  // A fully transparent colour returns before BitsChanged, so the caches derived from the pixels
  // survive.
  if (area.IsEmpty() || bits == nullptr || color.mAlpha <= 0) return;
  uint32_t packed = PackColor(color);
  for (int y = area.mY; y < area.mY + area.mHeight; ++y)
    FillRow(bits + size_t(y) * size_t(mWidth) + size_t(area.mX), area.mWidth, packed, drawMode);
  BitsChanged();
}

void MemoryImage::DrawRect(const Rect& rect, const Color& color, int drawMode) {
  // The outline includes the pixels at Right() and Bottom(). The top and bottom rows are mWidth +
  // 1 wide, and the sides fill the rows between them; for example, width 4 gives 5-pixel rows. A
  // zero width or height skips the second, identical side.
  if (rect.mWidth < 0 || rect.mHeight < 0) return;
  long long right = rect.Right(), bottom = rect.Bottom();
  // Edges past INT_MAX cannot be expressed as int coordinates, so the whole outline is skipped.
  if (right > INT_MAX || bottom > INT_MAX) return;
  FillRect(Rect(rect.mX, rect.mY, rect.mWidth + 1, 1), color, drawMode);
  if (rect.mHeight > 0) FillRect(Rect(rect.mX, int(bottom), rect.mWidth + 1, 1), color, drawMode);
  FillRect(Rect(rect.mX, rect.mY + 1, 1, rect.mHeight - 1), color, drawMode);
  if (rect.mWidth > 0) FillRect(Rect(int(right), rect.mY + 1, 1, rect.mHeight - 1), color, drawMode);
}

void MemoryImage::ClearRect(const Rect& rect) {
  // Clearing writes transparent black directly, whatever blending would otherwise do.
  Rect area = rect.Intersection(GetRect());
  uint32_t* bits = GetBits();
  if (area.IsEmpty() || bits == nullptr) return;
  for (int y = area.mY; y < area.mY + area.mHeight; ++y) {
    uint32_t* row = bits + size_t(y) * size_t(mWidth) + size_t(area.mX);
    std::fill(row, row + area.mWidth, 0u);
  }
  BitsChanged();
}

void MemoryImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {
  uint32_t* bits = GetBits();
  // The line is clipped to the image first, and each plotted pixel is still checked against it, so
  // no write leaves the pixels whatever the walk produces.
  if (bits == nullptr || color.mAlpha <= 0 || !raster::ClipLine(x1, y1, x2, y2, GetRect())) return;
  uint32_t packed = PackColor(color);
  Rect bounds = GetRect();
  raster::WalkLine(int(std::floor(x1)), int(std::floor(y1)), int(std::floor(x2)), int(std::floor(y2)),
                   [&](int x, int y) {
                     if (bounds.Contains(x, y))
                       PlotBlend(bits[size_t(y) * size_t(mWidth) + size_t(x)], packed, 255, drawMode);
                   });
  BitsChanged();
}

void MemoryImage::DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {
  uint32_t* bits = GetBits();
  if (bits == nullptr || color.mAlpha <= 0 || !raster::ClipLine(x1, y1, x2, y2, GetRect())) return;
  uint32_t packed = PackColor(color);
  Rect bounds = GetRect();
  // The walk's per-pixel coverage scales the colour's alpha through PlotBlend.
  raster::WalkLineAA(x1, y1, x2, y2, [&](int x, int y, int coverage) {
    if (bounds.Contains(x, y))
      PlotBlend(bits[size_t(y) * size_t(mWidth) + size_t(x)], packed, uint32_t(coverage), drawMode);
  });
  BitsChanged();
}

void MemoryImage::FillScanLines(const Span* spans, int count, const Color& color, int drawMode) {
  uint32_t* bits = GetBits();
  if (bits == nullptr || spans == nullptr || color.mAlpha <= 0) return;
  uint32_t packed = PackColor(color);
  for (int i = 0; i < count; ++i) {
    // Each span becomes a one-row rectangle clipped to the image; spans wholly outside are
    // skipped.
    Rect area = Rect(spans[i].mX, spans[i].mY, spans[i].mWidth, 1).Intersection(GetRect());
    if (area.IsEmpty()) continue;
    FillRow(bits + size_t(area.mY) * size_t(mWidth) + size_t(area.mX), area.mWidth, packed, drawMode);
  }
  BitsChanged();
}

void MemoryImage::FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int drawMode,
                                            const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                            int coverHeight) {
  uint32_t* bits = GetBits();
  if (bits == nullptr || spans == nullptr || coverage == nullptr || color.mAlpha <= 0) return;
  uint32_t packed = PackColor(color);
  Rect coverRect(coverX, coverY, coverWidth, coverHeight);
  for (int i = 0; i < count; ++i) {
    // Pixels outside the coverage map have no coverage.
    Rect area =
        Rect(spans[i].mX, spans[i].mY, spans[i].mWidth, 1).Intersection(GetRect()).Intersection(coverRect);
    if (area.IsEmpty()) continue;
    uint32_t* row = bits + size_t(area.mY) * size_t(mWidth);
    // The pointer is shifted by the map's origin so that cover[x] is indexed by image x. For
    // example, with coverX 10, coverWidth 20 and row coverY + 1, x 12 reads coverage[22].
    const uint8_t* cover = coverage + size_t(area.mY - coverY) * size_t(coverWidth) - coverX;
    for (int x = area.mX; x < area.mX + area.mWidth; ++x) PlotBlend(row[x], packed, cover[x], drawMode);
  }
  BitsChanged();
}

void MemoryImage::Blt(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {
  MemoryImage* src = AsDrawSource(source);
  uint32_t* bits = GetBits();
  // srcRect must lie wholly inside the source; the destination is clipped against this image only.
  if (src == nullptr || bits == nullptr || !src->GetRect().ContainsRect(srcRect)) return;
  Rect dest = Rect(x, y, srcRect.mWidth, srcRect.mHeight).Intersection(GetRect());
  if (dest.IsEmpty()) return;
  // Clipping moves the source start by the same amount. For example, x = -3 gives dest.mX 0 and sx
  // = srcRect.mX + 3.
  int sx = srcRect.mX + (dest.mX - x), sy = srcRect.mY + (dest.mY - y);

  // Drawing an image onto itself reads from a snapshot.
  std::vector<uint32_t> snapshot;
  const uint32_t* srcBits = src->GetBits();
  // Without the snapshot, pixels already written would be read again as source when the areas
  // overlap.
  if (src == this) {
    snapshot.assign(mBits.begin(), mBits.end());
    srcBits = snapshot.data();
  }
  const std::vector<uint16_t>& runs = src->GetAlphaRuns();
  blend::Tint tint(color);
  bool plain = tint.IsWhite();
  for (int row = 0; row < dest.mHeight; ++row) {
    size_t srcRow = size_t(sy + row) * size_t(src->mWidth);
    uint32_t* out = bits + size_t(dest.mY + row) * size_t(mWidth) + size_t(dest.mX);
    int col = 0;
    while (col < dest.mWidth) {
      size_t at = srcRow + size_t(sx + col);
      // Every pixel in a chunk shares one alpha class, and the chunk is cut at the destination
      // width, so one test picks the path for the whole chunk. Transparent chunks are skipped
      // entirely.
      int run = std::min<int>(runs[at], dest.mWidth - col);
      uint32_t alpha = blend::Alpha(srcBits[at]);
      if (alpha == 0) {
        // nothing to draw
      } else if (alpha == 255 && plain && drawMode != DRAWMODE_ADDITIVE) {
        // Opaque, untinted, non-additive chunks are copied whole instead of blended.
        std::memcpy(out + col, srcBits + at, size_t(run) * sizeof(uint32_t));
      } else if (plain) {
        for (int i = 0; i < run; ++i)
          out[col + i] = blend::Apply(out[col + i], srcBits[at + size_t(i)], drawMode);
      } else {
        for (int i = 0; i < run; ++i)
          out[col + i] = blend::Apply(out[col + i], tint.Apply(srcBits[at + size_t(i)]), drawMode);
      }
      col += run;
    }
  }
  BitsChanged();
}

}  // namespace vantor
