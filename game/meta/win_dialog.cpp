/*
 * Runs the statistics dialog after a won level. SetResult and AddAward record the win in the
 * profile at once and queue the awards. Once the dialog is live, the score counts up over one
 * second with a looping sound, and then the queued awards appear one by one. Hovering a shown
 * award fades in its explanation frame, which is drawn in the on-top pass above the buttons.
 */
#include "game/meta/win_dialog.h"

#include <algorithm>
#include <map>

#include "engine/font/text_layout.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/dialog_button.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr int kOkButton = 1;
constexpr float kMedalInterval = 0.5f;
constexpr float kHelpStep = 3.0f * kDialogTick;
constexpr const char* kMedalSound = "sounds/interface/027_medal_show";
constexpr const char* kHelpFrame = "images/hud/dialogs/medals_help_frame";

CResultDialog::Timing WinTiming() {
  CResultDialog::Timing timing;
  timing.mShowDelay = 0.6f;
  return timing;
}
}  // namespace

int AwardTextNumber(const std::string& name) {
  static const std::map<std::string, int> kTexts = {
      {"award_life_keeper_gold", 1030},   {"award_level_gold", 1031},        {"award_level_bronze", 1032},
      {"award_level_silver", 1033},       {"award_spell_master_gold", 1034}, {"award_spell_master_silver", 1035},
      {"award_spell_master_bronze", 1036}, {"award_bees_hunter_gold", 1037}, {"award_bees_hunter_silver", 1038},
      {"award_bees_hunter_bronze", 1039}, {"award_unlocker_gold", 1040},     {"award_rich_man_gold", 1041},
      {"award_rich_man_silver", 1042},    {"award_rich_man_bronze", 1043},   {"award_ice_lord_gold", 1044},
      {"award_ice_lord_silver", 1045},    {"award_ice_lord_bronze", 1046},   {"award_unlocker_silver", 1047},
      {"award_unlocker_bronze", 1048}};
  auto found = kTexts.find(name);
  return found == kTexts.end() ? 0 : found->second;
}

CWinDialog::CWinDialog(CGameServices& services, std::string levelKey)
    : CResultDialog(services, "images/mainmenu/statistic_menuparts/statistic_menu", DIALOG_LEVEL_STATISTICS,
                    WinTiming()),
      mLevelKey(std::move(levelKey)) {
  AddButton(kOkButton, "images/mainmenu/statistic_menuparts/button_ok");
  services.SetCursor(CGameCursor::Pointer);
}

CWinDialog::~CWinDialog() {
  // Stops the count loop if the dialog goes away before counting has ended.
  StopCountLoop();
}

void CWinDialog::SetResult(int level, int score, int lives) {
  mScore = score;
  // The max keeps the level's best: a best of 1200 and a replay scoring 900 leave 1200 stored.
  CProfileStore& profiles = mServices.GetProfileStore();
  profiles.AdvanceLevel(level);
  // Three or more lives left earn gold, two earn silver, one earns bronze; none earns no level
  // award.
  if (lives >= 3) {
    AddAward("award_level_gold");
  } else if (lives == 2) {
    AddAward("award_level_silver");
  } else if (lives == 1) {
    AddAward("award_level_bronze");
  }
  // The medal set tells of the latest win, but the level keeps its best
  // score: a weaker replay must not lower the total the hall of fame ranks.
  profiles.SetLevelScore(level, std::max(score, profiles.GetLevelScore(level)));
}

void CWinDialog::AddAward(const std::string& name) {
  mPendingAwards.push_back(name);
  // The award is recorded in the profile at once, before it is ever shown.
  mServices.GetProfileStore().AddMedal(mLevelKey, name);
}

void CWinDialog::PlaceButtons() {
  PlaceButtonFromBottom(kOkButton, 49);
}

void CWinDialog::ShowAward(const std::string& name) {
  mShownAwards.push_back(name);
  // mHelpAlpha stays index-aligned with mShownAwards, and each new award starts with its
  // explanation hidden.
  mHelpAlpha.push_back(0.0f);
}

void CWinDialog::StopCountLoop() {
  // Stops the loop at most once, and only if UpdateLive started it.
  if (!mLoopStarted || mLoopStopped) return;
  mLoopStopped = true;
  mServices.StopLoopingSound(CSound::ScoreCounting);
}

void CWinDialog::SkipCounting() {
  mScoreProgress = 1.0f;
  // All pending awards appear at once with a single medal sound.
  if (!mPendingAwards.empty()) {
    mServices.PlaySoundFile(kMedalSound);
    for (const std::string& name : mPendingAwards) ShowAward(name);
    mPendingAwards.clear();
  }
  StopCountLoop();
}

