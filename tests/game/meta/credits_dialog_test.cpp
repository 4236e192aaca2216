/*
 * Tests how credits text is split into lines and how the credits dialog behaves over a menu board.
 * SplitCreditLines takes raw file bytes with a UTF-16LE or UTF-8 byte-order mark and ends lines
 * only at line feeds. The dialog reads a file written to a temp directory and holds its roll still
 * during the fade-in. After that the roll rises one line every 100 ticks and comes back from below
 * once the last line has gone. OK and Escape close it with different menu commands, and only OK
 * plays a click. Tick runs one UpdateDialogs pass; DrawOnce renders into an off-screen 500x500
 * canvas because the wrap is checked around draws.
 */
#include "game/meta/credits_dialog.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/dialog_button.h"
#include "engine/widgets/widget_manager.h"
#include "game/effects/screen_fade.h"
#include "game/meta/menu_board.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;
using zorvik_test::TempDir;

// Ticks for one dialog fade, in or out.
constexpr int kFadeTicks = 61;

std::vector<uint8_t> Utf16(const std::wstring& text) {
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  for (wchar_t c : text) {
    bytes.push_back(uint8_t(c & 0xFF));
    bytes.push_back(uint8_t((c >> 8) & 0xFF));
  }
  return bytes;
}

TEST(CreditLinesTest, LinesEndAtLineFeedsAndTheLastCountsEvenWhenEmpty) {
  struct Case {
    const wchar_t* mText;
    std::vector<std::wstring> mLines;
  };
  // A trailing line feed adds an empty last line, CRLF drops the carriage return, and empty text
  // still yields one empty line.
  const Case cases[] = {
      {L"one\ntwo", {L"one", L"two"}},
      {L"one\ntwo\n", {L"one", L"two", L""}},
      {L"one\r\ntwo\r\n", {L"one", L"two", L""}},
      {L"a\rb", {L"a\rb"}},  // a lone carriage return stays in its line
      {L"\u0416\u0443\u043a", {L"\u0416\u0443\u043a"}},
      {L"", {L""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.mText)));
    EXPECT_EQ(SplitCreditLines(Utf16(c.mText)), c.mLines);
  }
  // UTF-8 after its byte-order mark reads the same.
  const std::vector<uint8_t> utf8{0xEF, 0xBB, 0xBF, 'h', 'i', '\n', 0xC3, 0xA9};
  // EF BB BF is the UTF-8 mark, and C3 A9 decodes to U+00E9.
  EXPECT_EQ(SplitCreditLines(utf8), (std::vector<std::wstring>{L"hi", L"\u00e9"}));
}

class CreditsDialogTest : public ::testing::Test {
 protected:
  CreditsDialogTest() : mManager(nullptr) {
    // These sizes feed the layout checks: a 500x500 frame and a 100x30 OK button.
    mServices.AddImage("images/mainmenu/credits_menuparts/credits", 500, 500);
    mServices.AddImage("images/mainmenu/credits_menuparts/button_ok", 100, 30);
    mServices.GetProfileStore().CreateProfile(L"player");
    mMenu = std::make_unique<CMenuBoard>("data/mainmenu.xml", mServices);
    mMenu->SetBounds(0, 0, 800, 600);
  }

  // The reference is taken before the move, because the unique_ptr is empty afterwards and the
  // services own the dialog.
  CCreditsDialog& Open(const std::wstring& text) {
    const std::vector<uint8_t> bytes = Utf16(text);
    const std::string file = mDir.Write("credits.txt", std::string(bytes.begin(), bytes.end()));
    auto dialog = std::make_unique<CCreditsDialog>(mServices, *mMenu, file);
    dialog->PlaceAt(150, 50);
    CCreditsDialog& opened = *dialog;
    mServices.OpenDialog(std::move(dialog));
    return opened;
  }
  bool IsOpen() { return mServices.GetDialog(DIALOG_CREDITS) != nullptr; }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) mServices.UpdateDialogs();
  }
  void DrawOnce(CCreditsDialog& dialog) {
    vantor::MemoryImage canvas;
    canvas.Create(500, 500);
    vantor::Graphics g(&canvas);
    dialog.Draw(&g);
  }

  TempDir mDir;
  FakeGameServices mServices;
  vantor::WidgetManager mManager;
  std::unique_ptr<CMenuBoard> mMenu;
};

