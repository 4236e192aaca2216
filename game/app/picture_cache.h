// The game's picture cache: every picture decoded and held once, whatever
// name reaches it. A name with or without its extension, with either
// separator, from the folder scan or from the archive's listing, is taken to
// the files it would load (FindImageFiles, ImageSourceKey); names that load
// the same files share one image, and the loader is handed the files found.
// Which file wins when several exist is the loader's choice, as it always
// was: the cache only notices that two names arrive at it.
//
// Safe to use from several threads at once: decoding runs outside the lock,
// so the preload can decode on every core while the main thread finds the
// pictures it draws; when two threads decode the same picture at once the
// first one stored is kept.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/graphics/image_loader.h"

namespace vantor {
class DDImage;
class Image;
}  // namespace vantor

namespace zorvik {

class CPictureCache final {
 public:
  // Makes the image for a name the cache does not hold yet from the files
  // found for it; none when they do not load.
  using Loader =
      std::function<std::unique_ptr<vantor::DDImage>(const std::string& path, const vantor::ImageFiles& files)>;

  explicit CPictureCache(Loader loader);
  ~CPictureCache();
  CPictureCache(const CPictureCache&) = delete;
  CPictureCache& operator=(const CPictureCache&) = delete;

  // The picture under this name (path without extension as the game names
  // pictures, or a stored file name); none when nothing loads, tried again
  // on the next call.
  vantor::Image* Get(const std::string& path);
  // How many pictures are held (each once, however many names reach it).
  size_t GetCount();
  void Clear();

 private:
  Loader mLoader;
  std::mutex mLock;
  std::map<std::string, std::unique_ptr<vantor::DDImage>> mBySource;  // by the files it came from
  std::map<std::string, vantor::DDImage*> mByName;                    // every name asked for so far
};

}  // namespace zorvik
