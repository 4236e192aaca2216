/*
 * Turns one font into a single sheet picture. Each character of FontCharacters has its coverage
 * padded and coloured with the style's gradient into a fill cell. When the style has an outline or
 * shadow, the coverage is dilated and its offset shadow composited into a same-sized underlay
 * cell. All fill cells are packed first and all underlay cells afterwards, in a second pass. Pixel
 * data waits in a vector indexed like sheet.glyphs until the final blit converts it to ARGB in the
 * image.
 */
#include "tools/fontgen/glyph_sheet.h"

#include <algorithm>
#include <cmath>

namespace zorvik_tools {

namespace {

constexpr int kGap = 1;  // between cells, so that no glyph samples its neighbour

struct Rgba {
  // Colour is not premultiplied by alpha.
  double r = 0, g = 0, b = 0, a = 0;  // straight colour, 0..255; alpha 0..1
};

// Porter-Duff "over" for straight colour. For example, top alpha 0.5 over an opaque bottom gives
// alpha 1 and colour 0.5·top + 0.5·bottom.
Rgba Over(const Rgba& top, const Rgba& bottom) {
  const double a = top.a + bottom.a * (1 - top.a);
  // Two transparent pixels stay transparent, and this also avoids dividing by zero.
  if (a <= 0) return {};
  auto mix = [&](double t, double u) { return (t * top.a + u * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

uint32_t ToArgb(const Rgba& c) {
  auto byte = [](double v) { return uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
  const uint32_t alpha = byte(c.a * 255);
  // Every fully transparent pixel becomes 0, whatever colour it carried.
  if (alpha == 0) return 0;
  return (alpha << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// Coverage of a glyph grown by a round brush of the given radius, with a one
// pixel soft rim so the outline stays anti-aliased.
std::vector<double> Dilate(const std::vector<double>& coverage, int width, int height, double radius) {
  if (radius <= 0) return coverage;
  // Reaches one pixel past the radius to take in the soft rim; a radius of 2 gives 3.
  const int reach = int(std::ceil(radius + 0.5));
  std::vector<double> grown(coverage.size(), 0.0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double best = 0;
      for (int dy = -reach; dy <= reach; ++dy) {
        const int sy = y + dy;
        if (sy < 0 || sy >= height) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx;
          if (sx < 0 || sx >= width) continue;
          // A weight of 1 lies within the radius and falls to 0 over the next pixel. With radius
          // 2, an offset (2,0) weighs 0.5, (2,1) about 0.26 and (3,0) 0.
          const double weight = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
          // Taking the maximum instead of a sum keeps the grown coverage within 0..1.
          best = std::max(best, coverage[size_t(sy) * size_t(width) + size_t(sx)] * weight);
        }
      }
      grown[size_t(y) * size_t(width) + size_t(x)] = best;
    }
  }
  return grown;
}

Rgba Lerp(const Rgb& from, const Rgb& to, double t, double alpha) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, alpha};
}

// Places cells left to right in rows of the sheet's width.
class ShelfPacker final {
 public:
  explicit ShelfPacker(int width) : mWidth(width) {}

  // A cell that would pass the right edge starts a new shelf below the tallest cell of the current
  // one, one gap further down.
  CellRect Place(int width, int height) {
    if (mX + width > mWidth) {
      mX = 0;
      mY += mRowHeight + kGap;
      mRowHeight = 0;
    }
    const CellRect cell{mX, mY, width, height};
    mX += width + kGap;
    mRowHeight = std::max(mRowHeight, height);
    return cell;
  }

  int Height() const { return mY + mRowHeight; }

 private:
  int mWidth;
  int mX = 0, mY = 0, mRowHeight = 0;
};

}  // namespace

GlyphSheet BuildGlyphSheet(const FontStyle& style, const FaceRenderer& face) {
  GlyphSheet sheet;
  sheet.metrics = face.Metrics();
  sheet.hasUnderlay = style.outlineRadius > 0 || style.shadowOffset > 0;
  // With an outline radius of 2.0 and a shadow offset of 2, the pad is 2+2+1 = 5 pixels on each
  // side. Without an underlay, one pixel is kept.
  const int pad = sheet.hasUnderlay ? int(std::ceil(style.outlineRadius)) + style.shadowOffset + 1 : 1;
  const int sheetWidth = style.pixelSize >= 20 ? 512 : 256;

  struct Cells {
    std::vector<Rgba> fill, underlay;
  };
  std::vector<Cells> cells;
  ShelfPacker packer(sheetWidth);
  // Clamped to 1 so the gradient never divides by zero.
  const double emHeight = std::max(1, sheet.metrics.ascent + sheet.metrics.descent);

  for (char32_t character : FontCharacters()) {
    const GlyphCoverage glyph = face.Render(character);
    PlacedGlyph placed;
    placed.character = character;
    placed.advance = glyph.advance + style.tracking;
    // A glyph counts as blank by its pixels rather than its size, and then gets an advance but no
    // cells.
    placed.blank = std::ranges::none_of(glyph.coverage, [](uint8_t c) { return c > 0; });
    Cells cell;
    if (!placed.blank) {
      const int w = glyph.width + 2 * pad, h = glyph.height + 2 * pad;
      placed.fill = packer.Place(w, h);
      // With an ascent of 17, a glyph top of 12 and a pad of 5, offsetY is 0, so the cell starts
      // on the ascent line.
      placed.offsetX = glyph.left - pad;
      placed.offsetY = sheet.metrics.ascent - glyph.top - pad;

      std::vector<double> alpha(size_t(w) * size_t(h), 0.0);
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          alpha[size_t(y + pad) * size_t(w) + size_t(x + pad)] =
              glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] / 255.0;
        }
      }
      cell.fill.resize(alpha.size());
      for (int y = 0; y < h; ++y) {
        // Rows share one gradient from the ascent line to the descent line,
        // so every letter of a word is lit alike.
        const double fromTop = (y - pad - glyph.top + sheet.metrics.ascent) / emHeight;
        for (int x = 0; x < w; ++x) {
          const size_t i = size_t(y) * size_t(w) + size_t(x);
          cell.fill[i] = Lerp(style.fillTop, style.fillBottom, std::clamp(fromTop, 0.0, 1.0), alpha[i]);
        }
      }
      if (sheet.hasUnderlay) {
        const std::vector<double> outline = Dilate(alpha, w, h, style.outlineRadius);
        cell.underlay.resize(alpha.size());
        // The shadow is the outline colour at half brightness.
        const Rgb shade = {uint8_t(style.outline.r / 2), uint8_t(style.outline.g / 2),
                           uint8_t(style.outline.b / 2)};
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            Rgba shadow;
            // Reading up and left of the pixel puts the shadow down and right. With a zero radius,
            // Dilate returns the coverage unchanged, so the shadow follows the bare glyph.
            const int sx = x - style.shadowOffset, sy = y - style.shadowOffset;
            if (style.shadowOffset > 0 && sx >= 0 && sy >= 0) {
              const double a = outline[size_t(sy) * size_t(w) + size_t(sx)] * style.shadowOpacity;
              shadow = {double(shade.r), double(shade.g), double(shade.b), a};
            }
            const Rgba edge = {double(style.outline.r), double(style.outline.g), double(style.outline.b),
                               style.outlineRadius > 0 ? outline[i] : 0.0};
            // The outline covers the shadow wherever the two overlap.
            cell.underlay[i] = Over(edge, shadow);
          }
        }
      }
    }
    sheet.glyphs.push_back(placed);
    cells.push_back(std::move(cell));
  }
  // Underlays are packed after every fill cell and take the same size as their fill.
  if (sheet.hasUnderlay) {
    for (PlacedGlyph& placed : sheet.glyphs) {
      if (!placed.blank) placed.underlay = packer.Place(placed.fill.width, placed.fill.height);
    }
  }

  sheet.image.mWidth = sheetWidth;
  // Rounds the height up to a multiple of 4; for example, 257 becomes 260.
  sheet.image.mHeight = (packer.Height() + 3) / 4 * 4;
  sheet.image.mBits.assign(size_t(sheet.image.mWidth) * size_t(sheet.image.mHeight), 0);
  auto blit = [&sheet](const CellRect& rect, const std::vector<Rgba>& pixels) {
    for (int y = 0; y < rect.height; ++y) {
      for (int x = 0; x < rect.width; ++x) {
        sheet.image.mBits[size_t(rect.y + y) * size_t(sheet.image.mWidth) + size_t(rect.x + x)] =
            ToArgb(pixels[size_t(y) * size_t(rect.width) + size_t(x)]);
      }
    }
  };
  // The cells vector was pushed in step with glyphs, blank glyphs included, so both share the
  // index i.
  for (size_t i = 0; i < sheet.glyphs.size(); ++i) {
    if (sheet.glyphs[i].blank) continue;
    blit(sheet.glyphs[i].fill, cells[i].fill);
    if (sheet.hasUnderlay) blit(sheet.glyphs[i].underlay, cells[i].underlay);
  }
  return sheet;
}

}  // namespace zorvik_tools
