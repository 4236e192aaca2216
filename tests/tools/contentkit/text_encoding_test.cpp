#include "tools/contentkit/text_encoding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvik_tools {
namespace {

TEST(TextEncoding, Utf8BecomesUtf16LeWithBomKeepingLineFeeds) {
  // "1 Жук\n" plus a character beyond the 16-bit range, which needs a surrogate pair.
  const std::vector<uint8_t> bytes =
      EncodeUtf16LeWithBom(DecodeUtf8("\xEF\xBB\xBF"
                                      "1 \xD0\x96\n\xF0\x9F\x90\x9D"));
  const std::vector<uint8_t> expected = {0xFF, 0xFE, '1', 0,    ' ',  0,    0x16,
                                         0x04, '\n', 0,   0x3D, 0xD8, 0x1D, 0xDC};
  EXPECT_EQ(bytes, expected);
}

TEST(TextEncoding, InvalidUtf8IsRefusedWithItsOffset) {
  const char* cases[] = {
      "ab\xD0",          // cut short at the end
      "ab\xD0x",         // continuation byte missing
      "ab\xC0\x80",      // overlong form of U+0000
      "ab\xED\xA0\x80",  // a surrogate
      "ab\xFF",          // never a lead byte
  };
  for (const char* text : cases) {
    try {
      DecodeUtf8(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "invalid UTF-8 at byte 2");
    }
  }
}

}  // namespace
}  // namespace zorvik_tools
