/*
 * Implements the three profile dialogs on top of CPictureDialog. The manager fills a list from the
 * profile store and pairs it with a thumb-only scroll bar and two arrow buttons. The new-profile
 * dialog checks each edit of its name entry against the store, disables OK for empty or taken
 * names and recentres the entry. The delete dialog asks before removing one named profile. The
 * create and delete dialogs change the store and close themselves, then look up an open manager
 * through the services and call RefreshList so its list matches. The Make functions place each
 * dialog from its picture size.
 */
#include "game/meta/profile_dialogs.h"

#include <algorithm>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/dialog_button.h"
#include "engine/ui/edit_widget.h"
#include "engine/ui/list_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Every picture of these dialogs sits under this folder; Part joins the folder and a picture name.
constexpr const char* kParts = "images/mainmenu/profile_menuparts/";
// The stone sounds serve the manager and new-profile dialogs, the paper sounds the delete
// question.
constexpr const char* kStoneOver = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClick = "sounds/interface/011_stone_button_click";
constexpr const char* kPaperOver = "sounds/interface/008_paper_button_over";
constexpr const char* kPaperClick = "sounds/interface/009_paper_button_click";

// Ids of the texts fetched through GetText for the titles and the default name.
constexpr int kManagerTitle = 54;
constexpr int kDefaultName = 53;
constexpr int kAskForName = 52;
constexpr int kNameTaken = 61;
// The delete question shows these three texts, with the profile name in quotes between the second
// and the third.
constexpr int kDeleteLines[] = {56, 57, 58};

std::string Part(const char* name) {
  return std::string(kParts) + name;
}
}  // namespace

// ---- scroll bar -------------------------------------------------------------

CScrollbarWidget::CScrollbarWidget(int id, vantor::ScrollListener* listener, vantor::Image* thumb)
    : vantor::ScrollbarWidget(id, listener), mThumb(thumb) {}

// Only the thumb is drawn, at the bar's left edge and the offset the base class reports; without a
// thumb picture nothing is drawn.
void CScrollbarWidget::Draw(vantor::Graphics* g) {
  if (mThumb != nullptr) g->DrawImage(mThumb, 0, GetThumbPosition());
}

// The thumb's length is its picture's height, so the base class's track arithmetic matches what
// Draw shows; zero without a picture.
int CScrollbarWidget::GetThumbSize() {
  return mThumb != nullptr ? mThumb->GetHeight() : 0;
}

// ---- profile manager --------------------------------------------------------

CUserManagerDialog::CUserManagerDialog(CGameServices& services)
    : CPictureDialog(services, Part("change_player"), DIALOG_PROFILE_MANAGER) {
  // Each button is only sized to its picture here; SetBounds gives it its place once the dialog's
  // bounds are known.
  mOkButton = AddButton(BUTTON_OK, Part("button_ok"));
  mNewButton = AddButton(BUTTON_NEW, Part("button_new_player"));
  mDeleteButton = AddButton(BUTTON_DELETE, Part("button_delete_player"));
  mUpButton = AddButton(BUTTON_UP, Part("arrow_up"));
  mDownButton = AddButton(BUTTON_DOWN, Part("arrow_down"));

  // The dialog is the list's listener, which is how a click on a line reaches OnListClicked.
  auto list = std::make_unique<vantor::ListWidget>(1, services.GetFont(CGameFont::Small), this);
  list->mDrawOutline = false;
  list->SetColor(vantor::ListWidget::COLOR_TEXT, vantor::Color::White);
  list->mJustify = 1;
  list->mSelectImage = services.GetImage(Part("select_line"));
  // AddControl keeps ownership in mControls; mList and mScrollbar are plain pointers into it and
  // live as long as the dialog.
  mList = AddControl(std::move(list));
  // After the list, so that it stands in front of it.
  mScrollbar = AddControl(std::make_unique<CScrollbarWidget>(1, this, services.GetImage(Part("slider"))));
  // The list gets a pointer to the bar, while the bar reports its moves to this dialog, which
  // hands them to the list in OnScrollPosition.
  mList->mScrollbar = mScrollbar;
}

vantor::DialogButton* CUserManagerDialog::GetButton(int id) const {
  // Searches the five buttons by id; an id none of them has gives null.
  for (vantor::DialogButton* button : {mOkButton, mNewButton, mDeleteButton, mUpButton, mDownButton}) {
    if (button->mId == id) return button;
  }
  return nullptr;
}

// The list leaves its parent only in the base class's destructor, when this
// part of the object is gone: it must not report its closing to it then.
CUserManagerDialog::~CUserManagerDialog() {
  mList->mListener = nullptr;
}

