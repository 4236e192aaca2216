#include "game/app/mouse_widget.h"

#include "engine/app/vantor_app_base.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/widgets/widget_manager.h"

namespace zorvik {

namespace {
// Above the screen fader, so the cursor stays visible while a screen fades.
constexpr int kCursorPriority = 2000;
constexpr int kLastCursorKind = 12;
}  // namespace

CMouseWidget::CMouseWidget() {
  mMouseVisible = false;
}

// The cursor moves without the screen changing, so the widget repaints
// every tick.
void CMouseWidget::Update() {
  vantor::Widget::Update();
  MarkDirty();
}

void CMouseWidget::Draw(vantor::Graphics*) {
  DeferOnTop(kCursorPriority);
}

void CMouseWidget::DrawOnTop(vantor::Graphics* g, int) {
  vantor::VantorAppBase* app = vantor::gVantorApp;
  if (app == nullptr || !app->mCustomCursorsEnabled) return;
  const int kind = app->mCursorNum;
  if (kind < 0 || kind > kLastCursorKind) return;
  vantor::Image* image = app->mCursorImages[kind];
  vantor::WidgetManager* manager = app->GetWidgetManager();
  if (image == nullptr || manager == nullptr) return;
  // Where the display already shows this picture as its cursor, drawing it
  // into the frame as well would show it twice.
  if (app->GetSoftwareCursorImage() == image) return;
  g->DrawImage(image, manager->mLastMouseX - mX - image->GetWidth() / 2,
               manager->mLastMouseY - mY - image->GetHeight() / 2);
}

}  // namespace zorvik
