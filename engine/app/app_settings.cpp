// Settings persisted between runs, and the command line.
#include <cstdint>

#include "engine/app/vantor_app_base.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/user_folders.h"
#include "engine/util/utf8.h"

namespace vantor {

namespace {

// A new store is opened for the settings file on every read or write.
SettingsStore StoreFor(const std::string& registryKey) {
  return SettingsStore(GetSettingsFile(registryKey));
}

}  // namespace

bool VantorAppBase::SaveSettingInt(const std::string& name, int value) {
  // With no registry key nothing is stored, and every setting call returns false.
  if (mRegistryKey.empty()) return false;
  return StoreFor(mRegistryKey).WriteInteger(name, int32_t(value));
}

bool VantorAppBase::SaveSettingBool(const std::string& name, bool value) {
  return SaveSettingInt(name, value ? 1 : 0);
}

bool VantorAppBase::SaveSettingString(const std::string& name, const std::string& value) {
  if (mRegistryKey.empty()) return false;
  return StoreFor(mRegistryKey).WriteString(name, value);
}

bool VantorAppBase::LoadSettingInt(const std::string& name, int& value) {
  if (mRegistryKey.empty()) return false;
  int32_t stored = 0;
  if (!StoreFor(mRegistryKey).ReadInteger(name, stored)) return false;
  // On a failed read the value is left untouched, so callers keep their defaults.
  value = stored;
  return true;
}

bool VantorAppBase::LoadSettingBool(const std::string& name, bool& value) {
  int stored = 0;
  if (!LoadSettingInt(name, stored)) return false;
  value = stored != 0;
  return true;
}

bool VantorAppBase::LoadSettingString(const std::string& name, std::string& value) {
  if (mRegistryKey.empty()) return false;
  return StoreFor(mRegistryKey).ReadString(name, value);
}

// The RegistryKey string is read first, because every load below needs mRegistryKey.
void VantorAppBase::LoadSettings() {
  mReadFromRegistry = true;
  std::wstring key = GetString("RegistryKey", L"");
  if (!key.empty()) mRegistryKey = EncodeUtf8(key);

  int value = 0;
  // Volumes are stored as percentages, so 75 gives 0.75.
  if (LoadSettingInt("MusicVolume", value)) mMusicVolume = value / 100.0;
  if (LoadSettingInt("SfxVolume", value)) mSfxVolume = value / 100.0;
  if (LoadSettingInt("Muted", value)) mMuteCount = value;
  // 0 means windowed and any other value full screen, matching SaveSettings.
  if (LoadSettingInt("ScreenMode", value)) mIsWindowed = value == 0;
  if (LoadSettingInt("PreferredX", value)) mPreferredX = value;
  if (LoadSettingInt("PreferredY", value)) mPreferredY = value;
  if (LoadSettingInt("PreferredWidth", value)) mPreferredWidth = value;
  if (LoadSettingInt("PreferredHeight", value)) mPreferredHeight = value;
  if (LoadSettingInt("ScaleMode", value)) mScaleMode = value == 1 ? ScaleMode::WholeMultiples : ScaleMode::Fill;
  if (LoadSettingInt("CustomCursors", value)) EnableCustomCursors(value != 0);
  if (LoadSettingInt("WaitForVSync", value)) mWaitForVSync = value != 0;
  // A non-zero InProgress means the previous run never reached SaveSettings.
  if (LoadSettingInt("InProgress", value)) mLastShutdownWasGraceful = value == 0;
  // Cleared again by a clean shutdown: still 1 at the next start means this run died.
  SaveSettingInt("InProgress", 1);
}

void VantorAppBase::SaveSettings() {
  // int() truncates, so a volume of 0.759 is saved as 75.
  SaveSettingInt("MusicVolume", int(mMusicVolume * 100));
  SaveSettingInt("SfxVolume", int(mSfxVolume * 100));
  // Mutes from losing the focus are not the player's choice.
  SaveSettingInt("Muted", mMuteCount - mAutoMuteCount > 0 ? 1 : 0);
  SaveSettingInt("ScreenMode", mIsWindowed ? 0 : 1);
  SaveSettingInt("PreferredX", mPreferredX);
  SaveSettingInt("PreferredY", mPreferredY);
  SaveSettingInt("PreferredWidth", mPreferredWidth);
  SaveSettingInt("PreferredHeight", mPreferredHeight);
  SaveSettingInt("ScaleMode", int(mScaleMode));
  SaveSettingInt("CustomCursors", mCustomCursorsEnabled ? 1 : 0);
  SaveSettingInt("InProgress", 0);
  SaveSettingInt("WaitForVSync", mWaitForVSync ? 1 : 0);
}

// Joins argv into one space-separated string that ParseCommandLine splits again.
void VantorAppBase::SetCommandLine(int argc, const char* const* argv) {
  mCommandLine.clear();
  for (int i = 0; i < argc; ++i) {
    std::string argument = argv[i] != nullptr ? argv[i] : "";
    // Quoting keeps an argument with spaces in one piece through the splitting rules.
    bool quote = argument.empty() || argument.find(' ') != std::string::npos;
    if (i > 0) mCommandLine += ' ';
    mCommandLine += quote ? '"' + argument + '"' : argument;
  }
}

// Splits the text into name=value pairs. For example, -changedir="a b" -x gives ("-changedir", "a
// b") and ("-x", "").
std::vector<std::pair<std::string, std::string>> VantorAppBase::SplitCommandLine(
    const std::string& arguments) {
  std::vector<std::pair<std::string, std::string>> options;
  std::string name, value;
  bool inValue = false, quoted = false;
  auto endOption = [&] {
    // Options with an empty name are dropped, so doubled spaces and a bare "=v" produce nothing.
    if (!name.empty()) options.emplace_back(name, value);
    name.clear();
    value.clear();
    inValue = false;
  };
  for (char c : arguments) {
    if (c == '"') {
      quoted = !quoted;
      // A closing quote ends the option even when no space follows it.
      if (!quoted) endOption();
    } else if (c == ' ' && !quoted) {
      endOption();
    } else if (c == '=' && !inValue) {
      inValue = true;
    } else {
      (inValue ? value : name) += c;
    }
  }
  endOption();
  return options;
}

void VantorAppBase::ParseCommandLine() {
  ParseCommandLine(mCommandLine);
}

void VantorAppBase::ParseCommandLine(const std::string& commandLine) {
  mCommandLineParsed = true;
  size_t start = 0;
  // Skips the program name: a quoted first token up to its closing quote, otherwise up to the
  // first space.
  if (!commandLine.empty() && commandLine[0] == '"') {
    size_t close = commandLine.find('"', 1);
    start = close == std::string::npos ? commandLine.size() : close + 1;
  } else {
    size_t space = commandLine.find(' ');
    start = space == std::string::npos ? commandLine.size() : space;
  }
  for (const auto& [name, value] : SplitCommandLine(commandLine.substr(start)))
    HandleCommandLineOption(name, value);
}

void VantorAppBase::HandleCommandLineOption(const std::string& name, const std::string& value) {
  if (name == "-changedir") {
    mChangeDirTo = value;
    return;
  }
  // Demo recording and playback, the screen-saver mode and the crash test have no part in this program.
  static const char* const kQuietlyIgnored[] = {"-play",     "-playnum",     "-recnum", "-record",
                                                "-demofile", "-screensaver", "-crash"};
  // Ignored options are accepted silently, whatever their value.
  for (const char* ignored : kQuietlyIgnored)
    if (name == ignored) return;
  ShowErrorPopup(GetString("INVALID_COMMANDLINE_PARAM", L"Invalid command line parameter: ") +
                 DecodeUtf8(name));
  // Any other option shows the error and ends the process.
  EndProcess(0);
}

}  // namespace vantor
