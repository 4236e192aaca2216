/*
 * Tests the spell book dialog on a big game board. Opening it from the corner button pauses the
 * board and places the book and its page arrows. The show sound plays when the fade-in starts.
 * Closing slides the close bookmark down, then fades out and lifts the pause. Page arrows fade in
 * and out, take clicks only at full alpha, turn two pages at a time and vanish where no page is
 * left. Bookmarks switch tabs. Each Tick is one UpdateDialogs pass, and every timing value here
 * counts those passes.
 */
#include "game/meta/book_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/dialog_button.h"
#include "game/data/book.h"
#include "tests/support/game_board_fixture.h"

namespace zorvik {
namespace {

using zorvik_test::GameBoardFixture;
using zorvik_test::LevelXml;

// Ticks before the book starts fading in; the show sound is still silent two ticks earlier and has
// played by this count.
constexpr int kShowTicks = 81;
// Enough ticks to run one fade, in or out, to its end.
constexpr int kFadeTicks = 61;
// Ticks an arrow needs to go from alpha 0 to full.
constexpr int kArrowTicks = 100;  // 2.55 a tick up to 255

class BookDialogTest : public ::testing::Test {
 protected:
  // Image sizes are chosen so that layout can be worked by hand: a 560x400 book on an 800x600
  // board.
  BookDialogTest() {
    const std::string parts = "images/mainmenu/book_menuparts/";
    mGame.mServices.AddImage(parts + "book", 560, 400);
    for (const char* name : {"bookmark_close", "bookmark_spells", "bookmark_elements"}) {
      mGame.mServices.AddImage(parts + name, 60, 90);
    }
    mGame.mServices.AddImage(parts + "book_right_arrow", 40, 60);
    mGame.mServices.AddImage(parts + "book_left_arrow", 40, 60);
    // Three spells give the spells tab more than one spread, so the right arrow has somewhere to
    // go.
    for (int i = 0; i < 3; ++i) mGame.mServices.mBook.mSpells.push_back({nullptr, L"text", L"spell"});
    // The board has to be current and run to play before any test opens the book.
    CGameBoard& board = mGame.Build("level_4.xml", LevelXml("board_size=\"big\"", ""));
    board.SetBounds(0, 0, 800, 600);
    mGame.mServices.mCurrentBoard = &board;
    mGame.RunToPlay();
  }

  // Returns null once the dialog has been removed, which is how the close is checked.
  CBookDialog* Book() { return dynamic_cast<CBookDialog*>(mGame.mServices.GetDialog(DIALOG_SPELL_BOOK)); }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) mGame.mServices.UpdateDialogs();
  }
  int CountSound(const std::string& path) const { return mGame.CountSoundFiles(path); }

  GameBoardFixture mGame;
};

TEST_F(BookDialogTest, TheBookButtonHoldsTheGameUntilTheBookHasFadedOut) {
  CGameBoard& board = mGame.Board();
  board.OnButtonClicked(CCornerButtons::kBookId);
  ASSERT_NE(Book(), nullptr);
  EXPECT_TRUE(board.IsPaused());
  // Centred on the board: (800 - 560) / 2 = 120 and (600 - 400) / 2 = 100.
  EXPECT_EQ(Book()->GetBounds(), vantor::Rect(120, 100, 560, 400));
  // The left arrow overlaps the book's left edge by 33 pixels, giving x 113; y 270 = 100 + (400 -
  // 60) / 2 centres it vertically.
  EXPECT_EQ(Book()->GetButton(CBookDialog::BUTTON_LEFT)->GetBounds(), vantor::Rect(120 - 40 + 33, 270, 40, 60));
  // Mirrored on the right edge: 120 + 560 - 33 = 647.
  EXPECT_EQ(Book()->GetButton(CBookDialog::BUTTON_RIGHT)->GetBounds(), vantor::Rect(120 + 560 - 33, 270, 40, 60));
  // The show sound comes as the fade starts, after 0.8 seconds.
  Tick(kShowTicks - 2);
  EXPECT_EQ(CountSound("sounds/interface/021_spell_book_show"), 0);
  // By the kShowTicks-th tick the sound has played exactly once.
  Tick(2);
  EXPECT_EQ(CountSound("sounds/interface/021_spell_book_show"), 1);
  // After the fade-in the book takes clicks.
  Tick(kFadeTicks);
  // The close bookmark slides 14 pixels in 28 ticks, then the book fades out.
  const int closeY = Book()->GetButton(CBookDialog::BUTTON_CLOSE)->mY;
  // This close request is the one kept; the later bookmark click is dropped, so the tab stays
  // "spells".
  Book()->OnButtonClicked(CBookDialog::BUTTON_CLOSE);
  Book()->OnButtonClicked(CBookDialog::BUTTON_ELEMENTS);  // ignored once closing was asked for
  EXPECT_EQ(Book()->GetTab(), "spells");
  Tick(27);
  // IsClosing turns true only when the slide has ended, not at the click.
  EXPECT_FALSE(Book()->IsClosing());
  Tick();
  // The 28th tick ends the slide: 14 pixels in 28 ticks is half a pixel per tick.
  EXPECT_TRUE(Book()->IsClosing());
  EXPECT_EQ(Book()->GetButton(CBookDialog::BUTTON_CLOSE)->mY, closeY + 14);
  // The board stays paused for the whole fade-out.
  EXPECT_TRUE(board.IsPaused());
  Tick(kFadeTicks);
  // Once the fade-out ends the dialog is removed and the pause lifts in the same pass.
  EXPECT_EQ(Book(), nullptr);
  EXPECT_FALSE(board.IsPaused());
}

