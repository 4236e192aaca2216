/*
 * Sets up an application on a headless window and a manual clock, records each tick and each
 * presented frame with the clock time, and drives the loop in bounded steps.
 */
#include "tests/support/headless_app.h"

#include <filesystem>
#include <memory>

#include "engine/platform/user_folders.h"

namespace vantor::testing {

HeadlessApp::HeadlessApp(const std::string& registryKey) {
  auto window = std::make_unique<HeadlessWindow>();
  auto clock = std::make_unique<ManualClock>();
  // Raw pointers are kept before ownership moves into SetPlatform, so Window() and Time() can
  // still reach both objects.
  mWindow = window.get();
  mManualClock = clock.get();
  SetPlatform(std::move(window), std::move(clock));
  mProductName = "ZorvikTest";
  mRegistryKey = registryKey;
  mTitle = L"Zorvik test";
  mWidth = 800;
  mHeight = 600;
  mIsWindowed = true;
  mOnlyOneInstance = false;
  mAutoStartLoadingThread = false;
  mNoSoundNeeded = true;
  mChangeDirTo.clear();
  ParseCommandLine("zorvik");
}

void HeadlessApp::ClearSettings() {
  std::error_code error;
  if (!mRegistryKey.empty()) std::filesystem::remove(GetSettingsFile(mRegistryKey), error);
}

void HeadlessApp::UpdateTick() {
  mEvents.push_back(Event{'T', Time().GetTickMs()});
  VantorAppBase::UpdateTick();
}

bool HeadlessApp::DrawFrame() {
  bool presented = VantorAppBase::DrawFrame();
  if (presented) mEvents.push_back(Event{'D', Time().GetTickMs()});
  return presented;
}

void HeadlessApp::RunTicks(int ticks) {
  int target = mUpdateCount + ticks;
  // Progress is measured by mUpdateCount; the 100000-step limit and the shutdown check stop a loop
  // that never ticks from hanging.
  for (int steps = 0; mUpdateCount < target && steps < 100000 && !mShutdown; ++steps) StepApp(nullptr);
}

void HeadlessApp::RunFor(int ms) {
  uint32_t end = Time().GetTickMs() + uint32_t(ms);
  // The signed difference stays right when the 32-bit millisecond count wraps: with end = 5 and
  // now = 0xFFFFFFF0, int32(now - end) is negative, so stepping continues.
  for (int steps = 0; int32_t(Time().GetTickMs() - end) < 0 && steps < 100000 && !mShutdown; ++steps)
    StepApp(nullptr);
}

}  // namespace vantor::testing
