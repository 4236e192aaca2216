// DDImage: drawing onto the back buffer through the display's renderer. Each
// operation maps onto texture colour and alpha modulation, a blend mode, a clip
// rectangle and one render call; anything else falls back to the software
// renderer of MemoryImage.
#include "engine/graphics/dd_image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/graphics/dd_interface.h"
#include "engine/graphics/display_blend.h"
#include "engine/graphics/geometry_clip.h"
#include "engine/graphics/native_texture.h"
#include "engine/graphics/pixel_blend.h"
#include "engine/graphics/raster.h"

namespace vantor {

namespace {

// Turns the engine's radians into the renderer's degrees in BltRotated.
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Only additive drawing gets its own mode; every other draw mode is ordinary alpha blending.
SDL_BlendMode BlendModeFor(int drawMode) {
  return drawMode == DRAWMODE_ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Clamps instead of wrapping, so 300 becomes 255 and -5 becomes 0.
Uint8 Channel(int value) {
  return Uint8(std::clamp(value, 0, 255));
}

// The renderer converts coordinates to int internally: anything this far out
// draws nothing rather than overflow there.
constexpr float kRenderRange = 16777216.0f;
// isfinite rejects NaN and infinities along with values beyond the range.
bool InRenderRange(float v) {
  return std::isfinite(v) && std::abs(v) <= kRenderRange;
}

// Every pixel a copy to `dest` may change, turned by the angle about the
// centre (relative to dest; its middle when none): with a pixel to spare
// for the renderer's rounding, and a turned copy bounded by the circle
// through its corners.
Rect ReachOf(const SDL_FRect& dest, double angleDegrees, const SDL_FPoint* centre) {
  // An unturned copy floors and ceils its edges and widens by a pixel on each side. Example: x
  // 10.5 and width 4 give x 9 and width ceil(14.5) + 2 - 9 = 8.
  if (angleDegrees == 0.0) {
    const int x = int(std::floor(dest.x)) - 1, y = int(std::floor(dest.y)) - 1;
    return Rect(x, y, int(std::ceil(dest.x + dest.w)) + 2 - x, int(std::ceil(dest.y + dest.h)) + 2 - y);
  }
  // cx, cy is the turning centre in target coordinates. far and down are the distances to the
  // farthest edges, so radius is the distance to the farthest corner plus two pixels.
  const float cx = dest.x + (centre != nullptr ? centre->x : dest.w / 2.0f);
  const float cy = dest.y + (centre != nullptr ? centre->y : dest.h / 2.0f);
  const float far = std::max(std::abs(cx - dest.x), std::abs(dest.x + dest.w - cx));
  const float down = std::max(std::abs(cy - dest.y), std::abs(dest.y + dest.h - cy));
  const float radius = std::sqrt(far * far + down * down) + 2.0f;
  const int x = int(std::floor(cx - radius)), y = int(std::floor(cy - radius));
  return Rect(x, y, int(std::ceil(cx + radius)) + 1 - x, int(std::ceil(cy + radius)) + 1 - y);
}

SDL_Color ToSdl(const blend::Tint& t) {
  return SDL_Color{Uint8(t.r), Uint8(t.g), Uint8(t.b), Uint8(t.a)};
}

}  // namespace

DDImage::DDImage(DDInterface* display) : mDisplay(display) {}

DDImage::~DDImage() = default;

// The pending copy and the tile states describe the old texture, so they are dropped. mTargetNewer
// makes the next GetBits read the new texture back.
void DDImage::SetTargetTexture(SDL_Texture* texture, int width, int height) {
  mPending.clear();
  mTiles.clear();
  mTilesAcross = 0;
  mAnyWaiting = false;
  mTarget = texture;
  mWidth = width;
  mHeight = height;
  mBits.clear();
  mTargetNewer = true;
}

// The target pointer is cleared so GetTargetTexture takes the layer's texture.
void DDImage::SetLayerTexture(std::unique_ptr<NativeTexture> texture, int width, int height) {
  SetTargetTexture(nullptr, width, height);
  mLayer = std::move(texture);
}

SDL_Texture* DDImage::GetTargetTexture() const {
  return mLayer ? mLayer->GetTexture() : mTarget;
}

// Only when this is true do the drawing calls below go to the renderer; otherwise each call falls
// back to MemoryImage.
bool DDImage::IsRenderTarget() const {
  return GetTargetTexture() != nullptr && mDisplay != nullptr && mDisplay->GetRenderer() != nullptr;
}

void DDImage::LockSurface() {
  if (mDisplay != nullptr) mDisplay->GetLock().lock();
}

void DDImage::UnlockSurface() {
  if (mDisplay != nullptr) mDisplay->GetLock().unlock();
}

// Waiting tiles blended under the old setting are written back before the setting changes.
void DDImage::SetOwnBlending(bool on) {
  FinishDrawing();
  mOwnBlending = on;
}

// Each run of waiting tiles along a row of tiles goes back in one piece.
void DDImage::FinishDrawing() {
  if (!mAnyWaiting) return;
  mAnyWaiting = false;
  const bool target = IsRenderTarget();
  // Tile states: Stale means mPending does not hold the texture's pixels there. Waiting means
  // mPending holds own blends the texture lacks. Current means the two match.
  const int tilesDown = int(mTiles.size()) / std::max(mTilesAcross, 1);
  for (int ty = 0; ty < tilesDown; ++ty) {
    Tile* row = &mTiles[size_t(ty) * size_t(mTilesAcross)];
    for (int tx = 0; tx < mTilesAcross;) {
      if (row[tx] != Tile::Waiting) {
        ++tx;
        continue;
      }
      const int first = tx;
      while (tx < mTilesAcross && row[tx] == Tile::Waiting) row[tx++] = Tile::Current;
      const Rect area = Rect(first * kTile, ty * kTile, (tx - first) * kTile, kTile).Intersection(GetRect());
      if (!target || area.IsEmpty()) continue;
      SDL_Rect r{area.mX, area.mY, area.mWidth, area.mHeight};
      // One upload per run. The pitch is the full row, mWidth*4 bytes, starting at the run's
      // corner in mPending.
      SDL_UpdateTexture(GetTargetTexture(), &r, &mPending[size_t(area.mY) * size_t(mWidth) + size_t(area.mX)],
                        mWidth * 4);
    }
  }
}

// Gives a half-open range of tiles: the start rounds down and the end rounds up. With 64-pixel
// tiles, x 70 and width 100 give x0 1 and x1 ceil(170/64) = 3.
DDImage::TileSpan DDImage::TilesOf(const Rect& area) const {
  return {area.mX / kTile, area.mY / kTile, int((area.Right() + kTile - 1) / kTile),
          int((area.Bottom() + kTile - 1) / kTile)};
}

// Called before the renderer draws over an area, so the pending copy is read again before the next
// own blend there.
void DDImage::ForgetTiles(const Rect& area) {
  const Rect inside = area.Intersection(GetRect());
  if (mTiles.empty() || inside.IsEmpty()) return;
  const TileSpan span = TilesOf(inside);
  for (int ty = span.y0; ty < span.y1; ++ty)
    std::fill(&mTiles[size_t(ty) * size_t(mTilesAcross) + size_t(span.x0)],
              &mTiles[size_t(ty) * size_t(mTilesAcross) + size_t(span.x1)], Tile::Stale);
}

// Also clears the waiting flag, so own blends not yet written back are dropped.
void DDImage::ForgetAllTiles() {
  std::fill(mTiles.begin(), mTiles.end(), Tile::Stale);
  mAnyWaiting = false;
}

// Reads the texture into mPending at the same place; a pitch of mWidth*4 keeps rows aligned with
// the full-width buffer. The render target is switched when needed and left switched.
void DDImage::ReadTarget(const Rect& area) {
  if (area.IsEmpty()) return;
  SDL_Renderer* renderer = mDisplay->GetRenderer();
  if (SDL_GetRenderTarget(renderer) != GetTargetTexture()) SDL_SetRenderTarget(renderer, GetTargetTexture());
  SDL_Rect r{area.mX, area.mY, area.mWidth, area.mHeight};
  SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888,
                       &mPending[size_t(area.mY) * size_t(mWidth) + size_t(area.mX)], mWidth * 4);
}

// Reads each run of stale tiles the area touches along a row of tiles in
// one piece; the area's tiles are then waiting, as the caller blends there.
void DDImage::CoverPending(const Rect& area) {
  // The pending buffer and tile grid are created at the first own blend. They are sized to cover
  // the image, with partial tiles at the right and bottom edges.
  if (mTiles.empty()) {
    mPending.resize(size_t(mWidth) * size_t(mHeight));
    mTilesAcross = (mWidth + kTile - 1) / kTile;
    mTiles.assign(size_t(mTilesAcross) * size_t((mHeight + kTile - 1) / kTile), Tile::Stale);
  }
  const TileSpan span = TilesOf(area);
  for (int ty = span.y0; ty < span.y1; ++ty) {
    Tile* row = &mTiles[size_t(ty) * size_t(mTilesAcross)];
    for (int tx = span.x0; tx < span.x1;) {
      // Waiting or current tiles are only marked waiting; only runs of stale tiles are read from
      // the texture.
      if (row[tx] != Tile::Stale) {
        row[tx++] = Tile::Waiting;
        continue;
      }
      const int first = tx;
      while (tx < span.x1 && row[tx] == Tile::Stale) row[tx++] = Tile::Waiting;
      ReadTarget(Rect(first * kTile, ty * kTile, (tx - first) * kTile, kTile).Intersection(GetRect()));
    }
  }
  mAnyWaiting = true;
}

// Blends an unscaled, unturned copy in memory, into mPending, instead of through the renderer.
// Returns false to leave the copy to the renderer, and true when it is done, including when
// nothing falls inside the clip.
bool DDImage::BlendCopyHere(Image* source, const SDL_FRect& dest, const Rect& srcRect, const Rect& clip,
                            const Color& color, int drawMode) {
  // Own blending must be on and alpha enabled on the display. The display then decides, for each
  // modulation, whether it can blend here.
  if (!mOwnBlending || mDisplay->IsAlphaDisabled()) return false;
  const display_blend::Modulation modulation{Channel(color.mRed), Channel(color.mGreen), Channel(color.mBlue),
                                             Channel(color.mAlpha), drawMode == DRAWMODE_ADDITIVE};
  if (!mDisplay->BlendsHere(modulation)) return false;
  auto* src = dynamic_cast<MemoryImage*>(source);
  // The source must be a MemoryImage other than this one, and it must contain the whole source
  // rectangle, since its bits are read directly.
  if (src == nullptr || src == this || !src->GetRect().ContainsRect(srcRect)) return false;
  // A layer's pixels live on the display: the renderer draws it from there.
  if (auto* layer = dynamic_cast<DDImage*>(src); layer != nullptr && layer->IsRenderTarget()) return false;
  // Only one-to-one copies are blended here; any scaling goes to the renderer.
  if (dest.w != float(srcRect.mWidth) || dest.h != float(srcRect.mHeight)) return false;
  // An opaque picture the renderer copies row by row at memory speed; only
  // pictures with clear or partly clear pixels cost it more.
  if (display_blend::IsPlain(modulation) && !src->mHasTrans && !src->mHasAlpha) return false;
  const uint32_t* bits = src->GetBits();
  if (bits == nullptr) return false;
  // Where the renderer would put it: its corner truncated toward zero.
  const int x = int(dest.x), y = int(dest.y);
  // Clipped to the clip and to the image. The source offset below moves by as much as the clipping
  // cut from the left and top: x -3 with a clip starting at 0 reads from 3 pixels into srcRect.
  const Rect area = Rect(x, y, srcRect.mWidth, srcRect.mHeight).Intersection(clip).Intersection(GetRect());
  if (area.IsEmpty()) return true;
  // Stale tiles under the area are read first, so the blend works on the texture's current pixels.
  CoverPending(area);
  // Tells GetBits that its copy in mBits no longer matches.
  mTargetNewer = true;
  const int fromX = srcRect.mX + area.mX - x, fromY = srcRect.mY + area.mY - y;
  const uint32_t* from = bits + size_t(fromY) * size_t(src->mWidth) + size_t(fromX);
  uint32_t* to = &mPending[size_t(area.mY) * size_t(mWidth) + size_t(area.mX)];
  const MemoryImage::VisibleArea* visible = src->GetVisibleArea();
  if (visible == nullptr) {
    display_blend::BlendRows(to, mWidth, from, src->mWidth, area.mWidth, area.mHeight, modulation);
    return true;
  }
  // Row by row, only from the row's first visible pixel to its last.
  for (int row = 0; row < area.mHeight; ++row) {
    // Each source row gives a range of visible columns. It is moved into area columns and clamped
    // to the area; rows with nothing visible are skipped.
    const auto [first, last] = visible->mRows[size_t(fromY + row)];
    const int begin = std::max(first - fromX, 0), end = std::min(last - fromX, area.mWidth);
    if (begin >= end) continue;
    display_blend::BlendRows(to + size_t(row) * size_t(mWidth) + size_t(begin), mWidth,
                             from + size_t(row) * size_t(src->mWidth) + size_t(begin), src->mWidth, end - begin, 1,
                             modulation);
  }
  return true;
}

// Reads the whole texture back only when something was drawn since the last read. Waiting tiles
// are written back first, so the read includes own blends. The clip is cleared for the read; every
// drawing call sets its own clip again in BeginDraw.
uint32_t* DDImage::GetBits() {
  if (!IsRenderTarget()) return MemoryImage::GetBits();
  FinishDrawing();
  if (mWidth <= 0 || mHeight <= 0) return nullptr;
  if (mTargetNewer || mBits.size() != size_t(mWidth) * size_t(mHeight)) {
    mBits.resize(size_t(mWidth) * size_t(mHeight));
    SDL_Renderer* renderer = mDisplay->GetRenderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, GetTargetTexture());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, mBits.data(), mWidth * 4);
    // The caller's render target is put back after the read.
    SDL_SetRenderTarget(renderer, previous);
    mTargetNewer = false;
    // Calls the base class and not this class's BitsChanged, so the pixels just read are not
    // uploaded straight back to the texture.
    MemoryImage::BitsChanged();
  }
  return mBits.data();
}