void CWinDialog::UpdateAlways() {
  const bool fading = mFadeTime < kDialogFadeSeconds;
  int mouseX = -1, mouseY = -1;
  // The mouse position in dialog coordinates; with no manager it stays -1, over no slot.
  if (mWidgetManager != nullptr) {
    mouseX = mWidgetManager->mLastMouseX - mX;
    mouseY = mWidgetManager->mLastMouseY - mY;
  }
  for (size_t i = 0; i < mShownAwards.size(); ++i) {
    // Awards past the sixth share the last slot's square for hovering.
    const vantor::Point slot = MedalSlot(int(std::min<size_t>(i, kMedalSlotCount - 1)));
    const bool over = mouseX > slot.mX && mouseX < slot.mX + kMedalSlotSize && mouseY > slot.mY &&
                      mouseY < slot.mY + kMedalSlotSize;
    // Explanations fade out during the dialog's fades; at 0.03 a tick one takes 34 ticks to appear
    // fully.
    const float step = !fading && over ? kHelpStep : -kHelpStep;
    mHelpAlpha[i] = std::clamp(mHelpAlpha[i] + step, 0.0f, 1.0f);
  }
}

void CWinDialog::UpdateLive() {
  // The count loop starts on the first live tick only.
  if (!mLoopStarted) {
    mLoopStarted = true;
    mServices.StartLoopingSound(CSound::ScoreCounting);
  }
  mScoreProgress = AdvanceCount(mScoreProgress);
  if (mScoreProgress < 1.0f) return;
  StopCountLoop();
  mMedalTimer += kDialogTick;
  // After counting ends, one award appears each time the timer passes half a second, about every
  // 51 ticks.
  if (mMedalTimer <= kMedalInterval) return;
  mMedalTimer = 0.0f;
  // An empty queue still resets the timer, so nothing more happens once all awards are shown.
  if (mPendingAwards.empty()) return;
  ShowAward(mPendingAwards.front());
  mPendingAwards.erase(mPendingAwards.begin());
  mServices.PlaySoundFile(kMedalSound);
}

void CWinDialog::MouseDown(int /*x*/, int /*y*/, int /*signedClicks*/) {
  // Any click on the dialog finishes counting and reveals the awards.
  SkipCounting();
}

void CWinDialog::OnButton(int id) {
  if (id != kOkButton) return;
  // OK while counting or with awards still queued only skips; a later OK closes.
  if (IsCounting()) {
    SkipCounting();
    return;
  }
  StartClosing();
}

void CWinDialog::DrawContent(vantor::Graphics* g) {
  const int centre = mWidth / 2;
  DrawCentred(g, mServices.GetText(30), centre, 40);
  DrawCentred(g, mServices.GetText(31), centre, 65);
  DrawCentred(g, mServices.GetText(34), centre, 164);
  // The shown score is the share counted so far, e.g. 2500 at progress 0.4 shows 1000.
  DrawCentred(g, std::to_wstring(int(float(mScore) * mScoreProgress)), centre, 113);
  DrawAwards(g, mShownAwards);
}

void CWinDialog::Draw(vantor::Graphics* g) {
  CResultDialog::Draw(g);
  // The explanations come in the on-top pass, above the dialog's buttons.
  DeferOnTop(0);
}

void CWinDialog::DrawOnTop(vantor::Graphics* g, int priority) {
  if (priority != 0) return;
  vantor::Image* frame = mServices.GetImage(kHelpFrame);
  vantor::Font* font = DialogsFont();
  if (frame == nullptr) return;
  // Only the first six awards get an explanation, each under its own slot.
  for (size_t i = 0; i < mShownAwards.size() && i < size_t(kMedalSlotCount); ++i) {
    const int alpha = int(mHelpAlpha[i] * 255.0f);
    if (alpha <= 0) continue;
    const vantor::Point slot = MedalSlot(int(i));
    // The frame is centred under the slot's middle, 40 pixels into the 80-pixel square.
    const int frameX = slot.mX + 40 - frame->GetWidth() / 2;
    const int frameY = slot.mY + kMedalSlotSize;
    g->SetColorizeImages(true);
    g->SetColor(vantor::Color(255, 255, 255, alpha));
    g->DrawImage(frame, frameX, frameY);
    g->SetColorizeImages(false);
    if (font == nullptr) continue;
    const std::wstring text = mServices.GetText(AwardTextNumber(mShownAwards[i]));
    // The text wraps 35 pixels in from each side of the frame and is centred in its height, 13
    // pixels lower, with the first baseline an ascent down.
    const int width = frame->GetWidth() - 70;
    const int height = vantor::MeasureWrappedText(font, width, text);
    g->SetFont(font);
    g->SetColor(vantor::Color(255, 255, 255, alpha));
    g->DrawWrappedText(text, frameX + 35, frameY + 13 + (frame->GetHeight() - height) / 2 + font->GetAscent(), width);
  }
}

}  // namespace zorvik
