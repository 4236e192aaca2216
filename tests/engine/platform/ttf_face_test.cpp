/*
 * Checks font lookup and text rendering against fonts installed on the test machine. FindFontFile
 * matches family names regardless of case, reports whether the match is bold, and sends families
 * it cannot find to the DejaVu Sans fallback. TtfFace::Open refuses a size of 0. Render returns an
 * image as wide as TextWidth and as tall as GetHeight, in which every visible pixel is white and
 * its coverage sits in the top alpha byte.
 */
#include "engine/platform/ttf_face.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(TtfFace, FacesResolveThroughFontconfigWithTheFallbackForUnknownNames) {
  EXPECT_NE(FindFontFile("DejaVu Sans", false, false).mPath.find("DejaVuSans.ttf"), std::string::npos);
  FontFileMatch bold = FindFontFile("dejavu sans", true, false);
  EXPECT_NE(bold.mPath.find("DejaVuSans-Bold.ttf"), std::string::npos);
  EXPECT_TRUE(bold.mIsBold);
  // The widgets' default face is not on the system: it maps to the fallback.
  EXPECT_NE(FindFontFile("Arial Unicode MS", false, false).mPath.find("DejaVuSans.ttf"), std::string::npos);
}

TEST(TtfFace, RendersWhiteTextWithCoverageInAlpha) {
  auto face = TtfFace::Open("DejaVu Sans", 20, false, false, false);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(TtfFace::Open("DejaVu Sans", 0, false, false, false), nullptr);
  RawImage text = face->Render(L"H\u00e9");
  EXPECT_EQ(text.mWidth, face->TextWidth(L"H\u00e9"));
  EXPECT_EQ(text.mHeight, face->GetHeight());
  int opaque = 0;
  for (uint32_t pixel : text.mBits) {
    // Only fully covered pixels count here; edge pixels have a partial alpha but must still have
    // white colour bits.
    if ((pixel >> 24) == 0xFF) ++opaque;
    if ((pixel >> 24) != 0) {
      EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu);
    }
  }
  EXPECT_GT(opaque, 20);
  EXPECT_TRUE(face->Render(L"").mBits.empty());
}

}  // namespace
}  // namespace vantor
