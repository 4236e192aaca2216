// The row of spell buttons at the bottom of the screen and the spell icons
// flying towards it. A button is free while it is hidden and no flying icon
// is heading for it; a flying icon reserves its button from the moment it
// leaves the slot, so two spells won quickly fill two buttons in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/level_desc.h"
#include "game/effects/motion_helpers.h"

namespace vantor {
class ButtonListener;
class Graphics;
class Image;
class WidgetContainer;
}  // namespace vantor

namespace zorvik {

class CGameServices;
class CParticleManager;
class CParticleSystem;
class CSpellButton;
class CStateHash;

// Button i of the row answers to this id.
inline constexpr int kFirstSpellButtonId = 2;

struct CFlyingSpell {
  int mTarget = 0;
  std::string mSpell;
  vantor::Image* mPicture = nullptr;
  float mX = 0.0f;  // top left of the picture
  float mY = 0.0f;
  float mTargetX = 0.0f;
  float mTargetY = 0.0f;
  CParticleSystem* mTrail = nullptr;  // the manager's; asked about before use
};

class CSpellBar final {
 public:
  static constexpr float kFlightStep = 5.0f;  // pixels per tick

  CSpellBar(CGameServices& services, CParticleManager& particles, BoardSize size, vantor::ButtonListener* listener);
  ~CSpellBar();
  CSpellBar(const CSpellBar&) = delete;
  CSpellBar& operator=(const CSpellBar&) = delete;

  // The buttons become children of the board while it is on screen.
  void AttachTo(vantor::WidgetContainer& parent);
  void DetachFrom(vantor::WidgetContainer& parent);

  int GetCount() const { return int(mButtons.size()); }
  // Button index of a button id, or -1.
  int IndexOfId(int id) const;
  // The lowest free button, or -1.
  int FindFree() const;
  // Where the button stands in the row (before any slide or shake).
  CMotionPoint GetPosition(int index) const;
  // The row moves with the bonus panel as it slides and with the shake.
  void Follow(float dx, float dy);

  // A spell icon leaves (x, y) for the button; trail may be none.
  void Launch(const std::string& spell, float x, float y, int index, CParticleSystem* trail);
  // One tick of every flight; the spells that arrived, in arrival order, are
  // in the buttons when it returns.
  std::vector<std::string> UpdateFlights();
  bool AnyFlying() const { return !mFlying.empty(); }
  const std::vector<CFlyingSpell>& GetFlying() const { return mFlying; }

  // Shows the spell in the button ("empty" changes nothing).
  void Give(const std::string& spell, int index);
  // Fired: hidden, its name kept until it is filled again.
  void Hide(int index);
  bool IsShown(int index) const;
  const std::string& GetSpell(int index) const;
  float GetOpacity(int index) const;
  // Keys left in buttons fade by 255 x 0.01 a tick and go; whether any is
  // still shown.
  bool FadeKeys();

  void DrawFlying(vantor::Graphics* g) const;
  void AddToHash(CStateHash& hash) const;

 private:
  struct Button {
    std::unique_ptr<CSpellButton> mWidget;
    CMotionPoint mPlace;
    std::string mSpell;
    bool mShown = false;
    float mOpacity = 255.0f;
  };

  bool IsHeadedFor(int index) const;
  void ShowButton(Button& button, bool shown);

  CGameServices& mServices;
  CParticleManager& mParticles;
  std::vector<Button> mButtons;
  std::vector<CFlyingSpell> mFlying;
};

}  // namespace zorvik
