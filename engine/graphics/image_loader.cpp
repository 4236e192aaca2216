#include "engine/graphics/image_loader.h"

#include <strings.h>

#include <vector>

#include "engine/pak/pak_file.h"

namespace vantor {

namespace {

struct ImageFormat {
  const char* extension;
  std::optional<RawImage> (*decode)(std::span<const uint8_t>);
};

// The order in which a path without extension tries its files.
constexpr ImageFormat FORMATS[] = {
    {".tga", DecodeTga},
    {".jpg", DecodeJpeg},
    {".png", DecodePng},
    {".gif", DecodeGif},
};

size_t FileNameStart(const std::string& path) {
  const size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? 0 : separator + 1;
}

std::optional<RawImage> LoadWithoutCompanion(const std::string& path) {
  const size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= FileNameStart(path);
  std::vector<uint8_t> bytes;
  for (const ImageFormat& format : FORMATS) {
    if (hasExtension && ::strcasecmp(path.c_str() + dot, format.extension) != 0) continue;
    const std::string file = hasExtension ? path : path + format.extension;
    if (!PakReadWholeFile(file, bytes)) continue;
    if (std::optional<RawImage> image = format.decode(bytes)) return image;
  }
  return std::nullopt;
}

std::optional<RawImage> LoadAlphaCompanion(const std::string& path) {
  const size_t nameStart = FileNameStart(path);
  if (std::optional<RawImage> companion =
          LoadWithoutCompanion(path.substr(0, nameStart) + "_" + path.substr(nameStart))) {
    return companion;
  }
  return LoadWithoutCompanion(path + "_");
}

uint32_t BlueAsAlpha(uint32_t companionPixel) {
  return (companionPixel & 0xFFu) << 24;
}

}  // namespace

std::optional<RawImage> LoadImage(const std::string& path, bool lookForAlpha) {
  std::optional<RawImage> image = LoadWithoutCompanion(path);
  if (!lookForAlpha) return image;
  std::optional<RawImage> companion = LoadAlphaCompanion(path);
  if (!companion) return image;

  if (!image) {
    for (uint32_t& pixel : companion->mBits) pixel = BlueAsAlpha(pixel) | 0x00FFFFFFu;
    return companion;
  }
  if (image->mWidth == companion->mWidth && image->mHeight == companion->mHeight) {
    for (size_t i = 0; i < image->mBits.size(); ++i) {
      image->mBits[i] = (image->mBits[i] & 0x00FFFFFFu) | BlueAsAlpha(companion->mBits[i]);
    }
  }
  return image;
}

}  // namespace vantor
