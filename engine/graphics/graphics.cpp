// Graphics: the state stack, clipping and the primitives (fills, outlines,
// lines, text).
#include "engine/graphics/graphics.h"

#include <algorithm>
#include <climits>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/dd_interface.h"
#include "engine/graphics/font.h"
#include "engine/graphics/raster.h"

namespace vantor {

namespace {

Image gNullImage;  // the shared 0 x 0 destination of a context made without an image

}  // namespace

Graphics::Graphics() : Graphics(&gNullImage) {}

Graphics::Graphics(Image* destination) {
  // A null destination also falls back to the shared image, so mDestImage is never null.
  mDestImage = destination != nullptr ? destination : &gNullImage;
  mClipRect = mDestImage->GetRect();
  auto* display = dynamic_cast<DDImage*>(mDestImage);
  // Only a DDImage that is a render target on a 3D-accelerated display counts as 3D, and the flag
  // is set only here.
  mIs3D = display != nullptr && display->IsRenderTarget() && display->GetDisplay()->Is3DAccelerated();
}

// Only the GraphicsState base is copied; the new stack starts empty.
Graphics::Graphics(const Graphics& other) : GraphicsState(other) {}

Graphics& Graphics::operator=(const Graphics& other) {
  if (this != &other) {
    GraphicsState::operator=(other);
    // Assignment also drops the states this context had saved.
    mStateStack.clear();
  }
  return *this;
}

void Graphics::PushState() {
  // Slices *this to its GraphicsState, so the saved copy never includes the stack.
  mStateStack.push_back(*this);
}

void Graphics::PopState() {
  if (mStateStack.empty()) return;
  // Restores everything in the state, including the destination, the clip and the font.
  GraphicsState::operator=(mStateStack.back());
  mStateStack.pop_back();
}

int Graphics::TransX(int x) const {
  // The sum is formed in double, so it cannot overflow int before ClampToInt converts it.
  return ClampToInt(double(x) + double(mTransX));
}
int Graphics::TransY(int y) const {
  return ClampToInt(double(y) + double(mTransY));
}

void Graphics::Translate(int dx, int dy) {
  // Translations accumulate, so two calls of Translate(5, 0) move later drawing by 10.
  mTransX += float(dx);
  mTransY += float(dy);
}

void Graphics::TranslateF(float dx, float dy) {
  mTransX += dx;
  mTransY += dy;
}

void Graphics::SetScale(float scaleX, float scaleY, float originX, float originY) {
  mScaleX = scaleX;
  mScaleY = scaleY;
  mScaleOrigX = originX;
  mScaleOrigY = originY;
}

void Graphics::SetClipRect(int x, int y, int width, int height) {
  // Replaces the clip with a translated rectangle that is kept inside the destination, whereas
  // ClipRect can only narrow the current clip.
  mClipRect = Rect(TransX(x), TransY(y), width, height).Intersection(mDestImage->GetRect());
}

void Graphics::ClipRect(int x, int y, int width, int height) {
  mClipRect = mClipRect.Intersection(Rect(TransX(x), TransY(y), width, height));
}

void Graphics::ClearClipRect() {
  mClipRect = mDestImage->GetRect();
}

void Graphics::FillRect(int x, int y, int width, int height) {
  if (mColor.mAlpha == 0) return;
  Rect area = Rect(TransX(x), TransY(y), width, height).Intersection(mClipRect);
  if (area.IsEmpty()) return;
  mDestImage->FillRect(area, mColor, mDrawMode);
}

void Graphics::DrawRect(int x, int y, int width, int height) {
  // INT_MAX is refused because width + 1 and height + 1 below would overflow.
  if (mColor.mAlpha == 0 || width < 0 || height < 0 || width == INT_MAX || height == INT_MAX) return;
  Rect covered(TransX(x), TransY(y), width + 1, height + 1);
  // An outline that lies wholly inside the clip is drawn by the image in one call; otherwise it is
  // drawn as four fills, each clipped on its own.
  if (mClipRect.ContainsRect(covered)) {
    mDestImage->DrawRect(Rect(covered.mX, covered.mY, width, height), mColor, mDrawMode);
    return;
  }
  // Top, bottom, left and right; a side whose position leaves the int range is off any image anyway.
  auto fill = [this](long long fx, long long fy, int fw, int fh) {
    if (fx >= INT_MIN && fx <= INT_MAX && fy >= INT_MIN && fy <= INT_MAX) FillRect(int(fx), int(fy), fw, fh);
  };
  fill(x, y, width + 1, 1);
  fill(x, (long long)y + height, width + 1, 1);
  // The sides cover the height - 1 rows between the top and bottom rows. For width 10 and height 4
  // at (0, 0), the rows are y = 0 and y = 4, each 11 wide, and the sides are x = 0 and x = 10 over
  // y = 1..3.
  fill(x, (long long)y + 1, 1, height - 1);
  fill((long long)x + width, (long long)y + 1, 1, height - 1);
}

void Graphics::ClearRect(int x, int y, int width, int height) {
  // There is no alpha test here: clearing works even when the current colour is transparent.
  Rect area = Rect(TransX(x), TransY(y), width, height).Intersection(mClipRect);
  if (area.IsEmpty()) return;
  mDestImage->ClearRect(area);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  // The endpoints keep the fractional float translation, and drawing is skipped when ClipLine
  // returns false.
  double ax = double(x1) + mTransX, ay = double(y1) + mTransY, bx = double(x2) + mTransX,
         by = double(y2) + mTransY;
  if (mColor.mAlpha == 0 || !raster::ClipLine(ax, ay, bx, by, mClipRect)) return;
  mDestImage->DrawLine(ax, ay, bx, by, mColor, mDrawMode);
}

void Graphics::DrawLineAA(int x1, int y1, int x2, int y2) {
  double ax = double(x1) + mTransX, ay = double(y1) + mTransY, bx = double(x2) + mTransX,
         by = double(y2) + mTransY;
  if (mColor.mAlpha == 0 || !raster::ClipLine(ax, ay, bx, by, mClipRect)) return;
  mDestImage->DrawLineAA(ax, ay, bx, by, mColor, mDrawMode);
}

void Graphics::DrawString(const std::wstring& text, int x, int y) {
  if (mFont == nullptr) return;
  // No translation is applied here: x and y reach the font as given, with the current colour and
  // clip.
  mFont->DrawString(this, x, y, text, mColor, mClipRect);
}

}  // namespace vantor
