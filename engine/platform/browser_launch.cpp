/*
 * Starts xdg-open through posix_spawnp, which searches PATH, with the address as its only
 * argument. A detached thread waits for the child so that no zombie remains.
 */
#include "engine/platform/browser_launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace vantor {

bool LaunchBrowser(const std::string& url) {
  pid_t pid = 0;
  char program[] = "xdg-open";
  // Copied because argv needs non-const char pointers.
  std::string argument = url;
  char* argv[] = {program, argument.data(), nullptr};
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace vantor
