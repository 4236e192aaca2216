// The spell book over the game board: two pages at a time of the spells or of
// the elements, chosen by two bookmarks, turned by two arrows that fade in and
// out as pages lie that way, and closed by a third bookmark that slides down
// before the book fades out. The game stands still while it is open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/picture_dialog.h"

namespace zorvik {

class CBaseBoard;
struct CBookEntry;

class CBookDialog final : public CPictureDialog {
 public:
  enum ButtonId {
    BUTTON_CLOSE = 1,
    BUTTON_SPELLS = 2,
    BUTTON_ELEMENTS = 3,
    BUTTON_RIGHT = 4,
    BUTTON_LEFT = 5,
  };
  static constexpr float kMarkTravel = 24.0f;
  static constexpr float kCloseTravel = 14.0f;

  CBookDialog(CGameServices& services, CBaseBoard& board);

  using vantor::Dialog::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  void OnButtonClicked(int id) override;

  const std::string& GetTab() const { return mTab; }
  // The left-hand page of the tab shown.
  int GetPage() const { return mTab == "spells" ? mSpellPage : mElementPage; }
  float GetArrowAlpha(int id) const { return id == BUTTON_LEFT ? mLeftArrowAlpha : mRightArrowAlpha; }
  float GetMarkOffset(int id) const { return id == BUTTON_SPELLS ? mSpellsMarkOffset : mElementsMarkOffset; }
  float GetCloseSlide() const { return mCloseSlide; }
  bool IsClosing() const { return mClosing; }
  vantor::DialogButton* GetButton(int id) const;

 private:
  static constexpr float kShowDelay = 0.8f;
  static constexpr float kFade = 0.6f;

  const std::vector<CBookEntry>& Pages() const;
  int& Page() { return mTab == "spells" ? mSpellPage : mElementPage; }
  void UpdateTabs();
  void PlaceBookmarks();
  void RenderSnapshot();
  void DrawBookmarksInto(vantor::Graphics* g);
  void DrawPages(vantor::Graphics* g) const;
  int DialogAlpha() const;

  CBaseBoard& mBoard;
  vantor::DialogButton* mCloseMark;
  vantor::DialogButton* mSpellsMark;
  vantor::DialogButton* mElementsMark;
  vantor::DialogButton* mRightArrow;
  vantor::DialogButton* mLeftArrow;
  std::string mTab = "spells";
  int mSpellPage = 0;
  int mElementPage = 0;
  float mSpellsMarkOffset = 0.0f;
  float mElementsMarkOffset = kMarkTravel;
  bool mCloseRequested = false;
  float mCloseSlide = 0.0f;
  float mLeftArrowAlpha = 0.0f;
  float mRightArrowAlpha = 0.0f;
  float mShowTime = 0.0f;
  bool mShowSoundPlayed = false;
  float mFadeTime = 0.0f;
  bool mClosing = false;
};

// Centred on the board.
std::unique_ptr<CBookDialog> MakeBookDialog(CGameServices& services, CBaseBoard& board);

}  // namespace zorvik
