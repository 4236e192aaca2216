/*
 * Plays one shared SampleBuffer into the mixer's stereo accumulator by linear interpolation at a
 * fractional source position that advances by mStep per output frame. The setters run on the
 * caller's thread under the mixer lock, and MixInto runs on the audio thread. The voice registers
 * with the mixer in the constructor and leaves it in the destructor.
 */
#include "engine/sound/sample_voice.h"

namespace vantor {

SampleVoice::SampleVoice(Mixer& mixer, const SampleBuffer& buffer)
    : mMixer(mixer), mBuffer(buffer), mStep(static_cast<double>(buffer.rate) / mixer.GetOutputRate()) {
  mMixer.AddSource(this);
}

SampleVoice::~SampleVoice() {
  mMixer.RemoveSource(this);
}

void SampleVoice::Start(bool looping) {
  auto lock = mMixer.Lock();
  mLooping = looping;
  mPosition = 0.0;
  // An empty buffer never starts, so MixInto never indexes into no data.
  mPlaying.store(mBuffer.Frames() > 0, std::memory_order_release);
}

void SampleVoice::Stop() {
  auto lock = mMixer.Lock();
  mPlaying.store(false, std::memory_order_release);
  mPosition = 0.0;
}

void SampleVoice::SetGains(double left, double right) {
  auto lock = mMixer.Lock();
  mGainLeft = static_cast<float>(left);
  mGainRight = static_cast<float>(right);
}

void SampleVoice::SetFrequency(int hz) {
  auto lock = mMixer.Lock();
  // The new rate replaces the step: 11025 Hz on 44100 Hz gives 0.25.
  mStep = static_cast<double>(hz) / mMixer.GetOutputRate();
}

void SampleVoice::MixInto(float* accum, int frames) {
  if (!mPlaying.load(std::memory_order_relaxed)) return;
  const int16_t* data = mBuffer.samples.data();
  const size_t total = mBuffer.Frames();
  const bool stereo = mBuffer.channels == 2;
  for (int i = 0; i < frames; ++i) {
    const size_t index = static_cast<size_t>(mPosition);
    const float frac = static_cast<float>(mPosition - static_cast<double>(index));
    // The frame after the last is the first when looping, so the seam has no click.
    const size_t next = index + 1 < total ? index + 1 : (mLooping ? 0 : index);
    float left, right;
    if (stereo) {
      left = data[index * 2] + (data[next * 2] - data[index * 2]) * frac;
      right = data[index * 2 + 1] + (data[next * 2 + 1] - data[index * 2 + 1]) * frac;
    } else {
      // A mono sample feeds both sides before the gains are applied.
      left = right = data[index] + (data[next] - data[index]) * frac;
    }
    accum[i * 2] += left * mGainLeft;
    accum[i * 2 + 1] += right * mGainRight;
    mPosition += mStep;
    // A one-shot stops and rewinds, leaving the rest of this block untouched. A looping voice
    // subtracts the length until it is back in range, which also covers steps longer than the
    // buffer: total 100 and position 101.5 give 1.5.
    if (mPosition >= static_cast<double>(total)) {
      if (!mLooping) {
        mPlaying.store(false, std::memory_order_release);
        mPosition = 0.0;
        return;
      }
      while (mPosition >= static_cast<double>(total)) mPosition -= static_cast<double>(total);
    }
  }
}

}  // namespace vantor
