#include "game/data/save_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/atomic_file.h"

namespace zorvik {

namespace {

constexpr const char* kCommitMarker = "save.commit";
constexpr const char* kPendingSuffix = ".new";

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}

class CDiskSaveFileSystem final : public CSaveFileSystem {
 public:
  bool WriteFile(const std::string& path, std::string_view bytes) override {
    return vantor::WriteFileAtomically(path, bytes);
  }

  bool RenameFile(const std::string& from, const std::string& to) override {
    return vantor::RenameFileDurably(from, to);
  }

  bool RemoveFile(const std::string& path) override {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
  }
};

void RemovePending(CSaveFileSystem& files, const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::string pending = InFolder(folder, name + kPendingSuffix);
    if (std::filesystem::exists(pending)) files.RemoveFile(pending);
  }
}

// A write killed before its rename leaves its temporary file beside the
// pending file or the marker; nothing would ever remove it otherwise.
void RemoveInterruptedWrites(CSaveFileSystem& files, const std::string& folder,
                             const std::vector<std::string>& names) {
  std::vector<std::string> targets{InFolder(folder, kCommitMarker)};
  for (const std::string& name : names) targets.push_back(InFolder(folder, name + kPendingSuffix));
  for (const std::string& target : targets) {
    for (const std::string& leftover : vantor::FindInterruptedWrites(target)) files.RemoveFile(leftover);
  }
}

}  // namespace

std::unique_ptr<CSaveFileSystem> MakeDiskSaveFileSystem() {
  return std::make_unique<CDiskSaveFileSystem>();
}

bool CommitSaveFiles(CSaveFileSystem& files, const std::string& folder, const std::vector<CSaveFile>& set) {
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
  }
  std::vector<std::string> names;
  std::string marker;
  for (const CSaveFile& file : set) {
    names.push_back(file.mName);
    marker += file.mName + "\n";
  }

  // A commit left unfinished by a failed rename earlier in this run comes
  // first, or a failure below could strand it half done.
  RecoverSaveFiles(files, folder, names);

  // Until the marker is on disk the old set is the saved state.
  for (const CSaveFile& file : set) {
    if (!files.WriteFile(InFolder(folder, file.mName + kPendingSuffix), file.mBytes)) {
      RemovePending(files, folder, names);
      return false;
    }
  }
  const std::string markerPath = InFolder(folder, kCommitMarker);
  if (!files.WriteFile(markerPath, marker)) {
    RemovePending(files, folder, names);
    return false;
  }

  // From here on the new set is the saved state; whatever is left undone here
  // is finished by RecoverSaveFiles.
  for (const std::string& name : names) {
    if (!files.RenameFile(InFolder(folder, name + kPendingSuffix), InFolder(folder, name))) return false;
  }
  return files.RemoveFile(markerPath);
}

void RecoverSaveFiles(CSaveFileSystem& files, const std::string& folder,
                      const std::vector<std::string>& names) {
  RemoveInterruptedWrites(files, folder, names);
  const std::string markerPath = InFolder(folder, kCommitMarker);
  std::ifstream markerFile(markerPath, std::ios::binary);
  if (!markerFile) {
    RemovePending(files, folder, names);
    return;
  }
  std::stringstream content;
  content << markerFile.rdbuf();
  markerFile.close();

  std::string name;
  bool finished = true;
  while (std::getline(content, name)) {
    if (name.empty()) continue;
    std::string pending = InFolder(folder, name + kPendingSuffix);
    if (std::filesystem::exists(pending) && !files.RenameFile(pending, InFolder(folder, name)))
      finished = false;
  }
  // Keep the marker while a rename is still owed, so the next start retries.
  if (finished) files.RemoveFile(markerPath);
}

void SetDamagedFileAside(CSaveFileSystem& files, const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
  files.RenameFile(path, aside);
}

}  // namespace zorvik
