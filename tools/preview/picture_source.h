// Finds and loads the pictures a contact sheet shows: every picture file
// below a folder on disk, or below a folder of an archive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/util/raw_image.h"

namespace zorvik_tools {

struct PictureEntry {
  std::string name;  // relative to the folder, "/" separated
  std::string path;  // what the image loader opens
};

// Files ending in .png, .jpg, .jpeg, .tga or .gif (any case), in name order.
bool IsPictureName(const std::string& name);
std::vector<PictureEntry> ListLoosePictures(const std::string& folder);
// The archive must already be added to the process-wide PakInterface.
// An empty folder or "." lists the whole archive.
std::vector<PictureEntry> ListArchivedPictures(const std::vector<std::string>& storedNames,
                                               const std::string& folder);

}  // namespace zorvik_tools
