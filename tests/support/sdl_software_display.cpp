/*
 * Sets up a display on a 32-bit ARGB8888 memory surface through SDL's software renderer. It tears
 * the pieces down in the reverse order.
 */
#include "tests/support/sdl_software_display.h"

namespace zorvik_test {

using namespace vantor;

SoftwareDisplay::SoftwareDisplay(int width, int height) : mDisplay(std::make_unique<DDInterface>()) {
  mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (mSurface != nullptr) mRenderer = SDL_CreateSoftwareRenderer(mSurface);
  // Init is skipped when no renderer was made, and the display counts as ready only if Init
  // returns Ok.
  mReady = mRenderer != nullptr && mDisplay->Init(mRenderer, width, height, true) == DDInterface::Result::Ok;
}

SoftwareDisplay::~SoftwareDisplay() {
  // The display's textures go before the renderer that owns them.
  mDisplay.reset();
  if (mRenderer != nullptr) SDL_DestroyRenderer(mRenderer);
  if (mSurface != nullptr) SDL_FreeSurface(mSurface);
}

}  // namespace zorvik_test
