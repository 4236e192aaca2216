// The settings file: every value the game reads and a sub-key; then a write
// of another value, which must leave all of them reading as before.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/settings_store.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zorvik_fuzz::WriteScratchFile("settings.ini", zorvik_fuzz::AsText(data, size));
  vantor::SettingsStore store(path);
  auto readAll = [&store] {
    std::string values;
    for (const char* name : {"MusicVolume", "SfxVolume", "Muted", "ScreenMode", "PreferredX", "PreferredY",
                             "CustomCursors", "WaitForVSync", "InProgress", "Sub\\Key\\Value"}) {
      int32_t number = 0;
      std::string text;
      if (store.ReadInteger(name, number)) values += name + std::string("=") + std::to_string(number) + "\n";
      if (store.ReadString(name, text)) values += name + std::string(":") + text + "\n";
    }
    return values;
  };
  const std::string before = readAll();
  if (!store.WriteInteger("Fuzz\\Written", 7)) return 0;
  int32_t written = 0;
  if (readAll() != before || !store.ReadInteger("Fuzz\\Written", written) || written != 7) std::abort();
  return 0;
}
