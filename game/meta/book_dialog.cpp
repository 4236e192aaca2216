/*
 * Runs the spell book with its own show delay and fades. After 0.8 s it fades in from a snapshot,
 * then draws live, with DrawOnTop drawing the top layer and pages over the bookmarks. On close,
 * the close bookmark slides down, a fresh snapshot is taken and the book fades out. Each Update
 * moves the tab bookmarks and arrow alphas by fixed steps, and clicks switch tabs or turn two
 * pages. After the closing fade the board is unpaused if it is a game board, and the dialog is
 * closed.
 */
#include "game/meta/book_dialog.h"

#include <algorithm>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/memory_image.h"
#include "engine/ui/dialog_button.h"
#include "game/data/book.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr const char* kParts = "images/mainmenu/book_menuparts/";
// A tab bookmark crosses its 24-pixel travel in 48 ticks and the close bookmark its 14 pixels in
// 28 ticks; an arrow goes from alpha 0 to 255 in 100 ticks.
constexpr float kMarkStep = 0.5f;
constexpr float kArrowStep = 2.55f;

std::string Part(const char* name) {
  return std::string(kParts) + name;
}

// Where a page's parts go on the two tabs: the elements pages sit a little
// further left and lower.
struct CPageLayout {
  int mIconX, mIconY;
  int mHeaderX, mHeaderY;
  int mBodyX, mBodyY, mBodyWidth;
};
// One entry per side, left then right, giving icon, header and body positions and the body's wrap
// width; the left spell page, for example, wraps its body at 48, 210 to 216 pixels.
constexpr CPageLayout kSpellPages[2] = {{121, 112, 138, 180, 48, 210, 216}, {369, 112, 386, 180, 296, 210, 206}};
constexpr CPageLayout kElementPages[2] = {{101, 92, 138, 190, 48, 220, 216}, {349, 92, 386, 190, 296, 220, 206}};
}  // namespace

CBookDialog::CBookDialog(CGameServices& services, CBaseBoard& board)
    : CPictureDialog(services, Part("book"), DIALOG_SPELL_BOOK), mBoard(board) {
  mCloseMark = AddButton(BUTTON_CLOSE, Part("bookmark_close"));
  mSpellsMark = AddButton(BUTTON_SPELLS, Part("bookmark_spells"));
  mElementsMark = AddButton(BUTTON_ELEMENTS, Part("bookmark_elements"));
  mRightArrow = AddButton(BUTTON_RIGHT, Part("book_right_arrow"));
  mLeftArrow = AddButton(BUTTON_LEFT, Part("book_left_arrow"));
  // The controls stay hidden and the arrows transparent and unclickable until Update and Draw take
  // them over once the book is in.
  SetControlsVisible(false);
  for (vantor::DialogButton* arrow : {mLeftArrow, mRightArrow}) {
    arrow->mImageAlpha = 0.0f;
    arrow->mMouseVisible = false;
  }
}

vantor::DialogButton* CBookDialog::GetButton(int id) const {
  for (vantor::DialogButton* button : {mCloseMark, mSpellsMark, mElementsMark, mRightArrow, mLeftArrow}) {
    if (button->mId == id) return button;
  }
  return nullptr;
}

const std::vector<CBookEntry>& CBookDialog::Pages() const {
  // Any tab other than spells shows the book's mAwards list.
  return mTab == "spells" ? mServices.GetBook().mSpells : mServices.GetBook().mAwards;
}

void CBookDialog::SetBounds(int x, int y, int width, int height) {
  CPictureDialog::SetBounds(x, y, width, height);
  PlaceBookmarks();
  // The arrows overlap the book's left and right edges by 33 pixels at its vertical middle. The
  // snapshot is redrawn because the bookmarks moved with the bounds.
  mLeftArrow->MoveTo(x - mLeftArrow->mWidth + 33, y + height / 2 - mLeftArrow->mHeight / 2);
  mRightArrow->MoveTo(x + width - 33, y + height / 2 - mRightArrow->mHeight / 2);
  RenderSnapshot();
}

void CBookDialog::PlaceBookmarks() {
  mElementsMark->MoveTo(mX + 148, mY + int(mElementsMarkOffset));
  mSpellsMark->MoveTo(mX + 53, mY + int(mSpellsMarkOffset));
  mCloseMark->MoveTo(mX + 388, mY + 5 + int(mCloseSlide));
}

