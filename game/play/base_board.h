// The base of every full-screen screen (menu, map, stories, hall of fame, the
// loading screen and the game board): a widget with its data file name that
// fades in from black when it is built and keeps the fader over everything.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/button_listener.h"
#include "engine/widgets/widget.h"
#include "game/effects/particle_manager.h"

namespace zorvik {

// Lowered by the game board while its win banner runs; the bees read it.
extern float gLevelEnd;

class CGameServices;

class CBaseBoard : public vantor::Widget, public vantor::ButtonListener {
 public:
  CBaseBoard(std::string fileName, CGameServices& services);
  ~CBaseBoard() override = default;

  const std::string& GetFileName() const { return mFileName; }
  CGameServices& GetServices() const { return mServices; }
  CParticleManager& GetParticleManager() { return *mParticleManager; }
  // Starts the particle system "particles/<name>.psi" with the picture
  // "images/particles/<name>" at (x, y); none when the board holds its maximum.
  CParticleSystem* SpawnParticles(const std::string& name, float x, float y);

  void Update() override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  // Queues the fader's on-top pass before the board's own drawing, so that
  // boards overriding Draw need not remember to.
  void DrawTree(vantor::ModalFlags* flags, vantor::Graphics* g) override;

  // Set while a dialog holds the board still (the spell book on the game board).
  bool IsPaused() const { return mPaused; }
  void SetPaused(bool paused) { mPaused = paused; }

  // Called on the current board when the options or the credits dialog closes.
  virtual void OnOptionsClosed() {}
  virtual void OnCreditsClosed() {}

 protected:
  std::string mFileName;
  CGameServices& mServices;
  bool mPaused = false;
  std::unique_ptr<CParticleManager> mParticleManager;
};

}  // namespace zorvik