// For callers that changed mBits directly. Every tile becomes stale because mPending no longer
// matches, and the whole buffer is uploaded when it covers the full image.
void DDImage::BitsChanged() {
  ForgetAllTiles();
  if (IsRenderTarget() && mBits.size() == size_t(mWidth) * size_t(mHeight)) {
    SDL_UpdateTexture(GetTargetTexture(), nullptr, mBits.data(), mWidth * 4);
    mTargetNewer = false;
  }
  MemoryImage::BitsChanged();
}

// Every renderer draw passes through here. Waiting own blends are written back first, so they lie
// under the new draw. Tiles the draw may reach within the clip become stale. The renderer then
// targets this texture, clipped. Returns null when the clip misses the image, so callers skip the
// draw.
SDL_Renderer* DDImage::BeginDraw(const Rect& clip, const Rect& reach) {
  Rect area = clip.Intersection(GetRect());
  if (area.IsEmpty()) return nullptr;
  FinishDrawing();
  ForgetTiles(area.Intersection(reach));
  SDL_Renderer* renderer = mDisplay->GetRenderer();
  if (SDL_GetRenderTarget(renderer) != GetTargetTexture()) SDL_SetRenderTarget(renderer, GetTargetTexture());
  SDL_Rect sdlClip{area.mX, area.mY, area.mWidth, area.mHeight};
  SDL_RenderSetClipRect(renderer, &sdlClip);
  mTargetNewer = true;
  return renderer;
}

