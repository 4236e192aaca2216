// The application a widget works for: the one its manager belongs to, else the
// process's application (a widget not yet in a tree).
#pragma once

#include "engine/app/vantor_app_base.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

inline VantorAppBase* AppOf(const Widget& widget) {
  return widget.mWidgetManager != nullptr ? widget.mWidgetManager->mApp : gVantorApp;
}

inline void SetAppCursor(const Widget& widget, int kind) {
  if (VantorAppBase* app = AppOf(widget)) app->SetCursor(kind);
}

}  // namespace vantor
