// Numbers in the game's data files are read the way C's atoi and atof read
// them (leading white space skipped, the longest numeric prefix taken, no
// number at all reads as 0), but never with undefined behaviour: an integer
// beyond the int range saturates, and a float that is not finite (an overflow,
// "inf", "nan") reads as 0 so it cannot reach the physics.
#pragma once

#include <string_view>

namespace zorvik {

int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace zorvik
