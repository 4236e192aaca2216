/*
 * Wraps an SDL renderer as the game's display. Init makes an ARGB back-buffer render target, wraps
 * it in a DDImage as the screen image, and tests whether the software renderer blends exactly like
 * display_blend, so that DDImage may blend there itself. GetTexture keeps one static texture per
 * MemoryImage and uploads it again only when the image's change count moves; each texture made is
 * recorded in mTextures so ReleaseAllTextures and Cleanup reach it. Present puts the screen
 * image's waiting blends back, scales the back buffer into the output with FitPresentation, draws
 * the cursor on top and makes the back buffer the target again. Texture bookkeeping runs under
 * mLock, which may be a caller's mutex; cursor state has its own mCursorLock.
 */
#include "engine/graphics/dd_interface.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/graphics/native_texture.h"

namespace vantor {

// mLock refers to this object's own mutex; the other constructor binds it to a caller's recursive
// mutex, so texture bookkeeping here serialises with whatever else the caller guards with it.
DDInterface::DDInterface() : mLock(mOwnLock) {}

DDInterface::DDInterface(std::recursive_mutex& lock) : mLock(lock) {}

DDInterface::~DDInterface() {
  Cleanup();
}

// A value outside the listed enumerators falls through to RESULT_UNKNOWN.
const char* DDInterface::ResultName(Result result) {
  switch (result) {
    case Result::Ok:
      return "RESULT_OK";
    case Result::Fail:
      return "RESULT_FAIL";
    case Result::CreateFail:
      return "RESULT_DD_CREATE_FAIL";
    case Result::SurfaceFail:
      return "RESULT_SURFACE_FAIL";
    case Result::ExclusiveFail:
      return "RESULT_EXCLUSIVE_FAIL";
    case Result::DisplayChangeFail:
      return "RESULT_DISPCHANGE_FAIL";
    case Result::InvalidColorDepth:
      return "RESULT_INVALID_COLORDEPTH";
  }
  return "RESULT_UNKNOWN";
}

// Cleanup runs first, so calling Init again releases the old textures and back buffer; on any
// failure mRenderer stays null, and GetTexture, CreateLayer and Present then refuse all work.
DDInterface::Result DDInterface::Init(SDL_Renderer* renderer, int width, int height, bool windowed) {
  Cleanup();
  if (renderer == nullptr) {
    mErrorText = "no renderer";
    return Result::CreateFail;
  }
  mRenderer = renderer;
  mWidth = width;
  mHeight = height;
  mBackBuffer =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (mBackBuffer == nullptr) {
    mErrorText = SDL_GetError();
    mRenderer = nullptr;
    return Result::SurfaceFail;
  }
  // Presenting copies the back buffer as it is: its alpha never shows.
  SDL_SetTextureBlendMode(mBackBuffer, SDL_BLENDMODE_NONE);
  // Leaves the back buffer as the target, cleared to opaque black, so undrawn pixels present as
  // black.
  SDL_SetRenderTarget(renderer, mBackBuffer);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  mScreenImage = std::make_unique<DDImage>(this);
  mScreenImage->SetTargetTexture(mBackBuffer, width, height);

  // Below 60 or not reported counts as 60, above 100 as 100.
  SDL_RendererInfo info;
  // If the renderer info cannot be read, it counts as neither accelerated nor software, which
  // turns all blending here off.
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
  mIs3D = known && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  mSoftware = known && info.name != nullptr && std::string_view(info.name) == "software";
  // Ours is that renderer's arithmetic as we know it: a renderer of another
  // build that blends otherwise does all its drawing itself.
  mBlendsHere = mSoftware && BlendsAlike({200, 120, 60, 170, false}) &&
                BlendsAlike({200, 120, 60, 170, true}) && BlendsAlike({255, 255, 255, 255, true});
  // The first three probes are a tinted alpha blend, a tinted additive copy and a plain additive
  // copy; plain alpha-blended copies are taken over only if that case matches as well.
  mBlendsPlainHere = mBlendsHere && BlendsAlike({255, 255, 255, 255, false});
  mRefreshRate = 60;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_DisplayMode mode;
  if (window != nullptr && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
    mRefreshRate = std::clamp(mode.refresh_rate, 60, 100);
  return Result::Ok;
}

// Modulations display_blend::IsHandled accepts are blended here whenever the probes passed; any
// other needs the plain probe to have passed too.
bool DDInterface::BlendsHere(const display_blend::Modulation& modulation) const {
  return mBlendsHere && (display_blend::IsHandled(modulation) || mBlendsPlainHere);
}

// Draws a 32x32 source onto a target of the same size through the renderer with the given tint and
// mode, reads the result back, blends the same inputs with BlendRows, and is true only if every
// pixel matches bit for bit; any failed SDL call gives false.
bool DDInterface::BlendsAlike(const display_blend::Modulation& modulation) {
  constexpr int kSide = 32;  // every alpha four times
  std::vector<uint32_t> source(kSide * kSide), target(kSide * kSide), drawn(kSide * kSide);
  for (size_t i = 0; i < source.size(); ++i) {
    const uint32_t hash = uint32_t(i) * 2654435761u;
    source[i] = uint32_t(i % 256) << 24 | (hash >> 8);
    // Every third target pixel is opaque and the rest get varied alphas, so blending onto both
    // opaque and translucent destinations is compared.
    const uint32_t alpha = i % 3 == 0 ? 0xFF000000u : (hash << 7) & 0xFF000000u;
    target[i] = alpha | ((hash * 40503u) >> 8);
  }
  SDL_Texture* from =
      SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_Texture* onto =
      SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
  bool alike = false;
  if (from != nullptr && onto != nullptr) {
    // The previous target is restored afterwards, so probing during Init leaves the back buffer as
    // the target.
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    SDL_UpdateTexture(from, nullptr, source.data(), kSide * 4);
    SDL_UpdateTexture(onto, nullptr, target.data(), kSide * 4);
    SDL_SetTextureBlendMode(from, modulation.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(from, Uint8(modulation.r), Uint8(modulation.g), Uint8(modulation.b));
    SDL_SetTextureAlphaMod(from, Uint8(modulation.a));
    SDL_SetRenderTarget(mRenderer, onto);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    alike = SDL_RenderCopy(mRenderer, from, nullptr, nullptr) == 0 &&
            SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.data(), kSide * 4) == 0;
    SDL_SetRenderTarget(mRenderer, previous);
    // BlendRows writes into target in place, so target then holds the expected pixels compared
    // with drawn.
    display_blend::BlendRows(target.data(), kSide, source.data(), kSide, kSide, kSide, modulation);
    alike = alike && drawn == target;
  }
  if (from != nullptr) SDL_DestroyTexture(from);
  if (onto != nullptr) SDL_DestroyTexture(onto);
  return alike;
}

// The screen image is reset before the back buffer it points at is destroyed; mBackBuffer is
// nulled, so a second call destroys nothing twice.
void DDInterface::Cleanup() {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  ReleaseAllTextures();
  mScreenImage.reset();
  if (mBackBuffer != nullptr) SDL_DestroyTexture(mBackBuffer);
  mBackBuffer = nullptr;
  mRenderer = nullptr;
}

void DDInterface::ReleaseAllTextures() {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  // The set is copied and cleared before releasing, so should Release call ForgetTexture, the
  // erase hits an empty set rather than the one being walked.
  std::vector<NativeTexture*> textures(mTextures.begin(), mTextures.end());
  mTextures.clear();
  for (NativeTexture* texture : textures) texture->Release();
}

void DDInterface::ForgetTexture(NativeTexture* texture) {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  mTextures.erase(texture);
}

// Switching alpha keying drops every texture, so each image is uploaded again by GetTexture with
// the new keying.
void DDInterface::SetAlphaDisabled(bool disabled) {
  if (mAlphaDisabled == disabled) return;
  mAlphaDisabled = disabled;
  ReleaseAllTextures();
}

// Returns null with no renderer, a null image or an empty size. The image's texture is reused when
// it belongs to this display and has the image's size; it is uploaded again only when its
// mBitsVersion differs from mBitsChangedCount. Otherwise a new static texture is made, which the
// image owns through SetNativeTexture while mTextures keeps only a raw pointer.
SDL_Texture* DDInterface::GetTexture(MemoryImage* image) {
  if (mRenderer == nullptr || image == nullptr || image->mWidth <= 0 || image->mHeight <= 0) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(mLock);
  NativeTexture* copy = image->GetNativeTexture();
  bool usable = copy != nullptr && copy->GetDisplay() == this && copy->GetTexture() != nullptr &&
                copy->GetWidth() == image->mWidth && copy->GetHeight() == image->mHeight;
  if (usable && copy->mBitsVersion == image->mBitsChangedCount) return copy->GetTexture();

  const uint32_t* bits = image->GetBits();
  if (bits == nullptr) return nullptr;
  if (!usable) {
    SDL_Texture* texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image->mWidth, image->mHeight);
    if (texture == nullptr) return nullptr;
    auto made = std::make_unique<NativeTexture>(this, texture, image->mWidth, image->mHeight);
    copy = made.get();
    mTextures.insert(copy);
    image->SetNativeTexture(std::move(made));
  }
  if (mAlphaDisabled) {
    std::vector<uint32_t> keyed(bits, bits + size_t(image->mWidth) * size_t(image->mHeight));
    // Alpha becomes all or nothing: 0x80123456 turns into 0xFF123456, while 0x7F123456 becomes 0
    // with its colour dropped.
    for (uint32_t& p : keyed) p = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0u;
    SDL_UpdateTexture(copy->GetTexture(), nullptr, keyed.data(), image->mWidth * 4);
  } else {
    SDL_UpdateTexture(copy->GetTexture(), nullptr, bits, image->mWidth * 4);
  }
  copy->mBitsVersion = image->mBitsChangedCount;
  // Scanned while the pixels are at hand: on the software renderer, copies
  // skip the clear parts (other renderers never ask).
  if (mSoftware) image->GetVisibleArea();
  // The texture holds the pixels now; a purgeable picture need not hold them twice.
  if (image->DropBitsHeldByTexture()) mDroppedBytes += size_t(image->mWidth) * size_t(image->mHeight) * 4;
  return copy->GetTexture();
}

// The layer starts fully transparent (alpha 0), the previous target is restored, and its texture
// goes into mTextures so ReleaseAllTextures reaches it too.
std::unique_ptr<DDImage> DDInterface::CreateLayer(int width, int height) {
  if (mRenderer == nullptr || width <= 0 || height <= 0) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(mLock);
  SDL_Texture* texture =
      SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
  SDL_SetRenderTarget(mRenderer, texture);
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
  SDL_RenderClear(mRenderer);
  SDL_SetRenderTarget(mRenderer, previous);
  auto copy = std::make_unique<NativeTexture>(this, texture, width, height);
  mTextures.insert(copy.get());
  auto layer = std::make_unique<DDImage>(this);
  layer->SetLayerTexture(std::move(copy), width, height);
  return layer;
}

void DDInterface::RemoveImageData(MemoryImage* image) {
  if (image == nullptr) return;
  std::lock_guard<std::recursive_mutex> guard(mLock);
  image->DeleteNativeData();
}

// For 800x600 into 1920x1080, the aspect fit gives h=1440, too tall, so 1440x1080 at (240,0), not
// sharp since 1440 is no multiple of 800. With WholeMultiples, whole=min(2,1)=1 gives 800x600 at
// (560,240), sharp. When the output is smaller than the picture, whole is 0 and the aspect fit
// stays. Any size of zero or less returns the picture's own rectangle at the origin, marked sharp.
Presentation FitPresentation(int width, int height, int outWidth, int outHeight, ScaleMode mode) {
  if (width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0) return {Rect(0, 0, width, height), true};
  // Largest rectangle of the picture's aspect that fits, centred.
  int w = outWidth, h = int(int64_t(outWidth) * height / width);
  if (h > outHeight) {
    h = outHeight;
    w = int(int64_t(outHeight) * width / height);
  }
  const int whole = std::min(outWidth / width, outHeight / height);
  if (mode == ScaleMode::WholeMultiples && whole >= 1) {
    w = width * whole;
    h = height * whole;
  }
  // Sharp only when both sides are the same whole multiple; Present then scales with
  // nearest-neighbour sampling instead of linear.
  const bool sharp = w % width == 0 && h % height == 0 && w / width == h / height;
  return {Rect((outWidth - w) / 2, (outHeight - h) / 2, w, h), sharp};
}

// Without a renderer the output counts as the back buffer's size, which gives the whole picture at
// the origin.
Rect DDInterface::GetPresentationRect() const {
  int outW = mWidth, outH = mHeight;
  if (mRenderer != nullptr) {
    // The output size reads as the target's size while a target is set.
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
    SDL_SetRenderTarget(mRenderer, target);
  }
  return FitPresentation(mWidth, mHeight, outW, outH, mScaleMode).mRect;
}

// When the renderer's output in pixels differs from the window's size, each value is scaled by
// window over output per axis: output 2560x1440 in a 1280x720 window halves them all. An unknown
// or matching size returns the pixel rectangle unchanged.
Rect DDInterface::GetPresentationRectInWindow() const {
  const Rect pixels = GetPresentationRect();
  SDL_Window* window = mRenderer != nullptr ? SDL_RenderGetWindow(mRenderer) : nullptr;
  int outW = 0, outH = 0, winW = 0, winH = 0;
  if (window != nullptr) {
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
    SDL_SetRenderTarget(mRenderer, target);
    SDL_GetWindowSize(window, &winW, &winH);
  }
  if (outW <= 0 || outH <= 0 || winW <= 0 || winH <= 0 || (outW == winW && outH == winH)) return pixels;
  auto scale = [](int value, int to, int from) { return int(int64_t(value) * to / from); };
  return Rect(scale(pixels.mX, winW, outW), scale(pixels.mY, winH, outH), scale(pixels.mWidth, winW, outW),
              scale(pixels.mHeight, winH, outH));
}

// FinishDrawing comes first, so pixels blended in the screen image reach the back buffer before it
// is copied; the black clear fills the bars around the fitted rectangle.
bool DDInterface::Present() {
  if (mRenderer == nullptr || mBackBuffer == nullptr) return false;
  if (mScreenImage) mScreenImage->FinishDrawing();
  SDL_SetRenderTarget(mRenderer, nullptr);
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  int outW = mWidth, outH = mHeight;
  SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
  const Presentation fit = FitPresentation(mWidth, mHeight, outW, outH, mScaleMode);
  const Rect& r = fit.mRect;
  SDL_SetTextureScaleMode(mBackBuffer, fit.mSharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_Rect dest{r.mX, r.mY, r.mWidth, r.mHeight};
  SDL_RenderCopy(mRenderer, mBackBuffer, nullptr, &dest);
  DrawCursor(r);
  SDL_RenderPresent(mRenderer);
  // Drawing carries on into the back buffer after presenting.
  SDL_SetRenderTarget(mRenderer, mBackBuffer);
  return true;
}

// Returns whether the image or hot spot changed, and sets mCursorMoved on a change without ever
// clearing it; only DrawCursor clears it.
bool DDInterface::SetCursorImage(Image* image, int hotX, int hotY) {
  std::lock_guard<std::mutex> guard(mCursorLock);
  bool changed = image != mCursorImage || hotX != mCursorHotSpot.mX || hotY != mCursorHotSpot.mY;
  mCursorImage = image;
  mCursorHotSpot = Point(hotX, hotY);
  mCursorMoved = mCursorMoved || changed;
  return changed;
}

void DDInterface::SetCursorPos(int x, int y) {
  std::lock_guard<std::mutex> guard(mCursorLock);
  if (mCursorPos == Point(x, y)) return;
  mCursorPos = Point(x, y);
  mCursorMoved = true;
}

Point DDInterface::GetCursorPos() {
  std::lock_guard<std::mutex> guard(mCursorLock);
  return mCursorPos;
}

// The cursor lock is let go before Present, because DrawCursor takes the same non-recursive mutex
// again on this thread.
bool DDInterface::PresentCursorMove() {
  {
    std::lock_guard<std::mutex> guard(mCursorLock);
    if (!mCursorMoved) return false;
  }
  return Present();
}

// In back-buffer coordinates, scaled with the back buffer.
void DDInterface::DrawCursor(const Rect& presentation) {
  // The cursor state is copied and the moved flag cleared under the lock. A null image, or one
  // that is no MemoryImage, gets no texture, so nothing is drawn. With 800x600 shown at 1440x1080
  // from (240,0), the scale is 1.8, and a cursor at (100,50) with hot spot (4,4) lands at
  // x=240+96*1.8=412.8.
  Image* image;
  Point pos, hot;
  {
    std::lock_guard<std::mutex> guard(mCursorLock);
    image = mCursorImage;
    pos = mCursorPos;
    hot = mCursorHotSpot;
    mCursorMoved = false;
  }
  SDL_Texture* texture = GetTexture(dynamic_cast<MemoryImage*>(image));
  if (texture == nullptr || mWidth <= 0 || mHeight <= 0) return;
  // The texture is the image's shared one, so its blend mode, tint and alpha are set here rather
  // than left from other draws.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  double scaleX = double(presentation.mWidth) / mWidth, scaleY = double(presentation.mHeight) / mHeight;
  SDL_FRect dest{float(presentation.mX + (pos.mX - hot.mX) * scaleX),
                 float(presentation.mY + (pos.mY - hot.mY) * scaleY), float(image->mWidth * scaleX),
                 float(image->mHeight * scaleY)};
  SDL_RenderCopyF(mRenderer, texture, nullptr, &dest);
}

}  // namespace vantor
