// Sounds and songs read from an archive through Tremor's read callbacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/pak/pak_file.h"
#include "engine/pak/pak_interface.h"
#include "engine/sound/mixer.h"
#include "engine/sound/sound_loader.h"
#include "engine/sound/streaming_music_interface.h"
#include "tests/support/pak_archive_builder.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

// Reads a test-data file with PakReadWholeFile and copies its bytes into a string, the form
// PakArchiveBuilder::Add takes.
std::string FixtureText(const std::string& name) {
  std::vector<uint8_t> bytes;
  PakReadWholeFile(test::TestDataFile(name).string(), bytes);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ArchivedSound, EffectsAndSongsDecodeFromTheArchive) {
  test::ScratchWorkDir dir;
  PakInterface pak;
  // Entries are stored with backslash separators, yet the loads below use forward slashes and
  // still find them.
  const std::string archive = zorvik_test::PakArchiveBuilder()
                                  .Add("sounds\\tone.ogg", FixtureText("sound/tone.ogg"))
                                  .Add("music\\song.ogg", FixtureText("sound/song.ogg"))
                                  .BuildEncoded();
  test::WriteBytes("main.pak", std::vector<uint8_t>(archive.begin(), archive.end()));
  ASSERT_TRUE(pak.AddArchive("main.pak"));
  // There is no loose copy on disk, so every later load can only come from main.pak.
  ASSERT_FALSE(std::filesystem::exists("sounds/tone.ogg"));

  const std::string cache = (dir.Path() / "cached").string();
  auto sound = LoadSoundFile("sounds/tone", cache);
  ASSERT_NE(sound, nullptr);
  // 11025 frames is half a second at the tone's 22050 Hz.
  EXPECT_EQ(sound->Frames(), 11025u);
  // An archived source has no file time, so its cached copy stays valid.
  auto cached = LoadSoundFile("sounds/tone", cache);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->samples, sound->samples);

  auto mixer = std::make_shared<Mixer>(44100);
  StreamingMusicInterface music(mixer);
  music.SetVolume(1.0);
  ASSERT_TRUE(music.LoadMusic(1, "music/song.ogg"));
  music.SetSongVolume(1, 1.0);
  music.PlayMusic(1, 0, true);
  int peak = 0;
  // 120 ticks of 441 frames are 52920 frames, more than the one-second song, so the song has ended
  // by the last tick.
  for (int tick = 0; tick < 120; ++tick) {
    music.Update();
    for (int16_t s : test::MixFrames(*mixer, 441)) peak = std::max(peak, int{s});
  }
  // A half-scale song at song volume and music volume 1.0 peaks near 16384.
  EXPECT_NEAR(peak, 16384, 800);
  EXPECT_FALSE(music.IsPlaying(1));
}

}  // namespace
}  // namespace vantor