void CUserManagerDialog::SetBounds(int x, int y, int width, int height) {
  CPictureDialog::SetBounds(x, y, width, height);
  // The New, Delete and OK buttons sit side by side, centred as a group: a width of 300 and three
  // buttons 80 wide give a gap of 30, so the row runs from x+30 to x+270.
  const int gap = (width - mNewButton->mWidth - mDeleteButton->mWidth - mOkButton->mWidth) / 2;
  const int row = y + height - 75;
  mNewButton->MoveTo(x + gap, row);
  mDeleteButton->MoveTo(mNewButton->mX + mNewButton->mWidth, row);
  mOkButton->MoveTo(mDeleteButton->mX + mDeleteButton->mWidth, row);
  mList->SetBounds(x + 23, y + 65, 221, 168);
  // The plain widget bounds: the bar's arrow buttons stay empty.
  const vantor::Image* thumb = mServices.GetImage(Part("slider"));
  // The bar is as wide as the thumb picture, or zero wide without one, and 134 high.
  mScrollbar->vantor::Widget::SetBounds(x + width - 41, y + 81, thumb != nullptr ? thumb->GetWidth() : 0, 134);
  // Both arrows share a column 10 pixels left of the bar.
  mUpButton->MoveTo(x + width - 51, y + 55);
  mDownButton->MoveTo(x + width - 51, y + 214);
}

void CUserManagerDialog::OnAttached(vantor::WidgetManager* manager) {
  CPictureDialog::OnAttached(manager);
  // The list is refilled each time the dialog is attached, so profiles created or deleted while it
  // was away show up.
  RefreshList();
}

void CUserManagerDialog::RefreshList() {
  mList->RemoveAll();
  CProfileStore& profiles = mServices.GetProfileStore();
  // Lines follow the store's order, so a line's index need not stay the same after a profile is
  // added or removed.
  for (int i = 0; i < profiles.GetProfileCount(); ++i) mList->AddLine(profiles.GetProfile(i)->mName, true);
  const int current = mList->GetLineIndex(profiles.GetCurrentName());
  mList->SetSelect(current);
  // Scrolls so the current profile stands kCurrentLineOnPage lines below the top, never below
  // zero: current 6 scrolls to 2, current 1 or an index of -1 stays at 0.
  mScrollbar->SetValue(std::max(0, current - kCurrentLineOnPage));
}

void CUserManagerDialog::Update() {
  CPictureDialog::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsActive()) return;
  // Closing is deferred: OK only sets mClosing, and the close request comes on the next active
  // Update, while Draw has already stopped drawing.
  MarkDirty();
  if (mClosing) mServices.CloseDialog(mId);
}

void CUserManagerDialog::Draw(vantor::Graphics* g) {
  // Once closing, nothing is drawn, so the dialog vanishes at once while it waits for Update to
  // close it.
  if (mClosing) return;
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
  DrawCentredLine(g, mServices.GetFont(CGameFont::Simple), mServices.GetText(kManagerTitle), mWidth / 2, 33);
}

void CUserManagerDialog::OnButtonClicked(int id) {
  switch (id) {
    case BUTTON_OK:
      // With no selection the current profile stays as it was, but the dialog still closes.
      if (mList->mSelectIdx >= 0) mServices.GetProfileStore().SetCurrentName(mList->GetStringAt(mList->mSelectIdx));
      mServices.PlaySoundFile(kStoneClick);
      mClosing = true;
      break;
    case BUTTON_NEW:
      // The manager closes itself before the new-profile dialog opens; when a manager is attached
      // again, OnAttached refills its list.
      mServices.CloseDialog(mId);
      mServices.OpenCreateUserDialog();
      mServices.PlaySoundFile(kStoneClick);
      break;
    case BUTTON_DELETE:
      // With no line selected (the last profile has just gone) there is no one to name.
      if (mList->mSelectIdx < 0) break;
      mServices.OpenDeleteUserDialog(mList->GetStringAt(mList->mSelectIdx));
      mServices.PlaySoundFile(kStoneClick);
      break;
    case BUTTON_UP:
      // Any limit on the value is left to the bar; the arrows just step it by one line either way.
      mScrollbar->SetValue(mScrollbar->mValue - 1.0);
      break;
    case BUTTON_DOWN:
      mScrollbar->SetValue(mScrollbar->mValue + 1.0);
      break;
    default:
      break;
  }
}

void CUserManagerDialog::OnButtonEnter(int id) {
  // Only the three stone buttons sound on hover; the arrows stay silent.
  if (id == BUTTON_OK || id == BUTTON_NEW || id == BUTTON_DELETE) mServices.PlaySoundFile(kStoneOver);
}

void CUserManagerDialog::OnListClicked(int /*id*/, int index, int clickCount) {
  // Only a single click selects; double clicks change nothing, so a choice is still confirmed with
  // OK.
  if (clickCount == 1) mList->SetSelect(index);
}

