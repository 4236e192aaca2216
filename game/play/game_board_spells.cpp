// Spells on the board: what a coin striking a slot hands on, the spell
// buttons' clicks, and what each spell does when fired. The states in which a
// spell waits for its target are in game_board_aim.cpp, time reversal in
// game_board_rewind.cpp.
#include <algorithm>
#include <string>

#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/ui/button_widget.h"
#include "game/effects/frame_effect_list.h"
#include "game/effects/particle_manager.h"
#include "game/play/ball.h"
#include "game/play/bonus_slot.h"
#include "game/play/brick.h"
#include "game/play/game_board.h"
#include "game/play/spell_bar.h"
#include "game/play/spell_kinds.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

constexpr float kTick = 0.01f;
constexpr int kSlotPoints = 50;
// Delay between the start of one collected ball's flight and the next. With three red balls, the
// delays are 0, 0.1 and 0.2.
constexpr float kCollectSpacing = 0.1f;
// Game texts.
constexpr int kTextGroup = 41;
constexpr int kTextMightyBlow = 49;
constexpr int kTextFromBelow = 78;
// These two lines are shown one under the other when a coin strikes a spell-holding slot but the
// spell bar has no free button.
constexpr int kTextNoFreeButton1 = 80;
constexpr int kTextNoFreeButton2 = 81;
constexpr int kTextMissed = 82;
// The hammer comes down on this frame of its sequence.
constexpr int kHammerStrikeFrame = 15;
// The hammer advances 0.32 frames a tick, so the strike frame 15 is reached after about 47 ticks.
constexpr float kHammerFramesPerTick = 32.0f * kTick;
// A single strike earns the mighty-blow remark at six bricks or two ice balls.
constexpr int kMightyBricks = 6;
constexpr int kMightyIceBalls = 2;
// The special spell's announcement.
constexpr float kAnnounceX = 400.0f;
constexpr float kAnnounceY = 260.0f;
constexpr float kAnnounceTextY = 325.0f;
// The announcement text grows 0.015 a tick and moves on at 1.6, about 107 ticks. Values above 1
// still draw fully opaque, so the text holds at full strength for the last stretch.
constexpr float kAnnounceTextStep = 1.5f * kTick;
constexpr float kAnnounceTextTop = 1.6f;
// On this level only, the special-spell announcement also opens a dialog when its text peaks.
constexpr int kAddSpellDialogLevel = 6;

// Text 41 says how many balls flew at once.
std::wstring WithCount(std::wstring text, int count) {
  // Only the first "%i" is replaced. A text without one comes back unchanged.
  const size_t at = text.find(L"%i");
  if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(count));
  return text;
}

// Alpha is a fraction clamped to 255 on the way in, so 1.6 and 1.0 look the same. Nothing is drawn
// for a missing picture or a non-positive alpha. Colourising is switched off again afterwards so
// later drawing is untouched.
void DrawCentred(vantor::Graphics* g, vantor::Image* picture, float x, float y, float alpha) {
  if (picture == nullptr || alpha <= 0.0f) return;
  g->SetColorizeImages(true);
  g->SetColor(vantor::Color(255, 255, 255, int(std::min(255.0f, alpha * 255.0f))));
  g->DrawImageF(picture, x - float(picture->GetWidth()) / 2.0f, y - float(picture->GetHeight()) / 2.0f);
  g->SetColorizeImages(false);
}

}  // namespace

// Only a coin striking a slot that holds a spell hands that spell on, and only when the bar has a
// free button. Every ball, coin or not, flashes the arrow and plays the sound, and it scores
// except on boss levels.
void CGameBoard::OnSlotHit(CBall& ball, CBonusSlot& slot, const PhysicsContact& contact) {
  bool handedOn = false;
  if (ball.IsCoin() && slot.HoldsSpell()) {
    const int button = mSpellBar->FindFree();
    if (button < 0) {
      AddFloatingText(ball.GetX(), ball.GetY() + 15.0f, mServices.GetText(kTextNoFreeButton1), 0.3f, 0.0f);
      AddFloatingText(ball.GetX(), ball.GetY() + 39.0f, mServices.GetText(kTextNoFreeButton2), 0.3f, 0.0f);
    } else {
      // The spell flies from the slot's icon to the free button found above.
      LaunchSpell(slot.GetSpell(), slot.GetIconX(), slot.GetIconY(), button);
      ++mBonusesCollected;
      handedOn = true;
    }
  }
  slot.FlashArrow();
  if (!mLevel.mBossLevel) AddScore(kSlotPoints, ball.GetX(), ball.GetY());
  mServices.PlaySound(CSound::HitMetal);
  // A coin that reached the arrow from underneath earns a remark.
  if (handedOn && contact.mCount > 0 && ball.GetY() > float(contact.mContacts[0].mPosition.y)) {
    AddFloatingText(ball.GetX(), ball.GetY(), mServices.GetText(kTextFromBelow), 0.8f);
    mServices.PlaySoundFile("sounds/interface/043_uhuuu_02");
  }
}

