// The engine's software mixer: every playing effect and music stream is a
// source that adds itself into one stereo float buffer, which is scaled by the
// master gain and clipped to 16 bits. The audio device's callback calls `Mix`;
// tests call it directly.
//
// One mutex guards the sources. The audio thread holds it while mixing; the
// main thread holds it only to flip a few fields, never across file access, so
// the audio thread never waits long.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/platform/audio_device.h"

namespace vantor {

class MixerSource {
 public:
  virtual ~MixerSource() = default;
  // Adds `frames` stereo frames (left, right interleaved, 16-bit scale) into
  // `accum`. Runs on the audio thread under the mixer lock: no allocation, no
  // file access, no other locks.
  virtual void MixInto(float* accum, int frames) = 0;
};

class Mixer final : public AudioRenderer {
 public:
  static constexpr int MAX_SOURCES = 128;

  explicit Mixer(int outputRate = 44100);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int GetOutputRate() const override { return mOutputRate; }
  void SetMasterGain(float gain) { mMasterGain.store(gain); }
  float GetMasterGain() const { return mMasterGain.load(); }

  // Fills `frames` interleaved stereo frames. Safe to call from the audio
  // thread while the main thread changes sources.
  void Mix(int16_t* out, int frames) override;

  // False when the mixer already has MAX_SOURCES sources: that one is not heard.
  bool AddSource(MixerSource* source);
  void RemoveSource(MixerSource* source);

  // Held by the main thread while it changes what a source plays.
  [[nodiscard]] std::lock_guard<std::mutex> Lock() { return std::lock_guard<std::mutex>(mMutex); }

 private:
  static constexpr int CHUNK_FRAMES = 1024;

  const int mOutputRate;
  std::atomic<float> mMasterGain{1.0f};
  std::mutex mMutex;
  std::array<MixerSource*, MAX_SOURCES> mSources{};
  int mNumSources = 0;
  std::vector<float> mAccum;  // CHUNK_FRAMES stereo frames, sized once
};

}  // namespace vantor
