/*
 * ImageFont turns a shared, parsed FontData into text that can be measured and drawn. Prepare
 * picks the layers that match the point size and tags and turns them into active layers. When a
 * layer's size factor is not neutral, it draws a pre-scaled copy of that layer's glyphs. It also
 * caches the combined metrics. Each setter clears mActiveListValid, so the next measure or draw
 * call rebuilds the layers lazily through EnsurePrepared. Drawing puts every glyph of every active
 * layer into one shared pool, bucketed by drawing order, and then draws the buckets from lowest to
 * highest.
 */
#include "engine/font/image_font.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/util/raw_image.h"

namespace vantor {

// ---------------------------------------------------------------------------
// Active layers

Rect ActiveFontLayer::GetScaledCharRect(wchar_t c) const {
  // An unscaled layer reads its rectangles straight from the base layer. Only a scaled layer keeps
  // its own pages.
  if (!mOwnsImage) {
    const CharData* data = mBaseFontLayer->GetCharData(c);
    return data == nullptr ? Rect() : data->mImageRect;
  }
  // Rectangles live in 256 pages of 256 entries, so only 16-bit codes fit. For example, c = 0x1234
  // uses page 0x12, slot 0x34.
  if (c < 0 || c > 0xFFFF) return Rect();
  const auto& page = mScaledCharImageRects[size_t(c) >> 8];
  return page == nullptr ? Rect() : (*page)[size_t(c) & 0xFF];
}

void ActiveFontLayer::SetScaledCharRect(wchar_t c, const Rect& rect) {
  if (c < 0 || c > 0xFFFF) return;
  auto& page = mScaledCharImageRects[size_t(c) >> 8];
  // Pages are allocated on first use, so untouched ranges cost nothing.
  if (page == nullptr) page = std::make_unique<RectPage>();
  (*page)[size_t(c) & 0xFF] = rect;
}

// ---------------------------------------------------------------------------
// Construction, settings and tags

ImageFont::ImageFont(FontResources resources, const std::string& path)
    : mFontData(std::make_shared<FontData>(std::move(resources))) {
  // If loading fails, mInitialized stays false, so Prepare selects no layers and every metric
  // stays 0.
  mFontData->Load(path);
  mPointSize = mFontData->mDefaultPointSize;
  Prepare();
}

// The copy shares the parsed FontData through the shared_ptr. Active layers may own scaled images
// and are not copied; they are rebuilt here or lazily on first use.
ImageFont::ImageFont(const ImageFont& other)
    : Font(other),
      mFontData(other.mFontData),
      mPointSize(other.mPointSize),
      mTags(other.mTags),
      mScale(other.mScale),
      mWhitenScaledImages(other.mWhitenScaledImages) {
  // Preparing again gives the same layers as copying the source's.
  if (other.mActiveListValid) Prepare();
}

ImageFont::~ImageFont() = default;

std::unique_ptr<Font> ImageFont::Duplicate() {
  return std::make_unique<ImageFont>(*this);
}

void ImageFont::SetPointSize(int pointSize) {
  mPointSize = pointSize;
  mActiveListValid = false;
}

void ImageFont::SetScale(double scale) {
  mScale = scale;
  mActiveListValid = false;
}

int ImageFont::GetDefaultPointSize() {
  return mFontData->mDefaultPointSize;
}

bool ImageFont::AddTag(const std::wstring& tag) {
  // Tags are stored upper-cased, so adding, removing and testing ignore case. Adding a duplicate
  // returns false and leaves the layers valid.
  std::wstring upper = ToUpper(tag);
  if (std::find(mTags.begin(), mTags.end(), upper) != mTags.end()) return false;
  mTags.push_back(upper);
  mActiveListValid = false;
  return true;
}

bool ImageFont::RemoveTag(const std::wstring& tag) {
  auto found = std::find(mTags.begin(), mTags.end(), ToUpper(tag));
  if (found == mTags.end()) return false;
  mTags.erase(found);
  mActiveListValid = false;
  return true;
}

bool ImageFont::HasTag(const std::wstring& tag) {
  return std::find(mTags.begin(), mTags.end(), ToUpper(tag)) != mTags.end();
}

namespace {

// Turns a define back into text: a single value is unquoted, and a list becomes "(a, b)"
// recursively. For example, x followed by a list of y and z gives "(x, (y, z))".
std::wstring DefineText(const DataElement& value) {
  if (!value.mIsList) return DescParserW::Unquote(static_cast<const SingleDataElementW&>(value).mString);
  std::wstring text = L"(";
  const auto& elements = static_cast<const ListDataElement&>(value).mElementVector;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) text += L", ";
    text += DefineText(*elements[i]);
  }
  return text + L")";
}

}  // namespace