void CUserManagerDialog::OnScrollPosition(int id, double position) {
  // The bar's moves reach the list only through this relay, since the dialog is the bar's
  // listener.
  mList->OnScrollPosition(id, position);
}

// ---- new profile ------------------------------------------------------------

CCreateUserDialog::CCreateUserDialog(CGameServices& services)
    : CPictureDialog(services, Part("new_player"), DIALOG_CREATE_PROFILE) {
  // The true also loads the "_disabled" pictures, which both buttons need because either can be
  // disabled.
  mOkButton = AddButton(BUTTON_OK, Part("button_ok"), true);
  mCancelButton = AddButton(BUTTON_CANCEL, Part("button_cancel"), true);
  // Nobody plays without a profile: the first one cannot be declined.
  if (services.GetProfileStore().GetProfileCount() == 0) mCancelButton->SetDisabled(true);
  // The dialog listens to the entry's edits, which is how AllowEditText and AllowEditKey reach it.
  auto entry = std::make_unique<vantor::EditWidget>(1, this);
  entry->SetFont(services.GetFont(CGameFont::Simple));
  entry->mMaxChars = kMaxNameLength;
  entry->SetColor(vantor::EditWidget::COLOR_TEXT, vantor::Color::White);
  entry->SetText(services.GetText(kDefaultName), true);
  mEntry = AddControl(std::move(entry));
  // Runs the edit check once on the default text, so OK's state and mNameExists match it before
  // any typing; SetBounds centres the entry again once the dialog has its place.
  AllowEditText(mEntry->mId, mEntry->mText);
}

void CCreateUserDialog::SetBounds(int x, int y, int width, int height) {
  CPictureDialog::SetBounds(x, y, width, height);
  // OK stands 40 pixels in from the right edge and Cancel 40 from the left, both 130 below the
  // top.
  mOkButton->MoveTo(x + width - mOkButton->mWidth - 40, y + 130);
  mCancelButton->MoveTo(x + 40, y + 130);
  // The entry keeps this width of 320; CentreEntry then moves only its left edge.
  mEntry->SetBounds(x, y + 98, 320, 25);
  CentreEntry();
}

void CCreateUserDialog::CentreEntry() {
  const int textWidth = mEntry->GetFont()->StringWidth(mEntry->mText);
  // The left edge goes to the dialog's centre less half the text width: with mX 240, mWidth 320
  // and a name 60 wide it lands at 370, so the text is centred.
  mEntry->MoveTo(mX + mWidth / 2 - textWidth / 2, mEntry->mY);
}

void CCreateUserDialog::OnAttached(vantor::WidgetManager* manager) {
  CPictureDialog::OnAttached(manager);
  // Focus is given on attach so typing reaches the entry at once.
  manager->SetFocus(mEntry);
}

void CCreateUserDialog::Update() {
  CPictureDialog::Update();
  if (!IsActive()) return;
  MarkDirty();
  // Typing always goes to the name, wherever the player clicked.
  if (mWidgetManager != nullptr && mWidgetManager->mFocusWidget != mEntry) mWidgetManager->SetFocus(mEntry);
}

std::wstring CCreateUserDialog::GetTitle() const {
  return mServices.GetText(mNameExists ? kNameTaken : kAskForName);
}

void CCreateUserDialog::Draw(vantor::Graphics* g) {
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
  DrawCentredLine(g, mServices.GetFont(CGameFont::Small), GetTitle(), mWidth / 2, 83);
}

bool CCreateUserDialog::IsNameFree(const std::wstring& name) const {
  // Empty names and names already in the store are both refused.
  return !name.empty() && !mServices.GetProfileStore().ProfileExists(name);
}

void CCreateUserDialog::OnButtonClicked(int id) {
  if (id == BUTTON_OK) {
    // The button is disabled for these names; a click on its way when it
    // became so must not get one through either.
    const std::wstring name = mEntry->mText;
    if (!IsNameFree(name)) return;
    mServices.PlaySoundFile(kStoneClick);
    // The profile is made before the dialog closes; a manager still found afterwards is refilled
    // so the new name shows.
    mServices.GetProfileStore().CreateProfile(name);
    mServices.CloseDialog(mId);
    if (auto* manager = dynamic_cast<CUserManagerDialog*>(mServices.FindDialog(DIALOG_PROFILE_MANAGER))) {
      manager->RefreshList();
    }
  } else if (id == BUTTON_CANCEL) {
    // A disabled Cancel, set while the store was empty, ignores clicks, so the first profile must
    // be made.
    if (mCancelButton->mDisabled) return;
    mServices.CloseDialog(mId);
    mServices.PlaySoundFile(kStoneClick);
  }
}