void CGameBoard::LaunchSpell(const std::string& name, float x, float y, int buttonIndex) {
  // The trail is only worth making where it is seen.
  CParticleSystem* trail = IsCurrentScreen() ? SpawnOver("fly_bonus_particle", x, y) : nullptr;
  mSpellBar->Launch(name, x, y, buttonIndex, trail);
}

// The checks run in order: an unknown button, a closing board, a decided outcome, any state other
// than plain play, the win banner, a hidden or still-fading button, or a tutorial refusal each
// drop the click. mSpellsUsed counts only clicks that pass all of them; ShowLevelStatistics reads
// it for the level record.
void CGameBoard::OnSpellButtonClicked(int id) {
  const int index = mSpellBar->IndexOfId(id);
  if (index < 0 || mClosing || mOutcome != CLevelOutcome::None) return;
  if (mState != CBoardState::Play || IsWinBannerRunning()) return;
  if (!mSpellBar->IsShown(index) || mSpellBar->GetOpacity(index) != 255.0f) return;
  if (!OnTutorialSpellButton()) return;
  ++mSpellsUsed;
  const std::string spell = mSpellBar->GetSpell(index);
  const CMotionPoint at = mSpellBar->GetPosition(index);
  vantor::Image* picture = mServices.GetImage(SpellPicture(spell));
  // Half the picture's width is added to both coordinates. Without a picture, the burst sits at
  // the button's own position.
  const float half = picture != nullptr ? float(picture->GetWidth()) / 2.0f : 0.0f;
  SpawnOver("use_bonus", at.mX + half, at.mY + half);
  mServices.PlaySoundFile("sounds/interface/030_spell_use");
  // The button is hidden before the spell fires, because firing may change the board's state.
  mSpellBar->Hide(index);
  FireSpell(spell);
}

void CGameBoard::FireSpell(const std::string& name) {
  static const std::string kCollect = "collect_";
  // "collect_all" must be tested before the "collect_" prefix. Otherwise it would try to collect
  // the colour "all".
  if (name == "collect_all") {
    for (const char* colour : {"blue", "red", "green", "yellow"}) CollectColour(colour);
  } else if (name.rfind(kCollect, 0) == 0) {
    CollectColour(name.substr(kCollect.size()));
  } else if (name == "slowmo") {
    mSlowMotionTimer = 0.0f;
  } else if (name == "change_basket") {
    StartChangeBasket();
  } else if (name == "key") {
    // Key and hammer act later: they only switch to an aim state and cursor, and the target is
    // chosen from there.
    mState = CBoardState::KeyAim;
    mBrickField->StartLockBlinkAll();
    mServices.SetCursor(CGameCursor::Key);
  } else if (name == "hammer") {
    mState = CBoardState::HammerAim;
    mServices.SetCursor(CGameCursor::HammerSpell);
  } else if (name == "revert_time") {
    StartRewind();
  } else if (name == "slowmoboss" && mBoss) {
    mBoss->SlowDown();
  } else if (name == "freeze" && mBoss) {
    mBoss->Freeze();
    const CMotionPoint at = mBoss->GetPos();
    mEffects->AddEffect("blue", at.mX + 40.0f, at.mY + 40.0f);
  }
  // "slowmoboss" and "freeze" act on a boss; without one they are spent for
  // nothing, and so is a name the game does not know.
}

