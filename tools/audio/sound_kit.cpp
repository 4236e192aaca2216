/*
 * Builds one-shot mono sounds from modal resonances, filtered noise and pitch glides. Modes is the
 * core for struck bodies: Wood, Glass, Bell, Metal, Coin and Stone each pass it partial ratios,
 * decays and levels, and some mix a ShapedNoise strike on top. The noise and tone generators take
 * an Envelope, a function of seconds, and evaluate it once per sample; Hit and Swell build such
 * envelopes. Functions that take a Random draw from it in sample order, so the same generator
 * state gives the same sound.
 */
#include "tools/audio/sound_kit.h"

#include <algorithm>
#include <cmath>

namespace zorvik_tools::audio {

Mono Modes(const std::vector<Mode>& modes, double seconds, double attack) {
  // The buffer length is fixed by `seconds`; a mode that has not faded by then is cut off.
  Mono out(static_cast<size_t>(FramesFor(seconds)), 0.0f);
  const size_t attackFrames = static_cast<size_t>(FramesFor(attack));
  for (const Mode& m : modes) {
    // Modes at or above 45% of the sample rate are dropped, since they could not be represented
    // without aliasing.
    if (m.hz >= 0.45 * SAMPLE_RATE) continue;
    // A rotating phasor and a per-sample decay factor: the same damped sine
    // as sin() and exp() per sample, at a fraction of the cost.
    const double step = 2.0 * PI * m.hz / SAMPLE_RATE;
    const double turnCos = std::cos(step), turnSin = std::sin(step);
    // The per-sample factor multiplies to exp(-6.9), about 0.001 or -60 dB, after `decay` seconds.
    const double fall = std::exp(-6.9 / (m.decay * SAMPLE_RATE));
    double re = 1.0, im = 0.0, level = 1.0;
    // Stops early once the level is below 1e-5 (-100 dB), saving work on long buffers.
    for (size_t i = 0; i < out.size() && level > 1e-5; ++i) {
      double envelope = level;
      // During the attack the envelope comes from Percussive and `level` is not reduced, so the
      // exponential fall begins only after the attack.
      if (i < attackFrames)
        envelope = Percussive(static_cast<double>(i) / SAMPLE_RATE, attack, m.decay);
      else
        level *= fall;
      // The imaginary part starts at zero, so each mode starts at zero amplitude and adds no
      // click.
      out[i] += m.amp * static_cast<float>(envelope * im);
      const double nextRe = re * turnCos - im * turnSin;
      im = re * turnSin + im * turnCos;
      re = nextRe;
    }
  }
  return out;
}

Mono Wood(double hz, double decay, Random& rng) {
  Mono out = Modes({{hz, decay, 1.0f}, {hz * 2.756, decay * 0.45, 0.45f}, {hz * 5.404, decay * 0.25, 0.2f}},
                   decay * 1.2, 0.0008);
  // The strike itself: a few milliseconds of woody noise.
  Mono tick = ShapedNoise(0.02, rng, Biquad::BandPass(hz * 4.0, 1.2), Hit(0.0005, 0.012));
  MixInto(out, tick, 0, 0.5f);
  return out;
}

Mono Glass(double hz, double decay) {
  return Modes({{hz, decay, 1.0f},
                {hz * 2.32, decay * 0.7, 0.5f},
                {hz * 4.25, decay * 0.45, 0.3f},
                {hz * 6.63, decay * 0.3, 0.15f}},
               decay * 1.1, 0.001);
}

Mono Bell(double hz, double decay) {
  return Modes({{hz, decay, 1.0f},
                {hz * 2.0, decay * 0.8, 0.55f},
                {hz * 2.76, decay * 0.6, 0.35f},
                {hz * 3.9, decay * 0.45, 0.2f},
                {hz * 5.4, decay * 0.3, 0.12f}},
               decay * 1.1, 0.002);
}

Mono Metal(double hz, double decay, Random& rng) {
  static constexpr double RATIOS[] = {1.0, 1.47, 2.09, 2.56, 3.12, 3.9, 4.7};
  std::vector<Mode> modes;
  float amp = 1.0f;
  for (double r : RATIOS) {
    // Each of the seven partials is detuned by up to 1% and gets a random share of the decay, so
    // each partial draws two numbers.
    modes.push_back({hz * r * rng.Range(0.99, 1.01), decay * rng.Range(0.5, 1.0), amp});
    // Levels fall geometrically: 1, 0.7, 0.49, down to about 0.12 for the seventh partial.
    amp *= 0.7f;
  }
  return Modes(modes, decay * 1.1, 0.0008);
}

Mono Coin(double hz, Random& rng) {
  return Modes({{hz, 0.35, 1.0f},
                {hz * 1.41 * rng.Range(0.995, 1.005), 0.3, 0.6f},
                {hz * 2.23, 0.2, 0.35f},
                {hz * 2.89, 0.15, 0.2f}},
               0.4, 0.0006);
}

Mono Stone(double hz, Random& rng) {
  // Decays under 0.1 s give a dull knock, and the noise grit carries most of the texture.
  Mono out = Modes({{hz, 0.09, 1.0f}, {hz * 2.3, 0.05, 0.5f}, {hz * 3.7, 0.03, 0.3f}}, 0.15, 0.001);
  Mono grit = ShapedNoise(0.12, rng, Biquad::BandPass(hz * 6.0, 0.8), Hit(0.001, 0.06));
  MixInto(out, grit, 0, 0.6f);
  return out;
}

// `filter` is taken by value, so its state starts fresh for each call and the caller's filter is
// not advanced.
Mono ShapedNoise(double seconds, Random& rng, Biquad filter, const Envelope& envelope) {
  Mono out(static_cast<size_t>(FramesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = filter.Process(rng.Noise()) * envelope(static_cast<double>(i) / SAMPLE_RATE);
  return out;
}

Mono SweptNoise(double seconds, double fromHz, double toHz, double q, Random& rng, const Envelope& envelope) {
  Mono out(static_cast<size_t>(FramesFor(seconds)));
  Biquad filter = Biquad::BandPass(fromHz, q);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // Exponential sweep: at half the duration the centre is the geometric mean, e.g. 400 Hz
    // between 200 and 800. Coefficients are recomputed every 32 samples.
    if (i % 32 == 0) filter.SetBandPass(fromHz * std::pow(toHz / fromHz, t / seconds), q);
    out[i] = filter.Process(rng.Noise()) * envelope(t);
  }
  return out;
}

Mono Glide(Wave wave, double fromHz, double toHz, double seconds, const Envelope& envelope) {
  Mono out(static_cast<size_t>(FramesFor(seconds)));
  Oscillator osc(wave);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // The same exponential path as SweptNoise, evaluated every sample.
    out[i] = osc.Next(fromHz * std::pow(toHz / fromHz, t / seconds)) * envelope(t);
  }
  return out;
}

Mono Crackle(double seconds, double perSecond, double highPassHz, Random& rng, const Envelope& envelope) {
  Mono out(static_cast<size_t>(FramesFor(seconds)), 0.0f);
  // The probability of a tick starting at each sample, so on average perSecond ticks start each
  // second.
  const double chance = perSecond / SAMPLE_RATE;
  for (size_t i = 0; i < out.size(); ++i) {
    if (rng.Uniform() >= chance) continue;
    // Each tick is a tiny decaying burst, not a single sample, so it crackles rather than clicks.
    const float amp =
        static_cast<float>(rng.Range(0.3, 1.0)) * envelope(static_cast<double>(i) / SAMPLE_RATE);
    // A burst lasts between 20 and 90 samples and decays to exp(-5), under 1%, by its end; it is
    // cut at the buffer end and may overlap the next burst.
    const size_t length = static_cast<size_t>(rng.Range(20, 90));
    for (size_t k = 0; k < length && i + k < out.size(); ++k)
      out[i + k] += amp * rng.Noise() * std::exp(-5.0f * static_cast<float>(k) / static_cast<float>(length));
  }
  // The high-pass is applied once to the summed bursts.
  HighPass(out, highPassHz);
  return out;
}

Mono Boom(double seconds, double thumpHz, double noiseHz, Random& rng) {
  // The thump falls two octaves, from twice to half thumpHz, over a fixed 0.6 s whatever `seconds`
  // is.
  Mono out = Glide(Wave::Sine, thumpHz * 2.0, thumpHz * 0.5, 0.6, Hit(0.004, 0.5));
  // The rumble alone sets the tail length, decaying over 80% of `seconds`.
  Mono rumble = ShapedNoise(seconds, rng, Biquad::LowPass(noiseHz, 0.9), Hit(0.003, seconds * 0.8));
  MixInto(out, rumble, 0, 1.4f);
  Mono crack = ShapedNoise(0.08, rng, Biquad::HighPass(1500.0), Hit(0.001, 0.06));
  MixInto(out, crack, 0, 0.25f);
  return out;
}

Mono Rustle(double seconds, double brightHz, double flutterHz, Random& rng, const Envelope& envelope) {
  Mono out(static_cast<size_t>(FramesFor(seconds)));
  Biquad band = Biquad::BandPass(brightHz, 0.7);
  Biquad high = Biquad::HighPass(800.0);
  float flutter = 0.5f;
  // Samples per flutter value, at least one so the modulo below never divides by zero; a flutterHz
  // above the sample rate gives 1.
  const int hold = std::max(1, static_cast<int>(SAMPLE_RATE / flutterHz));
  for (size_t i = 0; i < out.size(); ++i) {
    // Flutter is a stepped random gain between 0.15 and 1, redrawn every `hold` samples.
    if (static_cast<int>(i) % hold == 0) flutter = static_cast<float>(rng.Range(0.15, 1.0));
    out[i] =
        high.Process(band.Process(rng.Noise())) * flutter * envelope(static_cast<double>(i) / SAMPLE_RATE);
  }
  // A final low-pass at 2.5 times brightHz trims what the band-pass and the 800 Hz high-pass leave
  // above the band.
  LowPass(out, brightHz * 2.5);
  return out;
}

Mono Bubble(double hz, double seconds) {
  // The pitch rises to 1.8 times hz over the whole sound.
  return Glide(Wave::Sine, hz, hz * 1.8, seconds, Hit(0.002, seconds));
}

void LowPass(Mono& samples, double hz, double q) {
  Biquad f = Biquad::LowPass(hz, q);
  for (float& s : samples) s = f.Process(s);
}

void HighPass(Mono& samples, double hz, double q) {
  Biquad f = Biquad::HighPass(hz, q);
  for (float& s : samples) s = f.Process(s);
}

// Taken by value so the caller's buffer is not reversed.
Mono Reversed(Mono samples) {
  std::reverse(samples.begin(), samples.end());
  return samples;
}

Mono Silence(double seconds) {
  return Mono(static_cast<size_t>(FramesFor(seconds)), 0.0f);
}

void Place(Mono& target, const Mono& part, double atSeconds, float gain) {
  // Converts the time to a frame offset and leaves the mixing to MixInto.
  MixInto(target, part, FramesFor(atSeconds), gain);
}

Envelope Swell(double seconds, double attack, double release) {
  return [=](double t) {
    // Zero outside the sound; the two raised-cosine ramps multiply where they overlap, as happens
    // when attack plus release exceed seconds.
    if (t < 0.0 || t > seconds) return 0.0f;
    double g = 1.0;
    // Half-cosine fade-in: at t = attack/2 the gain is 0.5.
    if (t < attack) g = 0.5 - 0.5 * std::cos(PI * t / attack);
    if (t > seconds - release) g *= 0.5 - 0.5 * std::cos(PI * (seconds - t) / release);
    return static_cast<float>(g);
  };
}

Envelope Hit(double attack, double decay) {
  return [=](double t) { return Percussive(t, attack, decay); };
}

}  // namespace zorvik_tools::audio
