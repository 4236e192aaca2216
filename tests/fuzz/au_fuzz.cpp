// Sun/NeXT ".au" sounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sound/au_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Copies the bytes into a vector, the form ParseAu takes, and ignores the parsed sound.
  vantor::ParseAu(std::vector<uint8_t>(data, data + size));
  return 0;
}
