// Particle-system definitions (".psi").
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/effects/particle_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Only a crash or sanitizer report fails; the parsed result is thrown away.
  zorvik::ReadParticleDefinition(std::span<const uint8_t>(data, size));
  return 0;
}
