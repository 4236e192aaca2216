// The game reads its text table and credits as UTF-16LE with a byte-order
// mark; people write them in UTF-8. These convert between the two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik_tools {

// Decodes UTF-8 (a leading byte-order mark is dropped). Throws
// std::runtime_error naming the byte offset of the first invalid sequence.
std::u32string DecodeUtf8(std::string_view text);

// FF FE, then the text in UTF-16LE; characters above U+FFFF become surrogate pairs.
std::vector<uint8_t> EncodeUtf16LeWithBom(std::u32string_view text);

}  // namespace zorvik_tools
