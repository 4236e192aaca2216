/*
 * Runs the story screens. A shared base reads the page texts from the story file and writes each
 * page out at thirty letters a second, with the pen sound while writing. It fades in the click
 * hint once a page is done. Clicks and Escape drive a small command string that pauses the writing
 * for the options dialog, or leads through a screen fade-out to LeaveStory. The two subclasses
 * supply only the animated picture and where the story leads.
 */
#include "game/meta/story_board.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "game/data/xml_tree.h"
#include "game/effects/mesh_animation.h"
#include "game/effects/motion_helpers.h"
#include "game/effects/screen_fade.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr float kTick = 0.01f;
constexpr float kLettersPerSecond = 30.0f;
constexpr float kHintStep = 5.0f;
constexpr float kCloudStep = 0.00005f;
constexpr float kPictureFadeStep = 0.01f;
constexpr int kEscape = 27;
constexpr int kWaterfallFrames = 21;
constexpr float kWaterfallFramesPerTick = 25.0f * kTick;
constexpr float kSlideEnd = 180.0f;
constexpr float kSlideBrake = 160.0f;
constexpr float kSlideAcceleration = 0.03f;
constexpr const char* kParts = "images/mainmenu/story_menuparts/";
constexpr const char* kTurnSound = "sounds/interface/023_spell_book_list";

// Colorizing is turned on only for partial alpha and is turned off again afterwards, so later
// draws are not tinted.
void DrawWithAlpha(vantor::Graphics* g, vantor::Image* image, int x, int y, float alpha) {
  if (image == nullptr || alpha <= 0.0f) return;
  g->SetColorizeImages(alpha < 1.0f);
  g->SetColor(vantor::Color(255, 255, 255, int(alpha * 255.0f)));
  g->DrawImage(image, x, y);
  g->SetColorizeImages(false);
}
}  // namespace

std::vector<int> CStoryBoardBase::ReadPageTexts(const std::string& fileName) {
  std::vector<int> texts;
  const std::unique_ptr<CXmlNode> root = LoadXmlTree(fileName);
  if (root == nullptr) return texts;
  // Only the values count: each names the game text of a page, in file order.
  for (int i = 0; i < root->GetAttributeCount(); ++i) texts.push_back(std::atoi(root->GetAttribute(i)->mValue.c_str()));
  return texts;
}

CStoryBoardBase::CStoryBoardBase(std::string fileName, CGameServices& services)
    : CBaseBoard(std::move(fileName), services) {
  for (int text : ReadPageTexts(mFileName)) mPages.push_back(services.GetText(text));
  StartPage(0);
}

CStoryBoardBase::~CStoryBoardBase() {
  // Stops the pen sound started in Update when the board goes away while a page is still being
  // written.
  if (mTyping) mServices.StopPenSound();
}

void CStoryBoardBase::StartPage(int page) {
  mPage = page;
  mElapsed = 0.0f;
  // A page lasts its length at thirty letters a second, e.g. 90 letters take 3 seconds (300
  // ticks); a page number past the end gets one second.
  mDuration = size_t(page) < mPages.size() ? float(mPages[size_t(page)].size()) / kLettersPerSecond : 1.0f;
}

size_t CStoryBoardBase::GetVisibleLength() const {
  if (size_t(mPage) >= mPages.size()) return 0;
  const size_t length = mPages[size_t(mPage)].size();
  if (mDuration <= 0.0f) return length;
  const float share = std::min(1.0f, mElapsed / mDuration);
  // E.g. 90 letters at 1.5 of 3 seconds gives a share of 0.5 and 45 letters; the min keeps float
  // rounding from passing the page length.
  return std::min(length, size_t(float(length) * share));
}

void CStoryBoardBase::Update() {
  CBaseBoard::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsScreenActive()) return;
  MarkDirty();

  // The shade and picture keep moving even while a command below pauses the writing.
  mShade.Update(mServices, {DIALOG_OPTIONS, DIALOG_PROFILE_MANAGER, DIALOG_CREATE_PROFILE, DIALOG_DELETE_PROFILE,
                           DIALOG_CREDITS});
  UpdatePicture();

  if (mCommand == "to_game") {
    // The story is left only once the fade-out started by the last click has finished; "switched"
    // keeps LeaveStory from running again on later ticks.
    if (CScreenFade::Get().IsIdle()) {
      mCommand = "switched";
      LeaveStory();
    }
    return;
  }
  // Writing resumes on the first tick after the options dialog has gone.
  if (mCommand == "close_options" && !mServices.IsDialogOpen(DIALOG_OPTIONS)) mCommand.clear();
  if (!mCommand.empty()) return;

  mElapsed += kTick;
  // The pen sound is switched only when this changes, so it starts and stops once per page.
  const bool typing = mElapsed > 0.0f && mElapsed < mDuration;
  if (typing != mTyping) {
    mTyping = typing;
    if (typing) {
      mServices.StartPenSound();
    } else {
      mServices.StopPenSound();
    }
  }
  // The hint shows while a page is complete; at 5 a tick it needs 51 ticks to reach 255.
  mHintAlpha = std::clamp(mHintAlpha + (IsPageComplete() ? kHintStep : -kHintStep), 0.0f, 255.0f);
  mCloud += kCloudStep;
  if (mCloud >= 1.0f) mCloud -= 1.0f;
}

