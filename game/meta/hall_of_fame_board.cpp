/*
 * Shows the profile store's top ten hall-of-fame rows on a field that slides down into place, with
 * a menu button riding along. When the last added entry is among those rows, its row is
 * highlighted and its text is replayed letter by letter as additive glyphs that brighten and fade
 * one after another. The intro dialog opens over a shade only when the screen is reached from the
 * menu, and only once per profile. Leaving slides the field up with growing speed, starts the
 * shared screen fade-out, and switches to the main menu once that fade is idle.
 */
#include "game/meta/hall_of_fame_board.h"

#include <algorithm>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/button_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/game_settings.h"
#include "game/data/profile_store.h"
#include "game/effects/screen_fade.h"
#include "game/play/game_board.h"
#include "game/play/tutorial_dialog.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
constexpr float kSlideInStep = 3.0f;
// When leaving, the slide speed grows by 0.04 a tick up to 3 pixels a tick; coming in, the field
// moves a steady 3 pixels a tick.
constexpr float kSlideAcceleration = 4.0f * kTick;
constexpr float kSlideSpeedMax = 3.0f;
constexpr float kGlyphSpeed = 3.0f;
// Each glyph starts 0.3 lower than the one before and rises by 0.03 a tick. The third glyph starts
// at -0.6, shows after about 20 ticks, reaches full brightness after about 54, and then fades back
// down.
constexpr float kGlyphDelay = 0.3f;
constexpr int kRows = 10;
constexpr const char* kParts = "images/mainmenu/hall_of_fame_menuparts/";
constexpr const char* kFlagsKey = "-1";
constexpr const char* kIntroShown = "dialog_on_hall_of_fame";

bool SameEntry(const CHallOfFameEntry& a, const CHallOfFameEntry& b) {
  return a.mName == b.mName && a.mScore == b.mScore && a.mGold == b.mGold && a.mSilver == b.mSilver &&
         a.mBronze == b.mBronze;
}

std::wstring RankAndName(int row, const std::wstring& name) {
  return std::to_wstring(row + 1) + L". " + name;
}
}  // namespace

CHallOfFameBoard::CHallOfFameBoard(std::string fileName, CGameServices& services)
    : CBaseBoard(std::move(fileName), services) {
  // The help is for a player who came to look from the menu, not for one
  // who has just finished the game; and it is shown only once per profile.
  if (gLastScreenKind != "menu") {
    mShowIntroDialog = false;
    services.PlayMusic("sounds/interface/win_melody.ogg");
  }
  // Any medal under -1, which OpenIntroDialog adds, means the intro has already been shown for
  // this profile.
  if (!services.GetProfileStore().GetMedals(-1).empty()) mShowIntroDialog = false;
}

CHallOfFameBoard::~CHallOfFameBoard() {
  // The button is removed only while the board is still attached to a widget manager.
  if (mWidgetManager != nullptr && mMenuButton != nullptr) RemoveChildWidget(mMenuButton.get());
}

void CHallOfFameBoard::OnAttached(vantor::WidgetManager* manager) {
  CBaseBoard::OnAttached(manager);
  // The button is built on the first attach and added again on each later attach.
  if (mMenuButton == nullptr) {
    const std::string name = std::string(kParts) + "button_in_main_menu";
    mMenuButton = std::make_unique<vantor::ButtonWidget>(kMenuButton, this);
    mMenuButton->mButtonImage = mServices.GetImage(name);
    mMenuButton->mOverImage = mServices.GetImage(name + "_over");
    mMenuButton->mDownImage = mServices.GetImage(name + "_down");
  }
  AddChildWidget(mMenuButton.get());
  PlaceMenuButton();
}

void CHallOfFameBoard::OnDetached(vantor::WidgetManager* manager) {
  if (mMenuButton != nullptr) RemoveChildWidget(mMenuButton.get());
  CBaseBoard::OnDetached(manager);
}

void CHallOfFameBoard::PlaceMenuButton() {
  if (mMenuButton == nullptr) return;
  const vantor::Image* image = mMenuButton->mButtonImage;
  const int width = image != nullptr ? image->GetWidth() : 0;
  const int height = image != nullptr ? image->GetHeight() : 0;
  // Centred on the 800-pixel width, 520 pixels below the field's top, so the button moves with the
  // slide.
  mMenuButton->SetBounds(400 - width / 2, int(mSlideY) + 520, width, height);
}

