/*
 * Runs the world map: animated water, one point per level chosen by reachability and medals, an
 * arrow at the level to play next, a star animation on a level just won, the total score, and
 * options and awards buttons. The constructor reads the current level from the profile and takes
 * the screen handover once, which may start the win scene through OnLevelWon. Each Update runs
 * UpdateState, where mAnimState steps the star and arrow. The mCommand string there holds the
 * pending action: while it is set the buttons are ignored, and "to_game" or "to_map" switch
 * screens once the screen fade is idle. A click on a point waits out mClickTimer before its level
 * starts or its statistics dialog opens.
 */
#include "game/meta/map_board.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/vantor_app_base.h"
#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/button_widget.h"
#include "engine/ui/dialog.h"
#include "engine/widgets/widget_manager.h"
#include "game/data/game_settings.h"
#include "game/data/profile_store.h"
#include "game/effects/screen_fade.h"
#include "game/meta/screen_shade.h"
#include "game/meta/achievements_dialog.h"
#include "game/meta/replay_dialogs.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
// 25 frames a second at 100 ticks a second gives 0.25 frames per tick.
constexpr float kFramesPerTick = 25.0f * kTick;
// Stars run 1.5 times faster, at 0.375 frames per tick, so their 50 frames last about 134 ticks.
constexpr float kStarFramesPerTick = 1.5f * 25.0f * kTick;
constexpr float kArrowStep = 1.5f;
// Counted back up in kTick steps, the press delay lasts twenty ticks (UpdatePress).
constexpr float kPressDelay = 0.2f;
constexpr float kClickReady = 10.0f;
constexpr int kArrowFrames = 20;
constexpr int kWaterFrames = 61;
constexpr int kStarFrames = 50;
constexpr int kLastLevel = 35;
constexpr int kEscape = 27;
constexpr const char* kParts = "images/mainmenu/worldmap_menuparts/";

std::string Numbered(const char* pattern, int number) {
  // Texts longer than 159 characters are cut by snprintf.
  char text[160];
  std::snprintf(text, sizeof text, pattern, number);
  return text;
}

std::vector<vantor::Image*> LoadFrames(CGameServices& services, const char* pattern, int first, int last) {
  std::vector<vantor::Image*> frames;
  // Takes each numbered name from first to last inclusive; a missing image stays as a null entry,
  // which FrameAt returns and drawing skips.
  for (int n = first; n <= last; ++n) frames.push_back(services.GetImage(Numbered(pattern, n)));
  return frames;
}

// The level of a level file name: the first ".xml" removed, then everything
// up to and including the last "_".
int LevelOfFile(std::string file) {
  // For example, "data/levels/level_12.xml" becomes "data/levels/level_12", then "12", read as 12.
  // A name with no digits after the last "_" gives 0.
  if (size_t xml = file.find(".xml"); xml != std::string::npos) file.erase(xml, 4);
  if (size_t underscore = file.rfind('_'); underscore != std::string::npos) file.erase(0, underscore + 1);
  return std::atoi(file.c_str());
}

void DrawCentredOn(vantor::Graphics* g, vantor::Image* image, float x, float y) {
  if (image != nullptr) g->DrawImage(image, int(x) - image->GetWidth() / 2, int(y) - image->GetHeight() / 2);
}

// The image of a sequence at a float position, none past its end.
vantor::Image* FrameAt(const std::vector<vantor::Image*>& frames, float position) {
  // Negative positions show the first frame; position 3.7 shows index 3.
  const size_t index = size_t(std::max(0.0f, position));
  return index < frames.size() ? frames[index] : nullptr;
}
}  // namespace

