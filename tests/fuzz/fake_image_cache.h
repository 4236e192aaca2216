// An image cache for the fuzz targets of files that name pictures: every
// name is a miss, as when the picture cannot be loaded.
#pragma once

#include <string>

#include "game/data/image_cache.h"

namespace zorvik_fuzz {

class MissingImageCache final : public zorvik::CImageCache {
 public:
  vantor::Image* GetImage(const std::string&) override { return nullptr; }
};

}  // namespace zorvik_fuzz
