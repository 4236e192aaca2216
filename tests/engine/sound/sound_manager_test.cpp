/*
 * Exercises SoundManager's table of sound ids and its limited pool of playing instances through a
 * 44100 Hz mixer. Each test loads short constant-level WAVs, takes instances with GetSoundInstance
 * and plays them; the test comments show that the first Play flag loops and the second frees the
 * instance when it ends. Time only advances in MixFrames, and that is when finished self-releasing
 * instances give their channel back. A manager built without a mixer must accept loads and calls
 * and stay silent.
 */
#include "engine/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/sound/mixer.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() : mMixer(std::make_shared<Mixer>(44100)), mManager(mMixer) {
    // long.wav is one second at 44100 Hz; blip.wav is 100 frames, short enough to end within a
    // 200-frame mix.
    test::WriteBytes("long.wav", test::ConstantWav(1, 44100, 44100, 1000));
    test::WriteBytes("blip.wav", test::ConstantWav(1, 44100, 100, 1000));
  }

  test::ScratchWorkDir mDir;
  std::shared_ptr<Mixer> mMixer;
  SoundManager mManager;
};

TEST_F(SoundManagerTest, The33rdEffectIsNotHeardUntilAFinishedOneReleasesItself) {
  ASSERT_TRUE(mManager.LoadSound(0, "long"));
  ASSERT_TRUE(mManager.LoadSound(1, "blip"));
  SoundInstance* blip = mManager.GetSoundInstance(1);
  // The blip takes the first channel and releases itself when it ends.
  ASSERT_TRUE(blip->Play(false, true));
  // Looping instances fill every remaining channel, so the next request finds none.
  for (int i = 1; i < SoundManager::MAX_CHANNELS; ++i) {
    SoundInstance* instance = mManager.GetSoundInstance(0);
    ASSERT_NE(instance, nullptr) << i;
    ASSERT_TRUE(instance->Play(true, true));
  }
  EXPECT_EQ(mManager.GetSoundInstance(0), nullptr);

  test::MixFrames(*mMixer, 200);  // the blip ends, the looping ones go on
  // The blip's channel is free again, so one request succeeds and the next one fails.
  EXPECT_NE(mManager.GetSoundInstance(0), nullptr);
  EXPECT_EQ(mManager.GetSoundInstance(0), nullptr);
}

TEST_F(SoundManagerTest, StopAllSoundsKeepsAutoReleaseSoOneShotsFreeTheirSlots) {
  ASSERT_TRUE(mManager.LoadSound(0, "long"));
  std::vector<SoundInstance*> held;
  for (int i = 0; i < SoundManager::MAX_CHANNELS; ++i) {
    held.push_back(mManager.GetSoundInstance(0));
    held.back()->Play(true, i % 2 == 0);  // even: fire-and-forget, odd: held by the caller
  }
  // Stopping keeps each instance's release flag, so the even ones end up released while the odd
  // ones stay held by the caller.
  mManager.StopAllSounds();
  for (int i = 0; i < SoundManager::MAX_CHANNELS; ++i) {
    EXPECT_FALSE(held[i]->IsPlaying());
    EXPECT_EQ(held[i]->IsReleased(), i % 2 == 0) << i;
  }
  // The released one-shots gave their channels back, so a new instance can be taken.
  EXPECT_NE(mManager.GetSoundInstance(0), nullptr);
}

TEST_F(SoundManagerTest, LoadingByNameReusesTheIdAndCountsDownFrom255) {
  // Loads by name start at id 255 and count down. A repeated name returns its existing id. A
  // failed load returns -1 and takes no id.
  EXPECT_EQ(mManager.LoadSound("long"), 255);
  EXPECT_EQ(mManager.LoadSound("long"), 255);
  EXPECT_EQ(mManager.LoadSound("blip"), 254);
  EXPECT_EQ(mManager.LoadSound("missing"), -1);
  EXPECT_EQ(mManager.GetNumSounds(), 2);
  // Id 0 is still free, because loads by name take ids from the top.
  EXPECT_EQ(mManager.GetFreeSoundId(), 0);

  // Releasing 255 leaves blip at 254 and lowers the count to one.
  mManager.ReleaseSound(255);
  EXPECT_EQ(mManager.GetSoundInstance(255), nullptr);
  EXPECT_EQ(mManager.LoadSound("blip"), 254);
  EXPECT_EQ(mManager.GetNumSounds(), 1);
}

TEST_F(SoundManagerTest, IdsOutsideTheTableAndFailedLoadsLeaveTheIdFree) {
  EXPECT_FALSE(mManager.LoadSound(256, "long"));
  EXPECT_FALSE(mManager.LoadSound(-1, "long"));
  EXPECT_EQ(mManager.GetSoundInstance(256), nullptr);
  ASSERT_TRUE(mManager.LoadSound(3, "long"));
  // The failed load leaves id 3 empty and the count at zero.
  EXPECT_FALSE(mManager.LoadSound(3, "missing"));  // the old sound is gone too
  EXPECT_EQ(mManager.GetSoundInstance(3), nullptr);
  EXPECT_EQ(mManager.GetNumSounds(), 0);
}

TEST_F(SoundManagerTest, AnInstanceOutlivesTheReleaseOfItsSound) {
  ASSERT_TRUE(mManager.LoadSound(0, "long"));
  SoundInstance* instance = mManager.GetSoundInstance(0);
  instance->Play(false, true);
  // All sounds are released while one instance plays, and the next mix still outputs that
  // instance's level of 1000.
  mManager.ReleaseSounds();
  std::vector<int16_t> out = test::MixFrames(*mMixer, 64);
  EXPECT_EQ(out[0], 1000);
  EXPECT_TRUE(instance->IsPlaying());
}

TEST(SoundManagerWithoutDevice, EverythingSucceedsSilently) {
  SoundManager manager;
  EXPECT_FALSE(manager.Initialized());
  // Without a device, a load on a valid id reports success even for a missing file, while id 256
  // is still refused.
  EXPECT_TRUE(manager.LoadSound(5, "nothing/at/all"));
  EXPECT_FALSE(manager.LoadSound(256, "nothing"));
  SoundInstance* instance = manager.GetSoundInstance(5);
  ASSERT_NE(instance, nullptr);
  instance->SetPan(100);
  instance->AdjustPitch(3);
  // Play fails and the instance reports itself released; the setters above can still be called on
  // it.
  EXPECT_FALSE(instance->Play(false, true));
  EXPECT_FALSE(instance->IsPlaying());
  EXPECT_TRUE(instance->IsReleased());
  manager.SetMasterVolume(0.25);
  // The master volume is still stored and read back.
  EXPECT_NEAR(manager.GetMasterVolume(), 0.25, 1e-4);
}

}  // namespace
}  // namespace vantor
