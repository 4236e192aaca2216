/*
 * Turns melody and chord text into notes and renders a Song to a stereo loop. ParseMelody and
 * ParseChord both read note names through PitchClass. RenderSong calls each Part's instrument once
 * per note and mixes the result into left, right and a mono reverb send. It then runs the send
 * through one Reverb with a fixed tail and folds everything past the loop length back onto the
 * start. The instrument functions share the Instrument signature and return one note's samples
 * scaled by velocity; several ignore `held` or `hz` and ring for a length of their own.
 */
#include "tools/audio/sequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/audio/sound_kit.h"

namespace zorvik_tools::audio {

namespace {

// Extra silence added to the send so the reverb's decay after the last note is captured before
// folding.
constexpr double REVERB_TAIL_SECONDS = 3.0;

int PitchClass(const std::string& text, size_t& pos) {
  // Semitones above C for each natural letter, indexed by the letter's distance from 'A'.
  static constexpr int NATURAL[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pc = NATURAL[text[pos] - 'A'];
  ++pos;
  // Each '#' adds a semitone and each 'b' subtracts one, so the result can leave 0..11: "Cb" gives
  // -1 and "B#" gives 12, which the callers' octave arithmetic absorbs.
  while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
    pc += text[pos] == '#' ? 1 : -1;
    ++pos;
  }
  return pc;
}

}  // namespace

std::vector<Note> ParseMelody(const std::string& text, double startBeat, double stepBeats, float velocity) {
  std::vector<Note> notes;
  std::istringstream tokens(text);
  std::string token;
  // The beat advances by one step for every token, including holds and rests, so a token's
  // position alone sets its start.
  double beat = startBeat;
  bool holding = false;
  while (tokens >> token) {
    if (token == "-") {
      // A hold lengthens the last note only while `holding` is set; after a rest or before any
      // note it is a silent step.
      if (holding) notes.back().beats += stepBeats;
    } else if (token == ".") {
      holding = false;
    } else {
      size_t pos = 0;
      const int pc = PitchClass(token, pos);
      // The digits after the accidentals are the octave; std::stoi throws std::invalid_argument
      // when there are none, e.g. "C".
      const int octave = std::stoi(token.substr(pos));
      // MIDI number 12*(octave+1)+pc: "C5" gives 72 and "Bb4" gives 12*5+10 = 70.
      notes.push_back({beat, stepBeats, static_cast<double>(12 * (octave + 1) + pc), velocity});
      holding = true;
    }
    beat += stepBeats;
  }
  return notes;
}

Chord ParseChord(const std::string& symbol) {
  size_t pos = 0;
  // 48 is C in octave 3 under the same MIDI numbering, so "Eb" gives 51.
  const int root = 48 + PitchClass(symbol, pos);
  const std::string quality = symbol.substr(pos);
  if (quality == "m") return {root, {0, 3, 7}};
  if (quality == "7") return {root, {0, 4, 7, 10}};
  if (quality == "m7") return {root, {0, 3, 7, 10}};
  if (quality == "maj7") return {root, {0, 4, 7, 11}};
  // Any suffix not matched above, including an empty one or one like "maj", falls back to a major
  // triad.
  return {root, {0, 4, 7}};
}

Stereo RenderSong(const Song& song, uint64_t seed) {
  // All notes draw from this one generator in part and note order, so the same seed gives the same
  // render, but reordering or adding notes changes the noise of those after them.
  Random rng(seed);
  const double secondsPerBeat = 60.0 / song.bpm;
  // For example, 16 bars of 4 beats at 100 bpm is 64 * 0.6 = 38.4 seconds.
  const long loopFrames = FramesFor(song.bars * song.beatsPerBar * secondsPerBeat);
  Stereo out{Mono(static_cast<size_t>(loopFrames), 0.0f), Mono(static_cast<size_t>(loopFrames), 0.0f)};
  Mono send(static_cast<size_t>(loopFrames), 0.0f);

  for (const Part& part : song.parts) {
    // Equal-power pan.
    const double angle = (part.pan + 1.0) * PI / 4.0;
    // The angle maps pan -1..1 to 0..PI/2; at pan 0 both gains are gain*0.707, so left squared
    // plus right squared stays equal to gain squared.
    const float leftGain = part.gain * static_cast<float>(std::cos(angle));
    const float rightGain = part.gain * static_cast<float>(std::sin(angle));
    for (const Note& note : part.notes) {
      // The note's length in seconds is its beat count times secondsPerBeat; the instrument may
      // return more samples than that.
      const Mono sound = part.instrument(NoteHz(note.midi), note.beats * secondsPerBeat, note.velocity, rng);
      const long at = FramesFor(note.beat * secondsPerBeat);
      MixInto(out.left, sound, at, leftGain);
      MixInto(out.right, sound, at, rightGain);
      // The send is mono and unpanned; the reverb spreads it to both sides below.
      MixInto(send, sound, at, part.gain * part.reverbSend);
    }
  }

  // The send is lengthened by the tail only after all mixing, so the reverb keeps running on
  // silence and its decay is rendered.
  send.resize(send.size() + static_cast<size_t>(FramesFor(REVERB_TAIL_SECONDS)), 0.0f);
  // Notes ringing past the end can leave the three buffers at different lengths; padding both
  // outputs to the longest keeps the reverb loop's indices in range.
  const size_t length = std::max({send.size(), out.left.size(), out.right.size()});
  out.left.resize(length, 0.0f);
  out.right.resize(length, 0.0f);
  // A reverb built per render keeps the result a function of the song and seed alone.
  Reverb reverb(song.roomSize, 0.5);
  for (size_t i = 0; i < send.size(); ++i) {
    float l = 0.0f, r = 0.0f;
    reverb.Process(send[i], l, r);
    out.left[i] += song.reverbWet * l;
    out.right[i] += song.reverbWet * r;
  }
  // Folding comes last so the note tails and the reverb tail past loopFrames both land on the
  // loop's start.
  FoldLoop(out.left, loopFrames);
  FoldLoop(out.right, loopFrames);
  return out;
}

Mono Marimba(double hz, double, float velocity, Random& rng) {
  // Lower notes ring longer: 1.1 s at 440 Hz and 0.55 s at 1760 Hz, while 110 Hz would give 2.2 s
  // and is clamped to 1.6.
  const double decay = std::clamp(1.1 * std::sqrt(440.0 / hz), 0.25, 1.6);
  // `held` is unused: the length is decay*1.1 seconds whatever the note's beats.
  Mono out = Modes({{hz, decay, 1.0f}, {hz * 3.93, decay * 0.25, 0.22f}, {hz * 9.2, decay * 0.08, 0.05f}},
                   decay * 1.1, 0.002);
  MixInto(out, ShapedNoise(0.01, rng, Biquad::BandPass(hz * 2.0, 1.0), Hit(0.0008, 0.008)), 0, 0.15f);
  for (float& s : out) s *= velocity;
  return out;
}

Mono Kalimba(double hz, double, float velocity, Random&) {
  Mono out = Modes({{hz, 1.2, 1.0f}, {hz * 5.9, 0.15, 0.2f}, {hz * 2.01, 0.4, 0.08f}}, 1.3, 0.0015);
  for (float& s : out) s *= velocity;
  return out;
}

Mono Flute(double hz, double held, float velocity, Random& rng) {
  const Adsr env{0.05, 0.1, 0.85, 0.12};
  Mono out(static_cast<size_t>(FramesFor(env.Length(held))));
  Biquad breath = Biquad::BandPass(hz * 2.0, 2.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    const double vibrato =
        1.0 + 0.006 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2)) * std::sin(2.0 * PI * 5.0 * t);
    // Phase is accumulated per sample rather than computed as hz*t, so the varying frequency never
    // makes the waveform jump.
    phase += hz * vibrato / SAMPLE_RATE;
    const double w = 2.0 * PI * phase;
    const double tone = std::sin(w) + 0.2 * std::sin(2.0 * w) + 0.07 * std::sin(3.0 * w);
    // Breath noise is band-passed around the second harmonic and shaped by the same envelope as
    // the tone.
    out[i] = (static_cast<float>(tone) + 0.25f * breath.Process(rng.Noise())) * env.At(t, held) * velocity;
  }
  return out;
}

