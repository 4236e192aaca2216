// The profile store's files: the input's parts are "profiles.xml",
// "profiles.names", "best_results.dat" and the backup "profiles.xml.bak".
// What loads is saved and loaded again: a save must keep every profile.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/profile_store.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = zorvik_fuzz::ScratchFolder() / "profiles";
  std::filesystem::remove_all(folder);
  const std::vector<std::string_view> parts = zorvik_fuzz::SplitParts(zorvik_fuzz::AsText(data, size), 4);
  const char* names[] = {"profiles.xml", "profiles.names", "best_results.dat", "profiles.xml.bak"};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].empty()) zorvik_fuzz::WriteScratchFile(std::string("profiles/") + names[i], parts[i]);
  }

  zorvik::CProfileStore store(folder.string());
  store.LoadProfiles();
  const int count = store.GetProfileCount();
  for (int i = 0; i < count; ++i) store.GetProfile(i);
  if (store.GetCurrentProfile()) {
    store.GetTotalScore();
    store.GetCurrentLevelFile();
    store.CountMedal("gold");
    store.HasMedal(1, "gold");
  }
  for (const char* table : {"small", "medium", "big"}) store.GetSurvivalTable(table);
  if (!store.SaveProfiles()) return 0;

  zorvik::CProfileStore again(folder.string());
  again.LoadProfiles();
  if (again.GetProfileCount() != count) std::abort();
  return 0;
}
