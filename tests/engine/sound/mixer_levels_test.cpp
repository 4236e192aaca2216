// Known signals through the sound manager and the mixer: the output levels
// must follow the volume curve, the pan law, the pitch and the master gain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/sound/mixer.h"
#include "engine/sound/sound_manager.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

using test::MixFrames;

// The test tones hold this constant sample value, so any frame's level shows the gain that was
// applied.
constexpr int16_t LEVEL = 10000;

class MixerLevels : public ::testing::Test {
 protected:
  // dc.wav is one second of a constant mono level at 44100 Hz; short.wav is 1000 frames at 22050
  // Hz and is used only by the pitch test.
  MixerLevels() : mMixer(std::make_shared<Mixer>(44100)), mManager(mMixer) {
    test::WriteBytes("dc.wav", test::ConstantWav(1, 44100, 44100, LEVEL));
    test::WriteBytes("short.wav", test::ConstantWav(1, 22050, 1000, LEVEL));
  }

  // Left and right level of the first mixed frame.
  std::pair<int, int> PlayAndMeasure(SoundInstance* instance) {
    EXPECT_TRUE(instance->Play(false, false));
    // The output interleaves left and right, so indices 20 and 21 hold the two channels of one
    // frame.
    std::vector<int16_t> out = MixFrames(*mMixer, 16);
    return {out[20], out[21]};
  }

  test::ScratchWorkDir mDir;
  std::shared_ptr<Mixer> mMixer;
  SoundManager mManager;
};

TEST_F(MixerLevels, VolumePanAndMasterGainScaleTheOutput) {
  ASSERT_TRUE(mManager.LoadSound(0, "dc"));
  struct Case {
    double instanceVolume, managerVolume, master;
    int pan;
    int left, right;
  };
  // The expected levels follow 10000 × 10^(attenuation/2000), with attenuation in hundredths of a
  // decibel. Volume 0.5 maps to -605 and gives 4983. Pan -2000 lowers only the right side, to
  // 1000. Pan 600 lowers only the left side, to 5012.
  const Case cases[] = {
      {1.0, 1.0, 1.0, 0, 10000, 10000},    {0.5, 1.0, 1.0, 0, 4983, 4983},  // -605
      {1.0, 0.1, 1.0, 0, 1442, 1442},                                       // -1682
      {1.0, 0.05, 1.0, 0, 1052, 1052},  // -1956: the quietest audible step
      {1.0, 0.04, 1.0, 0, 0, 0},        // below -2000: silent
      {1.0, 1.0, 1.0, -2000, 10000, 1000}, {1.0, 1.0, 1.0, 600, 5012, 10000},
      {0.5, 1.0, 0.5, 0, 2492, 2492},  // the master gain is linear
  };
  for (const Case& c : cases) {
    mManager.SetVolume(c.managerVolume);
    // The master gain multiplies linearly: instance volume 0.5 gives 4983, and master 0.5 halves
    // that to 2492.
    mManager.SetMasterVolume(c.master);
    SoundInstance* instance = mManager.GetSoundInstance(0);
    ASSERT_NE(instance, nullptr);
    instance->SetVolume(c.instanceVolume);
    instance->SetPan(c.pan);
    auto [left, right] = PlayAndMeasure(instance);
    EXPECT_NEAR(left, c.left, 2) << "volume " << c.instanceVolume << " x " << c.managerVolume << " pan "
                                 << c.pan;
    EXPECT_NEAR(right, c.right, 2) << "volume " << c.instanceVolume << " x " << c.managerVolume << " pan "
                                   << c.pan;
    // Each pass releases its instance, so the loop over the same sound id never runs out of
    // channels.
    instance->Release();
  }
}

TEST_F(MixerLevels, ManagerVolumeIsReappliedToPlayingInstances) {
  ASSERT_TRUE(mManager.LoadSound(0, "dc"));
  SoundInstance* instance = mManager.GetSoundInstance(0);
  // The sound loops, so it is still playing when the manager volume changes.
  ASSERT_TRUE(instance->Play(true, false));
  mManager.SetVolume(0.5);
  std::vector<int16_t> out = MixFrames(*mMixer, 4);
  // Manager volume 0.5 reaches a sound that is already playing: 10000 at the -605 step gives 4983.
  EXPECT_NEAR(out[0], 4983, 2);
}

TEST_F(MixerLevels, BaseVolumeAndBasePanApplyToLaterInstances) {
  ASSERT_TRUE(mManager.LoadSound(0, "dc"));
  // The base settings are made before GetSoundInstance, and the instance taken afterwards picks up
  // base volume 0.5, which gives 4983 on each side.
  mManager.SetBaseVolume(0, 0.5);
  mManager.SetBasePan(0, -2000);
  SoundInstance* instance = mManager.GetSoundInstance(0);
  instance->SetPan(2000);  // adds to the base pan: centred again
  auto [left, right] = PlayAndMeasure(instance);
  EXPECT_NEAR(left, 4983, 2);
  EXPECT_NEAR(right, 4983, 2);
}

// A 1000-frame sound recorded at 22050 Hz lasts 2000 output frames at 44100;
// one octave up it lasts 1000, and the pitch is clamped at 100 Hz and 100 kHz.
TEST_F(MixerLevels, PitchInSemitonesChangesThePlaybackRate) {
  ASSERT_TRUE(mManager.LoadSound(0, "short"));
  struct Case {
    double semitones;
    int audibleFrames;
  };
  // Output frames = 1000 × 44100 / playback rate. +7 semitones gives 22050 × 2^(7/12) ≈ 33037 Hz,
  // which is 1335 frames. +200 is held at 100 kHz, which is 441 frames. -200 is held at 100 Hz,
  // which is 441000 frames.
  const Case cases[] = {{0, 2000}, {12, 1000}, {-12, 4000}, {7, 1335}, {200, 441}, {-200, 441000}};
  for (const Case& c : cases) {
    SoundInstance* instance = mManager.GetSoundInstance(0);
    ASSERT_NE(instance, nullptr);
    instance->AdjustPitch(c.semitones);
    ASSERT_TRUE(instance->Play(false, false));
    // 900000 frames is enough for even the slowest case, 441000 frames, to finish.
    std::vector<int16_t> out = MixFrames(*mMixer, 900000);
    int audible = 0;
    // Only left-channel frames are counted; the constant level keeps every played frame non-zero.
    for (size_t i = 0; i < out.size(); i += 2) audible += out[i] != 0;
    EXPECT_NEAR(audible, c.audibleFrames, 1) << c.semitones << " semitones";
    EXPECT_FALSE(instance->IsPlaying());
    instance->Release();
  }
}

TEST_F(MixerLevels, StereoSourcesKeepTheirChannelsAndLoudSignalsClip) {
  std::vector<int16_t> samples;
  // 100 stereo frames, with the left channel at 30000 and the right at -30000.
  for (int i = 0; i < 100; ++i) samples.insert(samples.end(), {30000, -30000});
  test::WriteBytes("stereo.wav", test::WavBytes({{"fmt ", test::FmtBody(1, 2, 44100, 16)},
                                                 {"data", test::Pcm16Body(samples)}}));
  ASSERT_TRUE(mManager.LoadSound(1, "stereo"));
  mManager.GetSoundInstance(1)->Play(false, false);
  // Two instances of the same sound sum to 60000 and -60000, beyond the 16-bit range, so the
  // output must clip to 32767 and -32768 and keep left and right apart.
  mManager.GetSoundInstance(1)->Play(false, false);
  std::vector<int16_t> out = MixFrames(*mMixer, 8);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
}

}  // namespace
}  // namespace vantor
