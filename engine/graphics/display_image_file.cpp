#include "engine/graphics/display_image_file.h"

#include "engine/graphics/image_loader.h"

namespace vantor {

std::unique_ptr<DDImage> MakeDisplayImage(DDInterface* display, const RawImage& raw, const std::string& path,
                                          bool commitBits) {
  auto image = std::make_unique<DDImage>(display);
  image->SetBits(raw.mBits.data(), raw.mWidth, raw.mHeight, commitBits);
  image->mFilePath = path;
  image->MarkBitsFromFile();
  return image;
}

std::unique_ptr<DDImage> LoadDisplayImage(DDInterface* display, const std::string& path, bool commitBits) {
  std::optional<RawImage> raw = LoadImage(path, true);
  if (!raw || raw->mBits.size() != size_t(raw->mWidth) * size_t(raw->mHeight)) return nullptr;
  return MakeDisplayImage(display, *raw, path, commitBits);
}

}  // namespace vantor
