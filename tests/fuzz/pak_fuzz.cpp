// The archive directory and reads of its files: every entry is opened, read
// whole, by line and by character, and seeked about; the archive listing is
// walked with a pattern search.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/pak/pak_file.h"
#include "engine/pak/pak_interface.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zorvik_fuzz::WriteScratchFile("main.pak", zorvik_fuzz::AsText(data, size));
  vantor::PakInterface pak;
  if (!pak.AddArchive(path)) return 0;
  const std::vector<vantor::PakEntryInfo> entries = pak.ListArchivedFiles();
  for (const vantor::PakEntryInfo& entry : entries) {
    std::vector<uint8_t> bytes;
    vantor::PakReadWholeFile(entry.mStoredName, bytes);
    vantor::PakFile* file = pak.OpenFile(entry.mStoredName.c_str(), "rb");
    if (!file) continue;
    char line[64];
    while (pak.GetLine(line, sizeof line, file)) {
    }
    pak.SeekFile(file, -3, SEEK_END);
    while (pak.GetChar(file) != -1) {
    }
    pak.UngetChar('x', file);
    pak.SeekFile(file, 1 << 30, SEEK_SET);
    pak.SeekFile(file, -(1 << 30), SEEK_CUR);
    pak.TellFile(file);
    pak.AtEnd(file);
    pak.CloseFile(file);
  }
  if (!entries.empty()) {
    vantor::PakFindData found;
    if (vantor::PakFind* find = pak.FindFirst("*", &found)) {
      while (pak.FindNext(find, &found)) {
      }
      pak.EndFind(find);
    }
  }
  return 0;
}
