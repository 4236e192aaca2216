/*
 * Checks that LoadDisplayImage, given a path with or without its extension, returns an image with
 * the file's size, pixels and path as passed, and returns null for a missing file; mHasAlpha is
 * set here only when the load is told to commit.
 */
#include "engine/graphics/display_image_file.h"

#include <gtest/gtest.h>

#include "tests/support/image_files.h"
#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

TEST(DisplayImageFile, LoadsPixelsPathAndCommitFlagsOrNothing) {
  zorvik_test::TempDir dir;
  zorvik_test::TestPixels pixels = zorvik_test::SolidPixels(3, 2, 0xFF336699);
  pixels.bits[4] = 0x80FFFFFF;
  std::string path = dir.Write("images/tile.png", zorvik_test::EncodePng(pixels));
  // The path without its ".png", so the load has to find the file by trying extensions.
  std::string base = path.substr(0, path.size() - 4);

  std::unique_ptr<DDImage> image = LoadDisplayImage(nullptr, base, true);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->mWidth, 3);
  EXPECT_EQ(image->mHeight, 2);
  EXPECT_EQ(image->mFilePath, base);
  EXPECT_EQ(image->GetBits()[4], 0x80FFFFFFu);
  EXPECT_TRUE(image->mHasAlpha);

  std::unique_ptr<DDImage> uncommitted = LoadDisplayImage(nullptr, path, false);
  ASSERT_NE(uncommitted, nullptr);
  EXPECT_FALSE(uncommitted->mHasAlpha);

  EXPECT_EQ(LoadDisplayImage(nullptr, dir.Path("images/missing"), true), nullptr);
}

}  // namespace
}  // namespace vantor
