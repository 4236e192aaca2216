// Finds and decodes a sound by name without extension: a cached decoded copy
// first, then ".wav", ".ogg" and ".au" through the archive functions. Decoded
// Ogg Vorbis and AU sounds are written to the cache for the next start.
#pragma once

#include <memory>
#include <string>

#include "engine/sound/sample_buffer.h"

namespace vantor {

// Null when no format could be read. `cacheFolder` empty: no cache is used.
std::shared_ptr<const SampleBuffer> LoadSoundFile(const std::string& name, const std::string& cacheFolder);

}  // namespace vantor