Mono Pad(double hz, double held, float velocity, Random&) {
  const Adsr env{0.4, 0.3, 0.8, 0.6};
  Mono out(static_cast<size_t>(FramesFor(env.Length(held))));
  Oscillator a(Wave::Saw, 0.0), b(Wave::Saw, 0.33), c(Wave::Saw, 0.66);
  // The cutoff is four times the pitch but no higher than 1400 Hz: 880 Hz for a 220 Hz note, and
  // 1400 Hz from 350 Hz up.
  Biquad soften = Biquad::LowPass(std::min(1400.0, hz * 4.0));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // The two outer saws are detuned by 0.4% either way so they beat; dividing by three keeps the
    // sum near a single saw's range.
    const float x = a.Next(hz) + b.Next(hz * 1.004) + c.Next(hz * 0.996);
    out[i] = soften.Process(x / 3.0f) * env.At(t, held) * velocity;
  }
  return out;
}

Mono Bass(double hz, double held, float velocity, Random&) {
  const Adsr env{0.006, 0.15, 0.6, 0.06};
  Mono out(static_cast<size_t>(FramesFor(env.Length(held))));
  Oscillator tri(Wave::Triangle), sub(Wave::Sine);
  Biquad soften = Biquad::LowPass(900.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // The sine sub adds weight at the same pitch, and the fixed 900 Hz low-pass rounds off the
    // triangle.
    out[i] = soften.Process(0.7f * tri.Next(hz) + 0.5f * sub.Next(hz)) * env.At(t, held) * velocity;
  }
  return out;
}