std::wstring ImageFont::GetDefine(const std::wstring& name) {
  // An unknown name gives an empty string.
  const DataElement* value = mFontData->Dereference(name);
  return value == nullptr ? std::wstring() : DefineText(*value);
}

// ---------------------------------------------------------------------------
// Preparing the active layers

void ImageFont::EnsurePrepared() {
  if (!mActiveListValid) Prepare();
}

bool ImageFont::LayerSelected(const FontLayer& layer) const {
  // A minimum of -1 admits any non-negative size, and a maximum of -1 means there is no upper
  // bound.
  if (mPointSize < layer.mMinPointSize) return false;
  if (layer.mMaxPointSize != -1 && mPointSize > layer.mMaxPointSize) return false;
  auto has = [](const std::vector<std::wstring>& tags, const std::wstring& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
  };
  // Every required tag must be on the font, and any font tag that the layer excludes rejects the
  // layer.
  for (const auto& tag : layer.mRequiredTags)
    if (!has(mTags, tag)) return false;
  for (const auto& tag : mTags)
    if (has(layer.mExcludedTags, tag)) return false;
  return true;
}

void ImageFont::Prepare() {
  mActiveLayers.clear();
  mAscent = 0;
  mAscentPadding = 0;
  mHeight = 0;
  mLineSpacingOffset = 0;
  // The list is marked valid before the early return, so an uninitialised font is not re-prepared
  // on every call.
  mActiveListValid = true;
  if (!mFontData->mInitialized) return;

  bool first = true;
  for (const auto& layerPtr : mFontData->mFontLayerList) {
    FontLayer& layer = *layerPtr;
    if (!LayerSelected(layer)) continue;
    ActiveFontLayer active;
    active.mBaseFontLayer = &layer;
    active.mScaledImage = layer.mImage;
    // The factor maps the layer's design size to the font's size. For example, layer size 20, font
    // size 30 and mScale 1 give 1.5. A layer size of 0 leaves only mScale.
    active.mScale = layer.mPointSize != 0 ? mPointSize * mScale / layer.mPointSize : mScale;
    // Without scaling, the layer draws from its base image and mOwnsImage stays false.
    if (mScale != 1.0 || (layer.mPointSize != 0 && layer.mPointSize != mPointSize)) ScaleLayer(&active);

    double f = active.mScale;
    int layerHeight = layer.mHeight != 0 ? layer.mHeight : layer.mDefaultHeight;
    // Ascent and height take the largest scaled value and line spacing offset the largest, while
    // padding takes the smallest.
    mAscent = std::max(mAscent, int(layer.mAscent * f));
    mHeight = std::max(mHeight, int(layerHeight * f));
    int padding = int(layer.mAscentPadding * f);
    int lineSpacingOffset = int(layer.mLineSpacingOffset * f);
    // The first selected layer seeds padding and offset; seeding from the cleared 0 would clamp
    // the minimum at 0 for positive paddings and the maximum at 0 for negative offsets.
    mAscentPadding = first ? padding : std::min(mAscentPadding, padding);
    mLineSpacingOffset = first ? lineSpacingOffset : std::max(mLineSpacingOffset, lineSpacingOffset);
    first = false;
    mActiveLayers.push_back(std::move(active));
  }
}

