/*
 * Loads a picture through the image loader, checks that its pixel buffer matches its stated size,
 * and moves the pixels into a new DDImage along with the source path. Both LoadDisplayImage
 * overloads go through MakeLoadedImage, which refuses an empty or mis-sized result with nullptr
 * before MakeDisplayImage takes the bits over.
 */
#include "engine/graphics/display_image_file.h"

#include "engine/graphics/image_loader.h"

namespace vantor {

std::unique_ptr<DDImage> MakeDisplayImage(DDInterface* display, RawImage&& raw, const std::string& path,
                                          bool commitBits) {
  auto image = std::make_unique<DDImage>(display);
  // The pixel vector is moved out, so raw is left without its pixels once this returns.
  image->TakeBits(std::move(raw.mBits), raw.mWidth, raw.mHeight, commitBits);
  image->mFilePath = path;
  image->MarkBitsFromFile();
  return image;
}

// The decoded pixels become the image's own: a picture is never held twice,
// not even for a moment.
namespace {

std::unique_ptr<DDImage> MakeLoadedImage(DDInterface* display, std::optional<RawImage> raw, const std::string& path,
                                         bool commitBits) {
  // A decoder result whose buffer length differs from width times height gives nullptr rather than
  // an image: a 10 x 10 picture with 99 pixels is refused.
  if (!raw || raw->mBits.size() != size_t(raw->mWidth) * size_t(raw->mHeight)) return nullptr;
  return MakeDisplayImage(display, std::move(*raw), path, commitBits);
}

}  // namespace

std::unique_ptr<DDImage> LoadDisplayImage(DDInterface* display, const std::string& path, bool commitBits) {
  return MakeLoadedImage(display, LoadImage(path, true), path, commitBits);
}

std::unique_ptr<DDImage> LoadDisplayImage(DDInterface* display, const std::string& path, const ImageFiles& files,
                                          bool commitBits) {
  return MakeLoadedImage(display, LoadImageFiles(path, files, true), path, commitBits);
}

}  // namespace vantor
