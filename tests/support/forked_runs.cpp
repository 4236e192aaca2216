#include "tests/support/forked_runs.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace zorvik_test {

namespace {

constexpr int CANNOT_TRACE = 77;
constexpr int SYSCALL_STOP = SIGTRAP | 0x80;  // with PTRACE_O_TRACESYSGOOD

// The peak resident size in KiB, or -1.
long ReadPeakKiB() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long peak = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
  }
  std::fclose(status);
  return peak;
}

// Sets the peak back to the present size; false where the system cannot.
bool ResetPeak() {
  std::FILE* refs = std::fopen("/proc/self/clear_refs", "w");
  if (refs == nullptr) return false;
  const bool written = std::fputs("5", refs) >= 0;
  return std::fclose(refs) == 0 && written;
}

// Calls that change no file: killing as one is entered leaves what killing
// as the next call is entered does, so they are passed over (the sanitizers
// make many of them).
bool OnlyTouchesMemory(uint64_t call) {
  switch (call) {
    case SYS_mmap:
    case SYS_munmap:
    case SYS_mremap:
    case SYS_mprotect:
    case SYS_madvise:
    case SYS_brk:
      return true;
    default:
      return false;
  }
}

}  // namespace

long PeakMemoryGrowthKiB(const std::function<void()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    long growth = -1;
    if (ResetPeak()) {
      const long before = ReadPeakKiB();
      work();
      const long after = ReadPeakKiB();
      if (before >= 0 && after >= 0) growth = after - before;
    }
    const bool sent = ::write(channel[1], &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  long growth = -1;
  if (child < 0 || ::read(channel[0], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth))
    growth = -1;
  ::close(channel[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

int KillAtEverySystemCall(const std::function<void()>& setUp, const std::function<void()>& prepare,
                          const std::function<void()>& step, const std::function<void(bool killed)>& check) {
  for (int killAt = 1;; ++killAt) {
    setUp();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(CANNOT_TRACE);
      prepare();
      ::raise(SIGSTOP);  // from here on every system call counts
      step();
      ::_exit(0);
    }
    if (child < 0) return -1;

    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) return -1;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    // Killing as a call is entered also covers the moment after the call
    // before it, so the stops on leaving a call need no kill of their own.
    int entries = 0;
    int pendingSignal = 0;
    bool killed = false;
    for (;;) {
      ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pendingSignal)));
      pendingSignal = 0;
      ::waitpid(child, &status, 0);
      if (WIFEXITED(status) || WIFSIGNALED(status)) break;
      if (WSTOPSIG(status) != SYSCALL_STOP) {
        pendingSignal = WSTOPSIG(status);  // an ordinary signal: pass it on
        continue;
      }
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info);
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY && !OnlyTouchesMemory(info.entry.nr) && ++entries == killAt) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        killed = true;
        break;
      }
    }
    check(killed);
    if (!killed) return killAt - 1;
  }
}

int KillAtRandomMoments(int runs, unsigned seed, int maxPauseMicroseconds, const std::function<void()>& prepare,
                        const std::function<void()>& loop, const std::function<void()>& check) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause(0, maxPauseMicroseconds);
  int killed = 0;
  for (int run = 0; run < runs; ++run) {
    int ready[2];
    if (::pipe(ready) != 0) return killed;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      prepare();
      const char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
      loop();
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (started) ::usleep(static_cast<useconds_t>(pause(random)));
    if (child > 0) {
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      if (started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killed;
    }
    check();
  }
  return killed;
}

}  // namespace zorvik_test
