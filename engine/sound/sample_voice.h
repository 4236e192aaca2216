// A mixer source that plays one in-memory sample buffer, once or looping, at
// a chosen rate with separate left and right gains.
#pragma once

#include <atomic>

#include "engine/sound/mixer.h"
#include "engine/sound/sample_buffer.h"

namespace vantor {

class SampleVoice final : public MixerSource {
 public:
  // `buffer` must outlive the voice. Registers with the mixer for the voice's
  // whole life; it is silent until `Start`.
  SampleVoice(Mixer& mixer, const SampleBuffer& buffer);
  ~SampleVoice() override;
  SampleVoice(const SampleVoice&) = delete;
  SampleVoice& operator=(const SampleVoice&) = delete;

  void Start(bool looping);
  // Stops and rewinds to the beginning.
  void Stop();
  bool IsPlaying() const { return mPlaying.load(std::memory_order_acquire); }
  void SetGains(double left, double right);
  void SetFrequency(int hz);

  void MixInto(float* accum, int frames) override;

 private:
  Mixer& mMixer;
  const SampleBuffer& mBuffer;
  std::atomic<bool> mPlaying{false};
  // Touched by the audio thread only under the mixer lock.
  bool mLooping = false;
  double mPosition = 0.0;  // in source frames
  double mStep;            // source frames per output frame
  float mGainLeft = 1.0f;
  float mGainRight = 1.0f;
};

}  // namespace vantor
