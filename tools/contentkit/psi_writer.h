// Writes ".psi" particle-system definitions in the layout of
// game/effects/psi_format.h, which the game reads back.
#pragma once

#include <cstdint>
#include <vector>

#include "game/effects/particle_definition.h"

namespace zorvik_tools {

// The 128-byte definition block, then an additive record, and location, clip
// polygon, path and path timing records only where the definition has them.
std::vector<uint8_t> EncodePsi(const zorvik::ParticleDefinition& definition);

}  // namespace zorvik_tools
