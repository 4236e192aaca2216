/*
 * Keeps a table of MAX_SOURCE_SOUNDS loaded sounds and a pool of MAX_CHANNELS instance slots. Each
 * sound is a shared SampleBuffer with a base volume and pan. Instances hold their own reference to
 * the buffer, so releasing a sound does not cut off one that is playing. Released instances, and
 * finished auto-release ones, are reclaimed lazily: by a sweep at most once a second, or when the
 * pool is full. Without a mixer, loads report success without decoding and instances are silent.
 * CreateSoundManager builds the mixer and the SDL device, or falls back to a silent manager.
 */
#include "engine/sound/sound_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/audio_device.h"
#include "engine/platform/sdl_audio_device.h"
#include "engine/sound/mixer.h"
#include "engine/sound/sound_loader.h"

namespace vantor {
namespace {

uint64_t NowMs() {
  using namespace std::chrono;
  // The steady clock keeps the sweep interval unaffected by changes to the wall clock.
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

SoundManager::SoundManager() = default;

SoundManager::SoundManager(std::shared_ptr<Mixer> mixer, std::unique_ptr<AudioDevice> device)
    : mMixer(std::move(mixer)), mDevice(std::move(device)) {}

SoundManager::~SoundManager() {
  // Instances go first, then the sounds; the device is closed before the members, and with them
  // the mixer reference, are destroyed.
  ReleaseChannels();
  ReleaseSounds();
  mDevice.reset();
}

int SoundManager::LoadSound(const std::string& fileName) {
  for (int id = 0; id < MAX_SOURCE_SOUNDS; ++id) {
    // A name already loaded returns its existing id instead of loading the file twice.
    if (mSounds[id].samples != nullptr && mSounds[id].sourceFileName == fileName) return id;
  }
  // Searches from the top down, so on an empty table the first load gets id 255.
  for (int id = MAX_SOURCE_SOUNDS - 1; id >= 0; --id) {
    if (mSounds[id].samples == nullptr) return LoadSound(id, fileName) ? id : -1;
  }
  return -1;
}

bool SoundManager::LoadSound(int id, const std::string& fileName) {
  if (!IsValidId(id)) return false;
  // Without a device this reports success but loads nothing, so the id stays free.
  if (!Initialized()) return true;
  ReleaseSound(id);
  Sound& sound = mSounds[id];
  sound.sourceFileName = fileName;
  sound.samples = LoadSoundFile(fileName, mCacheFolder);
  if (sound.samples == nullptr) {
    // The name is cleared on failure so that a later lookup by name cannot match an empty slot.
    sound.sourceFileName.clear();
    return false;
  }
  return true;
}

void SoundManager::ReleaseSound(int id) {
  if (!IsValidId(id)) return;
  // Instances keep their own reference: one still playing finishes first.
  mSounds[id].samples.reset();
  mSounds[id].sourceFileName.clear();
}

void SoundManager::SetVolume(double volume) {
  mVolume = volume;
  for (auto& instance : mPlayingInstances) {
    // Reapplies the gains, since each instance multiplies in the manager volume.
    if (instance != nullptr) instance->SetVolume(instance->GetVolume());
  }
}

bool SoundManager::SetBaseVolume(int id, double volume) {
  if (!IsValidId(id)) return false;
  // Base settings only affect instances created after this by GetSoundInstance.
  mSounds[id].baseVolume = volume;
  return true;
}

bool SoundManager::SetBasePan(int id, int pan) {
  if (!IsValidId(id)) return false;
  mSounds[id].basePan = pan;
  return true;
}

void SoundManager::SweepReleased() {
  for (auto& instance : mPlayingInstances) {
    if (instance != nullptr && instance->IsReleased()) instance.reset();
  }
}

SoundInstance* SoundManager::GetSoundInstance(int id) {
  if (!IsValidId(id)) return nullptr;
  const uint64_t now = NowMs();
  // Unsigned arithmetic; with mLastReleaseTick at 0, the first call always sweeps.
  if (now - mLastReleaseTick > 1000) {
    SweepReleased();
    mLastReleaseTick = now;
  }
  auto slot = std::find(mPlayingInstances.begin(), mPlayingInstances.end(), nullptr);
  if (slot == mPlayingInstances.end()) {
    // Only reached when no slot is null, so dereferencing each instance is valid. IsReleased may
    // itself release a finished auto-release instance.
    slot =
        std::find_if(mPlayingInstances.begin(), mPlayingInstances.end(),
                     [](const std::unique_ptr<SoundInstance>& instance) { return instance->IsReleased(); });
    if (slot == mPlayingInstances.end()) return nullptr;
    slot->reset();
  }
  const Sound& sound = mSounds[id];
  // Without a mixer a null buffer is allowed and yields a silent instance; with one, an unloaded
  // id gives null.
  if (Initialized() && sound.samples == nullptr) return nullptr;
  *slot = std::make_unique<SoundInstance>(*this, mMixer, sound.samples);
  SoundInstance* instance = slot->get();
  // The instance copies the sound's base pan and volume when it is created.
  instance->SetBasePan(sound.basePan);
  instance->SetBaseVolume(sound.baseVolume);
  return instance;
}

void SoundManager::ReleaseSounds() {
  for (int id = 0; id < MAX_SOURCE_SOUNDS; ++id) ReleaseSound(id);
}

void SoundManager::ReleaseChannels() {
  for (auto& instance : mPlayingInstances) instance.reset();
}

double SoundManager::GetMasterVolume() const {
  return mMasterVolume / 65535.0;
}

void SoundManager::SetMasterVolume(double volume) {
  // Stored as an integer from 0 to 65535: 0.5 becomes 32767, which reads back as about 0.49999.
  mMasterVolume = static_cast<int>(std::clamp(volume, 0.0, 1.0) * 65535);
  if (mMixer != nullptr) mMixer->SetMasterGain(static_cast<float>(GetMasterVolume()));
}

void SoundManager::StopAllSounds() {
  for (auto& instance : mPlayingInstances) {
    if (instance == nullptr) continue;
    // Stop clears the auto-release flag; one-shots must still free their slot afterwards.
    const bool autoRelease = instance->IsAutoRelease();
    instance->Stop();
    instance->SetAutoRelease(autoRelease);
  }
}

int SoundManager::GetFreeSoundId() const {
  for (int id = 0; id < MAX_SOURCE_SOUNDS; ++id) {
    if (mSounds[id].samples == nullptr) return id;
  }
  return -1;
}

int SoundManager::GetNumSounds() const {
  return static_cast<int>(std::count_if(mSounds.begin(), mSounds.end(),
                                        [](const Sound& sound) { return sound.samples != nullptr; }));
}

std::unique_ptr<SoundManager> CreateSoundManager(bool openDevice) {
  // A manager without a mixer, which loads and plays nothing.
  if (!openDevice) return std::make_unique<SoundManager>();
  auto mixer = std::make_shared<Mixer>();
  auto device = OpenSdlAudioDevice(mixer);
  // If the device fails to open, the new mixer is dropped and a silent manager is returned.
  if (device == nullptr) return std::make_unique<SoundManager>();
  return std::make_unique<SoundManager>(std::move(mixer), std::move(device));
}

}  // namespace vantor
