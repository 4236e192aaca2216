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

// This widget covers the window, so marking it dirty repaints everything
// above it: a cursor picture moves only over a frame drawn again underneath.
// An unchanged cursor, or one the display or the window system shows, costs
// nothing; but whenever something else is painted, the picture goes on top
// of it again.
void CMouseWidget::FollowFrame() {
  vantor::Point where;
  vantor::Image* image = CursorToDraw(where);
  const bool changed = image != mDrawnImage || (image != nullptr && where != mDrawnAt);
  const bool painting = mWidgetManager != nullptr && mWidgetManager->mDirty;
  if (changed || (image != nullptr && painting)) MarkDirty();
}

void CMouseWidget::Draw(vantor::Graphics*) {
  DeferOnTop(kCursorPriority);
}

void CMouseWidget::DrawOnTop(vantor::Graphics* g, int) {
  mDrawnImage = CursorToDraw(mDrawnAt);
  if (mDrawnImage != nullptr) g->DrawImage(mDrawnImage, mDrawnAt.mX, mDrawnAt.mY);
}

vantor::Image* CMouseWidget::CursorToDraw(vantor::Point& where) const {
  vantor::VantorAppBase* app = vantor::gVantorApp;
  if (app == nullptr || !app->mCustomCursorsEnabled) return nullptr;
  const int kind = app->mCursorNum;
  if (kind < 0 || kind > kLastCursorKind) return nullptr;
  vantor::Image* image = app->mCursorImages[kind];
  vantor::WidgetManager* manager = app->GetWidgetManager();
  if (image == nullptr || manager == nullptr || app->IsCursorImageShown(image)) return nullptr;
  where = vantor::Point(manager->mLastMouseX - mX - image->GetWidth() / 2,
                        manager->mLastMouseY - mY - image->GetHeight() / 2);
  return image;
}

}  // namespace zorvik
