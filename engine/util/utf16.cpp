/*
 * Decodes little-endian UTF-16 bytes into a wide string. A leading byte order mark is dropped,
 * valid surrogate pairs are joined into one code point, and lone surrogates become U+FFFD.
 */
#include "engine/util/utf16.h"

namespace vantor {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::wstring DecodeUtf16Le(std::span<const uint8_t> bytes) {
  // An odd trailing byte is ignored.
  const size_t unitCount = bytes.size() / 2;
  auto unitAt = [&](size_t i) -> char32_t { return bytes[2 * i] | (bytes[2 * i + 1] << 8); };

  std::wstring text;
  text.reserve(unitCount);
  size_t i = (unitCount > 0 && unitAt(0) == kByteOrderMark) ? 1 : 0;
  while (i < unitCount) {
    char32_t unit = unitAt(i++);
    if (IsHighSurrogate(unit) && i < unitCount && IsLowSurrogate(unitAt(i))) {
      // For example, D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i++) - 0xDC00);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      unit = kReplacement;
    }
    text.push_back(static_cast<wchar_t>(unit));
  }
  return text;
}

}  // namespace vantor
