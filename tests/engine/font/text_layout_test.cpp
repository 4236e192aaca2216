/*
 * Checks how the graphics context lays out text in a small bitmap font: inline colour codes, caret
 * escapes, justification, word wrapping, line feeds and clipping. The fixture builds the font from
 * a script, so every glyph is 6 x 8 pixels, letters and the caret advance 7 and the space advances
 * 5. Each test then reads back the glyph blits that the recording image saw. Because glyphs are
 * drawn at the baseline minus the ascent of 8, a baseline of 10 puts them at y 2. The expected
 * positions and widths are plain multiples of these advances.
 */
#include "engine/font/text_layout.h"

#include <gtest/gtest.h>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "support/font_fixture.h"

namespace vantor {
namespace {

using testing::FakeFontHost;
using testing::RecordingImage;
using testing::WriteScratchFile;

// Glyphs 6 x 8 side by side; advance 7; ascent 8, height 8. The space has
// an advance of 5 and no picture.
const Rect kA(0, 0, 6, 8);
// The glyph picture holds A, B, C and the caret side by side at x 0, 6, 12 and 18, so the caret
// glyph's source starts at 18.
const Rect kB(6, 0, 6, 8);
const Rect kCaret(18, 0, 6, 8);

class TextLayout : public ::testing::Test {
 protected:
  // Each test gets a fresh font and context. The entry colour is set with alpha 128, so the tests
  // can show that colour codes replace only the RGB channels.
  void SetUp() override {
    font_ = std::make_unique<ImageFont>(
        host_.Resources(),
        WriteScratchFile("font.txt",
                         "CreateLayer Main; LayerSetImage Main glyphs.png; LayerSetAscent Main 8;"
                         "CreateHorzSpanRectList Boxes (0 0 0 8) (6 6 6 6);"
                         "LayerSetImageMap Main (A B C ^) Boxes;"
                         "LayerSetCharWidths Main (A B C ^ ' ') (7 7 7 7 5);"));
    // A font script that fails to parse would leave every later expectation meaningless, so the
    // fixture stops here.
    ASSERT_TRUE(font_->IsInitialized());
    g_.SetFont(font_.get());
    g_.SetColor(kEntry);
  }

  // The glyphs drawn, as (x, y, source rectangle, colour).
  std::vector<std::tuple<int, int, Rect, Color>> Drawn() const {
    std::vector<std::tuple<int, int, Rect, Color>> drawn;
    for (const auto& call : screen_.mCalls) drawn.emplace_back(call.mX, call.mY, call.mSrcRect, call.mColor);
    return drawn;
  }

