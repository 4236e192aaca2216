// The millisecond clock and sleep the main loop times itself with. Tests use a
// manual clock so that every timing rule can be checked exactly and fast.
#pragma once

#include <atomic>
#include <cstdint>

namespace vantor {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed point; wraps like a 32-bit tick counter.
  virtual uint32_t GetTickMs() = 0;
  virtual void Sleep(int ms) = 0;
};

class SystemClock final : public Clock {
 public:
  uint32_t GetTickMs() override;
  void Sleep(int ms) override;
};

// Time moves only when told: Advance, or a Sleep (which returns at once having
// moved the clock by the time asked for).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(uint32_t start = 1000) : mNow(start) {}
  uint32_t GetTickMs() override { return mNow.load(); }
  void Sleep(int ms) override;
  void Advance(int ms) { mNow += uint32_t(ms); }

  int GetSleepCount() const { return mSleepCount.load(); }
  int GetSleptMs() const { return mSleptMs.load(); }

 private:
  std::atomic<uint32_t> mNow;
  std::atomic<int> mSleepCount{0};
  std::atomic<int> mSleptMs{0};
};

}  // namespace vantor
