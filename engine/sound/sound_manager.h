// Short sound effects: up to 256 sounds held decoded in memory under small ids,
// played through a pool of 32 instances on the engine's mixer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/audio_device.h"
#include "engine/sound/sound_instance.h"

namespace vantor {

class Mixer;
struct SampleBuffer;

class SoundManager final {
 public:
  static constexpr int MAX_SOURCE_SOUNDS = 256;
  static constexpr int MAX_CHANNELS = 32;

  // Without a mixer there is no device: loading and playing succeed and do
  // nothing. With one, the sounds are mixed there; `device` (optional) is the
  // output that drives the mixer and is closed before anything else goes.
  SoundManager();
  explicit SoundManager(std::shared_ptr<Mixer> mixer, std::unique_ptr<AudioDevice> device = nullptr);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  bool Initialized() const { return mMixer != nullptr; }
  // Folder for decoded copies of compressed sounds; empty turns caching off.
  void SetCacheFolder(const std::string& folder) { mCacheFolder = folder; }

  // The id already holding `fileName`, else the highest free id loaded with
  // it; -1 when no id is free or the load fails.
  int LoadSound(const std::string& fileName);
  // `fileName` has no extension; ".wav", ".ogg" and ".au" are tried in turn.
  bool LoadSound(int id, const std::string& fileName);
  void ReleaseSound(int id);
  void SetVolume(double volume);
  bool SetBaseVolume(int id, double volume);
  bool SetBasePan(int id, int pan);
  // A new instance ready to play, owned by the manager (give it back with
  // `Release`, or play it with auto-release); null when all 32 are busy or
  // nothing is loaded at `id`.
  SoundInstance* GetSoundInstance(int id);
  void ReleaseSounds();
  void ReleaseChannels();
  // The mixer's own output gain, 0..1; the system volume is never touched.
  double GetMasterVolume() const;
  void SetMasterVolume(double volume);
  void Flush() {}
  void StopAllSounds();
  int GetFreeSoundId() const;
  int GetNumSounds() const;

  double GetVolume() const { return mVolume; }
  // The mixer the music interface plays through; null without a device.
  const std::shared_ptr<Mixer>& GetMixer() const { return mMixer; }

 private:
  struct Sound {
    std::shared_ptr<const SampleBuffer> samples;  // null = free id
    std::string sourceFileName;
    double baseVolume = 1.0;
    int basePan = 0;
  };

  bool IsValidId(int id) const { return id >= 0 && id < MAX_SOURCE_SOUNDS; }
  void SweepReleased();

  std::shared_ptr<Mixer> mMixer;
  std::unique_ptr<AudioDevice> mDevice;
  std::string mCacheFolder;
  std::array<Sound, MAX_SOURCE_SOUNDS> mSounds;
  std::array<std::unique_ptr<SoundInstance>, MAX_CHANNELS> mPlayingInstances;
  double mVolume = 1.0;
  int mMasterVolume = 65535;
  uint64_t mLastReleaseTick = 0;
};

// Opens the default audio output and a manager on it. With `openDevice` false
// (the application needs no sound), or when no output can be opened, the
// manager has no device and stays silent.
std::unique_ptr<SoundManager> CreateSoundManager(bool openDevice);

}  // namespace vantor
