// An image's display copy: a texture on the display's renderer, made from the
// image's bits and refreshed when they change. The display keeps a list of
// live copies so that it can release them all before its renderer goes away.
#pragma once

#include <SDL.h>

namespace vantor {

class DDInterface;

class NativeTexture final {
 public:
  NativeTexture(DDInterface* display, SDL_Texture* texture, int width, int height);
  ~NativeTexture();
  NativeTexture(const NativeTexture&) = delete;
  NativeTexture& operator=(const NativeTexture&) = delete;

  DDInterface* GetDisplay() const { return mDisplay; }
  SDL_Texture* GetTexture() const { return mTexture; }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  // mBitsChangedCount of the image when the texture was last filled.
  int mBitsVersion = -1;

  // Destroys the texture; the object stays, empty, until its image drops it.
  void Release();

 private:
  DDInterface* mDisplay;
  SDL_Texture* mTexture;
  int mWidth;
  int mHeight;
};

}  // namespace vantor