// The arrows are not part of it: they fade on their own.
void CBookDialog::RenderSnapshot() {
  vantor::Graphics g(NewSnapshot());
  // Uses the same layering as Draw plus DrawOnTop, so the fade shows what the live book shows.
  DrawBookmarksInto(&g);
  if (vantor::Image* top = mServices.GetImage(Part("book_top"))) g.DrawImage(top, 0, 0);
  DrawPages(&g);
}

void CBookDialog::DrawBookmarksInto(vantor::Graphics* g) {
  for (vantor::DialogButton* mark : {mCloseMark, mElementsMark, mSpellsMark}) DrawControlInto(g, *mark);
}

void CBookDialog::DrawPages(vantor::Graphics* g) const {
  const std::vector<CBookEntry>& pages = Pages();
  const int first = mTab == "spells" ? mSpellPage : mElementPage;
  const CPageLayout* layouts = mTab == "spells" ? kSpellPages : kElementPages;
  vantor::Font* headline = mServices.GetFont(CGameFont::Headline);
  vantor::Font* body = mServices.GetFont(CGameFont::Dialogs);
  for (int side = 0; side < 2; ++side) {
    const int index = first + side;
    // Sides past either end stay blank: with 5 pages and the left page at 4, only the left side is
    // drawn.
    if (index < 0 || index >= int(pages.size())) continue;
    const CBookEntry& page = pages[size_t(index)];
    const CPageLayout& at = layouts[side];
    if (page.mIcon != nullptr) g->DrawImage(page.mIcon, at.mIconX, at.mIconY);
    DrawCentredLine(g, headline, page.mHeader, at.mHeaderX, at.mHeaderY);
    if (body != nullptr) {
      g->SetFont(body);
      g->SetColor(vantor::Color::White);
      g->DrawWrappedText(page.mText, at.mBodyX, at.mBodyY, at.mBodyWidth, body->GetLineSpacing(), -1);
    }
  }
}

void CBookDialog::Update() {
  CPictureDialog::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsActive()) return;
  MarkDirty();

  mShowTime += kPictureDialogTick;
  // The fade clock runs only after the 0.8 s delay. The show sound plays once, and is skipped if
  // closing has already begun.
  if (mShowTime > kShowDelay) {
    mFadeTime += kPictureDialogTick;
    if (!mShowSoundPlayed && !mClosing) {
      mShowSoundPlayed = true;
      mServices.PlaySoundFile("sounds/interface/021_spell_book_show");
    }
  }

  if (mCloseRequested && !mClosing) {
    // The close bookmark slides 0.5 a tick. At its full 14 pixels the snapshot is retaken with the
    // bookmark slid down, and the fade clock restarts for the fade-out.
    mCloseSlide = std::min(kCloseTravel, mCloseSlide + kMarkStep);
    if (mCloseSlide >= kCloseTravel) {
      RenderSnapshot();
      mFadeTime = 0.0f;
      mClosing = true;
    }
  }

  UpdateTabs();
  PlaceBookmarks();

  // Only a board that is a CGameBoard is unpaused before the dialog closes.
  if (mClosing && mFadeTime > kFade) {
    if (auto* game = dynamic_cast<CGameBoard*>(&mBoard)) game->SetPaused(false);
    mServices.CloseDialog(mId);
  }
}

