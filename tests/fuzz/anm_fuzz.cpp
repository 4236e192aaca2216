// Mesh animations (".anm").
#include <cstddef>
#include <cstdint>

#include "game/effects/mesh_animation_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Parses the bytes as mesh animation text and drops the result; only the parse run matters.
  zorvik::ParseMeshAnimation(zorvik_fuzz::AsText(data, size));
  return 0;
}
