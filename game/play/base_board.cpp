#include "game/play/base_board.h"

#include "engine/app/vantor_app_base.h"
#include "game/app/image_cache.h"
#include "game/app/screen_fade.h"

namespace zorvik {

float gLevelEnd = 1.0f;

namespace {
// Below the cursor widget's pass, above every dialog's normal drawing.
constexpr int kFaderPriority = 1000;
// Particle steps per second on every board: one per update tick.
constexpr float kParticleRate = 100.0f;
}  // namespace

CBaseBoard::CBaseBoard(std::string fileName)
    : mFileName(std::move(fileName)), mParticleManager(std::make_unique<CParticleManager>(kParticleRate)) {
  CScreenFade::Get().StartFadeIn();
  gLevelEnd = 1.0f;
}

CParticleSystem* CBaseBoard::SpawnParticles(const std::string& name, float x, float y) {
  // Under a bare engine application (tools, tests) there is no image cache.
  auto* images = dynamic_cast<CImageCache*>(vantor::gVantorApp);
  vantor::Image* texture = images != nullptr ? images->GetImage("images/particles/" + name) : nullptr;
  return mParticleManager->Create("particles/" + name + ".psi", texture, x, y);
}

void CBaseBoard::Update() {
  vantor::Widget::Update();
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
