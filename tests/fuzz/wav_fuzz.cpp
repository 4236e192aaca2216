// WAV sounds and the decoded-sound cache files, which are WAV files too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sound/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantor::ParseWav(std::vector<uint8_t>(data, data + size));
  return 0;
}
