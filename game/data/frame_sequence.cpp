/*
 * Builds a flip-book by formatting each number from first to last into the pattern and fetching
 * that name through the image cache, in order; first greater than last gives an empty list.
 */
#include "game/data/frame_sequence.h"

#include <cstdio>

#include "game/data/image_cache.h"

namespace zorvik {

std::string FormatFrame(const std::string& pattern, int frame) {
  char name[256];
  // A name longer than 255 characters is cut to fit the buffer, so it may not match a cached path.
  std::snprintf(name, sizeof(name), pattern.c_str(), frame);
  return name;
}

CFrameSequence LoadFrameSequence(CImageCache& images, const std::string& pattern, int first, int last) {
  CFrameSequence frames;
  for (int frame = first; frame <= last; ++frame)
    frames.push_back(images.GetImage(FormatFrame(pattern, frame)));
  return frames;
}

}  // namespace zorvik