void CStoryBoardBase::MouseDown(int /*x*/, int /*y*/, int /*signedClicks*/) {
  if (!mCommand.empty()) return;
  // A click during writing finishes the page; the next Update then finds typing over and stops the
  // pen.
  if (!IsPageComplete()) {
    mElapsed = mDuration;
    return;
  }
  mServices.PlaySoundFile(kTurnSound);
  if (size_t(mPage + 1) < mPages.size()) {
    StartPage(mPage + 1);
    return;
  }
  // On the last page the pen is stopped here, because Update returns early once the command is
  // set.
  if (mTyping) {
    mTyping = false;
    mServices.StopPenSound();
  }
  mCommand = "to_game";
  CScreenFade::Get().StartFadeOut();
}

void CStoryBoardBase::KeyDown(int key) {
  if (key != kEscape || !mCommand.empty() || mServices.IsDialogOpen(DIALOG_OPTIONS)) return;
  mCommand = "start_options";
  OpenOptions();
  // A dialog that could not be opened pauses nothing.
  if (!mServices.IsDialogOpen(DIALOG_OPTIONS)) mCommand.clear();
}

void CStoryBoardBase::OpenOptions() {
  mServices.OpenOptionsDialog();
}

void CStoryBoardBase::OnOptionsClosed() {
  mCommand = "close_options";
}

vantor::Image* CStoryBoardBase::Layer(int number, int layer) const {
  char name[128];
  // Two-digit numbers, e.g. picture 3, layer 2 gives stoty_pic_03_layer_02.
  std::snprintf(name, sizeof name, "%sstoty_pic_%.2i_layer_%.2i", kParts, number, layer);
  return mServices.GetImage(name);
}

void CStoryBoardBase::DrawLayers(vantor::Graphics* g, int number, float alpha, int thirdLayerX) {
  if (alpha <= 0.0f) return;
  DrawWithAlpha(g, Layer(number, 1), kPictureX, kPictureY, alpha);
  // The middle layer is drawn wrapped, shifted by the cloud offset, with the same alpha as the
  // others.
  if (vantor::Image* clouds = Layer(number, 2)) {
    g->SetColorizeImages(alpha < 1.0f);
    g->SetColor(vantor::Color(255, 255, 255, int(alpha * 255.0f)));
    DrawImageWrapped(g, clouds, float(kPictureX), float(kPictureY), mCloud, 0.0f);
    g->SetColorizeImages(false);
  }
  DrawWithAlpha(g, Layer(number, 3), thirdLayerX, kPictureY, alpha);
}

void CStoryBoardBase::Draw(vantor::Graphics* g) {
  // Asks for the on-top pass, where the shade is laid over the whole story screen.
  DeferOnTop(0);
  g->SetColor(vantor::Color::Black);
  g->FillRect(0, 0, 800, 600);
  DrawPicture(g);
  if (vantor::Image* frame = mServices.GetImage(std::string(kParts) + "story_dialog")) g->DrawImage(frame, 0, 0);
  g->SetColor(vantor::Color::White);
  if (vantor::Font* font = mServices.GetFont(CGameFont::Dialogs); font != nullptr && size_t(mPage) < mPages.size()) {
    g->SetFont(font);
    // The text block starts at y 410, below the picture's frame: its first
    // baseline is an ascent lower, or the capitals would overlap the frame.
    g->DrawWrappedText(mPages[size_t(mPage)].substr(0, GetVisibleLength()), 57, 410 + font->GetAscent(), 682, 20);
  }
  if (vantor::Font* tips = mServices.GetFont(CGameFont::Tips); tips != nullptr && mHintAlpha > 0.0f) {
    // Text 83 is centred on x 400 near the screen's bottom and faded by the hint alpha.
    const std::wstring hint = mServices.GetText(83);
    g->SetFont(tips);
    g->SetColor(vantor::Color(255, 255, 255, int(mHintAlpha)));
    g->DrawString(hint, 400 - tips->StringWidth(hint) / 2, 580);
  }
}

