// Sun/NeXT ".au" sounds: 8-bit mu-law (widened to 16 bits) and 8-bit linear.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sound/decoded_sound.h"

namespace vantor {

std::optional<DecodedSound> ParseAu(const std::vector<uint8_t>& file);

}  // namespace vantor
