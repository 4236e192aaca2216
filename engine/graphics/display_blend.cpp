#include "engine/graphics/display_blend.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantor::display_blend {

namespace {

constexpr uint32_t Div255(uint32_t x) {
  return x / 255u;
}

// One row, with the tint known to be white or not at compile time: most
// particles are tinted, and the untinted additive ones are spared three
// multiplications a pixel.
template <bool kTinted, bool kAdditive>
void BlendRow(uint32_t* dst, const uint32_t* src, int width, const Modulation& m) {
  for (int x = 0; x < width; ++x) {
    const uint32_t s = src[x];
    uint32_t sA = s >> 24;
    if (m.a != 255) sA = Div255(sA * m.a);
    // Nothing of it shows: both blends leave the pixel as it was.
    if (sA == 0) continue;
    uint32_t sR = (s >> 16) & 0xFF, sG = (s >> 8) & 0xFF, sB = s & 0xFF;
    if constexpr (kTinted) {
      sR = Div255(sR * m.r);
      sG = Div255(sG * m.g);
      sB = Div255(sB * m.b);
    }
    if (sA < 255) {
      sR = Div255(sR * sA);
      sG = Div255(sG * sA);
      sB = Div255(sB * sA);
    }
    const uint32_t d = dst[x];
    uint32_t dA = d >> 24, dR = (d >> 16) & 0xFF, dG = (d >> 8) & 0xFF, dB = d & 0xFF;
    if constexpr (kAdditive) {
      dR = std::min(255u, sR + dR);
      dG = std::min(255u, sG + dG);
      dB = std::min(255u, sB + dB);
    } else {
      const uint32_t rest = 255 - sA;
      dR = sR + Div255(rest * dR);
      dG = sG + Div255(rest * dG);
      dB = sB + Div255(rest * dB);
      dA = sA + Div255(rest * dA);
    }
    dst[x] = dA << 24 | dR << 16 | dG << 8 | dB;
  }
}

// An untinted blended copy: the renderer's quick routine, whose rounding
// differs from the general one (each product shifted down by 8 on its own);
// opaque pixels are copied and clear ones skipped.
void PlainRow(uint32_t* dst, const uint32_t* src, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t s = src[x];
    const uint32_t sA = s >> 24;
    if (sA == 0) continue;
    if (sA == 255) {
      dst[x] = s;
      continue;
    }
    const uint32_t rest = 255 - sA;
    const uint32_t d = dst[x];
    auto mix = [sA, rest](uint32_t from, uint32_t onto) { return ((from * sA) >> 8) + ((onto * rest) >> 8); };
    dst[x] = mix(255, d >> 24) << 24 | mix((s >> 16) & 0xFF, (d >> 16) & 0xFF) << 16 |
             mix((s >> 8) & 0xFF, (d >> 8) & 0xFF) << 8 | mix(s & 0xFF, d & 0xFF);
  }
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes, two pixels to a register. Every
// step is the scalar one: a tint or alpha of 255 multiplies and divides back
// to the same value exactly, so one path serves every tint; x / 255 for
// x <= 255 * 255 is exactly (x * 0x8081) >> 23.
class FourPixels final {
 public:
  explicit FourPixels(const Modulation& m)
      : mModulation(_mm_set_epi16(short(m.a), short(m.r), short(m.g), short(m.b), short(m.a), short(m.r),
                                  short(m.g), short(m.b))) {}

  template <bool kAdditive>
  __m128i Blend(__m128i src, __m128i dst) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Half<kAdditive>(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i high = Half<kAdditive>(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    const __m128i packed = _mm_packus_epi16(low, high);
    if constexpr (kAdditive) return _mm_adds_epu8(dst, packed);
    return packed;
  }

 private:
  static __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(0x8081))), 7);
  }

  // Lanes B, G, R, A of two pixels. Additive gives the colour to add (alpha
  // lane 0), normal the finished pixels.
  template <bool kAdditive>
  __m128i Half(__m128i src, __m128i dst) const {
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i tinted = Div255(_mm_mullo_epi16(src, mModulation));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
    const __m128i colourBy =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
    const __m128i premultiplied = Div255(_mm_mullo_epi16(tinted, colourBy));
    if constexpr (kAdditive) return _mm_andnot_si128(alphaLanes, premultiplied);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(rest, dst)));
  }

  __m128i mModulation;
};

