// The arithmetic SDL's software renderer uses for a tinted or additive copy,
// done here on rows of 0xAARRGGBB pixels with the same result to the bit.
//
// That renderer blends such copies with a general per-pixel routine that
// costs several times a plain copy for every pixel, transparent or not, and
// a busy board draws thousands of small tinted and additive particles a
// frame. The display blends them itself, straight into the back buffer's
// pixels, with this arithmetic (a pixel left unchanged is skipped):
//   the source's channels times the tint's, alpha times the tint's alpha
//   (each product / 255, rounded down), the colour then times that alpha;
//   normal:   dst = src + dst * (255 - alpha) / 255, the same for alpha;
//   additive: dst = min(255, src + dst), alpha kept.
// Plain untinted blended copies take another routine in that renderer,
// which shifts each product down on its own (a pixel of alpha 255 is copied):
//   dst = (src * alpha) >> 8 + (dst * (255 - alpha)) >> 8, for the alpha
//   channel (255 * alpha) >> 8 + (dst * (255 - alpha)) >> 8.
#pragma once

#include <cstdint>

namespace vantor::display_blend {

struct Modulation final {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool additive = false;
};

// Whether the renderer takes its general routine for this copy, which is
// when blending here pays and gives the renderer's own result.
bool IsHandled(const Modulation& modulation);
// Whether it is a plain copy: untinted, blended (the renderer's other routine).
bool IsPlain(const Modulation& modulation);

// Blends width x height source pixels onto the destination, by the general
// or the plain arithmetic as the modulation asks; pitches in pixels.
void BlendRows(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int width, int height,
               const Modulation& modulation);

}  // namespace vantor::display_blend
