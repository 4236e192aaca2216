// The catalogue of sound effects: every effect file the game plays, each made
// by a small recipe. Paths are relative to the data tree and carry no
// extension (the game's loader adds ".ogg").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/audio/dsp.h"

namespace zorvik_tools::audio {

struct Effect {
  std::string path;
  // A loop is played over and over by the game: its end must run into its
  // start, so it gets no fades at its edges.
  bool loop = false;
  std::function<Mono(Random&)> make;
  float peakDb = -3.0f;
};

std::vector<Effect> AllEffects();

// The families, one file each; AllEffects joins them.
void AddGameplayEffects(std::vector<Effect>& effects);
void AddInterfaceEffects(std::vector<Effect>& effects);
void AddVoiceEffects(std::vector<Effect>& effects);

// Renders an effect and brings it to its peak level; one-shots get a short
// fade at both edges so they neither start nor stop with a click.
Mono RenderEffect(const Effect& effect);

// Shared by the recipe files.
// Notes (MIDI numbers) struck one after another `step` seconds apart.
Mono Arpeggio(const std::vector<double>& notes, double step, double decay,
              Mono (*strike)(double hz, double decay));
// Renders a signal that repeats exactly every `loopSeconds`, after letting
// the filters settle for one period, so head and tail meet seamlessly.
Mono Periodic(double loopSeconds, const std::function<float(double t)>& source,
              const std::function<float(float)>& filter);

}  // namespace zorvik_tools::audio
