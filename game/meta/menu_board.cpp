/*
 * The main menu: a column of wooden buttons over a layered background with drifting clouds and
 * swaying plant meshes, a profile box with difficulty buttons, and a survival page made of a desk,
 * a size selector and a best-results board. Button clicks only set mCommand, and each Update hands
 * it to UpdateCommand, which moves slides and fades a step per tick and switches screen or opens a
 * dialog once the motion is done. The column, survival-part and board offsets are shared by the
 * sliding code, by PlaceButtons, which moves the widgets from them, and by the drawing code.
 * Update compares a CLook snapshot with the one taken at the last Draw and marks the board dirty
 * only when something visible changed.
 */
#include "game/meta/menu_board.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/vantor_app_base.h"
#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/button_widget.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/profile_store.h"
#include "game/effects/mesh_animation.h"
#include "game/effects/motion_helpers.h"
#include "game/effects/screen_fade.h"
#include "game/meta/credits_dialog.h"
#include "game/meta/screen_shade.h"
#include "game/play/game_board.h"
#include "game/services/game_services.h"

namespace zorvik {

// Static, so the chosen survival size (1 small, 2 medium, 3 big) outlives the board; SizeName
// clamps it and the arrow buttons wrap it.
int CMenuBoard::sSurvivalSize = 1;

namespace {
// Seconds per Update tick, given to the particle manager; the highlight step derived from it is
// 0.03, so a full fade takes about 34 ticks.
constexpr float kTick = 0.01f;
// Pixels per tick for column buttons and survival parts.
constexpr float kSlideStep = 6.0f;
// In a cascade a part starts moving once its neighbour is more than 100 px from home.
constexpr float kCascadeGap = 100.0f;
// A survival part starts sliding in once the part before it is under 300 px from home; parts slide
// out to 400.
constexpr float kSurvivalFollow = 300.0f;
constexpr float kSurvivalOut = 400.0f;
constexpr float kBoardInStep = 3.0f;
// Leaving, the board gains 0.04 px per tick of speed up to 3 px per tick, so from rest it reaches
// full speed after 75 ticks.
constexpr float kBoardSpeedStep = 0.04f;
constexpr float kBoardSpeedMax = 3.0f;
// The survival panel fades in or out over 40 ticks.
constexpr float kPanelStep = 0.025f;
constexpr float kHighlightStep = 3.0f * kTick;
constexpr int kRows = 10;
constexpr int kKeyC = 67;
constexpr int kKeyF1 = 112;
// Fraction of each cloud's width moved per tick; the slowest layer wraps after about 16667 ticks.
constexpr float kCloudSpeeds[] = {0.00006f, 0.00008f, 0.0001f};
constexpr const char* kMenuParts = "images/mainmenu/main_menuparts/";
constexpr const char* kProfileParts = "images/mainmenu/profile_menuparts/";
constexpr const char* kSurvivalParts = "images/mainmenu/survival_menuparts/";
// A profile entry for level 10, 20 or 30 unlocks survival size 1, 2 or 3; the index is size - 1,
// as in the two tables below.
constexpr int kUnlockLevels[] = {10, 20, 30};
constexpr const char* kSurvivalFiles[] = {"data/levels/survival_small.xml", "data/levels/survival_medium.xml",
                                          "data/levels/survival_big.xml"};
constexpr const char* kSizeNames[] = {"small", "medium", "big"};

// A plant animation: its mesh file, the texture drawn on its triangles and its screen position.
struct CAnimationPlace {
  const char* mFile;
  const char* mPicture;
  float mX, mY;
};
constexpr CAnimationPlace kAnimations[] = {{"liana.anm", "liana", 437.0f, 112.0f},
                                           {"small_liana.anm", "liana_small", 756.0f, 154.0f},
                                           {"grass.anm", "grass", 80.0f, 525.0f},
                                           {"leaves.anm", "leaves", 174.0f, 30.0f}};

// Moves value by step toward target without passing it.
void MoveToward(float& value, float target, float step) {
  // Lands exactly on target: value 3, target 0, step 6 gives max(0, -3) = 0, which lets callers
  // test offsets with == 0.
  value = value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// Centres the text on x only; y is the top as given. Does nothing without a font.
void DrawCentred(vantor::Graphics* g, vantor::Font* font, const std::wstring& text, int x, int y) {
  if (font == nullptr) return;
  g->SetFont(font);
  g->DrawString(text, x - font->StringWidth(text) / 2, y);
}
}  // namespace

CMenuBoard::CMenuBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {
  // The hall of fame shows its first-visit help only to a player coming from here.
  gLastScreenKind = "menu";
  services.PlayMusic("music/menu_theme.ogg");
  services.StopMusic2();
  // mAnimations and kAnimations share indices; DrawBackground looks up the texture by the same
  // index.
  for (size_t i = 0; i < mAnimations.size(); ++i) {
    mAnimations[i] = std::make_unique<CMeshAnimation>(std::string(kMenuParts) + "animated_elements/" +
                                                      kAnimations[i].mFile);
    mAnimations[i]->SetPosition(kAnimations[i].mX, kAnimations[i].mY);
  }
  // Read here and again on each Survival click, so a level won in between unlocks its size.
  CaptureUnlocks();
  // Column buttons start 500, 600, ... px to the right; with an empty command UpdateCommand slides
  // them home, the top one arriving first.
  for (int i = 0; i < kColumnButtons; ++i) mColumn[size_t(i)] = 500.0f + 100.0f * float(i);
  // These start beyond kSurvivalOut (400), so the survival page begins fully hidden.
  for (int i = 0; i < PART_COUNT; ++i) mSurvival[size_t(i)] = 500.0f + 100.0f * float(i);
  TakeSurvivalHandover();
}

CMenuBoard::~CMenuBoard() {
  // Removes the buttons only while a manager is still set.
  if (mWidgetManager != nullptr) {
    for (auto& button : mButtons) {
      if (button != nullptr) RemoveChildWidget(button.get());
    }
  }
}

void CMenuBoard::CaptureUnlocks() {
  CProfileStore& profiles = mServices.GetProfileStore();
  // mUnlocked[i] tells whether survival size i + 1 can be played.
  for (size_t i = 0; i < mUnlocked.size(); ++i) mUnlocked[i] = profiles.HasLevelEntry(kUnlockLevels[i]);
}

bool CMenuBoard::IsSizeUnlocked(int size) const {
  // Sizes 1..3 map to mUnlocked[0..2]; any other size counts as locked.
  return size >= 1 && size <= 3 && mUnlocked[size_t(size - 1)];
}

std::string CMenuBoard::SizeName() const {
  // Clamped so that any static value still names one of the three tables.
  return kSizeNames[std::clamp(sSurvivalSize, 1, 3) - 1];
}

// A survival game that has just ended hands over its result, which the
// results board points out once it has slid in; taken once.
void CMenuBoard::TakeSurvivalHandover() {
  const CScreenHandover handover = mServices.GetScreenHandover();
  // Only a survival result is taken: level number 0 and a named profile; any other handover is
  // left untouched.
  if (handover.mLevelNumber != 0 || handover.mProfileName.empty()) return;
  // Cleared so a later menu board does not highlight the same result again.
  mServices.SetScreenHandover({});
  mHasResult = true;
  mResultName = handover.mProfileName;
  mResultScore = handover.mScore;
  // Converted with int() because FindHighlightedRow compares it with the table's whole mSeconds.
  mResultSeconds = int(handover.mPlayTime);
}

vantor::ButtonWidget* CMenuBoard::GetButton(int id) const {
  return id >= 1 && id <= BUTTON_COUNT ? mButtons[size_t(id - 1)].get() : nullptr;
}

void CMenuBoard::OnAttached(vantor::WidgetManager* manager) {
  CBaseBoard::OnAttached(manager);
  // Buttons are built on the first attach only; later attaches reuse them.
  if (mButtons[0] == nullptr) {
    struct Made {
      int mId;
      std::string mPicture;
    };
    const std::string menu = kMenuParts, profile = kProfileParts, survival = kSurvivalParts;
    const Made made[] = {{BUTTON_ADVENTURE, menu + "button_adventure"},
                         {BUTTON_SURVIVAL, menu + "button_survival"},
                         {BUTTON_HALL_OF_FAME, menu + "button_hallfame"},
                         {BUTTON_OPTIONS, menu + "button_options"},
                         {BUTTON_CREDITS, menu + "button_credits"},
                         {BUTTON_QUIT, menu + "button_quit"},
                         {BUTTON_PROFILE, profile + "welcome_player_button"},
                         {BUTTON_BACK, survival + "button_back"},
                         {BUTTON_NEXT, survival + "button_next"},
                         {BUTTON_PREV, survival + "button_prev"},
                         {BUTTON_START, survival + "button_start"},
                         {BUTTON_DIFFICULTY_UP, profile + "dif_right_button"},
                         {BUTTON_DIFFICULTY_DOWN, profile + "dif_left_button"}};
    for (const Made& m : made) {
      auto button = std::make_unique<vantor::ButtonWidget>(m.mId, this);
      button->mButtonImage = mServices.GetImage(m.mPicture);
      button->mOverImage = mServices.GetImage(m.mPicture + "_over");
      button->mDownImage = mServices.GetImage(m.mPicture + "_down");
      // Only Start gets a disabled picture, as it is the only button PlaceButtons disables.
      if (m.mId == BUTTON_START) button->mDisabledImage = mServices.GetImage(survival + "button_start_disabled");
      const vantor::Image* image = button->mButtonImage;
      // Bounds come from the normal picture; a missing picture gives a zero-size button.
      button->SetBounds(0, 0, image != nullptr ? image->GetWidth() : 0, image != nullptr ? image->GetHeight() : 0);
      // Stored at id - 1, the index GetButton reads.
      mButtons[size_t(m.mId - 1)] = std::move(button);
    }
  }
  for (auto& button : mButtons) AddChildWidget(button.get());
  // Placed at once so the buttons show at their offsets before the next Update.
  PlaceButtons();
}

void CMenuBoard::OnDetached(vantor::WidgetManager* manager) {
  for (auto& button : mButtons) {
    if (button != nullptr) RemoveChildWidget(button.get());
  }
  CBaseBoard::OnDetached(manager);
}

void CMenuBoard::PlaceButtons() {
  if (mButtons[0] == nullptr) return;
  // Rows are spaced by the first button's height: button i sits at y 161 + i * h.
  const int h = mButtons[0]->mHeight;
  for (int i = 0; i < kColumnButtons; ++i) {
    vantor::ButtonWidget& button = *mButtons[size_t(i)];
    // Offset 0 is home at x 528; a larger offset pushes the button right, off the board.
    button.MoveTo(528 + int(mColumn[size_t(i)]), 161 + i * h);
  }
  // The profile box and its buttons move left by the bottom column button's offset, e.g. offset
  // 100 puts the profile button at x -80; DrawProfileBox uses the same shift.
  const int profileShift = int(mColumn[kColumnButtons - 1]);
  GetButton(BUTTON_PROFILE)->MoveTo(20 - profileShift, 212);
  GetButton(BUTTON_DIFFICULTY_UP)->MoveTo(260 - profileShift, 149);
  GetButton(BUTTON_DIFFICULTY_DOWN)->MoveTo(38 - profileShift, 149);
  GetButton(BUTTON_BACK)->MoveTo(518 + int(mSurvival[PART_BACK]), 378);
  GetButton(BUTTON_NEXT)->MoveTo(640 + int(mSurvival[PART_ARROWS]), 284);
  GetButton(BUTTON_PREV)->MoveTo(518 + int(mSurvival[PART_ARROWS]), 284);
  GetButton(BUTTON_START)->MoveTo(518 + int(mSurvival[PART_START]), 333);
  vantor::ButtonWidget* start = GetButton(BUTTON_START);
  // mDisabled equal to the unlock state means the two disagree, so SetDisabled is called only on a
  // change.
  if (start->mDisabled == IsSizeUnlocked(sSurvivalSize)) start->SetDisabled(!IsSizeUnlocked(sSurvivalSize));
}

void CMenuBoard::Update() {
  CBaseBoard::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsScreenActive()) return;

