/*
 * Acquire opens or creates the lock file and tries a non-blocking exclusive flock on it; closing
 * the descriptor in Release or the destructor drops the lock.
 */
#include "engine/platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/user_folders.h"

namespace vantor {

InstanceLock::~InstanceLock() {
  Release();
}

bool InstanceLock::Acquire(const std::string& name) {
  Release();
  std::string safe;
  for (char c : name) safe += (c == '/' || c == '\\') ? '_' : c;
  std::filesystem::path file = GetRuntimeFolder() / (safe + ".lock");
  mFd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (mFd < 0) return true;
  if (flock(mFd, LOCK_EX | LOCK_NB) == 0) return true;
  // Only EWOULDBLOCK means another process holds it; any other flock error counts as taken.
  bool held = errno == EWOULDBLOCK;
  close(mFd);
  mFd = -1;
  return !held;
}

void InstanceLock::Release() {
  if (mFd >= 0) close(mFd);
  mFd = -1;
}

}  // namespace vantor
