// The read-only archive file system under all game data. Archives are mapped
// into memory whole; a name is looked up among their files first (under its
// normalised spelling, see pak_name.h) and otherwise opened on the disk, so a
// packed file and the same file on disk are interchangeable. Writes always go
// to the disk.
//
// The first PakInterface constructed becomes the process-wide instance that
// the free functions of pak_file.h use, until it is destroyed. Build it and
// add its archives before other threads read files; after that it is only
// read, and each open file belongs to one thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/pak/pak_file.h"
#include "engine/pak/pak_handles.h"

namespace vantor {

class MappedFile;

// One file of an archive as the archive stores it.
struct PakEntryInfo {
  std::string mStoredName;
  size_t mSize = 0;
  uint64_t mFileTime = 0;
};

class PakInterface {
 public:
  PakInterface();
  virtual ~PakInterface();
  PakInterface(const PakInterface&) = delete;
  PakInterface& operator=(const PakInterface&) = delete;

  // The instance the free file functions use, or nullptr.
  static PakInterface* Instance();

  // Maps the archive at `path` and files its entries (a later archive's entry
  // replaces an earlier one of the same name). False when the file cannot be
  // mapped, its magic or version is wrong or its directory is cut short; the
  // archive then contributes nothing. Entries whose data runs past the end of
  // the file are cut to the bytes that are there; entries whose name is empty
  // or normalises to nothing are skipped.
  bool AddArchive(const std::string& path);

  // Hands the archives' pages read so far back to the system (after a pass
  // over many files that will not be read again soon). Any thread, any time:
  // a file read later, or being read meanwhile, reads its bytes from the
  // archive file again.
  void ReleasePages() const;

  // Every archived file (not the archives themselves) in name order.
  std::vector<PakEntryInfo> ListArchivedFiles() const;

  // Modes "r", "rb" and "rt" (any case) open an archived file when there is
  // one; every other mode, and a name not archived, opens the disk file.
  virtual PakFile* OpenFile(const char* name, const char* mode);
  virtual int CloseFile(PakFile* file);
  // Archived files: origin SEEK_SET, SEEK_CUR or SEEK_END; the position is
  // clamped to the file and the result is always 0.
  virtual int SeekFile(PakFile* file, long offset, int origin);
  virtual long TellFile(PakFile* file);
  virtual size_t ReadBytes(void* buffer, size_t elementSize, size_t count, PakFile* file);
  // Skips carriage returns; -1 at the end.
  virtual int GetChar(PakFile* file);
  // Archived files: steps back one byte; the character itself is not stored.
  virtual int UngetChar(int character, PakFile* file);
  // Wide-line reads are not supported: returns `buffer` untouched.
  virtual wchar_t* GetLineWide(wchar_t* buffer, int length, PakFile* file);
  // Reads up to and including a line feed, skipping carriage returns, at most
  // length - 1 characters, and terminates with a zero; nullptr at the end.
  virtual char* GetLine(char* buffer, int length, PakFile* file);
  virtual bool AtEnd(PakFile* file);

  // The pattern holds one "*": archived names that begin with the text before
  // it and end with the text after it (or anything, for ".*") match, in name
  // order; a match inside a sub-folder of the prefix is flagged as a
  // directory. When nothing archived matches, the disk is searched instead.
  virtual PakFind* FindFirst(const char* pattern, PakFindData* data);
  virtual bool FindNext(PakFind* find, PakFindData* data);
  virtual void EndFind(PakFind* find);

 private:
  bool NextArchiveMatch(PakFind* find, PakFindData* data) const;

  std::vector<std::unique_ptr<MappedFile>> mArchives;  // each mapped whole
  std::map<std::string, PakRecord> mRecords;           // keyed by normalised name
};

}  // namespace vantor
