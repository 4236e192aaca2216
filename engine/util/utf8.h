// Wide strings to UTF-8, for the C libraries that take text as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Code points that UTF-8 cannot carry (surrogates, values beyond U+10FFFF)
// become U+FFFD, so any wide string encodes.
std::string EncodeUtf8(std::wstring_view text);

}  // namespace vantor
