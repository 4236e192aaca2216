// An application on the headless platform for tests: a scripted window, a
// clock that moves only when told (or when the loop sleeps), and a record of
// ticks, frames, shutdowns and process exits instead of real ones.
#pragma once

#include <string>
#include <vector>

#include "engine/app/vantor_app_base.h"
#include "engine/platform/clock.h"
#include "engine/platform/headless_window.h"

namespace vantor::testing {

class HeadlessApp : public VantorAppBase {
 public:
  struct Event {
    char mKind;  // 'T' tick, 'D' drawn frame
    uint32_t mTime;
  };

  // registryKey: a key of the test's own, so parallel tests never share a settings file.
  explicit HeadlessApp(const std::string& registryKey = "");

  HeadlessWindow& Window() { return *mWindow; }
  ManualClock& Time() { return *mManualClock; }

  // Steps the loop until `ticks` more ticks have run (or a step limit is hit).
  void RunTicks(int ticks);
  // Steps the loop until the clock has moved `ms` further.
  void RunFor(int ms);
  // Deletes the settings file of the registry key.
  void ClearSettings();

  void UpdateTick() override;
  bool DrawFrame() override;
  void OnShutdown() override { mShutdownCount++; }
  void EndProcess(int exitCode) override { mExitCodes.push_back(exitCode); }

  std::vector<Event> mEvents;
  int mShutdownCount = 0;
  std::vector<int> mExitCodes;

 private:
  HeadlessWindow* mWindow;
  ManualClock* mManualClock;
};

}  // namespace vantor::testing