TEST_F(BookDialogTest, TheThirdPageShowsAloneAndTheArrowsFadeWithThePagesLeft) {
  // Opens the book directly, without the board button.
  mGame.mServices.OpenBookDialog();
  CBookDialog& book = *Book();
  vantor::DialogButton& right = *book.GetButton(CBookDialog::BUTTON_RIGHT);
  vantor::DialogButton& left = *book.GetButton(CBookDialog::BUTTON_LEFT);
  // After 50 of the 100 arrow ticks the alpha is 127.5: the arrow is drawn but not yet clickable.
  Tick(50);
  EXPECT_TRUE(right.mVisible);
  // Page 0 has nothing before it, so the left arrow never shows.
  EXPECT_FALSE(left.mVisible);
  // While it fades in the arrow takes no clicks.
  EXPECT_FALSE(right.mMouseVisible);
  // Clicked while fading in, so the page does not move.
  book.OnButtonClicked(CBookDialog::BUTTON_RIGHT);
  EXPECT_EQ(book.GetPage(), 0);
  // The full 100 ticks bring the alpha to exactly 255.
  Tick(kArrowTicks - 50);
  EXPECT_FLOAT_EQ(book.GetArrowAlpha(CBookDialog::BUTTON_RIGHT), 255.0f);
  EXPECT_TRUE(right.mMouseVisible);
  book.OnButtonClicked(CBookDialog::BUTTON_RIGHT);
  // One click turns a whole spread, from page 0 to page 2, and plays the list sound.
  EXPECT_EQ(book.GetPage(), 2);
  EXPECT_EQ(CountSound("sounds/interface/023_spell_book_list"), 1);
  // Page 2 alone on the left: the right arrow fades out, the left one in.
  Tick();
  // The arrow stops taking clicks as soon as its fade-out starts.
  EXPECT_FALSE(right.mMouseVisible);
  EXPECT_LT(book.GetArrowAlpha(CBookDialog::BUTTON_RIGHT), 255.0f);
  Tick(kArrowTicks);
  // A fully faded arrow is hidden as well.
  EXPECT_FALSE(right.mVisible);
  EXPECT_FLOAT_EQ(book.GetArrowAlpha(CBookDialog::BUTTON_LEFT), 255.0f);
  book.OnButtonClicked(CBookDialog::BUTTON_LEFT);
  // The left arrow goes back a whole spread as well.
  EXPECT_EQ(book.GetPage(), 0);
}

TEST_F(BookDialogTest, TheBookmarksSwitchTabsAndAnEmptyListShowsNoArrow) {
  mGame.mServices.OpenBookDialog();
  CBookDialog& book = *Book();
  // Waits for both the show delay and the fade-in.
  Tick(kShowTicks + kFadeTicks);
  // The current tab's bookmark is disabled, so it cannot be clicked again.
  EXPECT_TRUE(book.GetButton(CBookDialog::BUTTON_SPELLS)->mDisabled);
  EXPECT_FLOAT_EQ(book.GetMarkOffset(CBookDialog::BUTTON_SPELLS), 0.0f);
  // The inactive bookmark sits 24 pixels away from its active place.
  EXPECT_FLOAT_EQ(book.GetMarkOffset(CBookDialog::BUTTON_ELEMENTS), 24.0f);
  book.OnButtonClicked(CBookDialog::BUTTON_ELEMENTS);
  EXPECT_EQ(book.GetTab(), "elements");
  EXPECT_EQ(CountSound("sounds/interface/024_bookmark_click"), 1);
  // 48 ticks move each bookmark 24 pixels, at half a pixel per tick, swapping their offsets.
  Tick(48);
  EXPECT_FLOAT_EQ(book.GetMarkOffset(CBookDialog::BUTTON_SPELLS), 24.0f);
  EXPECT_FLOAT_EQ(book.GetMarkOffset(CBookDialog::BUTTON_ELEMENTS), 0.0f);
  EXPECT_TRUE(book.GetButton(CBookDialog::BUTTON_ELEMENTS)->mDisabled);
  EXPECT_FALSE(book.GetButton(CBookDialog::BUTTON_SPELLS)->mDisabled);
  // An offset of 0 puts the bookmark's top level with the book's top.
  EXPECT_EQ(book.GetButton(CBookDialog::BUTTON_ELEMENTS)->mY, book.mY);
  // No element pages: both arrows gone.
  Tick(kArrowTicks);
  EXPECT_FALSE(book.GetButton(CBookDialog::BUTTON_LEFT)->mVisible);
  EXPECT_FALSE(book.GetButton(CBookDialog::BUTTON_RIGHT)->mVisible);
}

}  // namespace
}  // namespace zorvik
