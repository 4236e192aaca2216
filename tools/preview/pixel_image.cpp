/*
 * Wraps a RawImage of 32-bit ARGB pixels, stored row by row, as a drawable Image kept in memory.
 * FillRect and Blt send every pixel through Blend, which drops pixels outside the image and mixes
 * by the draw mode. BltF rounds a fractional position, clips the drawn area to the clip rectangle
 * and hands the remaining part of the source to Blt. HasInk only reads the alpha byte.
 */
#include "tools/preview/pixel_image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/image_loader.h"

namespace zorvik_tools {

PixelImage::PixelImage(vantor::RawImage raw) : mRaw(std::move(raw)) {
  mWidth = mRaw.mWidth;
  mHeight = mRaw.mHeight;
}

std::unique_ptr<vantor::Image> PixelImage::Load(const std::string& path) {
  std::optional<vantor::RawImage> raw = vantor::LoadImage(path, true);
  if (!raw) return nullptr;
  auto image = std::make_unique<PixelImage>(std::move(*raw));
  // The file path is recorded only on a successful load; a failed load returns null and keeps
  // nothing.
  image->mFilePath = path;
  return image;
}

bool PixelImage::HasInk(const vantor::Rect& r) const {
  // Both loops are clamped to the image, so a rectangle lying wholly outside it reports no ink.
  for (int y = std::max(0, r.mY); y < std::min(mHeight, r.mY + r.mHeight); ++y) {
    for (int x = std::max(0, r.mX); x < std::min(mWidth, r.mX + r.mWidth); ++x) {
      if ((mRaw.mBits[size_t(y) * size_t(mWidth) + size_t(x)] >> 24) != 0) return true;
    }
  }
  return false;
}

// Normal mode mixes by source alpha: s=200, d=100, a=128 gives (25600+12700)/255 = 150. Additive
// mode adds s*a/255 to the target, so the same values give 100+100 = 200, and each channel is
// capped at 255. The output alpha adds the target's alpha over what the source leaves, e.g. a=128
// over 255 gives 128+127 = 255.
void PixelImage::Blend(int x, int y, uint32_t argb, int drawMode) {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
  uint32_t& target = mRaw.mBits[size_t(y) * size_t(mWidth) + size_t(x)];
  const uint32_t a = argb >> 24;
  auto channel = [&](int shift) {
    const uint32_t s = (argb >> shift) & 0xFF, d = (target >> shift) & 0xFF;
    const uint32_t blended =
        drawMode == vantor::DRAWMODE_ADDITIVE ? d + s * a / 255 : (s * a + d * (255 - a)) / 255;
    return std::min<uint32_t>(255, blended) << shift;
  };
  const uint32_t outAlpha = std::min<uint32_t>(255, a + (target >> 24) * (255 - a) / 255);
  target = (outAlpha << 24) | channel(16) | channel(8) | channel(0);
}

void PixelImage::FillRect(const vantor::Rect& rect, const vantor::Color& color, int drawMode) {
  // The colour is packed into the same ARGB layout as the pixels; the rectangle is not clipped
  // here because Blend skips pixels outside the image.
  const uint32_t argb = (uint32_t(color.mAlpha) << 24) | (uint32_t(color.mRed) << 16) |
                        (uint32_t(color.mGreen) << 8) | uint32_t(color.mBlue);
  for (int y = rect.mY; y < rect.mY + rect.mHeight; ++y) {
    for (int x = rect.mX; x < rect.mX + rect.mWidth; ++x) Blend(x, y, argb, drawMode);
  }
}

void PixelImage::Blt(vantor::Image* source, int x, int y, const vantor::Rect& srcRect,
                     const vantor::Color& color, int drawMode) {
  const auto* pixels = dynamic_cast<const PixelImage*>(source);
  if (pixels == nullptr) return;
  for (int j = 0; j < srcRect.mHeight; ++j) {
    const int sy = srcRect.mY + j;
    if (sy < 0 || sy >= pixels->mHeight) continue;
    for (int i = 0; i < srcRect.mWidth; ++i) {
      const int sx = srcRect.mX + i;
      if (sx < 0 || sx >= pixels->mWidth) continue;
      const uint32_t p = pixels->mRaw.mBits[size_t(sy) * size_t(pixels->mWidth) + size_t(sx)];
      // Each channel, alpha included, is scaled by the colour's matching channel over 255, so a
      // white opaque colour leaves the pixel unchanged and alpha 128 roughly halves its coverage.
      auto tint = [&](int shift, int factor) {
        return (((p >> shift) & 0xFF) * uint32_t(factor) / 255) << shift;
      };
      Blend(x + i, y + j,
            tint(24, color.mAlpha) | tint(16, color.mRed) | tint(8, color.mGreen) | tint(0, color.mBlue),
            drawMode);
    }
  }
}

void PixelImage::BltF(vantor::Image* source, float x, float y, const vantor::Rect& srcRect,
                      const vantor::Rect& clip, const vantor::Color& color, int drawMode) {
  // Example: x=3.4, y=-2.6 and an 8x8 source at (0,0) within clip (0,0,100,100) give left 3 and
  // top -3, dest (3,0,8,5), and part (0,3,8,5): the three rows above the clip are skipped in the
  // source as well.
  const int left = int(std::lround(x)), top = int(std::lround(y));
  const vantor::Rect dest = vantor::Rect(left, top, srcRect.mWidth, srcRect.mHeight).Intersection(clip);
  if (dest.mWidth <= 0 || dest.mHeight <= 0) return;
  const vantor::Rect part(srcRect.mX + dest.mX - left, srcRect.mY + dest.mY - top, dest.mWidth, dest.mHeight);
  Blt(source, dest.mX, dest.mY, part, color, drawMode);
}

}  // namespace zorvik_tools
