#include "engine/graphics/dd_image.h"

#include "engine/graphics/dd_interface.h"

namespace vantor {

DDImage::DDImage(DDInterface* display) : mDisplay(display) {}

DDImage::~DDImage() = default;

void DDImage::SetTargetTexture(SDL_Texture* texture, int width, int height) {
  mTarget = texture;
  mWidth = width;
  mHeight = height;
}

void DDImage::FillRect(const Rect& rect, const Color& color, int drawMode) {
  SDL_Renderer* renderer = mDisplay != nullptr ? mDisplay->GetRenderer() : nullptr;
  if (renderer == nullptr || mTarget == nullptr) return;
  SDL_SetRenderTarget(renderer, mTarget);
  SDL_SetRenderDrawBlendMode(renderer, drawMode == DRAWMODE_ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, Uint8(color.mRed), Uint8(color.mGreen), Uint8(color.mBlue),
                         Uint8(color.mAlpha));
  SDL_Rect r{rect.mX, rect.mY, rect.mWidth, rect.mHeight};
  SDL_RenderFillRect(renderer, &r);
}

void DDImage::ClearRect(const Rect& rect) {
  SDL_Renderer* renderer = mDisplay != nullptr ? mDisplay->GetRenderer() : nullptr;
  if (renderer == nullptr || mTarget == nullptr) return;
  SDL_SetRenderTarget(renderer, mTarget);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_Rect r{rect.mX, rect.mY, rect.mWidth, rect.mHeight};
  SDL_RenderFillRect(renderer, &r);
}

}  // namespace vantor
