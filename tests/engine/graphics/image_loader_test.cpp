/*
 * Tests LoadImage's choice of file and format, its reading through a pak archive and its alpha
 * companions, and that FindImageFiles followed by LoadImageFiles gives what LoadImage gives.
 * FileOfWidth writes one image per format, each with its own width, so the width of the loaded
 * RawImage shows which file was read. AlphaCompanion writes a 2 by 1 main image and a companion
 * whose blue byte holds the alpha, then loads through a path without extension.
 */
#include "engine/graphics/image_loader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "engine/pak/pak_interface.h"
#include "tests/support/image_files.h"
#include "tests/support/pak_archive_builder.h"
#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

using zorvik_test::EncodeGif;
using zorvik_test::EncodeJpeg;
using zorvik_test::EncodePng;
using zorvik_test::EncodeTga;
using zorvik_test::GifFrame;
using zorvik_test::SolidPixels;
using zorvik_test::TempDir;

// Each format gets its own width, so the loaded width tells which file won.
std::string FileOfWidth(const std::string& extension, int width) {
  const auto pixels = SolidPixels(width, 2, 0xFF336699);
  if (extension == ".tga") return EncodeTga(pixels, 24, false, false);
  if (extension == ".jpg") return EncodeJpeg(pixels);
  if (extension == ".png") return EncodePng(pixels);
  GifFrame gif;
  gif.screenWidth = gif.width = width;
  gif.screenHeight = gif.height = 2;
  // Palette entry 0 is the same colour as the other formats' pixels, and every index points at it.
  gif.palette = {0x336699, 0};
  gif.indices.assign(static_cast<size_t>(width) * 2, 0);
  return EncodeGif(gif);
}

int LoadedWidth(const std::string& path) {
  // A failed load counts as width 0, the width no written file has.
  std::optional<RawImage> image = LoadImage(path, false);
  return image ? image->mWidth : 0;
}

TEST(LoadImage, PathWithoutExtensionTriesTgaJpgPngGifInThatOrder) {
  const struct {
    std::vector<std::string> present;
    int expectedWidth;
  } cases[] = {
      {{".tga", ".jpg", ".png", ".gif"}, 1},
      {{".jpg", ".png", ".gif"}, 2},
      {{".png", ".gif"}, 3},
      {{".gif"}, 4},
      {{".PNG"}, 3},  // the disk side finds it in another case
      {{}, 0},
  };
  // ".PNG" maps to the PNG width, since the file content is chosen by the lowercased extension
  // while the file name keeps its case.
  const std::map<std::string, int> widths = {{".tga", 1}, {".jpg", 2}, {".png", 3}, {".PNG", 3}, {".gif", 4}};
  for (const auto& c : cases) {
    TempDir dir;
    for (const std::string& extension : c.present) {
      std::string lower = extension;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
      dir.Write("images/x" + extension, FileOfWidth(lower, widths.at(extension)));
    }
    EXPECT_EQ(LoadedWidth(dir.Path("images/x")), c.expectedWidth) << c.present.size() << " files";
  }
}

TEST(LoadImage, ExtensionPicksItsOwnLoaderOnly) {
  TempDir dir;
  dir.Write("a.tga", FileOfWidth(".tga", 1));
  dir.Write("a.png", FileOfWidth(".png", 3));
  // PNG data behind a .bmp name, so only the extension decides whether a loader runs.
  dir.Write("a.bmp", FileOfWidth(".png", 3));
  dir.Write("b.png", "not a picture");
  dir.Write("b.gif", FileOfWidth(".gif", 4));
  dir.Write("v1.2/c.png", FileOfWidth(".png", 3));
  EXPECT_EQ(LoadedWidth(dir.Path("a.png")), 3);
  EXPECT_EQ(LoadedWidth(dir.Path("a.PNG")), 3);
  EXPECT_EQ(LoadedWidth(dir.Path("a.bmp")), 0);   // another extension loads nothing
  // With an extension given, a file that fails to decode ends the load.
  EXPECT_EQ(LoadedWidth(dir.Path("b.png")), 0);   // undecodable, and .gif is not tried
  EXPECT_EQ(LoadedWidth(dir.Path("b")), 4);       // without extension the next format is tried
  EXPECT_EQ(LoadedWidth(dir.Path("v1.2/c")), 3);  // a dot in a folder name is no extension
}

TEST(LoadImage, ReadsThroughTheArchive) {
  TempDir dir;
  PakInterface pak;
  const std::string archive = dir.Write(
      "main.pak",
      zorvik_test::PakArchiveBuilder().Add("images\\packed.png", FileOfWidth(".png", 3)).BuildEncoded());
  ASSERT_TRUE(pak.AddArchive(archive));
  EXPECT_EQ(LoadedWidth("Images/Packed"), 3);
}