// Lays every glyph of the layer out in one row at the layer's size factor and
// draws each into its place, so that drawing never resamples.
void ImageFont::ScaleLayer(ActiveFontLayer* active) {
  const FontLayer& layer = *active->mBaseFontLayer;
  // This is set even if no image is built later, so lookups use the scaled rectangles while
  // mScaledImage stays null.
  active->mOwnsImage = true;
  active->mScaledImage = nullptr;
  double f = active->mScale;
  int64_t width = 0;
  int64_t height = 0;
  // Glyphs are placed left to right in visit order, and the total width is summed in 64 bits. For
  // example, widths 10 and 12 at f = 1.5 give rectangles at x 0 (width 15) and x 15 (width 18),
  // for a total width of 33.
  layer.ForEachChar([&](wchar_t c, const CharData& data) {
    int scaledWidth = std::max(0, int(data.mImageRect.mWidth * f));
    int scaledHeight = std::max(0, int(data.mImageRect.mHeight * f));
    active->SetScaledCharRect(c,
                              Rect(int(std::min<int64_t>(width, INT32_MAX)), 0, scaledWidth, scaledHeight));
    width += scaledWidth;
    height = std::max<int64_t>(height, scaledHeight);
  });
  // Beyond the size a picture may have, the layer keeps its metrics but draws nothing.
  if (layer.mImage == nullptr || !IsAcceptableImageSize(width, height)) return;

  // The image is exactly the row's total width and its tallest glyph.
  auto image = std::make_unique<MemoryImage>();
  image->Create(int(width), int(height));
  Graphics g(image.get());
  layer.ForEachChar([&](wchar_t c, const CharData& data) {
    Rect dest = active->GetScaledCharRect(c);
    if (!dest.IsEmpty() && !data.mImageRect.IsEmpty()) g.DrawImage(layer.mImage, dest, data.mImageRect);
  });
  if (mWhitenScaledImages) {
    uint32_t* bits = image->GetBits();
    // Sets all bits but the top byte of every pixel and keeps that byte.
    for (int64_t i = 0; i < width * height; ++i) bits[i] |= 0x00FFFFFFu;
    image->BitsChanged();
  }
  image->CommitBits();
  // The raw pointer is taken before ownership moves into the active layer, which keeps the image
  // alive as long as the layer.
  active->mScaledImage = image.get();
  active->mOwnedImage = std::move(image);
}

// ---------------------------------------------------------------------------
// Measuring

int ImageFont::GetAscent() {
  EnsurePrepared();
  return mAscent;
}

int ImageFont::GetAscentPadding() {
  EnsurePrepared();
  return mAscentPadding;
}

int ImageFont::GetDescent() {
  EnsurePrepared();
  // Descent is derived, so it can be negative if one layer's scaled ascent exceeds the largest
  // scaled height.
  return mHeight - mAscent;
}

int ImageFont::GetHeight() {
  EnsurePrepared();
  return mHeight;
}

int ImageFont::GetLineSpacingOffset() {
  EnsurePrepared();
  return mLineSpacingOffset;
}

int ImageFont::GetLineSpacing() {
  EnsurePrepared();
  return mHeight + mLineSpacingOffset;
}

namespace {

// Stands in for characters a layer lacks: zero width, zero offset, order 0 and no kerning.
const CharData kNoCharData;

const CharData& CharDataOf(const FontLayer& layer, wchar_t c) {
  const CharData* data = layer.GetCharData(c);
  return data != nullptr ? *data : kNoCharData;
}

}  // namespace

int ImageFont::CharWidthKern(wchar_t c, wchar_t previous) {
  EnsurePrepared();
  // Both characters go through the char map, which only remaps codes 0 to 255.
  c = mFontData->MapChar(c);
  previous = mFontData->MapChar(previous);
  if (mActiveLayers.empty()) return 0;
  int width = std::numeric_limits<int>::min();  // kerning may make the widest negative
  for (const ActiveFontLayer& active : mActiveLayers) {
    const FontLayer& layer = *active.mBaseFontLayer;
    double f = active.mScale;
    int layerWidth = int(CharDataOf(layer, c).mWidth * f);
    // Spacing and kerning apply only after a previous character, and kerning is read from the
    // previous character's data with c as the next one. For example, width 10, kerning -2, spacing
    // 1 and f = 2 give 20 + (-1 × 2) = 18.
    if (previous != 0)
      layerWidth += int((CharDataOf(layer, previous).GetKerningOffset(c) + layer.mSpacing) * f);
    width = std::max(width, layerWidth);
  }
  return width;
}

