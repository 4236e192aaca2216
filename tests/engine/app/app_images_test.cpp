#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/dd_image.h"
#include "engine/graphics/memory_image.h"
#include "tests/support/headless_app.h"
#include "tests/support/image_files.h"
#include "tests/support/temp_dir.h"

namespace vantor {
namespace {

using testing::HeadlessApp;

// Images join the application's set as they are made, leave it as they end,
// and the walks reach each one.
TEST(AppImages, TheWalksReachEveryImageAlive) {
  HeadlessApp app;
  app.Init();
  size_t before = app.GetMemoryImageCount();

  auto twoColours = std::make_unique<MemoryImage>();
  twoColours->Create(4, 4);
  twoColours->GetBits()[0] = 0xFFFF0000;
  twoColours->BitsChanged();
  twoColours->SetWantPalette(true);
  MemoryImage copy(*twoColours);
  EXPECT_EQ(app.GetMemoryImageCount(), before + 2);

  app.ReInitAllImages();
  EXPECT_FALSE(twoColours->mColorIndices.empty()) << "a walk after the display came back palettises";
  EXPECT_FALSE(copy.mColorIndices.empty());

  twoColours.reset();
  EXPECT_EQ(app.GetMemoryImageCount(), before + 1);
  app.DeleteAllNativeData();
  app.DeleteAllExtraBuffers();  // the ended image is not visited (ASan would see it)
}

TEST(AppImages, LoadImageFileGivesADisplayImageWithItsPathOrNone) {
  HeadlessApp app;
  app.Init();
  zorvik_test::TempDir folder;
  folder.Write("images/tile.png", zorvik_test::EncodePng(zorvik_test::SolidPixels(3, 2, 0xFF204080)));

  std::unique_ptr<DDImage> image = app.LoadImageFile(folder.Path("images/tile"), true);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->mWidth, 3);
  EXPECT_EQ(image->mHeight, 2);
  EXPECT_EQ(image->GetBits()[5], 0xFF204080u);
  EXPECT_EQ(image->mFilePath, folder.Path("images/tile"));

  EXPECT_EQ(app.LoadImageFile(folder.Path("images/missing"), true), nullptr);
  folder.Write("images/broken.png", "\x89PNG\r\n\x1a\n not really");
  EXPECT_EQ(app.LoadImageFile(folder.Path("images/broken"), true), nullptr);
}

// A shared image lives while somebody holds it and one tick longer, so a
// picture dropped and taken again within a tick is not made twice.
TEST(AppImages, SharedImagesAreReleasedAtTheTickAfterTheLastUserLetGo) {
  HeadlessApp app;
  app.Init();
  bool isNew = false;
  SharedImageRef first = app.AcquireSharedImage("grey", "ball", &isNew);
  EXPECT_TRUE(isNew);
  SharedImageRef second = app.AcquireSharedImage("grey", "ball", &isNew);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(first.GetImage(), second.GetImage());
  EXPECT_TRUE(app.AcquireSharedImage("grey", "brick", &isNew));
  EXPECT_TRUE(isNew) << "another variant is another image";

  first.Release();
  second.Release();
  app.AcquireSharedImage("grey", "ball", &isNew);
  EXPECT_FALSE(isNew) << "still there before the tick";
  app.RunTicks(1);
  app.AcquireSharedImage("grey", "ball", &isNew);
  EXPECT_TRUE(isNew) << "released at the tick";
}

}  // namespace
}  // namespace vantor
