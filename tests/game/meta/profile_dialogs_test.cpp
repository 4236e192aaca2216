#include "game/meta/profile_dialogs.h"

#include <gtest/gtest.h>

#include "engine/ui/dialog_button.h"
#include "engine/ui/edit_widget.h"
#include "engine/ui/list_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "tests/support/fake_game_services.h"

namespace zorvik {
namespace {

using zorvik_test::FakeGameServices;

constexpr const char* kParts = "images/mainmenu/profile_menuparts/";
constexpr int kLineHeight = 20;  // eight lines to the page
constexpr int kThumbHeight = 20;

class ProfileDialogsTest : public ::testing::Test {
 protected:
  ProfileDialogsTest() : mManager(nullptr) {
    const std::string parts = kParts;
    mServices.AddImage(parts + "change_player", 300, 320);
    mServices.AddImage(parts + "new_player", 400, 200);
    mServices.AddImage(parts + "delete_player", 360, 240);
    for (const char* name : {"button_ok", "button_ok_disabled", "button_new_player", "button_delete_player",
                             "button_cancel", "button_cancel_disabled", "button_yes", "button_no"}) {
      mServices.AddImage(parts + name, 80, 30);
    }
    mServices.AddImage(parts + "arrow_up", 20, 20);
    mServices.AddImage(parts + "arrow_down", 20, 20);
    mServices.AddImage(parts + "slider", 14, kThumbHeight);
    mServices.mTexts.LoadFromText(L"52 Enter your name\n53 Player\n54 Players\n61 That name is taken\n");
    mServices.mWidgetManager = &mManager;
  }

  CProfileStore& Profiles() { return mServices.GetProfileStore(); }
  // The manager with lines of a known height, as the game's small font gives.
  CUserManagerDialog& OpenManager() {
    auto dialog = MakeUserManagerDialog(mServices, 600);
    dialog->GetList()->mItemHeight = kLineHeight;
    dialog->SetBounds(dialog->GetBounds());
    mServices.OpenDialog(std::move(dialog));
    return *Manager();
  }
  CUserManagerDialog* Manager() {
    return dynamic_cast<CUserManagerDialog*>(mServices.GetDialog(DIALOG_PROFILE_MANAGER));
  }
  CCreateUserDialog* Create() {
    return dynamic_cast<CCreateUserDialog*>(mServices.GetDialog(DIALOG_CREATE_PROFILE));
  }
  CDeleteUserDialog* Delete() {
    return dynamic_cast<CDeleteUserDialog*>(mServices.GetDialog(DIALOG_DELETE_PROFILE));
  }
  void MakeProfiles(int count) {
    for (int i = 0; i < count; ++i) Profiles().CreateProfile(i < 10 ? L"p0" + std::to_wstring(i) : L"p" + std::to_wstring(i));
  }
  void Type(const std::wstring& text) {
    for (wchar_t c : text) Create()->GetEntry()->KeyChar(char16_t(c));
  }

