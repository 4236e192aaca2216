// The archive layout shared by the reader and the pack tool. Every byte of an
// archive, header included, is stored XOR-ed with PAK_KEY_BYTE; the values
// below are the decoded ones. Integers are little-endian.
//
//   magic (4), version (4), then directory entries:
//     flags (1)   bit 7 marks the end of the directory; nothing follows it
//     name length n (1), name (n, "\\" separators, no terminator)
//     size (4), file time (8, 100-ns units since 1601-01-01 UTC)
//   then the file contents back to back in directory order.
#pragma once

#include <cstdint>

namespace vantor {

constexpr uint32_t PAK_MAGIC = 0xBAC04AC0u;
constexpr uint32_t PAK_VERSION = 0;
constexpr uint8_t PAK_KEY_BYTE = 0x3D;
constexpr uint8_t PAK_FLAG_END = 0x80;
constexpr size_t PAK_MAX_NAME_LENGTH = 255;

// Seconds between 1601-01-01 and 1970-01-01, the two epochs of file times.
constexpr int64_t PAK_EPOCH_OFFSET_SECONDS = 11644473600;

constexpr uint64_t UnixToPakFileTime(int64_t seconds, int64_t nanoseconds = 0) {
  return static_cast<uint64_t>((seconds + PAK_EPOCH_OFFSET_SECONDS) * 10000000 + nanoseconds / 100);
}

}  // namespace vantor
