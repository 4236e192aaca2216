// Families of sound built from the DSP blocks: struck resonant bodies (wood,
// glass, bells, metal, coins), shaped noise (paper, whooshes, crackle, booms)
// and pitch glides. The effect recipes are written in these terms.
#pragma once

#include <functional>
#include <vector>

#include "tools/audio/dsp.h"

namespace zorvik_tools::audio {

using Envelope = std::function<float(double seconds)>;

// A decaying resonance of a struck body: `decay` is its time to fall 60 dB.
struct Mode {
  double hz;
  double decay;
  float amp;
};

Mono Modes(const std::vector<Mode>& modes, double seconds, double attack = 0.0015);

// Struck bodies, tuned at `hz`. Larger `decay` rings longer.
Mono Wood(double hz, double decay, Random& rng);
Mono Glass(double hz, double decay);
Mono Bell(double hz, double decay);
Mono Metal(double hz, double decay, Random& rng);
Mono Coin(double hz, Random& rng);
Mono Stone(double hz, Random& rng);

// White noise through `filter`, shaped by `envelope`.
Mono ShapedNoise(double seconds, Random& rng, Biquad filter, const Envelope& envelope);
// Noise through a band-pass whose centre moves exponentially from `fromHz` to `toHz`.
Mono SweptNoise(double seconds, double fromHz, double toHz, double q, Random& rng, const Envelope& envelope);
// A tone whose pitch moves exponentially from `fromHz` to `toHz`.
Mono Glide(Wave wave, double fromHz, double toHz, double seconds, const Envelope& envelope);
// Sparse random ticks through a high-pass: ice, fire, fireworks.
Mono Crackle(double seconds, double perSecond, double highPassHz, Random& rng, const Envelope& envelope);
// A low explosion: a falling sine thump under low noise, with a long tail.
Mono Boom(double seconds, double thumpHz, double noiseHz, Random& rng);
// Rustle of paper: band-limited noise with a fast random flutter.
Mono Rustle(double seconds, double brightHz, double flutterHz, Random& rng, const Envelope& envelope);
// A single bubble: a short sine whose pitch rises as it closes.
Mono Bubble(double hz, double seconds);

void LowPass(Mono& samples, double hz, double q = 0.707);
void HighPass(Mono& samples, double hz, double q = 0.707);
Mono Reversed(Mono samples);
Mono Silence(double seconds);

// Plays `part` at each time (seconds) in `times`, scaled by the matching gain.
void Place(Mono& target, const Mono& part, double atSeconds, float gain = 1.0f);

// An envelope that swells in over `attack` and fades out over `release` of a
// `seconds` long sound.
Envelope Swell(double seconds, double attack, double release);
// Percussive(t, attack, decay) as an Envelope.
Envelope Hit(double attack, double decay);

}  // namespace zorvik_tools::audio
