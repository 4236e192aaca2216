/*
 * Checks that the shared image map hands out one image per name and variant pair, and that
 * ReleaseUnused drops only images whose references have all been released.
 */
#include "engine/graphics/shared_image.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(SharedImageMap, SharesByNameAndVariantAndReleasesOnlyUnusedImages) {
  std::recursive_mutex lock;
  SharedImageMap map(lock);
  bool isNew = false;
  SharedImageRef first = map.Acquire(nullptr, "images/ball", "", &isNew);
  EXPECT_TRUE(isNew);
  SharedImageRef again = map.Acquire(nullptr, "images/ball", "", &isNew);
  EXPECT_FALSE(isNew);
  EXPECT_EQ(first.GetImage(), again.GetImage());
  SharedImageRef grey = map.Acquire(nullptr, "images/ball", "grey", &isNew);
  EXPECT_TRUE(isNew);
  EXPECT_NE(grey.GetImage(), first.GetImage());

  {
    SharedImageRef copy = grey;  // counts while it lives
  }
  grey.Release();
  first.Release();
  map.ReleaseUnused();  // "ball" still has a user, "grey" has none
  EXPECT_EQ(map.GetCount(), 1u);
  // This reference was never released, so it still converts to true after the first cleanup;
  // releasing it lets the second cleanup empty the map.
  ASSERT_TRUE(again);
  again.Release();
  map.ReleaseUnused();
  EXPECT_EQ(map.GetCount(), 0u);
}

}  // namespace
}  // namespace vantor
