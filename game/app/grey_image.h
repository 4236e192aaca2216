// Greyed copies of pictures (locked levels, spent spells): every pixel takes
// its luminance 0.3 R + 0.59 G + 0.11 B, truncated, in all three channels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvik {

// ARGB pixels in place; alpha is kept.
void MakeGrey(uint32_t* pixels, size_t count);

}  // namespace zorvik