void CCreateUserDialog::OnButtonEnter(int id) {
  if (id == BUTTON_OK || id == BUTTON_CANCEL) mServices.PlaySoundFile(kStoneOver);
}

bool CCreateUserDialog::AllowEditKey(int /*id*/, int /*key*/) {
  // Every key is accepted; the entry is recentred on each one.
  CentreEntry();
  return true;
}

bool CCreateUserDialog::AllowEditChar(int /*id*/, wchar_t /*c*/) {
  // No character is refused here; the length limit is the entry's own mMaxChars.
  return true;
}

bool CCreateUserDialog::AllowEditText(int /*id*/, const std::wstring& text) {
  CentreEntry();
  // mNameExists picks the title: the taken-name text while the typed name matches a stored
  // profile.
  mNameExists = mServices.GetProfileStore().ProfileExists(text);
  const bool disabled = !IsNameFree(text);
  // SetDisabled is called only when the state changes.
  if (mOkButton->mDisabled != disabled) mOkButton->SetDisabled(disabled);
  return true;
}

// ---- delete profile ---------------------------------------------------------

CDeleteUserDialog::CDeleteUserDialog(CGameServices& services, std::wstring profileName)
    : CPictureDialog(services, Part("delete_player"), DIALOG_DELETE_PROFILE), mProfileName(std::move(profileName)) {
  mYesButton = AddButton(BUTTON_YES, Part("button_yes"));
  mNoButton = AddButton(BUTTON_NO, Part("button_no"));
}

void CDeleteUserDialog::SetBounds(int x, int y, int width, int height) {
  CPictureDialog::SetBounds(x, y, width, height);
  // Yes is centred on the first quarter of the width and No on the third: a width of 400 puts
  // their centres at x+100 and x+300.
  mYesButton->MoveTo(x + width / 4 - mYesButton->mWidth / 2, y + 170);
  mNoButton->MoveTo(x + width - width / 4 - mNoButton->mWidth / 2, y + 170);
}

void CDeleteUserDialog::Draw(vantor::Graphics* g) {
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
  vantor::Font* font = mServices.GetFont(CGameFont::Dialogs);
  const std::wstring lines[] = {mServices.GetText(kDeleteLines[0]), mServices.GetText(kDeleteLines[1]),
                                L"\"" + mProfileName + L"\"", mServices.GetText(kDeleteLines[2])};
  for (int i = 0; i < 4; ++i) DrawCentredLine(g, font, lines[i], mWidth / 2, 90 + 20 * i);
}

void CDeleteUserDialog::OnButtonClicked(int id) {
  if (id == BUTTON_YES) {
    mServices.PlaySoundFile(kPaperClick);
    mServices.CloseDialog(mId);
    // A manager still found afterwards is refilled, and its selection returns to whatever profile
    // is current.
    mServices.GetProfileStore().DeleteProfile(mProfileName);
    if (auto* manager = dynamic_cast<CUserManagerDialog*>(mServices.FindDialog(DIALOG_PROFILE_MANAGER))) {
      manager->RefreshList();
    }
  } else if (id == BUTTON_NO) {
    mServices.PlaySoundFile(kPaperClick);
    mServices.CloseDialog(mId);
  }
}

void CDeleteUserDialog::OnButtonEnter(int id) {
  if (id == BUTTON_YES || id == BUTTON_NO) mServices.PlaySoundFile(kPaperOver);
}

// ---- openers ----------------------------------------------------------------

namespace {
template <typename Dialog>
std::unique_ptr<Dialog> Placed(std::unique_ptr<Dialog> dialog, int windowHeight, int lower) {
  // Centred across x 400 and on half of windowHeight, moved down by lower: a 300-high picture in a
  // 600-high window with lower 100 goes to y 250.
  dialog->PlaceAt(400 - dialog->PictureWidth() / 2, windowHeight / 2 - dialog->PictureHeight() / 2 + lower);
  return dialog;
}
}  // namespace

std::unique_ptr<CUserManagerDialog> MakeUserManagerDialog(CGameServices& services, int windowHeight) {
  return Placed(std::make_unique<CUserManagerDialog>(services), windowHeight, 0);
}

std::unique_ptr<CCreateUserDialog> MakeCreateUserDialog(CGameServices& services, int windowHeight) {
  return Placed(std::make_unique<CCreateUserDialog>(services), windowHeight, 100);
}

std::unique_ptr<CDeleteUserDialog> MakeDeleteUserDialog(CGameServices& services, const std::wstring& profileName,
                                                        int windowHeight) {
  return Placed(std::make_unique<CDeleteUserDialog>(services, profileName), windowHeight, 100);
}

}  // namespace zorvik
