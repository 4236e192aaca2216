/*
 * Draws, right-aligned in a fixed grid, the profile store's count for each award kind and grade.
 * The back button starts the inherited closing. The timing has no show delay and no show sound, so
 * the dialog appears at once with stone-button sounds.
 */
#include "game/meta/achievements_dialog.h"

#include <string>

#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/font/image_font.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr int kBackButton = 1;

struct CAwardColumn {
  const char* mKind;
  int mRight;  // the counts end here
};
// Six kinds by three grades give 18 counts. For example, ice_lord silver reads the key
// award_ice_lord_silver and ends at x 486 on y 222.
constexpr CAwardColumn kColumns[] = {{"level", 103},       {"rich_man", 200}, {"spell_master", 295},
                                     {"bees_hunter", 390}, {"ice_lord", 486}, {"unlocker", 581}};
struct CAwardRow {
  const char* mGrade;
  int mY;
};
constexpr CAwardRow kRows[] = {{"gold", 142}, {"silver", 222}, {"bronze", 302}};

CResultDialog::Timing OverviewTiming() {
  CResultDialog::Timing timing;
  timing.mShowDelay = 0.0f;
  timing.mDrawFrom = 0.0f;
  timing.mShowSound.clear();
  timing.mClickSound = "sounds/interface/011_stone_button_click";
  timing.mOverSound = "sounds/interface/010_stone_button_over";
  return timing;
}
}  // namespace

CAchivmentsDialog::CAchivmentsDialog(CGameServices& services, const std::string& picture)
    : CResultDialog(services, picture, DIALOG_AWARDS, OverviewTiming()) {
  AddButton(kBackButton, "images/mainmenu/hall_of_fame_menuparts/button_back");
  services.SetCursor(CGameCursor::Pointer);
}

void CAchivmentsDialog::PlaceButtons() {
  PlaceButtonFromBottom(kBackButton, 75);
}

void CAchivmentsDialog::OnButton(int id) {
  if (id == kBackButton) StartClosing();
}

void CAchivmentsDialog::DrawContent(vantor::Graphics* g) {
  vantor::Font* font = mServices.GetFont(CGameFont::Medium);
  if (font == nullptr) return;
  CProfileStore& profiles = mServices.GetProfileStore();
  g->SetFont(font);
  g->SetColor(vantor::Color::White);
  for (const CAwardColumn& column : kColumns) {
    for (const CAwardRow& row : kRows) {
      const std::wstring count =
          std::to_wstring(profiles.CountMedal(std::string("award_") + column.mKind + "_" + row.mGrade));
      // Subtracting the string width makes mRight the right edge, so counts of any length line up.
      g->DrawString(count, column.mRight - font->StringWidth(count), row.mY);
    }
  }
}

}  // namespace zorvik