Mono Brass(double hz, double held, float velocity, Random&) {
  const Adsr env{0.03, 0.15, 0.75, 0.1};
  const Adsr bite{0.04, 0.2, 0.3, 0.1};
  Mono out(static_cast<size_t>(FramesFor(env.Length(held))));
  Oscillator saw(Wave::Saw), saw2(Wave::Saw, 0.5);
  Biquad filter = Biquad::LowPass(hz * 2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SAMPLE_RATE;
    // The cutoff follows the bite envelope, at 1.5 times the pitch plus five times the bite level;
    // coefficients are recomputed only every 32 samples to save work.
    if (i % 32 == 0) filter.SetLowPass(hz * (1.5 + 5.0 * bite.At(t, held)), 0.9);
    const double vibrato = 1.0 + 0.004 * std::sin(2.0 * PI * 5.5 * t);
    // The second saw runs 0.3% sharp, and both share the same 0.4% vibrato at 5.5 Hz.
    out[i] = filter.Process(0.5f * (saw.Next(hz * vibrato) + saw2.Next(hz * vibrato * 1.003))) *
             env.At(t, held) * velocity;
  }
  return out;
}

Mono Celesta(double hz, double, float velocity, Random&) {
  Mono out = Modes({{hz, 1.4, 1.0f}, {hz * 4.0, 0.3, 0.25f}, {hz * 2.0, 0.6, 0.1f}}, 1.5, 0.0015);
  for (float& s : out) s *= velocity;
  return out;
}

Mono Kick(double, double, float velocity, Random& rng) {
  // The pitch argument is unused: every kick falls from 150 to 45 Hz over 0.35 s, with a 10 ms
  // low-passed click on top.
  Mono out = Glide(Wave::Sine, 150.0, 45.0, 0.35, Hit(0.0015, 0.32));
  MixInto(out, ShapedNoise(0.01, rng, Biquad::LowPass(3000.0), Hit(0.0005, 0.008)), 0, 0.2f);
  for (float& s : out) s *= velocity;
  return out;
}

Mono Snare(double, double, float velocity, Random& rng) {
  // Band-passed noise is the body, with a short sine falling from 210 to 180 Hz mixed in at 0.6.
  Mono out = ShapedNoise(0.25, rng, Biquad::BandPass(2200.0, 0.7), Hit(0.001, 0.18));
  MixInto(out, Glide(Wave::Sine, 210.0, 180.0, 0.1, Hit(0.001, 0.08)), 0, 0.6f);
  for (float& s : out) s *= velocity;
  return out;
}

Mono Shaker(double, double, float velocity, Random& rng) {
  Mono out = ShapedNoise(0.1, rng, Biquad::HighPass(6000.0), Hit(0.012, 0.06));
  for (float& s : out) s *= velocity;
  return out;
}

Mono Conga(double hz, double, float velocity, Random& rng) {
  // Starts 15% sharp and settles on hz over 0.3 s; Tom below does the same from 40% sharp over
  // 0.45 s.
  Mono out = Glide(Wave::Sine, hz * 1.15, hz, 0.3, Hit(0.001, 0.25));
  MixInto(out, ShapedNoise(0.02, rng, Biquad::BandPass(hz * 5.0, 1.0), Hit(0.0005, 0.015)), 0, 0.3f);
  for (float& s : out) s *= velocity;
  return out;
}

Mono Tom(double hz, double, float velocity, Random& rng) {
  Mono out = Glide(Wave::Sine, hz * 1.4, hz, 0.45, Hit(0.002, 0.4));
  MixInto(out, ShapedNoise(0.15, rng, Biquad::LowPass(1200.0), Hit(0.001, 0.1)), 0, 0.4f);
  for (float& s : out) s *= velocity;
  return out;
}

}  // namespace zorvik_tools::audio
