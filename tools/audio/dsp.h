// The synthesizer's building blocks: a deterministic noise source, band-limited
// oscillators, envelopes, filters and a small reverb, all at one fixed rate.
// Every sound the game ships is made from these, so the same build always
// writes the same samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvik_tools::audio {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;

using Mono = std::vector<float>;

int FramesFor(double seconds);
double NoteHz(double midiNote);

// xorshift64*: the same seed gives the same noise on every machine.
class Random final {
 public:
  explicit Random(uint64_t seed) : mState(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  double Uniform();  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  float Noise() { return static_cast<float>(Range(-1.0, 1.0)); }

 private:
  uint64_t mState;
};

enum class Wave { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator; saw and square are smoothed at their jumps
// (polyBLEP) so high notes do not alias into whistles.
class Oscillator final {
 public:
  explicit Oscillator(Wave wave, double phase = 0.0) : mWave(wave), mPhase(phase) {}
  float Next(double hz);

 private:
  Wave mWave;
  double mPhase;
};

// Attack rises along a half cosine, so nothing starts with a click; the decay
// is exponential and `decay` is the time to fall by 60 dB.
float Percussive(double t, double attack, double decay);

// Attack / decay / sustain / release for held notes; `held` is how long the
// note is held before its release begins.
struct Adsr {
  double attack = 0.01;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
  float At(double t, double held) const;
  double Length(double held) const { return held + release; }
};

// RBJ biquad.
class Biquad final {
 public:
  static Biquad LowPass(double hz, double q = 0.707);
  static Biquad HighPass(double hz, double q = 0.707);
  static Biquad BandPass(double hz, double q);
  float Process(float x);
  // Re-tunes without clearing the state, for sweeps.
  void SetBandPass(double hz, double q);
  void SetLowPass(double hz, double q = 0.707);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A small Schroeder-Moorer reverb (eight damped combs, four allpasses per side,
// the right side detuned for width).
class Reverb final {
 public:
  Reverb(double roomSize, double damping);
  void Process(float in, float& left, float& right);

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
  };
  struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
  };
  float RunSide(std::vector<Comb>& combs, std::vector<Allpass>& passes, float in);

  float mFeedback;
  float mDamping;
  std::vector<Comb> mCombsL, mCombsR;
  std::vector<Allpass> mPassL, mPassR;
};

// Buffer helpers.
void MixInto(Mono& target, const Mono& source, long offset, float gain = 1.0f);
float Peak(const Mono& samples);
void ScaleToPeak(Mono& samples, float peak);
void FadeEdges(Mono& samples, double fadeIn, double fadeOut);
// Adds everything past `loopFrames` back onto the start and cuts the buffer
// there: a note or a reverb tail that crosses the loop point then continues
// into the head, so the stream joins its own start without a gap or a jump.
void FoldLoop(Mono& samples, long loopFrames);
// A mono signal through the reverb, mixed back dry/wet into one channel.
void AddReverb(Mono& samples, double roomSize, double damping, float wet, double tailSeconds);

}  // namespace zorvik_tools::audio