  vantor::WidgetManager mManager;  // outlives the dialogs
  FakeGameServices mServices;
};

TEST_F(ProfileDialogsTest, TheListStartsScrolledSoTheCurrentProfileIsTheFifthLine) {
  MakeProfiles(12);
  struct Case {
    const wchar_t* mCurrent;
    double mScroll;  // first visible line
  };
  // Line 7 shows fifth; line 2 cannot scroll; line 11 scrolls only as far as the end allows.
  for (const Case& c : {Case{L"p07", 3.0}, Case{L"p02", 0.0}, Case{L"p11", 4.0}}) {
    SCOPED_TRACE(c.mScroll);
    Profiles().SetCurrentName(c.mCurrent);
    CUserManagerDialog& dialog = OpenManager();
    vantor::ListWidget& list = *dialog.GetList();
    ASSERT_EQ(list.GetLineCount(), 12);
    EXPECT_EQ(list.GetStringAt(list.mSelectIdx), c.mCurrent);
    EXPECT_DOUBLE_EQ(dialog.GetScrollbar()->mValue, c.mScroll);
    EXPECT_DOUBLE_EQ(list.mPosition, c.mScroll);
  }
  // The thumb runs over the bar's whole 134 pixels, and the arrows step by a line.
  CScrollbarWidget& bar = *Manager()->GetScrollbar();
  EXPECT_EQ(bar.GetBounds(), vantor::Rect(250 + 300 - 41, 140 + 81, 14, 134));
  EXPECT_EQ(bar.GetThumbPosition(), 134 - kThumbHeight);
  Manager()->OnButtonClicked(CUserManagerDialog::BUTTON_UP);
  Manager()->OnButtonClicked(CUserManagerDialog::BUTTON_UP);
  EXPECT_DOUBLE_EQ(Manager()->GetList()->mPosition, 2.0);
  for (int i = 0; i < 5; ++i) Manager()->OnButtonClicked(CUserManagerDialog::BUTTON_UP);
  EXPECT_EQ(bar.GetThumbPosition(), 0);
}

TEST_F(ProfileDialogsTest, OkChoosesTheClickedLineAndClosesOnTheNextTick) {
  MakeProfiles(3);
  CUserManagerDialog& dialog = OpenManager();
  dialog.OnListClicked(1, 0, 2);  // a double click selects nothing
  EXPECT_EQ(dialog.GetList()->mSelectIdx, 2);
  dialog.OnListClicked(1, 0, 1);
  dialog.OnButtonClicked(CUserManagerDialog::BUTTON_OK);
  EXPECT_EQ(Profiles().GetCurrentName(), L"p00");
  EXPECT_NE(Manager(), nullptr);
  mServices.UpdateDialogs();
  EXPECT_EQ(Manager(), nullptr);
}

TEST_F(ProfileDialogsTest, TheNewProfileDialogReplacesTheDefaultNameAndStaysCentred) {
  Profiles().CreateProfile(L"Anna");
  Profiles().CreateProfile(L"Bob");
  OpenManager().OnButtonClicked(CUserManagerDialog::BUTTON_NEW);
  EXPECT_EQ(Manager(), nullptr);
  CCreateUserDialog* dialog = Create();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetBounds(), vantor::Rect(200, 300, 400, 200));
  vantor::EditWidget& entry = *dialog->GetEntry();
  // The default name is wholly selected: typing replaces it.
  EXPECT_EQ(entry.mText, L"Player");
  EXPECT_TRUE(entry.HasSelection());
  EXPECT_EQ(dialog->GetTitle(), L"Enter your name");
  EXPECT_FALSE(dialog->GetButton(CCreateUserDialog::BUTTON_CANCEL)->mDisabled);
  Type(L"A");
  EXPECT_EQ(entry.mText, L"A");
  const int shortLeft = entry.mX;
  Type(L"0 ");  // neither a digit nor a space is taken
  EXPECT_EQ(entry.mText, L"A");
  // Only an exact match is taken: the title says so and OK is held back.
  Type(L"nn");
  EXPECT_FALSE(dialog->NameExists());
  Type(L"a");
  EXPECT_TRUE(dialog->NameExists());
  EXPECT_EQ(dialog->GetTitle(), L"That name is taken");
  EXPECT_TRUE(dialog->GetButton(CCreateUserDialog::BUTTON_OK)->mDisabled);
  dialog->OnButtonClicked(CCreateUserDialog::BUTTON_OK);
  EXPECT_EQ(Profiles().GetProfileCount(), 2);
  // A longer name moves the entry's left edge to keep the text centred.
  Type(L"bcdefghijkl");
  EXPECT_EQ(entry.mText, L"Annabcdefg");  // ten letters at most
  EXPECT_FALSE(dialog->NameExists());
  EXPECT_LE(entry.mX, shortLeft);
  EXPECT_EQ(entry.mX, 200 + 200 - entry.GetFont()->StringWidth(entry.mText) / 2);
  EXPECT_FALSE(dialog->GetButton(CCreateUserDialog::BUTTON_OK)->mDisabled);
  // Emptied, OK is held back too.
  for (int i = 0; i < 10; ++i) entry.KeyDown(8);
  EXPECT_EQ(entry.mText, L"");
  EXPECT_TRUE(dialog->GetButton(CCreateUserDialog::BUTTON_OK)->mDisabled);
}

TEST_F(ProfileDialogsTest, WithNoProfilesTheNewProfileDialogCannotBeCancelled) {
  mServices.OpenCreateUserDialog();
  vantor::DialogButton& cancel = *Create()->GetButton(CCreateUserDialog::BUTTON_CANCEL);
  EXPECT_TRUE(cancel.mDisabled);
  EXPECT_NE(cancel.mDisabledImage, nullptr);
  Create()->OnButtonClicked(CCreateUserDialog::BUTTON_CANCEL);
  EXPECT_NE(Create(), nullptr);
  // OK makes the first profile, the current one.
  Create()->OnButtonClicked(CCreateUserDialog::BUTTON_OK);
  EXPECT_EQ(Create(), nullptr);
  EXPECT_EQ(Profiles().GetCurrentName(), L"Player");
}

TEST_F(ProfileDialogsTest, ACreatedProfileJoinsTheOpenManagerList) {
  MakeProfiles(2);
  OpenManager();
  mServices.OpenCreateUserDialog();
  Type(L"Zed");
  Create()->OnButtonClicked(CCreateUserDialog::BUTTON_OK);
  vantor::ListWidget& list = *Manager()->GetList();
  ASSERT_EQ(list.GetLineCount(), 3);
  EXPECT_EQ(list.GetStringAt(list.mSelectIdx), L"Zed");
}

TEST_F(ProfileDialogsTest, DeletingAsksFirstAndRefreshesTheManager) {
  MakeProfiles(3);
  CUserManagerDialog& manager = OpenManager();
  manager.OnListClicked(1, 1, 1);
  manager.OnButtonClicked(CUserManagerDialog::BUTTON_DELETE);
  ASSERT_NE(Delete(), nullptr);
  EXPECT_EQ(Delete()->GetProfileName(), L"p01");
  EXPECT_EQ(Delete()->GetBounds(), vantor::Rect(220, 280, 360, 240));
  EXPECT_EQ(Delete()->GetButton(CDeleteUserDialog::BUTTON_YES)->GetBounds(), vantor::Rect(220 + 90 - 40, 450, 80, 30));
  Delete()->OnButtonClicked(CDeleteUserDialog::BUTTON_NO);
  EXPECT_EQ(Profiles().GetProfileCount(), 3);
  manager.OnButtonClicked(CUserManagerDialog::BUTTON_DELETE);
  Delete()->OnButtonClicked(CDeleteUserDialog::BUTTON_YES);
  EXPECT_EQ(Delete(), nullptr);
  EXPECT_FALSE(Profiles().ProfileExists(L"p01"));
  EXPECT_EQ(manager.GetList()->GetLineCount(), 2);
  // Once the last profile is gone nothing is selected and delete names no one.
  Profiles().DeleteProfile(L"p00");
  Profiles().DeleteProfile(L"p02");
  manager.RefreshList();
  EXPECT_EQ(manager.GetList()->mSelectIdx, -1);
  manager.OnButtonClicked(CUserManagerDialog::BUTTON_DELETE);
  EXPECT_EQ(Delete(), nullptr);
}

// A name in any letters the entry takes is stored so that every profile file
// reads it back: the names file, the hall of fame and the survival tables.
TEST_F(ProfileDialogsTest, ACyrillicNameSurvivesEveryProfileFile) {
  const std::wstring name = L"Борис_Юля";
  mServices.OpenCreateUserDialog();
  Type(name);
  ASSERT_EQ(Create()->GetEntry()->mText, name);
  Create()->OnButtonClicked(CCreateUserDialog::BUTTON_OK);
  Profiles().AddSurvivalResult("small", 500, 60);
  Profiles().AddToHallOfFame();

  CProfileStore reread(mServices.mProfileFolder);
  reread.LoadProfiles();
  EXPECT_EQ(reread.GetCurrentName(), name);
  ASSERT_EQ(reread.GetProfileCount(), 1);
  EXPECT_EQ(reread.GetProfile(0)->mName, name);
  ASSERT_FALSE(reread.GetHallOfFame().empty());
  EXPECT_EQ(reread.GetHallOfFame().front().mName, name);
  const std::vector<CSurvivalResult>* table = reread.GetSurvivalTable("small");
  ASSERT_TRUE(table != nullptr && !table->empty());
  EXPECT_EQ(table->front().mName, name);
}

}  // namespace
}  // namespace zorvik
