/*
 * Implements the disk side of the pak file functions on POSIX: names written with backslashes or
 * in the wrong case are mapped to real paths, opened files are wrapped in PakFile handles over
 * stdio, and searches read a whole folder, keep the entries matching a case-insensitive wildcard
 * and sort them by name. MapDiskPath is the shared step; DiskOpen and DiskFindFirst call it before
 * touching the file system, and DiskFindNext walks the sorted list that DiskFindFirst stored.
 */
#include "engine/pak/pak_disk.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "engine/pak/pak_format.h"

namespace vantor {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of `folder` that equals `component` ignoring case, or "" when
// there is none. Name order makes the choice repeatable when several match.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& component) {
  // An empty folder means a relative first component, which is looked up in the current directory.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    // Among case-insensitive matches the smallest name in byte order wins, e.g. with Tube.png and
    // tube.png present, Tube.png is chosen because 'T' sorts before 't'.
    if (::strcasecmp(entry->d_name, component.c_str()) == 0 && (best.empty() || best > entry->d_name)) {
      best = entry->d_name;
    }
  }
  ::closedir(dir);
  return best;
}

std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end = path.find_first_of("/\\", pos);
    if (end == std::string_view::npos) end = path.size();
    // Empty pieces between separators are skipped, so a//b yields just a and b.
    if (end > pos) parts.emplace_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

uint64_t ToPakFileTime(const timespec& time) {
  return UnixToPakFileTime(time.tv_sec, time.tv_nsec);
}

}  // namespace

std::string MapDiskPath(std::string_view name) {
  // trailingSeparator needs more than one character so that the lone name "/" does not become
  // "//".
  const bool absolute = !name.empty() && (name.front() == '/' || name.front() == '\\');
  const bool trailingSeparator = name.size() > 1 && (name.back() == '/' || name.back() == '\\');
  std::string path = absolute ? "/" : "";
  bool matching = true;
  bool first = true;
  for (const std::string& component : SplitComponents(name)) {
    // folder is the path before this component's separator is added, so the directory is searched
    // without a trailing slash.
    const std::string folder = path;
    if (!first) path += '/';
    first = false;
    std::string chosen = component;
    // Once a component fails to match, matching stays off, so later components are not searched
    // for inside a folder that does not exist; "." and ".." are always kept as written.
    if (matching && component != "." && component != ".." && !Exists(path + component)) {
      chosen = FindEntryIgnoringCase(folder, component);
      if (chosen.empty()) {
        chosen = component;
        matching = false;
      }
    }
    path += chosen;
  }
  if (trailingSeparator) path += '/';
  return path;
}

PakFile* DiskOpen(const char* name, const char* mode) {
  // Mapped even for writes: a "\\" left in the name would make a new file
  // with that character in its name instead of one inside the folder.
  std::FILE* file = std::fopen(MapDiskPath(name).c_str(), mode);
  if (file == nullptr) return nullptr;
  // A folder opens for reading on Linux and then reports a size of nearly
  // 2^63; a pipe or device never ends. Only plain files are the game's files.
  struct stat info;
  if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  // The handle owns the FILE; DiskClose closes it and deletes the handle.
  auto* handle = new PakFile;
  handle->mDisk = file;
  return handle;
}

int DiskClose(PakFile* file) {
  int result = std::fclose(file->mDisk);
  delete file;
  return result;
}

int DiskSeek(PakFile* file, long offset, int origin) {
  return std::fseek(file->mDisk, offset, origin);
}

long DiskTell(PakFile* file) {
  return std::ftell(file->mDisk);
}

size_t DiskRead(void* buffer, size_t elementSize, size_t count, PakFile* file) {
  return std::fread(buffer, elementSize, count, file->mDisk);
}

// Text read from the disk matches the same text read from an archive, which
// drops carriage returns.
int DiskGetc(PakFile* file) {
  int c;
  do {
    c = std::fgetc(file->mDisk);
  } while (c == '\r');
  return c;
}

int DiskUngetc(int character, PakFile* file) {
  return std::ungetc(character, file->mDisk);
}

// Reads like fgets through DiskGetc, so carriage returns are dropped: at most length - 1
// characters, stopping after a newline, and null only when the end comes before any character.
// With length 1 it stores just the terminator and returns buffer.
char* DiskGets(char* buffer, int length, PakFile* file) {
  if (length <= 0) return nullptr;
  int used = 0;
  while (used < length - 1) {
    int c = DiskGetc(file);
    if (c == EOF) break;
    buffer[used++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (used == 0 && length > 1) return nullptr;
  buffer[used] = '\0';
  return buffer;
}

bool DiskEof(PakFile* file) {
  return std::feof(file->mDisk) != 0;
}

PakFind* DiskFindFirst(const char* pattern, PakFindData* data) {
  const std::string_view text(pattern);
  const size_t split = text.find_last_of("/\\");
  const std::string folder =
      split == std::string_view::npos ? "." : MapDiskPath(text.substr(0, split == 0 ? 1 : split));
  std::string namePattern(split == std::string_view::npos ? text : text.substr(split + 1));
  if (namePattern == "*.*") namePattern = "*";  // the Windows spelling of "everything"

  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return nullptr;
  std::vector<PakFindData> matches;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || ::fnmatch(namePattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) {
      continue;
    }
    struct stat info;
    // Entries that cannot be stat'ed are left out of the results.
    if (::stat((folder + "/" + name).c_str(), &info) != 0) continue;
    PakFindData found;
    found.mFileName = name;
    found.mSize = static_cast<uint64_t>(info.st_size);
    found.mCreationTime = ToPakFileTime(info.st_ctim);
    found.mLastAccessTime = ToPakFileTime(info.st_atim);
    found.mLastWriteTime = ToPakFileTime(info.st_mtim);
    found.mIsDirectory = S_ISDIR(info.st_mode);
    found.mIsHidden = name[0] == '.';
    matches.push_back(std::move(found));
  }
  ::closedir(dir);
  if (matches.empty()) return nullptr;

  std::sort(matches.begin(), matches.end(),
            [](const PakFindData& a, const PakFindData& b) { return a.mFileName < b.mFileName; });
  auto* find = new PakFind;
  find->mOnDisk = true;
  find->mDiskMatches = std::move(matches);
  // The first match is written to data at once and the cursor moves past it, so the caller's next
  // DiskFindNext returns the second.
  DiskFindNext(find, data);
  return find;
}

bool DiskFindNext(PakFind* find, PakFindData* data) {
  // Returns false once the list is used up, leaving data unchanged.
  if (find->mNextDiskMatch >= find->mDiskMatches.size()) return false;
  *data = find->mDiskMatches[find->mNextDiskMatch++];
  return true;
}

}  // namespace vantor