int CHallOfFameBoard::FindNewEntryRow() const {
  CProfileStore& profiles = mServices.GetProfileStore();
  const CHallOfFameEntry& added = profiles.GetLastHallOfFameEntry();
  if (added.mName.empty()) return -1;
  const std::vector<CHallOfFameEntry>& entries = profiles.GetHallOfFame();
  int row = -1;
  // Only the top ten rows count, and among duplicates the last matching row wins. The result is -1
  // when nothing matches or the last entry's name is empty.
  for (size_t i = 0; i < entries.size() && i < size_t(kRows); ++i) {
    if (SameEntry(entries[i], added)) row = int(i);
  }
  return row;
}

void CHallOfFameBoard::Update() {
  CBaseBoard::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsScreenActive()) return;
  MarkDirty();

  // The intro dialog is dropped on the tick its Update returns true.
  if (mIntroDialog != nullptr && mIntroDialog->Update()) mIntroDialog.reset();
  // Glyphs animate only while the field rests at 0; on reaching 1, a glyph turns and fades back
  // down.
  if (mSlideY == 0.0f) {
    for (CGlyph& glyph : mGlyphs) {
      glyph.mValue = std::min(3.0f, glyph.mValue + kGlyphSpeed * float(glyph.mDirection) * kTick);
      if (glyph.mValue >= 1.0f && glyph.mDirection == 1) glyph.mDirection = -1;
    }
  }
  if (mSwitched) return;
  // The switch waits for the shared fade-out to finish; after it, mSwitched stops every later
  // step.
  if (mLeaving && mFadeStarted && CScreenFade::Get().IsIdle()) {
    mServices.SwitchScreen("data/mainmenu.xml");
    mSwitched = true;
    return;
  }
  // The row is found before AnimateNewEntry clears the last name, so the highlight keeps its row
  // afterwards.
  if (mHighlightRow == -1) mHighlightRow = FindNewEntryRow();

  if (mLeaving) {
    mSlideSpeed = std::min(kSlideSpeedMax, mSlideSpeed + kSlideAcceleration);
    mSlideY = std::max(kSlideOut, mSlideY - mSlideSpeed);
    if (mSlideY == kSlideOut && !mFadeStarted) {
      CScreenFade::Get().StartFadeOut();
      mFadeStarted = true;
    }
  } else if (mSlideY < 0.0f) {
    // The show sound plays on a tick that begins with the field at kSlideOut, before the field
    // moves.
    if (mSlideY == kSlideOut) mServices.PlaySoundFile("sounds/interface/013_game_field_show");
    mSlideY = std::min(0.0f, mSlideY + kSlideInStep);
  } else if (mShowIntroDialog) {
    mShowIntroDialog = false;
    OpenIntroDialog();
  } else if (const int row = FindNewEntryRow(); row >= 0) {
    AnimateNewEntry(row);
  }
  PlaceMenuButton();
  mShade.Update(mIntroDialog != nullptr);
}

void CHallOfFameBoard::OpenIntroDialog() {
  mIntroDialog = std::make_unique<CDialog>(mServices, "data/dialogs/dialog_in_hall_of_fame.xml");
  mServices.GetProfileStore().AddMedal(kFlagsKey, kIntroShown);
}

void CHallOfFameBoard::AnimateNewEntry(int row) {
  CProfileStore& profiles = mServices.GetProfileStore();
  const CHallOfFameEntry entry = profiles.GetLastHallOfFameEntry();
  const CGameSettings& settings = mServices.GetSettings();
  vantor::Font* font = mServices.GetFont(CGameFont::Medium);
  // Uses the same row positions as DrawRows: row 2 gives y 224, and the slide offset is added when
  // drawing.
  const float y = float(144 + 40 * row);
  auto add = [&](const std::wstring& text, float x) {
    for (wchar_t c : text) {
      const std::wstring letter(1, c);
      // Each letter is its own glyph, placed after the previous letter's width. Its start value is
      // 0.3 lower than the glyph before, counted across all five strings.
      mGlyphs.push_back({letter, x, y, -kGlyphDelay * float(mGlyphs.size()), 1});
      x += font != nullptr ? float(font->StringWidth(letter)) : 0.0f;
    }
  };
  add(RankAndName(row, entry.mName), 108.0f);
  const std::wstring score = std::to_wstring(entry.mScore);
  add(score, 410.0f - float(font != nullptr ? font->StringWidth(score) : 0) / 2.0f);
  add(std::to_wstring(entry.mGold), float(545 + settings.mHallOfFameTextShiftGold));
  add(std::to_wstring(entry.mSilver), float(618 + settings.mHallOfFameTextShiftSilver));
  add(std::to_wstring(entry.mBronze), float(692 + settings.mHallOfFameTextShiftBronze));
  mServices.PlaySoundFile("sounds/interface/049_hall_of_fame_score");
  profiles.ClearLastHallOfFameName();
}