  // Cloud offsets are fractions of the cloud's width, wrapped into [0, 1).
  for (size_t i = 0; i < mClouds.size(); ++i) {
    mClouds[i] += kCloudSpeeds[i];
    if (mClouds[i] >= 1.0f) mClouds[i] -= 1.0f;
  }
  for (auto& animation : mAnimations) animation->Update();
  mParticleManager->UpdateAll(kTick);

  // The shade is updated against this list of dialog ids and drawn in DrawOnTop.
  mShade.Update(mServices, {DIALOG_OPTIONS, DIALOG_PROFILE_MANAGER, DIALOG_CREATE_PROFILE, DIALOG_DELETE_PROFILE,
                           DIALOG_CREDITS});

  // Nobody plays without a profile: the first visit asks for a name.
  if (mServices.GetProfileStore().GetProfileCount() == 0 && !mServices.IsDialogOpen(DIALOG_CREATE_PROFILE)) {
    // Runs every tick while no profile exists and the create dialog is not open, so closing that
    // dialog brings it back.
    if (mServices.IsDialogOpen(DIALOG_PROFILE_MANAGER)) mServices.CloseDialog(DIALOG_PROFILE_MANAGER);
    OpenCreateProfile();
  }

  // Offsets copied before UpdateCommand moves them, so PlayRollSounds can see which thresholds
  // were crossed this tick.
  const std::array<float, kColumnButtons> column = mColumn;
  const std::array<float, PART_COUNT> survival = mSurvival;
  UpdateCommand();
  PlayRollSounds(column, survival);
  PlaceButtons();