// The open tab's bookmark rises and cannot be pressed, the other sinks; each
// arrow shows while there are pages its way.
void CBookDialog::UpdateTabs() {
  const bool spells = mTab == "spells";
  // SetDisabled and SetVisible run only when the state changes. The offsets ease towards 0 for the
  // open tab's bookmark and towards 24 for the other one.
  if (mSpellsMark->mDisabled != spells) mSpellsMark->SetDisabled(spells);
  if (mElementsMark->mDisabled == spells) mElementsMark->SetDisabled(!spells);
  mSpellsMarkOffset = std::clamp(mSpellsMarkOffset + (spells ? -kMarkStep : kMarkStep), 0.0f, kMarkTravel);
  mElementsMarkOffset = std::clamp(mElementsMarkOffset + (spells ? kMarkStep : -kMarkStep), 0.0f, kMarkTravel);
  const int page = GetPage();
  const int count = int(Pages().size());
  mLeftArrowAlpha = std::clamp(mLeftArrowAlpha + (page > 0 ? kArrowStep : -kArrowStep), 0.0f, 255.0f);
  // The right arrow needs a page beyond the two shown. With 6 pages and page 2 open, 4 < 6, so it
  // fades in; at page 4 it fades out.
  mRightArrowAlpha = std::clamp(mRightArrowAlpha + (page + 2 < count ? kArrowStep : -kArrowStep), 0.0f, 255.0f);
  for (auto [arrow, alpha] : {std::pair{mLeftArrow, mLeftArrowAlpha}, std::pair{mRightArrow, mRightArrowAlpha}}) {
    if (arrow->mVisible != (alpha > 0.0f)) arrow->SetVisible(alpha > 0.0f);
    // An arrow is visible as soon as any alpha shows, but it takes the mouse only at the full 255.
    arrow->mMouseVisible = alpha >= 255.0f;
  }
}

int CBookDialog::DialogAlpha() const {
  if (mShowTime < kShowDelay) return 0;
  // FadeAlpha gives the in-between values during the 0.6 s fade, in or out by mClosing; the result
  // is 255 afterwards.
  return mFadeTime < kFade ? FadeAlpha(mFadeTime, mClosing) : 255;
}

void CBookDialog::Draw(vantor::Graphics* g) {
  const int dialogAlpha = DialogAlpha();
  mLeftArrow->mImageAlpha = float(dialogAlpha) * mLeftArrowAlpha / 255.0f;
  // The arrows fade with the dialog and with their own alpha: a dialog alpha of 255 and an arrow
  // alpha of 127.5 give 127.5, and a dialog alpha of 0 hides them.
  mRightArrow->mImageAlpha = float(dialogAlpha) * mRightArrowAlpha / 255.0f;
  DeferOnTop(0);
  const bool live = mShowTime >= kShowDelay && mFadeTime >= kFade;
  for (vantor::DialogButton* mark : {mCloseMark, mSpellsMark, mElementsMark}) {
    // The bookmarks are controls only while the book is live; during either fade they are part of
    // the snapshot.
    if (mark->mVisible != live) mark->SetVisible(live);
  }
  if (mShowTime < kShowDelay) return;
  if (!live) {
    DrawSnapshot(g, mSnapshot.get(), dialogAlpha);
    return;
  }
  // While live, only the picture is drawn here; the top layer and pages follow in DrawOnTop.
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
}

// The top layer and the pages cover the bookmarks' lower parts.
void CBookDialog::DrawOnTop(vantor::Graphics* g, int /*priority*/) {
  if (mShowTime < kShowDelay || mFadeTime < kFade) return;
  if (vantor::Image* top = mServices.GetImage(Part("book_top"))) g->DrawImage(top, 0, 0);
  DrawPages(g);
}

void CBookDialog::OnButtonClicked(int id) {
  // Once the close bookmark has been pressed, every later click is ignored.
  if (mCloseRequested) return;
  switch (id) {
    case BUTTON_CLOSE:
      mCloseRequested = true;
      mServices.PlaySoundFile("sounds/interface/022_spell_book_hide");
      break;
    case BUTTON_SPELLS:
    case BUTTON_ELEMENTS:
      mTab = id == BUTTON_SPELLS ? "spells" : "elements";
      mServices.PlaySoundFile("sounds/interface/024_bookmark_click");
      break;
    case BUTTON_RIGHT:
    case BUTTON_LEFT: {
      // An arrow takes clicks only once it has fully appeared.
      if (!GetButton(id)->mMouseVisible) break;
      mServices.PlaySoundFile("sounds/interface/023_spell_book_list");
      int& page = Page();
      if (id == BUTTON_RIGHT && page + 2 < int(Pages().size())) page += 2;
      if (id == BUTTON_LEFT && page > 0) page -= 2;
      break;
    }
    default:
      break;
  }
}

std::unique_ptr<CBookDialog> MakeBookDialog(CGameServices& services, CBaseBoard& board) {
  auto dialog = std::make_unique<CBookDialog>(services, board);
  dialog->PlaceAt(board.mWidth / 2 - dialog->PictureWidth() / 2, board.mHeight / 2 - dialog->PictureHeight() / 2);
  return dialog;
}

}  // namespace zorvik
