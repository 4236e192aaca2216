// An image that lives in the display: the back buffer is one. Drawing onto it
// goes through the display's renderer.
#pragma once

#include <SDL.h>

#include "engine/graphics/image.h"

namespace vantor {

class DDInterface;

class DDImage : public Image {
 public:
  explicit DDImage(DDInterface* display);
  ~DDImage() override;
  DDImage(const DDImage&) = delete;
  DDImage& operator=(const DDImage&) = delete;

  DDInterface* GetDisplay() const { return mDisplay; }
  // The render-target texture when this image is the back buffer, else none.
  SDL_Texture* GetTargetTexture() const { return mTarget; }
  void SetTargetTexture(SDL_Texture* texture, int width, int height);

  void FillRect(const Rect& rect, const Color& color, int drawMode) override;
  void ClearRect(const Rect& rect) override;

 private:
  DDInterface* mDisplay;
  SDL_Texture* mTarget = nullptr;  // owned by the display
};

}  // namespace vantor