TEST_F(CreditsDialogTest, TheRollStartsBelowScrollsALineASecondAndComesBackFromBelow) {
  CCreditsDialog& dialog = Open(L"one\ntwo\nthree");
  ASSERT_EQ(dialog.GetLines().size(), 3u);
  // Opening plays the paper sound before anything else.
  EXPECT_EQ(mServices.mSoundFiles.front(), "sounds/interface/012_paper_show");
  // The OK button is centred, 150 + 250 - 50 = 350, and sits 60 pixels above the frame bottom, 50
  // + 500 - 60 = 490.
  EXPECT_EQ(dialog.GetOkButton()->GetBounds(), vantor::Rect(150 + 250 - 50, 50 + 500 - 60, 100, 30));
  // Still during the fade; a line a second afterwards.
  Tick(kFadeTicks);
  // The roll has not moved during the fade-in.
  EXPECT_FLOAT_EQ(dialog.GetScrollPos(), CCreditsDialog::kStartPosition);
  Tick(100);
  // 100 ticks lower the position by one line, so the roll moves 0.01 per tick.
  EXPECT_NEAR(dialog.GetScrollPos(), CCreditsDialog::kStartPosition - 1.0f, 0.01f);
  // The last line (third) leaves past y -5 once the position is below -2.2.
  while (dialog.GetScrollPos() > -2.15f) Tick();
  DrawOnce(dialog);
  EXPECT_LT(dialog.GetScrollPos(), -2.1f);
  Tick(10);
  DrawOnce(dialog);
  // After the wrap the position is 500 / 25 + 1 = 21: the frame height in these units, plus one.
  EXPECT_FLOAT_EQ(dialog.GetScrollPos(), 500.0f / 25.0f + 1.0f);
}

TEST_F(CreditsDialogTest, OkTellsTheBoardTheCreditsClosedAndEscapeThatTheOptionsDid) {
  {
    CCreditsDialog& dialog = Open(L"x");
    Tick(kFadeTicks);
    // Clicked after the fade-in, so it is accepted.
    dialog.OnButtonClicked(CCreditsDialog::BUTTON_OK);
    EXPECT_EQ(mMenu->GetCommand(), "close_credits");
    EXPECT_EQ(mServices.mSoundFiles.back(), "sounds/interface/009_paper_button_click");
    const float scroll = dialog.GetScrollPos();
    Tick(kFadeTicks);
    EXPECT_FLOAT_EQ(dialog.GetScrollPos(), scroll);  // the roll stands while it fades out
    // One tick past the fade-out the dialog is removed.
    Tick();
    EXPECT_FALSE(IsOpen());
  }
  {
    CCreditsDialog& dialog = Open(L"x");
    Tick(30);
    dialog.KeyDown(27);  // still appearing
    // Escape is ignored while the dialog is still fading in.
    EXPECT_FALSE(dialog.IsClosing());
    Tick(kFadeTicks - 30);
    const size_t sounds = mServices.mSoundFiles.size();
    dialog.KeyDown(27);
    EXPECT_TRUE(dialog.IsClosing());
    // Escape hands the menu "close_options" where OK hands it "close_credits".
    EXPECT_EQ(mMenu->GetCommand(), "close_options");
    // Escape plays no sound, unlike OK.
    EXPECT_EQ(mServices.mSoundFiles.size(), sounds);
    Tick(kFadeTicks + 1);
    EXPECT_FALSE(IsOpen());
  }
}

TEST_F(CreditsDialogTest, AMissingFileRollsNothing) {
  // A missing file gives an empty roll instead of failing.
  auto dialog = std::make_unique<CCreditsDialog>(mServices, *mMenu, mDir.Path("none.txt"));
  EXPECT_TRUE(dialog->GetLines().empty());
}

TEST_F(CreditsDialogTest, TheMenuOpensTheCreditsOnceTheColumnHasLeft) {
  // Removed again at the end, because mMenu is destroyed before mManager.
  mManager.AddChildWidget(mMenu.get());
  mMenu->OnButtonClicked(CMenuBoard::BUTTON_CREDITS);
  // Both the global fade and the menu have to advance; the loop gives up after 400 ticks.
  for (int i = 0; i < 400 && !IsOpen(); ++i) {
    CScreenFade::Get().Update();
    mMenu->Update();
  }
  ASSERT_TRUE(IsOpen());
  // The credits open at (150, 50) at the size of their 500x500 image, centred on 800x600.
  EXPECT_EQ(mServices.GetDialog(DIALOG_CREDITS)->GetBounds(), vantor::Rect(150, 50, 500, 500));
  mManager.RemoveChildWidget(mMenu.get());
}

}  // namespace
}  // namespace zorvik
