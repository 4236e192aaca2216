// Ogg Vorbis sounds, decoded whole as the sound loader does, through the
// archive file functions.
#include <string>

#include "engine/sound/ogg_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zorvik_fuzz::WriteScratchFile("sound.ogg", zorvik_fuzz::AsText(data, size));
  vantor::DecodeOggFile(path);
  return 0;
}
