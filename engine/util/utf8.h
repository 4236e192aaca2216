// Wide strings to and from UTF-8, for the C libraries and the platform that take text as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Code points that UTF-8 cannot carry (surrogates, values beyond U+10FFFF)
// become U+FFFD, so any wide string encodes.
std::string EncodeUtf8(std::wstring_view text);

// UTF-8 from the platform (typed text, file names) to a wide string; malformed
// bytes become U+FFFD, so any byte sequence decodes.
std::wstring DecodeUtf8(std::string_view text);

}  // namespace vantor
