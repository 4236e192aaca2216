/*
 * Holds one SDL texture tied to a display; destruction unregisters it from that display before
 * destroying the texture.
 */
#include "engine/graphics/native_texture.h"

#include "engine/graphics/dd_interface.h"

namespace vantor {

NativeTexture::NativeTexture(DDInterface* display, SDL_Texture* texture, int width, int height)
    : mDisplay(display), mTexture(texture), mWidth(width), mHeight(height) {}

NativeTexture::~NativeTexture() {
  if (mDisplay != nullptr) mDisplay->ForgetTexture(this);
  Release();
}

void NativeTexture::Release() {
  if (mTexture != nullptr) SDL_DestroyTexture(mTexture);
  mTexture = nullptr;
  // Clearing mDisplay means a later destructor skips ForgetTexture, so a texture the display
  // already released is not unregistered twice.
  mDisplay = nullptr;
}

}  // namespace vantor
