/*
 * Implements the fake services' members that do more than set or record a field. Pictures live in
 * a map of images the test adds. The profile store is created on first use. Dialogs are tracked
 * three ways: open ids, dialogs owned while open, and closed dialogs kept until the fake is
 * destroyed. The requests to open result, options, book and profile dialogs build the game's real
 * dialogs and pass each one through OpenDialog.
 */
#include "tests/support/fake_game_services.h"

#include "engine/ui/dialog.h"
#include "engine/widgets/widget_manager.h"
#include "game/meta/book_dialog.h"
#include "game/meta/options_dialog.h"
#include "game/meta/profile_dialogs.h"
#include "game/meta/result_dialogs.h"
#include "tests/support/image_helpers.h"
#include "tests/support/temp_dir.h"

namespace zorvik_test {

FakeGameServices::FakeGameServices() = default;
FakeGameServices::~FakeGameServices() = default;

vantor::MemoryImage* FakeGameServices::AddImage(const std::string& path, int width, int height, uint32_t argb) {
  // Assigning replaces any earlier image under the path. The map keeps ownership, and only a raw
  // pointer is returned.
  return (mImages[path] = MakeFilledImage(width, height, argb)).get();
}

vantor::Image* FakeGameServices::GetImage(const std::string& path) {
  auto found = mImages.find(path);
  return found == mImages.end() ? nullptr : found->second.get();
}

const zorvik::CFrameSequence& FakeGameServices::GetFrames(const std::string& pattern) {
  // operator[] hands back an empty sequence for an unknown pattern and keeps it in the map.
  return mFrames[pattern];
}

zorvik::CProfileStore& FakeGameServices::GetProfileStore() {
  if (mProfiles == nullptr) {
    if (mProfileFolder.empty()) {
      // The scratch folder is held in mOwnFolder, so it lasts as long as the fake and the store
      // that works in it.
      mOwnFolder = std::make_unique<TempDir>();
      mProfileFolder = mOwnFolder->Path("profiles");
    }
    mProfiles = std::make_unique<zorvik::CProfileStore>(mProfileFolder);
  }
  return *mProfiles;
}

void FakeGameServices::OpenDialog(std::unique_ptr<vantor::Dialog> dialog) {
  const int id = dialog->mId;
  // Opening an id that is already in use first retires the earlier dialog to mClosedDialogs,
  // rather than destroying it.
  CloseDialog(id);
  mOpenDialogs[id] = true;
  if (mWidgetManager != nullptr) {
    // The widget manager gets only a raw pointer; ownership moves to mDialogs below.
    mWidgetManager->AddChildWidget(dialog.get());
    mWidgetManager->SetFocus(dialog.get());
  }
  mDialogs[id] = std::move(dialog);
}

bool FakeGameServices::CloseDialog(int dialogId) {
  // The result reflects the open flag, so it is true for an id that a test marked open without any
  // dialog.
  const bool open = mOpenDialogs.erase(dialogId) > 0;
  auto found = mDialogs.find(dialogId);
  if (found != mDialogs.end()) {
    if (mWidgetManager != nullptr) mWidgetManager->RemoveChildWidget(found->second.get());
    mClosedDialogs.push_back(std::move(found->second));
    mDialogs.erase(found);
  }
  return open;
}

void FakeGameServices::ShowResultDialog(const zorvik::CGameResult& result, zorvik::CResultListener& listener) {
  mResults.push_back(result);
  OpenDialog(zorvik::MakeResultDialog(*this, result, listener));
}

void FakeGameServices::OpenOptionsDialog() {
  ++mOptionsRequests;
  // Without a board only the request count changes, and no dialog opens.
  if (mCurrentBoard != nullptr) OpenDialog(zorvik::MakeOptionsDialog(*this, *mCurrentBoard));
}

void FakeGameServices::OpenBookDialog() {
  ++mBookRequests;
  if (mCurrentBoard != nullptr) OpenDialog(zorvik::MakeBookDialog(*this, *mCurrentBoard));
}

void FakeGameServices::OpenUserManagerDialog() {
  OpenDialog(zorvik::MakeUserManagerDialog(*this, 600));
}

void FakeGameServices::OpenCreateUserDialog() {
  OpenDialog(zorvik::MakeCreateUserDialog(*this, 600));
}

void FakeGameServices::OpenDeleteUserDialog(const std::wstring& profileName) {
  OpenDialog(zorvik::MakeDeleteUserDialog(*this, profileName, 600));
}

void FakeGameServices::SetScreenMode(bool windowed) {
  mScreenModeRequests.push_back(windowed);
  // Every request is logged, including ones the test refuses.
  if (!mRefuseScreenMode) mWindowed = windowed;
}

vantor::Dialog* FakeGameServices::GetDialog(int dialogId) const {
  auto found = mDialogs.find(dialogId);
  return found == mDialogs.end() ? nullptr : found->second.get();
}

void FakeGameServices::UpdateDialogs() {
  std::vector<vantor::Dialog*> open;
  // Pointers are gathered first, so a dialog that closes one during the loop changes only the map.
  // The closed dialog survives in mClosedDialogs, so its pointer can still be updated.
  for (auto& [id, dialog] : mDialogs) open.push_back(dialog.get());
  for (vantor::Dialog* dialog : open) dialog->Update();
}

}  // namespace zorvik_test
