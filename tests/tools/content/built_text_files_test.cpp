// The text table and the credits reach the game as UTF-16LE with a
// byte-order mark and bare line feeds, and the credits carry the font licences.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/util/utf16.h"
#include "tests/tools/content/built_tree.h"

namespace zorvik_tools::testing {
namespace {

TEST(BuiltTextFiles, AreUtf16WithBomAndLineFeeds) {
  int present = 0;
  for (const char* name : {"data/gametexts.txt", "data/credits.txt"}) {
    std::ifstream in(RuntimeDir() / name, std::ios::binary);
    if (!in) continue;
    ++present;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes[0], 0xFF) << name;
    EXPECT_EQ(bytes[1], 0xFE) << name;
    const std::wstring text = vantor::DecodeUtf16Le(bytes);
    EXPECT_EQ(text.find(L'\r'), std::wstring::npos) << name;
    if (std::string(name) == "data/credits.txt") {
      EXPECT_NE(text.find(L"\nComfortaa\n"), std::wstring::npos);
      EXPECT_NE(text.find(L"SIL Open Font License 1.1"), std::wstring::npos);
    }
  }
  EXPECT_GT(present, 0);
}

}  // namespace
}  // namespace zorvik_tools::testing
