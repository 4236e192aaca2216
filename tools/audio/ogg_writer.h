// Writes float samples as Ogg Vorbis. The stream serial is fixed and the
// encoder is deterministic, so the same samples give the same file bytes.
#pragma once

#include <string>
#include <vector>

#include "tools/audio/dsp.h"

namespace zorvik_tools::audio {

// One channel for effects, two (left, right) for music; all channels the same
// length. `quality` is libvorbis' VBR quality (-0.1 .. 1.0). False with
// `error` set when the file cannot be written.
bool WriteOggVorbis(const std::string& path, const std::vector<Mono>& channels, float quality,
                    std::string& error);

}  // namespace zorvik_tools::audio
