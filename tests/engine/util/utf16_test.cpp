#include "engine/util/utf16.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

std::wstring Decode(std::vector<uint8_t> bytes) {
  return DecodeUtf16Le(bytes);
}

TEST(Utf16, DecodesLittleEndianAndDropsTheByteOrderMark) {
  EXPECT_EQ(Decode({0xFF, 0xFE, 'A', 0, 0x16, 0x04}), L"A\u0416");
  EXPECT_EQ(Decode({'A', 0, 'B', 0}), L"AB");  // no mark: still little-endian
  EXPECT_EQ(Decode({}), L"");
}

TEST(Utf16, JoinsSurrogatePairs) {
  EXPECT_EQ(Decode({0x3D, 0xD8, 0x00, 0xDE}), std::wstring(1, 0x1F600));
}

TEST(Utf16, DamagedInputDecodesAsFarAsItMakesSense) {
  // lone high surrogate, lone low surrogate, then a dangling odd byte
  EXPECT_EQ(Decode({0x3D, 0xD8, 'x', 0, 0x00, 0xDE, 'y', 0, 'z'}), L"\uFFFDx\uFFFDy");
  EXPECT_EQ(Decode({0x3D, 0xD8}), L"\uFFFD");  // high surrogate at the very end
}

}  // namespace
}  // namespace vantor
