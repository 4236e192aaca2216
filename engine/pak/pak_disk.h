// The disk side of the pak layer: what the archive falls back to, and all the
// free file functions do when no PakInterface exists. Game data names files
// the Windows way ("images\\Tube.png"), so a name that does not exist as given
// is mapped onto the disk component by component, ignoring case.
#pragma once

#include <string>
#include <string_view>

#include "engine/pak/pak_handles.h"

namespace vantor {

// "\\" becomes "/", runs of separators collapse, and each component that does
// not exist as spelled is replaced by an entry of its folder that equals it
// ignoring case (the first in name order). Components past the first one that
// cannot be matched are kept as given.
std::string MapDiskPath(std::string_view name);

PakFile* DiskOpen(const char* name, const char* mode);
int DiskClose(PakFile* file);
int DiskSeek(PakFile* file, long offset, int origin);
long DiskTell(PakFile* file);
size_t DiskRead(void* buffer, size_t elementSize, size_t count, PakFile* file);
int DiskGetc(PakFile* file);
int DiskUngetc(int character, PakFile* file);
char* DiskGets(char* buffer, int length, PakFile* file);
bool DiskEof(PakFile* file);

// Starts a disk search; nullptr when nothing matches. The pattern's last
// component may hold the wildcards "*" and "?"; "*.*" matches every name.
PakFind* DiskFindFirst(const char* pattern, PakFindData* data);
bool DiskFindNext(PakFind* find, PakFindData* data);

}  // namespace vantor
