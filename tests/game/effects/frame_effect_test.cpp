/*
 * Exercises CFrameEffectList through two callbacks: one maps a pattern to a shared frame sequence,
 * the other receives particle requests. A kind name picks the sequence and fixes the behaviour:
 * additive drawing, looping, a particle request at a set frame, and for fog waves a follow-on
 * looped fog. The fog lasts the time given as the list's last constructor argument. Ticks stand
 * for hundredths of a second, and every particle request is logged with the tick it came in.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "game/data/image_cache.h"
#include "game/effects/frame_effect_list.h"
#include "tests/support/image_helpers.h"

namespace zorvik {
namespace {

using zorvik_test::MakeFilledImage;
using zorvik_test::PixelAt;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGrey = 0xFF404040u;

// One logged particle request with its position and the tick counter at that moment.
struct CSpawned {
  std::string mName;
  float mX, mY;
  int mTick;
};

// Every shared sequence the effects name, as frames of small red squares (30
// for the waves and the looped fog, 50 for the hammer wave, 16 for the rest),
// plus a log of particle requests.
class FrameEffectTest : public ::testing::Test {
 protected:
  FrameEffectTest() {
    for (const char* name : {"freeze", "red", "ice", "ice_wave", "fog", "fog_wave", "explosion_small",
                             "hammer_wave", "explosion_health", "fog_looped"}) {
      int count = std::string(name).ends_with("wave") || std::string(name) == "fog_looped" ? 30 : 16;
      if (std::string(name) == "hammer_wave") count = 50;
      // Names that share a pattern share one map entry; the empty() check keeps the first
      // assignment.
      CFrameSequence& frames = mSequences[FrameEffectKind(name).mPattern];
      if (frames.empty()) frames.assign(size_t(count), mPicture.get());
    }
  }

  // std::map keeps element references valid across later insertions, so every reference handed to
  // the list stays usable.
  CFrameSource Source() {
    return [this](const std::string& pattern) -> const CFrameSequence& { return mSequences[pattern]; };
  }
  CParticleSpawn Spawn() {
    return [this](const std::string& name, float x, float y) { mSpawned.push_back({name, x, y, mTick}); };
  }
  // Ticks the list n times; the tick count goes with every particle request.
  void Run(CFrameEffectList& list, int n) {
    for (int i = 0; i < n; ++i) {
      // The counter is raised before the update, so a request made in the first update is logged
      // as tick 1.
      ++mTick;
      list.UpdateEffects();
    }
  }

  std::unique_ptr<vantor::MemoryImage> mPicture = MakeFilledImage(4, 4, kRed);
  std::map<std::string, CFrameSequence> mSequences;
  std::vector<CSpawned> mSpawned;
  int mTick = 0;
};

TEST_F(FrameEffectTest, WavesStartTheirParticlesOnceAtTheirFrameAndEndWithTheirSequence) {
  struct Case {
    const char* mName;
    const char* mParticles;
    int mSpawnTick;
    int mLastTick;  // the effect is gone after this tick
  };
  // Frame rates follow from the counts: 30 frames in 60 ticks and 50 in 100 is 50 a second, while
  // 16 in 64 is 25 a second. The ice wave requests its particles at frame 15, which is tick 30.
  const Case cases[] = {{"ice_wave", "ice_ball_explosion", 30, 60},
                        {"hammer_wave", "hammer_spell_explosion", 1, 100},
                        {"explosion_small", nullptr, 0, 64},
                        {"no_such_kind", nullptr, 0, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mName);
    mSpawned.clear();
    mTick = 0;
    CFrameEffectList list(Source(), Spawn(), 4.5f);
    const CFrameEffect* effect = list.AddEffect(c.mName, 120.0f, 80.0f);
    // One tick short of the end the effect still runs; the next tick removes it.
    Run(list, c.mLastTick - 1);
    EXPECT_TRUE(list.IsEffectRunning(effect));
    Run(list, 1);
    EXPECT_FALSE(list.IsEffectRunning(effect));
    EXPECT_EQ(list.GetCount(), 0);
    if (c.mParticles == nullptr) {
      EXPECT_TRUE(mSpawned.empty());
    } else {
      ASSERT_EQ(mSpawned.size(), 1u);
      EXPECT_EQ(mSpawned[0].mName, c.mParticles);
      EXPECT_EQ(mSpawned[0].mTick, c.mSpawnTick);
      EXPECT_EQ(mSpawned[0].mX, 120.0f);
      EXPECT_EQ(mSpawned[0].mY, 80.0f);
    }
  }
}

TEST_F(FrameEffectTest, OffTheGameBoardWavesStartNoParticles) {
  // With no spawn callback the waves still play out and end.
  CFrameEffectList list(Source(), nullptr, 4.5f);
  list.AddEffect("ice_wave", 0, 0);
  list.AddEffect("hammer_wave", 0, 0);
  Run(list, 100);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(FrameEffectTest, AFogWaveLeavesFogThatLoopsAndLastsTheFogTime) {
  CFrameEffectList list(Source(), Spawn(), 2.0f);
  list.AddEffect("fog_wave", 50, 60);
  // The 30-frame wave ends after 60 ticks and is replaced by looped fog at the same point, after
  // one particle request.
  Run(list, 60);
  ASSERT_EQ(list.GetCount(), 1);
  const CFrameEffect& fog = list.GetEffect(0);
  EXPECT_EQ(fog.GetName(), "fog_looped");
  EXPECT_EQ(fog.GetX(), 50.0f);
  EXPECT_EQ(fog.GetY(), 60.0f);
  ASSERT_EQ(mSpawned.size(), 1u);
  EXPECT_EQ(mSpawned[0].mName, "fog_ball_explosion");

  // 30 frames at 25 a second wrap after 1.2 s; the fog outlasts that.
  Run(list, 150);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_LT(list.GetEffect(0).GetFrame(), 8.0f);
  // The fog has now run 199 ticks of its 200.
  Run(list, 49);
  EXPECT_EQ(list.GetCount(), 1);
  Run(list, 2);  // seconds are summed in hundredths, so 2 s may take one tick more
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(FrameEffectTest, EffectsOnAGivenSequenceKeepTheBehaviourOfTheirKind) {
  CFrameEffectList list(Source(), Spawn(), 4.5f);
  const CFrameSequence& small = mSequences[FrameEffectKind("explosion_small").mPattern];
  const CFrameSequence& iceWave = mSequences[FrameEffectKind("ice_wave").mPattern];
  CFrameSequence own(10, mPicture.get());

  // A shared sequence passed by reference is recognised as its kind's, and the effect takes that
  // kind's name.
  EXPECT_EQ(list.AddFrameEffect(0, 0, 0, small)->GetName(), "explosion_small");
  EXPECT_EQ(list.AddFrameEffect(0, 0, 0, mSequences[FrameEffectKind("ice").mPattern])->GetName(), "ice");
  // Starting at frame 14 at 0.5 frame per tick: 14.5 after tick 1, 15.0 after tick 2.
  const CFrameEffect* wave = list.AddFrameEffect(0, 0, 14, iceWave);
  EXPECT_EQ(wave->GetName(), "ice_wave");
  // A sequence that belongs to no kind gets an empty name and plain behaviour, and start frame 99
  // is clamped to its last frame, 9.
  const CFrameEffect* late = list.AddFrameEffect(0, 0, 99, own);
  EXPECT_EQ(late->GetName(), "");
  EXPECT_EQ(late->GetFrame(), 9.0f);
  EXPECT_FALSE(late->mLooped);
  EXPECT_FALSE(late->mAdditive);

  Run(list, 2);  // the wave runs at 50 frames a second and passes 15 in its second tick
  ASSERT_EQ(mSpawned.size(), 1u);
  EXPECT_EQ(mSpawned[0].mTick, 2);
  EXPECT_TRUE(list.IsEffectRunning(late));
  // At 25 frames a second each tick adds 0.25 frame, so frame 9 reaches 10 after four ticks in
  // all.
  Run(list, 2);  // started on its last frame, it ends once a whole frame has passed
  EXPECT_FALSE(list.IsEffectRunning(late));
}

TEST_F(FrameEffectTest, AnEmptySequenceEndsAtOnce) {
  // Every pattern resolves to the same empty sequence.
  CFrameEffectList list(
      [](const std::string&) -> const CFrameSequence& {
        static const CFrameSequence kNone;
        return kNone;
      },
      Spawn(), 4.5f);
  list.AddEffect("red", 0, 0);
  CFrameSequence none;
  list.AddFrameEffect(0, 0, 5, none);  // clamped to frame 0 of nothing
  vantor::MemoryImage target;
  target.Create(8, 8);
  vantor::Graphics g(&target);
  // Drawing effects that have no frames must not fail.
  list.DrawEffects(&g, 0, 0);
  Run(list, 1);
  EXPECT_EQ(list.GetCount(), 0);
}

// Draws one effect centred on (10 + shake, 10) over grey and reads the pixels.
class FrameEffectDrawTest : public FrameEffectTest {
 protected:
  FrameEffectDrawTest() {
    mTarget = MakeFilledImage(20, 20, kGrey);
    mGraphics = std::make_unique<vantor::Graphics>(mTarget.get());
  }
  uint32_t At(int x, int y) { return PixelAt(*mTarget, x, y); }

  std::unique_ptr<vantor::MemoryImage> mTarget;
  std::unique_ptr<vantor::Graphics> mGraphics;
};

TEST_F(FrameEffectDrawTest, DrawsCentredWithTheShakeInTheModeOfItsKind) {
  CFrameEffectList list(Source(), Spawn(), 4.5f);
  // The shake of 3 moves x 7 to 10, so the 4 x 4 picture covers pixels 8 to 11 on both axes.
  list.AddEffect("freeze", 7, 10);
  list.DrawEffects(mGraphics.get(), 3, 0);
  EXPECT_EQ(At(8, 8), kRed);
  EXPECT_EQ(At(11, 11), kRed);
  EXPECT_EQ(At(7, 8), kGrey);
  EXPECT_EQ(At(12, 8), kGrey);
  // Drawing restores the graphics state: no colorizing and the normal draw mode.
  EXPECT_FALSE(mGraphics->GetColorizeImages());
  EXPECT_EQ(mGraphics->GetDrawMode(), vantor::DRAWMODE_NORMAL);

  for (const char* additive : {"red", "explosion_small", "explosion_health"}) {
    SCOPED_TRACE(additive);
    mTarget = MakeFilledImage(20, 20, kGrey);
    mGraphics = std::make_unique<vantor::Graphics>(mTarget.get());
    CFrameEffectList one(Source(), Spawn(), 4.5f);
    one.AddEffect(additive, 10, 10);
    one.DrawEffects(mGraphics.get(), 0, 0);
    // Additive over grey saturates red at 0xFF and leaves green and blue at 0x40.
    EXPECT_EQ(At(10, 10), 0xFFFF4040u);
    EXPECT_EQ(mGraphics->GetDrawMode(), vantor::DRAWMODE_NORMAL);
  }
}

TEST_F(FrameEffectDrawTest, FogFadesOutOverItsLastSecondAndAHalf) {
  CFrameEffectList list(Source(), Spawn(), 3.0f);
  list.AddEffect("fog_looped", 10, 10);
  // 1.5 s of a 3 s fog have passed, and the fade starts only in the last 1.5 s.
  Run(list, 150);  // 1.5 s left: still opaque
  list.DrawEffects(mGraphics.get(), 0, 0);
  EXPECT_EQ(At(10, 10), kRed);

  Run(list, 75);  // 0.75 s left: half
  mTarget = MakeFilledImage(20, 20, kGrey);
  mGraphics = std::make_unique<vantor::Graphics>(mTarget.get());
  list.DrawEffects(mGraphics.get(), 0, 0);
  uint32_t pixel = At(10, 10);
  // Normal blending at half alpha puts red halfway from 0x40 to 0xFF and halves green from 0x40 to
  // 0x20.
  EXPECT_NEAR(int(pixel >> 16 & 0xFF), 0x40 + (0xFF - 0x40) / 2, 3);
  EXPECT_NEAR(int(pixel >> 8 & 0xFF), 0x20, 3);
}

TEST_F(FrameEffectDrawTest, AFrameWhosePictureIsMissingDrawsNothing) {
  // Frame 0 has no picture, so starting there draws nothing even though frame 1 has one.
  CFrameSequence frames{nullptr, mPicture.get()};
  CFrameEffectList list(Source(), Spawn(), 4.5f);
  list.AddFrameEffect(10, 10, 0, frames);
  list.DrawEffects(mGraphics.get(), 0, 0);
  EXPECT_EQ(At(10, 10), kGrey);
}

}  // namespace
}  // namespace zorvik
