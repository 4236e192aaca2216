// Text files written by Windows tools arrive as UTF-16 little-endian bytes;
// the engine decodes them itself instead of relying on a C library text mode.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantor {

// Decodes UTF-16LE bytes into code points. A leading byte-order mark is
// dropped, surrogate pairs are joined, an unpaired surrogate becomes U+FFFD
// and a trailing odd byte is ignored, so any byte sequence decodes without
// failing.
std::wstring DecodeUtf16Le(std::span<const uint8_t> bytes);

}  // namespace vantor
