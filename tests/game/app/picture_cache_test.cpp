#include "game/app/picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/display_image_file.h"
#include "engine/pak/pak_interface.h"
#include "tests/support/image_files.h"
#include "tests/support/pak_archive_builder.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

using zorvik_test::EncodeJpeg;
using zorvik_test::EncodePng;
using zorvik_test::SolidPixels;

// Each file gets its own width, so a picture's width tells which file it came from.
std::string Png(int width) {
  return EncodePng(SolidPixels(width, 2, 0xFF336699));
}

// A folder of pictures on the disk, an archive in it, and the folder as the
// working folder (where relative names are looked for) for the test's life.
class PictureCacheTest : public ::testing::Test {
 protected:
  PictureCacheTest() : mOldFolder(std::filesystem::current_path()) {}
  ~PictureCacheTest() override { std::filesystem::current_path(mOldFolder); }

  void Archive(zorvik_test::PakArchiveBuilder builder) {
    ASSERT_TRUE(mPak.AddArchive(mDir.Write("main.pak", builder.BuildEncoded())));
  }
  void Enter() { std::filesystem::current_path(mDir.Path("")); }
  int Width(const std::string& name) {
    vantor::Image* image = mCache.Get(name);
    return image != nullptr ? image->GetWidth() : 0;
  }

  zorvik_test::TempDir mDir;
  std::filesystem::path mOldFolder;
  vantor::PakInterface mPak;
  int mLoads = 0;
  CPictureCache mCache{[this](const std::string& path, const vantor::ImageFiles& files) {
    ++mLoads;
    return vantor::LoadDisplayImage(nullptr, path, files, true);
  }};
};

TEST_F(PictureCacheTest, EveryNameOfOnePictureReachesOneImage) {
  Archive(zorvik_test::PakArchiveBuilder().Add("images\\balls\\ball.png", Png(3)));
  mDir.Write("images/tube.png", Png(5));
  Enter();
  vantor::Image* packed = mCache.Get("images\\balls\\ball.png");  // the archive's stored name
  ASSERT_NE(packed, nullptr);
  for (const char* name : {"images/balls/ball", "images/balls/ball.png", "IMAGES/Balls/BALL.PNG", "images//balls\\ball"})
    EXPECT_EQ(mCache.Get(name), packed) << name;
  vantor::Image* loose = mCache.Get("images/tube");  // the folder scan's name
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(mCache.Get("images/tube.png"), loose);
  EXPECT_EQ(mLoads, 2);
  EXPECT_EQ(mCache.GetCount(), 2u);
}

TEST_F(PictureCacheTest, TheFileThatWinsIsTheLoadersChoice) {
  // The archive before the disk; without an extension ".jpg" before ".png";
  // an explicit extension loads its own file, a picture of its own.
  Archive(zorvik_test::PakArchiveBuilder().Add("images\\both.png", Png(3)));
  mDir.Write("images/both.png", Png(7));
  mDir.Write("images/two.jpg", EncodeJpeg(SolidPixels(4, 2, 0xFF336699)));
  mDir.Write("images/two.png", Png(6));
  Enter();
  EXPECT_EQ(Width("images/both"), 3);
  EXPECT_EQ(Width("images/both.png"), 3);
  EXPECT_EQ(Width("images/two"), 4);
  EXPECT_EQ(Width("images/two.jpg"), 4);
  EXPECT_EQ(Width("images/two.png"), 6);
  EXPECT_EQ(mCache.GetCount(), 3u);
}

TEST_F(PictureCacheTest, AnAlphaCompanionMakesADifferentPicture) {
  // "x.png" finds "_x.png" under both spellings; "y" finds "y_.png", which
  // "y.png" (looking for "y.png_") does not, so those are two pictures.
  mDir.Write("images/x.png", Png(2));
  mDir.Write("images/_x.png", Png(2));
  mDir.Write("images/y.png", Png(2));
  mDir.Write("images/y_.png", Png(2));
  Enter();
  EXPECT_EQ(mCache.Get("images/x"), mCache.Get("images/x.png"));
  EXPECT_NE(mCache.Get("images/y"), mCache.Get("images/y.png"));
}

TEST_F(PictureCacheTest, AMissingPictureIsNoneAndIsLookedForAgain) {
  Enter();
  EXPECT_EQ(mCache.Get("images/late"), nullptr);
  mDir.Write("images/late.png", Png(2));
  EXPECT_EQ(Width("images/late"), 2);
  EXPECT_EQ(mCache.GetCount(), 1u);
}

TEST_F(PictureCacheTest, ThreadsAskingAtOnceShareEachPicture) {
  zorvik_test::PakArchiveBuilder builder;
  for (int i = 0; i < 20; ++i) builder.Add("images\\p" + std::to_string(i) + ".png", Png(i + 1));
  Archive(builder);
  Enter();
  std::vector<std::thread> threads;
  std::vector<std::vector<vantor::Image*>> seen(4);
  for (size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([this, &seen, t] {
      for (int i = 0; i < 20; ++i) {
        const std::string name = "images/p" + std::to_string(i);
        seen[t].push_back(mCache.Get(t % 2 == 0 ? name : name + ".png"));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mCache.GetCount(), 20u);
  for (size_t t = 1; t < seen.size(); ++t) EXPECT_EQ(seen[t], seen[0]);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[0][size_t(i)]->GetWidth(), i + 1);
}

}  // namespace
}  // namespace zorvik
