/*
 * Converts wide strings to UTF-8 and back, putting U+FFFD wherever a code point cannot be encoded
 * or bytes cannot be decoded, so neither direction fails. Encoding picks the byte count from the
 * code point's size; decoding reads the count from the lead byte's high bits and adds six bits per
 * continuation byte.
 */
#include "engine/util/utf8.h"

#include <cstdint>

namespace vantor {

std::string EncodeUtf8(std::wstring_view text) {
  std::string result;
  result.reserve(text.size());
  for (wchar_t wide : text) {
    auto c = uint32_t(wide);
    // Bad values are replaced before the length is chosen, so they take the three-byte branch.
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
    if (c < 0x80) {
      result.push_back(char(c));
    } else if (c < 0x800) {
      result.push_back(char(0xC0 | (c >> 6)));
      result.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      result.push_back(char(0xE0 | (c >> 12)));
      result.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(char(0x80 | (c & 0x3F)));
    } else {
      result.push_back(char(0xF0 | (c >> 18)));
      result.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      result.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return result;
}

std::wstring DecodeUtf8(std::string_view text) {
  std::wstring out;
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // Example: lead 0xE2 gives 0xE after the shift by 4, so 3 bytes; a stray continuation byte
    // 0x80 matches no pattern and gives 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + size_t(length) > text.size()) {
      out += wchar_t(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    int k = 1;
    for (; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) break;
      code = (code << 6) | (next & 0x3F);
    }
    out += k == length ? wchar_t(code) : wchar_t(0xFFFD);
    // On a bad continuation byte, k stops at that byte, so it is read again as a lead: E2 41 42
    // gives U+FFFD, 'A', 'B'.
    i += size_t(k);
  }
  return out;
}

}  // namespace vantor
