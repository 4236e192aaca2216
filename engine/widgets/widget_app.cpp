/*
 * Keeps the process-wide installed WidgetApp and finds the application for a widget, preferring
 * the one its manager holds. It also routes cursor requests there.
 */
#include "engine/widgets/widget_app.h"

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_manager.h"

namespace vantor {

namespace {

WidgetApp* gInstalledApp = nullptr;

}  // namespace

void InstallWidgetApp(WidgetApp* app) {
  gInstalledApp = app;
}

void UninstallWidgetApp(WidgetApp* app) {
  if (gInstalledApp == app) gInstalledApp = nullptr;
}

WidgetApp* GetInstalledWidgetApp() {
  return gInstalledApp;
}

WidgetApp* AppOf(const Widget& widget) {
  return widget.mWidgetManager != nullptr ? widget.mWidgetManager->mApp : gInstalledApp;
}

void SetAppCursor(const Widget& widget, int kind) {
  // With no application, the cursor request is dropped.
  if (WidgetApp* app = AppOf(widget)) app->SetCursor(kind);
}

}  // namespace vantor
