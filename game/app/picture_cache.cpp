#include "game/app/picture_cache.h"

#include "engine/graphics/dd_image.h"
#include "engine/graphics/image_loader.h"

namespace zorvik {

CPictureCache::CPictureCache(Loader loader) : mLoader(std::move(loader)) {}

CPictureCache::~CPictureCache() = default;

vantor::Image* CPictureCache::Get(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mLock);
    if (auto named = mByName.find(path); named != mByName.end()) return named->second;
  }
  // Asking the file system which files the name reaches costs a few look-ups,
  // once per new name; the names drawn every frame are found above.
  const vantor::ImageFiles files = vantor::FindImageFiles(path, true);
  const std::string key = vantor::ImageSourceKey(files);
  if (key.empty()) return nullptr;
  {
    std::lock_guard<std::mutex> lock(mLock);
    if (auto held = mBySource.find(key); held != mBySource.end()) {
      mByName[path] = held->second.get();
      return held->second.get();
    }
  }
  std::unique_ptr<vantor::DDImage> image = mLoader(path, files);
  if (image == nullptr) return nullptr;
  vantor::DDImage* kept;
  {
    std::lock_guard<std::mutex> lock(mLock);
    auto held = mBySource.try_emplace(key, std::move(image)).first;
    kept = held->second.get();
    mByName[path] = kept;
  }
  // A copy that lost the race goes here, outside the lock: images go under
  // the display's lock, which the main thread holds while it draws and asks
  // for pictures.
  return kept;
}

size_t CPictureCache::GetCount() {
  std::lock_guard<std::mutex> lock(mLock);
  return mBySource.size();
}

void CPictureCache::Clear() {
  std::map<std::string, std::unique_ptr<vantor::DDImage>> images;
  {
    std::lock_guard<std::mutex> lock(mLock);
    mByName.clear();
    images.swap(mBySource);
  }
}

}  // namespace zorvik
