/*
 * Implements a fixed picture dialog that appears after a delay, may fade in from a snapshot, stays
 * live with its buttons while the player chooses, and may fade out from a fresh snapshot when
 * closing. Each active Update calls AdvanceTimers, which plays the show sound and calls OnShown
 * once, runs the fade, and calls UpdateLive only once the fade is over. Subclasses supply
 * PlaceButtons, DrawContent and OnButton; OnButton usually calls StartClosing, after whose fade
 * FinishClosing closes the dialog and runs the follow-up. The buttons are owned here and join the
 * widget manager only while the dialog is attached.
 */
#include "game/meta/result_dialog.h"

#include <algorithm>

#include "engine/app/vantor_app_base.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/memory_image.h"
#include "engine/font/image_font.h"
#include "engine/ui/dialog_button.h"
#include "engine/widgets/widget_manager.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Times add up in float steps of a tick; a hair of slack lets 60 of them
// reach 0.6.
constexpr float kTimeSlack = 0.0001f;

bool Reached(float time, float limit) {
  return time + kTimeSlack >= limit;
}
}  // namespace

vantor::Point MedalSlot(int index) {
  // Medals sit three to a row at kMedalSlotSize steps from (40, 177): index 4 is column 1 of row
  // 1.
  return {40 + kMedalSlotSize * (index % 3), 177 + kMedalSlotSize * (index / 3)};
}

float AdvanceCount(float progress) {
  // Rises one tick per call and snaps to exactly 1 once within the slack of it.
  const float next = progress + kDialogTick;
  return Reached(next, 1.0f) ? 1.0f : next;
}

std::string AwardPicture(const std::string& name) {
  static const char* const kKinds[] = {"level", "ice_lord", "bees_hunter", "rich_man", "unlocker", "spell_master"};
  static const char* const kGrades[] = {"gold", "silver", "bronze"};
  // Only a fixed set of names has a picture: life keeper in gold, and each of the six kinds in
  // gold, silver and bronze; any other name gives an empty path.
  bool known = name == "award_life_keeper_gold";
  for (const char* kind : kKinds) {
    for (const char* grade : kGrades) known = known || name == std::string("award_") + kind + "_" + grade;
  }
  return known ? "images/hud/awards/" + name : std::string();
}

// mPicture takes the image the base Dialog has already stored, since base classes are built first.
CResultDialog::CResultDialog(CGameServices& services, const std::string& picture, int id, const Timing& timing)
    : vantor::Dialog(services.GetImage(picture), nullptr, id, true, L"", L"", L"", -1),
      mServices(services),
      mPicture(mComponentImage),
      mTiming(timing) {}

CResultDialog::~CResultDialog() {
  // Buttons are taken out of the manager only while still attached; a detach has already removed
  // them otherwise.
  if (mWidgetManager != nullptr) {
    for (auto& button : mButtons) RemoveChildWidget(button.get());
  }
}

vantor::DialogButton* CResultDialog::AddButton(int id, const std::string& picture) {
  auto button = std::make_unique<vantor::DialogButton>(nullptr, id, this);
  button->mButtonImage = mServices.GetImage(picture);
  button->mOverImage = mServices.GetImage(picture + "_over");
  button->mDownImage = mServices.GetImage(picture + "_down");
  if (button->mButtonImage != nullptr) {
    button->SetBounds(0, 0, button->mButtonImage->GetWidth(), button->mButtonImage->GetHeight());
  }
  // Buttons start hidden; Update shows them once the dialog is live.
  button->SetVisible(false);
  mButtons.push_back(std::move(button));
  return mButtons.back().get();
}

vantor::DialogButton* CResultDialog::GetButton(int id) const {
  for (const auto& button : mButtons) {
    if (button->mId == id) return button.get();
  }
  return nullptr;
}

void CResultDialog::PlaceButtonFromBottom(int id, int fromBottom) {
  if (vantor::DialogButton* button = GetButton(id)) {
    // Centred, with its top fromBottom pixels above the dialog's bottom, in the dialog's own
    // coordinates; an unknown id is ignored.
    button->SetBounds(mWidth / 2 - button->mWidth / 2, mHeight - fromBottom, button->mWidth, button->mHeight);
  }
}

void CResultDialog::PlaceCentred(int areaWidth, int areaHeight) {
  const int width = mPicture != nullptr ? mPicture->GetWidth() : 0;
  const int height = mPicture != nullptr ? mPicture->GetHeight() : 0;
  // A 400 by 300 picture in an 800 by 600 area goes to (200, 150).
  SetBounds(areaWidth / 2 - width / 2, areaHeight / 2 - height / 2, width, height);
}

void CResultDialog::SetBounds(int x, int y, int width, int height) {
  vantor::Dialog::SetBounds(x, y, width, height);
  // Buttons are placed before the snapshot is rendered, because the snapshot draws them at their
  // places.
  PlaceButtons();
  RenderSnapshot();
}

void CResultDialog::OnAttached(vantor::WidgetManager* manager) {
  vantor::Dialog::OnAttached(manager);
  for (auto& button : mButtons) AddChildWidget(button.get());
}

void CResultDialog::OnDetached(vantor::WidgetManager* manager) {
  for (auto& button : mButtons) RemoveChildWidget(button.get());
  vantor::Dialog::OnDetached(manager);
}

bool CResultDialog::IsAppActive() const {
  // With no application object the dialog counts as active.
  return vantor::gVantorApp == nullptr || vantor::gVantorApp->mActive;
}

