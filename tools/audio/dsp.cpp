/*
 * Signal-processing primitives at the fixed SAMPLE_RATE: time and pitch conversion, a seeded
 * xorshift noise generator, a phase-accumulating oscillator, envelope curves, biquad filters, a
 * stereo comb/allpass reverb and in-place buffer helpers. Random, Oscillator, Biquad and Reverb
 * each advance one sample per call, so their output depends on how many calls came before, not
 * only on the arguments. The buffer helpers work on Mono vectors and may grow them (MixInto,
 * FoldLoop's padding, AddReverb's tail) or cut them (FoldLoop). AddReverb builds a fresh Reverb on
 * every call, so no reverb state carries from one buffer to the next.
 */
#include "tools/audio/dsp.h"

#include <algorithm>
#include <cmath>

namespace zorvik_tools::audio {

int FramesFor(double seconds) {
  // Rounds to the nearest frame: 0.5 s gives 22050 frames.
  return static_cast<int>(std::lround(seconds * SAMPLE_RATE));
}

double NoteHz(double midiNote) {
  // Equal temperament around note 69 at 440 Hz, doubling every 12 notes: note 81 gives 880 Hz and
  // note 72 about 523.25 Hz. Fractional notes are accepted.
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

double Random::Uniform() {
  // Three shift-xor steps advance the state. The constructor never leaves it at zero, and a zero
  // state would stay zero forever.
  mState ^= mState >> 12;
  mState ^= mState << 25;
  mState ^= mState >> 27;
  // The multiply scrambles the state and the shift keeps its top 53 bits. Dividing by 2^53 maps
  // those bits onto [0, 1), so 1.0 itself is never returned.
  return static_cast<double>((mState * 0x2545f4914f6cdd1dull) >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

// Smooths the jump of a saw or square at phase 0 over one sample.
double PolyBlep(double t, double dt) {
  // Inside the first sample after the jump, t is rescaled to 0..1. The correction runs from -1 at
  // the edge to 0 one sample later.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  // Inside the last sample before the jump, t is rescaled to -1..0. The correction (t+1)^2 rises
  // from 0 to 1 at the edge.
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double hz) {
  // Phase step per sample: 441 Hz gives 0.01. Capping the step at 0.5 means one subtraction at the
  // wrap is always enough. A negative hz clamps to 0 and freezes the phase.
  const double dt = std::clamp(hz / SAMPLE_RATE, 0.0, 0.5);
  double value = 0.0;
  switch (mWave) {
    case Wave::Sine:
      value = std::sin(2.0 * PI * mPhase);
      break;
    case Wave::Triangle:
      // Folds the phase into a triangle: -1 at phase 0, +1 at 0.5, and back to -1 at 1.
      value = 1.0 - 4.0 * std::fabs(mPhase - 0.5);
      break;
    case Wave::Saw:
      // The raw ramp drops from +1 to -1 at the wrap. Subtracting the correction rounds that drop
      // off on the samples on either side of it.
      value = 2.0 * mPhase - 1.0 - PolyBlep(mPhase, dt);
      break;
    case Wave::Square: {
      value = mPhase < 0.5 ? 1.0 : -1.0;
      // The square has two edges: a rise at phase 0, smoothed by the first correction, and a fall
      // at 0.5, smoothed by shifting the phase half a cycle and subtracting.
      value += PolyBlep(mPhase, dt);
      value -= PolyBlep(std::fmod(mPhase + 0.5, 1.0), dt);
      break;
    }
  }
  // The sample comes from the phase before it advances, so the first call returns the value at the
  // constructor's starting phase.
  mPhase += dt;
  if (mPhase >= 1.0) mPhase -= 1.0;
  return static_cast<float>(value);
}

float Percussive(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(PI * t / attack));
  // With the factor 6.9, the level at t = attack + decay is e^-6.9, about 0.001 (-60 dB).
  return static_cast<float>(std::exp(-6.9 * (t - attack) / decay));
}

float Adsr::At(double t, double held) const {
  // Held level: a half-cosine rise over attack, then a half-cosine fall from 1 to sustain over
  // decay, then sustain. With sustain 0.7, halfway through the decay (d = 0.5) the level is 1 -
  // 0.3 * 0.5 = 0.85.
  auto beforeRelease = [this](double u) {
    if (u < attack) return 0.5 - 0.5 * std::cos(PI * u / attack);
    const double d = (u - attack) / decay;
    return d >= 1.0 ? sustain : 1.0 - (1.0 - sustain) * (0.5 - 0.5 * std::cos(PI * d));
  };
  if (t < 0.0) return 0.0f;
  if (t < held) return static_cast<float>(beforeRelease(t));
  // Release starts from whatever level the note had reached at held, even mid-attack.
  const double r = (t - held) / release;
  if (r >= 1.0) return 0.0f;
  // Half-cosine fade from that level at r = 0 down to 0 at r = 1; the note ends at Length(held).
  return static_cast<float>(beforeRelease(held) * (0.5 + 0.5 * std::cos(PI * r)));
}

Biquad Biquad::LowPass(double hz, double q) {
  Biquad f;
  f.SetLowPass(hz, q);
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  Biquad f;
  // Only an upper cap is applied here: 0.45 of the rate, which is 19845 Hz.
  const double w = 2.0 * PI * std::min(hz, 0.45 * SAMPLE_RATE) / SAMPLE_RATE;
  const double alpha = std::sin(w) / (2.0 * q);
  const double cw = std::cos(w);
  const double a0 = 1.0 + alpha;
  // b0 + b1 + b2 = (1 + cos w) - (1 + cos w) = 0, so a constant input is cancelled exactly.
  f.b0 = (1.0 + cw) / 2.0 / a0;
  f.b1 = -(1.0 + cw) / a0;
  f.b2 = f.b0;
  f.a1 = -2.0 * cw / a0;
  f.a2 = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  Biquad f;
  f.SetBandPass(hz, q);
  return f;
}

void Biquad::SetLowPass(double hz, double q) {
  // The cutoff is held between 10 Hz and 19845 Hz. Only the coefficients change here, so the
  // filter's history carries through the retune.
  const double w = 2.0 * PI * std::clamp(hz, 10.0, 0.45 * SAMPLE_RATE) / SAMPLE_RATE;
  const double alpha = std::sin(w) / (2.0 * q);
  const double cw = std::cos(w);
  const double a0 = 1.0 + alpha;
  // b0 + b1 + b2 = 2(1 - cos w)/a0, which equals 1 + a1 + a2, so the gain at 0 Hz is exactly 1.
  b0 = (1.0 - cw) / 2.0 / a0;
  b1 = (1.0 - cw) / a0;
  b2 = b0;
  a1 = -2.0 * cw / a0;
  a2 = (1.0 - alpha) / a0;
}

void Biquad::SetBandPass(double hz, double q) {
  // Constant peak gain: the band's centre passes at unity whatever its width.
  const double w = 2.0 * PI * std::clamp(hz, 10.0, 0.45 * SAMPLE_RATE) / SAMPLE_RATE;
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  // b1 is zero and b2 = -b0, so the numerator vanishes both at 0 Hz and at the Nyquist frequency.
  b0 = alpha / a0;
  b1 = 0.0;
  b2 = -alpha / a0;
  a1 = -2.0 * std::cos(w) / a0;
  a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
  // Direct form I: x1 and x2 hold the last two inputs, y1 and y2 the last two outputs. All of them
  // are kept in double between calls.
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return static_cast<float>(y);
}

// roomSize 0..1 sets the comb feedback to 0.7..0.98; damping 0..1 sets the feedback lowpass weight
// to 0..0.4.
Reverb::Reverb(double roomSize, double damping)
    : mFeedback(static_cast<float>(0.7 + 0.28 * roomSize)), mDamping(static_cast<float>(0.4 * damping)) {
  static constexpr int COMBS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int PASSES[] = {556, 441, 341, 225};
  // The right side's lines are 23 samples longer, so the two outputs differ even though both sides
  // get the same input.
  static constexpr int SPREAD = 23;
  for (int length : COMBS) {
    mCombsL.push_back({std::vector<float>(length, 0.0f)});
    mCombsR.push_back({std::vector<float>(length + SPREAD, 0.0f)});
  }
  for (int length : PASSES) {
    mPassL.push_back({std::vector<float>(length, 0.0f)});
    mPassR.push_back({std::vector<float>(length + SPREAD, 0.0f)});
  }
}

float Reverb::RunSide(std::vector<Comb>& combs, std::vector<Allpass>& passes, float in) {
  float out = 0.0f;
  for (Comb& c : combs) {
    // In a circular line, pos is both the oldest entry and the next write slot, so the delay
    // equals the line length.
    const float y = c.line[c.pos];
    // One-pole lowpass in the feedback loop: a higher mDamping keeps more of the previous store,
    // so treble fades faster on each pass.
    c.store = y * (1.0f - mDamping) + c.store * mDamping;
    c.line[c.pos] = in + c.store * mFeedback;
    if (++c.pos == c.line.size()) c.pos = 0;
    out += y;
  }
  for (Allpass& a : passes) {
    const float buffered = a.line[a.pos];
    // Allpass stage with gain 0.5: the line stores the input plus half the delayed value, and the
    // output is the delayed value minus the input. The four stages run in series.
    a.line[a.pos] = out + buffered * 0.5f;
    if (++a.pos == a.line.size()) a.pos = 0;
    out = buffered - out;
  }
  return out;
}

void Reverb::Process(float in, float& left, float& right) {
  const float scaled = in * 0.015f;
  left = RunSide(mCombsL, mPassL, scaled);
  right = RunSide(mCombsR, mPassR, scaled);
}

void MixInto(Mono& target, const Mono& source, long offset, float gain) {
  if (offset < 0) return;
  const size_t end = static_cast<size_t>(offset) + source.size();
  // Grows the target with silence when needed: a target of 100 frames, a source of 50 and an
  // offset of 80 give a target of 130 frames. A negative offset mixes nothing.
  if (target.size() < end) target.resize(end, 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[static_cast<size_t>(offset) + i] += source[i] * gain;
}

float Peak(const Mono& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void ScaleToPeak(Mono& samples, float peak) {
  const float current = Peak(samples);
  // A silent or empty buffer is left unchanged, which also avoids dividing by zero.
  if (current <= 0.0f) return;
  // Loud buffers are turned down as well: a current peak of 0.5 with a target of 0.25 gives gain
  // 0.5.
  const float gain = peak / current;
  for (float& s : samples) s *= gain;
}

void FadeEdges(Mono& samples, double fadeIn, double fadeOut) {
  // Fade lengths are cut to the buffer size. A zero length skips the loop, so the division by in
  // never meets zero.
  const size_t in = std::min(samples.size(), static_cast<size_t>(FramesFor(fadeIn)));
  for (size_t i = 0; i < in; ++i)
    samples[i] *=
        static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(in)));
  const size_t out = std::min(samples.size(), static_cast<size_t>(FramesFor(fadeOut)));
  // Mirrors the fade-in from the last sample backwards. On a short buffer the two fades overlap
  // and multiply.
  for (size_t i = 0; i < out; ++i)
    samples[samples.size() - 1 - i] *=
        static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / static_cast<double>(out)));
}

void FoldLoop(Mono& samples, long loopFrames) {
  const size_t loop = static_cast<size_t>(loopFrames);
  if (samples.size() < loop) samples.resize(loop, 0.0f);
  // Frames past the loop wrap by modulo, so a tail longer than one loop wraps more than once: with
  // a 100-frame loop, frame 230 lands on frame 30.
  for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
  samples.resize(loop);
}

void AddReverb(Mono& samples, double roomSize, double damping, float wet, double tailSeconds) {
  // Silence is appended first so the reverb can ring out after the last input sample.
  samples.resize(samples.size() + static_cast<size_t>(FramesFor(tailSeconds)), 0.0f);
  Reverb reverb(roomSize, damping);
  for (float& s : samples) {
    float left = 0.0f, right = 0.0f;
    reverb.Process(s, left, right);
    // The dry signal stays at full level; the wet part is the mean of the two sides, times wet.
    s += wet * 0.5f * (left + right);
  }
}

}  // namespace zorvik_tools::audio
