// Writes float samples as Ogg Vorbis. The stream serial is fixed and the
// encoder is deterministic, so the same samples give the same file bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/audio/dsp.h"

namespace zorvik_tools::audio {

// One channel for effects, two (left, right) for music; all channels the same
// length. `quality` is libvorbis' VBR quality (-0.1 .. 1.0). Throws
// std::runtime_error when the encoder refuses the format.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<Mono>& channels, float quality);

}  // namespace zorvik_tools::audio