int ImageFont::StringWidth(const std::wstring& text) {
  int width = 0;
  wchar_t previous = 0;
  for (wchar_t c : text) {
    // The first character gets previous 0, so it gets no spacing or kerning.
    width += CharWidthKern(c, previous);
    previous = c;
  }
  return width;
}

// ---------------------------------------------------------------------------
// Drawing

namespace {

constexpr int kOrderBuckets = 256;

struct GlyphRecord {
  Image* mImage;
  float mX;
  float mY;
  Rect mSrcRect;
  int mDrawMode;
  Color mColor;
  int mNext;  // the next record of the same bucket, or -1
};

// Shared by every image-font draw, so it is used under its lock only.
struct GlyphPool {
  std::mutex mLock;
  // A fixed capacity of kGlyphPoolSize records; glyphs beyond it are not queued.
  std::array<GlyphRecord, ImageFont::kGlyphPoolSize> mRecords;
  // Head and tail record index for each bucket, -1 when empty. Appending at the tail keeps each
  // bucket in insertion order.
  std::array<int, kOrderBuckets> mFirst;
  std::array<int, kOrderBuckets> mLast;
  int mUsed = 0;

  void Clear() {
    mFirst.fill(-1);
    mLast.fill(-1);
    mUsed = 0;
  }

  bool Full() const { return mUsed == ImageFont::kGlyphPoolSize; }

  void Add(int bucket, const GlyphRecord& record) {
    // Callers must check Full first; Add does no bounds check.
    int index = mUsed++;
    mRecords[size_t(index)] = record;
    mRecords[size_t(index)].mNext = -1;
    if (mLast[size_t(bucket)] == -1)
      mFirst[size_t(bucket)] = index;
    else
      mRecords[size_t(mLast[size_t(bucket)])].mNext = index;
    mLast[size_t(bucket)] = index;
  }
};

GlyphPool& SharedGlyphPool() {
  static GlyphPool pool;
  return pool;
}

int Tint(int multiplier, int channel, int add) {
  // For example, multiplier 128, channel 255 and add 10 give 128 × 255 / 255 + 10 = 138, and the
  // result is clamped to 0 to 255.
  return std::clamp(multiplier * channel / 255 + add, 0, 255);
}

// (int)(value x f), exact integer arithmetic when f is 1.
int ScaleOffset(int value, double f) {
  return f == 1.0 ? value : int(value * f);
}

}  // namespace

void ImageFont::DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                           const Rect& clip) {
  DrawStringEx(g, x, y, text, color, clip, nullptr, nullptr);
}

void ImageFont::DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                           const Rect& clip) {
  DrawStringEx(g, x, y, text, color, clip, nullptr, nullptr);
}

void ImageFont::DrawStringEx(Graphics* g, int x, int y, const std::wstring& text, const Color& color,
                             const Rect& clip, std::vector<Rect>* outRects, int* outWidth) {
  DrawGlyphs(g, float(x), float(y), text, color, clip, outRects, outWidth);
}

void ImageFont::DrawStringEx(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                             const Rect& clip, std::vector<Rect>* outRects, int* outWidth) {
  DrawGlyphs(g, x, y, text, color, clip, outRects, outWidth);
}