  const Color kEntry = Color(10, 20, 30, 128);
  FakeFontHost host_;
  std::unique_ptr<ImageFont> font_;
  RecordingImage screen_{200, 100};
  Graphics g_{&screen_};
};

using Glyphs = std::vector<std::tuple<int, int, Rect, Color>>;

TEST_F(TextLayout, ColourCodesSwitchKeepingAlphaAndOldclrRestores) {
  // The first code is "^FF0000^" for red. In "^F?00x0^" each non-hex digit reads as zero, giving
  // 240, 0, 0. "^oldclr^" goes back to the entry colour, and the test expects black from
  // "^o12345^".
  int width = g_.DrawStringColored(L"A^FF0000^B^F?00x0^A^oldclr^B^o12345^A", 0, 10, 0, -1);
  const Color red(255, 0, 0, 128);
  const Color nonHexAsZero(240, 0, 0, 128);
  const Color black(0, 0, 0, 128);
  EXPECT_EQ(Drawn(), (Glyphs{{0, 2, kA, kEntry},
                             {7, 2, kB, red},
                             {14, 2, kA, nonHexAsZero},
                             {21, 2, kB, kEntry},
                             {28, 2, kA, black}}));
  // Five drawn glyphs at 7 each make 5 * 7 = 35.
  EXPECT_EQ(width, 35);  // codes take no width
}

TEST_F(TextLayout, DoubleCaretDrawsOneAndACaretNearTheEndEndsTheText) {
  // "^^" is an escape that draws the caret glyph itself, so three glyphs give 3 * 7 = 21.
  EXPECT_EQ(g_.DrawStringColored(L"A^^B", 0, 10, 0, -1), 21);
  EXPECT_EQ(Drawn(), (Glyphs{{0, 2, kA, kEntry}, {7, 2, kCaret, kEntry}, {14, 2, kB, kEntry}}));
  screen_.mCalls.clear();
  // Only "FF000" follows the caret here, so the rest of the string is dropped. Only A and B are
  // drawn, and the width is 2 * 7 = 14.
  EXPECT_EQ(g_.DrawStringColored(L"AB^FF000", 0, 10, 0, -1), 14);  // seven characters after the caret
  EXPECT_EQ(screen_.mCalls.size(), 2u);
  EXPECT_EQ(g_.DrawStringColored(L"AB^FF0000", 0, 10, 0, -1, false),
            14);  // the closing caret may be anything
}

TEST_F(TextLayout, JustificationMeasuresFirstAndCodesCanBeSwitchedOff) {
  // Both strings measure 14, because the code takes no width. In a box 40 wide at x 10, centring
  // (0) starts them at 10 + (40 - 14) / 2 = 23, and right alignment (1) starts them at 10 + 40 -
  // 14 = 36.
  g_.DrawStringColored(L"A^FF0000^B", 10, 10, 40, 0);
  g_.DrawStringColored(L"A^FF0000^B", 10, 10, 40, 1);
  // Index 0 is the centred call's A and index 2 is the right-aligned call's A, since each call
  // adds two blits.
  EXPECT_EQ(std::get<0>(Drawn()[0]), 10 + 13);
  EXPECT_EQ(std::get<0>(Drawn()[2]), 10 + 26);
  screen_.mCalls.clear();
  // With codes off, the two characters from offset 1 are both drawn as caret glyphs. The red set
  // by the previous calls' codes is still the context's colour.
  g_.SetColorCodesEnabled(false);
  EXPECT_EQ(g_.DrawStringColored(L"A^^B", 0, 10, 0, -1, true, 1, 2), 14);  // "^^" from offset 1
  EXPECT_EQ(Drawn(), (Glyphs{{0, 2, kCaret, Color(255, 0, 0, 128)}, {7, 2, kCaret, Color(255, 0, 0, 128)}}));
}

TEST_F(TextLayout, WrapsAtSpacesAndBreaksAnOverlongWord) {
  int widest = 0;
  // The box is 40 wide with a height of 0. Lines are stacked 8 apart from the top, and the widest
  // line's width is written to widest.
  int height = g_.DrawWrappedText(L"AB AB AB   AAAAAAA", Rect(0, 0, 40, 0), -1, -1, &widest);
  // "AB AB" fits (33); the third word moves down; after the break the spaces
  // are skipped; the long word breaks after five letters (35 + 7 > 40).
  EXPECT_EQ(Drawn(), (Glyphs{{0, 0, kA, kEntry},
                             {7, 0, kB, kEntry},
                             {19, 0, kA, kEntry},
                             {26, 0, kB, kEntry},
                             {0, 8, kA, kEntry},
                             {7, 8, kB, kEntry},
                             {0, 16, kA, kEntry},
                             {7, 16, kA, kEntry},
                             {14, 16, kA, kEntry},
                             {21, 16, kA, kEntry},
                             {28, 16, kA, kEntry},
                             {0, 24, kA, kEntry},
                             {7, 24, kA, kEntry}}));
  // Four lines of height 8 give 32, and the widest line holds five A's: 5 * 7 = 35.
  EXPECT_EQ(height, 32);
  EXPECT_EQ(widest, 35);
}

TEST_F(TextLayout, LineFeedsForceBreaksAndATrailingOneAddsALine) {
  // One line is 8 high. A trailing line feed starts an empty second line, giving 16.
  EXPECT_EQ(g_.DrawWrappedText(L"AB", Rect(0, 0, 100, 0)), 8);
  EXPECT_EQ(g_.DrawWrappedText(L"AB\n", Rect(0, 0, 100, 0)), 16);
  screen_.mCalls.clear();
  // With a line spacing of 10 the result is 10 + 8 = 18. B lands at x 5 because the leading
  // space's advance of 5 is kept.
  EXPECT_EQ(g_.DrawWrappedText(L"A\n B", Rect(0, 0, 100, 0), 10), 18);  // a space after a line feed stays
  EXPECT_EQ(Drawn(), (Glyphs{{0, 0, kA, kEntry}, {5, 10, kB, kEntry}}));
  EXPECT_EQ(MeasureWrappedText(font_.get(), 100, L"A\n B", 10), 18);
  // Two A's need 14, which is more than 10, so each A takes its own line: 4 * 8 = 32.
  EXPECT_EQ(MeasureWrappedText(font_.get(), 10, L"AAAA"), 32);
}

TEST_F(TextLayout, ColourCarriesAcrossLinesIncludingHiddenOnesAndIsRestored) {
  const Color red(255, 0, 0, 128);
  // The clip keeps only rows 24 to 31, which is the fourth line, "B".
  g_.SetClipRect(0, 24, 200, 8);
  // Baselines 8, 16, 24, 32, 40: the code is on a line that is not drawn.
  int widest = 0;
  // The red code sits on the hidden second line, yet the fourth line is still drawn in red. The
  // widest width, 14, comes from the hidden last line "AB".
  g_.DrawWrappedText(L"A\n^FF0000^A\nA\nB\nAB", Rect(0, 0, 100, 0), -1, -1, &widest);
  EXPECT_EQ(Drawn(), (Glyphs{{0, 24, kB, red}}));
  EXPECT_EQ(widest, 14);  // hidden lines are still measured
  // The context's colour after wrapped drawing is the entry colour again, even though the text
  // changed it.
  EXPECT_EQ(g_.GetColor(), kEntry);

  screen_.mCalls.clear();
  g_.ClearClipRect();
  // With x 0, baseline 8 and width 10, only one letter fits per line. The glyphs land at y 0, 8
  // and 16, and "^oldclr^" restores the entry colour for the third.
  g_.DrawWrappedText(L"A^FF0000^A^oldclr^A", 0, 8, 10);  // baseline form; one letter per line
  EXPECT_EQ(Drawn(), (Glyphs{{0, 0, kA, kEntry}, {0, 8, kA, red}, {0, 16, kA, kEntry}}));
}

}  // namespace
}  // namespace vantor
