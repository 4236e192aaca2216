/*
 * Runs the enchantress's page dialogs and the small help box, both advanced one 0.01-second tick
 * per Update. CDialog reads its pages and layout from an XML file. Each Update fades the frame in,
 * writes the current page out by time and waits: a click while writing shows the whole text, and a
 * click after it turns the page. After the last page the dialog fades everything out and reports
 * that it has finished. Draw shows the portrait, frame, letters, picture, arrow, bottle and hint
 * from the alphas Update keeps. CSmallDialog shows one wrapped text and, for the brick help, hands
 * a click on the brick to its host.
 */
#include "game/play/tutorial_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/util/random.h"
#include "game/data/xml_tree.h"
#include "game/play/brick.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
// Seconds per Update call; page times, blink waits and the bottle's bob count in these.
constexpr float kTick = 0.01f;
// A page of 60 characters takes 60 / 30 = 2 seconds to write out.
constexpr float kLettersPerSecond = 30.0f;
// Alpha steps per tick on the 0..255 scale: the frame fades in over 102 ticks and out over about
// 57.
constexpr float kFrameStep = 2.5f;
constexpr float kFadeOutStep = 4.5f;
constexpr float kHintStep = 4.5f;
constexpr float kBottleStep = 1.5f;
// The portrait's alpha runs 0..1, so it fades in over about 91 ticks and out over about 67.
constexpr float kEnchantressIn = 1.1f * kTick;
constexpr float kEnchantressOut = 1.5f * kTick;
constexpr int kLineHeight = 20;
// The letters drawn after the written part, each fainter than the one before.
constexpr int kFadingLetters = 10;
// The only names CDialog::SetArrow loads frames for.
constexpr const char* kArrowNames[] = {"arrow_1", "arrow_3", "arrow_7", "arrow_9"};

