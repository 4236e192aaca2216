/*
 * Draws text with an operating-system face. The constructor turns the point size and DPI into a
 * pixel height, opens the face, and stores its ascent and height. A copy opens its own face from
 * the same settings. Width queries go to the face and give 0 when it could not be opened. Drawing
 * renders the whole string once into an anti-aliased image, keeps it until a different string is
 * drawn, and draws it with image colorizing on so the colour of Graphics tints it. Afterwards the
 * colour, colorize flag and clip of Graphics are put back.
 */
#include "engine/font/sys_font.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/platform/ttf_face.h"

namespace vantor {

SysFont::SysFont(const std::string& faceName, int pointSize, bool bold, bool italic, bool underline)
    : SysFont(96, faceName, pointSize, bold, italic, underline) {}

// The pixel height uses integer division after the multiply: 12 points at 96 dpi gives 12*96/72 =
// 16 pixels, and 10 points gives 960/72 = 13, truncated.
SysFont::SysFont(int verticalDpi, const std::string& faceName, int pointSize, bool bold, bool italic,
                 bool underline)
    : mFaceName(faceName),
      mPointSize(pointSize),
      mPixelHeight(pointSize * verticalDpi / 72),
      mBold(bold),
      mItalic(italic),
      mUnderline(underline) {
  OpenFace();
}

// The copy opens a face of its own from the copied settings and starts with an empty text cache,
// because neither the face nor the cached image is copied.
SysFont::SysFont(const SysFont& other)
    : Font(other),
      mFaceName(other.mFaceName),
      mPointSize(other.mPointSize),
      mPixelHeight(other.mPixelHeight),
      mBold(other.mBold),
      mItalic(other.mItalic),
      mUnderline(other.mUnderline),
      mDrawShadow(other.mDrawShadow),
      mSimulateBold(other.mSimulateBold) {
  OpenFace();
}

SysFont::~SysFont() = default;

std::unique_ptr<Font> SysFont::Duplicate() {
  return std::make_unique<SysFont>(*this);
}

void SysFont::OpenFace() {
  mFace = TtfFace::Open(mFaceName, mPixelHeight, mBold, mItalic, mUnderline);
  // When the face fails to open, ascent and height stay 0, which matches the 0 widths that
  // StringWidth then reports.
  mAscent = mFace != nullptr ? mFace->GetAscent() : 0;
  mHeight = mFace != nullptr ? mFace->GetHeight() : 0;
}

int SysFont::StringWidth(const std::wstring& text) {
  return mFace != nullptr ? mFace->TextWidth(text) : 0;
}

int SysFont::CharWidthKern(wchar_t c, wchar_t) {
  return StringWidth(std::wstring(1, c));
}

MemoryImage* SysFont::TextImage(const std::wstring& text) {
  // The cache is hit only when an image exists for the same string. A string that rendered to
  // nothing leaves no image and is rendered again next time. Render is called on mFace without a
  // check, so callers must make sure it is open first.
  if (mCachedImage != nullptr && text == mCachedText) return mCachedImage.get();
  mCachedImage.reset();
  mCachedText = text;
  RawImage raw = mFace->Render(text);
  if (raw.mBits.empty()) return nullptr;
  mCachedImage = std::make_unique<MemoryImage>();
  mCachedImage->SetBits(raw.mBits.data(), raw.mWidth, raw.mHeight, true);
  return mCachedImage.get();
}

// The text is rendered in white and tinted, so one rendering serves every
// colour, the shadow included.
void SysFont::DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                         const Rect& clip) {
  if (mFace == nullptr || text.empty()) return;
  MemoryImage* image = TextImage(text);
  if (image == nullptr) return;

  const Color textColor = color;  // a copy: color may be the Graphics' own, which the shadow changes
  Color savedColor = g->GetColor();
  bool savedColorize = g->GetColorizeImages();
  Rect savedClip = g->mClipRect;
  g->mClipRect = clip;
  g->SetColorizeImages(true);
  // y is the baseline, so the image's top edge sits mAscent above it.
  int top = y - mAscent;
  auto draw = [&](int left, int upper) {
    g->DrawImage(image, left, upper);
    if (mSimulateBold) g->DrawImage(image, left + 1, upper);
  };
  if (mDrawShadow) {
    // The shadow keeps the text's alpha, so translucent text gets an equally translucent shadow.
    g->SetColor(Color(0, 0, 0, textColor.mAlpha));
    draw(x + 1, top + 1);
  }
  g->SetColor(textColor);
  draw(x, top);
  // The clip, colorize flag and colour are put back last, so the caller's Graphics state is
  // unchanged after the call.
  g->mClipRect = savedClip;
  g->SetColorizeImages(savedColorize);
  g->SetColor(savedColor);
}

}  // namespace vantor
