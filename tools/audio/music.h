// The catalogue of music: the menu theme, the level themes of rising
// energy, the boss themes, the two jingles and the second-channel ambience.
// Paths are relative to the data tree and carry their extension, as the
// game asks for them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/audio/sequencer.h"

namespace zorvik_tools::audio {

struct Track {
  std::string path;
  std::string purpose;
  std::function<Stereo()> make;
  float peakDb = -4.0f;
};

std::vector<Track> AllTracks();

// Renders a track and brings its louder channel to the music's peak level.
Stereo RenderTrack(const Track& track);

}  // namespace zorvik_tools::audio