CMapBoard::CMapBoard(std::string fileName, CGameServices& services) : CBaseBoard(std::move(fileName), services) {
  CProfileStore& profiles = services.GetProfileStore();
  profiles.ClearLastHallOfFameName();
  const std::vector<CMapSetting>& points = services.GetSettings().mMapSettings;

  mArrowFrames = LoadFrames(services, "images/mainmenu/worldmap_menuparts/arrow/map_arrow_%.4i", 1, kArrowFrames);
  if (!points.empty()) {
    // The arrow starts at the first map point unless the current level's point is found below.
    mArrowX = points.front().mX + ARROW_OFFSET;
    mArrowY = points.front().mY + ARROW_OFFSET;
  }
  const int current = LevelOfFile(profiles.GetCurrentLevelFile());
  // mLastLevel is the last level finished. With level_5 current it is 4, and UpdateHover lets
  // points up to 5 respond.
  mLastLevel = current - 1;
  if (const CMapSetting* point = FindPoint(current)) {
    mArrowX = point->mX + ARROW_OFFSET;
    mArrowY = point->mY + ARROW_OFFSET;
  }
  mWaterFrames = LoadFrames(services, "images/mainmenu/worldmap_menuparts/water_tile/water_tile_%.4i", 0,
                            kWaterFrames - 1);
  services.StopMusic2();
  services.PlayMusic("music/menu_theme.ogg");
  mTotalScore = profiles.GetTotalScore();
  for (int n = 1; n <= kStarFrames; ++n) {
    mGoldStarFrames.push_back(services.GetImage(
        Numbered("images/mainmenu/worldmap_menuparts/gold_star_animation/gold_star_%.4i", n)));
    mSilverStarFrames.push_back(services.GetImage(
        Numbered("images/mainmenu/worldmap_menuparts/silver_star_animation/silver_star_%.4i", n)));
    mBronzeStarFrames.push_back(services.GetImage(
        Numbered("images/mainmenu/worldmap_menuparts/bronze_star_animation/bronze_star_%.4i", n)));
  }
  // The arrow is hidden once level 35 has an entry in the profile.
  mShowArrow = !profiles.HasLevelEntry(kLastLevel);

  // A level that has just ended hands over what it won; taken once, so that
  // a later visit from the menu plays no scene.
  const CScreenHandover handover = services.GetScreenHandover();
  // A level number of 0 or less means nothing was handed over.
  if (handover.mLevelNumber > 0) {
    services.SetScreenHandover({});
    OnLevelWon(handover.mLevelNumber, handover.mFirstCompletion);
  }
}

CMapBoard::~CMapBoard() {
  // A non-null mOptionsDialog means the options dialog this map opened is still in use, so it is
  // closed along with the map.
  if (mOptionsDialog != nullptr) mServices.CloseDialog(DIALOG_OPTIONS);
  if (mWidgetManager != nullptr) {
    if (mOptionsButton != nullptr) RemoveChildWidget(mOptionsButton.get());
    if (mAwardsButton != nullptr) RemoveChildWidget(mAwardsButton.get());
  }
}

const CMapSetting* CMapBoard::FindPoint(int level) const {
  for (const CMapSetting& point : mServices.GetSettings().mMapSettings) {
    // The first point with that level wins; null when the map has none, which callers treat as
    // nothing to place or draw.
    if (point.mLevelNumber == level) return &point;
  }
  return nullptr;
}

bool CMapBoard::IsBossLevel(int level) const {
  return mServices.GetBossLevels().count(level) > 0;
}

vantor::Image* CMapBoard::Picture(const std::string& name) const {
  return mServices.GetImage(kParts + name);
}

vantor::ButtonWidget* CMapBoard::GetButton(int id) const {
  if (id == kOptionsButton) return mOptionsButton.get();
  if (id == kAwardsButton) return mAwardsButton.get();
  return nullptr;
}

void CMapBoard::OnAttached(vantor::WidgetManager* manager) {
  CBaseBoard::OnAttached(manager);
  auto makeButton = [this](int id, const std::string& name, int x, int y) {
    auto button = std::make_unique<vantor::ButtonWidget>(id, this);
    button->mButtonImage = Picture(name);
    button->mOverImage = Picture(name + "_over");
    button->mDownImage = Picture(name + "_down");
    const int width = button->mButtonImage != nullptr ? button->mButtonImage->GetWidth() : 0;
    const int height = button->mButtonImage != nullptr ? button->mButtonImage->GetHeight() : 0;
    button->SetBounds(x, y, width, height);
    return button;
  };
  // Created on the first attach only; both are added again on every attach and removed in
  // OnDetached.
  if (mOptionsButton == nullptr) {
    mOptionsButton = makeButton(kOptionsButton, "button_map_options", 675, 520);
    mAwardsButton = makeButton(kAwardsButton, "button_map_awards", 417, 520);
  }
  {
    AddChildWidget(mOptionsButton.get());
    AddChildWidget(mAwardsButton.get());
  }
}

void CMapBoard::OnDetached(vantor::WidgetManager* manager) {
  if (mOptionsButton != nullptr) RemoveChildWidget(mOptionsButton.get());
  if (mAwardsButton != nullptr) RemoveChildWidget(mAwardsButton.get());
  CBaseBoard::OnDetached(manager);
}

