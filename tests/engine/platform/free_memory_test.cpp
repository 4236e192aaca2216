#include "engine/platform/free_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace vantor {
namespace {

// Asking for a block's pages in one go must not touch what it holds: the
// decoders ask just before they write, but nothing says the block is empty.
TEST(FreeMemory, PagesAskedForInOneGoKeepWhatTheBlockHolds) {
  for (size_t offset : {0u, 3u}) {  // from a page boundary or from inside a page
    std::vector<uint32_t> block(1 << 18);
    std::iota(block.begin(), block.end(), 1u);
    PreparePagesForWriting(block.data() + offset, (block.size() - offset) * sizeof(uint32_t));
    for (size_t i = 0; i < block.size(); i += 997) ASSERT_EQ(block[i], uint32_t(i + 1)) << offset << " " << i;
  }
}

// A block whose pages went back is freed and its memory given out again as
// usual: the heap's own bookkeeping in it was left alone.
TEST(FreeMemory, ABlockWhosePagesWentBackIsFreedAndReusedAsUsual) {
  for (int round = 0; round < 8; ++round) {
    std::vector<uint32_t> block(size_t(1) << (14 + round % 4), 0xA5A5A5A5u);
    ReturnPagesBeforeFree(block.data(), block.size() * sizeof(uint32_t));
    EXPECT_EQ(block.front(), 0xA5A5A5A5u) << round;
    block = {};
    std::vector<uint32_t> next(size_t(1) << (14 + round % 4), uint32_t(round));
    EXPECT_EQ(next.back(), uint32_t(round));
  }
}

}  // namespace
}  // namespace vantor
