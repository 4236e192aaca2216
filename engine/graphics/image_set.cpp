#include "engine/graphics/image_set.h"

#include <atomic>
#include <vector>

namespace vantor {

namespace {

// Read from any thread that makes or frees an image.
std::atomic<ImageSet*> gInstalledSet{nullptr};

}  // namespace

void InstallImageSet(ImageSet* set) {
  gInstalledSet.store(set);
}

void UninstallImageSet(ImageSet* set) {
  gInstalledSet.compare_exchange_strong(set, nullptr);
}

ImageSet* GetInstalledImageSet() {
  return gInstalledSet.load();
}

void ImageSet::Add(MemoryImage* image) {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  mImages.insert(image);
}

void ImageSet::Remove(MemoryImage* image) {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  mImages.erase(image);
}

size_t ImageSet::GetCount() const {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  return mImages.size();
}

void ImageSet::ForEach(const std::function<void(MemoryImage&)>& action) {
  std::lock_guard<std::recursive_mutex> guard(mLock);
  // The walk runs over a copy: the action may change the set.
  std::vector<MemoryImage*> images(mImages.begin(), mImages.end());
  for (MemoryImage* image : images) {
    if (mImages.contains(image)) action(*image);
  }
}

}  // namespace vantor
