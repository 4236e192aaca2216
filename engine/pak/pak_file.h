// The file functions every reader of game data goes through. They look inside
// the archives added to the process-wide PakInterface first and fall back to
// the disk; with no PakInterface they are plain C stdio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

struct PakFile;  // an open file: an archived record and a position, or a disk FILE

PakFile* PakOpen(const char* name, const char* mode);
int PakClose(PakFile* file);
int PakSeek(PakFile* file, long offset, int origin);  // origin: SEEK_SET, SEEK_CUR, SEEK_END
long PakTell(PakFile* file);
size_t PakRead(void* buffer, size_t elementSize, size_t count, PakFile* file);
int PakGetc(PakFile* file);
int PakUngetc(int character, PakFile* file);
char* PakGets(char* buffer, int length, PakFile* file);
bool PakEof(PakFile* file);

// Reads a whole file (archive first, then disk) into bytes. False when it
// cannot be opened or read; `out` is then empty.
bool PakReadWholeFile(const std::string& name, std::vector<uint8_t>& out);

}  // namespace vantor