// Returns the source texture with tint, alpha, blend mode and scale mode set. Returns null when
// the source is not a MemoryImage, does not contain srcRect, or has no texture.
SDL_Texture* DDImage::PrepareSource(Image* source, const Rect& srcRect, const Color& color, int drawMode,
                                    bool smooth) {
  auto* src = dynamic_cast<MemoryImage*>(source);
  if (src == nullptr || !src->GetRect().ContainsRect(srcRect)) return nullptr;
  if (src == this) {
    // A texture cannot be drawn onto itself: draw from a snapshot.
    if (!mSelfCopy) mSelfCopy = std::make_unique<MemoryImage>();
    // GetBits writes back waiting tiles and reads the texture, so the snapshot shows the image as
    // it now looks.
    mSelfCopy->SetBits(GetBits(), mWidth, mHeight, false);
    src = mSelfCopy.get();
  }
  auto* layer = dynamic_cast<DDImage*>(src);
  const bool fromLayer =
      layer != nullptr && layer != this && layer->IsRenderTarget() && layer->GetDisplay() == mDisplay;
  // Another layer's own blends are written into its texture before that texture is used as a
  // source.
  if (fromLayer) layer->FinishDrawing();
  SDL_Texture* texture = fromLayer ? layer->GetTargetTexture() : mDisplay->GetTexture(src);
  if (texture == nullptr) return nullptr;
  // A layer's pixels already hold what was composed under them, to the
  // alpha the renderer's blending left: blending them again would shift them.
  SDL_SetTextureBlendMode(texture, fromLayer ? SDL_BLENDMODE_NONE : BlendModeFor(drawMode));
  SDL_SetTextureColorMod(texture, Channel(color.mRed), Channel(color.mGreen), Channel(color.mBlue));
  SDL_SetTextureAlphaMod(texture, Channel(color.mAlpha));
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

void DDImage::FillRect(const Rect& rect, const Color& color, int drawMode) {
  // A fill with zero alpha changes nothing, so BeginDraw is skipped and no tiles go stale.
  if (!IsRenderTarget()) return MemoryImage::FillRect(rect, color, drawMode);
  Rect area = rect.Intersection(GetRect());
  SDL_Renderer* renderer = color.mAlpha > 0 ? BeginDraw(area, area) : nullptr;
  if (renderer == nullptr) return;
  SDL_SetRenderDrawBlendMode(renderer, BlendModeFor(drawMode));
  SDL_SetRenderDrawColor(renderer, Channel(color.mRed), Channel(color.mGreen), Channel(color.mBlue),
                         Channel(color.mAlpha));
  SDL_Rect r{area.mX, area.mY, area.mWidth, area.mHeight};
  SDL_RenderFillRect(renderer, &r);
}

// Four fills that never overlap, so translucent corners are blended once.
void DDImage::DrawRect(const Rect& rect, const Color& color, int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::DrawRect(rect, color, drawMode);
  // Width and height are outer distances: the top and bottom rows are mWidth + 1 long. The sides
  // start one row down and are mHeight - 1 tall, so no corner is filled twice. A rect of height 0
  // draws only its top row.
  if (rect.mWidth < 0 || rect.mHeight < 0 || rect.Right() > INT_MAX || rect.Bottom() > INT_MAX) return;
  FillRect(Rect(rect.mX, rect.mY, rect.mWidth + 1, 1), color, drawMode);
  if (rect.mHeight > 0) FillRect(Rect(rect.mX, int(rect.Bottom()), rect.mWidth + 1, 1), color, drawMode);
  FillRect(Rect(rect.mX, rect.mY + 1, 1, rect.mHeight - 1), color, drawMode);
  if (rect.mWidth > 0) FillRect(Rect(int(rect.Right()), rect.mY + 1, 1, rect.mHeight - 1), color, drawMode);
}

// Blend mode none writes transparent black outright instead of blending over the pixels.
void DDImage::ClearRect(const Rect& rect) {
  if (!IsRenderTarget()) return MemoryImage::ClearRect(rect);
  Rect area = rect.Intersection(GetRect());
  SDL_Renderer* renderer = BeginDraw(area, area);
  if (renderer == nullptr) return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_Rect r{area.mX, area.mY, area.mWidth, area.mHeight};
  SDL_RenderFillRect(renderer, &r);
}

void DDImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::DrawLine(x1, y1, x2, y2, color, drawMode);
  DrawLinePixels(x1, y1, x2, y2, color, drawMode, false);
}

