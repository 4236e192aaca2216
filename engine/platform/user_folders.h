// Where per-user files live: the XDG base folders, with their usual defaults
// when the variables are unset or not absolute.
#pragma once

#include <filesystem>
#include <string>

namespace vantor {

// $XDG_CONFIG_HOME, else ~/.config
std::filesystem::path GetConfigHome();
// $XDG_DATA_HOME, else ~/.local/share
std::filesystem::path GetDataHome();
// $XDG_RUNTIME_DIR, else the temporary folder
std::filesystem::path GetRuntimeFolder();

// The settings file of a registry key: <config home>/<key>/settings.ini.
// Backslashes in the key become folder separators.
std::filesystem::path GetSettingsFile(const std::string& registryKey);

// The folder of the executable that is running, empty when unknown.
std::filesystem::path GetExecutableFolder();

}  // namespace vantor
