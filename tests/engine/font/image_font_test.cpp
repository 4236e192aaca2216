/*
 * Checks how ImageFont measures and draws, using descriptors built on kMainLayer. Measuring tests
 * read widths, kerning, ascent and line spacing as point size and tags switch layers on and off.
 * Drawing tests use a RecordingImage that logs each blit, so every glyph's order, position,
 * source, colour and mode can be compared. The last tests cover the glyph pool, a broken
 * descriptor and Duplicate.
 */
#include "engine/font/image_font.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "support/font_fixture.h"

namespace vantor {
namespace {

using testing::BltCall;
using testing::FakeFontHost;
using testing::RecordingImage;
using testing::WriteScratchFile;

// Glyphs 6 x 8 side by side in a 64 x 16 image; advance 7, space 5.
const std::string kMainLayer =
    "SetDefaultPointSize 10;\n"
    "CreateLayer Main; LayerSetImage Main glyphs.png; LayerSetAscent Main 8;\n"
    "CreateHorzSpanRectList Boxes (0 0 0 8) (6 6 6 6 4);\n"
    "LayerSetImageMap Main (A B C ^ ' ') Boxes;\n"
    "LayerSetCharWidths Main (A B C ^ ' ') (7 7 7 7 5);\n";

// Appends the extra commands to the shared layer, and fails the test with the first report if the
// font does not initialize.
std::unique_ptr<ImageFont> MakeFont(FakeFontHost& host, const std::string& extra) {
  auto font = std::make_unique<ImageFont>(host.Resources(), WriteScratchFile("font.txt", kMainLayer + extra));
  EXPECT_TRUE(font->IsInitialized()) << (host.mErrors.empty() ? "" : host.mErrors[0]);
  return font;
}

TEST(ImageFont, MeasuresWithKerningSpacingCharMapAndEmptyGlyphs) {
  FakeFontHost host;
  auto font = MakeFont(host,
                       "LayerSetKerningPairs Main (AB BA CA) (-3 2 200); LayerSetSpacing Main 1;"
                       "SetCharMap (a b) (A B);");
  EXPECT_EQ(font->CharWidth(L'A'), 7);
  // CharWidthKern(c, prev) is the width of c, plus the kerning for the pair prev c, plus the layer
  // spacing. Pair AB gives 7 - 3 + 1 = 5.
  EXPECT_EQ(font->CharWidthKern(L'B', L'A'), 7 - 3 + 1);
  // The first character gets neither kerning nor spacing. B after A adds 5, and A after B uses
  // pair BA: 7 + 2 + 1.
  EXPECT_EQ(font->StringWidth(L"ABA"), 7 + (7 - 3 + 1) + (7 + 2 + 1));
  EXPECT_EQ(font->StringWidth(L"aba"), font->StringWidth(L"ABA"));  // mapped before lookup, kerning too
  // 200 read as a signed byte is 200 - 256 = -56, so the width comes to 7 - 56 + 1 = -48.
  EXPECT_EQ(font->CharWidthKern(L'A', L'C'), 7 + (200 - 256) + 1);  // kept as a signed byte
  EXPECT_EQ(font->CharWidth(L'Z'), 0);                              // no glyph data
  EXPECT_EQ(font->CharWidth(wchar_t(0x1F600)), 0);                  // beyond the 16-bit pages
  EXPECT_EQ(font->GetAscent(), 8);
  EXPECT_EQ(font->GetHeight(), 8);  // no layer height: the tallest glyph
  EXPECT_EQ(font->GetLineSpacing(), 8);
}

TEST(ImageFont, PointRangeDropsALayerAndMetricsComeFromTheRest) {
  FakeFontHost host;
  auto font = MakeFont(host,
                       "CreateLayerFrom Big Main; LayerPointRange Big 12 20; LayerSetAscent Big 12;"
                       "LayerSetCharWidths Big (A) (9); LayerSetLineSpacingOffset Big 4;");
  // At the default size of 10, only Main is in range. At 14, Big joins it, and its larger width
  // and ascent take effect. At 21, Big drops out again.
  EXPECT_EQ(font->CharWidth(L'A'), 7);
  EXPECT_EQ(font->GetAscent(), 8);
  EXPECT_EQ(font->GetLineSpacing(), 8);
  font->SetPointSize(14);
  EXPECT_EQ(font->CharWidth(L'A'), 9);
  EXPECT_EQ(font->GetAscent(), 12);
  EXPECT_EQ(font->GetLineSpacing(), 12);
  font->SetPointSize(21);
  EXPECT_EQ(font->CharWidth(L'A'), 7);
  EXPECT_EQ(font->GetAscent(), 8);
}

TEST(ImageFont, TagsSelectLayersRegardlessOfCase) {
  FakeFontHost host;
  auto font = MakeFont(host,
                       "CreateLayerFrom Outline Main; LayerRequireTags Outline (outline);"
                       "LayerSetCharWidths Outline (A) (11); LayerExcludeTags Main ('Plain');");
  EXPECT_EQ(font->CharWidth(L'A'), 7);
  // Tags compare without case and are stored upper-cased. Adding an existing tag returns false,
  // and so does removing an absent one.
  EXPECT_TRUE(font->AddTag(L"OutLine"));
  EXPECT_FALSE(font->AddTag(L"OUTLINE"));
  EXPECT_EQ(font->mTags, std::vector<std::wstring>{L"OUTLINE"});
  EXPECT_TRUE(font->HasTag(L"outline"));
  EXPECT_EQ(font->CharWidth(L'A'), 11);
  EXPECT_TRUE(font->AddTag(L"plain"));  // excludes Main
  EXPECT_EQ(font->CharWidth(L'A'), 11);
  ASSERT_EQ(font->mActiveLayers.size(), 1u);
  EXPECT_TRUE(font->RemoveTag(L"OUTLINE"));
  EXPECT_FALSE(font->RemoveTag(L"outline"));
  // Outline has lost its required tag and PLAIN still excludes Main, so no layer supplies A.
  EXPECT_EQ(font->CharWidth(L'A'), 0);  // no layer left
}

// A shadow layer listed after the fill but ordered beneath it: every shadow
// glyph must be drawn before any fill glyph, each with its own colour and mode.
TEST(ImageFont, DrawsLayersByOrderWithOffsetsTintAndDrawMode) {
  FakeFontHost host;
  auto font =
      MakeFont(host,
               "CreateLayerFrom Shadow Main; LayerSetBaseOrder Shadow -1; LayerSetOffset Shadow (1 1);"
               "LayerSetColorMult Shadow (0 0 0 0.5); LayerSetColorAdd Shadow (0.2 0 0 0);"
               "LayerSetDrawMode Shadow 1; LayerSetCharOffsets Main (B) ((0 -2));");
  RecordingImage screen(100, 50);
  Graphics g(&screen);
  g.Translate(5, 0);
  g.SetColor(Color(200, 100, 50, 255));
  std::vector<Rect> rects;
  int width = 0;
  font->DrawStringEx(&g, 10, 20, L"AB", g.GetColor(), g.mClipRect, &rects, &width);

  const Image* glyphs = font->mActiveLayers[0].mScaledImage;
  ASSERT_EQ(screen.mCalls.size(), 4u);
  struct Expected {
    int x, y;
    Rect src;
    Color color;
    int mode;
  };
  const Color shadow(51, 0, 0, 127);  // 0 x colour + 51, alpha 127 x 255 / 255
  const Color fill(200, 100, 50, 255);
  // Translate(5, 0) shifts every blit right. Main draws A at (10 + 5, 20 - 8) = (15, 12) and B, 7
  // further on with its (0 -2) offset, at (22, 10). The shadow adds (1 1) to each.
  const Expected expected[] = {{16, 13, Rect(0, 0, 6, 8), shadow, DRAWMODE_ADDITIVE},
                               {23, 13, Rect(6, 0, 6, 8), shadow, DRAWMODE_ADDITIVE},
                               {15, 12, Rect(0, 0, 6, 8), fill, DRAWMODE_NORMAL},
                               {22, 10, Rect(6, 0, 6, 8), fill, DRAWMODE_NORMAL}};
  for (size_t i = 0; i < 4; ++i) {
    const BltCall& call = screen.mCalls[i];
    EXPECT_EQ(call.mSource, glyphs);
    EXPECT_EQ(call.mX, expected[i].x) << i;
    EXPECT_EQ(call.mY, expected[i].y) << i;
    EXPECT_EQ(call.mSrcRect, expected[i].src) << i;
    EXPECT_EQ(call.mColor, expected[i].color) << i;
    EXPECT_EQ(call.mDrawMode, expected[i].mode) << i;
  }
  EXPECT_EQ(width, 14);
  // These rectangles are untranslated and listed per character, fill then shadow. The blits, by
  // contrast, run by base order.
  EXPECT_EQ(rects, (std::vector<Rect>{Rect(10, 12, 6, 8), Rect(11, 13, 6, 8), Rect(17, 10, 6, 8),
                                      Rect(18, 13, 6, 8)}));
  // Drawing restores the graphics colour, colorize flag and draw mode.
  EXPECT_EQ(g.GetColor(), fill);
  EXPECT_FALSE(g.GetColorizeImages());
  EXPECT_EQ(g.GetDrawMode(), DRAWMODE_NORMAL);
}

TEST(ImageFont, GlyphPoolDropsTheExcessAndThePenStops) {
  FakeFontHost host;
  auto font = MakeFont(host, "");
  RecordingImage screen(40000, 50);
  Graphics g(&screen);
  int width = 0;
  font->DrawStringEx(&g, 0, 20, std::wstring(5000, L'A'), Color::White, g.mClipRect, nullptr, &width);
  // Only kGlyphPoolSize glyphs are drawn, and the returned width counts only those, at 7 each.
  EXPECT_EQ(screen.mCalls.size(), size_t(ImageFont::kGlyphPoolSize));
  EXPECT_EQ(width, ImageFont::kGlyphPoolSize * 7);
}

TEST(ImageFont, BrokenDescriptorMeasuresZeroAndDrawsNothing) {
  FakeFontHost host;
  // The last command lacks its ascent value, so the whole descriptor fails.
  ImageFont font(host.Resources(), WriteScratchFile("font.txt", kMainLayer + "LayerSetAscent Main;"));
  EXPECT_FALSE(font.IsInitialized());
  RecordingImage screen(100, 50);
  Graphics g(&screen);
  g.SetFont(&font);
  g.DrawString(L"ABC", 10, 20);
  EXPECT_TRUE(screen.mCalls.empty());
  EXPECT_EQ(font.StringWidth(L"ABC"), 0);
  EXPECT_EQ(font.GetHeight(), 0);
}

TEST(ImageFont, DuplicateSharesTheDataAndKeepsSettings) {
  FakeFontHost host;
  auto font = MakeFont(host,
                       "CreateLayerFrom Outline Main; LayerRequireTags Outline (outline);"
                       "LayerSetCharWidths Outline (A) (11);");
  font->AddTag(L"outline");
  font->SetPointSize(12);
  std::unique_ptr<Font> copy = font->Duplicate();
  auto* imageCopy = dynamic_cast<ImageFont*>(copy.get());
  ASSERT_NE(imageCopy, nullptr);
  // The copy shares the same FontData and keeps the point size and the outline tag, which is why A
  // still measures 11.
  EXPECT_EQ(imageCopy->mFontData, font->mFontData);
  EXPECT_EQ(font->mFontData.use_count(), 2);
  EXPECT_EQ(imageCopy->GetPointSize(), 12);
  EXPECT_EQ(imageCopy->CharWidth(L'A'), 11);
  font.reset();
  EXPECT_EQ(imageCopy->CharWidth(L'A'), 11);  // the data outlives the original
}

}  // namespace
}  // namespace vantor