bool CResultDialog::IsLive() const {
  // Live means drawn from its picture: past mDrawFrom and, for a fading dialog, with the fade
  // complete.
  if (!Reached(mShowTime, mTiming.mDrawFrom)) return false;
  return !mTiming.mFades || Reached(mFadeTime, kDialogFadeSeconds);
}

void CResultDialog::Update() {
  vantor::Dialog::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsAppActive()) return;
  MarkDirty();
  AdvanceTimers();
  // The buttons can be pressed exactly while the dialog is drawn live.
  SetButtonsVisible(IsLive() && !mClosing);
}

void CResultDialog::AdvanceTimers() {
  // mShowTime counts every active tick, including those before the delay.
  mShowTime += kDialogTick;
  UpdateAlways();
  if (!Reached(mShowTime, mTiming.mShowDelay)) return;
  // OnShown and the show sound run once, on the first tick that reaches mShowDelay.
  if (!mShown) {
    mShown = true;
    if (!mTiming.mShowSound.empty()) mServices.PlaySoundFile(mTiming.mShowSound);
    OnShown();
  }
  if (mTiming.mFades && !Reached(mFadeTime, kDialogFadeSeconds)) {
    mFadeTime += kDialogTick;
    if (Reached(mFadeTime, kDialogFadeSeconds)) {
      // Pinned to the end value so later Reached checks stay true; a closing fade ends here in
      // FinishClosing.
      mFadeTime = kDialogFadeSeconds;
      if (mClosing) FinishClosing();
    }
    return;
  }
  // A closing dialog whose fade is over gets no live updates.
  if (!mClosing) UpdateLive();
}

void CResultDialog::FinishClosing() {
  // The follow-up may outlive the registry's hold on the dialog, which
  // deletes it only after this tick.
  std::function<void()> followUp = std::move(mFollowUp);
  mServices.CloseDialog(mId);
  if (followUp) followUp();
}

void CResultDialog::StartClosing() {
  // A second call does nothing, so the click sound and the closing happen once.
  if (mClosing) return;
  mServices.PlaySoundFile(mTiming.mClickSound);
  mClosing = true;
  SetButtonsVisible(false);
  if (!mTiming.mFades) {
    FinishClosing();
    return;
  }
  // The fade restarts from zero over a fresh snapshot; Draw runs it backwards, from opaque to
  // clear.
  mFadeTime = 0.0f;
  RenderSnapshot();
}

void CResultDialog::SetButtonsVisible(bool visible) {
  for (auto& button : mButtons) {
    if (button->mVisible != visible) button->SetVisible(visible);
  }
}

void CResultDialog::OnButtonClicked(int id) {
  // A hidden button cannot be pressed; this also keeps out a click that was
  // on its way when the button was hidden.
  if (!IsLive() || mClosing) return;
  OnButton(id);
}

void CResultDialog::OnButtonEnter(int /*id*/) {
  if (IsLive() && !mClosing) mServices.PlaySoundFile(mTiming.mOverSound);
}

void CResultDialog::Draw(vantor::Graphics* g) {
  if (!Reached(mShowTime, mTiming.mDrawFrom)) return;
  if (mTiming.mFades && !Reached(mFadeTime, kDialogFadeSeconds)) {
    // Opacity follows the fade: halfway through gives 127, and 128 while closing.
    int alpha = int(mFadeTime * 255.0f / kDialogFadeSeconds);
    if (mClosing) alpha = 255 - alpha;
    if (mSnapshot != nullptr && alpha > 0) {
      g->SetColorizeImages(true);
      g->SetColor(vantor::Color(255, 255, 255, std::clamp(alpha, 0, 255)));
      g->DrawImage(mSnapshot.get(), 0, 0);
      g->SetColorizeImages(false);
    }
    return;
  }
  // A closing dialog past its fade draws nothing.
  if (mClosing) return;
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
  DrawContent(g);
}

void CResultDialog::RenderSnapshot() {
  // Without a picture no snapshot is made, and a fade draws nothing.
  if (mPicture == nullptr) return;
  mSnapshot = std::make_unique<vantor::MemoryImage>();
  mSnapshot->Create(mPicture->GetWidth(), mPicture->GetHeight());
  vantor::Graphics g(mSnapshot.get());
  g.DrawImage(mPicture, 0, 0);
  DrawContent(&g);
  // Buttons go in with their plain picture, since the snapshot stands in for the dialog while they
  // are hidden.
  for (auto& button : mButtons) {
    if (button->mButtonImage != nullptr) g.DrawImage(button->mButtonImage, button->mX, button->mY);
  }
}

void CResultDialog::DrawAwards(vantor::Graphics* g, const std::vector<std::string>& names) const {
  int slot = 0;
  for (const std::string& name : names) {
    // At most kMedalSlotCount pictures are drawn; a name without a picture takes no slot, so the
    // next award moves up.
    if (slot >= kMedalSlotCount) break;
    const std::string path = AwardPicture(name);
    vantor::Image* picture = path.empty() ? nullptr : mServices.GetImage(path);
    if (picture == nullptr) continue;
    const vantor::Point at = MedalSlot(slot++);
    g->DrawImage(picture, at.mX, at.mY);
  }
}

vantor::Font* CResultDialog::DialogsFont() const {
  return mServices.GetFont(CGameFont::Dialogs);
}

void CResultDialog::DrawCentred(vantor::Graphics* g, const std::wstring& text, int centreX, int y) const {
  vantor::Font* font = DialogsFont();
  // Without the font the text is skipped.
  if (font == nullptr) return;
  g->SetFont(font);
  g->SetColor(vantor::Color::White);
  g->DrawString(text, centreX - font->StringWidth(text) / 2, y);
}

}  // namespace zorvik
