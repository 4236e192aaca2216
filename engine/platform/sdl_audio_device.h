// The SDL audio output: 44100 Hz, stereo, 16-bit, fed by one mixer callback.
#pragma once

#include <memory>

#include "engine/platform/audio_device.h"

namespace vantor {

class Mixer;

// Null when SDL has no usable audio output (no sound card): the caller then
// runs without sound. SDL's dummy driver opens and discards what it is given.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::shared_ptr<Mixer> mixer);

}  // namespace vantor