void DDImage::DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::DrawLineAA(x1, y1, x2, y2, color, drawMode);
  DrawLinePixels(x1, y1, x2, y2, color, drawMode, true);
}

// The same pixel walks as the software renderer, so both touch the same pixels.
void DDImage::DrawLinePixels(double x1, double y1, double x2, double y2, const Color& color, int drawMode,
                             bool antiAliased) {
  // The line is clipped to the image first; a line wholly outside returns before any tile goes
  // stale.
  if (color.mAlpha <= 0 || !raster::ClipLine(x1, y1, x2, y2, GetRect())) return;
  // The whole image is the reach because the pixels are known only after the walk.
  SDL_Renderer* renderer = BeginDraw(GetRect(), GetRect());
  if (renderer == nullptr) return;
  std::vector<CoveredPixel> pixels;
  if (antiAliased)
    raster::WalkLineAA(x1, y1, x2, y2, [&](int x, int y, int coverage) {
      pixels.push_back({x, y, coverage});
    });
  else
    raster::WalkLine(int(std::floor(x1)), int(std::floor(y1)), int(std::floor(x2)), int(std::floor(y2)),
                     [&](int x, int y) {
                       pixels.push_back({x, y, 255});
                     });
  DrawCoveredPixels(renderer, pixels, color, drawMode);
}

