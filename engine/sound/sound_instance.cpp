#include "engine/sound/sound_instance.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/sample_voice.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/volume_curve.h"

namespace vantor {

SoundInstance::SoundInstance(SoundManager& manager, std::shared_ptr<Mixer> mixer,
                             std::shared_ptr<const SampleBuffer> samples)
    : mManager(manager), mMixer(std::move(mixer)), mSamples(std::move(samples)) {
  if (mMixer != nullptr && mSamples != nullptr) {
    mVoice = std::make_unique<SampleVoice>(*mMixer, *mSamples);
    mDefaultFrequency = mSamples->rate;
  }
}

// The voice leaves the mixer before the samples it reads can go.
SoundInstance::~SoundInstance() {
  mVoice.reset();
}

void SoundInstance::Release() {
  Stop();
  mReleased = true;
}

void SoundInstance::SetBaseVolume(double volume) {
  mBaseVolume = volume;
  ApplyGains();
}

void SoundInstance::SetBasePan(int pan) {
  mBasePan = pan;
  ApplyGains();
}

void SoundInstance::AdjustPitch(double semitones) {
  if (mVoice == nullptr) return;
  const double hz = mDefaultFrequency * std::pow(1.0594630943592953, semitones);
  mVoice->SetFrequency(static_cast<int>(std::clamp(hz, 100.0, 100000.0)));
}

void SoundInstance::SetVolume(double volume) {
  mVolume = volume;
  ApplyGains();
}

void SoundInstance::SetPan(int pan) {
  mPan = pan;
  ApplyGains();
}

bool SoundInstance::Play(bool looping, bool autoRelease) {
  Stop();
  // Marked as played even without a device, so a silent one-shot still frees its slot.
  mHasPlayed = true;
  mAutoRelease = autoRelease;
  if (mVoice == nullptr) return false;
  mVoice->Start(looping);
  return true;
}

void SoundInstance::Stop() {
  if (mVoice != nullptr) mVoice->Stop();
  mAutoRelease = false;
}

bool SoundInstance::IsPlaying() const {
  return mHasPlayed && mVoice != nullptr && mVoice->IsPlaying();
}

bool SoundInstance::IsReleased() {
  if (!mReleased && mAutoRelease && mHasPlayed && !IsPlaying()) Release();
  return mReleased;
}

// Volume and pan are one pair of gains in the mixer, so either change sets both.
void SoundInstance::ApplyGains() {
  if (mVoice == nullptr) return;
  const double gain = AttenuationToGain(VolumeToAttenuation(mVolume * mBaseVolume * mManager.GetVolume()));
  const PanGains pan = PanToGains(mPan + mBasePan);
  mVoice->SetGains(gain * pan.left, gain * pan.right);
}

}  // namespace vantor
