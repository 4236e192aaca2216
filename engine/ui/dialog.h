// A panel with a header, wrapped body text, a footer and up to two standard
// buttons (ids 1000 and 1001). It can be dragged by its background, may be
// modal, and ends with the id of the standard button that was clicked. The
// application registers dialogs by id and draws them above the screens.
#pragma once

#include <climits>
#include <memory>
#include <string>

#include "engine/graphics/font.h"
#include "engine/ui/dialog_button.h"
#include "engine/widgets/button_listener.h"
#include "engine/widgets/widget.h"

namespace vantor {

class DialogListener;
class Image;

class Dialog : public Widget, public ButtonListener {
 public:
  static constexpr int ID_YES = 1000;  // the first standard button
  static constexpr int ID_NO = 1001;   // the second
  static constexpr int NO_RESULT = INT_MAX;

  enum ButtonMode { BUTTONS_YES_NO = 1, BUTTONS_OK_CANCEL = 2, BUTTONS_FOOTER = 3 };
  enum ColorIndex {
    COLOR_HEADER,
    COLOR_LINES,
    COLOR_FOOTER,
    COLOR_BUTTON_TEXT,
    COLOR_BUTTON_TEXT_HILITE,
    COLOR_BKG,
    COLOR_OUTLINE
  };

  DialogListener* mDialogListener;
  Image* mComponentImage;
  std::unique_ptr<DialogButton> mYesButton;
  std::unique_ptr<DialogButton> mNoButton;
  std::wstring mDialogHeader;
  std::wstring mDialogLines;
  std::wstring mDialogFooter;
  int mButtonMode;
  std::unique_ptr<Font> mHeaderFont;
  std::unique_ptr<Font> mLinesFont;
  int mTextAlign = 0;  // 0 centred, 1 right, -1 left
  int mLineSpacingOffset = 0;
  int mButtonHeight;
  Insets mBackgroundInsets;
  Insets mContentInsets{24, 24, 24, 24};
  int mSpaceAfterHeader = 10;
  int mButtonHorzSpacing = 8;
  int mButtonSidePadding = 0;
  bool mDragging = false;
  int mDragMouseX = 0;  // the grab point inside the dialog
  int mDragMouseY = 0;
  int mId;
  bool mIsModal;
  // NO_RESULT while open; the id of the standard button that was clicked afterwards.
  int mResult = NO_RESULT;

  Dialog(Image* componentImage, Image* buttonImage, int id, bool isModal, const std::wstring& header,
         const std::wstring& lines, const std::wstring& footer, int buttonMode);
  // A bare dialog: no images, texts or standard buttons.
  Dialog(int id, bool isModal, DialogListener* listener = nullptr);
  ~Dialog() override;

  virtual void SetButtonFont(Font* font);
  virtual void SetHeaderFont(Font* font);
  virtual void SetLinesFont(Font* font);
  virtual int GetPreferredHeight(int width);
  virtual bool IsModal() const { return mIsModal; }
  // Runs the application's loop until a standard button is clicked or the
  // dialog leaves the screen; returns the result (NO_RESULT for the latter).
  virtual int WaitForResult(bool autoKill = true);

  void SetColor(int index, const Color& color) override;
  void SetBounds(int x, int y, int width, int height) override;
  using Widget::SetBounds;
  void OnAttached(WidgetManager* manager) override;
  void OnDetached(WidgetManager* manager) override;
  void OnOrderChanged() override;
  void Draw(Graphics* g) override;
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int signedClicks) override;
  void MouseDrag(int x, int y) override;
  void MouseUp(int x, int y) override;

  // ButtonListener: the standard buttons report here.
  using ButtonListener::OnButtonPressed;
  void OnButtonPressed(int id) override;
  void OnButtonClicked(int id) override;

 private:
  // Outlives the dialog, so that a wait whose dialog was deleted in the nested loop ends safely.
  struct Lifetime {
    bool mAlive = true;
    int mFinalResult = NO_RESULT;
  };

  Font* HeaderFont();
  Font* LinesFont();
  int LinesSpacing() { return LinesFont()->GetLineSpacing() + mLineSpacingOffset; }
  int HorizontalInsets() const;
  void LayoutButtons();
  void DrawDefaultBox(Graphics* g, const Rect& box);

  std::shared_ptr<Lifetime> mLifetime = std::make_shared<Lifetime>();
};

}  // namespace vantor
