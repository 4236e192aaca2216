/*
 * Routes each pak file call to the PakInterface instance when one exists and to the disk functions
 * otherwise, asking for the instance again on every call, so a handle goes to whichever side is
 * active at that moment. PakReadWholeFile builds on these calls to load a file into a byte vector.
 */
#include "engine/pak/pak_file.h"

#include "engine/pak/pak_disk.h"
#include "engine/pak/pak_handles.h"
#include "engine/pak/pak_interface.h"

namespace vantor {

PakFile* PakOpen(const char* name, const char* mode) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->OpenFile(name, mode);
  return DiskOpen(name, mode);
}

int PakClose(PakFile* file) {
  // A null handle is answered with EOF without reaching either side.
  if (file == nullptr) return EOF;
  if (PakInterface* pak = PakInterface::Instance()) return pak->CloseFile(file);
  return DiskClose(file);
}

int PakSeek(PakFile* file, long offset, int origin) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->SeekFile(file, offset, origin);
  return DiskSeek(file, offset, origin);
}

long PakTell(PakFile* file) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->TellFile(file);
  return DiskTell(file);
}

size_t PakRead(void* buffer, size_t elementSize, size_t count, PakFile* file) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->ReadBytes(buffer, elementSize, count, file);
  return DiskRead(buffer, elementSize, count, file);
}

int PakGetc(PakFile* file) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->GetChar(file);
  return DiskGetc(file);
}

int PakUngetc(int character, PakFile* file) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->UngetChar(character, file);
  return DiskUngetc(character, file);
}

char* PakGets(char* buffer, int length, PakFile* file) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->GetLine(buffer, length, file);
  return DiskGets(buffer, length, file);
}

bool PakEof(PakFile* file) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->AtEnd(file);
  return DiskEof(file);
}

PakFind* PakFindFirst(const char* pattern, PakFindData* data) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->FindFirst(pattern, data);
  return DiskFindFirst(pattern, data);
}

bool PakFindNext(PakFind* find, PakFindData* data) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->FindNext(find, data);
  return DiskFindNext(find, data);
}

void PakEndFind(PakFind* find) {
  if (PakInterface* pak = PakInterface::Instance()) return pak->EndFind(find);
  // Without an interface the search is a plain heap object from DiskFindFirst, so deleting it ends
  // the search.
  delete find;
}

bool PakReadWholeFile(const std::string& name, std::vector<uint8_t>& out) {
  out.clear();
  PakFile* file = PakOpen(name.c_str(), "rb");
  if (file == nullptr) return false;
  // Read in one go where the size is known; go on in chunks in case the file
  // is longer than it said or cannot seek.
  if (PakSeek(file, 0, SEEK_END) == 0) {
    const long size = PakTell(file);
    PakSeek(file, 0, SEEK_SET);
    // A size of 0 or a failed tell (-1) leaves out empty, and everything is then read by the chunk
    // loop.
    if (size > 0) {
      out.resize(static_cast<size_t>(size));
      out.resize(PakRead(out.data(), 1, out.size(), file));
    }
  }
  uint8_t chunk[65536];
  size_t got;
  while ((got = PakRead(chunk, 1, sizeof chunk, file)) > 0) out.insert(out.end(), chunk, chunk + got);
  // Only handles whose mRecord is null have their mDisk checked with ferror; a read error there
  // discards everything read and returns false, while reaching the end alone counts as success.
  const bool failed = file->mRecord == nullptr && std::ferror(file->mDisk) != 0;
  PakClose(file);
  if (failed) out.clear();
  return !failed;
}

}  // namespace vantor
