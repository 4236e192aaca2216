/*
 * Opens SDL's default audio output for an AudioRenderer, asking for the renderer's rate, 16-bit
 * samples in system byte order and its channel count, then unpauses it; from then on SDL's audio
 * thread calls Callback, which has the renderer mix straight into SDL's buffer. Destroying the
 * device closes it and drops the audio subsystem reference taken on open.
 */
#include "engine/platform/sdl_audio_device.h"

#include <SDL.h>

namespace vantor {
namespace {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice(std::shared_ptr<AudioRenderer> renderer, SDL_AudioDeviceID id)
      : mRenderer(std::move(renderer)), mId(id) {}
  ~SdlAudioDevice() override {
    SDL_CloseAudioDevice(mId);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static void Callback(void* userdata, Uint8* stream, int length) {
    auto* renderer = static_cast<AudioRenderer*>(userdata);
    // length is in bytes; dividing by the bytes of one frame gives frames, e.g. with two channels
    // 4096 bytes become 1024 frames.
    renderer->Mix(reinterpret_cast<int16_t*>(stream),
                  length / static_cast<int>(sizeof(int16_t) * AudioRenderer::OUTPUT_CHANNELS));
  }

 private:
  std::shared_ptr<AudioRenderer> mRenderer;  // kept alive until the device is closed
  SDL_AudioDeviceID mId;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::shared_ptr<AudioRenderer> renderer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec want{};
  want.freq = renderer->GetOutputRate();
  want.format = AUDIO_S16SYS;
  want.channels = AudioRenderer::OUTPUT_CHANNELS;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = renderer.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto device = std::make_unique<SdlAudioDevice>(std::move(renderer), id);
  // The device starts paused, so the callback first runs only once the device object owns the
  // renderer.
  SDL_PauseAudioDevice(id, 0);
  return device;
}

}  // namespace vantor
