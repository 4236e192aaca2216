// Songs streamed through the mixer, driven tick by tick as the main loop does:
// one `Update` and 10 ms of mixed output per tick.
#include "engine/sound/streaming_music_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/sound/mixer.h"
#include "engine/sound/sound_manager.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

// 441 frames is 10 ms at 44100 Hz, one main-loop tick.
constexpr int TICK_FRAMES = 441;
// song.ogg: 1 s of a 441 Hz stereo sine at half scale, 44100 Hz.
constexpr int SONG_PEAK = 16384;

class StreamingMusic : public ::testing::Test {
 protected:
  // The music volume starts at 1.0 so that song volumes alone set the level; song 1 is loaded for
  // every test.
  StreamingMusic() : mMixer(std::make_shared<Mixer>(44100)), mMusic(mMixer) {
    mMusic.SetVolume(1.0);
    EXPECT_TRUE(mMusic.LoadMusic(1, Song()));
  }

  static std::string Song() { return test::TestDataFile("sound/song.ogg").string(); }

  // Runs `ticks` ticks and returns the loudest sample heard in the last one.
  int Tick(int ticks = 1) {
    // Absolute values are taken, so the negative half-waves count toward the peak.
    int peak = 0;
    for (int i = 0; i < ticks; ++i) {
      mMusic.Update();
      std::vector<int16_t> out = test::MixFrames(*mMixer, TICK_FRAMES);
      peak = 0;
      for (int16_t s : out) peak = std::max(peak, std::abs(int{s}));
    }
    return peak;
  }

  std::shared_ptr<Mixer> mMixer;
  StreamingMusicInterface mMusic;
};

TEST_F(StreamingMusic, FadeOutWithStopEndsSilentAndTheNextFadeInRisesFromZero) {
  // A fade step of 0.002 per tick reaches 0.5 after 250 ticks, a peak of about 8192, and reaches
  // 1.0 after 500 ticks.
  mMusic.FadeIn(1, -1, 0.002, false);
  EXPECT_TRUE(mMusic.IsPlaying(1));
  EXPECT_NEAR(Tick(250), SONG_PEAK * 0.5, 800);
  Tick(250);
  EXPECT_DOUBLE_EQ(mMusic.GetSongVolume(1), 1.0);
  EXPECT_NEAR(Tick(), SONG_PEAK, 800);

  // At 0.004 per tick, going from 1.0 to 0 takes 250 ticks. After 249 ticks the song still plays;
  // two more ticks stop it and leave its volume at 0.
  mMusic.FadeOut(1, true, 0.004);
  Tick(249);
  EXPECT_TRUE(mMusic.IsPlaying(1));
  Tick(2);
  EXPECT_FALSE(mMusic.IsPlaying(1));
  EXPECT_EQ(mMusic.GetSongVolume(1), 0.0);
  EXPECT_EQ(Tick(), 0);

  // The new fade starts from zero rather than from the stopped song's old volume, so one tick
  // gives 0.002.
  mMusic.FadeIn(1, -1, 0.002, false);
  EXPECT_LT(Tick(), SONG_PEAK * 0.01);
  EXPECT_NEAR(mMusic.GetSongVolume(1), 0.002, 1e-12);
  EXPECT_TRUE(mMusic.IsPlaying(1));
}

TEST_F(StreamingMusic, FadeOutWithoutStopKeepsPlayingSilently) {
  mMusic.SetSongVolume(1, 1.0);
  mMusic.PlayMusic(1, 0, false);
  // A 0.5 step reaches 0 within two ticks, and with the stop flag false the song keeps running at
  // zero volume.
  mMusic.FadeOut(1, false, 0.5);
  Tick(3);
  EXPECT_TRUE(mMusic.IsPlaying(1));
  EXPECT_EQ(Tick(), 0);
}