void CStoryBoardBase::DrawOnTop(vantor::Graphics* g, int priority) {
  // Priority 0 belongs to this board's shade; other priorities go to the base board.
  if (priority != 0) {
    CBaseBoard::DrawOnTop(g, priority);
    return;
  }
  mShade.Draw(g);
}

CStoryBoard::CStoryBoard(std::string fileName, CGameServices& services)
    : CStoryBoardBase(std::move(fileName), services),
      mCurtain(std::make_unique<CMeshAnimation>(std::string(kParts) + "stoty_pic_03_curtain.anm")) {
  for (int n = 0; n < kWaterfallFrames; ++n) {
    char name[128];
    std::snprintf(name, sizeof name, "%swaterfall/waterfall_%.4i", kParts, n);
    mWaterfall.push_back(services.GetImage(name));
  }
  mCurtain->SetPosition(381.0f, 287.0f);
}

CStoryBoard::~CStoryBoard() = default;

void CStoryBoard::UpdatePicture() {
  // The waterfall's rock drifts aside, speeding up and then braking gently.
  mSlideSpeed += mSlide < kSlideBrake ? kSlideAcceleration : -kSlideAcceleration;
  // The speed grows by 0.03 a tick until the rock has slid 160 pixels, then shrinks, never below
  // 0.5 or above 10 pixels a second; the slide stops at 180.
  mSlideSpeed = std::clamp(mSlideSpeed, 0.5f, 10.0f);
  mSlide = std::min(kSlideEnd, mSlide + mSlideSpeed * kTick);
  // A quarter frame a tick gives 25 frames a second, wrapping to the first frame after the 21st.
  mWaterfallFrame += kWaterfallFramesPerTick;
  if (int(mWaterfallFrame) >= kWaterfallFrames) mWaterfallFrame = 0.0f;
  // Pictures 2 and 3 fade in over one second once their pages are reached, and never fade out.
  if (GetPage() >= 1) mFade2 = std::min(1.0f, mFade2 + kPictureFadeStep);
  if (GetPage() >= 2) mFade3 = std::min(1.0f, mFade3 + kPictureFadeStep);
  mCurtain->SetColor(vantor::Color(255, 255, 255, int(mFade3 * 255.0f)));
  mCurtain->Update();
}

void CStoryBoard::DrawPicture(vantor::Graphics* g) {
  // The first picture and its waterfall are drawn only until one of the later pictures covers them
  // fully.
  if (mFade2 < 1.0f && mFade3 < 1.0f) {
    const int x = kPictureX - int(mSlide);
    DrawLayers(g, 1, 1.0f, x);
    if (vantor::Image* water = mWaterfall[size_t(mWaterfallFrame)]) {
      g->SetDrawMode(vantor::DRAWMODE_ADDITIVE);
      g->DrawImage(water, x, 181);
      g->SetDrawMode(vantor::DRAWMODE_NORMAL);
    }
  }
  DrawLayers(g, 2, mFade2);
  DrawLayers(g, 3, mFade3);
  if (mFade3 > 0.0f && mCurtain->GetTriangleCount() > 0) {
    if (vantor::Image* texture = mServices.GetImage(std::string(kParts) + "stoty_pic_03_curtain")) {
      g->DrawTrianglesTex(texture, mCurtain->GetTriangles(), mCurtain->GetTriangleCount());
    }
  }
}

void CStoryBoard::LeaveStory() {
  mServices.SwitchScreen("data/map.xml", false);
}

CEndStoryBoard::CEndStoryBoard(std::string fileName, CGameServices& services)
    : CStoryBoardBase(std::move(fileName), services) {
  services.PlayMusic("sounds/interface/win_melody.ogg");
}

void CEndStoryBoard::UpdatePicture() {
  if (GetPage() >= 1) mFade5 = std::min(1.0f, mFade5 + kPictureFadeStep);
}

void CEndStoryBoard::DrawPicture(vantor::Graphics* g) {
  // Picture 4 stays fully drawn while picture 5 fades in over it from the second page on.
  DrawLayers(g, 4, 1.0f);
  DrawLayers(g, 5, mFade5);
}

void CEndStoryBoard::LeaveStory() {
  mServices.SwitchScreen("data/hall_of_fame.xml", true);
}

}  // namespace zorvik
