// Draws pictures as labelled thumbnails on a grid, over a checkerboard so that
// transparency shows.
#pragma once

#include <string>
#include <vector>

#include "engine/util/raw_image.h"

namespace zorvik_tools {

struct Thumbnail {
  std::string label;
  const vantor::RawImage* image = nullptr;  // none: the file did not load
};

struct SheetLayout {
  int columns = 8;
  int cell = 128;  // the square a thumbnail is fitted into
};

// Throws std::runtime_error when the PNG cannot be written.
void WriteContactSheet(const std::string& title, const std::vector<Thumbnail>& thumbnails,
                       const SheetLayout& layout, const std::string& outPath);

}  // namespace zorvik_tools