// Main image 2 x 1, opaque red and green; companions carry the alpha in blue.
class AlphaCompanion : public ::testing::Test {
 protected:
  void WriteMain() { dir.Write("img/x.png", EncodePng({2, 1, {0xFFFF0000, 0xFF00FF00}})); }
  void WriteCompanion(const std::string& name, int width = 2) {
    zorvik_test::TestPixels alpha{width, 1, {}};
    // The blue byte, 0x10 for pixel 0 and 0xC0 for pixel 1, becomes each main pixel's alpha.
    for (int i = 0; i < width; ++i) alpha.bits.push_back(0xFF000000u | (i == 0 ? 0x10 : 0xC0));
    dir.Write(name, EncodePng(alpha));
  }
  std::optional<RawImage> Load(bool lookForAlpha = true) {
    return LoadImage(dir.Path("img/x"), lookForAlpha);
  }

  TempDir dir;
};

TEST_F(AlphaCompanion, UnderscoreBeforeTheNameSuppliesTheAlpha) {
  WriteMain();
  WriteCompanion("img/_x.png");
  std::optional<RawImage> image = Load();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mBits, (std::vector<uint32_t>{0x10FF0000, 0xC000FF00}));
  // Without the companion search the main pixels keep their full alpha.
  EXPECT_EQ(Load(false)->mBits, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00}));
}

TEST_F(AlphaCompanion, UnderscoreAfterThePathIsTheSecondChoice) {
  WriteMain();
  WriteCompanion("img/x_.png");
  EXPECT_EQ(Load()->mBits, (std::vector<uint32_t>{0x10FF0000, 0xC000FF00}));
}

TEST_F(AlphaCompanion, CompanionAloneGivesAWhiteImage) {
  WriteCompanion("img/_x.png");
  std::optional<RawImage> image = Load();
  ASSERT_TRUE(image);
  // The colour is white and only the alpha comes from the companion.
  EXPECT_EQ(image->mBits, (std::vector<uint32_t>{0x10FFFFFF, 0xC0FFFFFF}));
  // Without a main file and without the companion search, nothing loads.
  EXPECT_FALSE(Load(false));
}

TEST_F(AlphaCompanion, CompanionOfAnotherSizeIsIgnored) {
  WriteMain();
  // A 3-wide companion does not match the 2-wide main image, so its alpha is not applied.
  WriteCompanion("img/_x.png", 3);
  EXPECT_EQ(Load()->mBits, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00}));
}

// Loading once the files were found gives what LoadImage gives, whichever
// of them are there.
TEST(LoadImageFiles, GiveWhatLoadImageGives) {
  const struct {
    bool main;
    const char* companion;
  } cases[] = {{true, "img/_x.png"}, {true, "img/x_.png"}, {false, "img/_x.png"}, {true, nullptr}, {false, nullptr}};
  for (const auto& c : cases) {
    TempDir dir;
    if (c.main) dir.Write("img/x.png", EncodePng({2, 1, {0xFFFF0000, 0xFF00FF00}}));
    if (c.companion != nullptr) dir.Write(c.companion, EncodePng({2, 1, {0xFF000010, 0xFF0000C0}}));
    const std::string path = dir.Path("img/x");
    for (bool lookForAlpha : {true, false}) {
      std::optional<RawImage> expected = LoadImage(path, lookForAlpha);
      // The two-step load must agree with LoadImage both on whether anything loads and on the
      // pixels.
      std::optional<RawImage> loaded = LoadImageFiles(path, FindImageFiles(path, lookForAlpha), lookForAlpha);
      ASSERT_EQ(loaded.has_value(), expected.has_value()) << c.main << " " << (c.companion ? c.companion : "");
      if (expected) {
        EXPECT_EQ(loaded->mBits, expected->mBits);
      }
    }
  }
}

// A found file that does not decode: LoadImage goes on to the next format,
// and so does the load of the files found.
TEST(LoadImageFiles, AFoundFileThatDoesNotDecodeLeavesTheChoiceToTheSearch) {
  TempDir dir;
  dir.Write("images/x.jpg", "not a picture");
  dir.Write("images/x.png", FileOfWidth(".png", 3));
  const std::string path = dir.Path("images/x");
  const ImageFiles files = FindImageFiles(path, false);
  // The .jpg is found first as no .tga exists, even though it does not decode.
  EXPECT_EQ(files.mMain, path + ".jpg");
  std::optional<RawImage> image = LoadImageFiles(path, files, false);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mWidth, 3);
}

}  // namespace
}  // namespace vantor
