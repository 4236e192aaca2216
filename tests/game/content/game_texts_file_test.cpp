// The shipped text table, read through the game's own reader: every number
// the game looks up must have a text, or the player sees an empty label.
#include <gtest/gtest.h>

#include <cwctype>
#include <filesystem>
#include <set>
#include <string>

#include "game/data/game_texts.h"
#include "game/data/number_parse.h"
#include "tests/support/content_data.h"

namespace zorvik {
namespace {

using zorvik_test::ContentPath;
using zorvik_test::LoadContentXml;
using zorvik_test::ReadContentFile;

// The table's source is UTF-8; the build stores it as UTF-16LE for the game.
// Returns false on a byte sequence that is not UTF-8.
bool DecodeUtf8(const std::string& bytes, std::wstring& text) {
  for (size_t i = 0; i < bytes.size();) {
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || i + extra >= bytes.size()) return false;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    text.push_back(static_cast<wchar_t>(code));
    i += extra + 1;
  }
  return true;
}

CGameTexts LoadShippedTexts() {
  std::wstring text;
  EXPECT_TRUE(DecodeUtf8(ReadContentFile("data/gametexts.txt"), text));
  CGameTexts texts;
  texts.LoadFromText(text);
  return texts;
}

// Numbers the program itself asks for.
std::set<int> ProgramTextNumbers() {
  std::set<int> numbers = {1,  10, 11, 12, 13, 15, 16, 17, 30, 31, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                           46, 47, 48, 49, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 70, 71, 72,
                           73, 74, 75, 76, 77, 78, 80, 81, 82, 83, 84, 90, 91, 92, 93, 94, 97, 98, 99};
  for (int award = 1030; award <= 1048; ++award) numbers.insert(award);
  return numbers;
}

void AddAttribute(const CXmlNode& node, const char* key, std::set<int>& numbers) {
  int number = 0;
  if (node.ReadInt(key, number)) numbers.insert(number);
}

// Numbers the data files name: dialog pages, story pages, book pages and level tips.
std::set<int> DataTextNumbers() {
  std::set<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath("data/dialogs"))) {
    auto dialog = LoadContentXml("data/dialogs/" + entry.path().filename().string());
    EXPECT_NE(dialog, nullptr) << entry.path();
    for (int i = 0; dialog != nullptr && i < dialog->GetChildCount(); ++i) {
      AddAttribute(*dialog->GetChild(i), "text", numbers);
    }
  }
  for (const char* story : {"data/start_story.xml", "data/end_story.xml"}) {
    auto root = LoadContentXml(story);
    EXPECT_NE(root, nullptr) << story;
    for (int i = 0; root != nullptr && i < root->GetAttributeCount(); ++i) {
      numbers.insert(ParseInt(root->GetAttribute(i)->mValue));
    }
  }
  auto book = LoadContentXml("data/book.xml");
  EXPECT_NE(book, nullptr);
  for (const char* list : {"Spells", "Awards"}) {
    const CXmlNode* pages = book != nullptr ? book->FindChild(list) : nullptr;
    for (int i = 0; pages != nullptr && i < pages->GetChildCount(); ++i) {
      AddAttribute(*pages->GetChild(i), "text", numbers);
      AddAttribute(*pages->GetChild(i), "header", numbers);
    }
  }
  for (int n = 1; n <= 35; ++n) {
    for (const char* suffix : {"", "_easy", "_hard"}) {
      auto level = LoadContentXml("data/levels/level_" + std::to_string(n) + suffix + ".xml");
      std::string tip;
      if (level != nullptr && level->ReadString("start_tip", tip)) numbers.insert(ParseInt(tip));
    }
  }
  return numbers;
}

TEST(GameTextsFile, SourceIsPlainUtf8WithLineFeeds) {
  std::string bytes = ReadContentFile("data/gametexts.txt");
  ASSERT_FALSE(bytes.empty());
  // The build adds the byte-order mark when it converts the file.
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  std::wstring text;
  EXPECT_TRUE(DecodeUtf8(bytes, text));
}

TEST(GameTextsFile, EveryNumberTheGameUsesHasText) {
  CGameTexts texts = LoadShippedTexts();
  for (int number : ProgramTextNumbers()) EXPECT_FALSE(texts.GetText(number).empty()) << "text " << number;
  for (int number : DataTextNumbers()) {
    EXPECT_NE(number, 0) << "a data file names no text number";
    EXPECT_FALSE(texts.GetText(number).empty()) << "text " << number;
  }
}

// Texts 41 and 63 are printf formats with one integer; a stray conversion in
// any other text would be read as one. A caret starts a colour code.
TEST(GameTextsFile, FormatsAndCodesOnlyWhereExpected) {
  CGameTexts texts = LoadShippedTexts();
  std::set<int> all = ProgramTextNumbers();
  all.merge(DataTextNumbers());
  for (int number : all) {
    std::wstring text = texts.GetText(number);
    bool format = number == 41 || number == 63;
    size_t percent = text.find(L'%');
    if (format) {
      EXPECT_NE(text.find(L"%i"), std::wstring::npos) << number;
      EXPECT_EQ(text.find(L'%', percent + 1), std::wstring::npos) << number;
    } else {
      EXPECT_EQ(percent, std::wstring::npos) << number;
    }
    EXPECT_EQ(text.find(L'^'), std::wstring::npos) << number;
  }
  // The player's name is drawn straight after the welcome.
  EXPECT_EQ(texts.GetText(10).back(), L' ');
  // The default profile name must be one the name entry accepts.
  std::wstring name = texts.GetText(53);
  EXPECT_LE(name.size(), 10u);
  for (wchar_t c : name) EXPECT_TRUE(std::iswalpha(c) || c == L'_') << static_cast<int>(c);
}

}  // namespace
}  // namespace zorvik
