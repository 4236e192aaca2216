#include "engine/platform/sdl_audio_device.h"

#include <SDL.h>

#include "engine/sound/mixer.h"

namespace vantor {
namespace {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice(std::shared_ptr<Mixer> mixer, SDL_AudioDeviceID id) : mMixer(std::move(mixer)), mId(id) {}
  ~SdlAudioDevice() override {
    SDL_CloseAudioDevice(mId);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static void Callback(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->Mix(reinterpret_cast<int16_t*>(stream),
               length / static_cast<int>(sizeof(int16_t) * Mixer::OUTPUT_CHANNELS));
  }

 private:
  std::shared_ptr<Mixer> mMixer;  // kept alive until the device is closed
  SDL_AudioDeviceID mId;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::shared_ptr<Mixer> mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec want{};
  want.freq = mixer->GetOutputRate();
  want.format = AUDIO_S16SYS;
  want.channels = Mixer::OUTPUT_CHANNELS;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = mixer.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto device = std::make_unique<SdlAudioDevice>(std::move(mixer), id);
  SDL_PauseAudioDevice(id, 0);
  return device;
}

}  // namespace vantor
