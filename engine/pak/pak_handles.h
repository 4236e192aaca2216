// What lies behind the opaque PakFile and PakFind handles. Only the pak layer
// itself includes this.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/pak/pak_file.h"

namespace vantor {

struct PakRecord {
  std::string mStoredName;         // as written in the archive
  const uint8_t* mData = nullptr;  // encoded bytes inside the mapped archive
  size_t mSize = 0;
  uint64_t mFileTime = 0;
  bool mIsArchive = false;  // the record of a whole archive file
};

struct PakFile {
  const PakRecord* mRecord = nullptr;  // null for a disk file
  size_t mPosition = 0;
  std::FILE* mDisk = nullptr;
};

struct PakFind {
  bool mOnDisk = false;
  // Archive search: the normalised pattern split at its "*", and where to go on.
  std::string mPrefix;
  std::string mSuffix;
  bool mExact = false;
  // Unset until the first match; a search always goes on strictly after it,
  // so every search ends.
  std::optional<std::string> mLastKey;
  // Disk search: every match, collected at the first call.
  std::vector<PakFindData> mDiskMatches;
  size_t mNextDiskMatch = 0;
};

}  // namespace vantor
