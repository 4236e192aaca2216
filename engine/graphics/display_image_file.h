// Turns a decoded picture into a display image: what the application's
// LoadImageFile hands out.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/image_loader.h"
#include "engine/util/raw_image.h"

namespace vantor {

// A display image of the raw picture's size with its pixels, taken over
// (committed when asked), and the path it came from.
std::unique_ptr<DDImage> MakeDisplayImage(DDInterface* display, RawImage&& raw, const std::string& path,
                                          bool commitBits);

// Loads the file (with its alpha companion) into a display image; none when
// nothing decodes.
std::unique_ptr<DDImage> LoadDisplayImage(DDInterface* display, const std::string& path, bool commitBits);
// The same from the files FindImageFiles (path, true) found.
std::unique_ptr<DDImage> LoadDisplayImage(DDInterface* display, const std::string& path, const ImageFiles& files,
                                          bool commitBits);

}  // namespace vantor
