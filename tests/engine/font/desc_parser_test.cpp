/*
 * Tests the font descriptor reader through FontData::LoadFromText and through ImageFont, which
 * reads a descriptor file. Each test loads text through a FakeFontHost, whose Resources() supply
 * image loading and collect error reports in mErrors. It then checks the defines, layers and glyph
 * rectangles that result, or else the error text and line. The DescParserW helpers for numbers and
 * for bounded file reads are called directly. The last tests feed deep, exploding, truncated and
 * random input, which must be rejected or at least return.
 */
#include "engine/font/desc_parser.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/font/font_data.h"
#include "engine/font/image_font.h"
#include "support/font_fixture.h"

namespace vantor {
namespace {

using testing::FakeFontHost;
using testing::WriteScratchFile;

// Keeps only the low byte of each wide character, which is enough to print the ASCII texts and
// messages in failure output.
std::string Narrow(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

TEST(DescParser, MultiLineCommandsCommentsAndQuotedHashReadCorrectly) {
  FakeFontHost host;
  // Mixes CRLF and LF line ends. It puts # and ; inside double quotes, where they are plain text,
  // and splits commands over lines with comments between them. It also writes command and define
  // names in varying case.
  std::string path = WriteScratchFile("font.txt",
                                      "# a comment on its own line\r\n"
                                      "Define Greeting \"Hello # not a comment; nor a command end\";\r\n"
                                      "\r\n"
                                      "CreateLayer\n"
                                      "   # a comment inside the command\n"
                                      "   Main;\n"
                                      "Define Sizes (1, 2,\n"
                                      "  # another\n"
                                      "  3)  ;define w 5; DEFINE Nested (W (w x) 'it''s');\n"
                                      "SetDefaultPointSize 0x10");
  ImageFont font(host.Resources(), path);
  ASSERT_TRUE(font.IsInitialized()) << (host.mErrors.empty() ? "" : host.mErrors[0]);
  // Define names match without regard to case, and a double-quoted value keeps its # and ; as
  // text.
  EXPECT_EQ(font.GetDefine(L"greeting"), L"Hello # not a comment; nor a command end");
  // A list value is stored in one canonical form: its items are joined by a comma and a space,
  // whatever the separators and line breaks in the source.
  EXPECT_EQ(font.GetDefine(L"SIZES"), L"(1, 2, 3)");
  // Inside Nested, both W and w expand to the 5 defined just before, and the doubled quote in
  // 'it''s' yields a single quote.
  EXPECT_EQ(font.GetDefine(L"Nested"), L"(5, (5, x), it's)");
  EXPECT_EQ(font.GetDefine(L"Undefined"), L"");
  // The hexadecimal 0x10 is 16, and the current point size starts at the default.
  EXPECT_EQ(font.GetDefaultPointSize(), 16);
  EXPECT_EQ(font.GetPointSize(), 16);
  EXPECT_NE(font.mFontData->FindLayer(L"main"), nullptr);
}

TEST(DescParser, DefinitionsAreSubstitutedWhenMadeAndNamesDereferenceToLists) {
  FakeFontHost host;
  auto data = std::make_unique<FontData>(host.Resources());
  // A definition copies the referenced value when it is made, so redefining Row afterwards leaves
  // Saved unchanged. LayerSetImageMap accepts the name Spans in place of a literal list.
  ASSERT_TRUE(
      data->LoadFromText(L"Define Row (8 0 8 10); Define Saved Row; Define Row (0 0 0 0);"
                         L"CreateHorzSpanRectList Spans (4 2 0 10) (3 5 7);"
                         L"CreateLayer Main; LayerSetImage Main glyphs.png;"
                         L"LayerSetImageMap Main (a b c) Spans",
                         "fonts/f.txt"))
      << Narrow(data->mError);
  const FontLayer* layer = data->FindLayer(L"Main");
  ASSERT_NE(layer, nullptr);
  // The span list starts at (4, 2) with height 10 and places each width after the previous one.
  // Widths 3, 5 and 7 give x = 4, then 4 + 3 = 7, then 7 + 5 = 12.
  EXPECT_EQ(layer->GetCharData(L'a')->mImageRect, Rect(4, 2, 3, 10));
  EXPECT_EQ(layer->GetCharData(L'b')->mImageRect, Rect(7, 2, 5, 10));
  EXPECT_EQ(layer->GetCharData(L'c')->mImageRect, Rect(12, 2, 7, 10));
  EXPECT_EQ(layer->mDefaultHeight, 10);
  // A was copied from Row before Row changed; images resolve beside the descriptor.
  ImageFont font(host.Resources(),
                 WriteScratchFile("f.txt", "Define Row (8 0 8 10); Define A Row; Define Row 1"));
  // A still holds the list Row had when A was defined, in canonical form, not the later value 1.
  EXPECT_EQ(font.GetDefine(L"A"), L"(8, 0, 8, 10)");
  // The glyphs.png named in a descriptor at fonts/f.txt is requested as fonts/glyphs.png, beside
  // the descriptor.
  EXPECT_EQ(host.mLoadedPaths.at(0), "fonts/glyphs.png");
}

// One bad descriptor: its text, the exact message expected in mError, and the line, counted from
// 1, where the failing command began.
struct ErrorCase {
  const char* text;
  const wchar_t* error;
  int line;
};

class DescParserErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(DescParserErrors, FirstErrorStopsReadingAndLeavesTheFontEmpty) {
  const ErrorCase& c = GetParam();
  FakeFontHost host;
  auto data = std::make_unique<FontData>(host.Resources());
  std::string text = c.text;
  EXPECT_FALSE(data->LoadFromText(std::wstring(text.begin(), text.end()), "f.txt"));
  EXPECT_EQ(data->mError, c.error) << c.text;
  EXPECT_EQ(data->mCurrentLineNum, c.line) << c.text;
  // Nothing read before the error survives: the font is not initialized, holds no layers, and the
  // host gets exactly one report.
  EXPECT_FALSE(data->mInitialized);
  EXPECT_TRUE(data->mFontLayerList.empty());
  ASSERT_EQ(host.mErrors.size(), 1u);
}

// Some cases need a closer look. 12x and a two-letter key in a list of single characters are type
// errors. createlayer m clashes with M because names compare without case. Image rectangles must
// lie inside the loaded image; the host loads x.png but fails on missing.png.
INSTANTIATE_TEST_SUITE_P(
    AllMessages, DescParserErrors,
    ::testing::Values(
        ErrorCase{"# c\n\nDefine A 'x';\nDefine B \"abc;\nDefine C 2;\n", L"Unterminated Double Quotes", 4},
        ErrorCase{"Define A 'x", L"Unterminated Single Quotes", 1},
        ErrorCase{"Define A (1 2", L"Unterminated List", 1},
        ErrorCase{"Define A x(1)", L"Unexpected List Start", 1},
        ErrorCase{"Define A 1)", L"Unexpected List End", 1}, ErrorCase{"(A) 1", L"Missing Command", 1},
        ErrorCase{"CreateLayer M;\nFrobnicate 1", L"Unknown Command", 2},
        ErrorCase{"CreateLayer", L"Invalid Number of Parameters", 1},
        ErrorCase{"SetDefaultPointSize abc", L"Invalid Paramater Type", 1},
        ErrorCase{"SetDefaultPointSize 12x", L"Invalid Paramater Type", 1},
        ErrorCase{"Define 5 x", L"Invalid Paramater Type", 1},
        ErrorCase{"CreateLayer M; LayerSetCharWidths M (a b) (1)", L"List Size Mismatch", 1},
        ErrorCase{"CreateLayer M; LayerSetCharWidths M (a bc) (1 2)", L"Invalid Paramater Type", 1},
        ErrorCase{"CreateLayer M; LayerSetCharWidths M Nothing (1)", L"Unable to Dereference \"Nothing\"", 1},
        ErrorCase{"LayerSetAscent Ghost 3", L"Undefined Layer", 1},
        ErrorCase{"CreateLayer M;\ncreatelayer m", L"Layer Already Exists", 2},
        ErrorCase{"CreateLayer M; CreateLayerFrom M M", L"Layer Already Exists", 1},
        ErrorCase{"CreateLayer M; LayerSetImageMap M (a) ((0 0 1 1))", L"Layer image not set", 1},
        ErrorCase{"CreateLayer M; LayerSetImage M x.png; LayerSetImageMap M (a) ((60 0 8 8))",
                  L"Image rectangle out of bounds", 1},
        ErrorCase{"CreateLayer M; LayerSetImage M x.png; LayerSetImageMap M (a) ((-1 0 8 8))",
                  L"Image rectangle out of bounds", 1},
        ErrorCase{"CreateLayer M; LayerSetImage M missing.png", L"Failed to Load Image", 1},
        ErrorCase{"CreateLayer M; LayerSetDrawMode M 2", L"Invalid Paramater Type", 1},
        ErrorCase{"CreateLayer M; LayerSetColorMult M (1 1 1)", L"Invalid Paramater Type", 1},
        ErrorCase{"CreateLayer M; LayerSetKerningPairs M (ab abc) (1 2)", L"Invalid Paramater Type", 1}));

TEST(DescParser, ErrorReportNamesTheFileTheLineAndTheCommand) {
  FakeFontHost host;
  auto data = std::make_unique<FontData>(host.Resources());
  data->LoadFromText(L"CreateLayer M;\n  SetDefaultPointSize\n   abc;\nCreateLayer N", "fonts/f.txt");
  ASSERT_EQ(host.mErrors.size(), 1u);
  // The report names the file, the message and the starting line. It then quotes the command with
  // each line trimmed of leading spaces, without its semicolon, and joined by a bare LF.
  EXPECT_EQ(host.mErrors[0],
            "Font Descriptor Error in fonts/f.txt\r\n"
            "Invalid Paramater Type on Line 2:\r\n\r\n"
            "SetDefaultPointSize\nabc");
  EXPECT_EQ(data->FindLayer(L"N"), nullptr);
}

TEST(DescParser, DescriptorFilesInEveryEncodingAndAMissingFile) {
  std::string command = "CreateLayer Main; SetDefaultPointSize 14";
  // The same command as 8-bit text and as UTF-16 with a little-endian or big-endian byte order
  // mark. Each ASCII byte gets a zero high byte on the matching side.
  std::string littleEndian = "\xFF\xFE";
  std::string bigEndian = "\xFE\xFF";
  for (char c : command) {
    littleEndian += {c, '\0'};
    bigEndian += {'\0', c};
  }
  for (const std::string& bytes : {command, littleEndian, bigEndian}) {
    FakeFontHost host;
    ImageFont font(host.Resources(), WriteScratchFile("f.txt", bytes));
    EXPECT_TRUE(font.IsInitialized());
    EXPECT_EQ(font.GetDefaultPointSize(), 14);
  }

  FakeFontHost host;
  // A file that cannot be opened leaves the font uninitialized and reports Unable to Open File
  // with no line number.
  ImageFont missing(host.Resources(), "/nonexistent/folder/font.txt");
  EXPECT_FALSE(missing.IsInitialized());
  ASSERT_EQ(host.mErrors.size(), 1u);
  EXPECT_EQ(host.mErrors[0], "Font Descriptor Error in /nonexistent/folder/font.txt\r\nUnable to Open File");
}

TEST(DescParser, NumberLiterals) {
  struct IntCase {
    const wchar_t* text;
    bool valid;
    int value;
  };
  // Decimal input must fit in int. Hexadecimal with 0x or 0X may use up to 32 bits, and its bit
  // pattern is kept, so 0xFFFFFFFF gives -1. A leading +, a fraction, an empty string, a bare 0x
  // or - and a stray letter all fail.
  for (const IntCase& c : {IntCase{L"0", true, 0},
                           {L"-12", true, -12},
                           {L"0x1F", true, 31},
                           {L"0XfF", true, 255},
                           {L"0xFFFFFFFF", true, -1},
                           {L"2147483647", true, 2147483647},
                           {L"-2147483648", true, int(-2147483648ll)},
                           {L"2147483648", false, 0},
                           {L"0x100000000", false, 0},
                           {L"+5", false, 0},
                           {L"1.5", false, 0},
                           {L"", false, 0},
                           {L"0x", false, 0},
                           {L"-", false, 0},
                           {L"0x1G", false, 0}}) {
    int value = 0;
    EXPECT_EQ(DescParserW::StringToInt(c.text, &value), c.valid) << Narrow(c.text);
    if (c.valid) {
      EXPECT_EQ(value, c.value) << Narrow(c.text);
    }
  }
  struct RealCase {
    const wchar_t* text;
    bool valid;
    double value;
  };
  // StringToDouble needs a digit before the point. It allows a trailing point, as in 2., and
  // rejects exponents and a second point.
  for (const RealCase& c : {RealCase{L"1.5", true, 1.5},
                            {L"-0.25", true, -0.25},
                            {L"3", true, 3.0},
                            {L"2.", true, 2.0},
                            {L".5", false, 0},
                            {L"1e3", false, 0},
                            {L"1.2.3", false, 0}}) {
    double value = 0;
    EXPECT_EQ(DescParserW::StringToDouble(c.text, &value), c.valid) << Narrow(c.text);
    if (c.valid) {
      EXPECT_DOUBLE_EQ(value, c.value) << Narrow(c.text);
    }
  }
}

// The limit bounds the read without being allocated up front: a small file
// takes a small buffer, and a file over the limit reads one byte past it.
TEST(DescParser, ReadsAFileIntoABufferOfItsOwnSize) {
  // An empty file, a short one and one of 3000 bytes all read back exactly. The capacity stays
  // under 8192, so the buffer follows the file's size rather than the limit.
  for (const std::string& text : {std::string(), std::string("Define A 1;"), std::string(3000, 'x')}) {
    std::optional<std::string> bytes =
        DescParserW::ReadFileUpTo(WriteScratchFile("font.txt", text), DescParserW::kMaxFileBytes);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, text);
    EXPECT_LT(bytes->capacity(), 8192u) << text.size() << " bytes";
  }
  const std::string ten = WriteScratchFile("ten.txt", "0123456789");
  EXPECT_EQ(DescParserW::ReadFileUpTo(ten, 10), "0123456789");
  // With limit 9, the ten-byte file reads as limit + 1 bytes, and limit 4 gives 5 bytes. Getting
  // more bytes than the limit is how a caller learns the file is too large.
  EXPECT_EQ(DescParserW::ReadFileUpTo(ten, 9), "0123456789");  // one past the limit: too large
  EXPECT_EQ(DescParserW::ReadFileUpTo(ten, 4), "01234");
  // A missing file gives no value at all, whereas an empty file gives an empty string.
  EXPECT_FALSE(DescParserW::ReadFileUpTo(ten + ".missing", 10));
}

TEST(DescParser, DeepNestingAndExplodingDefinitionsAreBounded) {
  FakeFontHost host;
  auto deep = std::make_unique<FontData>(host.Resources());
  // 10000 opening brackets followed by as many closes: well formed, yet rejected for its depth.
  std::wstring nesting = L"Define A " + std::wstring(10000, L'(') + std::wstring(10000, L')');
  EXPECT_FALSE(deep->LoadFromText(nesting, "f.txt"));
  EXPECT_EQ(deep->mError, L"List Nesting Too Deep");

  // Each definition doubles the last, and another wraps it one level deeper.
  std::wstring doubling = L"Define D0 (x x);";
  std::wstring wrapping = L"Define W0 x;";
  // Definitions substitute when made, so D40 would hold 2 to the 41st x's and W40 would nest 80
  // lists deep. Each outgrows its limit long before its source text does.
  for (int i = 1; i <= 40; ++i) {
    doubling += L"Define D" + std::to_wstring(i) + L" (D" + std::to_wstring(i - 1) + L" D" +
                std::to_wstring(i - 1) + L");";
    wrapping += L"Define W" + std::to_wstring(i) + L" ((W" + std::to_wstring(i - 1) + L"));";
  }
  auto exploding = std::make_unique<FontData>(host.Resources());
  EXPECT_FALSE(exploding->LoadFromText(doubling, "f.txt"));
  EXPECT_EQ(exploding->mError, L"Descriptor Too Large");
  auto wrapped = std::make_unique<FontData>(host.Resources());
  EXPECT_FALSE(wrapped->LoadFromText(wrapping, "f.txt"));
  EXPECT_EQ(wrapped->mError, L"List Nesting Too Deep");
}

// Truncations of a descriptor that uses every construct, then random text made
// of the characters the reader treats specially: nothing may crash or hang.
TEST(DescParser, TruncatedAndRandomInputNeverCrash) {
  // Uses both kinds of quote, a kerning key holding a double quote, span lists, a layer copy,
  // tags, a fractional colour and a point range.
  const std::wstring full =
      L"# font\nDefine Chars (a b 'c' \"d\");\nCreateHorzSpanRectList R (0 0 0 8) (4 4 4 4);\n"
      L"SetDefaultPointSize 12; SetCharMap (x) (a);\nCreateLayer Main; LayerSetImage Main 'g.png';\n"
      L"LayerSetImageMap Main Chars R; LayerSetCharWidths Main Chars (5 5 5 5);\n"
      L"LayerSetKerningPairs Main (ab 'b\"') (-1 2); CreateLayerFrom Out Main;\n"
      L"LayerRequireTags Out (outline); LayerSetColorMult Out (0.5, 1, 1, 1); LayerPointRange Out 8 20;";
  FakeFontHost host;
  // Each prefix, from empty to complete, is read. Cut points fall inside quotes, lists, numbers
  // and names. Only that reading returns is checked, not the result.
  for (size_t length = 0; length <= full.size(); ++length) {
    auto data = std::make_unique<FontData>(host.Resources());
    data->LoadFromText(full.substr(0, length), "f.txt");
  }
  auto complete = std::make_unique<FontData>(host.Resources());
  EXPECT_TRUE(complete->LoadFromText(full, "f.txt")) << Narrow(complete->mError);

  const std::wstring alphabet = L"()\"';,#\\ \n\r\tabDefineCreateLayer0x-+.19";
  // The fixed seed makes the 2000 random texts, each 0 to 119 characters long, the same on every
  // run, so a failure repeats.
  std::mt19937 random(1234);
  for (int round = 0; round < 2000; ++round) {
    std::wstring text;
    size_t length = random() % 120;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[random() % alphabet.size()]);
    auto data = std::make_unique<FontData>(host.Resources());
    data->LoadFromText(text, "f.txt");
  }
}

}  // namespace
}  // namespace vantor