void DDImage::FillScanLines(const Span* spans, int count, const Color& color, int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::FillScanLines(spans, count, color, drawMode);
  // Null spans or zero alpha draw nothing and leave the tiles alone.
  SDL_Renderer* renderer = spans != nullptr && color.mAlpha > 0 ? BeginDraw(GetRect(), GetRect()) : nullptr;
  if (renderer == nullptr) return;
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < count; ++i) {
    // Each span is one row of pixels. Parts outside the image are dropped before one batched fill.
    Rect area = Rect(spans[i].mX, spans[i].mY, spans[i].mWidth, 1).Intersection(GetRect());
    if (!area.IsEmpty()) rects.push_back(SDL_Rect{area.mX, area.mY, area.mWidth, 1});
  }
  SDL_SetRenderDrawBlendMode(renderer, BlendModeFor(drawMode));
  SDL_SetRenderDrawColor(renderer, Channel(color.mRed), Channel(color.mGreen), Channel(color.mBlue),
                         Channel(color.mAlpha));
  SDL_RenderFillRects(renderer, rects.data(), int(rects.size()));
}

void DDImage::FillScanLinesWithCoverage(const Span* spans, int count, const Color& color, int drawMode,
                                        const uint8_t* coverage, int coverX, int coverY, int coverWidth,
                                        int coverHeight) {
  if (!IsRenderTarget())
    return MemoryImage::FillScanLinesWithCoverage(spans, count, color, drawMode, coverage, coverX, coverY,
                                                  coverWidth, coverHeight);
  SDL_Renderer* renderer =
      spans != nullptr && coverage != nullptr && color.mAlpha > 0 ? BeginDraw(GetRect(), GetRect()) : nullptr;
  if (renderer == nullptr) return;
  Rect coverRect(coverX, coverY, coverWidth, coverHeight);
  std::vector<CoveredPixel> pixels;
  // Coverage comes from a byte map coverWidth wide with its corner at coverX, coverY. Spans are
  // clipped to that map so reads stay inside it: pixel (12, 7) with corner (10, 5) and width 20
  // reads entry 2*20 + 2 = 42.
  for (int i = 0; i < count; ++i) {
    Rect area =
        Rect(spans[i].mX, spans[i].mY, spans[i].mWidth, 1).Intersection(GetRect()).Intersection(coverRect);
    for (int x = area.mX; x < area.mX + area.mWidth && area.mHeight > 0; ++x)
      pixels.push_back(
          {x, area.mY, coverage[size_t(area.mY - coverY) * size_t(coverWidth) + size_t(x - coverX)]});
  }
  DrawCoveredPixels(renderer, pixels, color, drawMode);
}

