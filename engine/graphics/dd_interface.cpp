#include "engine/graphics/dd_interface.h"

#include <algorithm>

namespace vantor {

DDInterface::DDInterface() = default;

DDInterface::~DDInterface() { Cleanup(); }

int DDInterface::Init(SDL_Renderer* renderer, int width, int height, bool windowed) {
  Cleanup();
  if (renderer == nullptr) {
    mErrorText = "no renderer";
    return RESULT_DD_CREATE_FAIL;
  }
  mRenderer = renderer;
  mWidth = width;
  mHeight = height;
  mBackBuffer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (mBackBuffer == nullptr) {
    mErrorText = SDL_GetError();
    mRenderer = nullptr;
    return RESULT_SURFACE_FAIL;
  }
  SDL_SetRenderTarget(renderer, mBackBuffer);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  mScreenImage = std::make_unique<DDImage>(this);
  mScreenImage->SetTargetTexture(mBackBuffer, width, height);

  // Below 60 or not reported counts as 60, above 100 as 100.
  SDL_RendererInfo info;
  mIs3D = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  mRefreshRate = 60;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_DisplayMode mode;
  if (window != nullptr && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
    mRefreshRate = std::clamp(mode.refresh_rate, 60, 100);
  return RESULT_OK;
}

void DDInterface::Cleanup() {
  mScreenImage.reset();
  if (mBackBuffer != nullptr) SDL_DestroyTexture(mBackBuffer);
  mBackBuffer = nullptr;
  mRenderer = nullptr;
}

Rect DDInterface::GetPresentationRect() const {
  int outW = mWidth, outH = mHeight;
  if (mRenderer != nullptr) {
    // The output size reads as the target's size while a target is set.
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
    SDL_SetRenderTarget(mRenderer, target);
  }
  if (mWidth <= 0 || mHeight <= 0 || outW <= 0 || outH <= 0) return Rect(0, 0, mWidth, mHeight);
  // Largest rectangle of the back buffer's aspect that fits, centred.
  int w = outW, h = outW * mHeight / mWidth;
  if (h > outH) {
    h = outH;
    w = outH * mWidth / mHeight;
  }
  return Rect((outW - w) / 2, (outH - h) / 2, w, h);
}

bool DDInterface::Present() {
  if (mRenderer == nullptr || mBackBuffer == nullptr) return false;
  SDL_SetRenderTarget(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  Rect r = GetPresentationRect();
  SDL_Rect dest{r.mX, r.mY, r.mWidth, r.mHeight};
  SDL_RenderCopy(mRenderer, mBackBuffer, nullptr, &dest);
  SDL_RenderPresent(mRenderer);
  SDL_SetRenderTarget(mRenderer, mBackBuffer);
  return true;
}

}  // namespace vantor
