// A display on SDL's software renderer over a memory surface, so tests can
// draw through the display path headless and read the pixels back.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/dd_interface.h"

namespace zorvik_test {

class SoftwareDisplay final {
 public:
  SoftwareDisplay(int width, int height);
  ~SoftwareDisplay();
  SoftwareDisplay(const SoftwareDisplay&) = delete;
  SoftwareDisplay& operator=(const SoftwareDisplay&) = delete;

  bool IsReady() const { return mReady; }
  vantor::DDInterface& GetDisplay() { return *mDisplay; }
  vantor::DDImage* GetScreen() { return mDisplay->GetScreenImage(); }
  // The presented window surface.
  SDL_Surface* GetSurface() const { return mSurface; }

 private:
  SDL_Surface* mSurface = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<vantor::DDInterface> mDisplay;
  bool mReady = false;
};

}  // namespace zorvik_test