// Only balls of that kind that are not already flying, dying or removed join. An empty group plays
// nothing. In a group of two or more, only the last ball carries the count text and sound. Two
// balls get one sound; three or more get the other. A lone ball flies silently.
void CGameBoard::CollectColour(const std::string& colour) {
  std::vector<CBall*> group;
  for (auto& ball : mBalls) {
    if (ball->GetKind() == colour && !ball->IsFlying() && !ball->IsDying() && !ball->IsRemoved()) {
      group.push_back(ball.get());
    }
  }
  if (group.empty()) return;
  mServices.PlaySound(CSound::BallBang);
  const int count = int(group.size());
  for (int i = 0; i < count; ++i) {
    CBall& ball = *group[size_t(i)];
    ball.FlyTo(colour, kCollectSpacing * float(i));
    const bool last = i == count - 1 && count > 1;
    const std::string sound = count == 2 ? "sounds/interface/042_uhuuu_01" : "sounds/interface/040_wow_01";
    ball.SetGroup(float(count), last ? WithCount(mServices.GetText(kTextGroup), count) : std::wstring(),
                  last ? sound : std::string());
  }
}

void CGameBoard::QueueHammerStrike(float x, float y) {
  mHammerStrikes.push_back({x, y});
}

void CGameBoard::UpdateHammerStrikes() {
  // A strike always lands, even where the hammer's pictures are missing.
  const int frames = std::max(int(mHammerPictures.size()), kHammerStrikeFrame + 1);
  for (size_t i = 0; i < mHammerStrikes.size(); ++i) {
    CHammerStrike& strike = mHammerStrikes[i];
    strike.mFrame += kHammerFramesPerTick;
    // mStruck makes each strike hit exactly once, though its frame stays at 15 or more for several
    // ticks. The coordinates are truncated to whole numbers.
    if (int(strike.mFrame) >= kHammerStrikeFrame && !strike.mStruck) {
      strike.mStruck = true;
      HammerStrike(float(int(strike.mX)), float(int(strike.mY)));
    }
  }
  // Finished strikes are erased only after every strike has advanced this tick.
  std::erase_if(mHammerStrikes, [frames](const CHammerStrike& strike) { return int(strike.mFrame) >= frames; });
}

// A result between the two thresholds, such as three bricks and one ice ball, earns no remark at
// all. A strike that touches nothing shows the missed text.
void CGameBoard::HammerStrike(float x, float y) {
  mServices.PlaySound(CSound::HammerSpellDown);
  mEffects->AddEffect("hammer_wave", x, y);
  const int bricks = mBrickField->HammerHit(x, y);
  int iceBalls = 0;
  for (auto& ball : mBalls) {
    if (ball->HammerTest(x, y)) ++iceBalls;
  }
  if (bricks >= kMightyBricks || iceBalls >= kMightyIceBalls) {
    AddFloatingText(x, y, mServices.GetText(kTextMightyBlow), 2.0f);
    mServices.PlaySoundFile("sounds/interface/041_wow_02");
  } else if (bricks == 0 && iceBalls == 0) {
    AddFloatingText(x, y, mServices.GetText(kTextMissed), 0.3f);
  }
}

// Every slot holding the old spell is changed and gets its own particles. If no slot matches,
// nothing happens.
void CGameBoard::ReplaceSlotSpell(const std::string& oldName, const std::string& newName) {
  for (auto& slot : mSlots) {
    if (slot->GetSpell() != oldName) continue;
    slot->SetSpell(newName);
    mSlotParticles.push_back(SpawnParticles("enable_bonus_slot", slot->GetCentreX(), slot->GetCentreY()));
  }
}

// Once every padlock of the level is open, the slots that held the key get
// the level's reward spell instead, a special spell is handed out, and the
// keys still held fade away.
void CGameBoard::CheckAllLocksOpened() {
  if (mAllLocksOpened || mBrickField->AnyLockedBrick()) return;
  mAllLocksOpened = true;
  ReplaceSlotSpell("key", mLevel.mSpellNameAfterKey);
  // mSlotChange starts the held keys' fade, which UpdateKeyFade runs.
  mSlotChange = true;
  AnnounceSpecialSpell();
}

void CGameBoard::AnnounceSpecialSpell() {
  mState = CBoardState::SpecialSpell;
  mAnnouncePhase = 0;
  mAnnounceIcon = 0.0f;
  mAnnounceText = 0.0f;
  mAnnounceSystem = SpawnParticles("get_special_spell", kAnnounceX, kAnnounceY);
  mServices.PlaySoundFile("sounds/interface/036_get_special_spell");
}

