// Every MemoryImage alive, so that the application can walk them all: after
// the display was re-created (palettise and purge again), or to drop display
// copies and caches when memory runs short. Images add themselves from their
// constructor and leave from their destructor, from any thread; the owner's
// lock (the display lock) guards the set.
//
// Images cannot know the application, which sits far above them: the
// application installs its set instead, and images join whichever set is
// installed when they are made. Without one, images are not tracked.
#pragma once

#include <functional>
#include <mutex>
#include <unordered_set>

namespace vantor {

class MemoryImage;

class ImageSet final {
 public:
  explicit ImageSet(std::recursive_mutex& lock) : mLock(lock) {}

  void Add(MemoryImage* image);
  void Remove(MemoryImage* image);
  size_t GetCount() const;
  // Calls action for each image under the lock; an image removed on the way is
  // not visited.
  void ForEach(const std::function<void(MemoryImage&)>& action);

 private:
  std::recursive_mutex& mLock;
  std::unordered_set<MemoryImage*> mImages;
};

// The most recent installation wins; uninstalling a set that is no longer the
// installed one changes nothing.
void InstallImageSet(ImageSet* set);
void UninstallImageSet(ImageSet* set);
ImageSet* GetInstalledImageSet();

}  // namespace vantor