// Pixels of equal coverage share one blend colour, so each group is one
// point-drawing call (lines have a few dozen coverage values at most).
void DDImage::DrawCoveredPixels(SDL_Renderer* renderer, const std::vector<CoveredPixel>& pixels,
                                const Color& color, int drawMode) {
  // 256 buckets indexed by coverage. Coverage 0 is dropped, and larger values are capped at 255.
  std::vector<SDL_Point> byCoverage[256];
  for (const CoveredPixel& p : pixels)
    if (p.coverage > 0) byCoverage[std::min(p.coverage, 255)].push_back(SDL_Point{p.x, p.y});
  SDL_SetRenderDrawBlendMode(renderer, BlendModeFor(drawMode));
  for (int coverage = 1; coverage < 256; ++coverage) {
    const std::vector<SDL_Point>& points = byCoverage[coverage];
    if (points.empty()) continue;
    // Alpha is the colour's alpha scaled by the coverage through Mul255, so alpha 255 at coverage
    // 128 gives about 128.
    SDL_SetRenderDrawColor(renderer, Channel(color.mRed), Channel(color.mGreen), Channel(color.mBlue),
                           Uint8(blend::Mul255(Channel(color.mAlpha), uint32_t(coverage))));
    SDL_RenderDrawPoints(renderer, points.data(), int(points.size()));
  }
}

void DDImage::CopyEx(Image* source, const SDL_FRect& dest, const Rect& srcRect, const Rect& clip,
                     const Color& color, int drawMode, bool smooth, double angleDegrees,
                     const SDL_FPoint* centre, SDL_RendererFlip flip) {
  // !(dest.w > 0) also rejects a NaN width or height.
  if (srcRect.IsEmpty() || !(dest.w > 0) || !(dest.h > 0)) return;
  if (!InRenderRange(dest.x) || !InRenderRange(dest.y) || !InRenderRange(dest.w) || !InRenderRange(dest.h))
    return;
  // SDL's software renderer scales through a temporary surface of the whole
  // destination size; a stretch far larger than the image goes as two triangles,
  // which are drawn only where they meet the clip.
  if (angleDegrees == 0.0 && double(dest.w) * dest.h > 4.0 * mWidth * mHeight) {
    // The quad path takes a stretch whose destination area is more than four times this image's
    // area. The corners go top-left, top-right, bottom-right, bottom-left, as DrawTexturedQuad
    // expects.
    Vector2 corners[4] = {{dest.x, dest.y},
                          {dest.x + dest.w, dest.y},
                          {dest.x + dest.w, dest.y + dest.h},
                          {dest.x, dest.y + dest.h}};
    DrawTexturedQuad(source, corners, srcRect, flip == SDL_FLIP_HORIZONTAL, clip, color, drawMode, smooth);
    return;
  }
  // Only an unturned, unflipped copy may be trimmed or blended in memory.
  const bool straight = angleDegrees == 0.0 && flip == SDL_FLIP_NONE;
  SDL_FRect to = dest;
  Rect from = srcRect;
  // A false result means nothing visible is left, which ends the copy.
  if (straight && !TrimToVisible(source, to, from)) return;
  if (straight && BlendCopyHere(source, to, from, clip, color, drawMode)) return;
  // The source first: reading this image back for a self-copy must not count as
  // the draw that follows.
  SDL_Texture* texture = PrepareSource(source, from, color, drawMode, smooth);
  // The reach is the destination's bounds, turned when there is an angle, so only tiles there go
  // stale.
  SDL_Renderer* renderer = texture != nullptr ? BeginDraw(clip, ReachOf(to, angleDegrees, centre)) : nullptr;
  if (renderer == nullptr) return;
  SDL_Rect src{from.mX, from.mY, from.mWidth, from.mHeight};
  if (straight)
    SDL_RenderCopyF(renderer, texture, &src, &to);
  else
    SDL_RenderCopyExF(renderer, texture, &src, &to, angleDegrees, centre, flip);
}