// The plain routine on four pixels: colour lanes (s * a) >> 8, the alpha
// lane (255 * a) >> 8, plus (d * (255 - a)) >> 8; opaque pixels the
// source's, clear ones the destination's.
__m128i PlainHalf(__m128i src, __m128i dst) {
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
  const __m128i from = _mm_or_si128(_mm_andnot_si128(alphaLanes, src), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(from, alpha), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(dst, rest), 8));
}

void PlainAll(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int width, int height) {
  const int whole = width & ~3;
  const __m128i zero = _mm_setzero_si128();
  for (int y = 0; y < height; ++y) {
    uint32_t* to = dst + std::ptrdiff_t(y) * dstPitch;
    const uint32_t* from = src + std::ptrdiff_t(y) * srcPitch;
    for (int x = 0; x < whole; x += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      const __m128i alpha = _mm_srli_epi32(s, 24);
      const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
      if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
      __m128i* out = reinterpret_cast<__m128i*>(to + x);
      const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
      if (_mm_movemask_epi8(opaque) == 0xFFFF) {
        _mm_storeu_si128(out, s);
        continue;
      }
      const __m128i d = _mm_loadu_si128(out);
      const __m128i mixed = _mm_packus_epi16(PlainHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             PlainHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
      const __m128i kept = _mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d));
      _mm_storeu_si128(out, _mm_or_si128(_mm_andnot_si128(_mm_or_si128(opaque, clear), mixed), kept));
    }
    if (whole < width) PlainRow(to + whole, from + whole, width - whole);
  }
}

template <bool kAdditive>
void BlendAll(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int width, int height,
              const Modulation& m) {
  const FourPixels four(m);
  const int whole = width & ~3;
  for (int y = 0; y < height; ++y) {
    uint32_t* to = dst + std::ptrdiff_t(y) * dstPitch;
    const uint32_t* from = src + std::ptrdiff_t(y) * srcPitch;
    for (int x = 0; x < whole; x += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
      // Four clear pixels, common round a soft particle, change nothing.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xFFFF) continue;
      __m128i* out = reinterpret_cast<__m128i*>(to + x);
      _mm_storeu_si128(out, four.Blend<kAdditive>(s, _mm_loadu_si128(out)));
    }
    if (whole < width) {
      if ((m.r & m.g & m.b) != 255)
        BlendRow<true, kAdditive>(to + whole, from + whole, width - whole, m);
      else
        BlendRow<false, kAdditive>(to + whole, from + whole, width - whole, m);
    }
  }
}
#else
void PlainAll(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int width, int height) {
  for (int y = 0; y < height; ++y)
    PlainRow(dst + std::ptrdiff_t(y) * dstPitch, src + std::ptrdiff_t(y) * srcPitch, width);
}

template <bool kAdditive>
void BlendAll(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int width, int height,
              const Modulation& m) {
  const bool tinted = (m.r & m.g & m.b) != 255;
  for (int y = 0; y < height; ++y) {
    uint32_t* to = dst + std::ptrdiff_t(y) * dstPitch;
    const uint32_t* from = src + std::ptrdiff_t(y) * srcPitch;
    if (tinted)
      BlendRow<true, kAdditive>(to, from, width, m);
    else
      BlendRow<false, kAdditive>(to, from, width, m);
  }
}
#endif

}  // namespace

bool IsHandled(const Modulation& m) {
  return m.additive || (m.r & m.g & m.b & m.a) != 255;
}

bool IsPlain(const Modulation& m) {
  return !IsHandled(m);
}

void BlendRows(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int width, int height,
               const Modulation& m) {
  if (dst == nullptr || src == nullptr || width <= 0 || height <= 0) return;
  if (IsPlain(m))
    PlainAll(dst, dstPitch, src, srcPitch, width, height);
  else if (m.additive)
    BlendAll<true>(dst, dstPitch, src, srcPitch, width, height, m);
  else
    BlendAll<false>(dst, dstPitch, src, srcPitch, width, height, m);
}

}  // namespace vantor::display_blend
