/*
 * Counts users of shared images by hand: a reference raises its entry's count when constructed or
 * copied and lowers it on release, while the map creates entries on demand under the shared lock
 * and erases those whose count is zero or less.
 */
#include "engine/graphics/shared_image.h"

namespace vantor {

SharedImageRef::SharedImageRef(SharedImage* shared) : mShared(shared) {
  if (mShared != nullptr) ++mShared->mRefCount;
}

SharedImageRef::SharedImageRef(const SharedImageRef& other) : SharedImageRef(other.mShared) {}

SharedImageRef& SharedImageRef::operator=(const SharedImageRef& other) {
  // Without this check, Release would clear mShared before it is copied from itself, leaving the
  // reference empty.
  if (this != &other) {
    Release();
    mShared = other.mShared;
    if (mShared != nullptr) ++mShared->mRefCount;
  }
  return *this;
}

void SharedImageRef::Release() {
  if (mShared != nullptr) --mShared->mRefCount;
  mShared = nullptr;
}

SharedImageRef SharedImageMap::Acquire(DDInterface* display, const std::string& name,
                                       const std::string& variant, bool* isNew) {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  // Map nodes do not move on insertion, so the pointer handed to the reference stays valid until
  // ReleaseUnused erases the entry.
  SharedImage& shared = mImages[{name, variant}];
  bool created = shared.mImage == nullptr;
  if (created) shared.mImage = std::make_unique<DDImage>(display);
  if (isNew != nullptr) *isNew = created;
  return SharedImageRef(&shared);
}

void SharedImageMap::ReleaseUnused() {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  std::erase_if(mImages, [](const auto& entry) { return entry.second.mRefCount <= 0; });
}

}  // namespace vantor
