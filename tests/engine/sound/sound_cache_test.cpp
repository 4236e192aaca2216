// The decoded-sound cache: compressed sounds are decoded once and read back
// from the cache folder until their source file changes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/pak/pak_file.h"
#include "engine/sound/sound_loader.h"
#include "engine/sound/wav_file.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

class SoundCache : public ::testing::Test {
 protected:
  // The cache folder lives inside the scratch folder. tone.ogg is copied to a relative sounds/
  // path so that the tests can load it by the relative name sounds/tone.
  SoundCache() : mCache((mDir.Path() / "cached").string()) {
    fs::create_directories("sounds");
    fs::copy_file(test::TestDataFile("sound/tone.ogg"), "sounds/tone.ogg");
  }

  // A cache file sits at cache folder / name + .wav; the tests treat an empty result as no cache
  // file.
  std::vector<uint8_t> CacheBytes(const std::string& name) {
    std::vector<uint8_t> bytes;
    PakReadWholeFile(mCache + "/" + name + ".wav", bytes);
    return bytes;
  }

  test::ScratchWorkDir mDir;
  std::string mCache;
};

TEST_F(SoundCache, AnOggIsDecodedOnceAndThenReadFromTheCache) {
  auto first = LoadSoundFile("sounds/tone", mCache);
  ASSERT_NE(first, nullptr);
  const std::vector<uint8_t> cached = CacheBytes("sounds/tone");
  ASSERT_FALSE(cached.empty());
  // No temporary file is left beside the finished cache file.
  EXPECT_FALSE(fs::exists(mCache + "/sounds/tone.wav.tmp"));

  // Same file time, unreadable content: only the cache can supply the sound now.
  const auto time = fs::last_write_time("sounds/tone.ogg");
  test::WriteBytes("sounds/tone.ogg", {'x'});
  // Putting the old file time back keeps the cache valid even though the source bytes changed.
  fs::last_write_time("sounds/tone.ogg", time);
  auto second = LoadSoundFile("sounds/tone", mCache);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->samples, first->samples);
  // The rate comes back from the cache file and matches the tone's 22050 Hz.
  EXPECT_EQ(second->rate, 22050);
}

TEST_F(SoundCache, ATouchedSourceMakesTheCacheStaleAndItIsRewritten) {
  ASSERT_NE(LoadSoundFile("sounds/tone", mCache), nullptr);
  const std::vector<uint8_t> before = CacheBytes("sounds/tone");
  // Moving the source time 5 seconds forward makes ParseWav reject the old cache file, which
  // checks its source.
  fs::last_write_time("sounds/tone.ogg", fs::last_write_time("sounds/tone.ogg") + std::chrono::seconds(5));
  EXPECT_FALSE(ParseWav(before).has_value());

  ASSERT_NE(LoadSoundFile("sounds/tone", mCache), nullptr);
  const std::vector<uint8_t> after = CacheBytes("sounds/tone");
  // The rewritten file differs from the stale one and parses again.
  EXPECT_NE(after, before);
  EXPECT_TRUE(ParseWav(after).has_value());
}

TEST_F(SoundCache, ACorruptCacheFileIsIgnoredAndRewritten) {
  // A seven-byte cache file fails to parse, so the tone is decoded from the ogg again and the
  // cache file is replaced.
  test::WriteBytes(mCache + "/sounds/tone.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  auto sound = LoadSoundFile("sounds/tone", mCache);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->Frames(), 11025u);
  EXPECT_TRUE(ParseWav(CacheBytes("sounds/tone")).has_value());
}

TEST_F(SoundCache, OnlyDecodedFormatsWithRelativeNamesAreCached) {
  test::WriteBytes("sounds/plain.wav", test::ConstantWav(1, 22050, 10, 5));
  test::WriteBytes("sounds/beep.au", {'.', 's', 'n', 'd', 0, 0,    0,    24, 0, 0, 0, 2,    0,
                                      0,   0,   2,   0,   0, 0x1f, 0x40, 0,  0, 0, 1, 0x10, 0x90});
  ASSERT_NE(LoadSoundFile("sounds/plain", mCache), nullptr);
  ASSERT_NE(LoadSoundFile("sounds/beep", mCache), nullptr);
  // A PCM WAV is read directly and gets no cache file, while the AU sound does get one.
  EXPECT_TRUE(CacheBytes("sounds/plain").empty());
  EXPECT_FALSE(CacheBytes("sounds/beep").empty());

  const std::string absolute = (mDir.Path() / "sounds/tone").string();
  ASSERT_NE(LoadSoundFile(absolute, mCache), nullptr);
  // A sound loaded by an absolute name is not cached under the cache folder.
  EXPECT_FALSE(fs::exists(mCache + absolute + ".wav"));
  // A name with no source file gives null.
  EXPECT_EQ(LoadSoundFile("sounds/none", mCache), nullptr);
}

TEST_F(SoundCache, AnUnwritableCacheFolderStillLoadsTheSound) {
  test::WriteBytes("blocker", {1});  // a file where the cache folder should be
  // With a plain file at the cache path, the folder cannot be created, yet loading still succeeds.
  EXPECT_NE(LoadSoundFile("sounds/tone", (mDir.Path() / "blocker").string()), nullptr);
}

}  // namespace
}  // namespace vantor
