// An open audio output that pulls its samples from an AudioRenderer on its own
// thread. Closing it (destroying the object) stops the pulls before it returns.
#pragma once

#include <cstdint>

namespace vantor {

// What a device pulls from: the engine's mixer, handed down to the device so
// that the platform needs nothing of the sound folder.
class AudioRenderer {
 public:
  static constexpr int OUTPUT_CHANNELS = 2;

  virtual ~AudioRenderer() = default;
  virtual int GetOutputRate() const = 0;
  // Fills `frames` interleaved stereo 16-bit frames. Called on the device's
  // thread while the main thread goes on.
  virtual void Mix(int16_t* out, int frames) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
};

}  // namespace vantor
