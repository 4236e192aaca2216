/*
 * Builds the sound catalogue and renders its entries. AllEffects gathers the recipes of the three
 * families. RenderEffect seeds a Random from a hash of the entry's path, runs the recipe, fades
 * one-shots and scales the result to its peak. Arpeggio and Periodic are helpers shared by the
 * recipe files.
 */
#include "tools/audio/effects.h"

#include <cmath>

#include "tools/audio/sound_kit.h"

namespace zorvik_tools::audio {

std::vector<Effect> AllEffects() {
  std::vector<Effect> effects;
  AddGameplayEffects(effects);
  AddInterfaceEffects(effects);
  AddVoiceEffects(effects);
  return effects;
}

namespace {

// Each effect has its own noise seed, so adding or reordering recipes leaves
// the others' bits alone.
uint64_t SeedFor(const std::string& path) {
  uint64_t hash = 1469598103934665603ull;
  // Xors in each byte, then multiplies, so equal paths always get equal seeds.
  for (unsigned char c : path) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace

Mono RenderEffect(const Effect& effect) {
  Random rng(SeedFor(effect.path));
  Mono samples = effect.make(rng);
  if (!effect.loop) FadeEdges(samples, 0.005, 0.02);
  // Decibels to a linear peak: -3 dB gives about 0.708 and -6 dB about 0.5.
  ScaleToPeak(samples, static_cast<float>(std::pow(10.0, effect.peakDb / 20.0)));
  return samples;
}

Mono Arpeggio(const std::vector<double>& notes, double step, double decay,
              Mono (*strike)(double hz, double decay)) {
  Mono out;
  for (size_t i = 0; i < notes.size(); ++i)
    Place(out, strike(NoteHz(notes[i]), decay), step * static_cast<double>(i));
  return out;
}

Mono Periodic(double loopSeconds, const std::function<float(double t)>& source,
              const std::function<float(float)>& filter) {
  const size_t loop = static_cast<size_t>(FramesFor(loopSeconds));
  Mono out(loop);
  // Two passes over one period: the first only settles the filters' state, and only the second
  // pass is stored.
  for (size_t i = 0; i < 2 * loop; ++i) {
    const float y = filter(source(static_cast<double>(i % loop) / SAMPLE_RATE));
    if (i >= loop) out[i - loop] = y;
  }
  return out;
}

}  // namespace zorvik_tools::audio
