/*
 * Resolves per-user folders from the XDG variables, using a variable only when it holds an
 * absolute path. The defaults are based on the home folder, taken from HOME and then from the
 * password database. It also maps registry-style keys to settings files and locates the running
 * executable and its data folder.
 */
#include "engine/platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vantor {

namespace {

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  // A relative HOME is ignored, like a relative XDG variable.
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? std::filesystem::path(entry->pw_dir)
                                                      : std::filesystem::temp_directory_path();
}

// The XDG rule: a relative path in the variable is invalid and is ignored.
std::filesystem::path FromEnvironment(const char* variable, const std::filesystem::path& fallback) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  return fallback;
}

}  // namespace

std::filesystem::path GetConfigHome() {
  return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config");
}

std::filesystem::path GetDataHome() {
  return FromEnvironment("XDG_DATA_HOME", Home() / ".local" / "share");
}

std::filesystem::path GetRuntimeFolder() {
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  // If no temporary folder can be found, the runtime default is /tmp.
  return FromEnvironment("XDG_RUNTIME_DIR", error ? std::filesystem::path("/tmp") : temp);
}

std::filesystem::path GetSettingsFile(const std::string& registryKey) {
  std::filesystem::path folder = GetConfigHome();
  std::string part;
  // The appended backslash flushes the last part. Empty, "." and ".." parts are dropped, so
  // "A\..\B\\C" gives <config>/A/B/C/settings.ini.
  for (char c : registryKey + '\\') {
    if (c != '\\') {
      part += c;
      continue;
    }
    // Never climb out of the config folder, whatever the key says.
    if (!part.empty() && part != "." && part != "..") folder /= part;
    part.clear();
  }
  return folder / "settings.ini";
}

std::filesystem::path GetExecutableFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path FindApplicationFolder(const std::filesystem::path& executableFolder, const std::string& name,
                                            const std::string& holds) {
  std::error_code error;
  if (executableFolder.empty() || std::filesystem::exists(executableFolder / holds, error)) return executableFolder;
  // With "/usr/bin" and name "game", this looks in "/usr/share/game".
  const std::filesystem::path installed = executableFolder.parent_path() / "share" / name;
  if (std::filesystem::exists(installed / holds, error)) return installed;
  return executableFolder;
}

}  // namespace vantor