// The software renderer puts an unscaled copy at its corner truncated toward
// zero and leaves every pixel under a source pixel of alpha 0 as it was,
// blended or added, tinted or not: the copy of the visible rectangle alone,
// at the whole-pixel corner it lands on, changes the same pixels the same
// way. Other renderers place fractional corners themselves, so they get the
// copy as it was asked for.
bool DDImage::TrimToVisible(Image* source, SDL_FRect& dest, Rect& srcRect) {
  // Scaling, own blending switched off, or a renderer other than the software one leaves the copy
  // as it is.
  if (!mOwnBlending || !mDisplay->IsSoftwareRenderer() || dest.w != float(srcRect.mWidth) || dest.h != float(srcRect.mHeight))
    return true;
  auto* src = dynamic_cast<MemoryImage*>(source);
  if (src == nullptr || src == this || !src->GetRect().ContainsRect(srcRect)) return true;
  // A layer's pixels live on the display: reading them back costs more than it saves.
  if (auto* layer = dynamic_cast<DDImage*>(src); layer != nullptr && layer->IsRenderTarget()) return true;
  const MemoryImage::VisibleArea* visible = src->GetVisibleArea();
  if (visible == nullptr) return true;
  const Rect kept = visible->mBounds.Intersection(srcRect);
  // The source rectangle is entirely clear, so there is nothing to draw.
  if (kept.IsEmpty()) return false;
  if (kept.mX == srcRect.mX && kept.mY == srcRect.mY && kept.mWidth == srcRect.mWidth &&
      kept.mHeight == srcRect.mHeight)
    return true;
  // The new corner is the truncated old corner moved by what was cut off: x 10.7, srcRect x 0 and
  // kept x 3 give dest x 13.
  dest = SDL_FRect{float(int(dest.x) + kept.mX - srcRect.mX), float(int(dest.y) + kept.mY - srcRect.mY),
                   float(kept.mWidth), float(kept.mHeight)};
  srcRect = kept;
  return true;
}

void DDImage::Blt(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::Blt(source, x, y, srcRect, color, drawMode);
  SDL_FRect dest{float(x), float(y), float(srcRect.mWidth), float(srcRect.mHeight)};
  CopyEx(source, dest, srcRect, GetRect(), color, drawMode, false, 0.0, nullptr, SDL_FLIP_NONE);
}

void DDImage::BltF(Image* source, float x, float y, const Rect& srcRect, const Rect& clip, const Color& color,
                   int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::BltF(source, x, y, srcRect, clip, color, drawMode);
  SDL_FRect dest{x, y, float(srcRect.mWidth), float(srcRect.mHeight)};
  CopyEx(source, dest, srcRect, clip, color, drawMode, false, 0.0, nullptr, SDL_FLIP_NONE);
}

void DDImage::BltRotated(Image* source, float x, float y, const Rect& srcRect, const Rect& clip,
                         const Color& color, int drawMode, double angle, float cx, float cy, bool smooth) {
  if (!IsRenderTarget())
    return MemoryImage::BltRotated(source, x, y, srcRect, clip, color, drawMode, angle, cx, cy, smooth);
  SDL_FRect dest{x, y, float(srcRect.mWidth), float(srcRect.mHeight)};
  SDL_FPoint centre{cx, cy};
  // The renderer turns clockwise for positive degrees; the engine counter-clockwise.
  CopyEx(source, dest, srcRect, clip, color, drawMode, smooth, -angle * kDegreesPerRadian, &centre,
         SDL_FLIP_NONE);
}

void DDImage::StretchBlt(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                         const Color& color, int drawMode, bool fastStretch) {
  if (!IsRenderTarget())
    return MemoryImage::StretchBlt(source, destRect, srcRect, clip, color, drawMode, fastStretch);
  SDL_FRect dest{float(destRect.mX), float(destRect.mY), float(destRect.mWidth), float(destRect.mHeight)};
  // The clip is also narrowed to destRect. fastStretch off means linear sampling.
  CopyEx(source, dest, srcRect, clip.Intersection(destRect), color, drawMode, !fastStretch, 0.0, nullptr,
         SDL_FLIP_NONE);
}

void DDImage::BltMirror(Image* source, int x, int y, const Rect& srcRect, const Color& color, int drawMode) {
  if (!IsRenderTarget()) return MemoryImage::BltMirror(source, x, y, srcRect, color, drawMode);
  SDL_FRect dest{float(x), float(y), float(srcRect.mWidth), float(srcRect.mHeight)};
  CopyEx(source, dest, srcRect, GetRect(), color, drawMode, false, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
}

void DDImage::StretchBltMirror(Image* source, const Rect& destRect, const Rect& srcRect, const Rect& clip,
                               const Color& color, int drawMode, bool fastStretch) {
  if (!IsRenderTarget())
    return MemoryImage::StretchBltMirror(source, destRect, srcRect, clip, color, drawMode, fastStretch);
  SDL_FRect dest{float(destRect.mX), float(destRect.mY), float(destRect.mWidth), float(destRect.mHeight)};
  CopyEx(source, dest, srcRect, clip.Intersection(destRect), color, drawMode, !fastStretch, 0.0, nullptr,
         SDL_FLIP_HORIZONTAL);
}

void DDImage::BltMatrix(Image* source, float x, float y, const Matrix3& matrix, const Rect& clip,
                        const Color& color, int drawMode, const Rect& srcRect, bool blend) {
  if (!IsRenderTarget())
    return MemoryImage::BltMatrix(source, x, y, matrix, clip, color, drawMode, srcRect, blend);
  // The source rectangle's corners, centred on its centre, through the matrix.
  float hw = float(srcRect.mWidth) / 2.0f, hh = float(srcRect.mHeight) / 2.0f;
  const float cornerX[4] = {-hw, hw, hw, -hw}, cornerY[4] = {-hh, -hh, hh, hh};
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) {
    // Each corner is transformed relative to the source centre and then moved by x, y, so x, y is
    // where the source centre lands.
    corners[i] = matrix * Vector2{cornerX[i], cornerY[i]};
    corners[i].mX += x;
    corners[i].mY += y;
  }
  DrawTexturedQuad(source, corners, srcRect, false, clip, color, drawMode, blend);
}

