// The display: the back buffer (a persistent render-target texture on the
// window's renderer), presenting it scaled and letterboxed into the window,
// the images' display copies (textures), the software cursor and the lock
// that serialises image and surface work between the loading thread and the
// main thread.
#pragma once

#include <SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/display_blend.h"
#include "engine/util/rect.h"

namespace vantor {

class NativeTexture;

// How the back buffer is scaled into a window or screen of another size.
enum class ScaleMode {
  // As large as fits, sharp (nearest pixels) when that is a whole multiple,
  // smooth otherwise.
  Fill = 0,
  // The largest whole multiple that fits (at least 1), always sharp; wider
  // borders. A window smaller than the picture still shrinks it, smoothly.
  WholeMultiples = 1,
};

// Where a width x height picture lands in an output of outWidth x outHeight
// pixels: the aspect kept, centred; `sharp` tells whether the scale is whole.
struct Presentation {
  Rect mRect;
  bool mSharp = false;
};
Presentation FitPresentation(int width, int height, int outWidth, int outHeight, ScaleMode mode);

class DDInterface final {
 public:
  // What Init gives. This display makes only Ok, CreateFail and SurfaceFail;
  // the rest keep their place and name for the message the application shows.
  enum class Result {
    Ok = 0,
    Fail = 1,
    CreateFail = 2,
    SurfaceFail = 3,
    ExclusiveFail = 4,
    DisplayChangeFail = 5,
    InvalidColorDepth = 6,
  };
  // The result's name as the failure message shows it ("RESULT_SURFACE_FAIL");
  // "RESULT_UNKNOWN" for a value outside the list.
  static const char* ResultName(Result result);

  DDInterface();
  // Shares the owner's lock, so one lock guards the display and what the owner
  // keeps of its images.
  explicit DDInterface(std::recursive_mutex& lock);
  ~DDInterface();
  DDInterface(const DDInterface&) = delete;
  DDInterface& operator=(const DDInterface&) = delete;

  // Makes a width x height back buffer on the renderer (which the caller owns:
  // call Cleanup before destroying it).
  Result Init(SDL_Renderer* renderer, int width, int height, bool windowed);
  // Releases the back buffer and every display copy made on the renderer.
  void Cleanup();

  SDL_Renderer* GetRenderer() const { return mRenderer; }
  DDImage* GetScreenImage() const { return mScreenImage.get(); }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  // Where the back buffer lands in the renderer's output (scaled to fit, centred).
  Rect GetPresentationRect() const;
  // The same in the window's own coordinates, where mouse positions come: on a
  // high-density display the output has more pixels than the window points.
  Rect GetPresentationRectInWindow() const;
  void SetScaleMode(ScaleMode mode) { mScaleMode = mode; }
  ScaleMode GetScaleMode() const { return mScaleMode; }
  // Copies the back buffer and the software cursor to the output; false when
  // there is nothing to present on.
  bool Present();

  int GetRefreshRate() const { return mRefreshRate; }
  // One refresh period in milliseconds.
  double GetRefreshPeriod() const { return 1000.0 / mRefreshRate; }
  bool Is3DAccelerated() const { return mIs3D; }
  // SDL's software renderer, on which the back buffer blends some copies itself.
  bool IsSoftwareRenderer() const { return mSoftware; }
  // Whether the back buffer blends this copy itself: a tinted, additive or
  // plain blended copy on the software renderer, whose arithmetic for each
  // was checked once against ours.
  bool BlendsHere(const display_blend::Modulation& modulation) const;
  void SetIs3DAccelerated(bool on) { mIs3D = on; }
  const std::string& GetErrorText() const { return mErrorText; }

  // Without alpha, display copies keep only fully shown and fully hidden
  // pixels (alpha below 128 hides). Every copy is made again.
  void SetAlphaDisabled(bool disabled);
  bool IsAlphaDisabled() const { return mAlphaDisabled; }

  // The image's texture on this display, made or refreshed from its bits; none
  // for an image without pixels. Main thread only.
  SDL_Texture* GetTexture(MemoryImage* image);
  // Drops the image's display copy.
  void RemoveImageData(MemoryImage* image);
  // A clear width x height layer on this display (see DDImage); none when
  // the renderer cannot make one. Main thread only.
  std::unique_ptr<DDImage> CreateLayer(int width, int height);
  // Bytes of pixels that pictures left to their textures since the last take.
  size_t PeekDroppedBytes() const { return mDroppedBytes; }
  size_t TakeDroppedBytes() { return std::exchange(mDroppedBytes, 0); }

  // The software cursor: drawn on top of the back buffer at every present,
  // never into it. SetCursorImage (none removes it) returns whether anything
  // changed. SetCursorPos may be called from any thread; PresentCursorMove
  // (main thread) presents again when the cursor moved since the last present,
  // so it can follow the mouse between frames.
  bool SetCursorImage(Image* image, int hotX = 0, int hotY = 0);
  Image* GetCursorImage() const { return mCursorImage; }
  Point GetCursorHotSpot() const { return mCursorHotSpot; }
  void SetCursorPos(int x, int y);
  Point GetCursorPos();
  bool PresentCursorMove();

  // Guards the set of live images, the shared images and the display surfaces.
  std::recursive_mutex& GetLock() { return mLock; }

  // Called by a display copy that goes away on its own.
  void ForgetTexture(NativeTexture* texture);

 private:
  void ReleaseAllTextures();
  // Draws a spread of pixels of every alpha onto a spread of destinations
  // through the renderer and here, and compares every pixel.
  bool BlendsAlike(const display_blend::Modulation& modulation);
  void DrawCursor(const Rect& presentation);

  SDL_Renderer* mRenderer = nullptr;
  SDL_Texture* mBackBuffer = nullptr;
  std::unique_ptr<DDImage> mScreenImage;
  int mWidth = 0;
  int mHeight = 0;
  int mRefreshRate = 60;
  bool mIs3D = false;
  bool mSoftware = false;
  bool mBlendsHere = false;
  bool mBlendsPlainHere = false;  // plain blended copies as well
  ScaleMode mScaleMode = ScaleMode::Fill;
  bool mAlphaDisabled = false;
  size_t mDroppedBytes = 0;
  std::string mErrorText;
  std::recursive_mutex mOwnLock;
  std::recursive_mutex& mLock;
  std::unordered_set<NativeTexture*> mTextures;

  Image* mCursorImage = nullptr;
  Point mCursorHotSpot;
  Point mCursorPos;
  bool mCursorMoved = false;
  std::mutex mCursorLock;
};

}  // namespace vantor
