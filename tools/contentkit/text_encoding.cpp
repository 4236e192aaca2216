/*
 * Converts UTF-8 text to code points, and code points to UTF-16LE bytes behind a byte-order mark.
 * DecodeUtf8 reads a lead byte, takes up to three continuation bytes, and throws on the first
 * sequence it cannot accept.
 */
#include "tools/contentkit/text_encoding.h"

#include <stdexcept>

namespace zorvik_tools {

std::u32string DecodeUtf8(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::u32string result;
  size_t i = 0;
  // The lambda reports i, the offset of the sequence's lead byte, even when the fault is in a
  // later continuation byte.
  auto fail = [&i]() { throw std::runtime_error("invalid UTF-8 at byte " + std::to_string(i)); };
  while (i < text.size()) {
    const auto lead = uint8_t(text[i]);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      fail();
    }
    // A sequence that runs past the end fails: a two-byte lead as the last byte has i + 1 == size.
    if (i + size_t(extra) >= text.size() && extra > 0) fail();
    for (int k = 1; k <= extra; ++k) {
      const auto next = uint8_t(text[i + size_t(k)]);
      if ((next & 0xC0) != 0x80) fail();
      code = (code << 6) | (next & 0x3F);
    }
    // Each length has a smallest code point it may carry, which rejects overlong forms. C0 80
    // decodes to 0, which is below 0x80, so it fails. Values above U+10FFFF and surrogate halves
    // fail too.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) fail();
    result.push_back(code);
    i += size_t(extra) + 1;
  }
  return result;
}

std::vector<uint8_t> EncodeUtf16LeWithBom(std::u32string_view text) {
  // FF FE is the byte-order mark in little-endian order.
  std::vector<uint8_t> out = {0xFF, 0xFE};
  auto unit = [&out](uint32_t u) {
    out.push_back(uint8_t(u));
    out.push_back(uint8_t(u >> 8));
  };
  for (char32_t c : text) {
    if (c >= 0x10000) {
      // For U+1F600, v = 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is
      // 0xDC00 + 0x200 = 0xDE00.
      const uint32_t v = uint32_t(c) - 0x10000;
      unit(0xD800 + (v >> 10));
      unit(0xDC00 + (v & 0x3FF));
    } else {
      unit(uint32_t(c));
    }
  }
  return out;
}

}  // namespace zorvik_tools
