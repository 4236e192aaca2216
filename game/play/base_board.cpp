#include "game/play/base_board.h"

#include "engine/app/vantor_app_base.h"
#include "game/app/screen_fade.h"

namespace zorvik {

float gLevelEnd = 1.0f;

namespace {
// Below the cursor widget's pass, above every dialog's normal drawing.
constexpr int kFaderPriority = 1000;
}  // namespace

CBaseBoard::CBaseBoard(std::string fileName) : mFileName(std::move(fileName)) {
  CScreenFade::Get().StartFadeIn();
  gLevelEnd = 1.0f;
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
