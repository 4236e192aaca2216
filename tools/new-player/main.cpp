// zorvik-new-player NAME [--level N]
// Makes the profile NAME the current one in the save folder the game uses
// ($XDG_DATA_HOME/Zorvik), with the same name rules as the new-profile dialog,
// and with --level opens the map up to level N (the levels before it won).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/user_folders.h"
#include "engine/ui/edit_widget.h"
#include "engine/util/utf8.h"
#include "game/data/profile_store.h"
#include "game/meta/profile_dialogs.h"

namespace {

int Fail(const char* message) {
  std::fprintf(stderr, "zorvik-new-player: %s\n", message);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--level")) {
    return Fail("usage: zorvik-new-player NAME [--level N]");
  }
  const std::wstring name = vantor::DecodeUtf8(argv[1]);
  const int level = argc == 4 ? std::atoi(argv[3]) : 1;
  if (level < 1 || level > 35) return Fail("the level must be 1 to 35");
  // The letters the name entry takes, at most as many as it holds.
  vantor::EditWidget entry(1, nullptr);
  if (name.empty() || int(name.size()) > zorvik::CCreateUserDialog::kMaxNameLength) {
    return Fail("a name has 1 to 10 letters");
  }
  for (wchar_t c : name) {
    if (!entry.IsWordChar(c)) return Fail("a name holds only Latin or Cyrillic letters and '_'");
  }

  const std::filesystem::path folder = vantor::GetDataHome() / "Zorvik";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  zorvik::CProfileStore profiles(folder.string() + "/");
  profiles.LoadProfiles();
  if (profiles.ProfileExists(name)) return Fail("that profile exists already");
  profiles.CreateProfile(name);
  for (int won = 1; won < level; ++won) {
    profiles.AddMedal(std::to_string(won), "level_complete_flag");
    profiles.AdvanceLevel(won);
  }
  if (!profiles.SaveProfiles()) return Fail("the profiles could not be saved");
  std::printf("%s: profile made in %s\n", argv[1], folder.string().c_str());
  return 0;
}