void CMapBoard::OnLevelWon(int level, bool firstTime) {
  CProfileStore& profiles = mServices.GetProfileStore();
  const CMapSetting* point = FindPoint(level);
  // Setting a counter to 0 starts the best medal's star playing, since counters at kStarFrames or
  // above count as finished. Returns false when the level has no medal.
  auto startStar = [&] {
    if (profiles.HasMedal(level, "award_level_gold")) {
      mGoldStar = 0.0f;
    } else if (profiles.HasMedal(level, "award_level_silver")) {
      mSilverStar = 0.0f;
    } else if (profiles.HasMedal(level, "award_level_bronze")) {
      mBronzeStar = 0.0f;
    } else {
      return false;
    }
    return true;
  };
  if (firstTime) {
    // On a first win the won level becomes mLastLevel, which opens the next one. mAnimState 1
    // holds the scene until the screen fade is idle.
    mLastLevel = level;
    mAnimState = 1;
    if (point != nullptr) {
      mArrowX = point->mX + ARROW_OFFSET;
      mArrowY = point->mY + ARROW_OFFSET;
      mStarX = point->mX;
      mStarY = point->mY;
      // mStarLevel keeps DrawPoints from drawing the point under the star.
      mStarLevel = level;
    }
    if (const CMapSetting* next = FindPoint(level + 1)) {
      mArrowTargetX = next->mX + ARROW_OFFSET;
      mArrowTargetY = next->mY + ARROW_OFFSET;
    }
    // Without a medal there is no star, and the point is drawn as usual.
    if (!startStar()) {
      mStarX = mStarY = 0.0f;
      mStarLevel = -1;
    }
    return;
  }
  // A replayed level shows its star without moving the arrow; boss levels show none.
  if (IsBossLevel(level) || !startStar()) return;
  if (point != nullptr) {
    mStarX = point->mX;
    mStarY = point->mY;
  }
  mStarLevel = level;
}

void CMapBoard::StartLevel(int level) {
  CScreenFade::Get().StartFadeOut();
  mCommand = "to_game";
  // mHoverLevel holds the level that UpdateState switches to.
  mHoverLevel = level;
}

void CMapBoard::ReturnToMainMenu() {
  mOptionsDialog = nullptr;
  mCommand = "to_map";
  // UpdateState switches to "data/mainmenu.xml" once the fade is idle.
  CScreenFade::Get().StartFadeOut();
}

void CMapBoard::OnOptionsClosed() {
  // Handled on the next UpdateState tick.
  mCommand = "close_options";
}

void CMapBoard::Update() {
  CBaseBoard::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsScreenActive()) return;
  UpdateLook();
}

void CMapBoard::UpdateState() {
  // The map darkens under its dialogs.
  mShade.Update(mServices, {DIALOG_LEVEL_STATISTICS, DIALOG_DEFEAT, DIALOG_BOSS_DEFEAT, DIALOG_OPTIONS,
                            DIALOG_BOSS_VICTORY, DIALOG_SPELL_BOOK, DIALOG_AWARDS, DIALOG_MAP_LEVEL_STATISTICS,
                            DIALOG_MAP_BOSS_STATISTICS});

  // Hover follows the mouse only while a click is ready, no statistics dialog is open, no level is
  // being entered and no scene plays, so a pending press keeps its level.
  if (mClickTimer > 0.0f && !mServices.IsDialogOpen(DIALOG_MAP_LEVEL_STATISTICS) &&
      !mServices.IsDialogOpen(DIALOG_MAP_BOSS_STATISTICS) && mCommand != "to_game" && mAnimState == 0) {
    UpdateHover();
  }

  mArrowFrame += kFramesPerTick;
  // Wrapping on the integer frame, the arrow's 20 frames loop every 80 ticks and the water's 61
  // every 244.
  if (int(mArrowFrame) >= kArrowFrames) mArrowFrame = 0.0f;
  mWaterFrame += kFramesPerTick;
  if (int(mWaterFrame) >= kWaterFrames) mWaterFrame = 0.0f;
  mParticleManager->UpdateAll(kTick);

  // "to_game" and "to_map" wait for the fade-out to finish before switching screens, and end the
  // tick there.
  const bool fadeIdle = CScreenFade::Get().IsIdle();
  if (mCommand == "to_map" && fadeIdle) {
    mServices.SwitchScreen("data/mainmenu.xml");
    return;
  }
  if (mCommand == "to_game" && fadeIdle) {
    mServices.SwitchScreen(Numbered("data/levels/level_%i.xml", mHoverLevel));
    return;
  }
  // Cleared on the next tick whether or not the options dialog has left the
  // registry yet: a dialog gone by then must not leave the map deaf.
  if (mCommand == "close_options") {
    mOptionsDialog = nullptr;
    mCommand.clear();
  }

  // State 1 waits for the fade-in and state 2 plays the star and moves the arrow. State 0 only
  // lets a replay's star run.
  switch (mAnimState) {
    case 1:
      if (fadeIdle) mAnimState = 2;
      break;
    case 2:
      AdvanceStar();
      MoveArrow();
      // The exact comparison holds because MoveArrow snaps onto the target.
      if (mArrowX == mArrowTargetX && mArrowY == mArrowTargetY && !AnyStarPlaying()) {
        mAnimState = 0;
        mStarLevel = -1;
      }
      break;
    default:
      // When the advancing star has run past its last frame, the point under it is drawn again.
      if (float* star = AdvanceStar(); star != nullptr && *star >= float(kStarFrames)) mStarLevel = -1;
      break;
  }
  // Runs last, so a press that ends this tick starts its fade or dialog after this tick's commands
  // were checked.
  UpdatePress();
}

