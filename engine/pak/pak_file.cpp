#include "engine/pak/pak_file.h"

#include <cstdio>

namespace vantor {

// Until an archive layer is installed every file lives on the disk.
struct PakFile {
  std::FILE* disk = nullptr;
};

PakFile* PakOpen(const char* name, const char* mode) {
  std::FILE* f = std::fopen(name, mode);
  if (f == nullptr) return nullptr;
  return new PakFile{f};
}

int PakClose(PakFile* file) {
  if (file == nullptr) return EOF;
  int result = std::fclose(file->disk);
  delete file;
  return result;
}

int PakSeek(PakFile* file, long offset, int origin) { return std::fseek(file->disk, offset, origin); }
long PakTell(PakFile* file) { return std::ftell(file->disk); }
size_t PakRead(void* buffer, size_t elementSize, size_t count, PakFile* file) {
  return std::fread(buffer, elementSize, count, file->disk);
}
int PakGetc(PakFile* file) { return std::fgetc(file->disk); }
int PakUngetc(int character, PakFile* file) { return std::ungetc(character, file->disk); }
char* PakGets(char* buffer, int length, PakFile* file) { return std::fgets(buffer, length, file->disk); }
bool PakEof(PakFile* file) { return std::feof(file->disk) != 0; }

bool PakReadWholeFile(const std::string& name, std::vector<uint8_t>& out) {
  out.clear();
  PakFile* file = PakOpen(name.c_str(), "rb");
  if (file == nullptr) return false;
  uint8_t chunk[65536];
  size_t got;
  while ((got = PakRead(chunk, 1, sizeof chunk, file)) > 0) out.insert(out.end(), chunk, chunk + got);
  PakClose(file);
  return true;
}

}  // namespace vantor
