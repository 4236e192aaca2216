// zorvik-pak pack <folder> <archive> [--time <unix-seconds>]
// zorvik-pak list <archive>
//
// Packing is reproducible: entries are sorted and every entry gets the same
// file time (1970-01-01 unless --time gives another), so the same folder
// gives the same archive byte for byte.
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/pak/pak_format.h"
#include "engine/pak/pak_interface.h"
#include "tools/pak/pak_writer.h"

namespace {

// Misuse exits with 2, which keeps it apart from the 1 returned for failures while packing or
// listing.
int Usage() {
  std::fprintf(stderr,
               "usage: zorvik-pak pack <folder> <archive> [--time <unix-seconds>]\n"
               "       zorvik-pak list <archive>\n");
  return 2;
}

int Pack(const char* folder, const char* archive, int64_t unixSeconds) {
  const zorvik_tools::PakWriteResult result =
      zorvik_tools::WritePakArchive(folder, archive, vantor::UnixToPakFileTime(unixSeconds));
  if (!result.ok) {
    std::fprintf(stderr, "zorvik-pak: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("packed %zu files into %s\n", result.files, archive);
  return 0;
}

// Any archive that AddArchive rejects is reported as unreadable, and the exit code is 1.
int List(const char* archive) {
  vantor::PakInterface pak;
  if (!pak.AddArchive(archive)) {
    std::fprintf(stderr, "zorvik-pak: %s is not a readable archive\n", archive);
    return 1;
  }
  for (const vantor::PakEntryInfo& entry : pak.ListArchivedFiles()) {
    // The file time counts 100-ns units, so dividing by 10,000,000 gives whole seconds since the
    // archive epoch. Subtracting PAK_EPOCH_OFFSET_SECONDS then turns these into Unix seconds.
    const auto seconds = static_cast<std::time_t>(static_cast<int64_t>(entry.mFileTime / 10000000) -
                                                  vantor::PAK_EPOCH_OFFSET_SECONDS);
    // The date stays "?" whenever gmtime_r cannot convert the seconds.
    char when[32] = "?";
    if (std::tm utc; gmtime_r(&seconds, &utc) != nullptr)
      std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &utc);
    std::printf("%10zu  %s  %s\n", entry.mSize, when, entry.mStoredName.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  // list takes exactly one argument, and any other count falls through to the usage message.
  if (command == "list" && argc == 3) return List(argv[2]);
  // pack takes either exactly two paths, or two paths followed by one option and its value.
  if (command != "pack" || (argc != 4 && argc != 6)) return Usage();

  // 0 is used when no --time is given, which makes every entry time 1970-01-01 00:00:00 UTC.
  int64_t unixSeconds = 0;
  if (argc == 6) {
    const std::string_view option = argv[4];
    const std::string_view value = argv[5];
    // The whole value must be digits: "12x" parses but leaves ptr short of the end, so it is
    // rejected. "-5" parses and is then rejected for being negative, and any option name other
    // than --time also leads to usage.
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), unixSeconds);
    if (option != "--time" || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() ||
        unixSeconds < 0) {
      return Usage();
    }
  }
  return Pack(argv[2], argv[3], unixSeconds);
}
