// The eleven built fonts load through ImageFont without a descriptor error and
// draw every letter the game's texts can hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "tests/support/font_fixture.h"
#include "tests/tools/content/built_tree.h"
#include "tools/preview/pixel_image.h"

namespace zorvik_tools::testing {
namespace {

using vantor::testing::RecordingImage;

// Pairs the font with every message it reported while loading, so a test can tell a font that
// loaded from one that loaded with complaints.
struct LoadedFont {
  std::vector<std::string> errors;
  std::unique_ptr<vantor::ImageFont> font;
};

LoadedFont LoadFont(const std::string& descriptor) {
  LoadedFont loaded;
  vantor::FontResources resources;
  resources.mLoadImage = PixelImage::Load;
  // Messages the font reports through this hook are appended to the errors of the returned result
  // instead of being shown.
  resources.mShowError = [&loaded](const std::string& message) { loaded.errors.push_back(message); };
  // The descriptor path is relative to the runtime directory; with ZORVIK_RUNTIME_DIR unset it
  // resolves against the working directory.
  loaded.font = std::make_unique<vantor::ImageFont>(resources, (RuntimeDir() / descriptor).string());
  return loaded;
}

// The sample line, every printable ASCII character the texts may use and the
// whole Russian alphabet; "м" is the magnet mark the snow font draws.
std::wstring Alphabet() {
  std::wstring text = L"Zorvik 0123456789 Съешь же ещё м";
  // Printable ASCII from '!' to '~' (the space is already in the sample line), leaving out the
  // backslash.
  for (wchar_t c = 0x21; c <= 0x7E; ++c) {
    if (c != L'\\') text += c;
  }
  // U+0410 'А' to U+044F 'я' is one contiguous run of 64 letters; Ё and ё lie outside it, so they
  // are appended with the quotes and dash.
  for (wchar_t c = L'А'; c <= L'я'; ++c) text += c;
  return text + L"Ёё«»—";
}

class BuiltFontTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BuiltFontTest, LoadsAndDrawsEveryLetter) {
  LoadedFont loaded = LoadFont(GetParam());
  // The streamed message is built only when the assertion fails, that is when errors has at least
  // one element.
  ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
  vantor::ImageFont& font = *loaded.font;
  ASSERT_TRUE(font.IsInitialized());
  EXPECT_GT(font.GetAscent(), 0);
  // Line spacing must exceed the ascent, leaving room for descenders and a gap between lines.
  EXPECT_GT(font.GetLineSpacing(), font.GetAscent());

  RecordingImage canvas(800, 600);
  vantor::Graphics g(&canvas);
  const vantor::Rect clip(0, 0, 800, 600);
  for (wchar_t c : Alphabet()) {
    EXPECT_GT(font.CharWidth(c), 0) << "U+" << std::hex << int(c);
    // The space needs a width but has no ink to find, so it is not drawn.
    if (c == L' ') continue;
    // Clearing the recorded blits leaves only this character's calls to inspect.
    canvas.mCalls.clear();
    font.DrawString(&g, 100, 100, std::wstring(1, c), vantor::Color::White, clip);
    // A glyph counts as drawn when some blit copies a non-empty rectangle from a PixelImage sheet;
    // blits from any other image type never count.
    const bool inked = std::ranges::any_of(canvas.mCalls, [](const vantor::testing::BltCall& call) {
      const auto* sheet = dynamic_cast<const PixelImage*>(call.mSource);
      return sheet != nullptr && sheet->HasInk(call.mSrcRect);
    });
    EXPECT_TRUE(inked) << GetParam() << " draws U+" << std::hex << int(c) << " empty";
  }
}

INSTANTIATE_TEST_SUITE_P(GameFonts, BuiltFontTest,
                         ::testing::Values("fonts/simplefont.txt", "fonts/simpleFont_green.txt",
                                           "fonts/simplefont_small.txt", "fonts/simplefont_big.txt",
                                           "fonts/simplefont_med.txt", "fonts/dialogsFont.txt",
                                           "fonts/tipsFont.txt", "fonts/scoresFont.txt", "fonts/snowFont.txt",
                                           "fonts/fogFont.txt", "fonts/headlinefont.txt"));

// Tutorial pages set their lines 20 pixels apart.
TEST(BuiltFontMetrics, DialogLinesFitTwentyPixels) {
  LoadedFont loaded = LoadFont("fonts/dialogsFont.txt");
  ASSERT_TRUE(loaded.font->IsInitialized());
  EXPECT_LE(loaded.font->GetLineSpacing(), 20);
}

}  // namespace
}  // namespace zorvik_tools::testing
