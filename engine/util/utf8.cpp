#include "engine/util/utf8.h"

#include <cstdint>

namespace vantor {

std::string EncodeUtf8(std::wstring_view text) {
  std::string result;
  result.reserve(text.size());
  for (wchar_t wide : text) {
    auto c = uint32_t(wide);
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

}  // namespace vantor
