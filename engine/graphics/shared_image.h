// Images shared by name and variant with a use count: the first acquirer gets
// an empty image to fill (isNew), later ones the same image. An entry whose
// count fell to zero is released by ReleaseUnused (once per update tick), so a
// picture dropped and taken again within a tick is not rebuilt.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/graphics/dd_image.h"

namespace vantor {

struct SharedImage final {
  std::unique_ptr<DDImage> mImage;
  int mRefCount = 0;
};

// A counted reference: copying counts one more user, destruction or Release one fewer.
class SharedImageRef final {
 public:
  SharedImageRef() = default;
  explicit SharedImageRef(SharedImage* shared);
  SharedImageRef(const SharedImageRef& other);
  SharedImageRef& operator=(const SharedImageRef& other);
  ~SharedImageRef() { Release(); }

  void Release();
  DDImage* GetImage() const { return mShared != nullptr ? mShared->mImage.get() : nullptr; }
  DDImage* operator->() const { return GetImage(); }
  explicit operator bool() const { return GetImage() != nullptr; }

 private:
  SharedImage* mShared = nullptr;
};

class SharedImageMap final {
 public:
  // lock guards the map (the display's lock, shared with the loading thread).
  explicit SharedImageMap(std::recursive_mutex& lock) : mLock(lock) {}

  SharedImageRef Acquire(DDInterface* display, const std::string& name, const std::string& variant,
                         bool* isNew);
  // Deletes the images nobody uses any more.
  void ReleaseUnused();
  size_t GetCount() const { return mImages.size(); }

 private:
  std::recursive_mutex& mLock;
  std::map<std::pair<std::string, std::string>, SharedImage> mImages;
};

}  // namespace vantor
