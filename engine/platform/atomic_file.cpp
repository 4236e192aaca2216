#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vantor {

namespace {

// write may store only part of the buffer or be interrupted by a signal, so the loop repeats until
// every byte is written.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr const char* TEMPORARY_SUFFIX = ".XXXXXX";
constexpr size_t TEMPORARY_LETTERS = 6;

bool IsTemporaryLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
  // mkstemp creates the file and replaces the six X's in place, so tempPath names the real file
  // afterwards.
  std::string tempPath = path + TEMPORARY_SUFFIX;
  int fd = ::mkstemp(tempPath.data());
  if (fd < 0) return false;

  bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // close runs even when writing failed, so the descriptor is not leaked; a failing close also
  // fails the save.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(tempPath.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

std::vector<std::string> FindInterruptedWrites(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string prefix = target.filename().string() + ".";
  std::vector<std::string> found;
  std::error_code error;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // An error opening or stepping through the folder just ends the scan with what was found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Example: for "save.dat" a name must be "save.dat." plus exactly six letters or digits, such
    // as "save.dat.a1B2c3".
    if (name.size() != prefix.size() + TEMPORARY_LETTERS || !name.starts_with(prefix)) continue;
    if (!std::all_of(name.begin() + static_cast<ptrdiff_t>(prefix.size()), name.end(), IsTemporaryLetter))
      continue;
    std::error_code typeError;
    // symlink_status does not follow links, so only regular files themselves are reported.
    if (std::filesystem::is_regular_file(it->symlink_status(typeError)))
      found.push_back((folder / name).string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

void RemoveInterruptedWrites(const std::string& path) {
  for (const std::string& leftover : FindInterruptedWrites(path)) ::unlink(leftover.c_str());
}

bool RenameFileDurably(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolderOf(to);
  return true;
}

}  // namespace vantor
