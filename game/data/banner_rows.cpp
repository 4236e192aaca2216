/*
 * Fills the win and start banner rows from their XML files. Each child gives a picture name and
 * width, and each named picture is preloaded into the image cache.
 */
#include "game/data/banner_rows.h"

#include "game/data/image_cache.h"
#include "game/data/xml_tree.h"

namespace zorvik {

namespace {

void ReadRow(const std::string& path, std::vector<CBannerImage>& row, float& posY, CImageCache& images) {
  std::unique_ptr<CXmlNode> root = LoadXmlTree(path);
  // A missing or unreadable file leaves the row and the vertical position unchanged.
  if (root == nullptr) return;
  root->ReadFloat("pos_y", posY);
  for (int i = 0; i < root->GetChildCount(); ++i) {
    const CXmlNode& node = *root->GetChild(i);
    CBannerImage image;
    if (node.ReadString("name", image.mImageName)) images.GetImage(image.mImageName);
    node.ReadFloat("width", image.mWidth);
    row.push_back(std::move(image));
  }
}

}  // namespace

void LoadBannerRows(CBannerRows& rows, CImageCache& images, const std::string& winPath,
                    const std::string& startPath) {
  ReadRow(winPath, rows.mWinRow, rows.mPosY, images);
  ReadRow(startPath, rows.mStartRow, rows.mPosY, images);
}

}  // namespace zorvik
