// The file functions every reader of game data goes through. They look inside
// the archives added to the process-wide PakInterface first and fall back to
// the disk; with no PakInterface they go to the disk directly.
//
// On the disk a name may use "\\" or "/" separators and any letter case: "\\"
// becomes "/", and a path component that does not exist as spelled is matched
// against its folder's entries without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct PakFile;  // an open file: an archived record and a position, or a disk FILE
struct PakFind;  // a directory search in progress

// One entry reported by a directory search.
struct PakFindData {
  std::string mFileName;  // the last component of the name only
  uint64_t mSize = 0;
  // File times in 100-ns units since 1601-01-01 UTC; an archive stores one
  // time per file and reports it as all three.
  uint64_t mCreationTime = 0;
  uint64_t mLastAccessTime = 0;
  uint64_t mLastWriteTime = 0;
  bool mIsDirectory = false;
  bool mIsHidden = false;  // on the disk: a name starting with "."
};

PakFile* PakOpen(const char* name, const char* mode);
int PakClose(PakFile* file);
int PakSeek(PakFile* file, long offset, int origin);  // origin: SEEK_SET, SEEK_CUR, SEEK_END
long PakTell(PakFile* file);
size_t PakRead(void* buffer, size_t elementSize, size_t count, PakFile* file);
int PakGetc(PakFile* file);  // carriage returns are skipped
int PakUngetc(int character, PakFile* file);
char* PakGets(char* buffer, int length, PakFile* file);  // carriage returns are skipped
bool PakEof(PakFile* file);

// Directory search with a pattern such as "images\\*.*" or "data/levels/*.xml".
// PakFindFirst fills `data` with the first match and returns the search, or
// nullptr when nothing matches; end every search that was returned with
// PakEndFind.
PakFind* PakFindFirst(const char* pattern, PakFindData* data);
bool PakFindNext(PakFind* find, PakFindData* data);
void PakEndFind(PakFind* find);

// Reads a whole file (archive first, then disk) into bytes. False when it
// cannot be opened or read; `out` is then empty.
bool PakReadWholeFile(const std::string& name, std::vector<uint8_t>& out);

}  // namespace vantor
