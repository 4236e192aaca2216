// Pictures named by data files are fetched through the application's image
// cache, keyed by path without extension. The application implements this;
// readers of data files only need the lookup.
#pragma once

#include <string>

namespace vantor {
class Image;
}

namespace zorvik {

class CImageCache {
 public:
  virtual ~CImageCache() = default;

  // The cached picture, loading it on first use; none when it cannot be
  // loaded (asked again, it is tried again).
  virtual vantor::Image* GetImage(const std::string& path) = 0;
};

}  // namespace zorvik
