// Writes a folder as an archive. The output depends only on the folder's
// contents and the given file time: entries go in byte order of their stored
// names, so the same input always gives the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zorvik_tools {

struct PakWriteResult {
  bool ok = false;
  size_t files = 0;
  std::string error;
};

// Packs every regular file below `folder` (names relative to it, "\\"
// separators) into `archive`, giving each the file time `fileTime` (100-ns
// units since 1601). The archive is written beside its final name and renamed
// into place, so a failed run leaves no half archive. An archive inside the
// folder is not packed into itself.
PakWriteResult WritePakArchive(const std::filesystem::path& folder, const std::filesystem::path& archive,
                               uint64_t fileTime);

}  // namespace zorvik_tools
