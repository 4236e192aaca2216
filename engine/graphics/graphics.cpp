#include "engine/graphics/graphics.h"

#include "engine/font/font.h"

namespace vantor {

namespace {
Image gNullImage;  // the shared 0 x 0 destination of a context made without an image
}  // namespace

Graphics::Graphics() : Graphics(&gNullImage) {}

Graphics::Graphics(Image* destination) {
  mDestImage = destination != nullptr ? destination : &gNullImage;
  mClipRect = Rect(0, 0, mDestImage->mWidth, mDestImage->mHeight);
}

Graphics::Graphics(const Graphics& other) : GraphicsState(other) {}

Graphics& Graphics::operator=(const Graphics& other) {
  if (this != &other) {
    GraphicsState::operator=(other);
    mStateStack.clear();
  }
  return *this;
}

void Graphics::PushState() { mStateStack.push_back(*this); }

void Graphics::PopState() {
  if (mStateStack.empty()) return;
  GraphicsState::operator=(mStateStack.back());
  mStateStack.pop_back();
}

void Graphics::Translate(int dx, int dy) {
  mTransX += float(dx);
  mTransY += float(dy);
}

void Graphics::TranslateF(float dx, float dy) {
  mTransX += dx;
  mTransY += dy;
}

void Graphics::SetClipRect(int x, int y, int width, int height) {
  Rect translated(int(x + mTransX), int(y + mTransY), width, height);
  mClipRect = translated.Intersection(Rect(0, 0, mDestImage->mWidth, mDestImage->mHeight));
}

void Graphics::ClipRect(int x, int y, int width, int height) {
  mClipRect = mClipRect.Intersection(Rect(int(x + mTransX), int(y + mTransY), width, height));
}

void Graphics::ClearClipRect() { mClipRect = Rect(0, 0, mDestImage->mWidth, mDestImage->mHeight); }

void Graphics::FillRect(int x, int y, int width, int height) {
  if (mColor.mAlpha == 0) return;
  Rect area = Rect(int(x + mTransX), int(y + mTransY), width, height).Intersection(mClipRect);
  if (area.IsEmpty()) return;
  mDestImage->FillRect(area, mColor, mDrawMode);
}

void Graphics::DrawRect(int x, int y, int width, int height) {
  if (mColor.mAlpha == 0) return;
  FillRect(x, y, width + 1, 1);
  FillRect(x, y + height, width + 1, 1);
  FillRect(x, y + 1, 1, height - 1);
  FillRect(x + width, y + 1, 1, height - 1);
}

void Graphics::DrawImage(Image* image, int x, int y) {
  if (image == nullptr) return;
  DrawImage(image, x, y, Rect(0, 0, image->mWidth, image->mHeight));
}

void Graphics::DrawImage(Image* image, int x, int y, const Rect& srcRect) {
  if (image == nullptr) return;
  if (srcRect.mX < 0 || srcRect.mY < 0 || srcRect.mX + srcRect.mWidth > image->mWidth ||
      srcRect.mY + srcRect.mHeight > image->mHeight)
    return;
  Rect dest(int(x + mTransX), int(y + mTransY), srcRect.mWidth, srcRect.mHeight);
  Rect clipped = dest.Intersection(mClipRect);
  if (clipped.IsEmpty()) return;
  Rect source(srcRect.mX + clipped.mX - dest.mX, srcRect.mY + clipped.mY - dest.mY, clipped.mWidth,
              clipped.mHeight);
  mDestImage->Blt(image, clipped.mX, clipped.mY, source, mColorizeImages ? mColor : Color::White, mDrawMode);
}

void Graphics::DrawString(const std::wstring& text, int x, int y) {
  if (mFont == nullptr) return;
  mFont->DrawString(this, x, y, text, mColor, mClipRect);
}

}  // namespace vantor
