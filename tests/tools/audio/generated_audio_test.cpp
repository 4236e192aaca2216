// Every sound and tune the audio tool makes, read back the way the game reads
// it: effects by the sound loader out of main.pak, music by the Ogg decoder
// from the disk. What the player would hear as a fault is checked: a file that
// does not decode, silence, clipping, a click where a sound starts or stops,
// and a jump where a loop runs back into its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/pak/pak_interface.h"
#include "engine/sound/decoded_sound.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/sound_loader.h"
#include "tests/support/sound_fixtures.h"
#include "tests/tools/audio/produced_audio.h"

namespace {

namespace fs = std::filesystem;
using zorvik_test::ListProduced;
using zorvik_test::Produced;

constexpr double FULL_SCALE = 32768.0;
constexpr double SILENT_PEAK = 0.01;  // -40 dBFS
constexpr double EDGE_LIMIT = 0.02;   // a one-shot starts and ends this close to zero
constexpr double LONGEST_EFFECT_SECONDS = 3.0;

fs::path RuntimeDir() {
  const char* dir = std::getenv("ZORVIK_RUNTIME_DIR");
  return dir != nullptr ? fs::path(dir) : fs::path();
}

double Sample(const vantor::SampleBuffer& sound, size_t frame, int channel) {
  return sound.samples[frame * static_cast<size_t>(sound.channels) + static_cast<size_t>(channel)] /
         FULL_SCALE;
}

double PeakOf(const vantor::SampleBuffer& sound) {
  int peak = 0;
  for (int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / FULL_SCALE;
}

// The step from a channel's last sample back to its first, against the steps
// the sound itself takes between neighbouring samples in the half second on
// either side of the join (their 99.9th percentile, so that one click there
// does not excuse another).
struct Join {
  double step = 0.0;
  double ownSteps = 0.0;
};

Join JoinOf(const vantor::SampleBuffer& sound, int channel) {
  const size_t frames = sound.Frames();
  const size_t window = std::min(frames / 2, static_cast<size_t>(sound.rate / 2));
  std::vector<double> steps;
  for (size_t i = 1; i < window; ++i) {
    steps.push_back(std::fabs(Sample(sound, i, channel) - Sample(sound, i - 1, channel)));
    steps.push_back(std::fabs(Sample(sound, frames - i, channel) - Sample(sound, frames - i - 1, channel)));
  }
  const auto percentile = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), percentile, steps.end());
  return {std::fabs(Sample(sound, 0, channel) - Sample(sound, frames - 1, channel)), *percentile};
}

void ExpectClean(const Produced& item, const vantor::SampleBuffer& sound) {
  SCOPED_TRACE(item.kind + " " + item.path);
  ASSERT_GT(sound.Frames(), 1u);
  EXPECT_EQ(sound.rate, 44100);
  const double peak = PeakOf(sound);
  EXPECT_GT(peak, SILENT_PEAK) << "silent";
  EXPECT_LT(peak, 32767 / FULL_SCALE) << "clips";

  const double seconds = static_cast<double>(sound.Frames()) / sound.rate;
  const bool loops = item.kind != "effect";
  if (!loops) {
    EXPECT_LT(seconds, LONGEST_EFFECT_SECONDS);
  }

  for (int c = 0; c < sound.channels; ++c) {
    if (loops) {
      const Join join = JoinOf(sound, c);
      EXPECT_LE(join.step, std::max(EDGE_LIMIT, join.ownSteps))
          << "the loop jumps where it wraps, channel " << c;
    } else {
      EXPECT_LT(std::fabs(Sample(sound, 0, c)), EDGE_LIMIT) << "starts with a click";
      EXPECT_LT(std::fabs(Sample(sound, sound.Frames() - 1, c)), EDGE_LIMIT) << "stops with a click";
    }
  }
}

class GeneratedAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    produced = ListProduced();
    ASSERT_FALSE(produced.empty()) << "zorvik-audio --list printed nothing";
    ASSERT_TRUE(pak.AddArchive((RuntimeDir() / "main.pak").string()))
        << "main.pak is missing: build the content";
  }

  std::vector<Produced> produced;
  vantor::PakInterface pak;
  // An empty working folder, so a relative sound name can only be found in the archive.
  vantor::test::ScratchWorkDir workDir;
};

TEST_F(GeneratedAudioTest, EveryEffectLoadsFromTheArchiveWithoutSilenceClippingOrClicks) {
  int effects = 0;
  for (const Produced& item : produced) {
    if (item.kind == "music") continue;
    ++effects;
    const std::string name = item.path.substr(0, item.path.size() - std::string(".ogg").size());
    const std::shared_ptr<const vantor::SampleBuffer> sound = vantor::LoadSoundFile(name, "");
    ASSERT_NE(sound, nullptr) << name << " does not load";
    ExpectClean(item, *sound);
  }
  EXPECT_GT(effects, 0);
}

TEST_F(GeneratedAudioTest, EveryTrackDecodesFromDiskAndJoinsItsStart) {
  int tracks = 0;
  for (const Produced& item : produced) {
    if (item.kind != "music") continue;
    ++tracks;
    const fs::path file = RuntimeDir() / item.path;
    const std::optional<vantor::DecodedSound> decoded = vantor::DecodeOggFile(file.string());
    ASSERT_TRUE(decoded.has_value()) << file << " does not decode";
    EXPECT_EQ(decoded->channels, 2) << item.path;
    ExpectClean(item, vantor::ToSampleBuffer(*decoded));
  }
  EXPECT_GT(tracks, 0);
}

}  // namespace