TEST_F(StreamingMusic, VolumeCapLimitsSetAndFadedVolumes) {
  // The cap applies to SetSongVolume, so 0.8 reads back as 0.3.
  mMusic.SetSongMaxVolume(1, 0.3);
  mMusic.SetSongVolume(1, 0.8);
  EXPECT_DOUBLE_EQ(mMusic.GetSongVolume(1), 0.3);
  mMusic.PlayMusic(1);
  EXPECT_NEAR(Tick(5), SONG_PEAK * 0.3, 400);

  mMusic.SetSongVolume(1, 0.0);
  // A 0.1 step would pass 1.0 in ten ticks, but the fade stops at the 0.3 cap.
  mMusic.FadeIn(1, 0, 0.1, false);
  Tick(10);
  EXPECT_DOUBLE_EQ(mMusic.GetSongVolume(1), 0.3);
  mMusic.SetVolume(0.5);  // the master music volume scales every song
  // Song volume 0.3 times music volume 0.5 is 0.15, a peak of about 2458.
  EXPECT_NEAR(Tick(), SONG_PEAK * 0.15, 300);
}

TEST_F(StreamingMusic, PlayingWithoutAVolumeIsSilent) {
  // No song volume was set, so the song plays silently.
  mMusic.PlayMusic(1);
  EXPECT_TRUE(mMusic.IsPlaying(1));
  EXPECT_EQ(Tick(5), 0);
}

TEST_F(StreamingMusic, ResumeOfASongThatWasNotPausedDoesNothing) {
  // Resume acts only on paused songs: a song that was never started, one that was stopped, and one
  // paused after stopping all stay stopped.
  mMusic.ResumeMusic(1);
  EXPECT_FALSE(mMusic.IsPlaying(1));
  mMusic.SetSongVolume(1, 1.0);
  mMusic.PlayMusic(1);
  mMusic.StopMusic(1);
  mMusic.ResumeMusic(1);
  EXPECT_FALSE(mMusic.IsPlaying(1));
  mMusic.PauseMusic(1);  // a stopped song is not paused either
  mMusic.ResumeAllMusic();
  EXPECT_FALSE(mMusic.IsPlaying(1));
}

// A one-second song paused after 0.7 s finishes 0.3 s after it is resumed.
TEST_F(StreamingMusic, PauseAndResumeContinueWhereTheSongWas) {
  mMusic.SetSongVolume(1, 1.0);
  // With the third argument true, the song ends instead of looping; at 10 ms per tick, 70 ticks
  // are 0.7 s.
  mMusic.PlayMusic(1, 0, true);
  Tick(70);
  mMusic.PauseAllMusic();
  EXPECT_FALSE(mMusic.IsPlaying(1));
  // A paused song counts as not playing and is silent.
  EXPECT_EQ(Tick(20), 0);
  mMusic.ResumeAllMusic();
  EXPECT_TRUE(mMusic.IsPlaying(1));
  // After resuming, 25 ticks bring the song to 0.95 s and it is still playing; 10 more ticks pass
  // 1 s and it has ended.
  Tick(25);
  EXPECT_TRUE(mMusic.IsPlaying(1));
  Tick(10);
  EXPECT_FALSE(mMusic.IsPlaying(1));
}

TEST_F(StreamingMusic, ALoopingSongWrapsWithoutAGap) {
  mMusic.SetSongVolume(1, 1.0);
  // With false the song loops; 250 ticks are 2.5 s, so the one-second song wraps twice.
  mMusic.PlayMusic(1, 0, false);
  int quietRun = 0;
  int longestQuietRun = 0;
  for (int tick = 0; tick < 250; ++tick) {
    mMusic.Update();
    std::vector<int16_t> out = test::MixFrames(*mMixer, TICK_FRAMES);
    // Only the left channel is checked. A 441 Hz sine crosses zero every 50 frames, where only a
    // frame or so falls below 200, so more than 3 quiet frames in a row would mean a gap at the
    // wrap.
    for (size_t i = 0; i < out.size(); i += 2) {
      quietRun = std::abs(int{out[i]}) < 200 ? quietRun + 1 : 0;
      longestQuietRun = std::max(longestQuietRun, quietRun);
    }
  }
  EXPECT_TRUE(mMusic.IsPlaying(1));
  EXPECT_LE(longestQuietRun, 3);
}

