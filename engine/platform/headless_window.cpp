/*
 * Backs the test window with plain state: Create builds a 32-bit ARGB surface and a software
 * renderer drawing onto it, Destroy frees both, messages leave the script in posting order, and
 * waits, creations and message boxes are counted or recorded instead of reaching a display.
 */
#include "engine/platform/headless_window.h"

namespace vantor {

HeadlessWindow::~HeadlessWindow() {
  Destroy();
}

bool HeadlessWindow::Create(const WindowOptions& options, std::string& error) {
  // Freeing first lets a test call Create again without leaking the previous surface.
  Destroy();
  if (mFailNextCreate) {
    mFailNextCreate = false;
    error = "no display";
    return false;
  }
  mOptions = options;
  // The output is the back buffer's own size: what a test reads is what was drawn.
  mSurface = SDL_CreateRGBSurfaceWithFormat(0, options.mWidth, options.mHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  // With no surface, mRenderer stays null from Destroy, so the one check below covers both
  // failures.
  if (mSurface != nullptr) mRenderer = SDL_CreateSoftwareRenderer(mSurface);
  if (mRenderer == nullptr) {
    error = SDL_GetError();
    Destroy();
    return false;
  }
  mCreateCount++;
  return true;
}

void HeadlessWindow::Destroy() {
  if (mRenderer != nullptr) SDL_DestroyRenderer(mRenderer);
  if (mSurface != nullptr) SDL_FreeSurface(mSurface);
  mRenderer = nullptr;
  mSurface = nullptr;
}

bool HeadlessWindow::PollMessage(WindowMessage& out) {
  if (mScript.empty()) return false;
  out = mScript.front();
  mScript.pop_front();
  return true;
}

bool HeadlessWindow::WaitMessage(int ms, Clock& clock) {
  mWaitCount++;
  if (!mScript.empty()) return true;
  clock.Sleep(ms);
  return false;
}

void HeadlessWindow::Show(bool activate) {
  mShown = true;
}

int HeadlessWindow::ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
  mMessageBoxes.push_back(caption + ": " + text);
  return 1;
}

}  // namespace vantor
