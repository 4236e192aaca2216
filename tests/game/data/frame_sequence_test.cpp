/*
 * Checks that LoadFrameSequence fills the pattern with every number from the first to the last
 * inclusive and asks the cache for each name in that order. A frame the cache lacks stays as a
 * null entry, so index i holds frame first + i. Also covers FormatFrame's printf-style formatting
 * and the empty result when the range runs backwards.
 */
#include "game/data/frame_sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/data/image_cache.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

// Knows only the pictures put into it and records every name asked for.
class FakeImageCache final : public CImageCache {
 public:
  vantor::Image* GetImage(const std::string& path) override {
    mAsked.push_back(path);
    auto found = mImages.find(path);
    // The map owns each picture through unique_ptr, so the raw pointers handed out stay valid for
    // the cache's lifetime.
    return found == mImages.end() ? nullptr : found->second.get();
  }

  std::map<std::string, std::unique_ptr<vantor::MemoryImage>> mImages;
  std::vector<std::string> mAsked;
};

TEST(FrameSequenceTest, FormatsEachNumberAndKeepsMissingFramesInPlace) {
  FakeImageCache cache;
  cache.mImages["fx/boom_0002"] = zorvik_test::MakeFilledImage(1, 1, 0xFFFFFFFFu);
  cache.mImages["fx/boom_0004"] = zorvik_test::MakeFilledImage(1, 1, 0xFFFFFFFFu);

  CFrameSequence frames = LoadFrameSequence(cache, "fx/boom_%.4d", 1, 4);
  EXPECT_EQ(cache.mAsked,
            (std::vector<std::string>{"fx/boom_0001", "fx/boom_0002", "fx/boom_0003", "fx/boom_0004"}));
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0], nullptr);
  EXPECT_EQ(frames[1], cache.mImages["fx/boom_0002"].get());
  EXPECT_EQ(frames[2], nullptr);
  EXPECT_EQ(frames[3], cache.mImages["fx/boom_0004"].get());

  EXPECT_EQ(FormatFrame("s/d_%.2i", 7), "s/d_07");
  // A first number of 3 with a last of 2 is an empty range: nothing is requested and the sequence
  // is empty.
  EXPECT_TRUE(LoadFrameSequence(cache, "x_%.4i", 3, 2).empty());
}

}  // namespace
}  // namespace zorvik
