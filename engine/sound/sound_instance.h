// One playing copy of a loaded sound. Instances share the sound's samples, so
// making one costs no copy; each has its own volume, pan, pitch and position.
#pragma once

#include <memory>

namespace vantor {

class SoundManager;
class Mixer;
struct SampleBuffer;
class SampleVoice;

class SoundInstance final {
 public:
  // `samples` is null when there is no audio device: the instance then keeps
  // its settings but never plays.
  SoundInstance(SoundManager& manager, std::shared_ptr<Mixer> mixer,
                std::shared_ptr<const SampleBuffer> samples);
  ~SoundInstance();
  SoundInstance(const SoundInstance&) = delete;
  SoundInstance& operator=(const SoundInstance&) = delete;

  // Stops and marks the instance for deletion by the manager; the caller must
  // not use it afterwards.
  void Release();
  void SetBaseVolume(double volume);
  void SetBasePan(int pan);
  // Shifts the playback rate by `semitones` from the sound's own rate.
  void AdjustPitch(double semitones);
  void SetVolume(double volume);
  // Hundredths of a decibel taken off the far side: -10000 (left only) .. 10000.
  void SetPan(int pan);
  bool Play(bool looping, bool autoRelease);
  void Stop();
  bool IsPlaying() const;
  // An auto-release instance that has finished playing releases itself here.
  bool IsReleased();
  double GetVolume() const { return mVolume; }
  bool IsAutoRelease() const { return mAutoRelease; }
  void SetAutoRelease(bool autoRelease) { mAutoRelease = autoRelease; }

 private:
  void ApplyGains();

  SoundManager& mManager;
  std::shared_ptr<Mixer> mMixer;
  std::shared_ptr<const SampleBuffer> mSamples;
  std::unique_ptr<SampleVoice> mVoice;  // null without a device
  bool mAutoRelease = false;
  bool mHasPlayed = false;
  bool mReleased = false;
  int mBasePan = 0;
  int mPan = 0;
  double mBaseVolume = 1.0;
  double mVolume = 1.0;
  int mDefaultFrequency = 44100;
};

}  // namespace vantor
