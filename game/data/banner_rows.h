// The picture rows of the level-start and level-won banners, from
// "data/start_images.xml" and "data/win_images.xml". Both rows share one
// vertical position; a row is centred on x = 400 by its total width.
#pragma once

#include <string>
#include <vector>

namespace zorvik {

class CImageCache;

inline constexpr const char* kWinImagesFile = "data/win_images.xml";
inline constexpr const char* kStartImagesFile = "data/start_images.xml";

struct CBannerImage {
  std::string mImageName;  // picture path without extension
  float mWidth = 0.0f;     // horizontal space the picture takes in its row
};

struct CBannerRows {
  std::vector<CBannerImage> mStartRow;  // in file order
  std::vector<CBannerImage> mWinRow;
  float mPosY = 150.0f;
};

// Reads the win file, then the start file, so a "pos_y" in the start file is
// the one that stays. Each named picture is preloaded into the cache; one that
// cannot be loaded keeps its place and width in the row.
void LoadBannerRows(CBannerRows& rows, CImageCache& images, const std::string& winPath = kWinImagesFile,
                    const std::string& startPath = kStartImagesFile);

}  // namespace zorvik
