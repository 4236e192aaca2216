/*
 * Tests CGameTexts, which maps numbers to wide strings read from lines of the form "number text".
 * Load decodes a UTF-16LE file, and LoadFromText takes a wide string directly. The tests cover a
 * later line overriding an earlier one with the same number, skipping unnumbered lines, escapes
 * and tabs, stopping at a numbered line without text, and reading damaged files as far as they go.
 */
#include "game/data/game_texts.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// The file as the game ships it: UTF-16LE with a byte-order mark.
std::string Utf16File(std::u16string_view text, bool byteOrderMark = true) {
  // Each UTF-16 code unit is written low byte first; a character outside the basic plane is
  // already a surrogate pair in the u16string and so becomes four bytes.
  std::string bytes = byteOrderMark ? "\xFF\xFE" : "";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

TEST(GameTexts, LinesBecomeNumberedTexts) {
  zorvik_test::TempDir dir;
  CGameTexts texts;
  texts.Load(dir.Write("gametexts.txt", Utf16File(u"1 Zorvik\r\n"
                                                  u"\r\n\r\n"
                                                  u"5 first\\nsecond\r\n"
                                                  u"7  word\r\n"
                                                  u"comment line 8\r\n"
                                                  u"9 old\r\n"
                                                  u"9 new\r\n"
                                                  u"10 a\tb n\\x\r\n"
                                                  u" 11 leading space\r\n"
                                                  u"0 zero\r\n"
                                                  u"12x tail\r\n"
                                                  u"-3 negative\r\n"
                                                  u"13 \u0416\U0001F600")));
  // Each case traces a rule. The text starts after the first space, so "7  word" keeps one space
  // and "12x tail" is 12 with "tail". A tab becomes four spaces and only "\n" is an escape. The
  // later 9 overrides the earlier, an unnumbered line is skipped without stopping, and a line
  // starting with a space is not read. Number 0 reads back empty, and an unknown number gives an
  // empty text.
  struct Case {
    int number;
    const wchar_t* text;
  } cases[] = {
      {1, L"Zorvik"},
      {5, L"first\nsecond"},
      {7, L" word"},
      {9, L"new"},
      {10, L"a    b n\\x"},
      {11, L""},
      {0, L""},
      {12, L"tail"},
      {-3, L"negative"},
      {13, L"\u0416\U0001F600"},
      {4711, L""},
  };
  for (const Case& c : cases) EXPECT_EQ(texts.GetText(c.number), c.text) << c.number;
}

TEST(GameTexts, NumberedLineWithoutTextStopsReading) {
  CGameTexts texts;
  // The line "2 " has a number but no text, so nothing after it is read and 3 stays empty; the
  // bare "2" below has the same effect.
  texts.LoadFromText(L"1 one\n2 \n3 three\n");
  EXPECT_EQ(texts.GetText(1), L"one");
  EXPECT_EQ(texts.GetText(3), L"");

  CGameTexts bare;
  bare.LoadFromText(L"1 one\n2\n3 three\n");
  EXPECT_EQ(bare.GetText(3), L"");
}

TEST(GameTexts, DamagedFilesAreReadAsFarAsTheyGo) {
  zorvik_test::TempDir dir;
  CGameTexts missing;
  missing.Load(dir.Path("missing.txt"));
  EXPECT_EQ(missing.GetText(1), L"");

  // An odd byte at the end and a lone surrogate do not stop the reading.
  CGameTexts damaged;
  // The lone high surrogate becomes U+FFFD, and the stray final byte, too short for a code unit,
  // is dropped; the last line is read even without a closing newline.
  damaged.Load(dir.Write("odd.txt", Utf16File(u"1 a\xD800z\n2 b") + "\x33"));
  EXPECT_EQ(damaged.GetText(1), L"a\uFFFDz");
  EXPECT_EQ(damaged.GetText(2), L"b");

  CGameTexts noMark;
  // Without the byte-order mark the bytes are still taken as UTF-16LE.
  noMark.Load(dir.Write("nomark.txt", Utf16File(u"4 four", false)));
  EXPECT_EQ(noMark.GetText(4), L"four");

  CGameTexts eightBit;  // plain bytes decode to nothing numbered
  eightBit.Load(dir.Write("ascii.txt", "1 one\n2 two\n"));
  EXPECT_EQ(eightBit.GetText(1), L"");
}

}  // namespace
}  // namespace zorvik
