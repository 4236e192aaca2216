// The display: the back buffer (a persistent render-target texture on the
// window's renderer), presenting it scaled and letterboxed into the window,
// the software cursor and the lock that serialises image and surface work
// between the loading thread and the main thread.
#pragma once

#include <SDL.h>

#include <memory>
#include <mutex>
#include <string>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/rect.h"

namespace vantor {

class DDInterface final {
 public:
  enum Result {
    RESULT_OK = 0,
    RESULT_FAIL = 1,
    RESULT_DD_CREATE_FAIL = 2,
    RESULT_SURFACE_FAIL = 3,
    RESULT_EXCLUSIVE_FAIL = 4,
    RESULT_DISPCHANGE_FAIL = 5,
    RESULT_INVALID_COLORDEPTH = 6,
  };

  DDInterface();
  ~DDInterface();
  DDInterface(const DDInterface&) = delete;
  DDInterface& operator=(const DDInterface&) = delete;

  // Makes a width x height back buffer on the renderer (which the caller owns
  // and keeps alive until Cleanup). Returns a Result.
  int Init(SDL_Renderer* renderer, int width, int height, bool windowed);
  void Cleanup();

  SDL_Renderer* GetRenderer() const { return mRenderer; }
  DDImage* GetScreenImage() const { return mScreenImage.get(); }
  // Where the back buffer lands in the renderer's output (scaled to fit, centred).
  Rect GetPresentationRect() const;
  // Copies the back buffer to the output; false when the device was lost.
  bool Present();

  int GetRefreshRate() const { return mRefreshRate; }
  bool Is3DAccelerated() const { return mIs3D; }
  void SetIs3DAccelerated(bool on) { mIs3D = on; }
  const std::string& GetErrorText() const { return mErrorText; }

  // Guards the set of live images, the shared images and the display surfaces.
  std::recursive_mutex& GetLock() { return mLock; }

 private:
  SDL_Renderer* mRenderer = nullptr;
  SDL_Texture* mBackBuffer = nullptr;
  std::unique_ptr<DDImage> mScreenImage;
  int mWidth = 0;
  int mHeight = 0;
  int mRefreshRate = 60;
  bool mIs3D = false;
  std::string mErrorText;
  std::recursive_mutex mLock;
};

}  // namespace vantor
