// An Image that keeps its pixels in memory and can be drawn onto: the tools'
// stand-in for a display image when they load fonts or draw them off screen.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/util/raw_image.h"

namespace zorvik_tools {

class PixelImage final : public vantor::Image {
 public:
  explicit PixelImage(vantor::RawImage raw);
  // None when the file does not load.
  static std::unique_ptr<vantor::Image> Load(const std::string& path);

  const vantor::RawImage& Raw() const { return mRaw; }
  // Whether any pixel of the rectangle (clipped to the image) is not fully transparent.
  bool HasInk(const vantor::Rect& rect) const;

  void FillRect(const vantor::Rect& rect, const vantor::Color& color, int drawMode) override;
  // Blends a PixelImage source, tinted by the colour; other sources draw nothing.
  void Blt(vantor::Image* source, int x, int y, const vantor::Rect& srcRect, const vantor::Color& color,
           int drawMode) override;
  // Fonts draw glyphs at fractional positions: rounded to whole pixels, inside the clip.
  void BltF(vantor::Image* source, float x, float y, const vantor::Rect& srcRect, const vantor::Rect& clip,
            const vantor::Color& color, int drawMode) override;

 private:
  void Blend(int x, int y, uint32_t argb, int drawMode);

  vantor::RawImage mRaw;
};

}  // namespace zorvik_tools