// Corners in the order top-left, top-right, bottom-right, bottom-left of the source.
void DDImage::DrawTexturedQuad(Image* source, const Vector2 corners[4], const Rect& srcRect, bool mirror,
                               const Rect& clip, const Color& color, int drawMode, bool smooth) {
  auto* src = dynamic_cast<MemoryImage*>(source);
  if (src == nullptr || srcRect.IsEmpty() || !src->GetRect().ContainsRect(srcRect)) return;
  // Texture coordinates are fractions of the whole source image: srcRect x 16 in a 64-wide image
  // gives u0 0.25.
  float u0 = float(srcRect.mX) / float(src->mWidth), u1 = float(srcRect.Right()) / float(src->mWidth);
  float v0 = float(srcRect.mY) / float(src->mHeight), v1 = float(srcRect.Bottom()) / float(src->mHeight);
  // Mirroring swaps the left and right texture coordinates, not the corners.
  if (mirror) std::swap(u0, u1);
  const float cornerU[4] = {u0, u1, u1, u0}, cornerV[4] = {v0, v0, v1, v1};
  TriVertex quad[4];
  for (int i = 0; i < 4; ++i)
    quad[i] = TriVertex{corners[i].mX, corners[i].mY, cornerU[i], cornerV[i], 0xFFFFFFFF};
  // The two triangles split the quad along its top-left to bottom-right diagonal.
  const TriVertex triangles[2][3] = {{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}};
  BltTrianglesTex(source, triangles, 2, clip, color, drawMode, 0.0f, 0.0f, smooth);
}

void DDImage::BltTrianglesTex(Image* texture, const TriVertex (*vertices)[3], int numTriangles,
                              const Rect& clip, const Color& color, int drawMode, float tx, float ty,
                              bool blend) {
  if (!IsRenderTarget())
    return MemoryImage::BltTrianglesTex(texture, vertices, numTriangles, clip, color, drawMode, tx, ty,
                                        blend);
  if (vertices == nullptr || numTriangles <= 0 || texture == nullptr) return;
  // The texture is prepared untinted, with white. The colour is applied per vertex, multiplied
  // into each vertex's own packed colour.
  SDL_Texture* sdlTexture = PrepareSource(texture, texture->GetRect(), Color::White, drawMode, blend);
  if (sdlTexture == nullptr) return;
  blend::Tint tint(color);
  Rect area = clip.Intersection(GetRect());
  std::vector<SDL_Vertex> out;
  out.reserve(size_t(numTriangles) * 3);
  for (int t = 0; t < numTriangles; ++t) {
    SDL_Vertex triangle[3];
    bool usable = true;
    for (int i = 0; i < 3; ++i) {
      const TriVertex& v = vertices[t][i];
      float x = v.x + tx, y = v.y + ty;
      // A triangle with any out-of-range or non-finite value is dropped whole.
      usable = usable && InRenderRange(x) && InRenderRange(y) && std::isfinite(v.u) && std::isfinite(v.v);
      // Color(v.color) reads 0xAARRGGBB, and a zero alpha byte there means opaque, not
      // transparent.
      triangle[i] = SDL_Vertex{{x, y}, ToSdl(blend::Tint(Color(v.color)) * tint), {v.u, v.v}};
    }
    // Triangles are cut to the clip first, so the renderer gets only geometry inside it.
    if (usable) AppendClippedTriangle(triangle, area, out);
  }
  if (out.empty()) return;
  // The bounds of all clipped vertices give the reach, so only tiles the geometry covers go stale.
  float left = out[0].position.x, right = left, top = out[0].position.y, bottom = top;
  for (const SDL_Vertex& v : out) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  SDL_Renderer* renderer = BeginDraw(clip, ReachOf(SDL_FRect{left, top, right - left, bottom - top}, 0.0, nullptr));
  if (renderer == nullptr) return;
  SDL_RenderGeometry(renderer, sdlTexture, out.data(), int(out.size()), nullptr, 0);
}

}  // namespace vantor