// The look after this tick's changes is compared once the update is over
// (every return path of Update passes through here first).
void CMapBoard::UpdateLook() {
  UpdateState();
  const CLook look = Look();
  // Live particles force a frame every tick, since they are not part of the look.
  if (!mShownOnce || mParticleManager->GetCount() > 0 || !(look == mShownLook)) MarkDirty();
}

CMapBoard::CLook CMapBoard::Look() const {
  CLook look;
  // Integer values, so sub-pixel and sub-frame changes ask for no frame.
  look.mWaterFrame = int(mWaterFrame);
  look.mArrowFrame = int(mArrowFrame);
  look.mArrowX = int(mArrowX);
  look.mArrowY = int(mArrowY);
  look.mShowArrow = mShowArrow;
  look.mAnimState = mAnimState;
  look.mLastLevel = mLastLevel;
  look.mHoverLevel = mHoverLevel;
  look.mClickWaiting = mClickTimer > 0.0f;
  look.mTotalScore = mTotalScore;
  look.mStars = {int(mGoldStar), int(mSilverStar), int(mBronzeStar)};
  look.mStarX = int(mStarX);
  look.mStarY = int(mStarY);
  look.mStarLevel = mStarLevel;
  look.mShade = mShade.Get();
  return look;
}

void CMapBoard::UpdateHover() {
  const int old = mHoverLevel;
  mHoverLevel = -1;
  if (mWidgetManager != nullptr) {
    const float mouseX = float(mWidgetManager->mLastMouseX);
    const float mouseY = float(mWidgetManager->mLastMouseY);
    for (const CMapSetting& point : mServices.GetSettings().mMapSettings) {
      // Only finished levels and the next one respond, and the first point within HOVER_RADIUS of
      // the mouse wins.
      if (point.mLevelNumber > mLastLevel + 1) continue;
      if (std::hypot(point.mX - mouseX, point.mY - mouseY) < HOVER_RADIUS) {
        mHoverLevel = point.mLevelNumber;
        break;
      }
    }
  }
  // The sound plays only when the hover moves from nothing onto a point, not from one point to
  // another.
  if (old == -1 && mHoverLevel != -1) mServices.PlaySoundFile("sounds/interface/046_blue_button_over");
}

bool CMapBoard::AnyStarPlaying() const {
  return mGoldStar < float(kStarFrames) || mSilverStar < float(kStarFrames) || mBronzeStar < float(kStarFrames);
}

float* CMapBoard::AdvanceStar() {
  // Goes in gold, silver, bronze order. Only the first unfinished counter moves per tick and is
  // returned; null when all are finished.
  for (float* star : {&mGoldStar, &mSilverStar, &mBronzeStar}) {
    if (*star >= float(kStarFrames)) continue;
    // The sound plays on the counter's first step, while it is exactly 0.
    if (*star == 0.0f) mServices.PlaySoundFile("sounds/interface/047_map_star");
    *star += kStarFramesPerTick;
    return star;
  }
  return nullptr;
}

