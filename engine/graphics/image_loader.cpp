#include "engine/graphics/image_loader.h"

#include <strings.h>

#include <array>
#include <vector>

#include "engine/pak/pak_file.h"
#include "engine/pak/pak_name.h"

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

struct Candidate {
  std::string file;
  const ImageFormat* format;
};

// The files a path may name, in the order they are tried.
std::vector<Candidate> CandidateFiles(const std::string& path) {
  const size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= FileNameStart(path);
  std::vector<Candidate> candidates;
  for (const ImageFormat& format : FORMATS) {
    if (hasExtension && ::strcasecmp(path.c_str() + dot, format.extension) != 0) continue;
    candidates.push_back({hasExtension ? path : path + format.extension, &format});
  }
  return candidates;
}

std::optional<RawImage> LoadWithoutCompanion(const std::string& path) {
  std::vector<uint8_t> bytes;
  for (const Candidate& candidate : CandidateFiles(path)) {
    if (!PakReadWholeFile(candidate.file, bytes)) continue;
    if (std::optional<RawImage> image = candidate.format->decode(bytes)) return image;
  }
  return std::nullopt;
}

// The two names an alpha companion of the path may have, in the order tried.
std::array<std::string, 2> CompanionPaths(const std::string& path) {
  const size_t nameStart = FileNameStart(path);
  return {path.substr(0, nameStart) + "_" + path.substr(nameStart), path + "_"};
}

std::optional<RawImage> LoadAlphaCompanion(const std::string& path) {
  for (const std::string& companion : CompanionPaths(path)) {
    if (std::optional<RawImage> image = LoadWithoutCompanion(companion)) return image;
  }
  return std::nullopt;
}

bool FileExists(const std::string& name) {
  PakFile* file = PakOpen(name.c_str(), "rb");
  if (file == nullptr) return false;
  PakClose(file);
  return true;
}

// The first file of the path that exists, as the path spells it; empty when none does.
std::string FirstExistingFile(const std::string& path) {
  for (const Candidate& candidate : CandidateFiles(path)) {
    if (FileExists(candidate.file)) return candidate.file;
  }
  return {};
}

uint32_t BlueAsAlpha(uint32_t companionPixel) {
  return (companionPixel & 0xFFu) << 24;
}

// The companion's blue channel as the alpha of a main image of its size, or
// alone as a white image's alpha.
std::optional<RawImage> WithCompanion(std::optional<RawImage> image, std::optional<RawImage> companion) {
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

}  // namespace

std::optional<RawImage> LoadImage(const std::string& path, bool lookForAlpha) {
  std::optional<RawImage> image = LoadWithoutCompanion(path);
  if (!lookForAlpha) return image;
  return WithCompanion(std::move(image), LoadAlphaCompanion(path));
}

ImageFiles FindImageFiles(const std::string& path, bool lookForAlpha) {
  ImageFiles files;
  files.mMain = FirstExistingFile(path);
  if (lookForAlpha) {
    for (const std::string& name : CompanionPaths(path)) {
      files.mCompanion = FirstExistingFile(name);
      if (!files.mCompanion.empty()) break;
    }
  }
  return files;
}

// A found file names its format by its extension, so it is read and decoded
// without another search.
std::optional<RawImage> LoadImageFiles(const std::string& path, const ImageFiles& files, bool lookForAlpha) {
  std::optional<RawImage> image;
  if (!files.mMain.empty() && !(image = LoadWithoutCompanion(files.mMain))) return LoadImage(path, lookForAlpha);
  if (!lookForAlpha) return image;
  std::optional<RawImage> companion;
  if (!files.mCompanion.empty() && !(companion = LoadWithoutCompanion(files.mCompanion))) {
    return LoadImage(path, lookForAlpha);
  }
  return WithCompanion(std::move(image), std::move(companion));
}

std::string ImageSourceKey(const ImageFiles& files) {
  if (files.IsEmpty()) return {};
  return NormalisePakName(files.mMain) + "|" + NormalisePakName(files.mCompanion);
}

std::string ImageSourceKey(const std::string& path, bool lookForAlpha) {
  return ImageSourceKey(FindImageFiles(path, lookForAlpha));
}

}  // namespace vantor