// Glyphs are first sorted into buckets by drawing order, so that layers draw
// beneath or above one another by order and not by list position.
void ImageFont::DrawGlyphs(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                           const Rect& clip, std::vector<Rect>* outRects, int* outWidth) {
  EnsurePrepared();
  GlyphPool& pool = SharedGlyphPool();
  std::lock_guard<std::mutex> lock(pool.mLock);
  pool.Clear();

  float penX = x;
  bool dropped = false;
  // Once the pool fills, the character being queued is abandoned part-way and the pen does not
  // move past it.
  for (size_t i = 0; i < text.size() && !dropped; ++i) {
    wchar_t c = mFontData->MapChar(text[i]);
    // The last character sees next 0, so it gets no trailing spacing or kerning.
    wchar_t next = i + 1 < text.size() ? mFontData->MapChar(text[i + 1]) : 0;
    float nextPenX = penX;
    for (const ActiveFontLayer& active : mActiveLayers) {
      if (pool.Full()) {
        dropped = true;
        break;
      }
      const FontLayer& layer = *active.mBaseFontLayer;
      const CharData& data = CharDataOf(layer, c);
      double f = active.mScale;
      float glyphX = penX + float(ScaleOffset(data.mOffset.mX + layer.mOffset.mX, f));
      // y is the baseline, and the glyph's top lies the scaled ascent, less both vertical offsets,
      // above it.
      float glyphY = y - float(ScaleOffset(layer.mAscent - data.mOffset.mY - layer.mOffset.mY, f));
      int advance = int(data.mWidth * f);
      if (next != 0) advance += int((layer.mSpacing + data.GetKerningOffset(next)) * f);

      const Color& mult = layer.mColorMult;
      const Color& add = layer.mColorAdd;
      Color glyphColor(Tint(mult.mRed, color.mRed, add.mRed), Tint(mult.mGreen, color.mGreen, add.mGreen),
                       Tint(mult.mBlue, color.mBlue, add.mBlue), Tint(mult.mAlpha, color.mAlpha, add.mAlpha));
      Rect source = active.GetScaledCharRect(c);
      // Order 0 maps to bucket 128. For example, order -5 with base order 0 gives 123, and
      // anything outside 0 to 255 is clamped to an end bucket.
      int bucket = std::clamp(data.mOrder + layer.mBaseOrder + 128, 0, kOrderBuckets - 1);
      pool.Add(bucket,
               GlyphRecord{active.mScaledImage, glyphX, glyphY, source, layer.mDrawMode, glyphColor, -1});
      // One rectangle per layer per character, including characters with empty rectangles.
      if (outRects != nullptr)
        outRects->push_back(Rect(int(glyphX), int(glyphY), source.mWidth, source.mHeight));
      // The pen moves by the widest advance among the layers, measured from the same start.
      nextPenX = std::max(nextPenX, penX + float(advance));
    }
    if (!dropped) penX = nextPenX;
  }

  // The clip, colorize flag and colour are saved here and restored after drawing, so the caller's
  // Graphics state is unchanged.
  Color savedColor = g->GetColor();
  bool savedColorize = g->GetColorizeImages();
  Rect savedClip = g->mClipRect;
  g->SetColorizeImages(true);
  g->mClipRect = clip;
  // Lower buckets draw first, so higher orders end up on top.
  for (int bucket = 0; bucket < kOrderBuckets; ++bucket) {
    for (int index = pool.mFirst[size_t(bucket)]; index != -1; index = pool.mRecords[size_t(index)].mNext) {
      const GlyphRecord& record = pool.mRecords[size_t(index)];
      if (record.mSrcRect.IsEmpty()) continue;  // a character without a picture
      // A record's draw mode applies only to its own glyph; -1 keeps the Graphics' current mode.
      int savedMode = g->GetDrawMode();
      if (record.mDrawMode != -1) g->SetDrawMode(record.mDrawMode);
      g->SetColor(record.mColor);
      g->DrawImageF(record.mImage, record.mX, record.mY, record.mSrcRect);
      g->SetDrawMode(savedMode);
    }
  }
  g->mClipRect = savedClip;
  g->SetColorizeImages(savedColorize);
  g->SetColor(savedColor);
  // The width is how far the pen travelled, truncated toward zero, so it stops short of any glyph
  // that was dropped.
  if (outWidth != nullptr) *outWidth = int(penX - x);
}

}  // namespace vantor