void CMapBoard::MoveArrow() {
  const float dx = mArrowTargetX - mArrowX;
  const float dy = mArrowTargetY - mArrowY;
  const float distance = std::hypot(dx, dy);
  // Moves in constant 1.5-pixel steps and snaps when within one step. A target 100 pixels away is
  // reached on the 67th tick: 66 steps cover 99 pixels and the last pixel snaps.
  if (distance <= kArrowStep) {
    mArrowX = mArrowTargetX;
    mArrowY = mArrowTargetY;
    return;
  }
  mArrowX += dx / distance * kArrowStep;
  mArrowY += dy / distance * kArrowStep;
}

void CMapBoard::UpdatePress() {
  // A negative timer is a press waiting out kPressDelay; zero or above means no press is pending.
  if (mClickTimer >= 0.0f) return;
  mClickTimer += kTick;
  // Twenty float steps of a tick land a hair short of zero.
  if (mClickTimer < -0.0001f) return;
  // The next open level starts straight away. A finished one opens its statistics, and setting the
  // timer to kClickReady makes clicks acceptable again.
  if (mHoverLevel == mLastLevel + 1) {
    mCommand = "to_game";
    CScreenFade::Get().StartFadeOut();
    return;
  }
  mClickTimer = kClickReady;
  OpenStatistics(mHoverLevel);
}

void CMapBoard::OpenStatistics(int level) {
  std::unique_ptr<CReplayDialog> dialog;
  if (IsBossLevel(level)) {
    dialog = std::make_unique<CReplayBossDialog>(mServices, std::string(kParts) + "level_statistic_menu_monster", level);
  } else {
    dialog = std::make_unique<CReplayLevelsDialog>(mServices, std::string(kParts) + "level_statistic_menu", level);
  }
  CReplayDialog* replay = dialog.get();
  // The callback reads the choice from the dialog it was made with and starts the level only when
  // replay was chosen.
  dialog->SetFollowUp([this, replay, level] {
    if (replay->IsReplayChosen()) StartLevel(level);
  });
  PlaceAndOpen(std::move(dialog));
}

void CMapBoard::PlaceAndOpen(std::unique_ptr<vantor::Dialog> dialog) {
  // Result dialogs are centred on an 800 by 600 screen; other dialogs open where they are.
  if (auto* result = dynamic_cast<CResultDialog*>(dialog.get())) result->PlaceCentred(800, 600);
  mServices.OpenDialog(std::move(dialog));
}

void CMapBoard::OpenOptions() {
  // The command blocks the buttons while options are open, until OnOptionsClosed leads UpdateState
  // to clear it.
  mCommand = "start_options";
  mServices.OpenOptionsDialog();
  mOptionsDialog = mServices.FindDialog(DIALOG_OPTIONS);
  // A dialog that could not be opened must not leave the map waiting for it.
  if (mOptionsDialog == nullptr) mCommand.clear();
}

void CMapBoard::MouseDown(int /*x*/, int /*y*/, int /*signedClicks*/) {
  // The coordinates are unused because the level comes from UpdateHover. Only a hovered point with
  // a ready click starts the press delay.
  if (mHoverLevel == -1 || mClickTimer <= 0.0f) return;
  mClickTimer = -kPressDelay;
  mServices.PlaySoundFile("sounds/interface/045_blue_button_click");
}

void CMapBoard::KeyDown(int key) {
  // Escape opens options only when no command is pending and no options dialog is held.
  if (key == kEscape && mCommand.empty() && mOptionsDialog == nullptr) OpenOptions();
}

void CMapBoard::OnButtonClicked(int id) {
  // No button works while a command is pending.
  if (!mCommand.empty()) return;
  if (id == kOptionsButton) {
    mServices.PlaySoundFile("sounds/interface/011_stone_button_click");
    if (mOptionsDialog == nullptr) OpenOptions();
  } else if (id == kAwardsButton) {
    mServices.PlaySoundFile("sounds/interface/011_stone_button_click");
    PlaceAndOpen(std::make_unique<CAchivmentsDialog>(mServices, "images/mainmenu/hall_of_fame_menuparts/awards_menu"));
  }
}

void CMapBoard::OnButtonEnter(int id) {
  if (id == kOptionsButton || id == kAwardsButton) mServices.PlaySoundFile("sounds/interface/010_stone_button_over");
}

