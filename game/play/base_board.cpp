/*
 * Sets up each full-screen board with its own particle manager, stepped 100 times a second.
 * Construction starts a fade-in of the shared fader; Update steps that fader, and it is drawn in
 * the on-top pass that DrawTree queues at priority 1000.
 */
#include "game/play/base_board.h"

#include "engine/app/vantor_app_base.h"
#include "game/effects/screen_fade.h"
#include "game/services/game_services.h"

namespace zorvik {

float gLevelEnd = 1.0f;

namespace {
// Below the cursor widget's pass, above every dialog's normal drawing.
constexpr int kFaderPriority = 1000;
// Particle steps per second on every board: one per update tick.
constexpr float kParticleRate = 100.0f;
}  // namespace

CBaseBoard::CBaseBoard(std::string fileName, CGameServices& services)
    : mFileName(std::move(fileName)), mServices(services), mParticleManager(std::make_unique<CParticleManager>(kParticleRate)) {
  CScreenFade::Get().StartFadeIn();
  // Each new board resets gLevelEnd to 1, undoing any lowering left by an earlier board.
  gLevelEnd = 1.0f;
}

CParticleSystem* CBaseBoard::SpawnParticles(const std::string& name, float x, float y) {
  return mParticleManager->Spawn(mServices, name, x, y);
}

void CBaseBoard::Update() {
  vantor::Widget::Update();
  // The fader steps only while the app is active or absent, and a running fade keeps the board
  // redrawing.
  if (vantor::gVantorApp == nullptr || vantor::gVantorApp->mActive) {
    CScreenFade& fade = CScreenFade::Get();
    if (!fade.IsIdle()) MarkDirty();
    fade.Update();
  }
}

void CBaseBoard::DrawTree(vantor::ModalFlags* flags, vantor::Graphics* g) {
  DeferOnTop(kFaderPriority);
  vantor::Widget::DrawTree(flags, g);
}

void CBaseBoard::DrawOnTop(vantor::Graphics* g, int priority) {
  if (priority == kFaderPriority) CScreenFade::Get().Draw(g);
}

}  // namespace zorvik
