/*
 * Synthesizes speech-like syllables by filtering a buzzing source through three moving band-pass
 * resonances. Voiced renders one Syllable: an optional onset, then a vowel whose formants ease
 * from one vowel's set to the next while the pitch glides exponentially. Speak places these one
 * after another, separated by each syllable's gap. VoiceCharacter scales the formants and adds
 * vibrato, random wander, a sub-octave growl and noise to the source.
 */
#include "tools/audio/voice.h"

#include <array>
#include <cmath>

#include "tools/audio/sound_kit.h"

namespace zorvik_tools::audio {

namespace {

struct Formants {
  std::array<double, 3> hz;
};

Formants FormantsOf(Vowel v) {
  switch (v) {
    case Vowel::A:
      return {{730, 1090, 2440}};
    case Vowel::E:
      return {{530, 1840, 2480}};
    case Vowel::I:
      return {{300, 2250, 3000}};
    case Vowel::O:
      return {{570, 840, 2410}};
    case Vowel::U:
      return {{320, 870, 2240}};
    case Vowel::Uh:
      return {{640, 1190, 2390}};
  }
  // Reached only for a value outside the enumerators, and returns the same formants as Uh.
  return {{640, 1190, 2390}};
}

// Formant bandwidths in Hz; the filter Q is the centre divided by these, e.g. 730/90, about 8.1,
// for the first formant of A.
constexpr std::array<double, 3> BANDWIDTHS = {90.0, 120.0, 170.0};
constexpr std::array<float, 3> FORMANT_GAINS = {1.0f, 0.55f, 0.25f};
constexpr double ONSET_SECONDS = 0.06;

Mono Voiced(const Syllable& s, const VoiceCharacter& voice, Random& rng) {
  // Any onset letter, even one not handled below, reserves 60 ms before the vowel.
  const double onset = s.onset == 0 ? 0.0 : ONSET_SECONDS;
  const double total = onset + s.seconds;
  Mono out(static_cast<size_t>(FramesFor(total)), 0.0f);
  const bool glideIn = s.onset == 'm' || s.onset == 'w';
  // Hum and glide onsets start from U's formants and move to the first vowel during the onset.
  const Formants from = FormantsOf(glideIn ? Vowel::U : s.from);
  const Formants mid = FormantsOf(s.from);
  // A breath or a lip burst comes before the voice; a hum or a glide is voiced already.
  const double voicedStart = glideIn ? 0.0 : onset;
  const Formants to = FormantsOf(s.to);

  Oscillator source(Wave::Saw);
  Oscillator sub(Wave::Square);
  Biquad tilt = Biquad::LowPass(900.0 * voice.brightness, 0.6);
  std::array<Biquad, 3> bands;
  double wander = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // Clamped to zero during the onset, so the pitch stays at pitchFrom until the vowel begins.
    const double u = std::max(0.0, t - onset) / s.seconds;  // position in the vowel, 0..1
    if (i % 32 == 0) {
      // A slowly smoothed random walk, updated with the formants every 32 samples, drives the
      // jitter.
      wander = 0.97 * wander + 0.03 * rng.Range(-1.0, 1.0);
      for (int k = 0; k < 3; ++k) {
        double hz = t < onset ? from.hz[k] + (mid.hz[k] - from.hz[k]) * (t / onset)
                              : mid.hz[k] + (to.hz[k] - mid.hz[k]) * (0.5 - 0.5 * std::cos(PI * u));
        hz *= voice.formantScale;
        // Centre and bandwidth are both scaled by formantScale, so Q does not change with the size
        // of the voice.
        bands[static_cast<size_t>(k)].SetBandPass(
            hz, hz / (BANDWIDTHS[static_cast<size_t>(k)] * voice.formantScale));
      }
    }
    // Exponential glide; min caps u at 1 in case rounding leaves a sample past the vowel.
    double pitch = s.pitchFrom * std::pow(s.pitchTo / s.pitchFrom, std::min(1.0, u));
    pitch *= 1.0 + voice.vibratoDepth * std::sin(2.0 * PI * voice.vibratoHz * t) + voice.jitter * wander;
    float excitation = tilt.Process(source.Next(pitch));
    excitation += static_cast<float>(voice.growl) * sub.Next(pitch * 0.5) * (0.6f + 0.4f * rng.Noise());
    excitation += static_cast<float>(voice.breath) * rng.Noise();
    // Every part of the envelope starts from silence or joins the part before
    // it, so no syllable begins or changes with a click.
    float amp = Adsr{0.03, 0.1, 0.85, 0.08}.At(t - voicedStart, total - voicedStart - 0.08);
    if (glideIn && t < onset)
      amp *= (s.onset == 'w' ? 0.8f : 0.4f) + (s.onset == 'w' ? 0.2f : 0.6f) * static_cast<float>(t / onset);
    excitation *= amp;
    // The breath is added after the envelope, so it sounds during the onset before the voice
    // starts.
    if (s.onset == 'h') excitation += 0.3f * Percussive(t, onset * 0.6, onset * 2.5) * rng.Noise();
    float y = 0.0f;
    for (size_t k = 0; k < 3; ++k) y += FORMANT_GAINS[k] * bands[k].Process(excitation);
    out[i] = y * s.loud;
  }
  if (s.onset == 'b') {
    // Seeded from the pitch rather than `rng`, so the burst is the same for the same pitch and
    // does not change the draws later syllables get.
    Random burst(static_cast<uint64_t>(s.pitchFrom * 1000.0));
    Mono lips = ShapedNoise(0.03, burst, Biquad::LowPass(700.0), Hit(0.002, 0.02));
    // The burst lands at 42 ms, just before the voice starts at the end of the onset.
    MixInto(out, lips, FramesFor(onset * 0.7), 0.6f * s.loud);
  }
  return out;
}

}  // namespace

Mono Speak(const std::vector<Syllable>& line, const VoiceCharacter& voice, Random& rng) {
  Mono out;
  double at = 0.0;
  for (const Syllable& s : line) {
    Mono part = Voiced(s, voice, rng);
    Place(out, part, at);
    // The next syllable starts after this one's full length, onset included, plus its gap.
    at += static_cast<double>(part.size()) / SAMPLE_RATE + s.gapAfter;
  }
  return out;
}

}  // namespace zorvik_tools::audio
