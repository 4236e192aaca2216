// Saving several files so that a crash or a full disk at any moment leaves
// either the complete old set or the complete new set, never a mix (the
// profile files are matched by position, so a mix would scramble names).
//
// Each new file is written beside its target as "<name>.new"; once all are on
// disk a commit marker is written, and only then are the files renamed into
// place. At the next start an interrupted commit is finished when its marker
// exists and thrown away when it does not.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvik {

// The file operations a save needs; tests replace them to fail at any step.
class CSaveFileSystem {
 public:
  virtual ~CSaveFileSystem() = default;

  // Leaves the bytes durably on disk under `path` (or returns false).
  virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
  virtual bool RemoveFile(const std::string& path) = 0;
};

// Real files: atomic, flushed writes and renames that reach the disk.
std::unique_ptr<CSaveFileSystem> MakeDiskSaveFileSystem();

struct CSaveFile {
  std::string mName;  // inside the folder
  std::string mBytes;
};

// Writes the set into `folder` (created with its parents when missing). True
// when every file was replaced; false leaves the old set in place unless the
// failure came after the commit point, which the next recovery finishes.
bool CommitSaveFiles(CSaveFileSystem& files, const std::string& folder, const std::vector<CSaveFile>& set);

// Finishes or discards a save that was interrupted, and removes the temporary
// files of writes killed midway; call before reading, while no other process
// can be saving into the folder.
void RecoverSaveFiles(CSaveFileSystem& files, const std::string& folder,
                      const std::vector<std::string>& names);

// Moves a file that cannot be read out of the way under a name that is not in
// use yet ("<name>.damaged", "<name>.damaged.2", ...), so no copy is ever lost.
void SetDamagedFileAside(CSaveFileSystem& files, const std::string& path);

}  // namespace zorvik
