// Single-instance detection: a lock file held with flock for the life of the
// process. The lock goes with the process, so a killed run never blocks the next.
#pragma once

#include <string>

namespace vantor {

class InstanceLock final {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock "<name>.lock" in the runtime folder. False when another
  // process holds it already; true when taken or when no lock file can be made
  // at all (then nothing stops a second instance).
  bool Acquire(const std::string& name);
  void Release();

 private:
  int mFd = -1;
};

}  // namespace vantor