TEST_F(StreamingMusic, TwoSongsPlayAtOnceAndMixTogether) {
  ASSERT_TRUE(mMusic.LoadMusic(2, Song()));
  mMusic.SetSongVolume(1, 0.5);
  mMusic.SetSongVolume(2, 0.5);
  mMusic.PlayMusic(1, 0, false);
  const int one = Tick(5);
  // Song 1 has played 5 ticks, which is 2205 frames, so starting song 2 at that frame puts the two
  // in phase and their peaks add.
  mMusic.PlayMusic(2, 5 * TICK_FRAMES, false);  // in phase with the first
  EXPECT_TRUE(mMusic.IsPlaying(1));
  EXPECT_TRUE(mMusic.IsPlaying(2));
  // Two songs at 0.5 each give twice the single-song peak.
  EXPECT_NEAR(Tick(5), 2 * one, 600);
  mMusic.UnloadMusic(1);
  EXPECT_FALSE(mMusic.IsMusicLoaded(1));
  // After song 1 is unloaded, only song 2's level remains.
  EXPECT_NEAR(Tick(), one, 300);
}

// The main loop may stop ticking only while no song fades or is heard.
TEST_F(StreamingMusic, TicksAreNeededWhileASongFadesOrIsHeard) {
  EXPECT_FALSE(mMusic.NeedsTicks()) << "loaded, not playing";
  mMusic.PlayMusic(1, 0, false);
  EXPECT_FALSE(mMusic.NeedsTicks()) << "playing without a volume";
  mMusic.SetSongVolume(1, 1.0);
  EXPECT_TRUE(mMusic.NeedsTicks()) << "heard";
  // A muted music volume also makes ticks unneeded, until a fade starts.
  mMusic.SetVolume(0.0);
  EXPECT_FALSE(mMusic.NeedsTicks()) << "music volume 0 (muted)";
  // A fade needs ticks even when nothing is heard; once it stops the song, ticks are no longer
  // needed.
  mMusic.FadeOut(1, true, 0.5);
  EXPECT_TRUE(mMusic.NeedsTicks()) << "fading, though not heard";
  Tick(3);
  EXPECT_FALSE(mMusic.IsPlaying(1));
  EXPECT_FALSE(mMusic.NeedsTicks()) << "faded out and stopped";
}

TEST_F(StreamingMusic, UnknownSongsAndBadFilesAreHarmless) {
  EXPECT_FALSE(mMusic.LoadMusic(3, "no/such/song.ogg"));
  // A folder path fails to load as a song, and song 1 stays loaded.
  EXPECT_FALSE(mMusic.LoadMusic(1, test::TestDataFile("sound").string()));
  EXPECT_TRUE(mMusic.IsMusicLoaded(1)) << "a failed load keeps the song that was there";
  // Every call on the unloaded id 7 does nothing.
  mMusic.PlayMusic(7);
  mMusic.FadeIn(7);
  mMusic.FadeOut(7);
  mMusic.PauseMusic(7);
  mMusic.ResumeMusic(7);
  mMusic.SetSongVolume(7, 1.0);
  EXPECT_FALSE(mMusic.IsPlaying(7));
  EXPECT_FALSE(mMusic.IsMusicLoaded(7));
  mMusic.UnloadAllMusic();
  EXPECT_FALSE(mMusic.IsMusicLoaded(1));

  // A SoundManager built without a mixer yields a music interface that loads nothing, so the later
  // calls leave song 1 stopped.
  SoundManager silent;
  auto music = CreateStreamingMusicInterface(silent);
  EXPECT_FALSE(music->LoadMusic(1, Song()));
  music->FadeIn(1);
  music->Update();
  EXPECT_FALSE(music->IsPlaying(1));
}

}  // namespace
}  // namespace vantor
