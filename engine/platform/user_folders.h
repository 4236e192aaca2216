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

// Where an application's files are looked for by default: the executable's
// own folder when it holds them (a build tree, an unpacked copy), else the
// shared data folder of an installation beside it ("<prefix>/bin/x" reads
// "<prefix>/share/<name>"). `holds` names a file or folder that must exist.
std::filesystem::path FindApplicationFolder(const std::filesystem::path& executableFolder, const std::string& name,
                                            const std::string& holds);

}  // namespace vantor