std::string CMapBoard::GetPointImage(int level) const {
  const bool hovered = mHoverLevel == level;
  // The suffix is empty when not hovered, "_over" while a click is ready, and "_down" while a
  // press waits.
  const std::string state = !hovered ? "" : mClickTimer > 0.0f ? "_over" : "_down";
  // Boss points are red whatever their medal.
  if (IsBossLevel(level)) return "point_red" + state;
  CProfileStore& profiles = mServices.GetProfileStore();
  std::string name = "point_empty";
  if (profiles.HasMedal(level, "award_level_gold")) {
    name = "point_gold";
  } else if (profiles.HasMedal(level, "award_level_silver")) {
    name = "point_silver";
  } else if (profiles.HasMedal(level, "award_level_bronze")) {
    name = "point_bronze";
  }
  return name + state;
}

std::string CMapBoard::PointPicture(const CMapSetting& point) const {
  const int level = point.mLevelNumber;
  const bool boss = IsBossLevel(level);
  // The next level to play always shows the active picture, red for a boss, with the same hover
  // suffixes.
  if (level == mLastLevel + 1) {
    std::string active = boss ? "point_red" : "point_active";
    if (mHoverLevel == level) active += mClickTimer <= 0.0f ? "_down" : "_over";
    return active;
  }
  if (mAnimState == 1) {
    // The level just won looks merely open until its scene begins.
    if (level < mLastLevel) return GetPointImage(level);
    if (level == mLastLevel) return boss ? "point_red" : "point_open";
    return "point_closed";
  }
  // Finished levels show their medal picture; later ones are closed.
  return level <= mLastLevel ? GetPointImage(level) : "point_closed";
}

void CMapBoard::Draw(vantor::Graphics* g) {
  mShownLook = Look();
  mShownOnce = true;
  DeferOnTop(0);
  if (vantor::Image* water = FrameAt(mWaterFrames, mWaterFrame)) {
    // Places 100-pixel tiles from 0 to 700 and 0 to 500, an 8 by 6 grid.
    for (int y = 0; y <= 500; y += 100) {
      for (int x = 0; x <= 700; x += 100) g->DrawImage(water, x, y);
    }
  }
  if (vantor::Image* gradient = Picture("water_gradient")) g->DrawImage(gradient, 0, 0);
  if (vantor::Image* reflection = Picture("water_reflection")) {
    g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
    g->DrawImage(reflection, 0, 0);
    g->SetDrawMode(vantor::DRAWMODE_NORMAL);
  }
  if (vantor::Image* top = Picture("world_map_top")) g->DrawImage(top, 0, 0);
  DrawPoints(g);
  if (mShowArrow) {
    if (vantor::Image* arrow = FrameAt(mArrowFrames, mArrowFrame)) g->DrawImage(arrow, int(mArrowX), int(mArrowY));
  }
  // Uses the same gold, silver, bronze order as AdvanceStar, so the star drawn is the one
  // advancing.
  vantor::Image* star = nullptr;
  if (mGoldStar < float(kStarFrames)) {
    star = FrameAt(mGoldStarFrames, mGoldStar);
  } else if (mSilverStar < float(kStarFrames)) {
    star = FrameAt(mSilverStarFrames, mSilverStar);
  } else if (mBronzeStar < float(kStarFrames)) {
    star = FrameAt(mBronzeStarFrames, mBronzeStar);
  }
  DrawCentredOn(g, star, mStarX, mStarY);
  if (vantor::Image* panel = Picture("worldmap_menu")) g->DrawImage(panel, 0, 0);
  if (vantor::Font* font = mServices.GetFont(CGameFont::Medium)) {
    const std::wstring score = std::to_wstring(mTotalScore);
    g->SetFont(font);
    g->SetColor(vantor::Color::White);
    // The score is centred on x = 584.
    g->DrawString(score, 584 - font->StringWidth(score) / 2, 554);
  }
}

void CMapBoard::DrawPoints(vantor::Graphics* g) {
  for (const CMapSetting& point : mServices.GetSettings().mMapSettings) {
    // Skipped under the star, which is drawn in its place.
    if (point.mLevelNumber == mStarLevel) continue;
    DrawCentredOn(g, Picture(PointPicture(point)), point.mX, point.mY);
  }
}

void CMapBoard::DrawOnTop(vantor::Graphics* g, int priority) {
  if (priority != 0) {
    CBaseBoard::DrawOnTop(g, priority);
    return;
  }
  // The shade computed in UpdateState is drawn in the priority-0 pass that Draw asked for.
  mShade.Draw(g);
}

}  // namespace zorvik
