/*
 * Implements the real clock on steady_clock, and the manual clock's sleep, which only advances
 * time and counts the call.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <thread>

namespace vantor {

uint32_t SystemClock::GetTickMs() {
  using namespace std::chrono;
  // Truncating to 32 bits makes the value wrap about every 49.7 days.
  return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ManualClock::Sleep(int ms) {
  // Zero or negative sleeps are neither counted nor added.
  if (ms <= 0) return;
  mSleepCount++;
  mSleptMs += ms;
  mNow += uint32_t(ms);
}

}  // namespace vantor
