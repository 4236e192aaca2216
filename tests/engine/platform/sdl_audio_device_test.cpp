// The SDL output end to end: SDL's disk driver records what the mixing
// callback produced, so the callback is checked without a sound card.
#include "engine/platform/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/pak/pak_file.h"
#include "engine/sound/music_interface.h"
#include "engine/sound/sound_manager.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

// Sets an environment variable for the length of a scope and restores it on destruction. A
// variable that was unset, or set to an empty string, is removed again.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : mName(name) {
    if (const char* old = std::getenv(name)) mOld = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (mOld.empty()) {
      unsetenv(mName);
    } else {
      setenv(mName, mOld.c_str(), 1);
    }
  }

 private:
  const char* mName;
  std::string mOld;
};

TEST(SdlAudioDevice, TheCallbackMixesPlayingSoundsIntoTheOutput) {
  test::ScratchWorkDir dir;
  // The check at the end looks for a frame whose left channel is 12000 and whose right is 1200.
  // The pan of -2000 set below is what should produce that pair from this sound.
  test::WriteBytes("dc.wav", test::ConstantWav(1, 44100, 4410, 12000));
  const std::string capture = (dir.Path() / "out.raw").string();
  {
    // Both variables are set before the manager is created. Because they are declared first, they
    // are restored only after the manager and the music are destroyed at the end of the block.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", capture);
    auto manager = CreateSoundManager(true);
    ASSERT_TRUE(manager->Initialized());
    ASSERT_TRUE(manager->LoadSound(0, "dc"));
    SoundInstance* instance = manager->GetSoundInstance(0);
    instance->SetPan(-2000);
    ASSERT_TRUE(instance->Play(true, false));
    auto music = CreateStreamingMusicInterface(*manager);
    ASSERT_TRUE(music->LoadMusic(1, test::TestDataFile("sound/song.ogg").string()));
    // Volumes, effects and songs change while the callback runs.
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      manager->SetVolume(i % 2 == 0 ? 1.0 : 0.9);
      if (SoundInstance* shot = manager->GetSoundInstance(0)) shot->Play(false, true);
      if (i % 20 == 0) music->FadeIn(1, 0, 0.05, false);
      if (i % 20 == 10) music->FadeOut(1, true, 0.05);
      music->Update();
    }
    manager->StopAllSounds();
    music.reset();
    manager->SetVolume(1.0);
    ASSERT_TRUE(instance->Play(true, false));
    // The sound plays again on its own, and the wait gives the callback time to mix it into the
    // capture file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  std::vector<uint8_t> bytes;
  // The capture is read as 16-bit little-endian stereo frames of four bytes each, left channel
  // first.
  ASSERT_TRUE(PakReadWholeFile(capture, bytes));
  bool heard = false;
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const auto left = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
    const auto right = static_cast<int16_t>(bytes[i + 2] | (bytes[i + 3] << 8));
    if (left == 12000 && right == 1200) heard = true;
  }
  EXPECT_TRUE(heard);
}

TEST(SdlAudioDevice, WithoutAnOutputTheManagerRunsSilently) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  auto manager = CreateSoundManager(true);
  // An unknown driver leaves the manager uninitialised; created with false, the manager is not
  // initialised either.
  EXPECT_FALSE(manager->Initialized());
  EXPECT_FALSE(CreateSoundManager(false)->Initialized());
}

}  // namespace
}  // namespace vantor
