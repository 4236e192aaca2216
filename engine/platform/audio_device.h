// An open audio output that pulls its samples from a Mixer on its own thread.
// Closing it (destroying the object) stops the pulls before it returns.
#pragma once

namespace vantor {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
};

}  // namespace vantor
