// The data model of MemoryImage: pixels, the palettised form, the commit
// flags and the derived data that every change of the pixels discards.
#include "engine/graphics/memory_image.h"

#include <algorithm>
#include <unordered_map>

#include "engine/graphics/image_loader.h"
#include "engine/graphics/image_set.h"
#include "engine/graphics/native_texture.h"
#include "engine/graphics/pixel_blend.h"
#include "engine/platform/free_memory.h"

namespace vantor {

// The image joins whichever set is installed when it is made. The destructor removes it from
// whichever set is installed when it dies, so an image made while no set was installed is never
// added to one.
MemoryImage::MemoryImage() {
  if (ImageSet* set = GetInstalledImageSet()) set->Add(this);
}

// The copy's own change count is still 0 here. mFileBitsCount is set to that 0 only when the
// source's pixels still match its file, which lets the copy reload them as well; otherwise -1
// keeps CanReloadBits false. Alpha runs, the visible area and the display copy are not copied, so
// the copy builds them again.
MemoryImage::MemoryImage(const MemoryImage& other)
    : Image(other),
      mBits(other.mBits),
      mColorTable(other.mColorTable),
      mColorIndices(other.mColorIndices),
      mHasTrans(other.mHasTrans),
      mHasAlpha(other.mHasAlpha),
      mForcedMode(other.mForcedMode),
      mIsVolatile(other.mIsVolatile),
      mPurgeBits(other.mPurgeBits),
      mWantPal(other.mWantPal),
      mFileBitsCount(other.CanReloadBits() ? mBitsChangedCount : -1),
      mBitsDropped(other.mBitsDropped) {
  if (ImageSet* set = GetInstalledImageSet()) set->Add(this);
}

MemoryImage::~MemoryImage() {
  if (ImageSet* set = GetInstalledImageSet()) set->Remove(this);
}

void MemoryImage::Create(int width, int height) {
  // Negative sizes become 0, which gives an image with no pixels at all.
  mWidth = std::max(width, 0);
  mHeight = std::max(height, 0);
  mColorTable.clear();
  mColorIndices.clear();
  mBits.assign(size_t(mWidth) * size_t(mHeight), 0);
  if (!mForcedMode) {
    // A non-empty image starts fully transparent, so mHasTrans is set here unless SetImageMode has
    // fixed the flags.
    mHasTrans = mWidth > 0 && mHeight > 0;
    mHasAlpha = false;
  }
  BitsChanged();
}

void MemoryImage::SetBits(const uint32_t* bits, int width, int height, bool commit) {
  Create(width, height);
  // A null pointer keeps the transparent pixels that Create made.
  if (bits != nullptr) std::copy(bits, bits + mBits.size(), mBits.begin());
  BitsChanged();
  if (commit) CommitBits();
}

void MemoryImage::TakeBits(std::vector<uint32_t>&& bits, int width, int height, bool commit) {
  // A vector whose length is not width x height cannot be taken over. For example, 15 entries for
  // a 4 x 4 image give a transparent 4 x 4 image, and the vector is left untouched.
  if (width <= 0 || height <= 0 || bits.size() != size_t(width) * size_t(height)) {
    Create(width, height);
  } else {
    mWidth = width;
    mHeight = height;
    mColorTable.clear();
    mColorIndices.clear();
    mBits = std::move(bits);
    if (!mForcedMode) {
      // Until CommitBits scans the pixels, the flags assume that a transparent pixel may be
      // present.
      mHasTrans = true;
      mHasAlpha = false;
    }
    BitsChanged();
  }
  if (commit) CommitBits();
}

uint32_t* MemoryImage::GetBits() {
  if (mBitsDropped) ReloadBits();
  // The palettised form is expanded through the colour table. The indices stay, and the next
  // BitsChanged is what discards them.
  if (mBits.empty() && !mColorIndices.empty()) {
    mBits.resize(mColorIndices.size());
    for (size_t i = 0; i < mColorIndices.size(); ++i) mBits[i] = mColorTable[mColorIndices[i]];
  }
  return mBits.empty() ? nullptr : mBits.data();
}

void MemoryImage::BitsChanged() {
  // Raising the count invalidates the cached visible area and ends CanReloadBits, because both
  // compare against this count.
  ++mBitsChangedCount;
  // Once the ARGB bits exist they are the truth; a palettised copy would be stale.
  if (!mBits.empty()) {
    mColorTable.clear();
    mColorIndices.clear();
  }
  mAlphaRuns.clear();
}

void MemoryImage::CommitBits() {
  if (mForcedMode) return;
  const uint32_t* bits = GetBits();
  mHasTrans = false;
  mHasAlpha = false;
  if (bits == nullptr) return;
  for (size_t i = 0, n = size_t(mWidth) * size_t(mHeight); i < n; ++i) {
    uint32_t alpha = blend::Alpha(bits[i]);
    if (alpha == 0)
      mHasTrans = true;
    else if (alpha != 255)
      mHasAlpha = true;
    // Once both flags are set, no later pixel can change them, so the scan stops.
    if (mHasTrans && mHasAlpha) break;
  }
}

void MemoryImage::SetImageMode(bool hasTrans, bool hasAlpha) {
  mForcedMode = true;
  mHasTrans = hasTrans;
  mHasAlpha = hasAlpha;
}

bool MemoryImage::Palletize() {
  if (!mColorIndices.empty()) return true;
  const uint32_t* bits = GetBits();
  if (bits == nullptr) return false;
  size_t count = size_t(mWidth) * size_t(mHeight);
  std::unordered_map<uint32_t, uint8_t> indexOf;
  std::vector<uint32_t> table;
  std::vector<uint8_t> indices(count);
  for (size_t i = 0; i < count; ++i) {
    // A new colour gets the next index. A 257th distinct colour returns false before any member is
    // touched, so the image stays as it was.
    auto [it, added] = indexOf.try_emplace(bits[i], uint8_t(table.size()));
    if (added) {
      if (table.size() == 256) return false;
      table.push_back(bits[i]);
    }
    indices[i] = it->second;
  }
  // Padding the table to 256 entries keeps every uint8_t index inside it. For example, 3 colours
  // use indices 0 to 2, and entries 3 to 255 are 0.
  table.resize(256, 0);
  mColorTable = std::move(table);
  mColorIndices = std::move(indices);
  mBits.clear();
  mBits.shrink_to_fit();
  return true;
}

// The display copy cannot be read back, so only a palettised form can stand
// in for the bits; otherwise they stay.
void MemoryImage::PurgeBits() {
  if (mColorIndices.empty()) return;
  mBits.clear();
  mBits.shrink_to_fit();
}

bool MemoryImage::DropBitsHeldByTexture() {
  // Pixels are dropped only when purging is wanted, pixels are present and not already dropped,
  // and nothing has changed them since MarkBitsFromFile.
  if (!mPurgeBits || mBitsDropped || mBits.empty() || !CanReloadBits()) return false;
  ReturnPagesBeforeFree(mBits.data(), mBits.capacity() * sizeof(uint32_t));
  mBits.clear();
  mBits.shrink_to_fit();
  mAlphaRuns.clear();
  mAlphaRuns.shrink_to_fit();
  mBitsDropped = true;
  return true;
}

// The same file decodes to the same pixels, so nothing derived from them
// (the display copy, the flags) is stale: the change count stays.
void MemoryImage::ReloadBits() {
  // The flag is cleared whatever the decode gives, so a failed decode is not retried on every
  // GetBits call.
  mBitsDropped = false;
  std::optional<RawImage> raw = LoadImage(mFilePath, true);
  if (raw && raw->mWidth == mWidth && raw->mHeight == mHeight &&
      raw->mBits.size() == size_t(mWidth) * size_t(mHeight)) {
    mBits = std::move(raw->mBits);
  } else {
    // The file went away or changed: transparent pixels rather than none.
    mBits.assign(size_t(mWidth) * size_t(mHeight), 0);
  }
}

const MemoryImage::VisibleArea* MemoryImage::GetVisibleArea() {
  // The cached result stays valid for as long as the change count is unchanged, even after the
  // pixels were dropped.
  if (mVisibleVersion == mBitsChangedCount) return &mVisible;
  if (mBitsDropped) return nullptr;
  const uint32_t* bits = GetBits();
  if (bits == nullptr) return nullptr;
  // Rows with no visible pixel keep {0, 0}.
  mVisible.mRows.assign(size_t(mHeight), {0, 0});
  int left = mWidth, right = 0, top = mHeight, bottom = 0;
  for (int y = 0; y < mHeight; ++y) {
    const uint32_t* row = bits + size_t(y) * size_t(mWidth);
    int first = 0;
    while (first < mWidth && blend::Alpha(row[first]) == 0) ++first;
    if (first == mWidth) continue;
    int last = mWidth;
    while (blend::Alpha(row[last - 1]) == 0) --last;
    mVisible.mRows[size_t(y)] = {first, last};
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // When every pixel is transparent, left stays at mWidth and right at 0, which gives empty
  // bounds.
  mVisible.mBounds = left < right ? Rect(left, top, right - left, bottom - top) : Rect();
  mVisibleVersion = mBitsChangedCount;
  return &mVisible;
}

void MemoryImage::ReInit() {
  // Palettising must come first, because PurgeBits drops pixels only when a palettised form
  // exists.
  if (mWantPal) Palletize();
  if (mPurgeBits) PurgeBits();
}

void MemoryImage::DeleteNativeData() {
  mNativeTexture.reset();
}

void MemoryImage::DeleteExtraBuffers() {
  mAlphaRuns.clear();
  mAlphaRuns.shrink_to_fit();
  DeleteNativeData();
}

void MemoryImage::SetNativeTexture(std::unique_ptr<NativeTexture> texture) {
  mNativeTexture = std::move(texture);
}

const std::vector<uint16_t>& MemoryImage::GetAlphaRuns() {
  const uint32_t* bits = GetBits();
  // An empty vector means the runs are not built yet; BitsChanged empties it.
  if (!mAlphaRuns.empty() || bits == nullptr) return mAlphaRuns;
  auto alphaClass = [](uint32_t p) { return blend::Alpha(p) == 0 ? 0 : blend::Alpha(p) == 255 ? 2 : 1; };
  mAlphaRuns.resize(size_t(mWidth) * size_t(mHeight));
  for (int y = 0; y < mHeight; ++y) {
    size_t row = size_t(y) * size_t(mWidth);
    uint16_t run = 0;
    // The loop walks right to left, so each pixel's run is the next pixel's run plus one when
    // their classes match. For example, classes 2, 2, 0 give runs 2, 1, 1.
    for (int x = mWidth - 1; x >= 0; --x) {
      bool same = x + 1 < mWidth && alphaClass(bits[row + x]) == alphaClass(bits[row + x + 1]);
      // At the cap the count restarts at 1. A stored run therefore never exceeds the real one, so
      // a copy that advances by runs stays within the same class.
      run = same && run < 65535 ? uint16_t(run + 1) : 1;
      mAlphaRuns[row + size_t(x)] = run;
    }
  }
  return mAlphaRuns;
}

MemoryImage* AsDrawSource(Image* image) {
  auto* memory = dynamic_cast<MemoryImage*>(image);
  // Non-memory images, empty images and images without pixels yield nullptr, and every draw
  // operation checks for that.
  if (memory == nullptr || memory->mWidth <= 0 || memory->mHeight <= 0) return nullptr;
  return memory->GetBits() != nullptr ? memory : nullptr;
}

}  // namespace vantor
