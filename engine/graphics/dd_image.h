// An image that can live in the display. The back buffer is a DDImage with a
// render target: drawing onto it goes through the display's renderer, with
// the source images' display copies. Any other DDImage keeps its pixels in
// memory, draws in software like a MemoryImage and gets a display copy when it
// is drawn onto the back buffer.
//
// On SDL's software renderer the back buffer blends tinted and additive
// copies itself: those cost that renderer several times a plain copy per
// pixel, and a busy board draws thousands of them (particles). They go into
// a copy of the back buffer's pixels kept here, tile by tile: a tile is read
// from the renderer when a copy first touches it after the renderer drew
// there, and put back, with every tile blended since, before the renderer
// draws again, anyone reads the pixels, a paint pass ends or the frame is
// presented. Particles and the pictures between their layers touch small
// parts of the screen each, so this moves far fewer pixels to and fro than
// keeping one rectangle round all of them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/memory_image.h"

namespace vantor {

class DDInterface;
class NativeTexture;

class DDImage : public MemoryImage {
 public:
  explicit DDImage(DDInterface* display);
  ~DDImage() override;
  DDImage(const DDImage&) = delete;
  DDImage& operator=(const DDImage&) = delete;

  DDInterface* GetDisplay() const { return mDisplay; }
  // The render-target texture when this image is the back buffer or a layer,
  // else none.
  SDL_Texture* GetTargetTexture() const;
  void SetTargetTexture(SDL_Texture* texture, int width, int height);
  // Makes this image a layer: a picture the renderer draws into, kept on the
  // display, that is drawn onto the back buffer as a texture of its own and
  // replaces the pixels it covers there (composed on a clear layer over an
  // opaque first picture, it is then to the pixel what its pieces drawn one
  // by one would have made). It stops being a target when the display
  // releases its textures.
  void SetLayerTexture(std::unique_ptr<NativeTexture> texture, int width, int height);
  bool IsRenderTarget() const;

  // Serialise a paint pass against other threads' image and surface work.
  void LockSurface();
  void UnlockSurface();

  // Puts pixels blended here back into the render target; cheap when none are
  // waiting. Every drawing and reading call does it first by itself.
  void FinishDrawing();
  // Tinted, additive and plain blended copies of pictures with clear parts
  // on a software renderer blended here, and copies narrowed to what they can
  // change (on by default); off, the renderer does them all as they were
  // asked for, as a reference for tests.
  void SetOwnBlending(bool on);

  // A render target reads its pixels back from the display; writing them and
  // calling BitsChanged puts them back.
  uint32_t* GetBits() override;
  void BitsChanged() override;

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

 private:
  // Makes this image the renderer's target with the clip (within the image);
  // none when nothing can be drawn. `reach` holds every pixel the draw may
  // change.
  SDL_Renderer* BeginDraw(const Rect& clip, const Rect& reach);
  // The source's texture set up for a draw, or none when it cannot be drawn.
  SDL_Texture* PrepareSource(Image* source, const Rect& srcRect, const Color& color, int drawMode,
                             bool smooth);
  // Blends one colour into single pixels, each with its own coverage (alpha scale).
  struct CoveredPixel {
    int x, y, coverage;
  };
  void DrawLinePixels(double x1, double y1, double x2, double y2, const Color& color, int drawMode,
                      bool antiAliased);
  void DrawCoveredPixels(SDL_Renderer* renderer, const std::vector<CoveredPixel>& pixels, const Color& color,
                         int drawMode);
  // Blends a plain copy here when the renderer would take its slow path for
  // it; false when the renderer is to draw it.
  bool BlendCopyHere(Image* source, const SDL_FRect& dest, const Rect& srcRect, const Rect& clip,
                     const Color& color, int drawMode);
  // Narrows an unscaled upright copy to the source's visible rectangle where
  // that changes no pixel; false when nothing of it is visible.
  bool TrimToVisible(Image* source, SDL_FRect& dest, Rect& srcRect);
  // The tiles the area touches: [x0, x1) x [y0, y1).
  struct TileSpan {
    int x0, y0, x1, y1;
  };
  TileSpan TilesOf(const Rect& area) const;
  // Makes the pixels kept here current over the area, reading the tiles that
  // are not from the target.
  void CoverPending(const Rect& area);
  void ReadTarget(const Rect& area);
  // Tiles the renderer may draw on are no longer current here.
  void ForgetTiles(const Rect& area);
  void ForgetAllTiles();
  void DrawTexturedQuad(Image* source, const Vector2 corners[4], const Rect& srcRect, bool mirror,
                        const Rect& clip, const Color& color, int drawMode, bool smooth);
  void CopyEx(Image* source, const SDL_FRect& dest, const Rect& srcRect, const Rect& clip, const Color& color,
              int drawMode, bool smooth, double angleDegrees, const SDL_FPoint* centre,
              SDL_RendererFlip flip);

  DDInterface* mDisplay;
  SDL_Texture* mTarget = nullptr;  // the back buffer's, owned by the display
  std::unique_ptr<NativeTexture> mLayer;
  bool mTargetNewer = false;       // the renderer drew since the bits were read back
  // Where a texture of this image itself is drawn from while it is the target.
  std::unique_ptr<MemoryImage> mSelfCopy;
  // The target's pixels as blended here, by tiles of kTile x kTile pixels,
  // each Stale (the target may differ), Current (the same as the target) or
  // Waiting (blended here, newer than the target).
  static constexpr int kTile = 16;
  enum class Tile : uint8_t { Stale, Current, Waiting };
  bool mOwnBlending = true;
  std::vector<uint32_t> mPending;
  std::vector<Tile> mTiles;
  int mTilesAcross = 0;
  bool mAnyWaiting = false;
};

}  // namespace vantor
