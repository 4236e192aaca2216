// Flip-books: numbered picture files loaded as one ordered list. The list
// index is the frame number minus the first number of the range; a picture
// that cannot be loaded keeps its place as an empty entry, so frame numbers
// never shift.
#pragma once

#include <string>
#include <vector>

namespace vantor {
class Image;
}

namespace zorvik {

class CImageCache;

using CFrameSequence = std::vector<vantor::Image*>;

// The file name of one frame: the number formatted into a printf pattern such
// as "%.4d" or "%.2i".
std::string FormatFrame(const std::string& pattern, int frame);

// Frames first..last (inclusive), fetched through the image cache.
CFrameSequence LoadFrameSequence(CImageCache& images, const std::string& pattern, int first, int last);

}  // namespace zorvik
