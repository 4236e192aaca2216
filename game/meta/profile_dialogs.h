// The profile dialogs: the manager (a scrolling list of the players with
// buttons to choose, make and delete one), the new-profile dialog (a name
// entry that stays centred under its title) and the question asked before a
// profile is deleted.
#pragma once

#include <string>

#include "engine/ui/control_listeners.h"
#include "engine/ui/scrollbar_widget.h"
#include "game/meta/picture_dialog.h"

namespace vantor {
class EditWidget;
class ListWidget;
}  // namespace vantor

namespace zorvik {

// A scroll bar drawn only as its thumb picture. Its arrow buttons keep empty
// bounds, so the track is the bar's whole height.
class CScrollbarWidget final : public vantor::ScrollbarWidget {
 public:
  CScrollbarWidget(int id, vantor::ScrollListener* listener, vantor::Image* thumb);

  void Draw(vantor::Graphics* g) override;
  int GetThumbSize() override;

 private:
  vantor::Image* mThumb;
};

class CUserManagerDialog final : public CPictureDialog, public vantor::ListListener, public vantor::ScrollListener {
 public:
  enum ButtonId { BUTTON_OK = 1, BUTTON_NEW = 2, BUTTON_DELETE = 3, BUTTON_UP = 4, BUTTON_DOWN = 5 };
  // The current profile shows as this line of the page when the list scrolls.
  static constexpr int kCurrentLineOnPage = 4;

  explicit CUserManagerDialog(CGameServices& services);
  ~CUserManagerDialog() override;

  using vantor::Dialog::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void OnAttached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  // Fills the list with the profiles afresh, the current one selected.
  void RefreshList();

  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;
  void OnListClicked(int id, int index, int clickCount) override;
  void OnScrollPosition(int id, double position) override;

  vantor::ListWidget* GetList() const { return mList; }
  CScrollbarWidget* GetScrollbar() const { return mScrollbar; }
  vantor::DialogButton* GetButton(int id) const;
  bool IsClosing() const { return mClosing; }

 private:
  vantor::DialogButton* mOkButton;
  vantor::DialogButton* mNewButton;
  vantor::DialogButton* mDeleteButton;
  vantor::DialogButton* mUpButton;
  vantor::DialogButton* mDownButton;
  CScrollbarWidget* mScrollbar;
  vantor::ListWidget* mList;
  bool mClosing = false;
};

class CCreateUserDialog final : public CPictureDialog, public vantor::EditListener {
 public:
  enum ButtonId { BUTTON_OK = 1, BUTTON_CANCEL = 2 };
  static constexpr int kMaxNameLength = 10;

  explicit CCreateUserDialog(CGameServices& services);

  using vantor::Dialog::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void OnAttached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;

  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;
  bool AllowEditKey(int id, int key) override;
  bool AllowEditChar(int id, wchar_t c) override;
  bool AllowEditText(int id, const std::wstring& text) override;

  vantor::EditWidget* GetEntry() const { return mEntry; }
  vantor::DialogButton* GetButton(int id) const { return id == BUTTON_OK ? mOkButton : mCancelButton; }
  bool NameExists() const { return mNameExists; }
  // The title: the name is taken, or the request for one.
  std::wstring GetTitle() const;

 private:
  // The entry's left edge moves with the text, so the name stays centred.
  void CentreEntry();
  // Whether the typed name may become a profile.
  bool IsNameFree(const std::wstring& name) const;

  vantor::DialogButton* mOkButton;
  vantor::DialogButton* mCancelButton;
  vantor::EditWidget* mEntry;
  bool mNameExists = false;
};

class CDeleteUserDialog final : public CPictureDialog {
 public:
  enum ButtonId { BUTTON_YES = 1, BUTTON_NO = 2 };

  CDeleteUserDialog(CGameServices& services, std::wstring profileName);

  using vantor::Dialog::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void Draw(vantor::Graphics* g) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;

  const std::wstring& GetProfileName() const { return mProfileName; }
  vantor::DialogButton* GetButton(int id) const { return id == BUTTON_YES ? mYesButton : mNoButton; }

 private:
  std::wstring mProfileName;
  vantor::DialogButton* mYesButton;
  vantor::DialogButton* mNoButton;
};

// The three dialogs as the application opens them: sized to their pictures,
// centred across the 800-pixel window, the manager centred on its height and
// the other two 100 pixels lower.
std::unique_ptr<CUserManagerDialog> MakeUserManagerDialog(CGameServices& services, int windowHeight);
std::unique_ptr<CCreateUserDialog> MakeCreateUserDialog(CGameServices& services, int windowHeight);
std::unique_ptr<CDeleteUserDialog> MakeDeleteUserDialog(CGameServices& services, const std::wstring& profileName,
                                                        int windowHeight);

}  // namespace zorvik
