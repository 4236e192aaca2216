// The TGA picture decoder, from bytes in memory.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/graphics/image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantor::DecodeTga(std::span<const uint8_t>(data, size));
  return 0;
}
