// The hall of fame: the ten best finished games with their total scores and
// award counts, sliding in from above. Reached after the closing story, the
// game just added is highlighted and its letters light up one by one. Its one
// button leads back to the main menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/screen_shade.h"
#include "game/play/base_board.h"

namespace vantor {
class ButtonWidget;
class Graphics;
}  // namespace vantor

namespace zorvik {

class CDialog;

class CHallOfFameBoard final : public CBaseBoard {
 public:
  static constexpr int kMenuButton = 2;
  static constexpr float kSlideOut = -600.0f;

  // A glowing letter of the new entry: waits while its value is negative,
  // brightens, then fades.
  struct CGlyph {
    std::wstring mText;
    float mX = 0.0f;
    float mY = 0.0f;
    float mValue = 0.0f;
    int mDirection = 1;
  };

  CHallOfFameBoard(std::string fileName, CGameServices& services);
  ~CHallOfFameBoard() override;

  void OnAttached(vantor::WidgetManager* manager) override;
  void OnDetached(vantor::WidgetManager* manager) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  using vantor::Widget::MouseDown;
  void MouseDown(int x, int y, int signedClicks) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;

  // Lights up the letters of the last added entry in this row.
  void AnimateNewEntry(int row);

  // Read by the tests and tools.
  float GetSlideY() const { return mSlideY; }
  bool IsLeaving() const { return mLeaving; }
  int GetHighlightRow() const { return mHighlightRow; }
  bool WillShowIntroDialog() const { return mShowIntroDialog; }
  CDialog* GetIntroDialog() const { return mIntroDialog.get(); }
  float GetShade() const { return mShade.Get(); }
  const std::vector<CGlyph>& GetGlyphs() const { return mGlyphs; }
  vantor::ButtonWidget* GetMenuButton() const { return mMenuButton.get(); }

 private:
  // The rows equal to the last added entry; the last one found counts.
  int FindNewEntryRow() const;
  void PlaceMenuButton();
  void OpenIntroDialog();
  void DrawRows(vantor::Graphics* g);

  float mSlideY = kSlideOut;
  float mSlideSpeed = 0.0f;
  bool mLeaving = false;
  bool mFadeStarted = false;
  bool mSwitched = false;  // the application replaces the board soon after
  bool mShowIntroDialog = true;
  std::unique_ptr<CDialog> mIntroDialog;
  CScreenShade mShade;
  int mHighlightRow = -1;
  std::vector<CGlyph> mGlyphs;
  std::unique_ptr<vantor::ButtonWidget> mMenuButton;
};

}  // namespace zorvik