  // The highlight rises to 1, then falls to 0 once and stays there; the row line remains drawn.
  if (mHighlightRow >= 0) {
    if (mHighlightRising) {
      mHighlightAlpha = std::min(1.0f, mHighlightAlpha + kHighlightStep);
      mHighlightRising = mHighlightAlpha < 1.0f;
    } else {
      mHighlightAlpha = std::max(0.0f, mHighlightAlpha - kHighlightStep);
    }
  }
  // Counts ticks since the last Draw for the sway throttle in LooksDifferent.
  ++mTicksSinceShown;
  if (LooksDifferent()) MarkDirty();
}

// Everything that changes the picture, in the units it is drawn in.
CMenuBoard::CLook CMenuBoard::Look() const {
  CLook look;
  look.mColumn = mColumn;
  look.mSurvival = mSurvival;
  look.mBoardOffset = mBoardOffset;
  look.mPanelAlpha = mPanelAlpha;
  look.mShade = mShade.Get();
  look.mHighlightRow = mHighlightRow;
  look.mHighlightAlpha = mHighlightAlpha;
  look.mSurvivalSize = sSurvivalSize;
  look.mUnlocked = mUnlocked;
  look.mF1Held = mF1Held;
  CProfileStore& profiles = mServices.GetProfileStore();
  look.mProfileName = profiles.GetCurrentName();
  if (const CProfile* profile = profiles.GetCurrentProfile()) look.mDifficulty = profile->mDifficulty;
  char name[128];
  for (size_t i = 0; i < mClouds.size(); ++i) {
    // Same name pattern as DrawBackground, so the width matches the drawn cloud.
    std::snprintf(name, sizeof name, "%smainmenu_background_cloud_%.2i", kMenuParts, int(i + 1));
    const vantor::Image* cloud = mServices.GetImage(name);
    // Kept in half pixels: offset 0.25 of an 800 px cloud gives 400, so only a visible half-pixel
    // move changes the look.
    look.mCloudHalfPixels[i] = cloud != nullptr ? int(mClouds[i] * float(cloud->GetWidth()) * 2.0f) : 0;
  }
  return look;
}

bool CMenuBoard::LooksDifferent() const {
  // Before the first draw, while particles live, or when the snapshot differs, a redraw is always
  // needed.
  if (!mShownOnce || mParticleManager->GetCount() > 0 || !(Look() == mShownLook)) return true;
  // The plants sway slowly: 25 pictures a second show it, as the map's water does.
  if (mTicksSinceShown < kTicksPerSwayFrame) return false;
  // The plants are checked only after kTicksPerSwayFrame ticks since the last draw.
  return std::any_of(mAnimations.begin(), mAnimations.end(),
                     [](const auto& animation) { return animation->LooksDifferent(0.5f); });
}

// Called from Draw, so the snapshot is what was last drawn.
void CMenuBoard::MarkShown() {
  mShownLook = Look();
  mShownOnce = true;
  mTicksSinceShown = 0;
  for (auto& animation : mAnimations) animation->MarkShown();
}

void CMenuBoard::UpdateCommand() {
  const bool fadeIdle = CScreenFade::Get().IsIdle();
  // These wait for the fade-out that OnButtonClicked started, then switch once the fade is idle.
  if (mCommand == "to_map" || mCommand == "show_hall_of_fame" || mCommand == "to_game") {
    if (!fadeIdle) return;
    if (mCommand == "to_map") {
      mServices.SwitchScreen("data/map.xml", true);
    } else if (mCommand == "show_hall_of_fame") {
      mServices.SwitchScreen("data/hall_of_fame.xml", true);
    } else {
      mServices.SwitchScreen(mServices.GetProfileStore().GetCurrentLevelFile(), false);
    }
    // "switched" matches no branch here and blocks OnButtonClicked, so the board stays still until
    // replaced.
    mCommand = "switched";
    return;
  }
  // These first slide the column away, then run their action every tick.
  if (mCommand == "start_options" || mCommand == "start_credits" || mCommand == "to_survive") {
    SlideColumnOut();
    // In the cascade the top button moves last and its cap is exactly kColumnOut, so reaching it
    // means the whole column is out.
    if (mColumn[0] < kColumnOut) return;
    if (mCommand == "to_survive") {
      SlideSurvivalIn();
    } else {
      // Called every tick, but OpenColumnDialog opens once per command.
      OpenColumnDialog(mCommand == "start_options" ? DIALOG_OPTIONS : DIALOG_CREDITS);
    }
    return;
  }
  // The column returns only after the dialog is gone; the command clears once the bottom button is
  // home.
  if (mCommand == "close_options" || mCommand == "close_credits") {
    if (mServices.IsDialogOpen(mCommand == "close_options" ? DIALOG_OPTIONS : DIALOG_CREDITS)) return;
    if (SlideColumnHome()) mCommand.clear();
    return;
  }
  // An empty command is the idle state: the survival page retracts and the column comes home.
  if (mCommand.empty()) SlideSurvivalOut();
}

// The column leaves in a cascade from the bottom: each button follows once
// the one below it is well on its way.
void CMenuBoard::SlideColumnOut() {
  // Bottom to top, so a button sees where the one below it went this tick.
  for (int i = kColumnButtons - 1; i >= 0; --i) {
    // The bottom button always moves; the rest wait until the one below is past 100 px. Caps grow
    // by 100 px per row, so lower buttons end farther out.
    const bool below = i == kColumnButtons - 1 || mColumn[size_t(i + 1)] > kCascadeGap;
    if (below) mColumn[size_t(i)] = std::min(kColumnOut + kCascadeGap * float(i), mColumn[size_t(i)] + kSlideStep);
  }
}

bool CMenuBoard::SlideColumnHome() {
  for (float& offset : mColumn) MoveToward(offset, 0.0f, kSlideStep);
  // The bottom button starts farthest out after the constructor or SlideColumnOut, so it is the
  // last to arrive.
  return mColumn[kColumnButtons - 1] == 0.0f;
}

void CMenuBoard::OpenColumnDialog(int dialogId) {
  // mDialogOpened is reset by the Options and Credits clicks.
  if (mDialogOpened) return;
  mDialogOpened = true;
  if (dialogId == DIALOG_OPTIONS) {
    OpenOptions();
  } else {
    OpenCredits();
  }
  // A dialog that could not be opened must not leave the column away for good.
  if (!mServices.IsDialogOpen(dialogId)) mCommand = dialogId == DIALOG_OPTIONS ? "close_options" : "close_credits";
}

void CMenuBoard::SlideSurvivalIn() {
  // The desk leads; each following part starts once the part before it is under 300 px from home.
  MoveToward(mSurvival[PART_DESK], 0.0f, kSlideStep);
  for (int part = PART_ARROWS; part < PART_COUNT; ++part) {
    if (mSurvival[size_t(part - 1)] < kSurvivalFollow) MoveToward(mSurvival[size_t(part)], 0.0f, kSlideStep);
  }
  // The rest waits until the back button, the last part, is home.
  if (mSurvival[PART_BACK] > 0.0f) return;
  // The show sound plays once per visit; SlideSurvivalOut resets the flag.
  if (!mShowSoundPlayed) {
    mShowSoundPlayed = true;
    mServices.PlaySoundFile("sounds/interface/013_game_field_show");
  }
  mPanelAlpha = std::min(1.0f, mPanelAlpha + kPanelStep);
  // Reset so that SlideSurvivalOut, which plays the hide sound at speed 0, plays it the next time
  // the board leaves.
  mBoardSpeed = 0.0f;
  if (mBoardOffset <= 0.0f) return;
  mBoardOffset = std::max(0.0f, mBoardOffset - kBoardInStep);
  // The board has just settled: the handed-over result is looked for once.
  if (mBoardOffset == 0.0f) FindHighlightedRow();
}

void CMenuBoard::FindHighlightedRow() {
  // The result is used up even when no row matches.
  if (!mHasResult) return;
  mHasResult = false;
  const std::vector<CSurvivalResult>* table = mServices.GetProfileStore().GetSurvivalTable(SizeName());
  if (table == nullptr) return;
  // Only the ten drawn rows can be highlighted; a row matches on name, score and seconds together.
  for (size_t row = 0; row < table->size() && row < size_t(kRows); ++row) {
    const CSurvivalResult& result = (*table)[row];
    if (result.mName == mResultName && result.mScore == mResultScore && result.mSeconds == mResultSeconds) {
      mHighlightRow = int(row);
      mHighlightAlpha = 0.0f;
      mHighlightRising = true;
      mServices.PlaySoundFile("sounds/interface/049_hall_of_fame_score");
      return;
    }
  }
}

void CMenuBoard::SlideSurvivalOut() {
  // The panel fades first; the parts retract only once it is fully transparent.
  mPanelAlpha = std::max(0.0f, mPanelAlpha - kPanelStep);
  mShowSoundPlayed = false;
  if (mBoardOffset < kBoardOut) {
    // The hide sound plays as the board starts from rest.
    if (mBoardSpeed == 0.0f) mServices.PlaySoundFile("sounds/interface/014_game_field_hide");
    mBoardSpeed = std::min(kBoardSpeedMax, mBoardSpeed + kBoardSpeedStep);
    // Accelerating: the offset rises by 0.04, then 0.08, ... up to 3 px per tick.
    mBoardOffset = std::min(kBoardOut, mBoardOffset + mBoardSpeed);
  } else {
    mBoardSpeed = 0.0f;
  }
  if (mPanelAlpha <= 0.0f) {
    // Back part first; each earlier part follows once the next one is past 100 px.
    for (int part = PART_BACK; part >= PART_DESK; --part) {
      const bool previousGone = part == PART_BACK || mSurvival[size_t(part + 1)] > kCascadeGap;
      float& offset = mSurvival[size_t(part)];
      if (previousGone && offset < kSurvivalOut) offset = std::min(kSurvivalOut, offset + kSlideStep);
    }
  }
  if (mSurvival[PART_DESK] < kSurvivalOut) return;
  // No level chosen: the page is gone and the column returns.
  if (mNextFile.empty()) {
    SlideColumnHome();
    return;
  }
  // The first tick with the desk gone starts the fade; a later tick switches once the fade is
  // idle.
  if (!mNextFileFading) {
    mNextFileFading = true;
    CScreenFade::Get().StartFadeOut();
  } else if (CScreenFade::Get().IsIdle()) {
    mServices.SwitchScreen(mNextFile, false);
    mNextFile.clear();
    mCommand = "switched";
  }
}

// At most one roll-in and one roll-out sound a tick, however many buttons move.
void CMenuBoard::PlayRollSounds(const std::array<float, kColumnButtons>& column,
                                const std::array<float, PART_COUNT>& survival) {
  bool rollIn = false, rollOut = false;
  for (size_t i = 0; i < column.size(); ++i) {
    // Roll-in when a button moves back inside kColumnOut, roll-out when it leaves home; survival
    // parts use 399 and 0 the same way.
    rollIn = rollIn || (column[i] > kColumnOut && mColumn[i] <= kColumnOut);
    rollOut = rollOut || (column[i] == 0.0f && mColumn[i] > 0.0f);
  }
  for (size_t i = 0; i < survival.size(); ++i) {
    rollIn = rollIn || (survival[i] > 399.0f && mSurvival[i] <= 399.0f);
    rollOut = rollOut || (survival[i] == 0.0f && mSurvival[i] > 0.0f);
  }
  if (rollIn) mServices.PlaySoundFile("sounds/interface/004_wood_button_roll_in");
  if (rollOut) mServices.PlaySoundFile("sounds/interface/005_wood_button_roll_out");
}

void CMenuBoard::OnButtonClicked(int id) {
  // Clicks are ignored while a command runs, except on the survival page, whose buttons must work.
  if (!mCommand.empty() && mCommand != "to_survive") return;
  if (id == BUTTON_PROFILE) {
    mServices.PlaySound(CSound::PaperButtonClick);
    OpenProfileManager();
    return;
  }
  mServices.PlaySound(CSound::WoodButtonClick);
  switch (id) {
    case BUTTON_ADVENTURE:
      mCommand = "to_map";
      CScreenFade::Get().StartFadeOut();
      break;
    case BUTTON_SURVIVAL:
      // Unlocks read again so the page matches the profile now.
      CaptureUnlocks();
      mCommand = "to_survive";
      break;
    case BUTTON_HALL_OF_FAME:
      mCommand = "show_hall_of_fame";
      CScreenFade::Get().StartFadeOut();
      break;
    case BUTTON_OPTIONS:
      mCommand = "start_options";
      // Lets OpenColumnDialog open a dialog again.
      mDialogOpened = false;
      break;
    case BUTTON_CREDITS:
      mCommand = "start_credits";
      mDialogOpened = false;
      break;
    case BUTTON_QUIT:
      if (vantor::gVantorApp != nullptr) vantor::gVantorApp->Shutdown();
      break;
    case BUTTON_BACK:
      // With the command empty, UpdateCommand slides the page out and the column home.
      mCommand.clear();
      break;
    case BUTTON_NEXT:
    case BUTTON_PREV:
      // Wraps: Next from 3 gives 1, Prev from 1 gives 3; any highlight belonged to the old table,
      // so it is dropped.
      sSurvivalSize += id == BUTTON_NEXT ? 1 : -1;
      if (sSurvivalSize > 3) sSurvivalSize = 1;
      if (sSurvivalSize < 1) sSurvivalSize = 3;
      mHighlightRow = -1;
      mHasResult = false;
      break;
    case BUTTON_START:
      // A locked size does nothing, matching the disabled Start button.
      if (!IsSizeUnlocked(sSurvivalSize)) break;
      mCommand.clear();
      // The empty command starts the slide-out; SlideSurvivalOut fades and switches to this file
      // once the desk is gone.
      mNextFile = kSurvivalFiles[sSurvivalSize - 1];
      break;
    case BUTTON_DIFFICULTY_UP:
      mServices.GetProfileStore().DifficultyUp();
      break;
    case BUTTON_DIFFICULTY_DOWN:
      mServices.GetProfileStore().DifficultyDown();
      break;
    default:
      break;
  }
}

void CMenuBoard::OnButtonEnter(int id) {
  // The profile button is paper, the others wood.
  mServices.PlaySound(id == BUTTON_PROFILE ? CSound::PaperButtonOver : CSound::WoodButtonOver);
}

void CMenuBoard::OnOptionsClosed() {
  // UpdateCommand then waits for the dialog to be gone before the column returns.
  mCommand = "close_options";
}

void CMenuBoard::OnCreditsClosed() {
  mCommand = "close_credits";
}

void CMenuBoard::OpenProfileManager() {
  mServices.OpenUserManagerDialog();
}

void CMenuBoard::OpenCreateProfile() {
  mServices.OpenCreateUserDialog();
}

void CMenuBoard::OpenOptions() {
  mServices.OpenOptionsDialog();
}

void CMenuBoard::OpenCredits() {
  mServices.OpenDialog(MakeCreditsDialog(mServices, *this));
}

void CMenuBoard::KeyDown(int key) {
  if (key == kKeyC && vantor::gVantorApp != nullptr) {
    // C toggles the custom cursors.
    vantor::gVantorApp->EnableCustomCursors(!vantor::gVantorApp->mCustomCursorsEnabled);
  }
  // Held F1 lets Draw show the application data folder for one profile name.
  if (key == kKeyF1) mF1Held = true;
}

void CMenuBoard::KeyUp(int key) {
  if (key == kKeyF1) mF1Held = false;
}

void CMenuBoard::Draw(vantor::Graphics* g) {
  // Snapshot first, so the look compared in Update is this frame's.
  MarkShown();
  // Asks for the priority-0 on-top pass, in which DrawOnTop draws the shade.
  DeferOnTop(0);
  DrawBackground(g);
  DrawProfileBox(g);
  DrawSurvivalPage(g);
  if (mF1Held && mServices.GetProfileStore().GetCurrentName() == L"quorbin") {
    if (vantor::Font* font = mServices.GetFont(CGameFont::Simple)) {
      const std::string& folder = vantor::GetAppDataFolder();
      g->SetFont(font);
      g->SetColor(vantor::Color::White);
      // The path is widened byte by byte into the wide string.
      g->DrawString(std::wstring(folder.begin(), folder.end()), 25, 25);
    }
  }
}

void CMenuBoard::DrawBackground(vantor::Graphics* g) {
  char name[128];
  // Four layers with a cloud strip between each pair: three clouds, none after layer 4.
  for (int layer = 1; layer <= 4; ++layer) {
    std::snprintf(name, sizeof name, "%smainmenu_background_layer_%.2i", kMenuParts, layer);
    if (vantor::Image* image = mServices.GetImage(name)) g->DrawImage(image, 0, 0);
    if (layer == 4) break;
    std::snprintf(name, sizeof name, "%smainmenu_background_cloud_%.2i", kMenuParts, layer);
    // Drawn wrapped horizontally at the cloud's fractional offset.
    DrawImageWrapped(g, mServices.GetImage(name), 0.0f, 0.0f, mClouds[size_t(layer - 1)], 0.0f);
  }
  for (size_t i = 0; i < mAnimations.size(); ++i) {
    vantor::Image* texture = mServices.GetImage(std::string(kMenuParts) + "animated_elements/" +
                                                kAnimations[i].mPicture);
    // An animation without texture or triangles is skipped.
    if (texture != nullptr && mAnimations[i]->GetTriangleCount() > 0) {
      g->DrawTrianglesTex(texture, mAnimations[i]->GetTriangles(), mAnimations[i]->GetTriangleCount());
    }
  }
}

void CMenuBoard::DrawProfileBox(vantor::Graphics* g) {
  // Same shift as the profile buttons in PlaceButtons.
  const int shift = int(mColumn[kColumnButtons - 1]);
  if (vantor::Image* box = mServices.GetImage(std::string(kProfileParts) + "welcome_player")) {
    g->DrawImage(box, -shift, 0);
  }
  CProfileStore& profiles = mServices.GetProfileStore();
  vantor::Font* white = mServices.GetFont(CGameFont::Simple);
  vantor::Font* green = mServices.GetFont(CGameFont::SimpleGreen);
  g->SetColor(vantor::Color::White);
  if (white != nullptr && green != nullptr) {
    const std::wstring welcome = mServices.GetText(10);
    const std::wstring& name = profiles.GetCurrentName();
    // Welcome text and name are centred together on x 160; x is the left edge of the pair.
    const int x = 160 - shift - (white->StringWidth(welcome) + green->StringWidth(name)) / 2;
    g->SetFont(white);
    g->DrawString(welcome, x, 129);
    g->SetFont(green);
    g->DrawString(name, x + white->StringWidth(welcome), 129);
  }
  if (const CProfile* profile = profiles.GetCurrentProfile()) {
    // Difficulty names are texts 11 to 13, the difficulty clamped to 0..2.
    DrawCentred(g, white, mServices.GetText(11 + std::clamp(profile->mDifficulty, 0, 2)), 160 - shift, 169);
  }
}

void CMenuBoard::DrawSurvivalPage(vantor::Graphics* g) {
  // The desk is drawn until fully out, in its disabled picture while its size is locked.
  if (mSurvival[PART_DESK] < kSurvivalOut) {
    char name[128];
    std::snprintf(name, sizeof name, "%sdesk_%.2i%s", kSurvivalParts, sSurvivalSize,
                  IsSizeUnlocked(sSurvivalSize) ? "" : "_disabled");
    if (vantor::Image* desk = mServices.GetImage(name)) g->DrawImage(desk, 518 + int(mSurvival[PART_DESK]), 72);
  }
  // At kBoardOut the board and everything on it are hidden.
  if (mBoardOffset >= kBoardOut) return;
  // The board rises by its offset; rows and headings follow through top.
  const int top = -int(mBoardOffset);
  vantor::Image* board = mServices.GetImage(std::string(kSurvivalParts) + "best_results_menu");
  if (board != nullptr) g->DrawImage(board, 0, top);
  if (mHighlightRow >= 0) {
    if (vantor::Image* line = mServices.GetImage(std::string(kSurvivalParts) + "surv_result_line")) {
      // The highlight line sits 40 px per row from y 113; the row text starts at 141.
      g->DrawImage(line, 45, 113 + 40 * mHighlightRow + top);
    }
  }
  // All rows first, then the highlighted row again, added on top with the glow alpha.
  DrawResultRows(g, 0.0f);
  if (mHighlightRow >= 0 && mHighlightAlpha > 0.0f) {
    g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
    DrawResultRows(g, mHighlightAlpha);
    g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  }
  // The two heading lines belong to the board: centred on it and carried with
  // it, so they neither run past its right edge nor stay behind when it leaves.
  const int centre = board != nullptr ? board->GetWidth() / 2 : 250;
  g->SetColor(vantor::Color::White);
  vantor::Font* headings = mServices.GetFont(CGameFont::Dialogs);
  DrawCentred(g, headings, mServices.GetText(59), centre, 47 + top);
  DrawCentred(g, headings, mServices.GetText(60), centre, 72 + top);
}

// All ten rows, or with a glow alpha only the highlighted one again.
void CMenuBoard::DrawResultRows(vantor::Graphics* g, float glowAlpha) {
  vantor::Font* font = mServices.GetFont(CGameFont::Medium);
  if (font == nullptr) return;
  g->SetFont(font);
  g->SetColor(glowAlpha > 0.0f ? vantor::Color(255, 255, 255, int(glowAlpha * 255.0f)) : vantor::Color::White);
  const std::vector<CSurvivalResult>* table = mServices.GetProfileStore().GetSurvivalTable(SizeName());
  const int top = -int(mBoardOffset);
  for (int row = 0; row < kRows; ++row) {
    // In the glow pass only the highlighted row is drawn.
    if (glowAlpha > 0.0f && row != mHighlightRow) continue;
    const int y = 141 + 40 * row + top;
    // A row with no entry or a score below 1 shows text 62 centred.
    const bool filled = table != nullptr && size_t(row) < table->size() && (*table)[size_t(row)].mScore >= 1;
    if (!filled) {
      DrawCentred(g, font, mServices.GetText(62), 265, y);
      continue;
    }
    const CSurvivalResult& result = (*table)[size_t(row)];
    g->DrawString(std::to_wstring(row + 1), 61, y);
    g->DrawString(result.mName, 91, y);
    DrawCentred(g, font, std::to_wstring(result.mScore), 296, y);
    wchar_t time[32];
    // Minutes and two-digit seconds: 125 seconds gives "2:05".
    std::swprintf(time, 32, L"%i:%.2i", result.mSeconds / 60, result.mSeconds % 60);
    DrawCentred(g, font, time, 419, y);
  }
}

void CMenuBoard::DrawOnTop(vantor::Graphics* g, int priority) {
  // Other priorities go to the base board; priority 0 draws only the shade.
  if (priority != 0) {
    CBaseBoard::DrawOnTop(g, priority);
    return;
  }
  mShade.Draw(g);
}

}  // namespace zorvik