// Phase 0 fades the icon in until the particle system dies or is missing. Phase 1 grows the text
// to its top and may open the level dialog. The last phase shrinks the text to zero, fires a
// second burst, sends collect_all to a free button and returns to play. With no free button, the
// special spell is not handed out.
void CGameBoard::UpdateSpecialSpell() {
  mBrickField->UpdateLockedBricks();
  switch (mAnnouncePhase) {
    case 0:
      mAnnounceIcon = std::min(1.0f, mAnnounceIcon + kTick);
      if (mAnnounceSystem == nullptr || !mParticleManager->IsAlive(mAnnounceSystem)) mAnnouncePhase = 1;
      break;
    case 1:
      mAnnounceIcon = std::min(1.0f, mAnnounceIcon + kTick);
      mAnnounceText = std::min(2.0f, mAnnounceText + kAnnounceTextStep);
      if (mAnnounceText >= kAnnounceTextTop) {
        mAnnouncePhase = 2;
        if (mLevel.mLevelNumber == kAddSpellDialogLevel) ShowDialog("data/dialogs/dialog_in_level_6_add_spell.xml");
      }
      break;
    default:
      mAnnounceText = std::max(0.0f, mAnnounceText - kAnnounceTextStep);
      if (mAnnounceText > 0.0f) break;
      mAnnounceIcon = 0.0f;
      mAnnounceSystem = nullptr;
      SpawnOver("get_special_spell_02", kAnnounceX, kAnnounceY);
      if (const int button = mSpellBar->FindFree(); button >= 0) {
        LaunchSpell("collect_all", kAnnounceX - 20.0f, kAnnounceY - 20.0f, button);
        ++mBonusesCollected;
      }
      mState = CBoardState::Play;
      break;
  }
}

void CGameBoard::UpdateKeyFade() {
  // The fade waits while time is scaled, and goes on until FadeKeys reports nothing left.
  if (!mSlotChange || mTimeScale != 1.0f) return;
  if (!mSpellBar->FadeKeys()) mSlotChange = false;
}

// The aim states exclude one another, so at most one hint is active; Count means none. The basket
// hint shows only until a basket is picked.
void CGameBoard::UpdateSpellHint() {
  CSpellHint active = CSpellHint::Count;
  if (mState == CBoardState::ChangeBasket && mPickedBasket.empty()) active = CSpellHint::ChangeBasket;
  if (mState == CBoardState::KeyAim) active = CSpellHint::Key;
  if (mState == CBoardState::HammerAim) active = CSpellHint::Hammer;
  mSpellHints.Update(active, mServices);
}

// Before the field runs: what goes on even while the field stands still.
void CGameBoard::UpdateSpellsBeforeField() {
  if (mState == CBoardState::SpecialSpell) UpdateSpecialSpell();
  if (mState == CBoardState::KeyAim) mBrickField->UpdateLockedBricks();
  if (mState == CBoardState::ChangeBasket) UpdateChangeBasket();
  UpdateHammerStrikes();
  UpdateKeyFade();
}

// Within the field's run: slots and flying spells move with the field.
void CGameBoard::UpdateSpellsInField() {
  // While the hammer is aimed, slots and flying spells stand still.
  if (mState == CBoardState::HammerAim) return;
  for (auto& slot : mSlots) {
    if (slot->Update()) {
      mSlotParticles.push_back(SpawnParticles("enable_bonus_slot", slot->GetCentreX(), slot->GetCentreY()));
    }
  }
  // The tutorial is told once per tick in which at least one flight arrived.
  if (!mSpellBar->UpdateFlights().empty()) OnTutorialSpellArrived();
}

void CGameBoard::DrawSpells(vantor::Graphics* g) const {
  mSpellBar->DrawFlying(g);
  for (const CHammerStrike& strike : mHammerStrikes) {
    const size_t frame = size_t(strike.mFrame);
    // Frames beyond the pictures, including strikes kept alive past them, draw nothing.
    if (frame < mHammerPictures.size() && mHammerPictures[frame] != nullptr) {
      g->DrawImageF(mHammerPictures[frame], strike.mX, strike.mY);
    }
  }
}

void CGameBoard::DrawSpellsOnTop(vantor::Graphics* g) const {
  if (mState == CBoardState::TimeReversal) {
    // The field running backwards shows through a cold veil.
    g->SetColor(vantor::Color(40, 80, 200, 70));
    // The veil covers the whole 800 by 600 screen.
    g->FillRect(0, 0, 800, 600);
  }
  mSpellHints.Draw(g, mServices);
  DrawCentred(g, mServices.GetImage("images/hud/buttons/collect_all"), kAnnounceX, kAnnounceY, mAnnounceIcon);
  DrawCentred(g, mServices.GetImage("images/effects/wow_text/get_special_spell_text"), kAnnounceX, kAnnounceTextY,
              mAnnounceText);
}

}  // namespace zorvik
