// The SDL audio output: stereo, 16-bit, at the renderer's rate, fed by one callback.
#pragma once

#include <memory>

#include "engine/platform/audio_device.h"

namespace vantor {

// Null when SDL has no usable audio output (no sound card): the caller then
// runs without sound. SDL's dummy driver opens and discards what it is given.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::shared_ptr<AudioRenderer> renderer);

}  // namespace vantor