// Splits on whitespace, so runs of spaces give no empty words.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Greedy word wrap at `width` pixels; "\n" breaks a line.
std::vector<std::wstring> WrapLines(vantor::Font* font, const std::wstring& text, int width) {
  std::vector<std::wstring> lines;
  std::wstring line;
  size_t start = 0;
  // The loop also runs for the word that ends at the text's end. An empty text yields no lines. A
  // word wider than the width still gets a line of its own, because a line is only broken when it
  // already holds something.
  while (start <= text.size()) {
    size_t end = text.find_first_of(L" \n", start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring word = text.substr(start, end - start);
    const std::wstring joined = line.empty() ? word : line + L" " + word;
    if (!line.empty() && font->StringWidth(joined) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    // A break closes the line even when it is empty, so "a\n\nb" gives "a", "" and "b".
    if (end < text.size() && text[end] == L'\n') {
      lines.push_back(line);
      line.clear();
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Draws the image whitened to the given alpha (0..255, with anything above 255 taken as 255), and
// draws nothing when there is no image or no alpha. Colourising is switched off afterwards so that
// later draws are not tinted.
void DrawTinted(vantor::Graphics* g, vantor::Image* image, float x, float y, float alpha255) {
  if (image == nullptr || alpha255 <= 0.0f) return;
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, int(std::min(255.0f, alpha255))));
  g->DrawImage(image, int(x), int(y));
  g->SetColorizeImages(false);
}
}  // namespace

// Pages start at -1, so writing begins 100 ticks after the page opens. Example: 60 characters over
// 2 seconds at mTime 1.0 show 60 * 50 / 100 = 30 characters. A zero duration shows everything at
// once.
size_t CDialogPage::GetShownLength() const {
  if (mTime <= 0.0f) return 0;
  if (mDuration <= 0.0f || mTime >= mDuration) return mText.size();
  return size_t(float(mText.size()) * std::min(100.0f, mTime * 100.0f / mDuration) / 100.0f);
}

CDialog::CDialog(CGameServices& services, std::string fileName)
    : mServices(services), mFileName(std::move(fileName)) {
  for (int n = 1; n <= 4; ++n) {
    char name[96];
    std::snprintf(name, sizeof name, "images/mainmenu/story_menuparts/enchantress_eyes/enchantress_eyes_%.2i", n);
    mEyeFrames.push_back(services.GetImage(name));
  }
  // The first wait before a blink, in seconds. mEyeFrame starts past the four frames, so this wait
  // is counted down first.
  mBlinkWait = float(vantor::Rand(6) + 2);
  Read();
}

// Stops the pen sound if the dialog is deleted while a page is writing.
CDialog::~CDialog() {
  if (mWriting) mServices.StopPenSound();
}

void CDialog::Read() {
  const std::unique_ptr<CXmlNode> root = LoadXmlTree(mFileName);
  // A file that does not load leaves no pages, and the first Update then reports the dialog
  // finished.
  if (root == nullptr) return;
  int big = 0;
  if (root->ReadInt("big_dialog", big)) mBig = big != 0;
  root->ReadString("specail_marker", mMarker);
  int top = 0;
  if (root->ReadInt("pos_y", top)) mTop = float(top);
  std::string value;
  if (root->ReadString("draw_image", value)) {
    // Taken only as exactly three words: picture, x, y. A number atoi cannot read becomes 0.
    if (const std::vector<std::string> words = Words(value); words.size() == 3) {
      mPicture = words[0];
      mPictureX = float(std::atoi(words[1].c_str()));
      mPictureY = float(std::atoi(words[2].c_str()));
    }
  }
  if (root->ReadString("arrow", value)) {
    if (const std::vector<std::string> words = Words(value); words.size() == 3) {
      SetArrow(words[0], float(std::atoi(words[1].c_str())), float(std::atoi(words[2].c_str())));
    }
  }
  // Big dialogs use the second frame, which also changes the text margins in DrawPage.
  const std::string frame = mBig ? "images/hud/dialogs/dialog_frame_02" : "images/hud/dialogs/dialog_frame";
  for (int i = 0; i < root->GetChildCount(); ++i) {
    const CXmlNode* child = root->GetChild(i);
    int text = 0;
    // Only children with a text number become pages, in file order.
    if (!child->ReadInt("text", text)) continue;
    CDialogPage page;
    page.mText = mServices.GetText(text);
    page.mDuration = float(page.mText.size()) / kLettersPerSecond;
    page.mFrame = frame;
    mPages.push_back(std::move(page));
  }
}

// The position always moves. The 20 frames are reloaded only when the name changes, and an unknown
// name clears them, so no arrow shows.
void CDialog::SetArrow(const std::string& name, float x, float y) {
  mArrowX = x;
  mArrowY = y;
  if (name == mArrowName) return;
  mArrowName = name;
  mArrowFrames.clear();
  if (std::find(std::begin(kArrowNames), std::end(kArrowNames), name) == std::end(kArrowNames)) return;
  for (int n = 1; n <= 20; ++n) {
    char path[128];
    std::snprintf(path, sizeof path, "images/mainmenu/arrows/%s/%s_%.4i", name.c_str(), name.c_str(), n);
    mArrowFrames.push_back(mServices.GetImage(path));
  }
}

bool CDialog::Update() {
  if (!mArrowFrames.empty()) {
    // The arrow runs at 25 frames a second and loops, so 20 frames take 0.8 s.
    mArrowFrame += 25.0f * kTick;
    if (int(mArrowFrame) >= int(mArrowFrames.size())) mArrowFrame = 0.0f;
  }
  // The eyes play their four frames at 9 a second. Past the last frame nothing is drawn over the
  // portrait and the blink wait counts down; when it runs out the blink restarts with a new wait.
  mEyeFrame += 9.0f * kTick;
  if (mEyeFrame >= float(mEyeFrames.size())) {
    mBlinkWait -= kTick;
    if (mBlinkWait <= 0.0f) {
      mEyeFrame = 0.0f;
      mBlinkWait = float(vantor::Rand(6) + 4);
    }
  }
  mElapsed += kTick;
  const bool bottle = mMarker == "need_draw_bottle" || mMarker == "need_draw_bottle_2";
  if (!mClosing) {
    // A big dialog holds everything else back until the portrait is fully in.
    if (mBig && mEnchantressAlpha < 1.0f) {
      mEnchantressAlpha = std::min(1.0f, mEnchantressAlpha + kEnchantressIn);
      return false;
    }
    // The paper sound plays only on the first tick of the fade, while alpha is still exactly 0.
    if (mFrameAlpha == 0.0f) mServices.PlaySoundFile("sounds/interface/012_paper_show");
    mFrameAlpha = std::min(255.0f, mFrameAlpha + kFrameStep);
    mArrowAlpha = std::min(255.0f, mArrowAlpha + kFrameStep);
    // The bottle appears from the second page on, with its glass sound on its first tick.
    if (bottle && mPage >= 1) {
      if (mBottleAlpha == 0.0f) mServices.PlaySoundFile("sounds/interface/050_glass");
      mBottleAlpha = std::min(255.0f, mBottleAlpha + kBottleStep);
    }
    const bool written = size_t(mPage) < mPages.size() && mPages[size_t(mPage)].IsWritten();
    // The click hint rises while the page is fully written and sinks while it is still writing.
    mHintAlpha = std::clamp(mHintAlpha + (written ? kHintStep : -kHintStep), 0.0f, 255.0f);
  } else {
    mBottleAlpha = std::max(0.0f, mBottleAlpha - kFadeOutStep);
    mArrowAlpha = mArrowFrames.empty() ? 0.0f : std::max(0.0f, mArrowAlpha - kFadeOutStep);
    mFrameAlpha = std::max(0.0f, mFrameAlpha - kFadeOutStep);
    mHintAlpha = std::max(0.0f, mHintAlpha - kFadeOutStep);
    // The portrait begins to fade only once the frame is below 125 of 255.
    if (mBig && mFrameAlpha < 125.0f) mEnchantressAlpha = std::max(0.0f, mEnchantressAlpha - kEnchantressOut);
  }
  if (mClosing) {
    if (mWriting) {
      mWriting = false;
      mServices.StopPenSound();
    }
    // Finished when the frame, arrow and portrait have all faded out. The arrow reads 0 at once
    // when there are no arrow frames, so it does not hold this back.
    return mFrameAlpha == 0.0f && mArrowAlpha == 0.0f && mEnchantressAlpha == 0.0f;
  }
  if (mPages.empty()) return true;

  CDialogPage& page = mPages[size_t(mPage)];
  // The pen sound follows the writing: it starts when the page begins writing and stops when the
  // writing ends.
  const bool writing = page.mTime > 0.0f && page.mTime < page.mDuration;
  if (writing != mWriting) {
    mWriting = writing;
    if (writing) {
      mServices.StartPenSound();
    } else {
      mServices.StopPenSound();
    }
  }
  page.mTime += kTick;
  // kTurnDelay is 6000 seconds, so a page waits that long unless Click moves mTime to this mark.
  // The last page starts the closing instead of turning.
  if (page.mTime >= page.mDuration + kTurnDelay) {
    if (size_t(mPage + 1) < mPages.size()) {
      ++mPage;
    } else {
      mClosing = true;
    }
  }
  return false;
}

// A click before or during the writing (mTime still below the duration, -1 included) shows the
// whole text. A click on a written page sets the turn mark, and the next Update acts on it. The
// page sound plays only on the first such click.
void CDialog::Click(int /*x*/, int /*y*/) {
  if (mClosing || size_t(mPage) >= mPages.size()) return;
  CDialogPage& page = mPages[size_t(mPage)];
  if (page.mTime < page.mDuration) {
    page.mTime = page.mDuration;
    return;
  }
  page.mTime = page.mDuration + kTurnDelay;
  if (!page.mTurned) {
    page.mTurned = true;
    mServices.PlaySoundFile("sounds/interface/023_spell_book_list");
  }
}

void CDialog::Draw(vantor::Graphics* g) {
  if (mBig && mEnchantressAlpha > 0.0f) {
    DrawTinted(g, mServices.GetImage("images/mainmenu/story_menuparts/enchantress_01"), 0.0f, 0.0f,
               mEnchantressAlpha * 255.0f);
    // The eyes are drawn only over a fully shown portrait, and only while a blink is running.
    if (mEnchantressAlpha >= 1.0f && mEyeFrame < float(mEyeFrames.size())) {
      if (vantor::Image* eyes = mEyeFrames[size_t(mEyeFrame)]) g->DrawImage(eyes, 0, 0);
    }
  }
  if (size_t(mPage) < mPages.size()) {
    DrawPage(g, mPages[size_t(mPage)], mFrameAlpha / 255.0f);
    if (!mPicture.empty()) DrawTinted(g, mServices.GetImage(mPicture), mPictureX, mPictureY, mFrameAlpha);
    if (!mArrowFrames.empty()) DrawTinted(g, mArrowFrames[size_t(mArrowFrame)], mArrowX, mArrowY, mArrowAlpha);
  }
  if (mMarker == "need_draw_bottle" || mMarker == "need_draw_bottle_2") {
    // The bottle and its frame bob 3.5 pixels with the elapsed seconds, centred on (400, 280).
    const float bob = 3.5f * std::sin(mElapsed);
    for (const char* path : {"images/hud/dialogs/bonus_frame",
                             mMarker == "need_draw_bottle" ? "images/hud/bottles/hud_bottle_green"
                                                           : "images/hud/bottles/hud_bottle_health"}) {
      if (vantor::Image* image = mServices.GetImage(path)) {
        DrawTinted(g, image, 400.0f - float(image->GetWidth() / 2), 280.0f - float(image->GetHeight() / 2) + bob,
                   mBottleAlpha);
      }
    }
  }
  if (mHintAlpha > 0.0f) {
    if (vantor::Font* tips = mServices.GetFont(CGameFont::Tips)) {
      // The click hint is game text 83, centred on x = 400, 144 pixels below the dialog's top.
      const std::wstring hint = mServices.GetText(83);
      g->SetFont(tips);
      g->SetColor(vantor::Color(255, 255, 255, int(mHintAlpha)));
      g->DrawString(hint, 400 - tips->StringWidth(hint) / 2, int(mTop) + 144);
    }
  }
}

// The frame centred on the screen with the text block centred in it; the
// letters just beyond the written part fade in, ten of them.
void CDialog::DrawPage(vantor::Graphics* g, CDialogPage& page, float alpha) {
  if (alpha <= 0.0f) return;
  vantor::Image* frame = mServices.GetImage(page.mFrame);
  // A missing frame picture still lays the text out as if the frame were 600 by 160.
  const int frameWidth = frame != nullptr ? frame->GetWidth() : 600;
  const int frameHeight = frame != nullptr ? frame->GetHeight() : 160;
  DrawTinted(g, frame, float(400 - frameWidth / 2), mTop, alpha * 255.0f);
  vantor::Font* font = mServices.GetFont(CGameFont::Dialogs);
  if (font == nullptr) return;
  // Text starts 40 pixels inside a big frame and 150 inside a small one. A 600-pixel small frame
  // puts it at x = 250, wrapped at 448 pixels.
  const int left = 400 - frameWidth / 2 + (mBig ? 40 : 150);
  const int width = mBig ? frameWidth - 80 : 448;
  const std::vector<std::wstring> lines = WrapLines(font, page.mText, width);
  int baseline = int(mTop) + (frameHeight - kLineHeight * page.mLineCount) / 2 + 12;
  page.mLineCount = int(lines.size());
  const size_t shown = page.GetShownLength();
  // index counts positions in mText, so that it can be compared with the shown length.
  size_t index = 0;
  g->SetFont(font);
  for (const std::wstring& line : lines) {
    int x = left;
    for (wchar_t c : line) {
      if (index >= shown + kFadingLetters) return;
      // Written letters get full alpha, and the letters after them step down by a tenth: the first
      // gets 229/255 and the tenth gets 0. The loop returns at the eleventh.
      const int beyond = index < shown ? 0 : int(index - shown) + 1;
      const float share = float(int(255.0f - 25.5f * float(beyond))) / 255.0f;
      const std::wstring letter(1, c);
      g->SetColor(vantor::Color(255, 255, 255, int(alpha * share * 255.0f)));
      g->DrawString(letter, x, baseline);
      x += font->StringWidth(letter);
      ++index;
    }
    ++index;  // the space or break the wrap swallowed
    baseline += kLineHeight;
  }
}

CSmallDialog::CSmallDialog(CGameServices& services, CSmallDialogHost& host, int textNumber)
    : mServices(services), mHost(host), mTextNumber(textNumber), mText(services.GetText(textNumber)) {
  mServices.PlaySoundFile("sounds/interface/012_paper_show");
  // The brick help also gets the 20 arrow_9 frames, pointing from (305, 105).
  if (textNumber == kBrickHelpText) {
    mArrowFrames.clear();
    for (int n = 1; n <= 20; ++n) {
      char path[96];
      std::snprintf(path, sizeof path, "images/mainmenu/arrows/arrow_9/arrow_9_%.4i", n);
      mArrowFrames.push_back(mServices.GetImage(path));
    }
    mArrowX = 305.0f;
    mArrowY = 105.0f;
  }
}

// Unlike CDialog::SetArrow, any name is tried, and the animation restarts from its first frame.
void CSmallDialog::SetArrow(const std::string& name, float x, float y) {
  mArrowFrames.clear();
  mArrowFrame = 0.0f;
  for (int n = 1; n <= 25; ++n) {
    char path[160];
    std::snprintf(path, sizeof path, "images/mainmenu/arrows/%s/%s_%.4i", name.c_str(), name.c_str(), n);
    vantor::Image* frame = mServices.GetImage(path);
    if (frame == nullptr) break;
    mArrowFrames.push_back(frame);
  }
  mArrowX = x;
  mArrowY = y;
}

CBrick* CSmallDialog::FindHelpBrick() const {
  // Looked up again on each call, so this is none whenever the host finds no brick within 10
  // pixels of (360, 115).
  return mHost.FindBrickNear(kBrickX, kBrickY, kBrickFindRadius);
}

bool CSmallDialog::Update() {
  if (!mArrowFrames.empty()) {
    mArrowFrame += 25.0f * kTick;
    if (int(mArrowFrame) >= int(mArrowFrames.size())) mArrowFrame = 0.0f;
  }
  if (!mClosing) {
    mFrameAlpha = std::min(255.0f, mFrameAlpha + kFrameStep);
    mArrowAlpha = std::min(255.0f, mArrowAlpha + kFrameStep);
    // The glow pulses between 255 and just under 110 at 2.5 a tick, and its first rise starts from
    // 0.
    mPulse += mPulseDirection * kFrameStep;
    if (mPulse >= 255.0f) {
      mPulse = 255.0f;
      mPulseDirection = -1.0f;
    } else if (mPulse < 110.0f && mPulseDirection < 0.0f) {
      mPulseDirection = 1.0f;
    }
    mPulse = std::clamp(mPulse, 0.0f, 255.0f);
    return false;
  }
  // While closing, the arrow and glow fade first; the frame starts fading only once the arrow is
  // gone.
  mArrowAlpha = std::max(0.0f, mArrowAlpha - kFadeOutStep);
  mPulse = std::max(0.0f, mPulse - kFadeOutStep);
  // Each closing tick of the brick help lets the host run play behind it while that brick is still
  // found.
  if (mTextNumber == kBrickHelpText && FindHelpBrick() != nullptr) mHost.RunPlayBehindHelp();
  if (mArrowAlpha > 0.0f) return false;
  mFrameAlpha = std::max(0.0f, mFrameAlpha - kFadeOutStep);
  return mFrameAlpha == 0.0f;
}

void CSmallDialog::Click(int x, int y) {
  if (mClosing) return;
  if (mTextNumber != kBrickHelpText) {
    // Other helps close on any click, but only once they have fully faded in.
    if (mFrameAlpha >= 255.0f) mClosing = true;
    return;
  }
  // Clicks more than 23 pixels from (360, 115) are ignored; for example, (390, 115) is 30 away.
  if (std::hypot(float(x) - kBrickX, float(y) - kBrickY) > kBrickClickRadius) return;
  mClosing = true;
  // The host takes this as a click on the brick itself.
  if (CBrick* brick = FindHelpBrick()) mHost.ClickBrickFromHelp(*brick);
}

void CSmallDialog::Draw(vantor::Graphics* g) {
  vantor::Image* frame = mServices.GetImage("images/hud/dialogs/help_frame");
  DrawTinted(g, frame, mX, mY, mFrameAlpha);
  if (!mArrowFrames.empty()) DrawTinted(g, mArrowFrames[size_t(mArrowFrame)], mArrowX, mArrowY, mArrowAlpha);
  vantor::Font* font = mServices.GetFont(CGameFont::Dialogs);
  if (font != nullptr && mFrameAlpha > 0.0f) {
    // The text wraps with 25 pixels of margin on either side; the width is taken as 300 when the
    // frame picture is missing.
    const int width = (frame != nullptr ? frame->GetWidth() : 300) - 50;
    g->SetFont(font);
    g->SetColor(vantor::Color(255, 255, 255, int(mFrameAlpha)));
    int baseline = int(mY) + 31;
    for (const std::wstring& line : WrapLines(font, mText, width)) {
      g->DrawString(line, int(mX) + 25, baseline);
      baseline += kLineHeight;
    }
  }
  if (mTextNumber == kBrickHelpText && mPulse > 0.0f) {
    // The glow takes the pulse as its strength, along with the host's shake offsets.
    if (CBrick* brick = FindHelpBrick()) brick->DrawGlow(g, mPulse, mHost.GetHelpShakeX(), mHost.GetHelpShakeY());
  }
}

}  // namespace zorvik
