// Builds archive bytes by hand so tests can craft good and broken archives
// without the pack tool. Build() gives the decoded layout, which a test may
// tamper with before Encode() applies the key byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/pak/pak_format.h"

namespace zorvik_test {

struct PakTestEntry {
  std::string mName;
  std::string mData;
  uint64_t mFileTime = 0;
};

class PakArchiveBuilder final {
 public:
  PakArchiveBuilder& Add(std::string name, std::string data, uint64_t fileTime = 0);
  PakArchiveBuilder& Magic(uint32_t magic);
  PakArchiveBuilder& Version(uint32_t version);

  std::string Build() const;
  static std::string Encode(std::string decoded);
  std::string BuildEncoded() const { return Encode(Build()); }

 private:
  std::vector<PakTestEntry> mEntries;
  uint32_t mMagic = vantor::PAK_MAGIC;
  uint32_t mVersion = vantor::PAK_VERSION;
};

}  // namespace zorvik_test