void CHallOfFameBoard::MouseDown(int x, int y, int /*signedClicks*/) {
  if (mIntroDialog != nullptr) mIntroDialog->Click(x, y);
}

void CHallOfFameBoard::OnButtonClicked(int id) {
  // Ignored once leaving, so the sounds and the slide-out start only once.
  if (id != kMenuButton || mLeaving) return;
  mServices.PlaySoundFile("sounds/interface/011_stone_button_click");
  mServices.PlaySoundFile("sounds/interface/014_game_field_hide");
  mLeaving = true;
}

void CHallOfFameBoard::OnButtonEnter(int id) {
  if (id == kMenuButton) mServices.PlaySoundFile("sounds/interface/010_stone_button_over");
}

void CHallOfFameBoard::Draw(vantor::Graphics* g) {
  // Asks for DrawOnTop at priority 0, where the shade and the intro dialog are drawn above the
  // field.
  DeferOnTop(0);
  if (vantor::Image* background = mServices.GetImage("images/mainmenu/menuparts/background_00")) {
    g->DrawImage(background, 0, 0);
  }
  const int top = int(mSlideY);
  if (vantor::Image* field = mServices.GetImage(std::string(kParts) + "hof_field")) g->DrawImage(field, 0, top);
  if (mHighlightRow != -1) {
    if (vantor::Image* line = mServices.GetImage(std::string(kParts) + "hof_result_line")) {
      g->DrawImage(line, 70, top + 113 + 40 * mHighlightRow);
    }
  }
  DrawRows(g);
  vantor::Font* font = mServices.GetFont(CGameFont::Medium);
  if (font == nullptr) return;
  g->SetFont(font);
  g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
  for (const CGlyph& glyph : mGlyphs) {
    if (glyph.mValue <= 0.0f) continue;
    g->SetColor(vantor::Color(255, 255, 255, int(std::min(1.0f, glyph.mValue) * 255.0f)));
    // Each letter is drawn twice in additive mode, adding its colour twice.
    for (int twice = 0; twice < 2; ++twice) g->DrawString(glyph.mText, int(glyph.mX), int(glyph.mY + mSlideY));
  }
  g->SetDrawMode(vantor::DRAWMODE_NORMAL);
}

void CHallOfFameBoard::DrawRows(vantor::Graphics* g) {
  const std::vector<CHallOfFameEntry>& entries = mServices.GetProfileStore().GetHallOfFame();
  const CGameSettings& settings = mServices.GetSettings();
  vantor::Font* font = mServices.GetFont(CGameFont::Medium);
  vantor::Image* line = mServices.GetImage(std::string(kParts) + "hof_awards_line");
  const int top = int(mSlideY);
  // Rows past the stored entries show GetText(62) centred on x 400 instead, and the award line is
  // drawn only for filled rows, 31 pixels above the row's text.
  const int filled = int(std::min(entries.size(), size_t(kRows)));
  for (int row = 0; row < kRows; ++row) {
    const int y = top + 144 + 40 * row;
    if (row < filled && line != nullptr) g->DrawImage(line, 90, top + 113 + 40 * row);
    if (font == nullptr) continue;
    g->SetFont(font);
    g->SetColor(vantor::Color::White);
    if (row >= filled) {
      const std::wstring empty = mServices.GetText(62);
      g->DrawString(empty, 400 - font->StringWidth(empty) / 2, y);
      continue;
    }
    const CHallOfFameEntry& entry = entries[size_t(row)];
    g->DrawString(RankAndName(row, entry.mName), 108, y);
    const std::wstring score = std::to_wstring(entry.mScore);
    g->DrawString(score, 410 - font->StringWidth(score) / 2, y);
    g->DrawString(std::to_wstring(entry.mGold), 545 + settings.mHallOfFameTextShiftGold, y);
    g->DrawString(std::to_wstring(entry.mSilver), 618 + settings.mHallOfFameTextShiftSilver, y);
    g->DrawString(std::to_wstring(entry.mBronze), 692 + settings.mHallOfFameTextShiftBronze, y);
  }
}

void CHallOfFameBoard::DrawOnTop(vantor::Graphics* g, int priority) {
  if (priority != 0) {
    CBaseBoard::DrawOnTop(g, priority);
    return;
  }
  mShade.Draw(g);
  if (mIntroDialog != nullptr) mIntroDialog->Draw(g);
}

}  // namespace zorvik
