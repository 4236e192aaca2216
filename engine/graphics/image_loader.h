// Loading a picture file into raw pixels. Every file is read through the pak
// layer, so a packed picture and one on disk load alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/util/raw_image.h"

namespace vantor {

// Loads `path`, trying the formats in the order ".tga", ".jpg", ".png", ".gif":
// a path with one of those extensions (any case) loads only that file; a path
// without an extension tries path + each extension and takes the first file
// that decodes; any other extension loads nothing.
//
// With `lookForAlpha`, an alpha companion is looked for: the folder part +
// "_" + the file name, else the whole path + "_" (same extension rules). Its
// blue channel becomes the alpha of a main image of the same size (a size
// mismatch leaves the main image as it is); with no main image the companion
// alone gives a white image with that alpha.
//
// Nothing when no file loads.
std::optional<RawImage> LoadImage(const std::string& path, bool lookForAlpha);

// Names the files LoadImage (path, lookForAlpha) reads: the main picture and
// the alpha companion that exist first in its order, in the archive's spelling
// of names (so "images/x", "images\\X.png" and "IMAGES/x.PNG" give the same
// key when they reach the same file). Two paths with the same key load the
// same pixels, which lets a cache hold each picture once whatever name reaches
// it. Only existence is asked, nothing is decoded: a file that exists but does
// not decode still names the key (the load then falls through to the next
// format, as LoadImage does). Empty when neither file exists.
std::string ImageSourceKey(const std::string& path, bool lookForAlpha);

// The files LoadImage (path, lookForAlpha) reads, looked for once: the main
// picture and the alpha companion that exist first in its order, as the path
// spells them (empty: none).
struct ImageFiles {
  std::string mMain;
  std::string mCompanion;
  bool IsEmpty() const { return mMain.empty() && mCompanion.empty(); }
};
ImageFiles FindImageFiles(const std::string& path, bool lookForAlpha);
// ImageSourceKey of the files found.
std::string ImageSourceKey(const ImageFiles& files);

// LoadImage (path, lookForAlpha) for the files FindImageFiles found, without
// asking again which files exist: every name that misses is a search of the
// disk, and at start-up each picture's companion was missed twice. A found
// file that does not decode leaves the choice to LoadImage, which goes on to
// the next format.
std::optional<RawImage> LoadImageFiles(const std::string& path, const ImageFiles& files, bool lookForAlpha);

// The decoders behind LoadImage, from bytes in memory. Nothing for a file that
// is truncated, corrupt, of a kind the decoder does not handle, or larger than
// IsAcceptableImageSize allows.
std::optional<RawImage> DecodeTga(std::span<const uint8_t> data);
std::optional<RawImage> DecodeJpeg(std::span<const uint8_t> data);  // always opaque
std::optional<RawImage> DecodePng(std::span<const uint8_t> data);
std::optional<RawImage> DecodeGif(std::span<const uint8_t> data);  // the first frame

}  // namespace vantor
